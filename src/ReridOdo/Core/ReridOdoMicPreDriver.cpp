#include "ReridOdo/Core/ReridOdoMicPreDriver.h"

#include "ReridOdo/Core/AnalogueInput.h"
#include "ReridOdo/Core/ChannelMapper.h"
#include "ReridOdo/Core/USBManager.h"
#include "TVNet/Core/Trace.h"

#include <cstdio>

namespace
{
constexpr UBYTE PRIORITY = 21;
constexpr UBYTE KICK_PERIOD = 0;
constexpr UBYTE PREAMP_PORT_PIN = 11;
// Every pad set and every phantom power off until the inputs apply theirs.
constexpr UBYTE SWITCH_BITS_AT_START = 0xAA;
constexpr int PHANTOM_POWER_BIT = 0;
constexpr int PAD_BIT = 1;
constexpr GAIN MUTED_TRIM = -32767;
} // namespace

cReridOdoMicPreDriver::cReridOdoMicPreDriver(cUSBManager* usbManager, cNonVolatileStorageManager& storage,
                                             cChannelMapper* channelMapper)
    : cAnalogueInputDriverBase(usbManager), mChannelMapper(channelMapper)
{
    const sPreampGainRow unity = GetPreampGainRow(0);
    for (int n = 0; n < NUMBER_OF_INPUTS; ++n)
    {
        mStepCodes[n] = unity.mStepCode;
        mTrims[n] = unity.mTrim;
    }
    for (UBYTE& bits : mSwitchBits)
    {
        bits = SWITCH_BITS_AT_START;
    }
    for (int n = 0; n < NUMBER_OF_INPUTS; ++n)
    {
        char name[64];
        snprintf(name, sizeof(name), "ReridOdo Analogue Input, Number %02d", n + 1);
        mInputs[n] = new cAnalogueInput(storage, this, UWORD(n), name);
    }
    for (bool& dirty : mGroupDirty)
    {
        dirty = true;
    }
    mDirty = true;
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
    for (cAnalogueInput* input : mInputs)
    {
        delete input;
    }
}

void cReridOdoMicPreDriver::SetGain(UWORD input, GAIN gain)
{
    if (input >= NUMBER_OF_INPUTS || GetOffline())
    {
        return;
    }
    const sPreampGainRow row = GetPreampGainRow(gain);
    mStepCodes[input] = row.mStepCode;
    mTrims[input] = row.mTrim;
    if (mChannelMapper)
    {
        mChannelMapper->SetReridOdoInputGain(UBYTE(input), row.mTrim);
    }
    MarkDirty(input);
}

void cReridOdoMicPreDriver::SetPad(UWORD input, bool pad)
{
    SetSwitchBit(input, PAD_BIT, pad);
}

void cReridOdoMicPreDriver::SetPhPwr(UWORD input, bool phantomPower)
{
    SetSwitchBit(input, PHANTOM_POWER_BIT, phantomPower);
}

void cReridOdoMicPreDriver::SetSwitchBit(UWORD input, int bit, bool value)
{
    if (input >= NUMBER_OF_INPUTS || GetOffline())
    {
        return;
    }
    const UBYTE mask = UBYTE(1u << (2 * (input % 4) + bit));
    UBYTE& bits = mSwitchBits[input / 4];
    bits = value ? UBYTE(bits | mask) : UBYTE(bits & ~mask);
    MarkDirty(input);
}

void cReridOdoMicPreDriver::MarkDirty(UWORD input)
{
    mGroupDirty[input / 8] = true;
    mDirty = true;
}

// A mute must reach the trim even while the driver is offline.
void cReridOdoMicPreDriver::MuteInput(UWORD input)
{
    if (mChannelMapper && input < NUMBER_OF_INPUTS)
    {
        mChannelMapper->SetReridOdoInputGain(UBYTE(input), MUTED_TRIM);
    }
}

void cReridOdoMicPreDriver::UnMuteInput(UWORD input)
{
    if (mChannelMapper && input < NUMBER_OF_INPUTS)
    {
        mChannelMapper->SetReridOdoInputGain(UBYTE(input), mTrims[input]);
    }
}

void cReridOdoMicPreDriver::SetHardwareOffline(bool offline)
{
    for (cAnalogueInput* input : mInputs)
    {
        input->SetOffline(offline);
    }
}

cAnalogueInput* cReridOdoMicPreDriver::GetAnalogueInput(UWORD input) const
{
    if (input >= NUMBER_OF_INPUTS)
    {
        TRACE_ERROR("Invalid Port Number %d", input);
        return nullptr;
    }
    return mInputs[input];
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
