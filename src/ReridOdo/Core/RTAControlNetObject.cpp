#include "ReridOdo/Core/RTAControlNetObject.h"

#include "AES-Standards/Convert.h"
#include "Common/Qt/NonVolatileStorageManager.h"
#include "QZTCommon/AudioSource.h"
#include "ReridOdo/Core/AudioCoreRX.h"
#include "ReridOdo/Core/ChannelMapper.h"
#include "ReridOdo/Core/KRIdentification.h"
#include "TVNet/Core/ParameterLinkingCommand.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/SystemBuilder.h"
#include "TVNet/Core/SystemMethods.h"
#include "TVNet/Core/Trace.h"

namespace
{
constexpr UWORD OWN_ORIGIN = 0xFFFF;
const UWORD CONTROL_PARAMETER_BASES[] = {
    cRTAControlNetObject::M_RTA_PEAK_ALPHA_START, cRTAControlNetObject::M_RTA_RMS_ATTACK_ALPHA_START,
    cRTAControlNetObject::M_RTA_RMS_DECAY_ALPHA_START, cRTAControlNetObject::M_RTA_LF_DAMPING_START};

bool IsRightOfStereoInput(sChannelStripKey key)
{
    const UBYTE number = key.mChannelStripTypeNumber;
    return key.mChannelStripType == INPUT_CHANNEL && number < cAudioCoreRX::NUMBER_OF_INPUTS && (number & 1) != 0 &&
           CurrentInputStereoConfiguration().IsStereo(number / 2);
}

// Any byte of a stored flag but 0 reads as set, so a damaged image never
// holds a bool that is neither.
void NormaliseStoredFlag(bool& flag)
{
    UBYTE* byte = reinterpret_cast<UBYTE*>(&flag);
    *byte = *byte != 0 ? 1 : 0;
}
} // namespace

cRTAControlNetObject::cRTAControlNetObject(const char* name, cChannelMapper* channelMapper,
                                           cNonVolatileStorageManager& storage)
    : cNetObject(name, NUMBER_OF_PARAMETERS), mChannelMapper(channelMapper),
      mMeterDataMessage(sRTACombinedMeterData::GetSizeofData()),
      mSonogramDataMessage(sRTASonogramCombinedMeterData::GetSizeofData())
{
    AllocateStorage(storage);
    for (UBYTE rta = 0; rta < NUMBER_OF_RTAS; ++rta)
    {
        mFrameFlags[rta].Clear();
        mCurrentChannel[rta] = sChannelStripKey();
        mLastChannel[rta] = sChannelStripKey();
        CalculateCurrentChannel(rta, true);
    }
    QueuePAFLStateLinks(name);
}

cRTAControlNetObject::~cRTAControlNetObject()
{
    Unregister();
}

void cRTAControlNetObject::AllocateStorage(cNonVolatileStorageManager& storage)
{
    mSentinelBeginning = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    mControlsLinked = static_cast<UBYTE*>(storage.AllocateBBSRAM(1));
    mControlsMaster = static_cast<UBYTE*>(storage.AllocateBBSRAM(1));
    mSourceData = static_cast<sRTASourceData*>(storage.AllocateBBSRAM(2 * 16));
    mControlData = static_cast<sRTAControlData*>(storage.AllocateBBSRAM(2 * 24));
    mSentinelEnd = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));

    if (!storage.AreSentinelsCorrect(mSentinelBeginning, SENTINEL_BEGINNING, mSentinelEnd, SENTINEL_END, GetName()))
    {
        ResetBBSRAM();
        *mSentinelBeginning = SENTINEL_BEGINNING;
        *mSentinelEnd = SENTINEL_END;
        return;
    }
    // A master that names no control record would be read and written every frame.
    if (!IsMasterValid(*mControlsMaster))
    {
        TRACE_ERROR("Stored RTA controls master out of range: %d", *mControlsMaster);
        *mControlsMaster = NO_RTA;
    }
    *mControlsLinked = *mControlsLinked != 0 ? 1 : 0;
    for (int rta = 0; rta < NUMBER_OF_RTAS; ++rta)
    {
        NormaliseStoredFlag(mSourceData[rta].mChannelLocked);
        NormaliseStoredFlag(mSourceData[rta].mPAFLOverride);
        NormaliseStoredFlag(mControlData[rta].mLFDamping);
        // The factors follow from the words; never trust stored floats.
        mControlData[rta].SetRMSAttackAlpha(mControlData[rta].mRMSAttackAlpha);
        mControlData[rta].SetRMSDecayAlpha(mControlData[rta].mRMSDecayAlpha);
        mControlData[rta].SetPeakAlpha(mControlData[rta].mPeakAlpha);
    }
}

void cRTAControlNetObject::QueuePAFLStateLinks(const char* name)
{
    if (!gSystemBuilder)
    {
        return;
    }
    for (int k = 0; k < NUMBER_OF_PAFL_ACTIVE_FLAGS; ++k)
    {
        sParameterLinkingCommand command;
        strlcpy(command.mSourcePath, PAFL_STATE_SOURCE, sizeof(command.mSourcePath));
        strlcpy(command.mDestinationPath, name, sizeof(command.mDestinationPath));
        command.mSourceParam = UWORD(PAFL_STATE_SOURCE_PARAMETER + k);
        command.mDestParam = UWORD(M_RTA_PAFL_ACTIVE_START + k);
        command.mSync = true;
        // Without its source the PAFL override stays off; the link must not
        // hold every later link of the builder while it waits for one.
        command.mCallBackFunction = [](sParameterLinkingCommand* failed) {
            TRACE_NOTIFICATION("PAFL state link 0x%X to \"%s\" not made", failed->mSourceParam,
                               failed->mDestinationPath);
        };
        gSystemBuilder->AddLinkCommandToList(command, false);
    }
}

void cRTAControlNetObject::ResetBBSRAM()
{
    *mControlsLinked = 0;
    *mControlsMaster = NO_RTA;
    mSourceData[0].UpdateValues(false, sChannelStripKey(MAIN_CHANNEL, 0), true, 0);
    mSourceData[1].UpdateValues(true, sChannelStripKey(MAIN_CHANNEL, 0), true, 1);
    mControlData[0].Reset();
    mControlData[1].Reset();
    mChangeTracking.MarkChanged();
}

void cRTAControlNetObject::Reset()
{
    ResetBBSRAM();
    if (mEditorSuppressionActive)
    {
        mNotifyMessage.mMethod = M_RTA_STATUS;
        FillGetStatus(mNotifyMessage);
        Notify(OWN_ORIGIN, OWN_ORIGIN);
    }
    else
    {
        SendControlsLinked(OWN_ORIGIN, OWN_ORIGIN);
        IOOOfSourceDataSettings(OWN_ORIGIN, OWN_ORIGIN);
        IOOOfControlDataSettings(OWN_ORIGIN, OWN_ORIGIN);
    }
    ClearLastChannel(0, true);
    ClearLastChannel(1, true);
}

void cRTAControlNetObject::NewMixerConfiguration()
{
    ClearLastChannel(0, true);
    ClearLastChannel(1, true);
}

void cRTAControlNetObject::NewInputStereoConfiguration()
{
    ClearLastChannel(0, true);
    ClearLastChannel(1, true);
}

void cRTAControlNetObject::SetEditorSuppressionActive(bool active)
{
    if (active == mEditorSuppressionActive)
    {
        return;
    }
    mEditorSuppressionActive = active;
    IOOOfControlDataSettings(OWN_ORIGIN, OWN_ORIGIN);
}

UBYTE cRTAControlNetObject::GetControlRTANumber(UBYTE rta) const
{
    if (mEditorSuppressionActive || !*mControlsLinked || *mControlsMaster == NO_RTA)
    {
        return rta;
    }
    return *mControlsMaster;
}

UBYTE cRTAControlNetObject::GetControlAlternativeRTANumber(UBYTE rta) const
{
    if (mEditorSuppressionActive || !*mControlsLinked || *mControlsMaster == NO_RTA)
    {
        return NO_RTA;
    }
    if (!IsRTANumber(rta))
    {
        TRACE_ERROR("Unhandled RTA Number: %d", rta);
        return NO_RTA;
    }
    return rta == 0 ? 1 : 0;
}

bool cRTAControlNetObject::CheckChannelValidity(sChannelStripKey key) const
{
    const sMixerConfigurationSettings& mixer = CurrentMixerConfiguration();
    const UBYTE number = key.mChannelStripTypeNumber;
    switch (key.mChannelStripType)
    {
    case INPUT_CHANNEL:
        // Inputs beyond the 64 pairs name no pair of the stereo table.
        return number < cAudioCoreRX::NUMBER_OF_INPUTS &&
               ((number & 1) == 0 || !CurrentInputStereoConfiguration().IsStereo(number / 2));
    case MONO_GROUP_CHANNEL:
    case STEREO_GROUP_CHANNEL:
    case MONO_AUX_CHANNEL:
    case STEREO_AUX_CHANNEL:
    case MONO_MATRIX_CHANNEL:
    case STEREO_MATRIX_CHANNEL:
        return mixer.DoesMixChannelExist(key);
    case MAIN_CHANNEL:
        return mixer.IsMainChannelStripNumberValid(number);
    case FX_RETURN_CHANNEL:
        return number < cAudioCoreRX::NUMBER_OF_FX_RETURNS;
    case STEREO_PAFL_CHANNEL:
        return number < mixer.mNumberOfPAFL;
    default:
        return false;
    }
}

sChannelStripKey cRTAControlNetObject::ValidatedKey(sChannelStripKey key) const
{
    if (CheckChannelValidity(key))
    {
        return key;
    }
    if (IsRightOfStereoInput(key))
    {
        return sChannelStripKey(INPUT_CHANNEL, UBYTE(key.mChannelStripTypeNumber - 1));
    }
    return sChannelStripKey();
}

bool cRTAControlNetObject::CalculateCurrentChannel(UBYTE rta, bool force)
{
    if (mEditorSuppressionActive)
    {
        return false;
    }
    if (!IsRTANumber(rta))
    {
        TRACE_ERROR("Unhandled RTA Number: %d", rta);
        return false;
    }
    const sRTASourceData& source = mSourceData[rta];
    sChannelStripKey candidate = mLastChannel[rta];
    if (source.mChannelLocked)
    {
        candidate = source.mLockedChannel;
    }
    else if (source.mPAFLOverride && source.mPAFLNumber < NUMBER_OF_PAFL_ACTIVE_FLAGS &&
             source.mPAFLNumber < CurrentMixerConfiguration().mNumberOfPAFL && mPAFLActive[source.mPAFLNumber])
    {
        candidate = sChannelStripKey(STEREO_PAFL_CHANNEL, source.mPAFLNumber);
    }
    const sChannelStripKey key = ValidatedKey(candidate);
    if (key == mCurrentChannel[rta] && !force)
    {
        return false;
    }
    mCurrentChannel[rta] = key;
    UpdateChannelMapper(rta);
    SendChannelKey(UWORD(M_RTA_ACTIVE_CHANNEL_START + rta), key);
    mFrameFlags[rta].RaiseChannelChange();
    mCombinedMeterData.SetChannelStripKey(key, rta);
    return true;
}

void cRTAControlNetObject::UpdateChannelMapper(UBYTE rta)
{
    if (!IsRTANumber(rta))
    {
        TRACE_ERROR("Unhandled RTA Number: %d", rta);
        return;
    }
    const sChannelStripKey key = mCurrentChannel[rta];
    const UWORD n = key.mChannelStripTypeNumber;
    sAudioSource left;
    sAudioSource right;
    // Stereo kinds number their sides 2n and 2n + 1.
    const auto stereoPair = [&](eAudioSourceType type)
    {
        left = sAudioSource(type, UWORD(2 * n));
        right = sAudioSource(type, UWORD(2 * n + 1));
    };
    const auto mono = [&](eAudioSourceType type)
    {
        left = sAudioSource(type, n);
        right = left;
    };
    switch (key.mChannelStripType)
    {
    case INPUT_CHANNEL:
        left = sAudioSource(SOURCE_MIX_OUTS, n);
        right = sAudioSource(SOURCE_MIX_OUTS,
                             UWORD((n & 1) == 0 && CurrentInputStereoConfiguration().IsStereo(n / 2) ? n + 1 : n));
        break;
    case MONO_GROUP_CHANNEL:
        mono(SOURCE_MONO_GROUP_OUT);
        break;
    case STEREO_GROUP_CHANNEL:
        stereoPair(SOURCE_STEREO_GROUP_OUT);
        break;
    case MONO_AUX_CHANNEL:
        mono(SOURCE_MONO_AUX_OUT);
        break;
    case STEREO_AUX_CHANNEL:
        stereoPair(SOURCE_STEREO_AUX_OUT);
        break;
    case MAIN_CHANNEL:
    {
        const sMixerConfigurationSettings& mixer = CurrentMixerConfiguration();
        mono(SOURCE_MAIN_OUT);
        if (mixer.IsMixChannelStereo(mixer.GetNumberOfMixChannel(MAIN_CHANNEL, UBYTE(n))))
        {
            left.mSourceNumber = UWORD((n & 1) != 0 ? n - 1 : n);
            right.mSourceNumber = UWORD((n & 1) != 0 ? n : n + 1);
        }
        break;
    }
    case MONO_MATRIX_CHANNEL:
        mono(SOURCE_MONO_MATRIX_OUT);
        break;
    case STEREO_MATRIX_CHANNEL:
        stereoPair(SOURCE_STEREO_MATRIX_OUT);
        break;
    case FX_RETURN_CHANNEL:
        stereoPair(SOURCE_FX_OUT);
        break;
    case STEREO_PAFL_CHANNEL:
        stereoPair(SOURCE_PAFL_OUT);
        break;
    default:
        break;
    }
    if (mChannelMapper)
    {
        mChannelMapper->ConfigureRTAInputs(rta == 0 ? 0 : 4, left, right);
    }
}

void cRTAControlNetObject::ClearLastChannel(UBYTE rta, bool force)
{
    if (!IsRTANumber(rta))
    {
        TRACE_ERROR("Unhandled RTA Number: %d", rta);
        return;
    }
    mLastChannel[rta] = sChannelStripKey();
    CalculateCurrentChannel(rta, force);
}

void cRTAControlNetObject::SetLastSel(UBYTE rta, eChannelStripType type, UBYTE number)
{
    if (!IsRTANumber(rta))
    {
        TRACE_ERROR("Unhandled RTA Number: %d", rta);
        return;
    }
    mLastChannel[rta] = ValidatedKey(sChannelStripKey(type, number));
    CalculateCurrentChannel(rta, false);
}

void cRTAControlNetObject::RecalculateBothChannels()
{
    CalculateCurrentChannel(0, false);
    CalculateCurrentChannel(1, false);
}

void cRTAControlNetObject::EntrypointMessage(cTVNetMessage& message)
{
    const UWORD method = message.mMethod;
    switch (method)
    {
    case M_ALL_SET_CURRENT_STORE:
        SetCurrentStore(message);
        return;
    case M_ALL_GET_CURRENT_STORE:
        GetStatus(message);
        return;
    case M_ALL_COPY_DEFAULT_TO_CURRENT_STORE:
        Reset();
        return;
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        if (!mRecallFilter)
        {
            SetCurrentStore(message);
        }
        return;
    case M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE:
        if (mChangeTracking.WantsStatus(message, mReplyMessage))
        {
            GetStatus(message);
        }
        return;
    case M_CURRENT_STORE_TRACKING_CHANGES:
        SetTrackingChanges(message);
        return;
    case M_RTA_SET_STATUS_SPECIFIC:
        SetStatusSpecificRTA(message);
        return;
    case M_RTA_GET_STATUS_SPECIFIC:
        GetStatusSpecificRTA(message);
        return;
    case M_RTA_CONTROLS_LINKED:
        SetControlsLinked(message);
        return;
    case M_RTA_CONTROL_RESET_ALL:
        if (HasLength(message, 1) && UBYTEToBool(message.GetDataBufferUBYTE(0)))
        {
            ClearMeterData(0);
            ClearMeterData(1);
        }
        return;
    case M_RTA_STATUS:
        SetStatus(message, 0, OWN_ORIGIN, OWN_ORIGIN);
        return;
    default:
        break;
    }

    // Every parameter pair below is analyser 0, then analyser 1.
    const UBYTE rta = UBYTE((method - PARAMETER_BASE) & 1);
    if (method == M_RTA_SOURCE_DATA_START || method == M_RTA_SOURCE_DATA_START + 1)
    {
        SetSourceData(message, rta);
    }
    else if (method == M_RTA_LAST_CHANNEL_START || method == M_RTA_LAST_CHANNEL_START + 1)
    {
        SetLastChannel(message, rta);
    }
    else if (method == M_RTA_ACTIVE_CHANNEL_START || method == M_RTA_ACTIVE_CHANNEL_START + 1)
    {
        TRACE_ERROR("EPM M_RTA_ACTIVE_CHANNEL_START called for RTANumber: %d", method - M_RTA_ACTIVE_CHANNEL_START);
    }
    else if (method >= M_RTA_PEAK_ALPHA_START && method < M_RTA_CONTROL_RESET)
    {
        const int offset = method - M_RTA_PEAK_ALPHA_START;
        SetControlParameter(message, UWORD(M_RTA_PEAK_ALPHA_START + offset - offset % 2), UBYTE(offset % 2));
    }
    else if (method == M_RTA_CONTROL_RESET || method == M_RTA_CONTROL_RESET + 1)
    {
        if (HasLength(message, 1) && UBYTEToBool(message.GetDataBufferUBYTE(0)))
        {
            ClearMeterData(UBYTE(method - M_RTA_CONTROL_RESET));
        }
    }
    else if (method == M_RTA_SET_ACTIVE_CHANNEL_START || method == M_RTA_SET_ACTIVE_CHANNEL_START + 1)
    {
        SetActiveChannel(message, UBYTE(method - M_RTA_SET_ACTIVE_CHANNEL_START));
    }
    else if (method >= M_RTA_PAFL_ACTIVE_START && method < M_RTA_PAFL_ACTIVE_START + NUMBER_OF_PAFL_ACTIVE_FLAGS)
    {
        SetPAFLActiveState(message);
    }
    else
    {
        cNetObject::EntrypointMessage(message);
    }
}

void cRTAControlNetObject::SetCurrentStore(cTVNetMessage& message)
{
    if (mEditorSuppressionActive)
    {
        // The mirrored console applies it; the views only see it.
        message.mConnectionId = OWN_ORIGIN;
        message.mDestination = OWN_ORIGIN;
        message.mSource = mHandle;
        message.mMethod = M_RTA_STATUS;
        InformOtherObjects(message);
        return;
    }
    SetStatus(message, 0, OWN_ORIGIN, OWN_ORIGIN);
}

void cRTAControlNetObject::SetSourceData(cTVNetMessage& message, UBYTE rta)
{
    if (!HasLength(message, sRTASourceData::GetSizeofData()))
    {
        return;
    }
    UWORD position = 0;
    if (mSourceData[rta].UnpackMessage(message, position))
    {
        mChangeTracking.MarkChanged();
        InformOtherObjects(message);
        CalculateCurrentChannel(rta, false);
    }
}

void cRTAControlNetObject::SetLastChannel(cTVNetMessage& message, UBYTE rta)
{
    if (!HasLength(message, 2))
    {
        return;
    }
    SetLastSel(rta, eChannelStripType(message.GetDataBufferUBYTE(0)), message.GetDataBufferUBYTE(1));
    SendChannelKey(UWORD(M_RTA_LAST_CHANNEL_ECHO_START + rta), mLastChannel[rta]);
}

void cRTAControlNetObject::SetControlsLinked(cTVNetMessage& message)
{
    if (!HasLength(message, 2))
    {
        return;
    }
    const bool linked = UBYTEToBool(message.GetDataBufferUBYTE(0));
    const UBYTE master = message.GetDataBufferUBYTE(1);
    if (!IsMasterValid(master))
    {
        TRACE_ERROR("RTA controls master out of range: %d", master);
        return;
    }
    if (linked != (*mControlsLinked != 0) || master != *mControlsMaster)
    {
        *mControlsLinked = BoolToUBYTE(linked);
        *mControlsMaster = master;
        InformOtherObjects(message);
    }
    if (!mEditorSuppressionActive)
    {
        IOOOfControlDataSettings(OWN_ORIGIN, OWN_ORIGIN);
    }
}

void cRTAControlNetObject::SetControlParameter(cTVNetMessage& message, UWORD base, UBYTE rta)
{
    const bool isFlag = base == M_RTA_LF_DAMPING_START;
    if (!HasLength(message, isFlag ? 1 : 2))
    {
        return;
    }
    sRTAControlData& control = mControlData[GetControlRTANumber(rta)];
    const UWORD word = message.GetDataBufferUWORD(0);
    switch (base)
    {
    case M_RTA_PEAK_ALPHA_START:
        if (word == control.mPeakAlpha)
        {
            return;
        }
        control.SetPeakAlpha(word);
        break;
    case M_RTA_RMS_ATTACK_ALPHA_START:
        if (word == control.mRMSAttackAlpha)
        {
            return;
        }
        control.SetRMSAttackAlpha(word);
        break;
    case M_RTA_RMS_DECAY_ALPHA_START:
        if (word == control.mRMSDecayAlpha)
        {
            return;
        }
        control.SetRMSDecayAlpha(word);
        break;
    default:
    {
        const bool flag = UBYTEToBool(message.GetDataBufferUBYTE(0));
        if (flag == control.mLFDamping)
        {
            return;
        }
        control.mLFDamping = flag;
        ResetRTAMeterData(rta, true, false);
        break;
    }
    }
    mChangeTracking.MarkChanged();
    InformOtherObjects(message);

    if (*mControlsLinked && *mControlsMaster != NO_RTA && !mEditorSuppressionActive)
    {
        const UBYTE other = GetControlAlternativeRTANumber(rta);
        if (other == NO_RTA)
        {
            return;
        }
        mNotifyMessage.mMethod = UWORD(base + other);
        FillControlParameter(mNotifyMessage, base, other);
        Notify(OWN_ORIGIN, OWN_ORIGIN);
        if (isFlag)
        {
            ResetRTAMeterData(other, true, false);
        }
    }
}

void cRTAControlNetObject::ClearMeterData(UBYTE rta)
{
    ResetRTAMeterData(rta, true, true);
    SendFlag(UWORD(M_RTA_DATA_RESET_START + rta), true);
}

void cRTAControlNetObject::SetActiveChannel(cTVNetMessage& message, UBYTE rta)
{
    if (!HasLength(message, 2))
    {
        return;
    }
    mCurrentChannel[rta] =
        sChannelStripKey(eChannelStripType(message.GetDataBufferUBYTE(0)), message.GetDataBufferUBYTE(1));
    SendChannelKey(UWORD(M_RTA_ACTIVE_CHANNEL_START + rta), mCurrentChannel[rta]);
}

void cRTAControlNetObject::SetPAFLActiveState(cTVNetMessage& message)
{
    const int bus = message.mMethod - M_RTA_PAFL_ACTIVE_START;
    if (bus < 0 || bus >= NUMBER_OF_PAFL_ACTIVE_FLAGS || !HasLength(message, 1))
    {
        return;
    }
    const bool active = UBYTEToBool(message.GetDataBufferUBYTE(0));
    if (active == mPAFLActive[bus])
    {
        return;
    }
    mPAFLActive[bus] = active;
    RecalculateBothChannels();
}

void cRTAControlNetObject::SetTrackingChanges(cTVNetMessage& message)
{
    if (!HasLength(message, 1))
    {
        return;
    }
    // Checked as a flag for its trace; any non-zero byte turns tracking on.
    UBYTEToBool(message.GetDataBufferUBYTE(0));
    mChangeTracking.SetTracking(message);
}

void cRTAControlNetObject::FillGetStatus(cTVNetMessage& message)
{
    UWORD position = 1;
    if (mStatusSelector == NO_RTA)
    {
        message.SetLength(FULL_STATUS_LENGTH);
        message.SetDataBufferUBYTE(*mControlsLinked, 1);
        message.SetDataBufferUBYTE(*mControlsMaster, 2);
        position = 3;
        mSourceData[0].PackMessage(message, position);
        mSourceData[1].PackMessage(message, position);
        mControlData[0].PackMessage(message, position);
        mControlData[1].PackMessage(message, position);
    }
    else
    {
        message.SetLength(SPECIFIC_STATUS_LENGTH);
        mControlData[GetControlRTANumber(mStatusSelector)].PackMessage(message, position);
    }
    message.SetDataBufferUBYTE(CURRENT_RTA_CONTROL_VERSION, 0);
    mStatusSelector = NO_RTA;
}

void cRTAControlNetObject::GetStatus(cTVNetMessage& message)
{
    mReplyMessage.mConnectionId = message.mConnectionId;
    mReplyMessage.mDestination = message.mSource;
    mReplyMessage.mMethod = M_REPLY_OK;
    FillGetStatus(mReplyMessage);
    SyscallSendMessage(mReplyMessage);
}

bool cRTAControlNetObject::IsStatusValid(const cTVNetMessage& message, int offset, UBYTE selector) const
{
    const int length = selector == NO_RTA ? FULL_STATUS_LENGTH : SPECIFIC_STATUS_LENGTH;
    if (!HasLength(message, offset + length))
    {
        return false;
    }
    const UBYTE version = message.GetDataBufferUBYTE(offset);
    if (version != CURRENT_RTA_CONTROL_VERSION)
    {
        TRACE_ERROR("RTA Control version mismatch: %d", version);
        return false;
    }
    if (selector != NO_RTA)
    {
        return sRTAControlData::IsMessageVersionValid(message, offset + 1);
    }
    const UBYTE master = message.GetDataBufferUBYTE(offset + 2);
    if (!IsMasterValid(master))
    {
        TRACE_ERROR("RTA controls master out of range: %d", master);
        return false;
    }
    return sRTASourceData::IsMessageVersionValid(message, offset + 3) &&
           sRTASourceData::IsMessageVersionValid(message, offset + 9) &&
           sRTAControlData::IsMessageVersionValid(message, offset + 15) &&
           sRTAControlData::IsMessageVersionValid(message, offset + 23);
}

void cRTAControlNetObject::SetStatus(cTVNetMessage& message, int offset, UWORD connectionId, UWORD source)
{
    const UBYTE selector = mStatusSelector;
    mStatusSelector = NO_RTA;
    if (!IsStatusValid(message, offset, selector))
    {
        return;
    }

    bool linked = *mControlsLinked != 0;
    UBYTE master = *mControlsMaster;
    bool linkChanged = false;
    bool sourceChanged = false;
    bool controlChanged = false;
    UWORD position = UWORD(offset + 1);
    if (selector == NO_RTA)
    {
        linked = UBYTEToBool(message.GetDataBufferUBYTE(offset + 1));
        master = message.GetDataBufferUBYTE(offset + 2);
        linkChanged = linked != (*mControlsLinked != 0) || master != *mControlsMaster;
        position = UWORD(offset + 3);
        // Each record read goes to its own analyser.
        for (int rta = 0; rta < NUMBER_OF_RTAS; ++rta)
        {
            sourceChanged |= mSourceData[rta].UnpackMessage(message, position);
        }
        for (int rta = 0; rta < NUMBER_OF_RTAS; ++rta)
        {
            controlChanged |= mControlData[rta].UnpackMessage(message, position);
        }
    }
    else
    {
        controlChanged = mControlData[GetControlRTANumber(selector)].UnpackMessage(message, position);
    }
    *mControlsLinked = BoolToUBYTE(linked);
    *mControlsMaster = master;
    if (sourceChanged || controlChanged)
    {
        mChangeTracking.MarkChanged();
    }

    if (linkChanged)
    {
        SendControlsLinked(connectionId, source);
    }
    if (sourceChanged)
    {
        IOOOfSourceDataSettings(connectionId, source);
    }
    if (controlChanged || linkChanged)
    {
        if (selector != NO_RTA && mEditorSuppressionActive)
        {
            SendControlParametersOf(selector, connectionId, source);
        }
        else
        {
            IOOOfControlDataSettings(connectionId, source);
        }
    }
    RecalculateBothChannels();
}

void cRTAControlNetObject::SelectStatusRTA(const cTVNetMessage& message)
{
    mStatusSelector = NO_RTA;
    if (UBYTEToBool(message.GetDataBufferUBYTE(0)))
    {
        mStatusSelector = 0;
    }
    if (UBYTEToBool(message.GetDataBufferUBYTE(1)))
    {
        mStatusSelector = 1;
    }
}

void cRTAControlNetObject::SetStatusSpecificRTA(cTVNetMessage& message)
{
    if (!HasLength(message, 2))
    {
        return;
    }
    SelectStatusRTA(message);
    SetStatus(message, 2, OWN_ORIGIN, OWN_ORIGIN);
}

void cRTAControlNetObject::GetStatusSpecificRTA(cTVNetMessage& message)
{
    if (!HasLength(message, 2))
    {
        return;
    }
    SelectStatusRTA(message);
    GetStatus(message);
}

void cRTAControlNetObject::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod)
{
    mReplyMessage.mConnectionId = connectionId;
    mReplyMessage.mDestination = handle;
    mReplyMessage.mMethod = method;
    const UBYTE rta = UBYTE((sourceMethod - PARAMETER_BASE) & 1);
    if (sourceMethod == M_RTA_SOURCE_DATA_START || sourceMethod == M_RTA_SOURCE_DATA_START + 1)
    {
        UWORD position = 0;
        mReplyMessage.SetLength(sRTASourceData::GetSizeofData());
        mSourceData[rta].PackMessage(mReplyMessage, position);
    }
    else if (sourceMethod == M_RTA_LAST_CHANNEL_START || sourceMethod == M_RTA_LAST_CHANNEL_START + 1)
    {
        TRACE_ERROR("UNO M_RTA_LAST_CHANNEL_START called for RTANumber: %d", rta);
        return;
    }
    else if (sourceMethod == M_RTA_ACTIVE_CHANNEL_START || sourceMethod == M_RTA_ACTIVE_CHANNEL_START + 1)
    {
        FillChannelKey(mReplyMessage, mCurrentChannel[rta]);
    }
    else if (sourceMethod == M_RTA_CONTROLS_LINKED)
    {
        FillControlsLinked(mReplyMessage);
    }
    else if (sourceMethod >= M_RTA_PEAK_ALPHA_START && sourceMethod < M_RTA_CONTROL_RESET)
    {
        const int offset = sourceMethod - M_RTA_PEAK_ALPHA_START;
        FillControlParameter(mReplyMessage, UWORD(M_RTA_PEAK_ALPHA_START + offset - offset % 2), UBYTE(offset % 2));
    }
    else if (sourceMethod == M_RTA_CONTROL_RESET || sourceMethod == M_RTA_CONTROL_RESET + 1)
    {
        TRACE_ERROR("UNO M_RTA_CONTROL_RESET called for RTANumber: %d", sourceMethod - M_RTA_CONTROL_RESET);
        return;
    }
    else if (sourceMethod == M_RTA_CONTROL_RESET_ALL)
    {
        TRACE_ERROR("UNO M_RTA_CONTROL_RESET_ALL");
        return;
    }
    else if (sourceMethod == M_RTA_STATUS)
    {
        FillGetStatus(mReplyMessage);
    }
    else
    {
        cNetObject::UpdateNewObject(connectionId, handle, method, sourceMethod);
        return;
    }
    SyscallSendMessage(mReplyMessage);
}

void cRTAControlNetObject::IOOOfSourceDataSettings(UWORD connectionId, UWORD source)
{
    for (int rta = 0; rta < NUMBER_OF_RTAS; ++rta)
    {
        UWORD position = 0;
        mNotifyMessage.mMethod = UWORD(M_RTA_SOURCE_DATA_START + rta);
        mNotifyMessage.SetLength(sRTASourceData::GetSizeofData());
        mSourceData[rta].PackMessage(mNotifyMessage, position);
        Notify(connectionId, source);
    }
}

void cRTAControlNetObject::IOOOfControlDataSettings(UWORD connectionId, UWORD source)
{
    for (UWORD base : CONTROL_PARAMETER_BASES)
    {
        for (UBYTE rta = 0; rta < NUMBER_OF_RTAS; ++rta)
        {
            mNotifyMessage.mMethod = UWORD(base + rta);
            FillControlParameter(mNotifyMessage, base, rta);
            Notify(connectionId, source);
        }
    }
}

void cRTAControlNetObject::SendControlParametersOf(UBYTE rta, UWORD connectionId, UWORD source)
{
    for (UWORD base : CONTROL_PARAMETER_BASES)
    {
        mNotifyMessage.mMethod = UWORD(base + rta);
        FillControlParameter(mNotifyMessage, base, rta);
        Notify(connectionId, source);
    }
}

void cRTAControlNetObject::FillControlParameter(cTVNetMessage& message, UWORD base, UBYTE rta) const
{
    const sRTAControlData& control = mControlData[GetControlRTANumber(rta)];
    if (base == M_RTA_LF_DAMPING_START)
    {
        message.SetLength(1);
        message.SetDataBufferUBYTE(BoolToUBYTE(control.mLFDamping), 0);
        return;
    }
    message.SetLength(2);
    const UWORD word = base == M_RTA_PEAK_ALPHA_START         ? control.mPeakAlpha
                       : base == M_RTA_RMS_ATTACK_ALPHA_START ? control.mRMSAttackAlpha
                                                              : control.mRMSDecayAlpha;
    message.SetDataBufferUWORD(word, 0);
}

void cRTAControlNetObject::FillChannelKey(cTVNetMessage& message, sChannelStripKey key)
{
    message.SetLength(2);
    message.SetDataBufferUBYTE(UBYTE(key.mChannelStripType), 0);
    message.SetDataBufferUBYTE(key.mChannelStripTypeNumber, 1);
}

void cRTAControlNetObject::FillControlsLinked(cTVNetMessage& message) const
{
    message.SetLength(2);
    message.SetDataBufferUBYTE(*mControlsLinked, 0);
    message.SetDataBufferUBYTE(*mControlsMaster, 1);
}

void cRTAControlNetObject::SendChannelKey(UWORD method, sChannelStripKey key)
{
    mNotifyMessage.mMethod = method;
    FillChannelKey(mNotifyMessage, key);
    Notify(OWN_ORIGIN, OWN_ORIGIN);
}

void cRTAControlNetObject::SendControlsLinked(UWORD connectionId, UWORD source)
{
    mNotifyMessage.mMethod = M_RTA_CONTROLS_LINKED;
    FillControlsLinked(mNotifyMessage);
    Notify(connectionId, source);
}

void cRTAControlNetObject::SendFlag(UWORD method, bool flag)
{
    mNotifyMessage.mMethod = method;
    mNotifyMessage.SetLength(1);
    mNotifyMessage.SetDataBufferUBYTE(BoolToUBYTE(flag), 0);
    Notify(OWN_ORIGIN, OWN_ORIGIN);
}

void cRTAControlNetObject::Notify(UWORD connectionId, UWORD source)
{
    mNotifyMessage.mConnectionId = connectionId;
    mNotifyMessage.mSource = source;
    mNotifyMessage.mDestination = OWN_ORIGIN;
    InformOtherObjects(mNotifyMessage);
}

bool cRTAControlNetObject::HasLength(const cTVNetMessage& message, int length) const
{
    if (message.GetLength() < length)
    {
        TRACE_ERROR("Short message 0x%X for \"%s\": %d bytes, %d needed", message.mMethod, GetName(),
                    message.GetLength(), length);
        return false;
    }
    return true;
}

void cRTAControlNetObject::ResetRTAMeterData(UBYTE rta, bool reset, bool resetSonogram)
{
    if (!IsRTANumber(rta))
    {
        TRACE_ERROR("Unhandled RTA Number: %d", rta);
        return;
    }
    if (reset)
    {
        mFrameFlags[rta].RequestClear(resetSonogram);
    }
    else if (resetSonogram)
    {
        mFrameFlags[rta].mClearSonogram = true;
    }
}

void cRTAControlNetObject::ProcessRTAMeterData(sRTAMeterDataRaw* records)
{
    for (UBYTE rta = 0; rta < NUMBER_OF_RTAS; ++rta)
    {
        const sRTAControlData& control = mControlData[GetControlRTANumber(rta)];
        mCombinedMeterData.mProcessed[rta].ProcessFrame(records[rta], mFrameFlags[rta], mSonogramMeterData.mFrames[rta],
                                                        control.mRMSAttackFactor, control.mRMSDecayFactor,
                                                        control.mPeakFactor, control.mLFDamping);
    }
    UWORD position = 0;
    mCombinedMeterData.PackMessage(mMeterDataMessage, position);
    mMeterDataMessage.mMethod = M_RTA_METER_DATA;
    mMeterDataMessage.mConnectionId = OWN_ORIGIN;
    mMeterDataMessage.mSource = OWN_ORIGIN;
    mMeterDataMessage.mDestination = OWN_ORIGIN;
    InformOtherObjects(mMeterDataMessage);

    position = 0;
    mSonogramMeterData.PackMessage(mSonogramDataMessage, position);
    mSonogramDataMessage.mMethod = M_RTA_SONOGRAM_DATA;
    mSonogramDataMessage.mConnectionId = OWN_ORIGIN;
    mSonogramDataMessage.mSource = OWN_ORIGIN;
    mSonogramDataMessage.mDestination = OWN_ORIGIN;
    InformOtherObjects(mSonogramDataMessage);
}
