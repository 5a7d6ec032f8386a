#include "QZTCommon/MeteringRepeaterBase.h"

#include "AES-Standards/Convert.h"
#include "TVNet/Core/ControlMessages.h"
#include "TVNet/Core/ParameterLinkingCommand.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/SystemBuilder.h"
#include "TVNet/Core/SystemMethods.h"
#include "TVNet/Core/Trace.h"

#include <algorithm>
#include <cstring>

namespace
{
constexpr int WORD = 2;
constexpr int MONITOR_DSP_RAW_METER = 23;
constexpr int MONITOR_PROCESSING_RAW_VALUE = 2;
constexpr int FX_SILENT_VALUES = 2;
constexpr UWORD FIRST_METERING_SOURCE_PARAMETER = 0x1001;
constexpr UWORD RTA_SOURCE_PARAMETER = 0x1012;
constexpr UWORD SONOGRAM_SOURCE_PARAMETER = 0x1013;

// The kind and side of each of an effect unit's first fourteen values.
struct sFXValue
{
    int mKind;
    int mSide;
};
constexpr sFXValue FX_VALUES[cMeteringRepeaterBase::FX_VALUES_PER_UNIT - FX_SILENT_VALUES] = {
    {0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}, {3, 0}, {4, 0}, {3, 1}, {4, 1}, {5, 0}, {6, 0}, {5, 1}, {6, 1}};

// Where the ballistic values of the two dynamics blocks are kept, -1 for raw.
constexpr int DYNAMICS_1_METERS[cMeteringRepeaterBase::DYNAMICS_1_VALUES] = {0, 1, 2, 3, -1, -1, -1, -1, 4, 5};
constexpr int DYNAMICS_2_METERS[cMeteringRepeaterBase::DYNAMICS_2_VALUES] = {6, 7, -1, -1, -1, -1, 8, 9};

bool IsOver(const cMeteringRepeaterBase::sMeteringData& meter)
{
    return meter.mPeak > cMeteringRepeaterBase::OVER_THRESHOLD;
}

template <size_t N> void ResetPeaks(cMeteringRepeaterBase::sMeteringData (&meters)[N])
{
    for (cMeteringRepeaterBase::sMeteringData& meter : meters)
    {
        meter.mPeak = cMeteringRepeaterBase::SILENCE;
    }
}

template <size_t M, size_t N> void ResetPeaks(cMeteringRepeaterBase::sMeteringData (&meters)[M][N])
{
    for (auto& row : meters)
    {
        ResetPeaks(row);
    }
}

void Link(const char* sourceName, UWORD sourceParameter, const char* destinationName, UWORD destinationParameter,
          bool remove, bool datagram)
{
    if (!gSystemBuilder)
    {
        TRACE_ERROR("No system builder for the link \"%s\" -> \"%s\"", sourceName, destinationName);
        return;
    }
    sParameterLinkingCommand command;
    strlcpy(command.mSourcePath, sourceName, sizeof(command.mSourcePath));
    strlcpy(command.mDestinationPath, destinationName, sizeof(command.mDestinationPath));
    command.mSourceParam = sourceParameter;
    command.mDestParam = destinationParameter;
    command.mDataGram = datagram;
    command.mRemove = remove;
    gSystemBuilder->AddLinkCommandToList(command, false);
}
} // namespace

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
    switch (message.mMethod)
    {
    case P_INPUT_BLOCK_1:
        if (!HasBlockLength(message, INPUT_1_VALUES * NUMBER_OF_INPUTS))
        {
            return;
        }
        mSuspended = SyscallGetNumberOfMessagesInBuffer() > SUSPEND_THRESHOLD;
        if (!IsShedding())
        {
            RepeatMeteringInputMetering1(message);
        }
        break;
    case P_INPUT_BLOCK_2:
        if (!HasBlockLength(message, INPUT_2_VALUES * NUMBER_OF_INPUTS))
        {
            return;
        }
        if (!IsShedding())
        {
            RepeatMeteringInputMetering2(message);
        }
        ProcessInputPeakMetering();
        break;
    case P_MIX_BLOCK:
        if (!HasBlockLength(message, MIX_VALUES * NUMBER_OF_MIXES))
        {
            return;
        }
        if (!IsShedding())
        {
            RepeatMeteringMixMetering(message);
        }
        ProcessMixPeakMetering();
        SendSilenceMetering();
        break;
    case P_MONITOR_DSP_AND_FX_BLOCK:
        if (!HasBlockLength(message, NUMBER_OF_MONITOR_DSP_METERS + FX_VALUES_PER_UNIT * NUMBER_OF_FX_UNITS +
                                         NUMBER_OF_FX_OUTPUTS))
        {
            return;
        }
        if (!IsShedding())
        {
            RepeatMeteringMonitorDSPAndFX(message);
        }
        ProcessFxPeakMetering();
        break;
    case P_DYNAMICS_BLOCK_1:
        if (!HasBlockLength(message, DYNAMICS_1_VALUES * NUMBER_OF_DYNAMICS_UNITS))
        {
            return;
        }
        if (!IsShedding())
        {
            RepeatMeteringDynamicsMetering1(message);
        }
        break;
    case P_DYNAMICS_BLOCK_2:
        if (!HasBlockLength(message, DYNAMICS_2_VALUES * NUMBER_OF_DYNAMICS_UNITS))
        {
            return;
        }
        if (!IsShedding())
        {
            RepeatMeteringDynamicsMetering2(message);
        }
        ProcessSelectedChannelMetering();
        break;
    case P_MONITOR_PROCESSING_BLOCK:
        if (!HasBlockLength(message, MONITOR_PROCESSING_VALUES * NUMBER_OF_MONITORS))
        {
            return;
        }
        if (!IsShedding())
        {
            RepeatMeteringMonitorProc(message);
        }
        break;
    case P_RTA_BLOCK:
        RepeatCombinedBlock(message, P_RTA);
        return;
    case P_SONOGRAM_BLOCK:
        RepeatCombinedBlock(message, P_SONOGRAM);
        return;
    case P_CHANNEL_SELECT_SWITCH:
        ChannelSelectSwitchPressed(message);
        return;
    case P_RISE_STEP:
    case P_FALL_STEP:
    case P_PEAK_HOLD:
        ReceiveBallistics(message);
        return;
    case P_PEAK_RESET:
        MeterDisplayPeakReset();
        return;
    case P_PAFL_NUMBER:
        if (message.GetLength() < 1)
        {
            TRACE_ERROR("PAFL number message too short (%d bytes)", message.GetLength());
            return;
        }
        SetPAFLNumber(message.GetDataBufferUBYTE(0));
        return;
    case M_ALL_SET_CURRENT_STORE:
        SetStatus(message);
        return;
    case M_ALL_GET_CURRENT_STORE:
        ReplyWithStatus(message);
        return;
    case M_ALL_COPY_DEFAULT_TO_CURRENT_STORE:
        LoadDefaults();
        InformOtherObjectsOfMeteringBallisctics();
        return;
    default:
        cNetObject::EntrypointMessage(message);
        return;
    }
    // Every meter block also goes on as it came.
    InformOtherObjects(message);
}

bool cMeteringRepeaterBase::HasBlockLength(const cTVNetMessage& message, int values)
{
    if (message.GetLength() >= values * WORD)
    {
        return true;
    }
    TRACE_ERROR("%s: meter block 0x%X of %d bytes, %d expected", GetName(), message.mMethod, message.GetLength(),
                values * WORD);
    return false;
}

bool cMeteringRepeaterBase::IsShedding()
{
    if (mSuspended || SyscallGetNumberOfMessagesInBuffer() > SKIP_THRESHOLD)
    {
        ++mSkippedMessages;
        return true;
    }
    return false;
}

void cMeteringRepeaterBase::RampAndSend(sMeteringData& meter, SWORD value, UWORD parameter)
{
    const int level = meter.mLevel;
    const int rise = SWORD(*mAttackStep);
    const int fall = SWORD(*mReleaseStep);
    if (level < value)
    {
        meter.mLevel = rise == INSTANT_RISE || value < level + rise ? value : SWORD(level + rise);
    }
    else
    {
        meter.mLevel = fall == INSTANT_FALL || level + fall < value ? value : SWORD(level + fall);
    }
    if (meter.mPeak < value)
    {
        meter.mPeak = value;
        meter.mHoldCounter = *mPeakHoldTime;
    }
    else if (meter.mHoldCounter != 0 && --meter.mHoldCounter == 0)
    {
        meter.mPeak = value;
        meter.mHoldCounter = *mPeakHoldTime;
    }
    SendLevelAndPeak(parameter, meter.mLevel, meter.mPeak);
}

void cMeteringRepeaterBase::SendLevelAndPeak(UWORD parameter, SWORD level, SWORD peak)
{
    PrepareInformMessage(mInformMessage, parameter, 2 * WORD);
    mInformMessage.SetDataBufferSWORD(level, 0);
    mInformMessage.SetDataBufferSWORD(peak, WORD);
    InformOtherObjects(mInformMessage);
}

void cMeteringRepeaterBase::SendRaw(UWORD parameter, SWORD value)
{
    PrepareInformMessage(mInformMessage, parameter, WORD + 1);
    mInformMessage.SetDataBufferSWORD(value, 0);
    mInformMessage.SetDataBufferUBYTE(0, WORD);
    InformOtherObjects(mInformMessage);
}

void cMeteringRepeaterBase::SendLED(UWORD parameter, bool on)
{
    PrepareInformMessage(mInformMessage, parameter, 1);
    mInformMessage.SetDataBufferUBYTE(on ? 1 : 0, 0);
    InformOtherObjects(mInformMessage);
}

void cMeteringRepeaterBase::UpdateLED(bool& state, bool on, UWORD parameter)
{
    if (state != on)
    {
        state = on;
        SendLED(parameter, on);
    }
}

void cMeteringRepeaterBase::RepeatMeteringInputMetering1(cTVNetMessage& message)
{
    int offset = 0;
    for (int input = 0; input < NUMBER_OF_INPUTS; ++input)
    {
        for (int value = 0; value < INPUT_1_VALUES; ++value, offset += WORD)
        {
            RampAndSend(mInput1[value][input], message.GetDataBufferSWORD(offset), InputParameter(value, input));
        }
    }
}

void cMeteringRepeaterBase::RepeatMeteringInputMetering2(cTVNetMessage& message)
{
    const bool inputSelected = mSelection == SELECTED_INPUT;
    int offset = 0;
    for (int input = 0; input < NUMBER_OF_INPUTS; ++input, offset += INPUT_2_VALUES * WORD)
    {
        RampAndSend(mInput2[0][input], message.GetDataBufferSWORD(offset), Input2Parameter(0, input));
        RampAndSend(mInput2[1][input], message.GetDataBufferSWORD(offset + WORD), Input2Parameter(1, input));
        const SWORD gateReduction = message.GetDataBufferSWORD(offset + 2 * WORD);
        const SWORD compressorReduction = message.GetDataBufferSWORD(offset + 3 * WORD);
        SendRaw(Input2Parameter(2, input), gateReduction);
        SendRaw(Input2Parameter(3, input), compressorReduction);
        if (inputSelected && mSelectedIndex == input)
        {
            SendRaw(P_SELECTED_GATE_GAIN_REDUCTION, gateReduction);
            SendRaw(P_SELECTED_COMPRESSOR_GAIN_REDUCTION, compressorReduction);
        }
    }
}

void cMeteringRepeaterBase::RepeatMeteringMixMetering(cTVNetMessage& message)
{
    const bool mixSelected = mSelection == SELECTED_MIX;
    int offset = 0;
    for (int mix = 0; mix < NUMBER_OF_MIXES; ++mix)
    {
        for (int value = 0; value < MIX_VALUES - 1; ++value, offset += WORD)
        {
            RampAndSend(mMix[value][mix], message.GetDataBufferSWORD(offset), MixParameter(value, mix));
        }
        const SWORD compressorReduction = message.GetDataBufferSWORD(offset);
        offset += WORD;
        SendRaw(MixParameter(MIX_VALUES - 1, mix), compressorReduction);
        if (mixSelected && mSelectedIndex == mix)
        {
            SendRaw(P_SELECTED_COMPRESSOR_GAIN_REDUCTION, compressorReduction);
        }
    }
}

void cMeteringRepeaterBase::RepeatMeteringMonitorDSPAndFX(cTVNetMessage& message)
{
    int offset = 0;
    for (int meter = 0; meter < NUMBER_OF_MONITOR_DSP_METERS; ++meter, offset += WORD)
    {
        const SWORD value = message.GetDataBufferSWORD(offset);
        if (meter == MONITOR_DSP_RAW_METER)
        {
            mMonitorDSP[meter].mLevel = value;
            SendLevelAndPeak(UWORD(P_MONITOR_DSP + meter), value, mMonitorDSP[meter].mPeak);
            continue;
        }
        RampAndSend(mMonitorDSP[meter], value, UWORD(P_MONITOR_DSP + meter));
    }
    for (int unit = 0; unit < NUMBER_OF_FX_UNITS; ++unit)
    {
        const UWORD first = UWORD(P_FX_UNIT + FX_VALUES_PER_UNIT * unit);
        for (int value = 0; value < FX_VALUES_PER_UNIT; ++value, offset += WORD)
        {
            if (value >= FX_VALUES_PER_UNIT - FX_SILENT_VALUES)
            {
                SendLevelAndPeak(UWORD(first + value), 0, 0);
                continue;
            }
            const sFXValue& kind = FX_VALUES[value];
            RampAndSend(mFX[kind.mKind][2 * unit + kind.mSide], message.GetDataBufferSWORD(offset),
                        UWORD(first + value));
        }
    }
    for (int output = 0; output < NUMBER_OF_FX_OUTPUTS; ++output, offset += WORD)
    {
        SendRaw(UWORD(P_FX_OUTPUT + output), message.GetDataBufferSWORD(offset));
    }
}

void cMeteringRepeaterBase::RepeatMeteringDynamicsMetering1(cTVNetMessage& message)
{
    int offset = 0;
    for (int unit = 0; unit < NUMBER_OF_DYNAMICS_UNITS; ++unit)
    {
        for (int value = 0; value < DYNAMICS_1_VALUES; ++value, offset += WORD)
        {
            const SWORD level = message.GetDataBufferSWORD(offset);
            const int meter = DYNAMICS_1_METERS[value];
            if (meter < 0)
            {
                SendRaw(Dynamics1Parameter(value, unit), level);
            }
            else
            {
                RampAndSend(mDynamics[meter][unit], level, Dynamics1Parameter(value, unit));
            }
        }
    }
}

void cMeteringRepeaterBase::RepeatMeteringDynamicsMetering2(cTVNetMessage& message)
{
    int offset = 0;
    for (int unit = 0; unit < NUMBER_OF_DYNAMICS_UNITS; ++unit)
    {
        for (int value = 0; value < DYNAMICS_2_VALUES; ++value, offset += WORD)
        {
            const SWORD level = message.GetDataBufferSWORD(offset);
            const int meter = DYNAMICS_2_METERS[value];
            if (meter < 0)
            {
                SendRaw(Dynamics2Parameter(value, unit), level);
            }
            else
            {
                RampAndSend(mDynamics[meter][unit], level, Dynamics2Parameter(value, unit));
            }
        }
    }
}

void cMeteringRepeaterBase::RepeatMeteringMonitorProc(cTVNetMessage& message)
{
    int offset = 0;
    for (int monitor = 0; monitor < NUMBER_OF_MONITORS; ++monitor)
    {
        for (int value = 0; value < MONITOR_PROCESSING_VALUES; ++value, offset += WORD)
        {
            const SWORD level = message.GetDataBufferSWORD(offset);
            sMeteringData& meter = mMonitorProcessing[value][monitor];
            if (value == MONITOR_PROCESSING_RAW_VALUE)
            {
                meter.mLevel = level;
                SendLevelAndPeak(MonitorProcessingParameter(value, monitor), level, meter.mPeak);
                continue;
            }
            RampAndSend(meter, level, MonitorProcessingParameter(value, monitor));
        }
    }
}

void cMeteringRepeaterBase::RepeatCombinedBlock(cTVNetMessage& message, UWORD parameter)
{
    if (!IsShedding())
    {
        const UWORD connectionId = message.mConnectionId;
        const UWORD destination = message.mDestination;
        const UWORD source = message.mSource;
        const UWORD method = message.mMethod;
        message.mConnectionId = INVALID_CONNECTION_ID;
        message.mDestination = INVALID_HANDLE;
        message.mSource = mHandle;
        message.mMethod = parameter;
        InformOtherObjects(message);
        message.mConnectionId = connectionId;
        message.mDestination = destination;
        message.mSource = source;
        message.mMethod = method;
    }
    InformOtherObjects(message);
}

void cMeteringRepeaterBase::ProcessInputPeakMetering()
{
    for (int input = 0; input < NUMBER_OF_INPUTS; ++input)
    {
        bool over = false;
        for (const auto& meters : mInput1)
        {
            over = over || IsOver(meters[input]);
        }
        UpdateLED(mInputPeakLEDs[input], over, UWORD(P_INPUT_PEAK_LED + input));
    }
}

void cMeteringRepeaterBase::ProcessMixPeakMetering()
{
    // Post digital attenuator, post PEQ, post GEQ and post fader.
    for (int mix = 0; mix < NUMBER_OF_MIXES; ++mix)
    {
        const bool over = IsOver(mMix[0][mix]) || IsOver(mMix[2][mix]) || IsOver(mMix[3][mix]) || IsOver(mMix[5][mix]);
        UpdateLED(mMixPeakLEDs[mix], over, UWORD(P_MIX_PEAK_LED + mix));
    }
}

void cMeteringRepeaterBase::ProcessFxPeakMetering()
{
    for (int side = 0; side < NUMBER_OF_FX_SIDES; ++side)
    {
        const bool input = IsOver(mFX[0][side]) || IsOver(mFX[1][side]);
        const bool output =
            IsOver(mFX[3][side]) || IsOver(mFX[4][side]) || IsOver(mFX[5][side]) || IsOver(mFX[6][side]);
        UpdateLED(mFXInputLEDs[side], input, UWORD(P_FX_INPUT_LED + side));
        UpdateLED(mFXOutputLEDs[side], output, UWORD(P_FX_OUTPUT_LED + side));
    }
}

void cMeteringRepeaterBase::SendSilenceMetering()
{
    SendLevelAndPeak(P_SILENCE, SILENCE, SILENCE);
    SendLED(P_LED_OFF, false);
}

bool cMeteringRepeaterBase::ProcessSelectedChannelMeter(const sMeteringData* meters, int count, UWORD first,
                                                        UWORD second)
{
    // An index past the meters is no meter; a partner past them leaves the channel mono.
    if (mSelectedIndex >= count)
    {
        return false;
    }
    const sMeteringData& meter = meters[mSelectedIndex];
    SendLevelAndPeak(first, meter.mLevel, meter.mPeak);
    bool over = IsOver(meter);
    if (mSelectedStereo && mSelectedIndex + 1 < count)
    {
        const sMeteringData& partner = meters[mSelectedIndex + 1];
        SendLevelAndPeak(second, partner.mLevel, partner.mPeak);
        over = over || IsOver(partner);
    }
    return over;
}

void cMeteringRepeaterBase::ProcessSelectedChannelMeter(const sMeteringData* meters, int count, UWORD parameter)
{
    if (mSelectedIndex >= count)
    {
        return;
    }
    SWORD level = meters[mSelectedIndex].mLevel;
    SWORD peak = meters[mSelectedIndex].mPeak;
    if (mSelectedStereo && mSelectedIndex + 1 < count)
    {
        level = std::max(level, meters[mSelectedIndex + 1].mLevel);
        peak = std::max(peak, meters[mSelectedIndex + 1].mPeak);
    }
    SendLevelAndPeak(parameter, level, peak);
}

void cMeteringRepeaterBase::ProcessSelectedChannelMetering()
{
    bool attenuatorOver = false;
    bool peqOver = false;
    bool compressorOver = false;
    if (mSelection == SELECTED_INPUT)
    {
        attenuatorOver = ProcessSelectedChannelMeter(mInput1[1], NUMBER_OF_INPUTS, P_SELECTED_POST_DIGITAL_ATTENUATOR,
                                                     P_SELECTED_POST_DIGITAL_ATTENUATOR + 1);
        peqOver =
            ProcessSelectedChannelMeter(mInput1[2], NUMBER_OF_INPUTS, P_SELECTED_POST_PEQ, P_SELECTED_POST_PEQ + 1);
        compressorOver = ProcessSelectedChannelMeter(mInput1[3], NUMBER_OF_INPUTS, P_SELECTED_POST_COMPRESSOR,
                                                     P_SELECTED_POST_COMPRESSOR + 1);
        ProcessSelectedChannelMeter(mInput1[4], NUMBER_OF_INPUTS, P_SELECTED_POST_DELAY, P_SELECTED_POST_DELAY + 1);
        ProcessSelectedChannelMeter(mInput2[0], NUMBER_OF_INPUTS, P_SELECTED_GATE_SIDECHAIN);
        ProcessSelectedChannelMeter(mInput2[1], NUMBER_OF_INPUTS, P_SELECTED_COMPRESSOR_SIDECHAIN);
    }
    else if (mSelection == SELECTED_MIX)
    {
        attenuatorOver = ProcessSelectedChannelMeter(mMix[0], NUMBER_OF_MIXES, P_SELECTED_POST_DIGITAL_ATTENUATOR,
                                                     P_SELECTED_POST_DIGITAL_ATTENUATOR + 1);
        peqOver = ProcessSelectedChannelMeter(mMix[2], NUMBER_OF_MIXES, P_SELECTED_POST_PEQ, P_SELECTED_POST_PEQ + 1);
        compressorOver = ProcessSelectedChannelMeter(mMix[4], NUMBER_OF_MIXES, P_SELECTED_POST_COMPRESSOR,
                                                     P_SELECTED_POST_COMPRESSOR + 1);
        ProcessSelectedChannelMeter(mMix[3], NUMBER_OF_MIXES, P_SELECTED_POST_GEQ, P_SELECTED_POST_GEQ + 1);
        ProcessSelectedChannelMeter(mMix[7], NUMBER_OF_MIXES, P_SELECTED_COMPRESSOR_SIDECHAIN);
    }
    else if (mSelection == SELECTED_FX)
    {
        peqOver =
            mSelectedIndex < NUMBER_OF_FX_SIDES && (IsOver(mFX[5][mSelectedIndex]) || IsOver(mFX[6][mSelectedIndex]));
    }
    const bool paflLeftOver = IsPAFLOver(mPAFLLeftMeterIndex);
    SendLED(P_SELECTED_DIGITAL_ATTENUATOR_OVER, attenuatorOver);
    SendLED(P_SELECTED_PEQ_OVER, peqOver);
    SendLED(P_SELECTED_COMPRESSOR_OVER, compressorOver);
    SendLED(P_PAFL_LEFT_OVER, paflLeftOver);
    SendLED(P_PAFL_RIGHT_OVER, IsPAFLOver(mPAFLRightMeterIndex));
    SendLED(P_PAFL_OVER, paflLeftOver);
}

bool cMeteringRepeaterBase::IsPAFLOver(UBYTE index) const
{
    switch (mPAFLMeterSource)
    {
    case PMS_MIX:
        // The post fader and mute meters.
        return index < NUMBER_OF_MIXES && IsOver(mMix[5][index]);
    case PMS_MONITOR_DSP:
        return index < NUMBER_OF_MONITOR_DSP_METERS && IsOver(mMonitorDSP[index]);
    case PMS_NONE:
        break;
    }
    return false;
}

void cMeteringRepeaterBase::MeterDisplayPeakReset()
{
    ResetPeaks(mInput1);
    ResetPeaks(mInput2);
    ResetPeaks(mMix);
    ResetPeaks(mMonitorDSP);
    ResetPeaks(mFX);
    ResetPeaks(mDynamics);
    ResetPeaks(mMonitorProcessing);
}

void cMeteringRepeaterBase::LoadDefaults()
{
    *mAttackStep = DEFAULT_ATTACK_STEP;
    *mReleaseStep = UWORD(DEFAULT_RELEASE_STEP);
    *mPeakHoldTime = DEFAULT_PEAK_HOLD_TIME;
    MeterDisplayPeakReset();
}

void cMeteringRepeaterBase::ReceiveBallistics(cTVNetMessage& message)
{
    if (!HasParameterData(message, WORD, GetName()))
    {
        return;
    }
    const UWORD word = message.GetDataBufferUWORD(0);
    const SWORD gain = UWORDToGain(word);
    switch (message.mMethod)
    {
    case P_RISE_STEP:
        // A step against its direction would walk a level out of its range.
        if (gain <= 0)
        {
            TRACE_ERROR("%s: rise step %d refused", GetName(), gain);
            return;
        }
        *mAttackStep = UWORD(gain);
        break;
    case P_FALL_STEP:
        if (gain >= 0 || gain < INSTANT_FALL)
        {
            TRACE_ERROR("%s: fall step %d refused", GetName(), gain);
            return;
        }
        *mReleaseStep = UWORD(gain);
        break;
    default:
        *mPeakHoldTime = word;
        MeterDisplayPeakReset();
        break;
    }
    InformOtherObjects(message);
}

void cMeteringRepeaterBase::SendWord(UWORD parameter, UWORD value)
{
    PrepareInformMessage(mInformMessage, parameter, WORD);
    mInformMessage.SetDataBufferUWORD(value, 0);
    InformOtherObjects(mInformMessage);
}

void cMeteringRepeaterBase::InformOtherObjectsOfMeteringBallisctics()
{
    SendWord(P_RISE_STEP, GainToUWORD(SWORD(*mAttackStep)));
    SendWord(P_FALL_STEP, GainToUWORD(SWORD(*mReleaseStep)));
    SendWord(P_PEAK_HOLD, *mPeakHoldTime);
}

void cMeteringRepeaterBase::SetStatus(const cTVNetMessage& message)
{
    if (message.GetLength() < 1 || message.GetDataBufferUBYTE(0) != STATUS_VERSION)
    {
        TRACE_ERROR("Surface Metering Repeater - Mismatch version numbers");
        return;
    }
    if (message.GetLength() < STATUS_LENGTH)
    {
        TRACE_ERROR("%s: status of %d bytes, %d expected", GetName(), message.GetLength(), STATUS_LENGTH);
        return;
    }
    const SWORD rise = UWORDToGain(message.GetDataBufferUWORD(1));
    const SWORD fall = UWORDToGain(message.GetDataBufferUWORD(3));
    if (rise <= 0 || fall >= 0 || fall < INSTANT_FALL)
    {
        TRACE_ERROR("%s: status with rise step %d and fall step %d refused", GetName(), rise, fall);
        return;
    }
    *mAttackStep = UWORD(rise);
    *mReleaseStep = UWORD(fall);
    *mPeakHoldTime = message.GetDataBufferUWORD(5);
    MeterDisplayPeakReset();
    InformOtherObjectsOfMeteringBallisctics();
}

void cMeteringRepeaterBase::ReplyWithStatus(const cTVNetMessage& request)
{
    PrepareSyncReply(mReplyMessage, request.mConnectionId, request.mSource, M_REPLY_OK, STATUS_LENGTH);
    mReplyMessage.SetDataBufferUBYTE(STATUS_VERSION, 0);
    mReplyMessage.SetDataBufferUWORD(GainToUWORD(SWORD(*mAttackStep)), 1);
    mReplyMessage.SetDataBufferUWORD(GainToUWORD(SWORD(*mReleaseStep)), 3);
    mReplyMessage.SetDataBufferUWORD(*mPeakHoldTime, 5);
    SyscallSendMessage(mReplyMessage);
}

void cMeteringRepeaterBase::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod)
{
    const auto answerLED = [&](bool on)
    {
        PrepareSyncReply(mReplyMessage, connectionId, handle, method, 1);
        mReplyMessage.SetDataBufferUBYTE(on ? 1 : 0, 0);
        SyscallSendMessage(mReplyMessage);
    };
    const auto answerWord = [&](UWORD word)
    {
        PrepareSyncReply(mReplyMessage, connectionId, handle, method, WORD);
        mReplyMessage.SetDataBufferUWORD(word, 0);
        SyscallSendMessage(mReplyMessage);
    };
    if (sourceMethod >= P_INPUT_PEAK_LED && sourceMethod < P_INPUT_PEAK_LED + NUMBER_OF_INPUTS)
    {
        answerLED(mInputPeakLEDs[sourceMethod - P_INPUT_PEAK_LED]);
    }
    else if (sourceMethod >= P_MIX_PEAK_LED && sourceMethod < P_MIX_PEAK_LED + NUMBER_OF_MIXES)
    {
        answerLED(mMixPeakLEDs[sourceMethod - P_MIX_PEAK_LED]);
    }
    else if (sourceMethod >= P_FX_INPUT_LED && sourceMethod < P_FX_INPUT_LED + NUMBER_OF_FX_SIDES)
    {
        answerLED(mFXInputLEDs[sourceMethod - P_FX_INPUT_LED]);
    }
    else if (sourceMethod >= P_FX_OUTPUT_LED && sourceMethod < P_FX_OUTPUT_LED + NUMBER_OF_FX_SIDES)
    {
        answerLED(mFXOutputLEDs[sourceMethod - P_FX_OUTPUT_LED]);
    }
    else if (sourceMethod == P_RISE_STEP)
    {
        answerWord(GainToUWORD(SWORD(*mAttackStep)));
    }
    else if (sourceMethod == P_FALL_STEP)
    {
        answerWord(GainToUWORD(SWORD(*mReleaseStep)));
    }
    else if (sourceMethod == P_PEAK_HOLD)
    {
        answerWord(*mPeakHoldTime);
    }
    else
    {
        cNetObject::UpdateNewObject(connectionId, handle, method, sourceMethod);
    }
}

void cMeteringRepeaterBase::CreateAssignments(const char* sourceName, bool remove, bool datagram)
{
    for (UWORD block = P_INPUT_BLOCK_1; block <= P_MONITOR_PROCESSING_BLOCK; ++block)
    {
        Link(sourceName, UWORD(FIRST_METERING_SOURCE_PARAMETER + (block - P_INPUT_BLOCK_1)), GetName(), block, remove,
             datagram);
    }
}

void cMeteringRepeaterBase::CreateRTAAssignments(const char* sourceName, bool remove, bool datagram)
{
    Link(sourceName, RTA_SOURCE_PARAMETER, GetName(), P_RTA_BLOCK, remove, datagram);
    Link(sourceName, SONOGRAM_SOURCE_PARAMETER, GetName(), P_SONOGRAM_BLOCK, remove, datagram);
}

void cMeteringRepeaterBase::SetSelectedChannel(eSelection selection, UBYTE index, bool stereo)
{
    mSelection = selection;
    mSelectedIndex = index;
    mSelectedStereo = stereo;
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
