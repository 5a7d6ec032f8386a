#include "ReridOdo/Core/AutoMicMixer.h"

#include "AES-Standards/Convert.h"
#include "Common/Qt/NonVolatileStorageManager.h"
#include "QZTCommon/BiquadFunctions.h"
#include "QZTCommon/InputConfigurationSettings.h"
#include "QZTCommon/MixerConfigurationSettings.h"
#include "ReridOdo/Core/CoeffLookup.h"
#include "ReridOdo/Core/FPGAInputProc.h"
#include "ReridOdo/Core/MeterLevelTodBConvertLookup.h"
#include "ReridOdo/Core/USBManager.h"
#include "TVNet/Core/ParameterLinkingCommand.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/SystemBuilder.h"
#include "TVNet/Core/SystemMethods.h"
#include "TVNet/Core/Trace.h"

#include <QIODevice>
#include <QMutexLocker>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace
{
constexpr const char* INPUT_MIXER_NAME = "Input Mixer";
constexpr UWORD INPUT_MIXER_MAIN_MUTE = 0x3180;
constexpr UWORD INPUT_MIXER_TOTAL_GAIN = 0xF140;
constexpr UWORD INPUT_MIXER_MUTED_BY_DCA = 0xEF00;
constexpr UWORD SEND_SOURCE_SELECT_AMM_PAFL_SOURCE = 0x1001;
constexpr int INPUTS = cAutoMicMixer::NUMBER_OF_INPUTS;
constexpr int MIXERS = cAutoMicMixer::NUMBER_OF_MIXERS;
constexpr int SLOTS = cAutoMicMixer::NUMBER_OF_SLOTS;
constexpr UWORD EMPTY = sAMMCrossThreadMembers::EMPTY_SLOT;
constexpr UBYTE NO_MIXER = sAMMCrossThreadMembers::NO_MIXER;
constexpr GAIN CLOSED = cAutoMicMixer::CLOSED_GAIN;
constexpr GAIN FLOOR = GAIN(-32767); // 0x8001
constexpr GAIN NEUTRAL_PRIORITY = 51;
constexpr GAIN LOWEST_FADER_GAIN = -26603;
constexpr UWORD CHAIR_THRESHOLD_ZERO = 0x8000;
constexpr int CHAIR_THRESHOLD_STEP = 16;
constexpr double SC_Q = 0.70710678;
constexpr double SC_SAMPLE_RATE = 96000.0;
constexpr double SC_LOWEST_LPF = 40.0;

// Status offsets.
constexpr int S_ACTIVE = 1;
constexpr int S_SOLO = 129;
constexpr int S_NUMBER_OF_AMMS = 137;
constexpr int S_CHANNELS = 138;
constexpr int S_MODE = 266;
constexpr int S_HPF = 267;
constexpr int S_LPF = 269;
constexpr int S_GATE_DEPTH = 271;
constexpr int S_HOLD_TIME = 273;
constexpr int S_ATTEN = 275;
constexpr int S_PRIORITY = 276;
constexpr int S_CHAIR = 532;
constexpr int S_CHAIR_OVERRIDE = 660;
constexpr int S_BMO = 662;
constexpr int S_CHAIR_THRESHOLD = 666;
constexpr int S_BYPASS = 668;
constexpr int S_FOLLOW_FADER = 672;

void Link(const char* source, UWORD sourceParam, const char* destination, UWORD destParam, bool twoWay)
{
    if (!gSystemBuilder)
    {
        return;
    }
    sParameterLinkingCommand command;
    snprintf(command.mSourcePath, sizeof(command.mSourcePath), "%s", source);
    snprintf(command.mDestinationPath, sizeof(command.mDestinationPath), "%s", destination);
    command.mSourceParam = sourceParam;
    command.mDestParam = destParam;
    command.mSync = true;
    gSystemBuilder->AddLinkCommandToList(command, twoWay);
}

UWORD ChairThresholdWord(SWORD index)
{
    return UWORD(CHAIR_THRESHOLD_ZERO + CHAIR_THRESHOLD_STEP * index);
}

// The level of a raw meter reading; silence reads as closed.
GAIN MeterLevel(ULONG raw)
{
    static const cMeterLevelTodBConvertLookup fallback;
    const cMeterLevelTodBConvertLookup& lookup = gMeterTodBLookup ? *gMeterTodBLookup : fallback;
    const ULONG level = raw >> 6;
    const GAIN gain = level > 0x7FFF ? GAIN(0) : lookup.GetdBFromMeter(UWORD(level));
    return gain == FLOOR ? CLOSED : gain;
}
} // namespace

bool cAutoMicMixer::InRange(UWORD method, UWORD first, int count, int& index)
{
    index = int(method) - int(first);
    return index >= 0 && index < count;
}

ULONG cAutoMicMixer::CoefficientWord(double c)
{
    return ULONG(SLONG(std::trunc(c * double(UNITY))) + 8);
}

cAutoMicMixer::cAutoMicMixer(cNonVolatileStorageManager& storage, const sInputConfigurationSettings& inputConfig,
                             const sMixerConfigurationSettings& mixerConfig, cFPGAInputProc* inputProc,
                             cUSBManager* usbManager)
    : cAudioObject(NAME, NUMBER_OF_PARAMETERS, true), cUSBDriverBase(usbManager), mInputConfig(inputConfig),
      mMixerConfig(mixerConfig), mInputProc(inputProc),
      mStored(static_cast<sAMMStoredSettings*>(storage.AllocateBBSRAM(sizeof(sAMMStoredSettings)))),
      mSyscallMembers(true), mUSBMembers(false)
{
    mSyscallMembers.mSettings = mStored;
    for (int input = 0; input < INPUTS; ++input)
    {
        mChannelBaseAddress[input] = cFPGAInputProc::GetChannelBaseAddress(UBYTE(input));
        if (mInputProc)
        {
            mInputProc->WriteCoefficientMemory(UWORD(mChannelBaseAddress[input] + OUTPUT_GAIN_ADDRESS_OFFSET), UNITY);
        }
        mMainMute[input] = true;
    }
    const char* fault = nullptr;
    const bool sentinels = storage.AreSentinelsCorrect(&mStored->mFirstSentinel, SENTINEL_BEGINNING,
                                                       &mStored->mSecondSentinel, SENTINEL_END, NAME);
    if (sentinels && AreSettingsValid(*mStored, &fault))
    {
        mSyscallMembers.mChannelsPerAMM = UBYTE(SLOTS / mStored->mNumberOfAMMs);
        mSyscallMembers.ReCalculateAMMChannelIndex();
    }
    else
    {
        if (sentinels)
        {
            TRACE_ERROR("AMM - Stored settings refused (%s); loading the defaults", fault);
        }
        Reset();
        mStored->mFirstSentinel = SENTINEL_BEGINNING;
        mStored->mSecondSentinel = SENTINEL_END;
    }
    ValidateInputStereoStatusOnSyscall(mSyscallMembers);
    mSyscallMembers.CheckAreAnyAMMActive();
    ResetIntermediatesOnSyscall(mSyscallMembers);
    ResetActiveInputStateOnSyscall(mSyscallMembers);
    for (int input = 0; input < INPUTS; ++input)
    {
        const bool open = mStored->mActiveIPs[input] && !mSyscallMembers.TreatInputChannelAsBypassedAMM(UBYTE(input));
        mOutputGains[input] = open ? FLOOR : GAIN(0);
        mShareGain[input] = FLOOR;
    }
    mOutputGainsPending = true;
    CreateStaticAssignments();
    CreatePAFLAssignments();
    mUSBMembers.CopyMembers(mSyscallMembers);
    mSyscallMembers.SetAllDirty(false);
    mUSBMembers.SetAllDirty(false);
    AddDriver(USB_PRIORITY, 1);
}

cAutoMicMixer::~cAutoMicMixer()
{
    RemoveDriver();
    Unregister();
}

void cAutoMicMixer::Reset()
{
    sAMMStoredSettings& s = *mStored;
    for (UWORD& slot : s.mAMMChannels)
    {
        slot = EMPTY;
    }
    memset(s.mActiveIPs, 0, sizeof(s.mActiveIPs));
    for (int mixer = 0; mixer < MIXERS; ++mixer)
    {
        s.mSoloChannel[mixer] = sAMMCrossThreadMembers::NO_SOLO;
        s.mBMO[mixer] = 1;
        s.mBypass[mixer] = 0;
    }
    s.mMode = 1;
    s.mSCHPFFreq = 0x29CB;
    s.mSCLPFFreq = 0xDD2E;
    s.mGateDepth = -10240;
    s.mHoldTime = 150;
    s.mAttenPerOpenMic = 0;
    memset(s.mPriorityLevel, 0, sizeof(s.mPriorityLevel));
    memset(s.mChairChannel, 0, sizeof(s.mChairChannel));
    s.mChairOverrideGain = -2560;
    s.mChairThresholdIndex = 5;
    s.mFollowFaderMode = 1;
    s.mNumberOfAMMs = 2;
    s.mAMMInputPAFLSource = 0;
    mSyscallMembers.mChannelsPerAMM = UBYTE(SLOTS / s.mNumberOfAMMs);
    mSyscallMembers.ReInitialiseAMMChannelIndex();
}

bool cAutoMicMixer::AreSettingsValid(const sAMMStoredSettings& settings, const char** fault)
{
    if (!IsValidNumberOfAMMs(settings.mNumberOfAMMs))
    {
        *fault = "number of mixers";
        return false;
    }
    for (UWORD input : settings.mAMMChannels)
    {
        if (input >= INPUTS && input != EMPTY)
        {
            *fault = "channel slot";
            return false;
        }
    }
    for (SWORD solo : settings.mSoloChannel)
    {
        if (solo != sAMMCrossThreadMembers::NO_SOLO && (solo < 0 || solo >= INPUTS))
        {
            *fault = "solo";
            return false;
        }
    }
    if (!sAMMCrossThreadMembers::IsChairThresholdIndexValid(settings.mChairThresholdIndex))
    {
        *fault = "chair threshold";
        return false;
    }
    return true;
}

// Links

void cAutoMicMixer::CreateStaticAssignments()
{
    for (int input = 0; input < INPUTS; ++input)
    {
        Link(INPUT_MIXER_NAME, UWORD(INPUT_MIXER_MAIN_MUTE + input), NAME, UWORD(MAIN_MUTE + input), false);
        Link(INPUT_MIXER_NAME, UWORD(INPUT_MIXER_TOTAL_GAIN + input), NAME, UWORD(AMM_FADER_GAIN + input), false);
        Link(INPUT_MIXER_NAME, UWORD(INPUT_MIXER_MUTED_BY_DCA + input), NAME, UWORD(DCA_MUTE + input), false);
    }
}

void cAutoMicMixer::CreatePAFLAssignments()
{
    char name[sizeof(sParameterLinkingCommand().mDestinationPath)];
    for (int bus = 1; bus <= mMixerConfig.mNumberOfPAFL; ++bus)
    {
        snprintf(name, sizeof(name), "Send Source Select, %s %02d %s", "PAFL", bus, "Left");
        Link(NAME, AMM_INPUT_PAFL_SOURCE, name, SEND_SOURCE_SELECT_AMM_PAFL_SOURCE, true);
        snprintf(name, sizeof(name), "Send Source Select, %s %02d %s", "PAFL", bus, "Right");
        Link(NAME, AMM_INPUT_PAFL_SOURCE, name, SEND_SOURCE_SELECT_AMM_PAFL_SOURCE, false);
    }
}

// Messages

bool cAutoMicMixer::HasLength(const cTVNetMessage& message, int length) const
{
    if (message.GetLength() >= length)
    {
        return true;
    }
    TRACE_ERROR("AMM - Short message: method 0x%X, %d bytes, %d needed", message.mMethod, int(message.GetLength()),
                length);
    return false;
}

void cAutoMicMixer::EntrypointMessage(cTVNetMessage& message)
{
    if (mChangeTracking.HandleStoreMethod(
            message, mReplyMessage, mRecallFilter, [&] { SetStatus(message, false); },
            [&] { SendStatusReply(message); }))
    {
        return;
    }
    const UWORD method = message.mMethod;
    int index = 0;
    switch (method)
    {
    case OUTPUT_GAINS:
        PassOn(message);
        return;
    case NUMBER_OF_AMMS:
        SetNumberOfAMMsOnSyscall(message);
        return;
    case AMM_CHANNELS:
        SetAMMChannelsOnSyscall(message);
        return;
    case GATE_DEPTH:
    case HOLD_TIME:
    case ATTENUATION_PER_OPEN_MIC:
    case MODE:
    case CHAIR_OVERRIDE_GAIN:
    case CHAIR_THRESHOLD:
    case FOLLOW_FADER_MODE:
        HandleScalar(message);
        return;
    case HPF_FREQ:
    case LPF_FREQ:
        SetSideChainFrequency(message);
        return;
    case STATUS:
        SetStatus(message, true);
        return;
    case AMM_INPUT_PAFL_SOURCE:
        SetAMMInputPAFLSource(message);
        return;
    default:
        break;
    }
    if (InRange(method, ACTIVE_IPS, INPUTS, index))
    {
        SetActiveIPsOnSyscall(message);
    }
    else if (InRange(method, PRIORITY_LEVEL, INPUTS, index))
    {
        HandleScalar(message);
    }
    else if (InRange(method, RESERVED_GAIN, INPUTS, index))
    {
        PassOn(message);
    }
    else if (InRange(method, CHANNEL_SOLO, INPUTS, index))
    {
        SetChannelSoloFromMessage(message);
    }
    else if (InRange(method, CHAIR_CHANNEL, INPUTS, index))
    {
        SetChairChannelFromMessage(message);
    }
    else if (InRange(method, BMO, MIXERS, index))
    {
        SetBMO(message);
    }
    else if (InRange(method, BYPASS, MIXERS, index))
    {
        SetBypass(message);
    }
    else if (InRange(method, AMM_FADER_GAIN, INPUTS, index))
    {
        SetAMMFaderGain(message, UBYTE(index));
    }
    else if (InRange(method, DCA_MUTE, INPUTS, index))
    {
        SetChannelMute(message, UBYTE(index), true);
    }
    else if (InRange(method, MAIN_MUTE, INPUTS, index))
    {
        SetChannelMute(message, UBYTE(index), false);
    }
    else
    {
        cNetObject::EntrypointMessage(message);
    }
}

void cAutoMicMixer::Inform(UWORD method, const UBYTE* data, int length)
{
    mReplyMessage.mConnectionId = 0xFFFF;
    mReplyMessage.mDestination = 0xFFFF;
    mReplyMessage.mMethod = method;
    mReplyMessage.SetLength(UWORD(length));
    for (int i = 0; i < length; ++i)
    {
        mReplyMessage.SetDataBufferUBYTE(data[i], UWORD(i));
    }
    InformOtherObjects(mReplyMessage);
}

void cAutoMicMixer::InformUBYTE(UWORD method, UBYTE value)
{
    Inform(method, &value, 1);
}

void cAutoMicMixer::InformUWORD(UWORD method, UWORD value)
{
    const UBYTE data[2] = {UBYTE(value >> 8), UBYTE(value)};
    Inform(method, data, 2);
}

void cAutoMicMixer::InformAMMChannels()
{
    UBYTE data[2 * SLOTS];
    for (int slot = 0; slot < SLOTS; ++slot)
    {
        data[2 * slot] = UBYTE(mStored->mAMMChannels[slot] >> 8);
        data[2 * slot + 1] = UBYTE(mStored->mAMMChannels[slot]);
    }
    Inform(AMM_CHANNELS, data, 2 * SLOTS);
}

void cAutoMicMixer::FlushDataToUSBFromSyscall()
{
    QMutexLocker lock(&mFlushMutex);
    mFlushToUSB = true;
}

template <typename tChange> void cAutoMicMixer::ChangeOnWorkingCopy(tChange change)
{
    // Copied under the lock: the transfer side clears the master's change
    // flags while it takes them.
    mMembersMutex.lock();
    sCrossThreadMembers copy(mSyscallMembers);
    mMembersMutex.unlock();
    change(copy);
    {
        QMutexLocker lock(&mMembersMutex);
        mSyscallMembers.GetDirtyMembers(copy);
    }
    FlushDataToUSBFromSyscall();
}

bool cAutoMicMixer::IsStereoInput(UBYTE input) const
{
    return mInputConfig.mIPStereoConfigurationData.mStereo[input / 2] == 1;
}

// Scalar settings

void cAutoMicMixer::HandleScalar(cTVNetMessage& message)
{
    const UWORD method = message.mMethod;
    const bool byte = method == ATTENUATION_PER_OPEN_MIC || method == MODE || method == FOLLOW_FADER_MODE;
    if (!HasLength(message, byte ? 1 : 2))
    {
        return;
    }
    const UWORD word = byte ? message.GetDataBufferUBYTE(0) : message.GetDataBufferUWORD(0);
    sAMMStoredSettings& s = *mStored;
    int priorityInput = -1;
    SWORD value = 0;
    SWORD current = 0;
    if (method == GATE_DEPTH)
    {
        value = UWORDToGain(word);
        current = s.mGateDepth;
    }
    else if (method == HOLD_TIME)
    {
        value = SWORD(word >> 1);
        current = s.mHoldTime;
    }
    else if (method == ATTENUATION_PER_OPEN_MIC)
    {
        value = SWORD(word);
        current = s.mAttenPerOpenMic;
    }
    else if (method == MODE || method == FOLLOW_FADER_MODE)
    {
        value = UBYTEToBool(UBYTE(word)) ? 1 : 0;
        current = method == MODE ? s.mMode : s.mFollowFaderMode;
    }
    else if (method == CHAIR_OVERRIDE_GAIN)
    {
        value = UWORDToGain(word);
        current = s.mChairOverrideGain;
    }
    else if (method == CHAIR_THRESHOLD)
    {
        value = SWORD(SWORD(word - CHAIR_THRESHOLD_ZERO) / CHAIR_THRESHOLD_STEP);
        current = s.mChairThresholdIndex;
        if (value != current && !sAMMCrossThreadMembers::IsChairThresholdIndexValid(value))
        {
            // An index outside the table would read past it.
            TRACE_ERROR("AMM - Invalid chair threshold index: %d", int(value));
            InformUWORD(CHAIR_THRESHOLD, ChairThresholdWord(current));
            return;
        }
    }
    else
    {
        priorityInput = method - PRIORITY_LEVEL;
        value = UWORDToGain(word);
        if (value >= -NEUTRAL_PRIORITY && value <= NEUTRAL_PRIORITY)
        {
            value = 0;
        }
        current = s.mPriorityLevel[priorityInput];
    }
    if (value != current)
    {
        mChangeTracking.MarkChanged();
        {
            QMutexLocker lock(&mMembersMutex);
            if (method == GATE_DEPTH)
            {
                s.mGateDepth = value;
            }
            else if (method == HOLD_TIME)
            {
                s.mHoldTime = value;
            }
            else if (method == ATTENUATION_PER_OPEN_MIC)
            {
                s.mAttenPerOpenMic = UBYTE(value);
            }
            else if (method == MODE)
            {
                s.mMode = UBYTE(value);
            }
            else if (method == FOLLOW_FADER_MODE)
            {
                s.mFollowFaderMode = UBYTE(value);
            }
            else if (method == CHAIR_OVERRIDE_GAIN)
            {
                s.mChairOverrideGain = value;
            }
            else if (method == CHAIR_THRESHOLD)
            {
                s.mChairThresholdIndex = value;
                mSyscallMembers.UpdateChairThreshold();
            }
            else
            {
                s.mPriorityLevel[priorityInput] = value;
                mSyscallMembers.mDirty[sAMMCrossThreadMembers::PRIORITY] = true;
            }
        }
        FlushDataToUSBFromSyscall();
    }
    PassOn(message);
    if (value != current && method == FOLLOW_FADER_MODE)
    {
        WriteAllInputGains(mSyscallMembers);
    }
}

void cAutoMicMixer::SetSideChainFrequency(const cTVNetMessage& message)
{
    if (!HasLength(message, 2))
    {
        return;
    }
    const UWORD word = message.GetDataBufferUWORD(0);
    UWORD& stored = message.mMethod == HPF_FREQ ? mStored->mSCHPFFreq : mStored->mSCLPFFreq;
    if (word != stored)
    {
        mChangeTracking.MarkChanged();
        stored = word;
        UpdateAndCalculateSCCoeffsOnSyscall();
    }
    PassOn(message);
}

void cAutoMicMixer::UpdateAndCalculateSCCoeffsOnSyscall()
{
    if (!mInputProc)
    {
        return;
    }
    const double highPass = UWORDToFreq(mStored->mSCHPFFreq);
    const double lowPass = std::max(SC_LOWEST_LPF, UWORDToFreq(mStored->mSCLPFFreq));
    const double period = 1.0 / SC_SAMPLE_RATE;
    double c[AMM_NUMBER_OF_COEFFS];
    cBiquadFunctions::HPF(SC_Q, highPass, 1.0, period, SC_SAMPLE_RATE, c[0], c[1], c[2], c[3], c[4]);
    cBiquadFunctions::LPF(SC_Q, lowPass, 1.0, period, SC_SAMPLE_RATE, c[5], c[6], c[7], c[8], c[9]);
    // The processor takes each biquad as b2, b1, b0, a2, a1.
    static const int ORDER[NUMBER_OF_COEFFS_PER_BIQUAD] = {2, 1, 0, 4, 3};
    for (int biquad = 0; biquad < NUMBER_OF_AMM_BIQUADS; ++biquad)
    {
        const UWORD base = biquad == 0 ? SC_HPF_BASE_ADDRESS : SC_LPF_BASE_ADDRESS;
        for (int k = 0; k < NUMBER_OF_COEFFS_PER_BIQUAD; ++k)
        {
            mInputProc->WriteConstantsMemoryAsULONG(
                UWORD(base + k), CoefficientWord(c[biquad * NUMBER_OF_COEFFS_PER_BIQUAD + ORDER[k]]));
        }
    }
}

// Input gains, mutes and faders

void cAutoMicMixer::WriteAMMInputGainFromLocal(UBYTE input, const sCrossThreadMembers& members)
{
    if (!mInputProc)
    {
        return;
    }
    ULONG coefficient = COEFF_LOOKUP.GetCoeffS3d24(0, false);
    if (members.mChannelMuted[input])
    {
        coefficient = COEFF_LOOKUP.GetCoeffS3d24(CLOSED, false);
    }
    else if (members.mSettings->mFollowFaderMode)
    {
        const GAIN fader = members.mFaderGain[input];
        coefficient = fader < LOWEST_FADER_GAIN ? 0 : COEFF_LOOKUP.GetCoeffS3d24(fader, false);
    }
    mInputProc->WriteCoefficientMemory(UWORD(mChannelBaseAddress[input] + INPUT_GAIN_ADDRESS_OFFSET), coefficient);
}

void cAutoMicMixer::WriteAllInputGains(const sCrossThreadMembers& members)
{
    for (int input = 0; input < INPUTS; ++input)
    {
        WriteAMMInputGainFromLocal(UBYTE(input), members);
    }
}

void cAutoMicMixer::SetChannelMute(const cTVNetMessage& message, UBYTE input, bool dca)
{
    if (!HasLength(message, 1))
    {
        return;
    }
    (dca ? mDCAMute : mMainMute)[input] = UBYTEToBool(message.GetDataBufferUBYTE(0));
    const bool muted = mMainMute[input] || mDCAMute[input];
    if (muted == mSyscallMembers.mChannelMuted[input])
    {
        return;
    }
    {
        QMutexLocker lock(&mMembersMutex);
        mSyscallMembers.mChannelMuted[input] = muted;
        mSyscallMembers.mDirty[sAMMCrossThreadMembers::MUTED] = true;
        mSyscallMembers.mSendGainAnyDirty = true;
    }
    FlushDataToUSBFromSyscall();
    WriteAMMInputGainFromLocal(input, mSyscallMembers);
    InformUBYTE(UWORD(CHANNEL_MUTED + input), BoolToUBYTE(muted));
}

void cAutoMicMixer::SetAMMFaderGain(const cTVNetMessage& message, UBYTE input)
{
    if (!HasLength(message, 2))
    {
        return;
    }
    GAIN gain = UWORDToGain(message.GetDataBufferUWORD(0));
    if (gain == FLOOR)
    {
        gain = CLOSED;
    }
    if (gain == mSyscallMembers.mFaderGain[input])
    {
        return;
    }
    {
        QMutexLocker lock(&mMembersMutex);
        mSyscallMembers.mFaderGain[input] = gain;
        mSyscallMembers.mDirty[sAMMCrossThreadMembers::FADER] = true;
    }
    FlushDataToUSBFromSyscall();
    WriteAMMInputGainFromLocal(input, mSyscallMembers);
    PassOn(message);
}

void cAutoMicMixer::SetAMMInputPAFLSource(const cTVNetMessage& message)
{
    if (!HasLength(message, 1))
    {
        return;
    }
    const SBYTE point = message.GetDataBufferSBYTE(0);
    if (UBYTE(point) == mStored->mAMMInputPAFLSource)
    {
        return;
    }
    switch (point)
    {
    case INPUT_SOURCE_POST_PREAMP:
    case INPUT_SOURCE_POST_INSERT_A_RETURN:
    case INPUT_SOURCE_POST_PEQ:
    case INPUT_SOURCE_POST_DELAY:
        mStored->mAMMInputPAFLSource = UBYTE(point);
        PassOn(message);
        return;
    default:
        TRACE_ERROR("Unhandled PAFL Source Point %d", int(point));
        return;
    }
}

// Assignment and channel states

void cAutoMicMixer::UpdateActiveInputStateOnSyscall(bool active, UBYTE input, sCrossThreadMembers& copy)
{
    sAMMStoredSettings& s = *copy.mSettings;
    if ((s.mActiveIPs[input] != 0) == active)
    {
        return;
    }
    mChangeTracking.MarkChanged();
    const UBYTE mixer = copy.mInputToAMMNumber[input];
    if (active && mixer >= MIXERS)
    {
        TRACE_ERROR("Cannot set unassigned input to active.");
        return;
    }
    s.mActiveIPs[input] = BoolToUBYTE(active);
    copy.mDirty[sAMMCrossThreadMembers::ACTIVE] = true;
    copy.CheckAreAnyAMMActive();
    if (active)
    {
        ++copy.mNumberOfActiveInputs[mixer];
        copy.mDirty[sAMMCrossThreadMembers::ACTIVE_COUNT] = true;
        const bool bypassed = s.mBypass[mixer] != 0;
        copy.SetSendGain(input, bypassed ? GAIN(0) : FLOOR);
        copy.SetPrevSendGain(input, bypassed ? FLOOR : GAIN(0));
        WriteAMMInputGainFromLocal(input, copy);
        return;
    }
    if (mixer < MIXERS && copy.mNumberOfActiveInputs[mixer] > 0)
    {
        --copy.mNumberOfActiveInputs[mixer];
        copy.mDirty[sAMMCrossThreadMembers::ACTIVE_COUNT] = true;
    }
    copy.SetSendGain(input, 0);
    copy.SetPrevSendGain(input, FLOOR);
    if (s.mChairChannel[input])
    {
        s.mChairChannel[input] = 0;
        copy.mDirty[sAMMCrossThreadMembers::CHAIR] = true;
        InformUBYTE(UWORD(CHAIR_CHANNEL + input), 0);
    }
    if (ChannelIsSoloedOnSyscall(input, copy))
    {
        if (mixer >= MIXERS)
        {
            TRACE_ERROR("Invalid AMMNumber: %d", int(mixer));
            return;
        }
        s.mSoloChannel[mixer] = sAMMCrossThreadMembers::NO_SOLO;
        copy.mDirty[sAMMCrossThreadMembers::SOLO] = true;
        InformUBYTE(UWORD(CHANNEL_SOLO + input), 0);
    }
}

void cAutoMicMixer::SetActiveIPsOnSyscall(const cTVNetMessage& message)
{
    if (!HasLength(message, 1))
    {
        return;
    }
    const UBYTE input = UBYTE(message.mMethod - ACTIVE_IPS);
    const bool active = UBYTEToBool(message.GetDataBufferUBYTE(0));
    if (active && (IsStereoInput(input) || mSyscallMembers.mInputToAMMNumber[input] >= MIXERS))
    {
        InformUBYTE(message.mMethod, 0);
        return;
    }
    ChangeOnWorkingCopy([&](sCrossThreadMembers& copy) { UpdateActiveInputStateOnSyscall(active, input, copy); });
    PassOn(message);
}

bool cAutoMicMixer::AssignInputToAMMOnSyscall(UBYTE input, UBYTE amm, UBYTE channel, sCrossThreadMembers& copy)
{
    if (input >= INPUTS || amm == NO_MIXER)
    {
        TRACE_ERROR("Invalid Input or AMM - Input: %d AMM: %d", int(input), int(amm));
        return false;
    }
    const sAMMStoredSettings& s = *copy.mSettings;
    const int slot = amm * copy.mChannelsPerAMM + channel;
    if (copy.mInputToAMMChannel[input] != sAMMCrossThreadMembers::NO_SLOT || amm >= s.mNumberOfAMMs ||
        copy.mNumberOfInputsToProcess[amm] >= copy.mChannelsPerAMM || channel >= copy.mChannelsPerAMM ||
        slot >= SLOTS || s.mAMMChannels[slot] != EMPTY || IsStereoInput(input))
    {
        return false;
    }
    mChangeTracking.MarkChanged();
    copy.SetAMMChannel(UBYTE(slot), input);
    UpdateActiveInputStateOnSyscall(true, input, copy);
    InformUBYTE(UWORD(ACTIVE_IPS + input), 1);
    return true;
}

bool cAutoMicMixer::UnassignInputFromAMMOnSyscall(UBYTE input, sCrossThreadMembers& copy)
{
    const UBYTE slot = copy.mInputToAMMChannel[input];
    if (slot == sAMMCrossThreadMembers::NO_SLOT)
    {
        return false;
    }
    sAMMStoredSettings& s = *copy.mSettings;
    mChangeTracking.MarkChanged();
    copy.mGainChanged[input] = true;
    copy.mSendGainsChanged = true;
    const UBYTE mixer = copy.mInputToAMMNumber[input];
    if (mixer < MIXERS && s.mSoloChannel[mixer] != sAMMCrossThreadMembers::NO_SOLO)
    {
        if (s.mSoloChannel[mixer] == input)
        {
            s.mSoloChannel[mixer] = sAMMCrossThreadMembers::NO_SOLO;
            copy.mDirty[sAMMCrossThreadMembers::SOLO] = true;
        }
        InformUBYTE(UWORD(CHANNEL_SOLO + input), 0);
    }
    if (s.mChairChannel[input])
    {
        s.mChairChannel[input] = 0;
        copy.mDirty[sAMMCrossThreadMembers::CHAIR] = true;
        InformUBYTE(UWORD(CHAIR_CHANNEL + input), 0);
    }
    if (s.mActiveIPs[input])
    {
        UpdateActiveInputStateOnSyscall(false, input, copy);
        InformUBYTE(UWORD(ACTIVE_IPS + input), 0);
    }
    s.mPriorityLevel[input] = 0;
    copy.mDirty[sAMMCrossThreadMembers::PRIORITY] = true;
    InformUWORD(UWORD(PRIORITY_LEVEL + input), GainToUWORD(0));
    copy.UnSetAMMChannel(slot, input);
    copy.CheckAreAnyAMMActive();
    return true;
}

void cAutoMicMixer::SetAMMChannelsOnSyscall(const cTVNetMessage& message)
{
    if (!HasLength(message, 2 * SLOTS))
    {
        return;
    }
    bool allAssigned = true;
    ChangeOnWorkingCopy(
        [&](sCrossThreadMembers& copy)
        {
            UWORD wanted[SLOTS];
            bool removed = false;
            for (int slot = 0; slot < SLOTS; ++slot)
            {
                UWORD input = message.GetDataBufferUWORD(UWORD(2 * slot));
                if (input > INPUTS && input != EMPTY)
                {
                    TRACE_ERROR("Invalid input number: %d", int(input));
                    input = EMPTY;
                }
                wanted[slot] = input;
                const UWORD current = copy.mSettings->mAMMChannels[slot];
                if (current != EMPTY && current != input)
                {
                    removed = UnassignInputFromAMMOnSyscall(UBYTE(current), copy) || removed;
                }
            }
            if (removed)
            {
                copy.UpdateInputsToProcess();
            }
            bool assigned = false;
            for (int slot = 0; slot < SLOTS; ++slot)
            {
                if (copy.mSettings->mAMMChannels[slot] == wanted[slot])
                {
                    continue;
                }
                const bool ok = AssignInputToAMMOnSyscall(UBYTE(wanted[slot]), UBYTE(slot / copy.mChannelsPerAMM),
                                                          UBYTE(slot % copy.mChannelsPerAMM), copy);
                assigned = assigned || ok;
                allAssigned = allAssigned && ok;
            }
            if (assigned)
            {
                copy.UpdateInputsToProcess();
            }
        });
    if (allAssigned)
    {
        PassOn(message);
    }
    else
    {
        InformAMMChannels();
    }
}

void cAutoMicMixer::SetNumberOfAMMsOnSyscall(const cTVNetMessage& message)
{
    if (!HasLength(message, 1))
    {
        return;
    }
    const UBYTE number = message.GetDataBufferUBYTE(0);
    const UBYTE old = mStored->mNumberOfAMMs;
    if (!IsValidNumberOfAMMs(number))
    {
        TRACE_ERROR("Invalid number of AMMs: %d", int(number));
        return;
    }
    if (number == old)
    {
        return;
    }
    mChangeTracking.MarkChanged();
    ChangeOnWorkingCopy(
        [&](sCrossThreadMembers& copy)
        {
            sAMMStoredSettings& s = *copy.mSettings;
            const int oldPerMixer = SLOTS / old;
            const int newPerMixer = SLOTS / number;
            auto removeSlots = [&](int first, int last)
            {
                for (int slot = first; slot <= last; ++slot)
                {
                    if (s.mAMMChannels[slot] != EMPTY)
                    {
                        UnassignInputFromAMMOnSyscall(UBYTE(s.mAMMChannels[slot]), copy);
                    }
                }
            };
            auto moveSlots = [&](int from, int to)
            {
                for (int i = 0; i < 16; ++i)
                {
                    s.mAMMChannels[to + i] = s.mAMMChannels[from + i];
                    s.mAMMChannels[from + i] = EMPTY;
                }
            };
            if (number > old)
            {
                for (int mixer = 0; mixer < old; ++mixer)
                {
                    removeSlots(mixer * oldPerMixer + newPerMixer, (mixer + 1) * oldPerMixer - 1);
                }
                if (old == 2 && number == 4)
                {
                    moveSlots(32, 16);
                }
            }
            else
            {
                removeSlots(oldPerMixer * number, SLOTS - 1);
                if (old == 4 && number == 2)
                {
                    moveSlots(16, 32);
                }
            }
            for (int mixer = 0; mixer < MIXERS; ++mixer)
            {
                const bool disappears = mixer >= number && mixer < old;
                const bool appears = mixer >= old && mixer < number;
                if (!disappears && !appears)
                {
                    continue;
                }
                s.mBypass[mixer] = disappears ? 1 : 0;
                s.mBMO[mixer] = disappears ? 0 : 1;
                copy.mDirty[sAMMCrossThreadMembers::BYPASS] = true;
                copy.mDirty[sAMMCrossThreadMembers::BEST_MIC] = true;
                copy.mSendGainAnyDirty = true;
                InformUBYTE(UWORD(BYPASS + mixer), s.mBypass[mixer]);
                InformUBYTE(UWORD(BMO + mixer), s.mBMO[mixer]);
            }
            copy.CheckAreAnyAMMActive();
            s.mNumberOfAMMs = number;
            copy.mChannelsPerAMM = UBYTE(SLOTS / number);
            copy.ReCalculateAMMChannelIndex();
            copy.mDirty[sAMMCrossThreadMembers::CHANNELS] = true;
            copy.UpdateInputsToProcess();
        });
    PassOn(message);
    InformAMMChannels();
}

bool cAutoMicMixer::ChannelIsSoloedOnSyscall(UBYTE input, const sCrossThreadMembers& copy)
{
    for (SWORD solo : copy.mSettings->mSoloChannel)
    {
        if (solo == input)
        {
            return true;
        }
    }
    return false;
}

bool cAutoMicMixer::SetChannelSoloOnSyscall(bool solo, UBYTE input, sCrossThreadMembers& copy)
{
    if (ChannelIsSoloedOnSyscall(input, copy) == solo)
    {
        return false;
    }
    const UBYTE mixer = copy.mInputToAMMNumber[input];
    if (mixer >= MIXERS)
    {
        TRACE_ERROR("Invalid AMMNumber: %d", int(mixer));
        return false;
    }
    sAMMStoredSettings& s = *copy.mSettings;
    if (solo)
    {
        if (!s.mActiveIPs[input])
        {
            InformUBYTE(UWORD(CHANNEL_SOLO + input), 0);
            return false;
        }
        const SWORD other = s.mSoloChannel[mixer];
        if (other != sAMMCrossThreadMembers::NO_SOLO)
        {
            InformUBYTE(UWORD(CHANNEL_SOLO + other), 0);
        }
        mChangeTracking.MarkChanged();
        s.mSoloChannel[mixer] = input;
        copy.mDirty[sAMMCrossThreadMembers::SOLO] = true;
        return true;
    }
    if (s.mSoloChannel[mixer] == input)
    {
        mChangeTracking.MarkChanged();
        s.mSoloChannel[mixer] = sAMMCrossThreadMembers::NO_SOLO;
        copy.mDirty[sAMMCrossThreadMembers::SOLO] = true;
    }
    return true;
}

void cAutoMicMixer::SetChannelSoloFromMessage(const cTVNetMessage& message)
{
    if (!HasLength(message, 1))
    {
        return;
    }
    const UBYTE input = UBYTE(message.mMethod - CHANNEL_SOLO);
    const bool solo = UBYTEToBool(message.GetDataBufferUBYTE(0));
    ChangeOnWorkingCopy(
        [&](sCrossThreadMembers& copy)
        {
            if (SetChannelSoloOnSyscall(solo, input, copy))
            {
                PassOn(message);
            }
        });
}

void cAutoMicMixer::SetChairChannelFromMessage(const cTVNetMessage& message)
{
    if (!HasLength(message, 1))
    {
        return;
    }
    const UBYTE input = UBYTE(message.mMethod - CHAIR_CHANNEL);
    const bool chair = UBYTEToBool(message.GetDataBufferUBYTE(0));
    ChangeOnWorkingCopy(
        [&](sCrossThreadMembers& copy)
        {
            sAMMStoredSettings& s = *copy.mSettings;
            if (chair && !s.mActiveIPs[input])
            {
                InformUBYTE(message.mMethod, 0);
                return;
            }
            if ((s.mChairChannel[input] != 0) != chair)
            {
                mChangeTracking.MarkChanged();
                s.mChairChannel[input] = BoolToUBYTE(chair);
                copy.mDirty[sAMMCrossThreadMembers::CHAIR] = true;
            }
            PassOn(message);
        });
}

void cAutoMicMixer::SetBypass(const cTVNetMessage& message)
{
    if (!HasLength(message, 1))
    {
        return;
    }
    const UBYTE mixer = UBYTE(message.mMethod - BYPASS);
    const bool bypass = UBYTEToBool(message.GetDataBufferUBYTE(0));
    const bool stored = mStored->mBypass[mixer] != 0;
    if (mixer >= mStored->mNumberOfAMMs)
    {
        if (bypass != stored)
        {
            InformUBYTE(message.mMethod, BoolToUBYTE(stored));
        }
        return;
    }
    if (bypass == stored)
    {
        return;
    }
    mChangeTracking.MarkChanged();
    ChangeOnWorkingCopy(
        [&](sCrossThreadMembers& copy)
        {
            copy.mSettings->mBypass[mixer] = BoolToUBYTE(bypass);
            copy.mDirty[sAMMCrossThreadMembers::BYPASS] = true;
            copy.mSendGainAnyDirty = true;
            if (!bypass)
            {
                return;
            }
            for (int input = 0; input < INPUTS; ++input)
            {
                if (copy.mInputToAMMNumber[input] == mixer && copy.mSettings->mActiveIPs[input])
                {
                    copy.SetSendGain(UBYTE(input), 0);
                }
            }
        });
    PassOn(message);
}

void cAutoMicMixer::SetBMO(const cTVNetMessage& message)
{
    if (!HasLength(message, 1))
    {
        return;
    }
    const UBYTE mixer = UBYTE(message.mMethod - BMO);
    const bool on = UBYTEToBool(message.GetDataBufferUBYTE(0));
    const bool stored = mStored->mBMO[mixer] != 0;
    if (on == stored)
    {
        PassOn(message);
        return;
    }
    if (mixer >= mStored->mNumberOfAMMs)
    {
        InformUBYTE(message.mMethod, BoolToUBYTE(stored));
        return;
    }
    mChangeTracking.MarkChanged();
    {
        QMutexLocker lock(&mMembersMutex);
        mStored->mBMO[mixer] = BoolToUBYTE(on);
        mSyscallMembers.mDirty[sAMMCrossThreadMembers::BEST_MIC] = true;
    }
    FlushDataToUSBFromSyscall();
    PassOn(message);
}

void cAutoMicMixer::ValidateInputStereoStatusOnSyscall(sCrossThreadMembers& copy)
{
    sAMMStoredSettings& s = *copy.mSettings;
    for (int input = 0; input < INPUTS; ++input)
    {
        const UBYTE slot = copy.mInputToAMMChannel[input];
        if (slot == sAMMCrossThreadMembers::NO_SLOT || !IsStereoInput(UBYTE(input)))
        {
            continue;
        }
        const UBYTE mixer = copy.mInputToAMMNumber[input];
        if (mixer < MIXERS && s.mSoloChannel[mixer] == input)
        {
            s.mSoloChannel[mixer] = sAMMCrossThreadMembers::NO_SOLO;
            copy.mDirty[sAMMCrossThreadMembers::SOLO] = true;
        }
        s.mActiveIPs[input] = 0;
        s.mChairChannel[input] = 0;
        s.mPriorityLevel[input] = 0;
        copy.mDirty[sAMMCrossThreadMembers::ACTIVE] = true;
        copy.mDirty[sAMMCrossThreadMembers::CHAIR] = true;
        copy.mDirty[sAMMCrossThreadMembers::PRIORITY] = true;
        copy.UnSetAMMChannel(slot, UBYTE(input));
    }
    copy.CheckAreAnyAMMActive();
}

void cAutoMicMixer::NewInputStereoConfiguration()
{
    bool found = false;
    ChangeOnWorkingCopy(
        [&](sCrossThreadMembers& copy)
        {
            for (int input = 0; input < INPUTS; ++input)
            {
                if (copy.mInputToAMMChannel[input] != sAMMCrossThreadMembers::NO_SLOT && IsStereoInput(UBYTE(input)))
                {
                    found = UnassignInputFromAMMOnSyscall(UBYTE(input), copy) || found;
                }
            }
            if (found)
            {
                copy.UpdateInputsToProcess();
            }
        });
    if (found)
    {
        InformAMMChannels();
    }
}

void cAutoMicMixer::ResetIntermediatesOnSyscall(sCrossThreadMembers& copy)
{
    copy.UpdateChairThreshold();
    memset(copy.mNumberOfActiveInputs, 0, sizeof(copy.mNumberOfActiveInputs));
    copy.mDirty[sAMMCrossThreadMembers::ACTIVE_COUNT] = true;
    copy.mResetIntermediates = true;
    copy.UpdateInputsToProcess();
    UpdateAndCalculateSCCoeffsOnSyscall();
}

void cAutoMicMixer::ResetActiveInputStateOnSyscall(sCrossThreadMembers& copy)
{
    for (int input = 0; input < INPUTS; ++input)
    {
        const UBYTE mixer = copy.mInputToAMMNumber[input];
        if (copy.mSettings->mActiveIPs[input] && mixer < MIXERS)
        {
            ++copy.mNumberOfActiveInputs[mixer];
            copy.mDirty[sAMMCrossThreadMembers::ACTIVE_COUNT] = true;
            copy.SetSendGain(UBYTE(input), FLOOR);
            copy.SetPrevSendGain(UBYTE(input), 0);
        }
        else
        {
            copy.SetSendGain(UBYTE(input), 0);
            copy.SetPrevSendGain(UBYTE(input), FLOOR);
        }
    }
    WriteAllInputGains(copy);
}

// Status

void cAutoMicMixer::PackGetStatusMessage(cTVNetMessage& message) const
{
    const sAMMStoredSettings& s = *mStored;
    message.SetLength(STATUS_LENGTH);
    message.SetDataBufferUBYTE(AMM_VERSION, 0);
    for (int input = 0; input < INPUTS; ++input)
    {
        message.SetDataBufferUBYTE(BoolToUBYTE(s.mActiveIPs[input] != 0), UWORD(S_ACTIVE + input));
        message.SetDataBufferUWORD(GainToUWORD(s.mPriorityLevel[input]), UWORD(S_PRIORITY + 2 * input));
        message.SetDataBufferUBYTE(BoolToUBYTE(s.mChairChannel[input] != 0), UWORD(S_CHAIR + input));
    }
    for (int mixer = 0; mixer < MIXERS; ++mixer)
    {
        message.SetDataBufferSWORD(s.mSoloChannel[mixer], UWORD(S_SOLO + 2 * mixer));
        message.SetDataBufferUBYTE(BoolToUBYTE(s.mBMO[mixer] != 0), UWORD(S_BMO + mixer));
        message.SetDataBufferUBYTE(BoolToUBYTE(s.mBypass[mixer] != 0), UWORD(S_BYPASS + mixer));
    }
    message.SetDataBufferUBYTE(s.mNumberOfAMMs, S_NUMBER_OF_AMMS);
    for (int slot = 0; slot < SLOTS; ++slot)
    {
        message.SetDataBufferUWORD(s.mAMMChannels[slot], UWORD(S_CHANNELS + 2 * slot));
    }
    message.SetDataBufferUBYTE(s.mMode, S_MODE);
    message.SetDataBufferUWORD(s.mSCHPFFreq, S_HPF);
    message.SetDataBufferUWORD(s.mSCLPFFreq, S_LPF);
    message.SetDataBufferUWORD(GainToUWORD(s.mGateDepth), S_GATE_DEPTH);
    message.SetDataBufferUWORD(UWORD(s.mHoldTime * 2), S_HOLD_TIME);
    message.SetDataBufferUBYTE(s.mAttenPerOpenMic, S_ATTEN);
    message.SetDataBufferUWORD(GainToUWORD(s.mChairOverrideGain), S_CHAIR_OVERRIDE);
    message.SetDataBufferUWORD(ChairThresholdWord(s.mChairThresholdIndex), S_CHAIR_THRESHOLD);
    message.SetDataBufferUBYTE(s.mFollowFaderMode, S_FOLLOW_FADER);
}

void cAutoMicMixer::SendStatusReply(const cTVNetMessage& request)
{
    mReplyMessage.mConnectionId = request.mConnectionId;
    mReplyMessage.mDestination = request.mSource;
    mReplyMessage.mMethod = M_REPLY_OK;
    PackGetStatusMessage(mReplyMessage);
    SyscallSendMessage(mReplyMessage);
}

void cAutoMicMixer::SetStatus(const cTVNetMessage& message, bool fromParameter)
{
    if (!HasLength(message, 1))
    {
        return;
    }
    if (message.GetDataBufferUBYTE(0) != AMM_VERSION)
    {
        TRACE_ERROR("AMM - Mismatch version numbers");
        return;
    }
    if (!HasLength(message, STATUS_LENGTH))
    {
        return;
    }
    sAMMStoredSettings incoming = *mStored;
    for (int input = 0; input < INPUTS; ++input)
    {
        incoming.mActiveIPs[input] = BoolToUBYTE(message.GetDataBufferUBYTE(UWORD(S_ACTIVE + input)) != 0);
        incoming.mPriorityLevel[input] = UWORDToGain(message.GetDataBufferUWORD(UWORD(S_PRIORITY + 2 * input)));
        incoming.mChairChannel[input] = BoolToUBYTE(message.GetDataBufferUBYTE(UWORD(S_CHAIR + input)) != 0);
    }
    for (int mixer = 0; mixer < MIXERS; ++mixer)
    {
        incoming.mSoloChannel[mixer] = message.GetDataBufferSWORD(UWORD(S_SOLO + 2 * mixer));
        incoming.mBMO[mixer] = BoolToUBYTE(message.GetDataBufferUBYTE(UWORD(S_BMO + mixer)) != 0);
        incoming.mBypass[mixer] = BoolToUBYTE(message.GetDataBufferUBYTE(UWORD(S_BYPASS + mixer)) != 0);
    }
    incoming.mNumberOfAMMs = message.GetDataBufferUBYTE(S_NUMBER_OF_AMMS);
    for (int slot = 0; slot < SLOTS; ++slot)
    {
        incoming.mAMMChannels[slot] = message.GetDataBufferUWORD(UWORD(S_CHANNELS + 2 * slot));
    }
    incoming.mMode = message.GetDataBufferUBYTE(S_MODE);
    incoming.mGateDepth = UWORDToGain(message.GetDataBufferUWORD(S_GATE_DEPTH));
    incoming.mHoldTime = SWORD(message.GetDataBufferUWORD(S_HOLD_TIME) >> 1);
    incoming.mAttenPerOpenMic = message.GetDataBufferUBYTE(S_ATTEN);
    incoming.mChairOverrideGain = UWORDToGain(message.GetDataBufferUWORD(S_CHAIR_OVERRIDE));
    incoming.mChairThresholdIndex =
        SWORD(SWORD(message.GetDataBufferUWORD(S_CHAIR_THRESHOLD) - CHAIR_THRESHOLD_ZERO) / CHAIR_THRESHOLD_STEP);
    incoming.mFollowFaderMode = message.GetDataBufferUBYTE(S_FOLLOW_FADER);
    const char* fault = nullptr;
    if (!AreSettingsValid(incoming, &fault))
    {
        TRACE_ERROR("AMM - Status refused: invalid %s", fault);
        return;
    }
    mStored->mSCHPFFreq = message.GetDataBufferUWORD(S_HPF);
    mStored->mSCLPFFreq = message.GetDataBufferUWORD(S_LPF);
    ChangeOnWorkingCopy(
        [&](sCrossThreadMembers& copy)
        {
            const UWORD hpf = mStored->mSCHPFFreq;
            const UWORD lpf = mStored->mSCLPFFreq;
            *copy.mSettings = incoming;
            copy.mSettings->mSCHPFFreq = hpf;
            copy.mSettings->mSCLPFFreq = lpf;
            copy.mChannelsPerAMM = UBYTE(SLOTS / incoming.mNumberOfAMMs);
            copy.ReCalculateAMMChannelIndex();
            for (int group :
                 {sAMMCrossThreadMembers::ACTIVE, sAMMCrossThreadMembers::SOLO, sAMMCrossThreadMembers::CHANNELS,
                  sAMMCrossThreadMembers::PRIORITY, sAMMCrossThreadMembers::CHAIR, sAMMCrossThreadMembers::BEST_MIC,
                  sAMMCrossThreadMembers::BYPASS})
            {
                copy.mDirty[group] = true;
            }
            copy.mSendGainAnyDirty = true;
            ValidateInputStereoStatusOnSyscall(copy);
            copy.CheckAreAnyAMMActive();
            ResetIntermediatesOnSyscall(copy);
            ResetActiveInputStateOnSyscall(copy);
            for (int input = 0; input < INPUTS; ++input)
            {
                const UBYTE mixer = copy.mInputToAMMNumber[input];
                if (mixer < MIXERS && copy.mSettings->mBypass[mixer] && copy.mSettings->mActiveIPs[input])
                {
                    copy.SetSendGain(UBYTE(input), 0);
                }
            }
        });
    if (!fromParameter)
    {
        mReplyMessage.mConnectionId = 0xFFFF;
        mReplyMessage.mDestination = 0xFFFF;
        mReplyMessage.mMethod = STATUS;
        PackGetStatusMessage(mReplyMessage);
        InformOtherObjects(mReplyMessage);
    }
    InformAllAfterStatus();
}

void cAutoMicMixer::InformAllAfterStatus()
{
    const sAMMStoredSettings& s = *mStored;
    for (int input = 0; input < INPUTS; ++input)
    {
        InformUBYTE(UWORD(ACTIVE_IPS + input), BoolToUBYTE(s.mActiveIPs[input] != 0));
    }
    for (int input = 0; input < INPUTS; ++input)
    {
        InformUBYTE(UWORD(CHANNEL_SOLO + input), BoolToUBYTE(ChannelIsSoloedOnSyscall(UBYTE(input), mSyscallMembers)));
    }
    InformUBYTE(NUMBER_OF_AMMS, s.mNumberOfAMMs);
    InformAMMChannels();
    InformUBYTE(MODE, s.mMode);
    InformUWORD(HPF_FREQ, s.mSCHPFFreq);
    InformUWORD(LPF_FREQ, s.mSCLPFFreq);
    InformUWORD(GATE_DEPTH, GainToUWORD(s.mGateDepth));
    InformUWORD(HOLD_TIME, UWORD(s.mHoldTime * 2));
    InformUBYTE(ATTENUATION_PER_OPEN_MIC, s.mAttenPerOpenMic);
    for (int input = 0; input < INPUTS; ++input)
    {
        InformUWORD(UWORD(PRIORITY_LEVEL + input), GainToUWORD(s.mPriorityLevel[input]));
    }
    for (int input = 0; input < INPUTS; ++input)
    {
        InformUBYTE(UWORD(CHAIR_CHANNEL + input), BoolToUBYTE(s.mChairChannel[input] != 0));
    }
    InformUWORD(CHAIR_OVERRIDE_GAIN, GainToUWORD(s.mChairOverrideGain));
    for (int mixer = 0; mixer < MIXERS; ++mixer)
    {
        InformUBYTE(UWORD(BMO + mixer), BoolToUBYTE(s.mBMO[mixer] != 0));
    }
    InformUWORD(CHAIR_THRESHOLD, ChairThresholdWord(s.mChairThresholdIndex));
    for (int mixer = 0; mixer < MIXERS; ++mixer)
    {
        InformUBYTE(UWORD(BYPASS + mixer), BoolToUBYTE(s.mBypass[mixer] != 0));
    }
    InformUBYTE(FOLLOW_FADER_MODE, s.mFollowFaderMode);
}

// New subscribers and the output gain broadcast

void cAutoMicMixer::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod)
{
    const sAMMStoredSettings& s = *mStored;
    mReplyMessage.mConnectionId = connectionId;
    mReplyMessage.mDestination = handle;
    mReplyMessage.mMethod = method;
    int index = 0;
    auto replyByte = [&](UBYTE value)
    {
        mReplyMessage.SetLength(1);
        mReplyMessage.SetDataBufferUBYTE(value, 0);
    };
    auto replyWord = [&](UWORD value)
    {
        mReplyMessage.SetLength(2);
        mReplyMessage.SetDataBufferUWORD(value, 0);
    };
    if (sourceMethod == OUTPUT_GAINS)
    {
        PackOutputGainMessage(mReplyMessage, true);
    }
    else if (InRange(sourceMethod, ACTIVE_IPS, INPUTS, index))
    {
        replyByte(BoolToUBYTE(s.mActiveIPs[index] != 0));
    }
    else if (InRange(sourceMethod, CHANNEL_SOLO, INPUTS, index))
    {
        replyByte(BoolToUBYTE(ChannelIsSoloedOnSyscall(UBYTE(index), mSyscallMembers)));
    }
    else if (InRange(sourceMethod, CHAIR_CHANNEL, INPUTS, index))
    {
        replyByte(BoolToUBYTE(s.mChairChannel[index] != 0));
    }
    else if (InRange(sourceMethod, BMO, MIXERS, index))
    {
        replyByte(BoolToUBYTE(s.mBMO[index] != 0));
    }
    else if (InRange(sourceMethod, BYPASS, MIXERS, index))
    {
        replyByte(BoolToUBYTE(s.mBypass[index] != 0));
    }
    else if (InRange(sourceMethod, CHANNEL_MUTED, INPUTS, index))
    {
        replyByte(BoolToUBYTE(mSyscallMembers.mChannelMuted[index]));
    }
    else if (InRange(sourceMethod, PRIORITY_LEVEL, INPUTS, index))
    {
        replyWord(GainToUWORD(s.mPriorityLevel[index]));
    }
    else if (InRange(sourceMethod, RESERVED_GAIN, INPUTS, index))
    {
        replyWord(GainToUWORD(0));
    }
    else
    {
        switch (sourceMethod)
        {
        case MODE:
            replyByte(BoolToUBYTE(s.mMode != 0));
            break;
        case FOLLOW_FADER_MODE:
            replyByte(BoolToUBYTE(s.mFollowFaderMode != 0));
            break;
        case NUMBER_OF_AMMS:
            replyByte(s.mNumberOfAMMs);
            break;
        case ATTENUATION_PER_OPEN_MIC:
            replyByte(s.mAttenPerOpenMic);
            break;
        case AMM_INPUT_PAFL_SOURCE:
            replyByte(s.mAMMInputPAFLSource);
            break;
        case AMM_CHANNELS:
            InformAMMChannels();
            return;
        case GATE_DEPTH:
            replyWord(GainToUWORD(s.mGateDepth));
            break;
        case CHAIR_OVERRIDE_GAIN:
            replyWord(GainToUWORD(s.mChairOverrideGain));
            break;
        case HOLD_TIME:
            replyWord(UWORD(s.mHoldTime * 2));
            break;
        case HPF_FREQ:
            replyWord(s.mSCHPFFreq);
            break;
        case LPF_FREQ:
            replyWord(s.mSCLPFFreq);
            break;
        case CHAIR_THRESHOLD:
            replyWord(ChairThresholdWord(s.mChairThresholdIndex));
            break;
        case STATUS:
            PackGetStatusMessage(mReplyMessage);
            break;
        default:
            cNetObject::UpdateNewObject(connectionId, handle, method, sourceMethod);
            return;
        }
    }
    SyscallSendMessage(mReplyMessage);
}

bool cAutoMicMixer::PackOutputGainMessage(cTVNetMessage& message, bool force)
{
    GAIN gains[INPUTS];
    {
        QMutexLocker lock(&mOutputGainMutex);
        if (!mOutputGainsPending && !force)
        {
            return false;
        }
        memcpy(gains, mOutputGains, sizeof(gains));
        mOutputGainsPending = false;
    }
    message.SetLength(2 * INPUTS);
    for (int input = 0; input < INPUTS; ++input)
    {
        message.SetDataBufferSWORD(gains[input], UWORD(2 * input));
    }
    return true;
}

SWORD cAutoMicMixer::GetOutputGain(UBYTE input)
{
    QMutexLocker lock(&mOutputGainMutex);
    return input < INPUTS ? mOutputGains[input] : SWORD(0);
}

void cAutoMicMixer::ActionTick()
{
    mReplyMessage.mConnectionId = 0xFFFF;
    mReplyMessage.mDestination = 0xFFFF;
    mReplyMessage.mMethod = OUTPUT_GAINS;
    if (PackOutputGainMessage(mReplyMessage, false))
    {
        InformOtherObjects(mReplyMessage);
    }
}

// Transfer side

bool cAutoMicMixer::USBSetup()
{
    if (!IsKicked())
    {
        return false;
    }
    SetKicked(false);
    {
        QMutexLocker flushLock(&mFlushMutex);
        if (mFlushToUSB)
        {
            QMutexLocker membersLock(&mMembersMutex);
            if (mSyscallMembers.mAreAnyAMMActive || mSyscallMembers.mSendGainsChanged)
            {
                mUSBMembers.GetDirtyMembers(mSyscallMembers);
            }
            else
            {
                mUSBMembers.mAreAnyAMMActive = false;
                mUSBMembers.mSendGainsChanged = false;
            }
            mFlushToUSB = false;
        }
    }
    if (!mUSBMembers.mAreAnyAMMActive && mUSBMembers.mSendGainsChanged)
    {
        SendGainControlMessageToFPGAOnUSB();
    }
    return false;
}

void cAutoMicMixer::ResetWorkStateOnUSB()
{
    memset(mHoldCount, 0, sizeof(mHoldCount));
    memset(mGateOpen, 0, sizeof(mGateOpen));
    memset(mInputLevel, 0, sizeof(mInputLevel));
    memset(mGateLevel, 0, sizeof(mGateLevel));
    memset(mNumberOfChairsOpen, 0, sizeof(mNumberOfChairsOpen));
    memset(mBestMic, 0, sizeof(mBestMic));
    for (SWORD& last : mLastOpenChannel)
    {
        last = -1;
    }
}

bool cAutoMicMixer::ReadMeterReply(ULONG* values)
{
    QIODevice* device = mUSBManager ? mUSBManager->GetDevice() : nullptr;
    const qint64 length = device ? device->read(reinterpret_cast<char*>(mMeterReply), AMM_METER_BUFFER_SIZE) : 0;
    if (length != AMM_METER_BUFFER_SIZE)
    {
        TRACE_ERROR("AMM - Short meter reply: %d bytes of %d", int(length), AMM_METER_BUFFER_SIZE);
        return false;
    }
    ExtractFDSPMeterDataOnUSB(mMeterReply, values, UBYTE(INPUTS));
    return true;
}

void cAutoMicMixer::ExtractFDSPMeterDataOnUSB(const UBYTE* reply, ULONG* values, UBYTE count)
{
    constexpr int RECORD = PAD_BYTES_PER_METER + BYTES_PER_METER;
    for (int i = 0; i < count; ++i)
    {
        const UBYTE* value = reply + READ_ALIGNMENT + RECORD * i + PAD_BYTES_PER_METER;
        values[i] = (ULONG(value[0]) << 16) | (ULONG(value[1]) << 8) | ULONG(value[2]);
    }
}

void cAutoMicMixer::USBReturn()
{
    if (mUSBMembers.mResetIntermediates)
    {
        mUSBMembers.mResetIntermediates = false;
        ResetWorkStateOnUSB();
    }
    // A short reply leaves the levels of the last cycle and writes nothing.
    if (!ReadMeterReply(mGateMeters) || !ReadMeterReply(mInputMeters))
    {
        return;
    }
    for (int input = 0; input < INPUTS; ++input)
    {
        mGateLevel[input] = MeterLevel(mGateMeters[input]);
        mInputLevel[input] = MeterLevel(mInputMeters[input]);
    }
    const sAMMStoredSettings& s = *mUSBMembers.mSettings;
    for (int mixer = 0; mixer < s.mNumberOfAMMs && mixer < MIXERS; ++mixer)
    {
        if (s.mMode == 0)
        {
            GainShareCalcOnUSB(UBYTE(mixer));
        }
        else
        {
            UpdateLastOpenChannelOnUSB(UBYTE(mixer));
            NOMCalcOnUSB(UBYTE(mixer));
        }
    }
    SendGainControlMessageToFPGAOnUSB();
}

void cAutoMicMixer::UpdateLastOpenChannelOnUSB(UBYTE amm)
{
    const sAMMStoredSettings& s = *mUSBMembers.mSettings;
    const SWORD last = mLastOpenChannel[amm];
    if (last >= 0 && last < INPUTS && s.mActiveIPs[last])
    {
        return;
    }
    mLastOpenChannel[amm] = -1;
    if (mUSBMembers.mNumberOfActiveInputs[amm] == 0)
    {
        return;
    }
    for (int input = 0; input < INPUTS; ++input)
    {
        if (mUSBMembers.mInputToAMMNumber[input] == amm && s.mActiveIPs[input])
        {
            mLastOpenChannel[amm] = SWORD(input);
            return;
        }
    }
}

void cAutoMicMixer::NOMCalcOnUSB(UBYTE amm)
{
    const sAMMStoredSettings& s = *mUSBMembers.mSettings;
    const UWORD* inputs = mUSBMembers.mInputsToProcess + amm * mUSBMembers.mChannelsPerAMM;
    const int count = mUSBMembers.mNumberOfInputsToProcess[amm];
    const bool bestMicOn = s.mBMO[amm] != 0;
    for (int i = 0; i < count; ++i)
    {
        const UWORD input = inputs[i];
        if (!s.mActiveIPs[input])
        {
            continue;
        }
        if (mInputLevel[input] < -16383)
        {
            mGateLevel[input] = CLOSED;
        }
        else if (bestMicOn && input != mBestMic[amm])
        {
            mInputLevel[input] = GAIN(mInputLevel[input] - 512);
        }
    }
    if (bestMicOn && count > 0)
    {
        GAIN loudest = CLOSED;
        for (int i = 0; i < count; ++i)
        {
            const UWORD input = inputs[i];
            if (s.mActiveIPs[input] && !s.mChairChannel[input] && mInputLevel[input] > loudest)
            {
                loudest = mInputLevel[input];
                mBestMic[amm] = UBYTE(input);
            }
        }
    }
    const UBYTE open = bestMicOn ? CalculateBestMicOnUSB(amm) : CalculateAdaptiveThresholdOnUSB(amm);
    if (s.mBypass[amm])
    {
        return;
    }
    GAIN* send = mUSBMembers.mSendGain;
    const bool* muted = mUSBMembers.mChannelMuted;
    const SWORD solo = s.mSoloChannel[amm];
    if (solo != sAMMCrossThreadMembers::NO_SOLO)
    {
        for (int i = 0; i < count; ++i)
        {
            const UWORD input = inputs[i];
            if (input == solo)
            {
                send[input] = 0;
            }
            else if (s.mActiveIPs[input] && !muted[input])
            {
                send[input] = CLOSED;
            }
        }
        return;
    }
    const GAIN chair = mNumberOfChairsOpen[amm] != 0 ? s.mChairOverrideGain : GAIN(0);
    GAIN nom = 0;
    if (open >= 2)
    {
        static const double PER_DOUBLING[3] = {-768, -1152, -1536};
        double attenuation = PER_DOUBLING[0];
        if (s.mAttenPerOpenMic > 2)
        {
            TRACE_ERROR("Unhandled mAttenPerOpenMic: %d", int(s.mAttenPerOpenMic));
        }
        else
        {
            attenuation = PER_DOUBLING[s.mAttenPerOpenMic];
        }
        nom = GAIN(std::trunc(std::log10(double(open)) * 10.0 / 3.0 * attenuation));
    }
    const SWORD last = mLastOpenChannel[amm];
    if (open == 0 && last >= 0)
    {
        // The last open microphone stays open.
        send[last] = muted[last] ? CLOSED : nom;
        return;
    }
    for (int i = 0; i < count; ++i)
    {
        const UWORD input = inputs[i];
        if (!s.mActiveIPs[input])
        {
            if (muted[input])
            {
                send[input] = CLOSED;
            }
            continue;
        }
        if (muted[input])
        {
            send[input] = CLOSED;
        }
        else if (mGateOpen[input])
        {
            send[input] = s.mChairChannel[input] ? nom : GAIN(nom + chair);
        }
        else
        {
            send[input] = s.mGateDepth;
        }
    }
}

UBYTE cAutoMicMixer::CalculateBestMicOnUSB(UBYTE amm)
{
    return OpenAndCloseOnUSB(amm, true);
}

UBYTE cAutoMicMixer::CalculateAdaptiveThresholdOnUSB(UBYTE amm)
{
    return OpenAndCloseOnUSB(amm, false);
}

UBYTE cAutoMicMixer::OpenAndCloseOnUSB(UBYTE amm, bool bestMicOn)
{
    const sAMMStoredSettings& s = *mUSBMembers.mSettings;
    const UWORD* inputs = mUSBMembers.mInputsToProcess + amm * mUSBMembers.mChannelsPerAMM;
    const int count = mUSBMembers.mNumberOfInputsToProcess[amm];
    mNumberOfChairsOpen[amm] = 0;
    UBYTE open = 0;
    for (int i = 0; i < count; ++i)
    {
        const UWORD input = inputs[i];
        if (!s.mActiveIPs[input] || mUSBMembers.mChannelMuted[input])
        {
            mGateOpen[input] = false;
            continue;
        }
        const bool chair = s.mChairChannel[input] != 0;
        bool qualifies = false;
        if (chair)
        {
            qualifies = mInputLevel[input] > mUSBMembers.mChairThreshold;
        }
        else if (bestMicOn)
        {
            qualifies = mGateLevel[input] >= -18431 && input == mBestMic[amm];
        }
        else
        {
            qualifies = mGateLevel[input] >= -2559;
        }
        if (qualifies)
        {
            mGateOpen[input] = true;
            ++open;
            mHoldCount[input] = chair ? CHAIR_HOLD_TIME : UBYTE(s.mHoldTime & 0xFF);
            mNumberOfChairsOpen[amm] = UBYTE(mNumberOfChairsOpen[amm] + (chair ? 1 : 0));
            continue;
        }
        if (!mGateOpen[input])
        {
            continue;
        }
        if (mHoldCount[input] <= 1)
        {
            mHoldCount[input] = 0;
            mGateOpen[input] = false;
            mLastOpenChannel[amm] = SWORD(input);
            if (open > 0)
            {
                --open;
            }
            if (chair && mNumberOfChairsOpen[amm] > 0)
            {
                --mNumberOfChairsOpen[amm];
            }
            continue;
        }
        --mHoldCount[input];
        ++open;
        mNumberOfChairsOpen[amm] = UBYTE(mNumberOfChairsOpen[amm] + (chair ? 1 : 0));
    }
    return open;
}

void cAutoMicMixer::GainShareCalcOnUSB(UBYTE amm)
{
    const sAMMStoredSettings& s = *mUSBMembers.mSettings;
    const UWORD* inputs = mUSBMembers.mInputsToProcess + amm * mUSBMembers.mChannelsPerAMM;
    const int count = mUSBMembers.mNumberOfInputsToProcess[amm];
    double sum = 0.0;
    bool any = false;
    for (int i = 0; i < count; ++i)
    {
        const UWORD input = inputs[i];
        if (!s.mActiveIPs[input])
        {
            continue;
        }
        const GAIN level = mInputLevel[input];
        const GAIN priority = s.mPriorityLevel[input];
        const GAIN weighted = (level < -24575 || priority < -24575) ? CLOSED : GAIN(level + priority);
        mInputLevel[input] = weighted;
        const double amplitude = std::pow(10.0, weighted / 256.0 * 0.05);
        sum += amplitude * amplitude;
        any = true;
    }
    const double total = any ? 20.0 * std::log10(std::sqrt(sum)) * 256.0 : 0.0;
    const GAIN offset = GAIN(-std::trunc(total));
    GAIN* send = mUSBMembers.mSendGain;
    const GAIN* previous = mUSBMembers.mPrevSendGain;
    for (int i = 0; i < count; ++i)
    {
        const UWORD input = inputs[i];
        if (input == EMPTY)
        {
            continue;
        }
        const bool muted = mUSBMembers.mChannelMuted[input];
        const GAIN share = GAIN(mInputLevel[input] + offset);
        mShareGain[input] = share;
        if (s.mActiveIPs[input] && !muted && !s.mBypass[amm])
        {
            send[input] = share;
        }
        const GAIN current = send[input];
        const GAIN before = previous[input];
        if ((current <= -16385 && before <= -16385) || (before - 1536 < current && current < before))
        {
            send[input] = before;
        }
        else if (muted)
        {
            send[input] = CLOSED;
        }
    }
}

void cAutoMicMixer::SendGainControlMessageToFPGAOnUSB()
{
    sCrossThreadMembers& m = mUSBMembers;
    for (int input = 0; input < INPUTS; ++input)
    {
        if (!m.mSendGainAnyDirty && m.mSendGain[input] == m.mPrevSendGain[input] && !m.mGainChanged[input])
        {
            continue;
        }
        m.mPrevSendGain[input] = m.mSendGain[input];
        m.mGainChanged[input] = false;
        ULONG coefficient = UNITY;
        if (m.TreatInputChannelAsBypassedAMM(UBYTE(input)) || !m.mSettings->mActiveIPs[input])
        {
            coefficient = UNITY;
        }
        else if (m.mChannelMuted[input])
        {
            coefficient = 0;
        }
        else
        {
            coefficient = COEFF_LOOKUP.GetCoeffS3d24(m.mSendGain[input], false);
        }
        if (mInputProc)
        {
            mInputProc->WriteCoefficientMemory(UWORD(mChannelBaseAddress[input] + OUTPUT_GAIN_ADDRESS_OFFSET),
                                               coefficient);
        }
    }
    m.mSendGainAnyDirty = false;
    m.mSendGainsChanged = false;
    QMutexLocker lock(&mOutputGainMutex);
    memcpy(mOutputGains, m.mSettings->mMode ? m.mSendGain : mShareGain, sizeof(mOutputGains));
    mOutputGainsPending = true;
}
