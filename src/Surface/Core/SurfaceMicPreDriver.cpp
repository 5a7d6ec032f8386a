#include "Surface/Core/SurfaceMicPreDriver.h"

#include "ReridOdo/Core/AnalogueInput.h"
#include "ReridOdo/Core/USBManager.h"
#include "Surface/Core/SurfaceChannelMapper.h"
#include "Surface/Core/SurfaceDigitalSampleRateController.h"
#include "TVNet/Core/Trace.h"

#include <cstdio>

namespace
{
constexpr UBYTE PRIORITY = 21;
constexpr UBYTE KICK_PERIOD = 0;
constexpr UBYTE PREAMP_PORT_PIN = 13;
// Every pad set and every phantom power off until the inputs apply theirs.
constexpr UBYTE SWITCH_BITS_AT_START = 0xAA;
constexpr int PHANTOM_POWER_BIT = 0;
constexpr int PAD_BIT = 1;
constexpr GAIN MUTED_TRIM = -32767;
} // namespace

cSurfaceMicPreDriver::cSurfaceMicPreDriver(cUSBManager* usbManager, cNonVolatileStorageManager& storage,
                                           cSurfaceChannelMapper* channelMapper)
    : cAnalogueInputDriverBase(usbManager), mChannelMapper(channelMapper)
{
    mSRCBypass = 0;
    mSRCController = new cSurfaceDigitalSampleRateController(this);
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
        snprintf(name, sizeof(name), "Surface Analogue Input, Number %02d", n + 1);
        mInputs[n] = new cAnalogueInput(storage, this, UWORD(n), name);
    }
    mDirty = true;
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
    for (cAnalogueInput* input : mInputs)
    {
        delete input;
    }
    delete mSRCController;
    if (mUSBManager)
    {
        mUSBManager->USBSetPortPin(PREAMP_PORT_PIN, true);
    }
}

void cSurfaceMicPreDriver::SetGain(UWORD input, GAIN gain)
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
        mChannelMapper->SetSurfaceInputGain(UBYTE(input), row.mTrim);
    }
    mDirty = true;
}

void cSurfaceMicPreDriver::SetPad(UWORD input, bool pad)
{
    SetSwitchBit(input, PAD_BIT, pad);
}

void cSurfaceMicPreDriver::SetPhPwr(UWORD input, bool phantomPower)
{
    SetSwitchBit(input, PHANTOM_POWER_BIT, phantomPower);
}

void cSurfaceMicPreDriver::SetSwitchBit(UWORD input, int bit, bool value)
{
    if (input >= NUMBER_OF_INPUTS || GetOffline())
    {
        return;
    }
    const UBYTE mask = UBYTE(1u << (2 * (input % 4) + bit));
    UBYTE& bits = mSwitchBits[input / 4];
    bits = value ? UBYTE(bits | mask) : UBYTE(bits & ~mask);
    mDirty = true;
}

// A mute must reach the trim even while the driver is offline.
void cSurfaceMicPreDriver::MuteInput(UWORD input)
{
    if (mChannelMapper && input < NUMBER_OF_INPUTS)
    {
        mChannelMapper->SetSurfaceInputGain(UBYTE(input), MUTED_TRIM);
    }
}

void cSurfaceMicPreDriver::UnMuteInput(UWORD input)
{
    if (mChannelMapper && input < NUMBER_OF_INPUTS)
    {
        mChannelMapper->SetSurfaceInputGain(UBYTE(input), mTrims[input]);
    }
}

void cSurfaceMicPreDriver::SetHardwareOffline(bool offline)
{
    for (cAnalogueInput* input : mInputs)
    {
        input->SetOffline(offline);
    }
}

cAnalogueInput* cSurfaceMicPreDriver::GetAnalogueInput(UWORD input) const
{
    if (input >= NUMBER_OF_INPUTS)
    {
        TRACE_ERROR("Invalid Port Number %d", input);
        return nullptr;
    }
    return mInputs[input];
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
