#include "ReridOdo/Core/ReridOdoQSnakeAnalogueInputDriver.h"

#include "QZTCommon/QSnakeDeviceManager.h"
#include "QZTCommon/QSnakeDriverBase.h"
#include "ReridOdo/Core/AnalogueInput.h"
#include "ReridOdo/Core/ChannelMapper.h"
#include "TVNet/Core/Trace.h"

#include <algorithm>
#include <cstdio>

namespace
{
// On the rack's own port the second 32 channels live on ports 64 to 95.
constexpr UWORD FIRST_PORT_BLOCK = 32;
constexpr UWORD SECOND_PORT_BLOCK_OFFSET = 32;
} // namespace

cReridOdoQSnakeAnalogueInputDriver::cReridOdoQSnakeAnalogueInputDriver(cQSnakeDriverBase* link,
                                                                       cNonVolatileStorageManager& storage,
                                                                       cChannelMapper* channelMapper,
                                                                       const char* nameFormat, UWORD channels,
                                                                       bool portB, UBYTE slot)
    : cAnalogueInputDriverBase(nullptr), mLink(link), mChannelMapper(channelMapper), mChannels(channels), mPortB(portB),
      mSlot(slot), mGains(new GAIN[channels]), mTrims(new GAIN[channels]), mDeluxeMixPres(new bool[channels]),
      mObjects(new cAnalogueInput*[channels]())
{
    for (UWORD n = 0; n < mChannels; ++n)
    {
        mGains[n] = 0;
        mDeluxeMixPres[n] = mLink && mLink->IsDeluxeMixPre(GetQSnakePortNumberFromInputNumber(n));
        mTrims[n] = INITIAL_TRIM;
        char name[128];
        snprintf(name, sizeof(name), nameFormat, n + 1);
        // The input applies its stored values through this driver as it is built.
        mObjects[n] = new cAnalogueInput(storage, this, n, name);
    }
}

cReridOdoQSnakeAnalogueInputDriver::~cReridOdoQSnakeAnalogueInputDriver()
{
    for (UWORD n = 0; n < mChannels; ++n)
    {
        delete mObjects[n];
    }
    delete[] mObjects;
    delete[] mDeluxeMixPres;
    delete[] mTrims;
    delete[] mGains;
}

UBYTE cReridOdoQSnakeAnalogueInputDriver::GetQSnakePortNumberFromInputNumber(UWORD input) const
{
    if (!mPortB && input >= FIRST_PORT_BLOCK)
    {
        return UBYTE(input + SECOND_PORT_BLOCK_OFFSET);
    }
    return UBYTE(input);
}

bool cReridOdoQSnakeAnalogueInputDriver::PortHasDigitalAssistance(UBYTE port) const
{
    const cQSnakeDeviceManager* devices = mLink ? mLink->GetQSnakeDeviceManager() : nullptr;
    return devices && devices->PortHasDigitalAssistance(port);
}

bool cReridOdoQSnakeAnalogueInputDriver::IsAnalogueInput(UBYTE port) const
{
    const cQSnakeDeviceManager* devices = mLink ? mLink->GetQSnakeDeviceManager() : nullptr;
    return devices && devices->IsAnalogueInput(port);
}

GAIN cReridOdoQSnakeAnalogueInputDriver::TrimForGain(UWORD input, GAIN gain) const
{
    return mDeluxeMixPres[input] ? GAIN(0) : GetPreampGainRow(gain).mTrim;
}

void cReridOdoQSnakeAnalogueInputDriver::WriteTrim(UWORD input, GAIN trim) const
{
    if (mChannelMapper)
    {
        mChannelMapper->SetQSnakeInputGain(UWORD(input + CHANNELS_PER_SLOT * mSlot), trim, mPortB);
    }
}

void cReridOdoQSnakeAnalogueInputDriver::SetGain(UWORD input, GAIN gain)
{
    if (input >= mChannels)
    {
        return;
    }
    const GAIN limited = std::clamp<GAIN>(gain, 0, MAXIMUM_PREAMP_GAIN);
    mGains[input] = limited;
    const UBYTE port = GetQSnakePortNumberFromInputNumber(input);
    if (mLink)
    {
        mLink->SetMicPreData(port, GetPreampGainRow(limited).mStepCode);
        mLink->SetMicPreGain(port, limited);
    }
    mTrims[input] = TrimForGain(input, limited);
    if (PortHasDigitalAssistance(port))
    {
        WriteTrim(input, mTrims[input]);
    }
}

void cReridOdoQSnakeAnalogueInputDriver::SetPad(UWORD input, bool pad)
{
    if (input < mChannels && mLink)
    {
        mLink->SetPad(GetQSnakePortNumberFromInputNumber(input), pad);
    }
}

void cReridOdoQSnakeAnalogueInputDriver::SetPhPwr(UWORD input, bool phantomPower)
{
    if (input < mChannels && mLink)
    {
        mLink->SetPhPwr(GetQSnakePortNumberFromInputNumber(input), phantomPower);
    }
}

void cReridOdoQSnakeAnalogueInputDriver::MuteInput(UWORD input)
{
    if (input < mChannels && IsAnalogueInput(GetQSnakePortNumberFromInputNumber(input)))
    {
        WriteTrim(input, TRIM_OFF);
    }
}

void cReridOdoQSnakeAnalogueInputDriver::UnMuteInput(UWORD input)
{
    if (input < mChannels && IsAnalogueInput(GetQSnakePortNumberFromInputNumber(input)))
    {
        WriteTrim(input, mTrims[input]);
    }
}

void cReridOdoQSnakeAnalogueInputDriver::SetHardwareOffline(bool offline)
{
    for (UWORD n = 0; n < mChannels; ++n)
    {
        mObjects[n]->SetOffline(offline);
    }
}

cAnalogueInput* cReridOdoQSnakeAnalogueInputDriver::GetAnalogueInput(UWORD input) const
{
    if (input >= mChannels)
    {
        TRACE_ERROR("Invalid Input Number %d", input);
        return nullptr;
    }
    return mObjects[input];
}

void cReridOdoQSnakeAnalogueInputDriver::QSnakeDeviceStatusChanged()
{
    for (UWORD n = 0; n < mChannels; ++n)
    {
        const UBYTE port = GetQSnakePortNumberFromInputNumber(n);
        const bool deluxe = mLink && mLink->IsDeluxeMixPre(port);
        if (deluxe != mDeluxeMixPres[n])
        {
            mDeluxeMixPres[n] = deluxe;
            mTrims[n] = TrimForGain(n, mGains[n]);
        }
        if (PortHasDigitalAssistance(port))
        {
            WriteTrim(n, mTrims[n]);
        }
    }
}

GAIN cReridOdoQSnakeAnalogueInputDriver::GetTrim(UWORD input) const
{
    return input < mChannels ? mTrims[input] : TRIM_OFF;
}
