#include "ReridOdo/Core/ReridOdoMicPreDriver.h"

#include "ReridOdo/Core/ChannelMapper.h"
#include "ReridOdo/Core/USBManager.h"

namespace
{
constexpr UBYTE PREAMP_PORT_PIN = 11;
} // namespace

cReridOdoMicPreDriver::cReridOdoMicPreDriver(cUSBManager* usbManager, cNonVolatileStorageManager& storage,
                                             cChannelMapper* channelMapper)
    : cLocalMicPreDriver(usbManager), mChannelMapper(channelMapper)
{
    for (bool& dirty : mGroupDirty)
    {
        dirty = true;
    }
    CreateInputs(storage, "ReridOdo Analogue Input, Number %02d");
    AddDriver(PRIORITY, KICK_PERIOD);
    USBStart();
    if (mUSBManager)
    {
        mUSBManager->USBSetPortPin(PREAMP_PORT_PIN, false);
    }
}

cReridOdoMicPreDriver::~cReridOdoMicPreDriver()
{
    RemoveDriver();
}

void cReridOdoMicPreDriver::SetMapperTrim(UWORD input, GAIN trim)
{
    if (mChannelMapper)
    {
        mChannelMapper->SetReridOdoInputGain(UBYTE(input), trim);
    }
}

void cReridOdoMicPreDriver::MarkDirty(UWORD input)
{
    mGroupDirty[input / 8] = true;
    mDirty = true;
}

// No transfer is built: without a device the preamp model stays here.
bool cReridOdoMicPreDriver::USBSetup()
{
    if (!mDirty)
    {
        return false;
    }
    mDirty = false;
    for (bool& dirty : mGroupDirty)
    {
        dirty = false;
    }
    return true;
}
