#include "ReridOdo/Core/MixMixer.h"

#include "AES-Standards/Convert.h"
#include "Common/Qt/NonVolatileStorageManager.h"
#include "ReridOdo/Core/AudioCoreRX.h"
#include "ReridOdo/Core/MixMixerDriver.h"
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
const char* const NAME = "Mix Mixer";
constexpr GAIN OFF = sGainXFade::OFF;
constexpr UBYTE CENTRE_POSITION = 37;

void QueueMainPAFLLink(UWORD sourceParameter, UWORD destinationParameter)
{
    if (!gSystemBuilder)
    {
        return;
    }
    sParameterLinkingCommand command;
    strlcpy(command.mSourcePath, "Main PAFL Gains", sizeof(command.mSourcePath));
    strlcpy(command.mDestinationPath, NAME, sizeof(command.mDestinationPath));
    command.mSourceParam = sourceParameter;
    command.mDestParam = destinationParameter;
    command.mSync = true;
    gSystemBuilder->AddLinkCommandToList(command, false);
}
} // namespace

void cMixMixer::sMixAttributes::Reset()
{
    mStereo = 0;
    mStereoLeft = 0;
    std::fill(mAuxOn, mAuxOn + NUMBER_OF_BUSES, UBYTE(1));
    std::fill(mAuxPre, mAuxPre + NUMBER_OF_BUSES, UBYTE(0));
    std::fill(mMatrixOn, mMatrixOn + NUMBER_OF_BUSES, UBYTE(1));
    std::fill(mMatrixPre, mMatrixPre + NUMBER_OF_BUSES, UBYTE(0));
    for (int d = 0; d < NUMBER_OF_BUSES; ++d)
    {
        mAuxGain[d].mCurrent = OFF;
        mAuxGain[d].mTarget = OFF;
        mMatrixGain[d].mCurrent = OFF;
        mMatrixGain[d].mTarget = OFF;
        mAuxPanGainLeft[d] = CENTRE_GAIN;
        mAuxPanGainRight[d] = CENTRE_GAIN;
        mMatrixPanGainLeft[d] = CENTRE_GAIN;
        mMatrixPanGainRight[d] = CENTRE_GAIN;
        mAuxPan[d].mCurrent = sPanXFade::CENTRE;
        mAuxPan[d].mTarget = sPanXFade::CENTRE;
        mMatrixPan[d].mCurrent = sPanXFade::CENTRE;
        mMatrixPan[d].mTarget = sPanXFade::CENTRE;
    }
    mPadding1 = 0;
    mMainOn = 0;
    mMainMonoOn = 0;
    mMute = 0;
    mPadding2 = 0;
    mMainGain = sGainXFade{OFF, OFF, 0};
    mMainLeftGain = CENTRE_GAIN;
    mMainRightGain = CENTRE_GAIN;
    mMainCentreGain = OFF;
    mSurroundLeftGain = OFF;
    mSurroundRightGain = OFF;
    mImageControl1 = sPanXFade{sPanXFade::CENTRE, sPanXFade::CENTRE, 0};
    mImageControl2 = sPanXFade{0, 0, 0};
    mLCRMode = 1;
    mDivergence = sPanXFade::HIGHEST;
    mLFESend = OFF;
    mNonLFELevel = 0;
    std::fill(mPAFLState, mPAFLState + NUMBER_OF_PAFL_BUSES, UBYTE(0));
    mWedgeOn = 0;
    mIEMOn = 0;
    mPAFLGainLeft = 0;
    mPAFLGainRight = 0;
    std::fill(mInDCAGroup, mInDCAGroup + 32, UBYTE(0));
    mOutputBalanceGainLeft = 0;
    mOutputBalanceGainRight = 0;
    mOutputBalance = CENTRE_POSITION;
    mSIPSafe = 0;
}

void cMixMixer::sMixAttributes::Reset(eMainMixMode mode)
{
    Reset();
    if (mode == MAIN_MIX_MODE_LCR)
    {
        mMainLeftGain = OFF;
        mMainRightGain = OFF;
        mMainCentreGain = 0;
    }
}

cMixMixer::cMixMixer(cNonVolatileStorageManager& storage, cMixMixerDriver* driver,
                     const sMixerConfigurationSettings& config, cDCALevelsAndMutes* dca)
    : cNetObject(NAME, NUMBER_OF_PARAMETERS, true, false), mDriver(driver), mConfig(config), mDCA(dca),
      mFirstSentinel(static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)))),
      mAttributes(static_cast<sMixAttributes*>(storage.AllocateBBSRAM(sizeof(sMixAttributes) * NUMBER_OF_BUSES))),
      mSecondSentinel(static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD))))
{
    std::fill(mTargetPAFLMix, mTargetPAFLMix + NUMBER_OF_PAFL_BUSES, sChannelStripKey(MAIN_CHANNEL, 0));
    if (!storage.AreSentinelsCorrect(mFirstSentinel, FIRST_SENTINEL, mSecondSentinel, SECOND_SENTINEL, NAME))
    {
        for (int bus = 0; bus < NUMBER_OF_BUSES; ++bus)
        {
            mAttributes[bus].Reset(mConfig.mMainMixMode);
        }
        *mFirstSentinel = FIRST_SENTINEL;
        *mSecondSentinel = SECOND_SENTINEL;
    }
    for (int c = 0; c < NUMBER_OF_MAIN_CHANNELS; ++c)
    {
        std::fill(mMainPAFLGainLeft[c], mMainPAFLGainLeft[c] + NUMBER_OF_PAFL_BUSES, OFF);
        std::fill(mMainPAFLGainRight[c], mMainPAFLGainRight[c] + NUMBER_OF_PAFL_BUSES, OFF);
    }
    SetUpMixAttributes();
    mDriver->SetMixSourcePoint(mConfig);
    CreateAssignments();
}

cMixMixer::~cMixMixer()
{
    Unregister();
}

void cMixMixer::SetBus(UBYTE bus, eMixType kind, UBYTE number, bool stereo, bool left)
{
    sMixAttributes& a = mAttributes[bus];
    a.mMixType = kind;
    a.mMixTypeNumber = number;
    a.mStereo = BoolToUBYTE(stereo);
    a.mStereoLeft = BoolToUBYTE(left);
}

UBYTE cMixMixer::SetupRun(UBYTE first, int count, eMixType kind, bool numbered)
{
    for (int i = 0; i < count && first < NUMBER_OF_BUSES; ++i)
    {
        SetBus(first, kind, numbered ? UBYTE(i) : mAttributes[first].mMixTypeNumber, false, false);
        ++first;
    }
    return first;
}

UBYTE cMixMixer::SetupStereoRun(UBYTE first, int count, eMixType left, eMixType right, bool numbered)
{
    for (int i = 0; i < count && first + 1 < NUMBER_OF_BUSES; ++i)
    {
        SetBus(first, left, numbered ? UBYTE(i) : mAttributes[first].mMixTypeNumber, true, true);
        SetBus(UBYTE(first + 1), right, numbered ? UBYTE(i) : mAttributes[first + 1].mMixTypeNumber, true, false);
        first = UBYTE(first + 2);
    }
    return first;
}

UBYTE cMixMixer::SetupMainsAttribs(UBYTE first)
{
    const bool ganged = mConfig.mMainsStereo;
    switch (mConfig.mMainMixMode)
    {
    case MAIN_MIX_MODE_NONE:
        return first;
    case MAIN_MIX_MODE_LR:
    case MAIN_MIX_MODE_LR_MSUM:
    case MAIN_MIX_MODE_LR_M:
    case MAIN_MIX_MODE_LCR:
    case MAIN_MIX_MODE_5P1:
    case MAIN_MIX_MODE_LCR_PLUS:
        break;
    default:
        TRACE_ERROR("Unknown Main Mix Mode");
        return first;
    }
    SetBus(first, MIX_TYPE_MAIN_LEFT, 0, ganged, true);
    SetBus(UBYTE(first + 1), MIX_TYPE_MAIN_RIGHT, 1, ganged, false);
    switch (mConfig.mMainMixMode)
    {
    case MAIN_MIX_MODE_LR:
        return UBYTE(first + 2);
    case MAIN_MIX_MODE_5P1:
        SetBus(UBYTE(first + 2), MIX_TYPE_MAIN_CENTRE, 2, false, false);
        SetBus(UBYTE(first + 3), MIX_TYPE_MAIN_LFE, 3, false, true);
        SetBus(UBYTE(first + 4), MIX_TYPE_MAIN_SURROUND_LEFT, 4, ganged, true);
        SetBus(UBYTE(first + 5), MIX_TYPE_MAIN_SURROUND_RIGHT, 5, ganged, false);
        return UBYTE(first + 6);
    default:
    {
        const eMixType third = mConfig.mMainMixMode == MAIN_MIX_MODE_LR_MSUM ? MIX_TYPE_MAIN_MONO_SUM
                               : mConfig.mMainMixMode == MAIN_MIX_MODE_LR_M  ? MIX_TYPE_MAIN_MONO
                                                                             : MIX_TYPE_MAIN_CENTRE;
        SetBus(UBYTE(first + 2), third, 2, false, false);
        SetBus(UBYTE(first + 3), MIX_TYPE_UNUSED, 3, false, false);
        return UBYTE(first + 4);
    }
    }
}

void cMixMixer::SetUpMixAttributes()
{
    UBYTE bus = SetupRun(0, mConfig.mNumberOfMonoGroups, MIX_TYPE_MONO_GROUP, true);
    const UBYTE firstStereoGroup = bus;
    bus = SetupStereoRun(bus, mConfig.mNumberOfStereoGroups, MIX_TYPE_STEREO_GROUP_LEFT, MIX_TYPE_STEREO_GROUP_RIGHT,
                         true);
    for (UBYTE left = firstStereoGroup; left < bus; left = UBYTE(left + 2))
    {
        // The pair's halves share the left's balance.
        sMixAttributes& l = mAttributes[left];
        sMixAttributes& r = mAttributes[left + 1];
        l.mImageControl1.mTarget = l.mImageControl1.mCurrent;
        r.mImageControl1.mCurrent = l.mImageControl1.mCurrent;
        r.mImageControl1.mTarget = l.mImageControl1.mCurrent;
    }
    mFirstMonoFXSendBus = bus;
    bus = SetupRun(bus, mConfig.mNumberOfMonoFXSends, MIX_TYPE_MONO_FX_SEND, false);
    mFirstMonoAuxBus = bus;
    bus = SetupRun(bus, mConfig.mNumberOfMonoAuxes, MIX_TYPE_MONO_AUX, true);
    mFirstStereoFXSendBus = bus;
    bus = SetupStereoRun(bus, mConfig.mNumberOfStereoFXSends, MIX_TYPE_STEREO_FX_SEND_LEFT,
                         MIX_TYPE_STEREO_FX_SEND_RIGHT, false);
    mFirstStereoAuxBus = bus;
    bus = SetupStereoRun(bus, mConfig.mNumberOfStereoAuxes, MIX_TYPE_STEREO_AUX_LEFT, MIX_TYPE_STEREO_AUX_RIGHT, true);
    mFirstMainBus = bus;
    bus = SetupMainsAttribs(bus);
    mFirstPAFLBus = bus;
    const UBYTE afterPAFL = SetupStereoRun(bus, mConfig.mNumberOfPAFL, MIX_TYPE_PAFL_LEFT, MIX_TYPE_PAFL_RIGHT, false);
    for (UBYTE pafl = bus; pafl < afterPAFL; ++pafl)
    {
        mAttributes[pafl].mMainGain.mCurrent = 0;
        mAttributes[pafl].mMainGain.mTarget = 0;
    }
    bus = afterPAFL;
    mFirstMonoMatrixBus = bus;
    bus = SetupRun(bus, mConfig.mNumberOfMonoMatrices, MIX_TYPE_MONO_MATRIX, true);
    bus = SetupStereoRun(bus, mConfig.mNumberOfStereoMatrices, MIX_TYPE_STEREO_MATRIX_LEFT,
                         MIX_TYPE_STEREO_MATRIX_RIGHT, true);
    for (; bus < NUMBER_OF_BUSES; ++bus)
    {
        mAttributes[bus].mMixType = MIX_TYPE_UNUSED;
    }
    for (UBYTE pafl = 0; pafl < NUMBER_OF_PAFL_BUSES; ++pafl)
    {
        SetupMixPAFLChannelInfo(pafl);
    }
}

void cMixMixer::SetupMixPAFLChannelInfo(UBYTE pafl)
{
    mTargetPAFLBus[pafl] = 0;
    mTargetPAFLChannels[pafl] = 0;
    const sChannelStripKey& key = mTargetPAFLMix[pafl];
    if (!mConfig.DoesMixChannelExist(key))
    {
        return;
    }
    switch (key.mChannelStripType)
    {
    case MONO_GROUP_CHANNEL:
    case MONO_AUX_CHANNEL:
    case MONO_MATRIX_CHANNEL:
        mTargetPAFLChannels[pafl] = 1;
        break;
    case STEREO_GROUP_CHANNEL:
    case STEREO_AUX_CHANNEL:
    case STEREO_MATRIX_CHANNEL:
        mTargetPAFLChannels[pafl] = 2;
        break;
    case MAIN_CHANNEL:
        mTargetPAFLChannels[pafl] = mConfig.GetNumberOfActiveMainMixChannels();
        break;
    default:
        TRACE_ERROR("Unahndled mTargetPAFLMix[%d]: %d:%d", int(pafl), int(key.mChannelStripType),
                    int(key.mChannelStripTypeNumber));
        return;
    }
    mTargetPAFLBus[pafl] = mConfig.GetBusNumberForMix(key);
}

void cMixMixer::CreateAssignments()
{
    for (int b = 0; b < NUMBER_OF_PAFL_BUSES; ++b)
    {
        for (int c = 0; c < NUMBER_OF_MAIN_CHANNELS; ++c)
        {
            QueueMainPAFLLink(UWORD(0x100A + 10 * c + b), UWORD(MAIN_PAFL_LEFT_GAIN + 10 * c + b));
            QueueMainPAFLLink(UWORD(0x1046 + 10 * c + b), UWORD(MAIN_PAFL_RIGHT_GAIN + 10 * c + b));
        }
    }
    for (int b = 0; b < NUMBER_OF_PAFL_BUSES; ++b)
    {
        QueueMainPAFLLink(UWORD(0x1000 + b), UWORD(TARGET_PAFL_MIX + b));
    }
}

void cMixMixer::NewMixerConfiguration(const sMixerConfigurationSettings* previous)
{
    const UBYTE keep = previous ? cAudioCoreRX::GetResetFromBus(*previous, mConfig) : 0;
    mDriver->SetMixSourcePoint(mConfig);
    for (int bus = 0; bus < NUMBER_OF_BUSES; ++bus)
    {
        const UBYTE safe = mAttributes[bus].mSIPSafe;
        mAttributes[bus].Reset(mConfig.mMainMixMode);
        if (bus < keep)
        {
            mAttributes[bus].mSIPSafe = safe;
        }
    }
    SetUpMixAttributes();
}

void cMixMixer::InformByte(UWORD method, UBYTE value)
{
    PrepareInformMessage(mInformMessage, method, 1);
    mInformMessage.SetDataBufferUBYTE(value, 0);
    InformOtherObjects(mInformMessage);
}

void cMixMixer::GetSIPStatus(const cTVNetMessage& request)
{
    PrepareSyncReply(mReplyMessage, request.mConnectionId, request.mSource, M_REPLY_OK, 1 + NUMBER_OF_BUSES);
    mReplyMessage.SetDataBufferUBYTE(SIP_STATUS_VERSION, 0);
    for (int bus = 0; bus < NUMBER_OF_BUSES; ++bus)
    {
        mReplyMessage.SetDataBufferUBYTE(mAttributes[bus].mSIPSafe, 1 + bus);
    }
    SyscallSendMessage(mReplyMessage);
}

void cMixMixer::SetSIPStatus(const cTVNetMessage& message)
{
    const UBYTE version = message.GetLength() >= 1 ? message.GetDataBufferUBYTE(0) : 0;
    if (version != SIP_STATUS_VERSION)
    {
        TRACE_ERROR("Version number mismatch: %d", int(version));
        return;
    }
    if (!HasParameterData(message, 1 + NUMBER_OF_BUSES, NAME))
    {
        return;
    }
    for (int bus = 0; bus < NUMBER_OF_BUSES; ++bus)
    {
        const UBYTE safe = BoolToUBYTE(message.GetDataBufferUBYTE(1 + bus) != 0);
        if (safe != mAttributes[bus].mSIPSafe)
        {
            mAttributes[bus].mSIPSafe = safe;
            InformByte(UWORD(SIP_SAFE + bus), safe);
        }
    }
}

void cMixMixer::EntrypointMessage(cTVNetMessage& message)
{
    const UWORD method = message.mMethod;
    if (method == GET_SIP_STATUS)
    {
        GetSIPStatus(message);
        return;
    }
    if (method == SET_SIP_STATUS)
    {
        SetSIPStatus(message);
        return;
    }
    if (method >= TARGET_PAFL_MIX && method < TARGET_PAFL_MIX + NUMBER_OF_PAFL_BUSES)
    {
        if (HasParameterData(message, 2, NAME))
        {
            const UBYTE pafl = UBYTE(method - TARGET_PAFL_MIX);
            mTargetPAFLMix[pafl] =
                sChannelStripKey(eChannelStripType(message.GetDataBufferUBYTE(0)), message.GetDataBufferUBYTE(1));
            SetupMixPAFLChannelInfo(pafl);
            InformOtherObjects(message);
        }
        return;
    }
    const bool left = method >= MAIN_PAFL_LEFT_GAIN && method < MAIN_PAFL_RIGHT_GAIN;
    const bool right = method >= MAIN_PAFL_RIGHT_GAIN && method < MAIN_PAFL_RIGHT_GAIN + 60;
    if (left || right)
    {
        if (HasParameterData(message, 2, NAME))
        {
            const int index = method - (left ? MAIN_PAFL_LEFT_GAIN : MAIN_PAFL_RIGHT_GAIN);
            GAIN(&gains)[NUMBER_OF_MAIN_CHANNELS][NUMBER_OF_PAFL_BUSES] = left ? mMainPAFLGainLeft : mMainPAFLGainRight;
            gains[index / NUMBER_OF_PAFL_BUSES][index % NUMBER_OF_PAFL_BUSES] =
                UWORDToGain(message.GetDataBufferUWORD(0));
            InformOtherObjects(message);
        }
        return;
    }
    cNetObject::EntrypointMessage(message);
}

void cMixMixer::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod)
{
    if (sourceMethod >= SIP_SAFE && sourceMethod < SIP_SAFE + NUMBER_OF_BUSES)
    {
        PrepareSyncReply(mReplyMessage, connectionId, handle, method, 1);
        mReplyMessage.SetDataBufferUBYTE(mAttributes[sourceMethod - SIP_SAFE].mSIPSafe, 0);
        SyscallSendMessage(mReplyMessage);
        return;
    }
    cNetObject::UpdateNewObject(connectionId, handle, method, sourceMethod);
}
