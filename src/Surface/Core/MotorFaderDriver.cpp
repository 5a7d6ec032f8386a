#include "Surface/Core/MotorFaderDriver.h"

#include "Surface/Core/MotorFaderUSBDriver.h"

#include <QString>

namespace
{
constexpr UWORD MINIMUM = 0;
constexpr UWORD MAXIMUM = 255;
} // namespace

cMotorFaderDriver::cMotorFaderDriver(cMotorFaderUSBDriver* usbDriver, UBYTE faderIndex, int stripNumber)
    : cContinuousControllerDriver(Name(stripNumber).toLatin1().constData(), MINIMUM, MAXIMUM, true, true),
      mUSBDriver(usbDriver), mFaderIndex(faderIndex)
{
}

QString cMotorFaderDriver::Name(int stripNumber)
{
    return QString::asprintf("Control Surface Motor Fader %02d", stripNumber);
}

UWORD cMotorFaderDriver::ReadControllerValue()
{
    return mUSBDriver->GetMotorFaderScaleValue(mFaderIndex);
}

void cMotorFaderDriver::WriteControllerValue(UWORD value)
{
    mUSBDriver->SetMotorFaderScaleValue(mFaderIndex, UBYTE(value & 0xFF));
}
