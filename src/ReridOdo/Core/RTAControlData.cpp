#include "ReridOdo/Core/RTAControlData.h"

#include "AES-Standards/Convert.h"
#include "TVNet/Core/TVNetMessage.h"
#include "TVNet/Core/Trace.h"

#include <algorithm>

float sRTAControlData::ToFactor(UWORD alpha, float minimum, float maximum)
{
    return std::min(std::max(float(alpha) / 65535.0f, minimum), maximum);
}

void sRTAControlData::Reset()
{
    SetRMSAttackAlpha(DEFAULT_RMS_ATTACK_ALPHA);
    SetRMSDecayAlpha(DEFAULT_RMS_DECAY_ALPHA);
    SetPeakAlpha(DEFAULT_PEAK_ALPHA);
    mLFDamping = false;
}

void sRTAControlData::SetRMSAttackAlpha(UWORD alpha)
{
    mRMSAttackAlpha = alpha;
    mRMSAttackFactor = ToFactor(alpha, RMS_ATTACK_FACTOR_MIN, RMS_ATTACK_FACTOR_MAX);
}

void sRTAControlData::SetRMSDecayAlpha(UWORD alpha)
{
    mRMSDecayAlpha = alpha;
    mRMSDecayFactor = ToFactor(alpha, RMS_DECAY_FACTOR_MIN, RMS_DECAY_FACTOR_MAX);
}

void sRTAControlData::SetPeakAlpha(UWORD alpha)
{
    mPeakAlpha = alpha;
    mPeakFactor = ToFactor(alpha, PEAK_FACTOR_MIN, PEAK_FACTOR_MAX);
}

bool sRTAControlData::IsMessageVersionValid(const cTVNetMessage& message, int position)
{
    const UBYTE version = message.GetDataBufferUBYTE(position);
    if (version != CURRENT_MESSAGE_VERSION)
    {
        TRACE_ERROR("Unhandled RTAControlData Version: %d", version);
        return false;
    }
    return true;
}

void sRTAControlData::PackMessage(cTVNetMessage& message, UWORD& position) const
{
    message.SetDataBufferUBYTE(CURRENT_MESSAGE_VERSION, position);
    message.SetDataBufferUWORD(mRMSAttackAlpha, position + 1);
    message.SetDataBufferUWORD(mRMSDecayAlpha, position + 3);
    message.SetDataBufferUWORD(mPeakAlpha, position + 5);
    message.SetDataBufferUBYTE(BoolToUBYTE(mLFDamping), position + 7);
    position += GetSizeofData();
}

bool sRTAControlData::UnpackMessage(const cTVNetMessage& message, UWORD& position)
{
    if (!IsMessageVersionValid(message, position))
    {
        position += 1;
        return false;
    }
    const UWORD attack = message.GetDataBufferUWORD(position + 1);
    const UWORD decay = message.GetDataBufferUWORD(position + 3);
    const UWORD peak = message.GetDataBufferUWORD(position + 5);
    const bool lfDamping = UBYTEToBool(message.GetDataBufferUBYTE(position + 7));
    position += GetSizeofData();

    bool changed = false;
    if (attack != mRMSAttackAlpha)
    {
        SetRMSAttackAlpha(attack);
        changed = true;
    }
    if (decay != mRMSDecayAlpha)
    {
        SetRMSDecayAlpha(decay);
        changed = true;
    }
    if (peak != mPeakAlpha)
    {
        SetPeakAlpha(peak);
        changed = true;
    }
    if (lfDamping != mLFDamping)
    {
        mLFDamping = lfDamping;
        changed = true;
    }
    return changed;
}
