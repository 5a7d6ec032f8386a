#include "Surface/Core/SurfaceQSnakeAnalogueInputDriver.h"

#include "QZTCommon/QSnakeDeviceManager.h"
#include "QZTCommon/QSnakeDriverBase.h"
#include "ReridOdo/Core/AnalogueInput.h"
#include "Surface/Core/SurfaceChannelMapper.h"
#include "TVNet/Core/Trace.h"

#include <algorithm>
#include <cstdio>

cSurfaceQSnakeAnalogueInputDriver::cSurfaceQSnakeAnalogueInputDriver(cQSnakeDriverBase* linkDriver,
                                                                     cNonVolatileStorageManager& storage,
                                                                     cSurfaceChannelMapper* channelMapper,
                                                                     const char* nameFormat, UWORD count, bool ioPort,
                                                                     UBYTE slot)
    : cAnalogueInputDriverBase(nullptr), mLink(linkDriver), mChannelMapper(channelMapper), mChannels(count),
      mPortB(ioPort), mSlot(slot), mGains(new GAIN[count]), mTrims(new GAIN[count]), mDeluxeMixPres(new bool[count]),
      mObjects(new cAnalogueInput*[count]())
{
    for (UWORD n = 0; n < mChannels; ++n)
    {
        mGains[n] = 0;
        mDeluxeMixPres[n] = mLink && mLink->IsDeluxeMixPre(UBYTE(n));
        mTrims[n] = INITIAL_TRIM;
        char name[128];
        snprintf(name, sizeof(name), nameFormat, n + 1);
        // The input applies its stored values through this driver as it is built.
        mObjects[n] = new cAnalogueInput(storage, this, n, name);
    }
}

cSurfaceQSnakeAnalogueInputDriver::~cSurfaceQSnakeAnalogueInputDriver()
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

bool cSurfaceQSnakeAnalogueInputDriver::PortHasDigitalAssistance(UWORD input) const
{
    const cQSnakeDeviceManager* devices = mLink ? mLink->GetQSnakeDeviceManager() : nullptr;
    return devices && devices->PortHasDigitalAssistance(UBYTE(input));
}

bool cSurfaceQSnakeAnalogueInputDriver::IsAnalogueInput(UWORD input) const
{
    const cQSnakeDeviceManager* devices = mLink ? mLink->GetQSnakeDeviceManager() : nullptr;
    return devices && devices->IsAnalogueInput(UBYTE(input));
}

GAIN cSurfaceQSnakeAnalogueInputDriver::TrimForGain(UWORD input, GAIN gain) const
{
    return mDeluxeMixPres[input] ? GAIN(0) : GetPreampGainRow(gain).mTrim;
}

void cSurfaceQSnakeAnalogueInputDriver::WriteTrim(UWORD input, GAIN trim) const
{
    if (mChannelMapper)
    {
        mChannelMapper->SetQSnakeInputGain(UBYTE(input + CHANNELS_PER_SLOT * mSlot), trim, mPortB);
    }
}

void cSurfaceQSnakeAnalogueInputDriver::SetGain(UWORD input, GAIN gain)
{
    if (input >= mChannels)
    {
        return;
    }
    const GAIN limited = std::clamp<GAIN>(gain, 0, MAXIMUM_PREAMP_GAIN);
    mGains[input] = limited;
    if (mLink)
    {
        mLink->SetMicPreData(UBYTE(input), GetPreampGainRow(limited).mStepCode);
        mLink->SetMicPreGain(UBYTE(input), limited);
    }
    mTrims[input] = TrimForGain(input, limited);
    if (PortHasDigitalAssistance(input))
    {
        WriteTrim(input, mTrims[input]);
    }
}

void cSurfaceQSnakeAnalogueInputDriver::SetPad(UWORD input, bool pad)
{
    if (input < mChannels && mLink)
    {
        mLink->SetPad(UBYTE(input), pad);
    }
}

void cSurfaceQSnakeAnalogueInputDriver::SetPhPwr(UWORD input, bool phantomPower)
{
    if (input < mChannels && mLink)
    {
        mLink->SetPhPwr(UBYTE(input), phantomPower);
    }
}

void cSurfaceQSnakeAnalogueInputDriver::MuteInput(UWORD input)
{
    if (input < mChannels && IsAnalogueInput(input))
    {
        WriteTrim(input, TRIM_OFF);
    }
}

void cSurfaceQSnakeAnalogueInputDriver::UnMuteInput(UWORD input)
{
    if (input < mChannels && IsAnalogueInput(input))
    {
        WriteTrim(input, mTrims[input]);
    }
}

void cSurfaceQSnakeAnalogueInputDriver::SetHardwareOffline(bool offline)
{
    for (UWORD n = 0; n < mChannels; ++n)
    {
        mObjects[n]->SetOffline(offline);
    }
}

cAnalogueInput* cSurfaceQSnakeAnalogueInputDriver::GetAnalogueInput(UWORD input) const
{
    if (input >= mChannels)
    {
        TRACE_ERROR("Invalid Port Number %d", input);
        return nullptr;
    }
    return mObjects[input];
}

void cSurfaceQSnakeAnalogueInputDriver::QSnakeDeviceStatusChanged()
{
    for (UWORD n = 0; n < mChannels; ++n)
    {
        const bool deluxe = mLink && mLink->IsDeluxeMixPre(UBYTE(n));
        if (deluxe != mDeluxeMixPres[n])
        {
            mDeluxeMixPres[n] = deluxe;
            mTrims[n] = TrimForGain(n, mGains[n]);
        }
        if (PortHasDigitalAssistance(n))
        {
            WriteTrim(n, mTrims[n]);
        }
    }
}

GAIN cSurfaceQSnakeAnalogueInputDriver::GetTrim(UWORD input) const
{
    return input < mChannels ? mTrims[input] : TRIM_OFF;
}
