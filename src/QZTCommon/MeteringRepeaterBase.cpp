#include "QZTCommon/MeteringRepeaterBase.h"

#include "TVNet/Core/Trace.h"

cMeteringRepeaterBase::cMeteringRepeaterBase(const char* name, bool ownSettingsWords, UWORD numberOfParameters)
    : cNetObject(name, numberOfParameters), mAttackStep(&mOwnSettingsWords[0]), mReleaseStep(&mOwnSettingsWords[1]),
      mPeakHoldTime(&mOwnSettingsWords[2])
{
    if (ownSettingsWords)
    {
        LoadDefaults();
    }
}

cMeteringRepeaterBase::~cMeteringRepeaterBase()
{
    Unregister();
}

void cMeteringRepeaterBase::EntrypointMessage(cTVNetMessage& message)
{
    if (message.mMethod != P_PAFL_NUMBER)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (message.GetLength() < 1)
    {
        TRACE_ERROR("PAFL number message too short (%d bytes)", message.GetLength());
        return;
    }
    SetPAFLNumber(message.GetDataBufferUBYTE(0));
}

void cMeteringRepeaterBase::LoadDefaults()
{
    *mAttackStep = DEFAULT_ATTACK_STEP;
    *mReleaseStep = UWORD(DEFAULT_RELEASE_STEP);
    *mPeakHoldTime = DEFAULT_PEAK_HOLD_TIME;
}

void cMeteringRepeaterBase::SetPAFLMeters(ePAFLMeterSource source, int leftIndex, int rightIndex)
{
    const int blockSize = source == PMS_MONITOR_DSP ? NUMBER_OF_MONITOR_DSP_METERS : NUMBER_OF_MIX_METERS;
    if (leftIndex < 0 || rightIndex < 0 || leftIndex >= blockSize || rightIndex >= blockSize)
    {
        TRACE_ERROR("PAFL %d meter indexes %d and %d outside the meter block of %d", mPAFLNumber, leftIndex, rightIndex,
                    blockSize);
        ClearPAFLMeters();
        return;
    }
    mPAFLMeterSource = source;
    mPAFLLeftMeterIndex = UBYTE(leftIndex);
    mPAFLRightMeterIndex = UBYTE(rightIndex);
}

void cMeteringRepeaterBase::ClearPAFLMeters()
{
    mPAFLMeterSource = PMS_NONE;
    mPAFLLeftMeterIndex = 0;
    mPAFLRightMeterIndex = 0;
}
