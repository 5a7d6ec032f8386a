#include "ReridOdo/Core/AMMCrossThreadMembers.h"

#include <cstring>

const SWORD sAMMCrossThreadMembers::ChairThresholdLookUp[NUMBER_OF_CHAIR_THRESHOLDS] = {
    -5120, -6400, -7680, -8704, -10240, -11520, -12800, -15360, -16384, -18432};

namespace
{
template <typename T, size_t N> void CopyArray(T (&destination)[N], const T (&source)[N])
{
    memcpy(destination, source, sizeof(destination));
}

constexpr int AMM_INPUTS = sAMMCrossThreadMembers::NUMBER_OF_INPUTS;

void MoveGains(GAIN (&gains)[AMM_INPUTS], bool (&dirty)[AMM_INPUTS], bool& anyDirty,
               const GAIN (&sourceGains)[AMM_INPUTS], bool (&sourceDirty)[AMM_INPUTS], bool& sourceAnyDirty)
{
    for (int input = 0; input < AMM_INPUTS; ++input)
    {
        if (sourceDirty[input])
        {
            gains[input] = sourceGains[input];
            dirty[input] = true;
            sourceDirty[input] = false;
        }
    }
    if (sourceAnyDirty)
    {
        anyDirty = true;
        sourceAnyDirty = false;
    }
}
} // namespace

sAMMCrossThreadMembers::sAMMCrossThreadMembers(bool externalStorage)
    : mSettings(externalStorage ? nullptr : new sAMMStoredSettings()), mExternalStorage(externalStorage)
{
    ReInitialiseAMMChannelIndex();
    for (UWORD& entry : mInputsToProcess)
    {
        entry = EMPTY_SLOT;
    }
    if (externalStorage)
    {
        return;
    }
    sAMMStoredSettings& settings = *mSettings;
    settings.mMode = 1;
    settings.mHoldTime = 150;
    settings.mAttenPerOpenMic = 0;
    settings.mChairOverrideGain = -2560;
    settings.mFollowFaderMode = 1;
    settings.mNumberOfAMMs = 2;
    settings.mGateDepth = -10240;
    settings.mChairThresholdIndex = 5;
    for (int slot = 0; slot < NUMBER_OF_SLOTS; ++slot)
    {
        settings.mAMMChannels[slot] = EMPTY_SLOT;
    }
    for (int mixer = 0; mixer < NUMBER_OF_MIXERS; ++mixer)
    {
        settings.mSoloChannel[mixer] = NO_SOLO;
        settings.mBMO[mixer] = mixer < 2 ? 1 : 0;
        settings.mBypass[mixer] = mixer < 2 ? 0 : 1;
    }
    mChairThreshold = -10240;
    mChannelsPerAMM = 32;
}

sAMMCrossThreadMembers::sAMMCrossThreadMembers(const sAMMCrossThreadMembers& source)
    : mSettings(new sAMMStoredSettings()), mExternalStorage(false)
{
    CopyMembers(source);
    CopyDirty(source);
}

sAMMCrossThreadMembers::~sAMMCrossThreadMembers()
{
    if (!mExternalStorage)
    {
        delete mSettings;
    }
}

void sAMMCrossThreadMembers::CopyMembers(const sAMMCrossThreadMembers& source)
{
    *mSettings = *source.mSettings;
    CopyScalars(source);
    CopyArray(mInputToAMMChannel, source.mInputToAMMChannel);
    CopyArray(mInputToAMMNumber, source.mInputToAMMNumber);
    CopyArray(mInputsToProcess, source.mInputsToProcess);
    CopyArray(mNumberOfInputsToProcess, source.mNumberOfInputsToProcess);
    CopyArray(mChannelMuted, source.mChannelMuted);
    CopyArray(mFaderGain, source.mFaderGain);
    CopyArray(mNumberOfActiveInputs, source.mNumberOfActiveInputs);
    CopyArray(mPrevSendGain, source.mPrevSendGain);
    CopyArray(mSendGain, source.mSendGain);
    CopyArray(mGainChanged, source.mGainChanged);
    mResetIntermediates = source.mResetIntermediates;
    mSendGainsChanged = source.mSendGainsChanged;
}

void sAMMCrossThreadMembers::CopyDirty(const sAMMCrossThreadMembers& source)
{
    CopyArray(mDirty, source.mDirty);
    CopyArray(mPrevSendGainDirty, source.mPrevSendGainDirty);
    CopyArray(mSendGainDirty, source.mSendGainDirty);
    mPrevSendGainAnyDirty = source.mPrevSendGainAnyDirty;
    mSendGainAnyDirty = source.mSendGainAnyDirty;
}

void sAMMCrossThreadMembers::CopyScalars(const sAMMCrossThreadMembers& source)
{
    const sAMMStoredSettings& from = *source.mSettings;
    sAMMStoredSettings& to = *mSettings;
    to.mMode = from.mMode;
    to.mHoldTime = from.mHoldTime;
    to.mAttenPerOpenMic = from.mAttenPerOpenMic;
    to.mChairOverrideGain = from.mChairOverrideGain;
    to.mFollowFaderMode = from.mFollowFaderMode;
    to.mNumberOfAMMs = from.mNumberOfAMMs;
    to.mGateDepth = from.mGateDepth;
    to.mChairThresholdIndex = from.mChairThresholdIndex;
    mChannelsPerAMM = source.mChannelsPerAMM;
    mChairThreshold = source.mChairThreshold;
    mAreAnyAMMActive = source.mAreAnyAMMActive;
}

void sAMMCrossThreadMembers::CopyGroup(const sAMMCrossThreadMembers& source, int group)
{
    sAMMStoredSettings& to = *mSettings;
    const sAMMStoredSettings& from = *source.mSettings;
    switch (group)
    {
    case CHANNELS:
        memcpy(to.mAMMChannels, from.mAMMChannels, sizeof(to.mAMMChannels));
        CopyArray(mInputToAMMChannel, source.mInputToAMMChannel);
        CopyArray(mInputToAMMNumber, source.mInputToAMMNumber);
        break;
    case ACTIVE:
        memcpy(to.mActiveIPs, from.mActiveIPs, sizeof(to.mActiveIPs));
        break;
    case SOLO:
        memcpy(to.mSoloChannel, from.mSoloChannel, sizeof(to.mSoloChannel));
        break;
    case PRIORITY:
        memcpy(to.mPriorityLevel, from.mPriorityLevel, sizeof(to.mPriorityLevel));
        break;
    case BEST_MIC:
        memcpy(to.mBMO, from.mBMO, sizeof(to.mBMO));
        break;
    case BYPASS:
        memcpy(to.mBypass, from.mBypass, sizeof(to.mBypass));
        break;
    case CHAIR:
        memcpy(to.mChairChannel, from.mChairChannel, sizeof(to.mChairChannel));
        break;
    case PROCESS_LIST:
        CopyArray(mInputsToProcess, source.mInputsToProcess);
        break;
    case PROCESS_COUNT:
        CopyArray(mNumberOfInputsToProcess, source.mNumberOfInputsToProcess);
        break;
    case FADER:
        CopyArray(mFaderGain, source.mFaderGain);
        break;
    case MUTED:
        CopyArray(mChannelMuted, source.mChannelMuted);
        break;
    case ACTIVE_COUNT:
        CopyArray(mNumberOfActiveInputs, source.mNumberOfActiveInputs);
        break;
    default:
        break;
    }
}

void sAMMCrossThreadMembers::GetDirtyMembers(sAMMCrossThreadMembers& source)
{
    CopyScalars(source);
    if (source.mResetIntermediates)
    {
        mResetIntermediates = true;
        source.mResetIntermediates = false;
    }
    if (source.mSendGainsChanged)
    {
        mSendGainsChanged = true;
        source.mSendGainsChanged = false;
    }
    for (int group = 0; group < NUMBER_OF_GROUPS; ++group)
    {
        if (source.mDirty[group])
        {
            CopyGroup(source, group);
            mDirty[group] = true;
            source.mDirty[group] = false;
        }
    }
    // An entry flagged without the any-flag (a newly activated input) still
    // moves: leaving it behind would lose its starting gain. The any-flag,
    // which has every gain rewritten, moves only when set.
    MoveGains(mPrevSendGain, mPrevSendGainDirty, mPrevSendGainAnyDirty, source.mPrevSendGain, source.mPrevSendGainDirty,
              source.mPrevSendGainAnyDirty);
    MoveGains(mSendGain, mSendGainDirty, mSendGainAnyDirty, source.mSendGain, source.mSendGainDirty,
              source.mSendGainAnyDirty);
    for (int input = 0; input < NUMBER_OF_INPUTS; ++input)
    {
        if (source.mGainChanged[input])
        {
            mGainChanged[input] = true;
            source.mGainChanged[input] = false;
        }
    }
}

void sAMMCrossThreadMembers::SetAllDirty(bool dirty)
{
    for (bool& flag : mDirty)
    {
        flag = dirty;
    }
    for (int input = 0; input < NUMBER_OF_INPUTS; ++input)
    {
        mPrevSendGainDirty[input] = dirty;
        mSendGainDirty[input] = dirty;
    }
    mPrevSendGainAnyDirty = dirty;
    mSendGainAnyDirty = dirty;
}

void sAMMCrossThreadMembers::SetSendGain(UBYTE input, GAIN gain)
{
    mSendGain[input] = gain;
    mSendGainDirty[input] = true;
    mGainChanged[input] = true;
    mSendGainsChanged = true;
}

void sAMMCrossThreadMembers::SetPrevSendGain(UBYTE input, GAIN gain)
{
    mPrevSendGain[input] = gain;
    mPrevSendGainDirty[input] = true;
    mPrevSendGainAnyDirty = true;
}

void sAMMCrossThreadMembers::CheckAreAnyAMMActive()
{
    mAreAnyAMMActive = false;
    for (UWORD input : mSettings->mAMMChannels)
    {
        if (input < NUMBER_OF_INPUTS && mSettings->mActiveIPs[input])
        {
            mAreAnyAMMActive = true;
            return;
        }
    }
}

void sAMMCrossThreadMembers::SetAMMChannel(UBYTE slot, UBYTE input)
{
    mSettings->mAMMChannels[slot] = input;
    mInputToAMMChannel[input] = slot;
    mInputToAMMNumber[input] = UBYTE(slot / mChannelsPerAMM);
    mDirty[CHANNELS] = true;
}

void sAMMCrossThreadMembers::UnSetAMMChannel(UBYTE slot, UBYTE input)
{
    mSettings->mAMMChannels[slot] = EMPTY_SLOT;
    mInputToAMMChannel[input] = NO_SLOT;
    mInputToAMMNumber[input] = NO_MIXER;
    mDirty[CHANNELS] = true;
}

void sAMMCrossThreadMembers::ReCalculateAMMChannelIndex()
{
    ReInitialiseAMMChannelIndex();
    for (int slot = 0; slot < NUMBER_OF_SLOTS; ++slot)
    {
        const UWORD input = mSettings->mAMMChannels[slot];
        if (input < NUMBER_OF_INPUTS)
        {
            mInputToAMMChannel[input] = UBYTE(slot);
            mInputToAMMNumber[input] = UBYTE(slot / mChannelsPerAMM);
        }
    }
}

void sAMMCrossThreadMembers::ReInitialiseAMMChannelIndex()
{
    memset(mInputToAMMChannel, NO_SLOT, sizeof(mInputToAMMChannel));
    memset(mInputToAMMNumber, NO_MIXER, sizeof(mInputToAMMNumber));
}

bool sAMMCrossThreadMembers::TreatInputChannelAsBypassedAMM(UBYTE input) const
{
    const UBYTE mixer = mInputToAMMNumber[input];
    return mixer >= NUMBER_OF_MIXERS || mSettings->mBypass[mixer] != 0;
}

void sAMMCrossThreadMembers::UpdateInputsToProcess()
{
    for (int mixer = 0; mixer < NUMBER_OF_MIXERS; ++mixer)
    {
        mNumberOfInputsToProcess[mixer] = 0;
    }
    for (UWORD& entry : mInputsToProcess)
    {
        entry = EMPTY_SLOT;
    }
    const int perMixer = mChannelsPerAMM;
    for (int mixer = 0; mixer < mSettings->mNumberOfAMMs && mixer < NUMBER_OF_MIXERS; ++mixer)
    {
        const int first = mixer * perMixer;
        for (int slot = first; slot < first + perMixer && slot < NUMBER_OF_SLOTS; ++slot)
        {
            const UWORD input = mSettings->mAMMChannels[slot];
            if (input != EMPTY_SLOT)
            {
                mInputsToProcess[first + mNumberOfInputsToProcess[mixer]++] = input;
            }
        }
    }
    mDirty[PROCESS_LIST] = true;
    mDirty[PROCESS_COUNT] = true;
}

void sAMMCrossThreadMembers::UpdateChairThreshold()
{
    const int index = mSettings->mChairThresholdIndex;
    mChairThreshold = IsChairThresholdIndexValid(index) ? ChairThresholdLookUp[index - 1] : ChairThresholdLookUp[4];
}
