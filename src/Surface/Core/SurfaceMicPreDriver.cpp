#include "Surface/Core/SurfaceMicPreDriver.h"

#include "ReridOdo/Core/USBManager.h"
#include "Surface/Core/SurfaceChannelMapper.h"
#include "Surface/Core/SurfaceDigitalSampleRateController.h"

namespace
{
constexpr UBYTE PREAMP_PORT_PIN = 13;
} // namespace

cSurfaceMicPreDriver::cSurfaceMicPreDriver(cUSBManager* usbManager, cNonVolatileStorageManager& storage,
                                           cSurfaceChannelMapper* channelMapper)
    : cLocalMicPreDriver(usbManager), mChannelMapper(channelMapper)
{
    mSRCController = new cSurfaceDigitalSampleRateController(this);
    CreateInputs(storage, "Surface Analogue Input, Number %02d");
    AddDriver(PRIORITY, KICK_PERIOD);
    USBStart();
    if (mUSBManager)
    {
        mUSBManager->USBSetPortPin(PREAMP_PORT_PIN, false);
    }
}

cSurfaceMicPreDriver::~cSurfaceMicPreDriver()
{
    RemoveDriver();
    delete mSRCController;
    if (mUSBManager)
    {
        mUSBManager->USBSetPortPin(PREAMP_PORT_PIN, true);
    }
}

void cSurfaceMicPreDriver::SetMapperTrim(UWORD input, GAIN trim)
{
    if (mChannelMapper)
    {
        mChannelMapper->SetSurfaceInputGain(UBYTE(input), trim);
    }
}

void cSurfaceMicPreDriver::EnableAESInASRC(bool enable)
{
    SetSRCBypassBit(AES_IN_A_SRC_BYPASSED, enable);
}

void cSurfaceMicPreDriver::EnableAESInBSRC(bool enable)
{
    SetSRCBypassBit(AES_IN_B_SRC_BYPASSED, enable);
}

void cSurfaceMicPreDriver::EnableAESOutSRC(bool enable)
{
    SetSRCBypassBit(AES_OUT_SRC_BYPASSED, enable);
}

void cSurfaceMicPreDriver::SetSRCBypassBit(UBYTE bit, bool enable)
{
    mSRCBypass = enable ? UBYTE(mSRCBypass & ~bit) : UBYTE(mSRCBypass | bit);
    mDirty = true;
}

// No transfer is built: without a device the preamp model stays here.
bool cSurfaceMicPreDriver::USBSetup()
{
    if (!mDirty)
    {
        return false;
    }
    mDirty = false;
    return true;
}
