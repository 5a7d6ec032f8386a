#include "ReridOdo/Core/WordClockBNCController.h"

#include "AES-Standards/Convert.h"
#include "ReridOdo/Core/USBManager.h"
#include "TVNet/Core/Trace.h"

namespace
{
constexpr UBYTE DEFAULT_DIRECTION = 1;
} // namespace

cWordClockBNCController::cWordClockBNCController(cUSBManager& usbManager, const char* name, UBYTE pin,
                                                 cNonVolatileStorageManager& storage)
    : cStoredSettingObject(name, STATUS_VERSION, storage, FIRST_SENTINEL, SECOND_SENTINEL, DEFAULT_DIRECTION),
      mUSBManager(usbManager), mPin(pin)
{
    SetWordClockBNCDirection();
}

cWordClockBNCController::~cWordClockBNCController()
{
    Unregister();
}

void cWordClockBNCController::SetWordClockBNCDirection()
{
    mUSBManager.USBSetPortPin(mPin, *mSetting == 0);
}

void cWordClockBNCController::ApplySetting(UBYTE value)
{
    *mSetting = UBYTEToBool(value) ? 1 : 0;
    SetWordClockBNCDirection();
}

bool cWordClockBNCController::IsStatusVersionAccepted(UBYTE version) const
{
    if (version != STATUS_VERSION)
    {
        TRACE_ERROR("cWordClockBNCController - Mismatch version numbers: %d", version);
        return false;
    }
    return true;
}

void cWordClockBNCController::RecallSetting(UBYTE value)
{
    // The pin is driven again even when the direction is unchanged.
    ApplyAndInform(value);
}
