#include "TVNet/Core/MeterNet.h"

#include "AES-Standards/Convert.h"
#include "TVNet/Core/ControlMessages.h"
#include "TVNet/Core/MeterDisplayDriverBase.h"

#include <algorithm>

namespace
{
// Steps come from the network; a sum that left the SWORD range would wrap.
SWORD LimitToSWORD(SLONG value)
{
    return SWORD(std::clamp<SLONG>(value, -0x8000, 0x7FFF));
}
} // namespace

cMeterNet::cMeterNet(const char* name, cMeterDisplayDriverBase* driver, SWORD attackStep, SWORD decayStep,
                     bool peakHold, UBYTE peakHoldTime)
    : cNetObject(name, 7), mDriver(driver), mAttackStep(attackStep), mDecayStep(decayStep), mPeakHold(peakHold),
      mPeakHoldTime(peakHoldTime)
{
}

cMeterNet::~cMeterNet()
{
    Unregister();
}

int cMeterNet::ParameterDataLength(UWORD method)
{
    switch (method)
    {
    case M_METER_VALUE_LOG: // the immediate flag may be left off
    case M_METER_ATTACK_STEP:
    case M_METER_DECAY_STEP:
        return 2;
    case M_METER_VALUE_NO_BALLISTICS:
        return 4;
    case M_METER_PEAK_HOLD_TIME:
    case M_METER_PEAK_HOLD:
    case M_METER_DISPLAY_STATE_TOGGLE:
        return 1;
    default:
        return 0;
    }
}

void cMeterNet::EntrypointMessage(cTVNetMessage& message)
{
    const int length = ParameterDataLength(message.mMethod);
    if (length == 0)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (!HasParameterData(message, length, GetName()))
    {
        return;
    }
    switch (message.mMethod)
    {
    case M_METER_VALUE_LOG:
        MeterDisplayValueLog(message);
        break;
    case M_METER_VALUE_NO_BALLISTICS:
        MeterValueNoBallistics(message);
        break;
    case M_METER_ATTACK_STEP:
        mAttackStep = UWORDToGain(message.GetDataBufferUWORD(0));
        mDriver->AttackStepSet(mAttackStep);
        break;
    case M_METER_DECAY_STEP:
        mDecayStep = UWORDToGain(message.GetDataBufferUWORD(0));
        mDriver->DecayStepSet(mDecayStep);
        break;
    case M_METER_PEAK_HOLD_TIME:
        mPeakHoldTime = message.GetDataBufferUBYTE(0);
        break;
    case M_METER_PEAK_HOLD:
        mPeakHold = UBYTEToBool(message.GetDataBufferUBYTE(0));
        break;
    case M_METER_DISPLAY_STATE_TOGGLE:
        mDriver->SetDisplayStateToggle(UBYTEToBool(message.GetDataBufferUBYTE(0)));
        break;
    }
    InformOtherObjects(message);
}

void cMeterNet::MeterValueNoBallistics(cTVNetMessage& message)
{
    mDriver->NewMeterValueLog(message.GetDataBufferSWORD(0), message.GetDataBufferSWORD(2));
}

void cMeterNet::MeterDisplayValueLog(cTVNetMessage& message)
{
    const SWORD newLevel = message.GetDataBufferSWORD(0);
    if (message.GetDataBufferUBYTE(2) != 0 || mFirstValue)
    {
        mLevel = newLevel;
        mPeak = newLevel;
        mFirstValue = false;
    }
    else
    {
        CalculateNewMeterValues(newLevel);
    }
    mDriver->NewMeterValueLog(mLevel, mPeak);
}

void cMeterNet::CalculateNewMeterValues(SWORD newLevel)
{
    if (mLevel < newLevel)
    {
        mLevel = mAttackStep == INSTANT_ATTACK ? newLevel
                                               : LimitToSWORD(std::min<SLONG>(SLONG(mLevel) + mAttackStep, newLevel));
    }
    else
    {
        mLevel = mDecayStep == INSTANT_DECAY ? newLevel
                                             : LimitToSWORD(std::max<SLONG>(SLONG(mLevel) + mDecayStep, newLevel));
    }

    if (!mPeakHold)
    {
        mPeak = mLevel;
        return;
    }
    // The peak follows the incoming level, not the ballistic one.
    if (mPeak < newLevel)
    {
        mPeak = newLevel;
        mHoldCountdown = mPeakHoldTime;
    }
    else if (mHoldCountdown != 0 && --mHoldCountdown == 0)
    {
        mPeak = newLevel;
        mHoldCountdown = mPeakHoldTime;
    }
}
