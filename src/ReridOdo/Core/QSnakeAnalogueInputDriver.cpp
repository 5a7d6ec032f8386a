#include "ReridOdo/Core/QSnakeAnalogueInputDriver.h"

#include "QZTCommon/QSnakeDeviceManager.h"
#include "QZTCommon/QSnakeDriverBase.h"
#include "ReridOdo/Core/AnalogueInput.h"

#include <algorithm>
#include <cstdio>

cQSnakeAnalogueInputDriver::cQSnakeAnalogueInputDriver(cQSnakeDriverBase* link, UWORD channels, bool portB, UBYTE slot)
    : cAnalogueInputDriverBase(nullptr), mLink(link), mChannels(channels), mPortB(portB), mSlot(slot),
      mGains(new GAIN[channels]), mTrims(new GAIN[channels]), mDeluxeMixPres(new bool[channels]),
      mObjects(new cAnalogueInput*[channels]())
{
}

cQSnakeAnalogueInputDriver::~cQSnakeAnalogueInputDriver()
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

void cQSnakeAnalogueInputDriver::CreateInputs(cNonVolatileStorageManager& storage, const char* nameFormat)
{
    for (UWORD n = 0; n < mChannels; ++n)
    {
        mGains[n] = 0;
        mDeluxeMixPres[n] = mLink && mLink->IsDeluxeMixPre(GetQSnakePortNumberFromInputNumber(n));
        mTrims[n] = INITIAL_TRIM;
        char name[128];
        snprintf(name, sizeof(name), nameFormat, n + 1);
        mObjects[n] = new cAnalogueInput(storage, this, n, name);
    }
}

UBYTE cQSnakeAnalogueInputDriver::GetQSnakePortNumberFromInputNumber(UWORD input) const
{
    return UBYTE(input);
}

bool cQSnakeAnalogueInputDriver::PortHasDigitalAssistance(UBYTE port) const
{
    const cQSnakeDeviceManager* devices = mLink ? mLink->GetQSnakeDeviceManager() : nullptr;
    return devices && devices->PortHasDigitalAssistance(port);
}

bool cQSnakeAnalogueInputDriver::IsAnalogueInput(UBYTE port) const
{
    const cQSnakeDeviceManager* devices = mLink ? mLink->GetQSnakeDeviceManager() : nullptr;
    return devices && devices->IsAnalogueInput(port);
}

GAIN cQSnakeAnalogueInputDriver::TrimForGain(UWORD input, GAIN gain) const
{
    return mDeluxeMixPres[input] ? GAIN(0) : GetPreampGainRow(gain).mTrim;
}

void cQSnakeAnalogueInputDriver::WriteTrim(UWORD input, GAIN trim) const
{
    SetMapperTrim(UWORD(input + CHANNELS_PER_SLOT * mSlot), trim);
}

void cQSnakeAnalogueInputDriver::SetGain(UWORD input, GAIN gain)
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

void cQSnakeAnalogueInputDriver::SetPad(UWORD input, bool pad)
{
    if (input < mChannels && mLink)
    {
        mLink->SetPad(GetQSnakePortNumberFromInputNumber(input), pad);
    }
}

void cQSnakeAnalogueInputDriver::SetPhPwr(UWORD input, bool phantomPower)
{
    if (input < mChannels && mLink)
    {
        mLink->SetPhPwr(GetQSnakePortNumberFromInputNumber(input), phantomPower);
    }
}

void cQSnakeAnalogueInputDriver::MuteInput(UWORD input)
{
    if (input < mChannels && IsAnalogueInput(GetQSnakePortNumberFromInputNumber(input)))
    {
        WriteTrim(input, TRIM_OFF);
    }
}

void cQSnakeAnalogueInputDriver::UnMuteInput(UWORD input)
{
    if (input < mChannels && IsAnalogueInput(GetQSnakePortNumberFromInputNumber(input)))
    {
        WriteTrim(input, mTrims[input]);
    }
}

void cQSnakeAnalogueInputDriver::SetHardwareOffline(bool offline)
{
    for (UWORD n = 0; n < mChannels; ++n)
    {
        mObjects[n]->SetOffline(offline);
    }
}

cAnalogueInput* cQSnakeAnalogueInputDriver::GetAnalogueInput(UWORD input) const
{
    if (input >= mChannels)
    {
        TraceInvalidInput(input);
        return nullptr;
    }
    return mObjects[input];
}

void cQSnakeAnalogueInputDriver::QSnakeDeviceStatusChanged()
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

GAIN cQSnakeAnalogueInputDriver::GetTrim(UWORD input) const
{
    return input < mChannels ? mTrims[input] : TRIM_OFF;
}
