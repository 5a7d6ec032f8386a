#include "ReridOdo/Core/MixMixer.h"

#include "AES-Standards/Convert.h"
#include "Common/Qt/NonVolatileStorageManager.h"
#include "QZTCommon/CrossFadeTime.h"
#include "ReridOdo/Core/AudioCoreRX.h"
#include "ReridOdo/Core/ChannelGangingBase.h"
#include "ReridOdo/Core/DCALevelsAndMutes.h"
#include "ReridOdo/Core/FollowPanSettings.h"
#include "ReridOdo/Core/MCADeltaManager.h"
#include "ReridOdo/Core/MixMixerDriver.h"
#include "ReridOdo/Core/Mixer.h"
#include "ReridOdo/Core/PanLookup.h"
#include "ReridOdo/Core/ReridOdoMIDIManager.h"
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
constexpr UBYTE CENTRE_POSITION = 37;

bool IsMain(eMixType kind)
{
    return kind >= MIX_TYPE_MAIN_LEFT && kind <= MIX_TYPE_MAIN_SURROUND_RIGHT;
}
} // namespace

GAIN cMixMixer::Add(GAIN a, GAIN b)
{
    if (a == OFF || b == OFF)
    {
        return OFF;
    }
    const int sum = int(a) + int(b);
    return sum <= OFF ? OFF : GAIN(std::min(sum, 32767));
}

bool cMixMixer::IsGroup(eMixType kind)
{
    return kind <= MIX_TYPE_STEREO_GROUP_RIGHT;
}

void cMixMixer::QueueMainPAFLLink(UWORD sourceParameter, UWORD destinationParameter)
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
                     const sMixerConfigurationSettings& config, cDCALevelsAndMutes* dca, cMCADeltaManager* mca,
                     cChannelGangingBase* ganging, const cReridOdoSceneSafesOrRecallFilter& sceneSafes,
                     const cReridOdoSceneSafesOrRecallFilter& updateFilter, cFollowPanSettings* followPan)
    : cNetObject(NAME, NUMBER_OF_PARAMETERS, true, false), mDriver(driver), mConfig(config), mDCA(dca),
      mMCADeltaManager(mca), mGanging(ganging), mSceneSafes(sceneSafes), mUpdateFilter(updateFilter),
      mFollowPanSettings(followPan), mChangeTracking(NUMBER_OF_BUSES),
      mFirstSentinel(static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)))),
      mAttributes(static_cast<sMixAttributes*>(storage.AllocateBBSRAM(sizeof(sMixAttributes) * NUMBER_OF_BUSES))),
      mSecondSentinel(static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD))))
{
    if (mDCA)
    {
        mDCA->SetMixMixer(this);
    }
    if (mMCADeltaManager)
    {
        mMCADeltaManager->SetMixMixer(this);
    }
    if (mGanging)
    {
        mGanging->SetMixMixer(this);
    }
    if (mFollowPanSettings)
    {
        mFollowPanSettings->RegisterListener(this);
    }
    std::fill(mTargetPAFLMix, mTargetPAFLMix + NUMBER_OF_PAFL_BUSES, sChannelStripKey(MAIN_CHANNEL, 0));
    bool fresh = false;
    if (!storage.AreSentinelsCorrect(mFirstSentinel, FIRST_SENTINEL, mSecondSentinel, SECOND_SENTINEL, NAME))
    {
        for (int bus = 0; bus < NUMBER_OF_BUSES; ++bus)
        {
            mAttributes[bus].Reset(mConfig.mMainMixMode);
        }
        *mFirstSentinel = FIRST_SENTINEL;
        *mSecondSentinel = SECOND_SENTINEL;
        fresh = true;
    }
    for (int c = 0; c < NUMBER_OF_MAIN_CHANNELS; ++c)
    {
        std::fill(mMainPAFLGainLeft[c], mMainPAFLGainLeft[c] + NUMBER_OF_PAFL_BUSES, OFF);
        std::fill(mMainPAFLGainRight[c], mMainPAFLGainRight[c] + NUMBER_OF_PAFL_BUSES, OFF);
    }
    std::fill(mDCAGain, mDCAGain + NUMBER_OF_DCAS, OFF);
    std::fill(mOutputAFLMode, mOutputAFLMode + NUMBER_OF_PAFL_BUSES, true);
    for (auto& row : mRawGains)
    {
        std::fill(row, row + NUMBER_OF_BUSES, OFF);
    }
    SetUpMixAttributes();
    if (fresh)
    {
        SetUpMonoGroupImages();
    }
    mDriver->SetMixSourcePoint(mConfig);
    CreateAssignments();
    RecalculateAll();
}

void cMixMixer::RecalculateAll()
{
    for (int bus = 0; bus < NUMBER_OF_BUSES; ++bus)
    {
        SetThisMixsGains(UBYTE(bus));
        SetMixGain(UBYTE(bus));
    }
}

cMixMixer::~cMixMixer()
{
    Unregister();
    if (mDCA && mDCA->GetMixMixer() == this)
    {
        mDCA->SetMixMixer(nullptr);
    }
    if (mMCADeltaManager && mMCADeltaManager->GetMixMixer() == this)
    {
        mMCADeltaManager->SetMixMixer(nullptr);
    }
    if (mGanging && mGanging->GetMixMixer() == this)
    {
        mGanging->SetMixMixer(nullptr);
    }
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
        SetImageControlGains(mAttributes, left, true);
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
        std::fill(mStashedPAFLState[bus], mStashedPAFLState[bus] + NUMBER_OF_PAFL_BUSES, false);
    }
    SetUpMixAttributes();
    SetUpPanBalanceLevels();
    SetUpMonoGroupImages();
    for (int source = 0; source < NUMBER_OF_BUSES; ++source)
    {
        for (int destination = 0; destination < NUMBER_OF_BUSES; ++destination)
        {
            SetRawGain(UBYTE(source), UBYTE(destination), OFF);
        }
    }
    InformObjectsOfNewSettings();
    for (int bus = 0; bus < NUMBER_OF_BUSES; ++bus)
    {
        SetMixGain(UBYTE(bus));
    }
}

void cMixMixer::SetUpMonoGroupImages()
{
    // The defaults are the L R image; other main modes place a centred
    // group differently (5.1 and L C R + feed the centre alone).
    for (int bus = 0; bus < NUMBER_OF_BUSES; ++bus)
    {
        if (mAttributes[bus].mMixType == MIX_TYPE_MONO_GROUP)
        {
            SetImageControlGains(mAttributes, UBYTE(bus), false);
        }
    }
}

void cMixMixer::SetUpPanBalanceLevels()
{
    for (int bus = 0; bus < NUMBER_OF_BUSES; ++bus)
    {
        sMixAttributes& a = mAttributes[bus];
        if (a.mStereo)
        {
            std::fill(a.mAuxPanGainLeft, a.mAuxPanGainLeft + NUMBER_OF_BUSES, GAIN(0));
            std::fill(a.mAuxPanGainRight, a.mAuxPanGainRight + NUMBER_OF_BUSES, GAIN(0));
            std::fill(a.mMatrixPanGainLeft, a.mMatrixPanGainLeft + NUMBER_OF_BUSES, GAIN(0));
            std::fill(a.mMatrixPanGainRight, a.mMatrixPanGainRight + NUMBER_OF_BUSES, GAIN(0));
            a.mLCRMode = 0;
            a.mMainLeftGain = 0;
            a.mMainRightGain = 0;
            a.mMainCentreGain = OFF;
        }
        else if (a.mMixType == MIX_TYPE_MONO_GROUP)
        {
            a.mPAFLGainLeft = CENTRE_GAIN;
            a.mPAFLGainRight = CENTRE_GAIN;
        }
    }
}

// The calculation

GAIN cMixMixer::CalculateTotalMainGain(UBYTE bus) const
{
    const sMixAttributes& a = mAttributes[bus];
    if (IsChannelMutedByDCAOrSIP(bus))
    {
        return OFF;
    }
    GAIN total = a.mMainGain.mCurrent;
    for (int d = 0; d < NUMBER_OF_DCAS && total != OFF; ++d)
    {
        if (a.mInDCAGroup[d])
        {
            total = Add(total, mDCAGain[d]);
        }
    }
    return total;
}

bool cMixMixer::IsChannelMutedByDCAOrSIP(UBYTE bus) const
{
    const sMixAttributes& a = mAttributes[bus];
    for (int d = 0; d < NUMBER_OF_DCAS; ++d)
    {
        if (a.mInDCAGroup[d] && mDCAMute[d])
        {
            return true;
        }
    }
    if (mDCA && mDCA->GetSoloInPlaceState() == cDCALevelsAndMutes::SIP_ACTIVE && bus < mFirstMonoAuxBus)
    {
        const UBYTE pafl = mDCA->GetSoloInPlacePAFLBus();
        return pafl >= NUMBER_OF_PAFL_BUSES || !a.mPAFLState[pafl];
    }
    return false;
}

GAIN cMixMixer::CalculateGain(UBYTE source, UBYTE destination, GAIN m) const
{
    const sMixAttributes& a = mAttributes[source];
    const eMixType from = a.mMixType;
    const eMixType to = mAttributes[destination].mMixType;
    const bool muted = a.mMute != 0;
    const bool pairHalf = a.mStereo != 0;
    const UBYTE d = destination;
    auto send = [&](const sGainXFade& level, bool pre, GAIN pan)
    { return pre ? Add(level.mCurrent, pan) : Add(Add(m, level.mCurrent), pan); };
    auto mono = [&](GAIN g) { return pairHalf ? Add(g, STEREO_TO_MONO) : g; };
    auto main = [&](GAIN image) { return a.mMainOn && !muted && m != OFF ? Add(m, image) : OFF; };
    if (to == MIX_TYPE_PAFL_LEFT || to == MIX_TYPE_PAFL_RIGHT)
    {
        const int pafl = (destination - mFirstPAFLBus) / 2;
        return pafl >= 0 && pafl < NUMBER_OF_PAFL_BUSES
                   ? CalculatePAFLGain(source, UBYTE(pafl), to == MIX_TYPE_PAFL_LEFT, m)
                   : OFF;
    }
    switch (to)
    {
    case MIX_TYPE_MONO_AUX:
    case MIX_TYPE_MONO_FX_SEND:
        if (!IsGroup(from) || !a.mAuxOn[d] || muted)
        {
            return OFF;
        }
        return mono(send(a.mAuxGain[d], a.mAuxPre[d], 0));
    case MIX_TYPE_STEREO_AUX_LEFT:
    case MIX_TYPE_STEREO_FX_SEND_LEFT:
    case MIX_TYPE_STEREO_AUX_RIGHT:
    case MIX_TYPE_STEREO_FX_SEND_RIGHT:
    {
        const bool left = to == MIX_TYPE_STEREO_AUX_LEFT || to == MIX_TYPE_STEREO_FX_SEND_LEFT;
        if (!IsGroup(from) || (pairHalf && bool(a.mStereoLeft) != left) || !a.mAuxOn[d] || muted)
        {
            return OFF;
        }
        return send(a.mAuxGain[d], a.mAuxPre[d], left ? a.mAuxPanGainLeft[d] : a.mAuxPanGainRight[d]);
    }
    case MIX_TYPE_MAIN_LEFT:
        return from == MIX_TYPE_MONO_GROUP || from == MIX_TYPE_STEREO_GROUP_LEFT ? main(a.mMainLeftGain) : OFF;
    case MIX_TYPE_MAIN_RIGHT:
        return from == MIX_TYPE_MONO_GROUP || from == MIX_TYPE_STEREO_GROUP_RIGHT ? main(a.mMainRightGain) : OFF;
    case MIX_TYPE_MAIN_CENTRE:
        return IsGroup(from) ? main(a.mMainCentreGain) : OFF;
    case MIX_TYPE_MAIN_SURROUND_LEFT:
        return from == MIX_TYPE_MONO_GROUP || from == MIX_TYPE_STEREO_GROUP_LEFT ? main(a.mSurroundLeftGain) : OFF;
    case MIX_TYPE_MAIN_SURROUND_RIGHT:
        return from == MIX_TYPE_MONO_GROUP || from == MIX_TYPE_STEREO_GROUP_RIGHT ? main(a.mSurroundRightGain) : OFF;
    case MIX_TYPE_MAIN_MONO:
    case MIX_TYPE_MAIN_MONO_SUM:
    {
        const bool on = to == MIX_TYPE_MAIN_MONO ? a.mMainMonoOn : a.mMainOn;
        if (!IsGroup(from) || !on || muted || m == OFF)
        {
            return OFF;
        }
        return from == MIX_TYPE_MONO_GROUP ? m : Add(m, STEREO_TO_MONO);
    }
    case MIX_TYPE_MAIN_LFE:
        if (!IsGroup(from) || !a.mMainOn || muted || m == OFF)
        {
            return OFF;
        }
        return from == MIX_TYPE_MONO_GROUP ? Add(m, a.mLFESend) : Add(Add(m, a.mLFESend), STEREO_TO_MONO);
    case MIX_TYPE_MONO_MATRIX:
        if (!a.mMatrixOn[d] || (!a.mMatrixPre[d] && muted))
        {
            return OFF;
        }
        return mono(send(a.mMatrixGain[d], a.mMatrixPre[d], 0));
    case MIX_TYPE_STEREO_MATRIX_LEFT:
    case MIX_TYPE_STEREO_MATRIX_RIGHT:
    {
        const bool left = to == MIX_TYPE_STEREO_MATRIX_LEFT;
        const bool kindAllowed = left
                                     ? (from == MIX_TYPE_MONO_GROUP || from == MIX_TYPE_STEREO_GROUP_LEFT ||
                                        from == MIX_TYPE_MONO_AUX || from == MIX_TYPE_STEREO_AUX_LEFT || IsMain(from))
                                     : (from == MIX_TYPE_MONO_GROUP || from == MIX_TYPE_STEREO_GROUP_RIGHT ||
                                        from == MIX_TYPE_MONO_AUX || from == MIX_TYPE_STEREO_AUX_RIGHT || IsMain(from));
        const bool otherMainHalf =
            mConfig.mMainsStereo && (left ? (from == MIX_TYPE_MAIN_RIGHT || from == MIX_TYPE_MAIN_SURROUND_RIGHT)
                                          : (from == MIX_TYPE_MAIN_LEFT || from == MIX_TYPE_MAIN_SURROUND_LEFT));
        if (!kindAllowed || otherMainHalf || !a.mMatrixOn[d] || (!a.mMatrixPre[d] && muted))
        {
            return OFF;
        }
        return send(a.mMatrixGain[d], a.mMatrixPre[d], left ? a.mMatrixPanGainLeft[d] : a.mMatrixPanGainRight[d]);
    }
    default:
        return OFF;
    }
}

GAIN cMixMixer::CalculatePAFLGain(UBYTE source, UBYTE pafl, bool left, GAIN m) const
{
    const sMixAttributes& a = mAttributes[source];
    if (mPAFLBusMuted[pafl])
    {
        return OFF;
    }
    if (mDefaultMainPAFL[pafl])
    {
        const int c = source - mTargetPAFLBus[pafl];
        if (c < 0 || c >= mTargetPAFLChannels[pafl] || c >= NUMBER_OF_MAIN_CHANNELS || a.mMute || m == OFF)
        {
            return OFF;
        }
        return left ? Add(Add(m, mMainPAFLGainLeft[c][pafl]), a.mOutputBalanceGainLeft)
                    : Add(Add(m, mMainPAFLGainRight[c][pafl]), a.mOutputBalanceGainRight);
    }
    if (a.mStereo && bool(a.mStereoLeft) != left)
    {
        return OFF;
    }
    if (!IsPAFLActive(source, pafl))
    {
        return OFF;
    }
    const bool afl = IsInputSide(source) ? mInputAFLMode[pafl] : mOutputAFLMode[pafl];
    if (!afl)
    {
        return 0;
    }
    if (a.mMute)
    {
        return OFF;
    }
    const bool panned = a.mMixType == MIX_TYPE_MONO_GROUP ||
                        a.mMixType == (left ? MIX_TYPE_STEREO_GROUP_LEFT : MIX_TYPE_STEREO_GROUP_RIGHT);
    const GAIN g = panned ? Add(m, left ? a.mPAFLGainLeft : a.mPAFLGainRight) : m;
    return Add(g, left ? a.mOutputBalanceGainLeft : a.mOutputBalanceGainRight);
}

void cMixMixer::SetPAFLRoutes(UBYTE bus, UBYTE pafl)
{
    if (!IsValidPAFL(pafl))
    {
        return;
    }
    const GAIN m = CalculateTotalMainGain(bus);
    for (int half = 0; half < 2; ++half)
    {
        const int destination = mFirstPAFLBus + 2 * pafl + half;
        if (destination < NUMBER_OF_BUSES)
        {
            SetRawGain(bus, UBYTE(destination), CalculatePAFLGain(bus, pafl, half == 0, m));
        }
    }
}

void cMixMixer::SetPAFLRoutesOfEveryBus(UBYTE pafl)
{
    for (int bus = 0; bus < NUMBER_OF_BUSES; ++bus)
    {
        SetPAFLRoutes(UBYTE(bus), pafl);
    }
}

void cMixMixer::SetThisMixsGains(UBYTE bus)
{
    const sMixAttributes& a = mAttributes[bus];
    const GAIN m = CalculateTotalMainGain(bus);
    auto route = [&](UBYTE source, UBYTE destination)
    { SetRawGain(source, destination, CalculateGain(source, destination, m)); };
    if (a.mMixType == MIX_TYPE_MONO_GROUP || a.mMixType == MIX_TYPE_STEREO_GROUP_LEFT)
    {
        const int halves = a.mMixType == MIX_TYPE_STEREO_GROUP_LEFT && bus + 1 < NUMBER_OF_BUSES ? 2 : 1;
        for (int half = 0; half < halves; ++half)
        {
            const UBYTE source = UBYTE(bus + half);
            for (int i = 0; i < mConfig.GetNumberOfActiveMainMixChannels(); ++i)
            {
                route(source, UBYTE(mFirstMainBus + i));
            }
            for (int d = mFirstMonoFXSendBus; d < mFirstMainBus; ++d)
            {
                route(source, UBYTE(d));
            }
        }
    }
    for (int d = mFirstMonoMatrixBus; d < NUMBER_OF_BUSES; ++d)
    {
        switch (a.mMixType)
        {
        case MIX_TYPE_MONO_GROUP:
        case MIX_TYPE_MONO_AUX:
        case MIX_TYPE_MAIN_CENTRE:
        case MIX_TYPE_MAIN_MONO:
        case MIX_TYPE_MAIN_MONO_SUM:
        case MIX_TYPE_MAIN_LFE:
        case MIX_TYPE_MAIN_RIGHT:
        case MIX_TYPE_MAIN_SURROUND_RIGHT:
            route(bus, UBYTE(d));
            break;
        case MIX_TYPE_MAIN_LEFT:
        case MIX_TYPE_MAIN_SURROUND_LEFT:
            route(bus, UBYTE(d));
            if (mConfig.mMainsStereo && bus + 1 < NUMBER_OF_BUSES)
            {
                route(UBYTE(bus + 1), UBYTE(d));
            }
            break;
        case MIX_TYPE_STEREO_GROUP_LEFT:
        case MIX_TYPE_STEREO_AUX_LEFT:
            route(bus, UBYTE(d));
            if (bus + 1 < NUMBER_OF_BUSES)
            {
                route(UBYTE(bus + 1), UBYTE(d));
            }
            break;
        default:
            break;
        }
    }
    for (UBYTE pafl = 0; pafl < NUMBER_OF_PAFL_BUSES && IsValidPAFL(pafl); ++pafl)
    {
        for (int half = 0; half < (IsPairLeft(bus) ? 2 : 1); ++half)
        {
            SetPAFLRoutes(UBYTE(bus + half), pafl);
        }
    }
}

// Gangs

std::vector<UBYTE> cMixMixer::GangMembers(UBYTE bus, UBYTE sChannelGang::sAttributes::*attribute) const
{
    std::vector<UBYTE> members;
    if (!mGanging || !mGanging->IsMixInGang(bus))
    {
        return members;
    }
    const sChannelGang* gang = mGanging->GetGang(mGanging->GetMixGangNumber(bus));
    if (!gang || !(gang->mAttributes.*attribute))
    {
        return members;
    }
    for (UBYTE slot : gang->mMembers)
    {
        if (slot == sChannelGang::EMPTY)
        {
            continue;
        }
        const UBYTE member = mConfig.GetNumberOfMixChannel(eChannelStripType(gang->mStripType), slot);
        if (member < NUMBER_OF_BUSES && member != bus)
        {
            members.push_back(member);
        }
    }
    return members;
}

void cMixMixer::InformGain(UWORD method, GAIN gain, UWORD frames)
{
    PrepareInformMessage(mInformMessage, method, 4);
    mInformMessage.SetDataBufferUWORD(GainToUWORD(gain), 0);
    mInformMessage.SetDataBufferUWORD(frames, 2);
    InformOtherObjects(mInformMessage);
}

void cMixMixer::SyncMainGain(UBYTE from, UBYTE to)
{
    if (from < NUMBER_OF_BUSES && to < NUMBER_OF_BUSES)
    {
        const GAIN gain = mAttributes[from].mMainGain.mCurrent;
        SetMixGain(to, gain, 0);
        InformGain(UWORD(MASTER_GAIN + to), gain, 0);
    }
}

void cMixMixer::SyncMainMute(UBYTE from, UBYTE to)
{
    if (from < NUMBER_OF_BUSES && to < NUMBER_OF_BUSES)
    {
        SetMixMute(to, mAttributes[from].mMute != 0);
        InformByte(UWORD(MUTE + to), mAttributes[to].mMute);
    }
}

void cMixMixer::SyncMainRouting(UBYTE from, UBYTE to)
{
    if (from >= NUMBER_OF_BUSES || to >= NUMBER_OF_BUSES)
    {
        return;
    }
    const sMixAttributes& a = mAttributes[from];
    for (UBYTE sMixAttributes::*field : {&sMixAttributes::mMainOn, &sMixAttributes::mMainMonoOn})
    {
        mAttributes[to].*field = a.*field;
        if (mAttributes[to].mMixType == MIX_TYPE_STEREO_GROUP_LEFT && to + 1 < NUMBER_OF_BUSES)
        {
            mAttributes[to + 1].*field = a.*field;
        }
        SetThisMixsGains(to);
        InformByte(UWORD((field == &sMixAttributes::mMainOn ? MAIN_ON : MAIN_MONO_ON) + to), a.*field);
    }
    if (mConfig.mMainMixMode == MAIN_MIX_MODE_5P1)
    {
        SyncMainLFESend(from, to);
        SyncMainNonLFELevel(from, to);
    }
    for (int d = 0; d < NUMBER_OF_BUSES; ++d)
    {
        const int send = NUMBER_OF_BUSES * to + d;
        SetSendSwitch(&sMixAttributes::mAuxOn, to, UBYTE(d), a.mAuxOn[d] != 0);
        InformByte(UWORD(AUX_ON + send), a.mAuxOn[d]);
        SetSendSwitch(&sMixAttributes::mAuxPre, to, UBYTE(d), a.mAuxPre[d] != 0);
        InformByte(UWORD(AUX_PRE + send), a.mAuxPre[d]);
        SetAuxGain(to, UBYTE(d), a.mAuxGain[d].mCurrent, 0);
        InformWord(UWORD(AUX_GAIN + send), GainToUWORD(a.mAuxGain[d].mCurrent));
    }
    for (int dca = 0; dca < NUMBER_OF_DCAS; ++dca)
    {
        SetDCAGroupAssign(UBYTE(dca), to, a.mInDCAGroup[dca] != 0);
        InformByte(UWORD(IN_DCA_GROUP + NUMBER_OF_BUSES * dca + to), a.mInDCAGroup[dca]);
    }
}

void cMixMixer::SyncMatrix(UBYTE from, UBYTE to)
{
    if (from >= NUMBER_OF_BUSES || to >= NUMBER_OF_BUSES)
    {
        return;
    }
    const sMixAttributes& a = mAttributes[from];
    for (int d = mFirstMonoMatrixBus; d < NUMBER_OF_BUSES; ++d)
    {
        const int send = NUMBER_OF_BUSES * to + d;
        SetSendSwitch(&sMixAttributes::mMatrixOn, to, UBYTE(d), a.mMatrixOn[d] != 0);
        InformByte(UWORD(MATRIX_ON + send), a.mMatrixOn[d]);
        SetSendSwitch(&sMixAttributes::mMatrixPre, to, UBYTE(d), a.mMatrixPre[d] != 0);
        InformByte(UWORD(MATRIX_PRE + send), a.mMatrixPre[d]);
        SetMatrixGain(to, UBYTE(d), a.mMatrixGain[d].mCurrent, 0);
        InformWord(UWORD(MATRIX_GAIN + send), GainToUWORD(a.mMatrixGain[d].mCurrent));
    }
}

// PAFL and solo in place

bool cMixMixer::IsPAFLActive(UBYTE bus, UBYTE pafl) const
{
    if (bus >= NUMBER_OF_BUSES || pafl >= NUMBER_OF_PAFL_BUSES)
    {
        return false;
    }
    if (mAttributes[bus].mPAFLState[pafl])
    {
        return true;
    }
    for (int d = 0; d < NUMBER_OF_DCAS; ++d)
    {
        if (mDCAPAFLState[d][pafl] && mAttributes[bus].mInDCAGroup[d])
        {
            return true;
        }
    }
    return false;
}

bool cMixMixer::IsSelectedActive(UBYTE pafl, bool inputSide) const
{
    if (pafl >= NUMBER_OF_PAFL_BUSES)
    {
        return false;
    }
    for (int bus = 0; bus < NUMBER_OF_BUSES; ++bus)
    {
        if (IsInputSide(UBYTE(bus)) == inputSide && IsPAFLActive(UBYTE(bus), pafl))
        {
            return true;
        }
    }
    return false;
}

bool cMixMixer::GetGlobalPAFLActive(UBYTE pafl) const
{
    return IsSelectedActive(pafl, false);
}

bool cMixMixer::GetGroupPAFLActive(UBYTE pafl) const
{
    return IsSelectedActive(pafl, true);
}

bool cMixMixer::GetGlobalSIPActive() const
{
    const UBYTE pafl = mDCA ? mDCA->GetSoloInPlacePAFLBus() : 0;
    for (int bus = 0; bus < NUMBER_OF_BUSES && pafl < NUMBER_OF_PAFL_BUSES; ++bus)
    {
        if (mAttributes[bus].mPAFLState[pafl] && !mAttributes[bus].mSIPSafe)
        {
            return true;
        }
    }
    return false;
}

bool cMixMixer::AreAnyGroupsInDCAGroup(UBYTE dca) const
{
    for (int bus = 0; bus < mFirstMonoAuxBus && dca < NUMBER_OF_DCAS; ++bus)
    {
        if (mAttributes[bus].mInDCAGroup[dca])
        {
            return true;
        }
    }
    return false;
}

void cMixMixer::ControlPAFLState(UBYTE bus, UBYTE pafl, bool on, bool stereo)
{
    if (on && mDCA)
    {
        if (pafl == 0)
        {
            mDCA->ControlMonitorChannels(mAttributes[bus].mWedgeOn != 0, mAttributes[bus].mIEMOn != 0);
        }
        if (IsInputSide(bus))
        {
            mDCA->CancelPAFLs(true, pafl);
        }
        else
        {
            mDCA->CancelPAFLOverride(pafl);
            mDCA->CancelPAFLs(false, pafl);
        }
    }
    // Set after the cancel, which clears this mixer's selections too.
    for (int half = 0; half < (stereo ? 2 : 1); ++half)
    {
        mAttributes[bus + half].mPAFLState[pafl] = BoolToUBYTE(on);
    }
    if (mDCA)
    {
        mDCA->SetPAFLActiveLEDS(pafl);
    }
    for (int half = 0; half < (stereo ? 2 : 1); ++half)
    {
        SetPAFLRoutes(UBYTE(bus + half), pafl);
    }
}

void cMixMixer::ControlSIPState(UBYTE bus, UBYTE pafl, bool on, bool stereo)
{
    if (!IsInputSide(bus))
    {
        InformByte(UWORD(PAFL_STATE + NUMBER_OF_PAFL_BUSES * bus + pafl), 0);
        return;
    }
    if (on && mDCA->GetSoloInPlaceState() == cDCALevelsAndMutes::SIP_ARMED)
    {
        mDCA->SetSoloInPlaceState(cDCALevelsAndMutes::SIP_ACTIVE, this);
        for (int i = 0; i < mFirstMonoAuxBus; ++i)
        {
            sMixAttributes& a = mAttributes[i];
            if (a.mPAFLState[pafl] != a.mSIPSafe)
            {
                a.mPAFLState[pafl] = a.mSIPSafe;
                InformByte(UWORD(PAFL_STATE + NUMBER_OF_PAFL_BUSES * i + pafl), a.mSIPSafe);
            }
            if (i != bus)
            {
                SetThisMixsGains(UBYTE(i));
                InformByte(UWORD(MUTED_BY_DCA + i), BoolToUBYTE(IsChannelMutedByDCAOrSIP(UBYTE(i))));
            }
        }
    }
    for (int half = 0; half < (stereo ? 2 : 1); ++half)
    {
        mAttributes[bus + half].mPAFLState[pafl] = BoolToUBYTE(on);
    }
    mDCA->SetPAFLActiveLEDS(pafl);
    if (mDCA->GetSoloInPlaceState() != cDCALevelsAndMutes::SIP_ACTIVE)
    {
        return;
    }
    const bool held = mAttributes[bus].mSIPSafe ? mDCA->GetGlobalPAFLActive(pafl) : mDCA->GetGlobalSIPActive();
    if (!on && !held)
    {
        mDCA->SetSoloInPlaceState(cDCALevelsAndMutes::SIP_ARMED, this);
        for (int i = 0; i < mFirstMonoAuxBus; ++i)
        {
            if (mAttributes[i].mPAFLState[pafl])
            {
                mAttributes[i].mPAFLState[pafl] = 0;
                InformByte(UWORD(PAFL_STATE + NUMBER_OF_PAFL_BUSES * i + pafl), 0);
            }
            SetThisMixsGains(UBYTE(i));
            InformByte(UWORD(MUTED_BY_DCA + i), BoolToUBYTE(IsChannelMutedByDCAOrSIP(UBYTE(i))));
        }
    }
    InformByte(UWORD(MUTED_BY_DCA + bus), BoolToUBYTE(IsChannelMutedByDCAOrSIP(bus)));
    SetThisMixsGains(bus);
}

void cMixMixer::CancelPAFLs(UBYTE pafl, bool force, bool recalculateAll)
{
    if (!IsValidPAFL(pafl))
    {
        return;
    }
    for (auto& dca : mDCAPAFLState)
    {
        dca[pafl] = false;
    }
    for (int bus = 0; bus < NUMBER_OF_BUSES; ++bus)
    {
        if (mAttributes[bus].mPAFLState[pafl] || force)
        {
            mAttributes[bus].mPAFLState[pafl] = 0;
            InformByte(UWORD(PAFL_STATE + NUMBER_OF_PAFL_BUSES * bus + pafl), 0);
        }
    }
    for (int bus = 0; bus < NUMBER_OF_BUSES; ++bus)
    {
        if (recalculateAll)
        {
            InformByte(UWORD(MUTED_BY_DCA + bus), BoolToUBYTE(IsChannelMutedByDCAOrSIP(UBYTE(bus))));
            SetThisMixsGains(UBYTE(bus));
            continue;
        }
        for (int half = 0; half < 2; ++half)
        {
            const int destination = mFirstPAFLBus + 2 * pafl + half;
            if (destination < NUMBER_OF_BUSES)
            {
                if (force)
                {
                    SetRawGainAlways(UBYTE(bus), UBYTE(destination), OFF);
                }
                else
                {
                    SetRawGain(UBYTE(bus), UBYTE(destination), OFF);
                }
            }
        }
    }
}

void cMixMixer::StashAndClearMixPAFLS(UBYTE pafl)
{
    if (pafl >= NUMBER_OF_PAFL_BUSES)
    {
        return;
    }
    for (int bus = mFirstMonoAuxBus; bus < NUMBER_OF_BUSES; ++bus)
    {
        sMixAttributes& a = mAttributes[bus];
        mStashedPAFLState[bus][pafl] = a.mPAFLState[pafl] != 0;
        if (a.mPAFLState[pafl])
        {
            a.mPAFLState[pafl] = 0;
            InformByte(UWORD(PAFL_STATE + NUMBER_OF_PAFL_BUSES * bus + pafl), 0);
            SetPAFLRoutes(UBYTE(bus), pafl);
        }
    }
}

void cMixMixer::RestoreMixPAFLS(UBYTE pafl)
{
    if (pafl >= NUMBER_OF_PAFL_BUSES)
    {
        return;
    }
    for (int bus = mFirstMonoAuxBus; bus < NUMBER_OF_BUSES; ++bus)
    {
        sMixAttributes& a = mAttributes[bus];
        a.mPAFLState[pafl] = BoolToUBYTE(mStashedPAFLState[bus][pafl]);
        if (a.mPAFLState[pafl])
        {
            if (pafl == 0 && mDCA)
            {
                mDCA->ControlMonitorChannels(a.mWedgeOn != 0, a.mIEMOn != 0);
            }
            InformByte(UWORD(PAFL_STATE + NUMBER_OF_PAFL_BUSES * bus + pafl), 1);
            SetPAFLRoutes(UBYTE(bus), pafl);
        }
    }
}

void cMixMixer::SetOutputAFLMode(bool afl, UBYTE pafl)
{
    if (pafl < NUMBER_OF_PAFL_BUSES)
    {
        mOutputAFLMode[pafl] = afl;
        for (int bus = mFirstMonoAuxBus; bus < NUMBER_OF_BUSES; ++bus)
        {
            SetPAFLRoutes(UBYTE(bus), pafl);
        }
    }
}

void cMixMixer::SetInputAFLMode(bool afl, UBYTE pafl)
{
    if (pafl < NUMBER_OF_PAFL_BUSES)
    {
        mInputAFLMode[pafl] = afl;
        for (int bus = 0; bus < mFirstMonoAuxBus; ++bus)
        {
            SetPAFLRoutes(UBYTE(bus), pafl);
        }
    }
}

void cMixMixer::SetDefaultMainPAFL(UBYTE pafl, bool on)
{
    if (pafl < NUMBER_OF_PAFL_BUSES)
    {
        mDefaultMainPAFL[pafl] = on;
        SetPAFLRoutesOfEveryBus(pafl);
    }
}

void cMixMixer::MutePAFLBuss(bool mute, UBYTE pafl)
{
    if (IsValidPAFL(pafl))
    {
        mPAFLBusMuted[pafl] = mute;
        SetPAFLRoutesOfEveryBus(pafl);
    }
}

void cMixMixer::SetDCAGroupPAFLState(UBYTE dca, UBYTE pafl, bool on)
{
    if (dca >= NUMBER_OF_DCAS || !IsValidPAFL(pafl))
    {
        return;
    }
    mDCAPAFLState[dca][pafl] = on;
    for (int bus = 0; bus < NUMBER_OF_BUSES; ++bus)
    {
        if (mAttributes[bus].mInDCAGroup[dca])
        {
            SetPAFLRoutes(UBYTE(bus), pafl);
        }
    }
}

void cMixMixer::SoloInPlaceStateChanged()
{
    if (!mDCA)
    {
        return;
    }
    const UBYTE pafl = mDCA->GetSoloInPlacePAFLBus();
    const bool active = mDCA->GetSoloInPlaceState() == cDCALevelsAndMutes::SIP_ACTIVE;
    for (int bus = 0; bus < NUMBER_OF_BUSES && pafl < NUMBER_OF_PAFL_BUSES; ++bus)
    {
        sMixAttributes& a = mAttributes[bus];
        a.mPAFLState[pafl] = active && IsInputSide(UBYTE(bus)) ? a.mSIPSafe : UBYTE(0);
        InformByte(UWORD(PAFL_STATE + NUMBER_OF_PAFL_BUSES * bus + pafl), a.mPAFLState[pafl]);
        SetThisMixsGains(UBYTE(bus));
        InformByte(UWORD(MUTED_BY_DCA + bus), BoolToUBYTE(IsChannelMutedByDCAOrSIP(UBYTE(bus))));
    }
}

void cMixMixer::HandlePAFLState(cTVNetMessage& message, UWORD index, bool mirror)
{
    const UBYTE bus = UBYTE(index / NUMBER_OF_PAFL_BUSES);
    const UBYTE pafl = UBYTE(index % NUMBER_OF_PAFL_BUSES);
    const bool on = UBYTEToBool(message.GetDataBufferUBYTE(0));
    if (IsValidPAFL(pafl) && (mAttributes[bus].mPAFLState[pafl] != 0) != on)
    {
        if (mDCA && mDCA->GetSoloInPlaceState() != 0 && pafl == mDCA->GetSoloInPlacePAFLBus())
        {
            ControlSIPState(bus, pafl, on, IsPairLeft(bus));
        }
        else
        {
            ControlPAFLState(bus, pafl, on, IsPairLeft(bus));
        }
    }
    const UBYTE stored = mAttributes[bus].mPAFLState[pafl];
    message.SetDataBufferUBYTE(stored, 0);
    InformOtherObjects(message);
    InformByte(UWORD((mirror ? PAFL_STATE : PAFL_STATE_MIRROR) + index), stored);
}

void cMixMixer::SetMixGain(UBYTE bus)
{
    const sMixAttributes& a = mAttributes[bus];
    GAIN g = a.mMute ? OFF : CalculateTotalMainGain(bus);
    if (a.mStereo)
    {
        g = Add(g, a.mStereoLeft ? a.mOutputBalanceGainLeft : a.mOutputBalanceGainRight);
    }
    mDriver->SetMixGain(bus, g);
}

void cMixMixer::SetRawGain(UBYTE source, UBYTE destination, GAIN gain)
{
    if (mRawGains[source][destination] != gain)
    {
        SetRawGainAlways(source, destination, gain);
    }
}

void cMixMixer::SetRawGainAlways(UBYTE source, UBYTE destination, GAIN gain)
{
    mRawGains[source][destination] = gain;
    mDriver->SetMatrixGain(source, destination, gain);
    PrepareInformMessage(mInformMessage, UWORD(RAW_GAIN + NUMBER_OF_BUSES * destination + source), 2);
    mInformMessage.SetDataBufferUWORD(GainToUWORD(gain), 0);
    InformOtherObjects(mInformMessage);
}

// Setters

void cMixMixer::SetMixGain(UBYTE bus, GAIN gain, UWORD frames)
{
    if (mAttributes[bus].mMainGain.mCurrent == gain)
    {
        return;
    }
    const int halves = IsPairLeft(bus) ? 2 : 1;
    for (int half = 0; half < halves; ++half)
    {
        mAttributes[bus + half].mMainGain.SetGain(gain, frames);
        SetMixGain(UBYTE(bus + half));
    }
    SetThisMixsGains(bus);
    mFadeActive = mFadeActive || frames != 0;
}

void cMixMixer::SetMixMute(UBYTE bus, bool mute)
{
    const int halves = IsPairLeft(bus) ? 2 : 1;
    for (int half = 0; half < halves; ++half)
    {
        mAttributes[bus + half].mMute = BoolToUBYTE(mute);
        SetMixGain(UBYTE(bus + half));
    }
    SetThisMixsGains(bus);
}

void cMixMixer::SetAuxGain(UBYTE source, UBYTE destination, GAIN gain, UWORD frames)
{
    const bool stereoDestination =
        destination + 1 < NUMBER_OF_BUSES && (IsStereoLeftKind(destination, MIX_TYPE_STEREO_AUX_LEFT) ||
                                              IsStereoLeftKind(destination, MIX_TYPE_STEREO_FX_SEND_LEFT));
    const int halves = IsPairLeft(source) ? 2 : 1;
    for (int half = 0; half < halves; ++half)
    {
        sMixAttributes& a = mAttributes[source + half];
        a.mAuxGain[destination].SetGain(gain, frames);
        if (stereoDestination)
        {
            a.mAuxGain[destination + 1].SetGain(gain, frames);
        }
    }
    SetThisMixsGains(source);
    mFadeActive = mFadeActive || frames != 0;
}

void cMixMixer::SetMatrixGain(UBYTE source, UBYTE destination, GAIN gain, UWORD frames)
{
    const bool stereoDestination =
        destination + 1 < NUMBER_OF_BUSES && IsStereoLeftKind(destination, MIX_TYPE_STEREO_MATRIX_LEFT);
    const eMixType kind = mAttributes[source].mMixType;
    const bool withRight =
        source + 1 < NUMBER_OF_BUSES &&
        (kind == MIX_TYPE_STEREO_GROUP_LEFT || kind == MIX_TYPE_STEREO_AUX_LEFT ||
         (mConfig.mMainsStereo && (kind == MIX_TYPE_MAIN_LEFT || kind == MIX_TYPE_MAIN_SURROUND_LEFT)));
    for (int half = 0; half < (withRight ? 2 : 1); ++half)
    {
        sMixAttributes& a = mAttributes[source + half];
        a.mMatrixGain[destination].SetGain(gain, frames);
        if (stereoDestination)
        {
            a.mMatrixGain[destination + 1].SetGain(gain, frames);
        }
    }
    SetThisMixsGains(source);
    mFadeActive = mFadeActive || frames != 0;
}

void cMixMixer::SetSendSwitch(UBYTE (sMixAttributes::*field)[NUMBER_OF_BUSES], UBYTE source, UBYTE destination, bool on)
{
    const eMixType to = mAttributes[destination].mMixType;
    const bool stereoDestination =
        destination + 1 < NUMBER_OF_BUSES &&
        (to == MIX_TYPE_STEREO_AUX_LEFT || to == MIX_TYPE_STEREO_FX_SEND_LEFT || to == MIX_TYPE_STEREO_MATRIX_LEFT);
    const int halves = IsPairLeft(source) ? 2 : 1;
    for (int half = 0; half < halves; ++half)
    {
        (mAttributes[source + half].*field)[destination] = BoolToUBYTE(on);
        if (stereoDestination)
        {
            (mAttributes[source + half].*field)[destination + 1] = BoolToUBYTE(on);
        }
    }
    SetThisMixsGains(source);
}

void cMixMixer::SetDCAGroupGain(UBYTE dca, GAIN gain)
{
    if (dca >= NUMBER_OF_DCAS)
    {
        return;
    }
    mDCAGain[dca] = gain;
    for (int bus = 0; bus < NUMBER_OF_BUSES; ++bus)
    {
        if (mAttributes[bus].mInDCAGroup[dca])
        {
            SetMixGain(UBYTE(bus));
            SetThisMixsGains(UBYTE(bus));
        }
    }
}

void cMixMixer::SetDCAGroupMute(UBYTE dca, bool mute)
{
    if (dca >= NUMBER_OF_DCAS)
    {
        return;
    }
    mDCAMute[dca] = mute;
    for (int bus = 0; bus < NUMBER_OF_BUSES; ++bus)
    {
        if (mAttributes[bus].mInDCAGroup[dca])
        {
            SetMixGain(UBYTE(bus));
            SetThisMixsGains(UBYTE(bus));
            InformByte(UWORD(MUTED_BY_DCA + bus), BoolToUBYTE(IsChannelMutedByDCAOrSIP(UBYTE(bus))));
        }
    }
}

void cMixMixer::SetDCAGroupAssign(UBYTE dca, UBYTE bus, bool on)
{
    const int halves = IsPairLeft(bus) ? 2 : 1;
    for (int half = 0; half < halves; ++half)
    {
        const UBYTE channel = UBYTE(bus + half);
        mAttributes[channel].mInDCAGroup[dca] = BoolToUBYTE(on);
        SetMixGain(channel);
        InformByte(UWORD(MUTED_BY_DCA + channel), BoolToUBYTE(IsChannelMutedByDCAOrSIP(channel)));
    }
    SetThisMixsGains(bus);
    if (mDCA)
    {
        mDCA->SetPAFLActiveLEDS();
    }
}

void cMixMixer::SetPanGains(sPanXFade (sMixAttributes::*pans)[NUMBER_OF_BUSES],
                            GAIN (sMixAttributes::*lefts)[NUMBER_OF_BUSES],
                            GAIN (sMixAttributes::*rights)[NUMBER_OF_BUSES], sMixAttributes* records, UBYTE bus,
                            UBYTE destination, bool stereoSource)
{
    const UWORD word = (records[bus].*pans)[destination].mCurrent;
    if (word > sPanXFade::HIGHEST)
    {
        TRACE_ERROR("Value Out of Range = %d", int(word >> 8));
        return;
    }
    GAIN left = 0;
    GAIN right = 0;
    if (stereoSource)
    {
        cPanLookup::GetBalanceGains(left, right, UBYTE(word >> 8));
    }
    else
    {
        cPanLookup::GetPanGains(left, right, UBYTE(word >> 8));
    }
    const int halves = stereoSource && bus + 1 < NUMBER_OF_BUSES ? 2 : 1;
    for (int half = 0; half < halves; ++half)
    {
        (records[bus + half].*lefts)[destination] = left;
        // The last bus has no right partner inside the 64 entries.
        if (destination + 1 < NUMBER_OF_BUSES)
        {
            (records[bus + half].*rights)[destination + 1] = right;
        }
    }
    if (records == mAttributes && !mStoringStatus)
    {
        SetThisMixsGains(bus);
    }
}

void cMixMixer::SetAuxPanGains(sMixAttributes* records, UBYTE bus, UBYTE destination, bool stereoSource)
{
    SetPanGains(&sMixAttributes::mAuxPan, &sMixAttributes::mAuxPanGainLeft, &sMixAttributes::mAuxPanGainRight, records,
                bus, destination, stereoSource);
}

void cMixMixer::SetMatrixPanGains(sMixAttributes* records, UBYTE bus, UBYTE destination, bool stereoSource)
{
    SetPanGains(&sMixAttributes::mMatrixPan, &sMixAttributes::mMatrixPanGainLeft, &sMixAttributes::mMatrixPanGainRight,
                records, bus, destination, stereoSource);
}

void cMixMixer::SetOutputBalance(sMixAttributes* records, UBYTE bus, UWORD position)
{
    const UBYTE value = UBYTE(position & 0xFF);
    records[bus].mOutputBalance = value;
    if (value > cPanLookup::HIGHEST_POSITION)
    {
        TRACE_ERROR("Value Out of Range = %d", int(value));
        return;
    }
    GAIN left = 0;
    GAIN right = 0;
    cPanLookup::GetBalanceGains(left, right, value);
    records[bus].mOutputBalanceGainLeft = left;
    // Only the left bus of a stereo pair has a right partner to balance.
    if (IsPairLeft(bus))
    {
        records[bus + 1].mOutputBalanceGainRight = right;
    }
}

// Images

void cMixMixer::SetImageOfBus(sMixAttributes* records, UBYTE bus, void (*law)(cMixer::sImage&))
{
    const bool stereo = IsPairLeftIn(records, bus);
    cMixer::sImage image = cMixer::ImageOf(records[bus]);
    image.mStereo = stereo;
    law(image);
    cMixer::SetImage(records[bus], image);
    if (stereo)
    {
        cMixer::SetImage(records[bus + 1], image);
    }
}

void cMixMixer::SetImageControlGains(sMixAttributes* records, UBYTE bus, bool stereo)
{
    stereo = stereo && bus + 1 < NUMBER_OF_BUSES;
    switch (mConfig.mMainMixMode)
    {
    case MAIN_MIX_MODE_NONE:
        break;
    case MAIN_MIX_MODE_LR:
    case MAIN_MIX_MODE_LR_MSUM:
    case MAIN_MIX_MODE_LR_M:
    case MAIN_MIX_MODE_LCR:
        // Each half of a pair follows its own position.
        for (int half = 0; half <= (stereo ? 1 : 0); ++half)
        {
            sMixAttributes& a = records[bus + half];
            cMixer::sImage image = cMixer::ImageOf(a);
            if (mConfig.mMainMixMode == MAIN_MIX_MODE_LCR)
            {
                cMixer::CalculateLCRImage(image);
            }
            else
            {
                cMixer::CalculateLRImage(image);
            }
            cMixer::SetImage(a, image);
        }
        break;
    case MAIN_MIX_MODE_5P1:
        Calculate5P1Surround(records, bus);
        break;
    case MAIN_MIX_MODE_LCR_PLUS:
        CalculateLCRPlus(records, bus);
        break;
    default:
        TRACE_ERROR("Unknown Main Mix Mode");
        break;
    }
}

void cMixMixer::Calculate5P1Surround(sMixAttributes* records, UBYTE bus)
{
    SetImageOfBus(records, bus, &cMixer::Calculate5P1Image);
}

void cMixMixer::CalculateLCRPlus(sMixAttributes* records, UBYTE bus)
{
    SetImageOfBus(records, bus, &cMixer::CalculateLCRPlusImage);
}

void cMixMixer::SetImageControl(sPanXFade sMixAttributes::*control, sMixAttributes* records, UBYTE bus, UWORD word,
                                UWORD frames)
{
    const bool stereo = IsPairLeftIn(records, bus);
    (records[bus].*control).mTarget = word;
    if (stereo)
    {
        (records[bus + 1].*control).mTarget = word;
    }
    if (frames != 0)
    {
        (records[bus].*control).CalculateFrameDelta(frames);
        mFadeActive = true;
        return;
    }
    (records[bus].*control).mCurrent = word;
    if (stereo)
    {
        (records[bus + 1].*control).mCurrent = word;
    }
    SetImageControlGains(records, bus, stereo);
}

void cMixMixer::SetImageControl1(sMixAttributes* records, UBYTE bus, UWORD word, UWORD frames)
{
    SetImageControl(&sMixAttributes::mImageControl1, records, bus, word, frames);
}

void cMixMixer::SetImageControl2(sMixAttributes* records, UBYTE bus, UWORD word, UWORD frames)
{
    SetImageControl(&sMixAttributes::mImageControl2, records, bus, word, frames);
}

void cMixMixer::SetLCRMode(sMixAttributes* records, UBYTE bus, ULONG mode)
{
    const bool stereo = IsPairLeftIn(records, bus);
    records[bus].mLCRMode = mode;
    if (stereo)
    {
        records[bus + 1].mLCRMode = mode;
    }
    SetImageControlGains(records, bus, stereo);
}

void cMixMixer::SetMainDivergence(sMixAttributes* records, UBYTE bus, UWORD word)
{
    const bool stereo = IsPairLeftIn(records, bus);
    records[bus].mDivergence = word;
    if (stereo)
    {
        records[bus + 1].mDivergence = word;
    }
    SetImageControlGains(records, bus, stereo);
}

void cMixMixer::SetMainLFESend(UBYTE bus, GAIN gain)
{
    mAttributes[bus].mLFESend = gain;
    if (IsPairLeft(bus))
    {
        mAttributes[bus + 1].mLFESend = gain;
    }
    SetThisMixsGains(bus);
}

void cMixMixer::SetMainNonLFELevel(UBYTE bus, GAIN gain)
{
    const bool stereo = IsPairLeft(bus);
    mAttributes[bus].mNonLFELevel = gain;
    if (stereo)
    {
        mAttributes[bus + 1].mNonLFELevel = gain;
    }
    SetImageControlGains(mAttributes, bus, stereo);
    SetThisMixsGains(bus);
}

void cMixMixer::SyncMainDivergence(UBYTE from, UBYTE to)
{
    if (from >= NUMBER_OF_BUSES || to >= NUMBER_OF_BUSES)
    {
        return;
    }
    SetMainDivergence(mAttributes, to, mAttributes[from].mDivergence);
    SetThisMixsGains(to);
    InformWord(UWORD(DIVERGENCE + to), UWORD(mAttributes[from].mDivergence >> 8));
}

void cMixMixer::SyncMainLFESend(UBYTE from, UBYTE to)
{
    if (from >= NUMBER_OF_BUSES || to >= NUMBER_OF_BUSES)
    {
        return;
    }
    SetMainLFESend(to, mAttributes[from].mLFESend);
    InformWord(UWORD(LFE_SEND + to), GainToUWORD(mAttributes[from].mLFESend));
}

void cMixMixer::SyncMainNonLFELevel(UBYTE from, UBYTE to)
{
    if (from >= NUMBER_OF_BUSES || to >= NUMBER_OF_BUSES)
    {
        return;
    }
    SetMainNonLFELevel(to, mAttributes[from].mNonLFELevel);
    InformWord(UWORD(NON_LFE_LEVEL + to), GainToUWORD(mAttributes[from].mNonLFELevel));
}

bool cMixMixer::HandleImage(const cTVNetMessage& message)
{
    const UWORD method = message.mMethod;
    const UBYTE bus = UBYTE((method - IMAGE_CONTROL_1) % NUMBER_OF_BUSES);
    const UWORD family = UWORD(method - bus);
    if (!HasParameterData(message, family == LCR_MODE ? 1 : 2, NAME))
    {
        return false;
    }
    if (family == LCR_MODE)
    {
        const UBYTE mode = message.GetDataBufferUBYTE(0);
        if (mode > cMixer::LCR_MODE_LCR_PLUS)
        {
            TRACE_ERROR("LCR mode out of range: %d", int(mode));
            return false;
        }
        SetLCRMode(mAttributes, bus, mode);
        Mark(bus, FLAG_IMAGE);
        SetThisMixsGains(bus);
        return true;
    }
    if (family == LFE_SEND || family == NON_LFE_LEVEL)
    {
        const GAIN gain = UWORDToGain(message.GetDataBufferUWORD(0));
        const bool lfe = family == LFE_SEND;
        lfe ? SetMainLFESend(bus, gain) : SetMainNonLFELevel(bus, gain);
        Mark(bus, FLAG_GAIN);
        for (UBYTE member : GangMembers(bus, &sChannelGang::sAttributes::mRouting))
        {
            lfe ? SetMainLFESend(member, gain) : SetMainNonLFELevel(member, gain);
            Mark(member, FLAG_GAIN);
            InformWord(UWORD(family + member), message.GetDataBufferUWORD(0));
        }
        return true;
    }
    const bool faded = family != DIVERGENCE && message.GetLength() >= 6;
    const UWORD position = message.GetDataBufferUWORD(faded ? 2 : 0);
    const UWORD frames = faded ? message.GetDataBufferUWORD(4) : 0;
    if (position > cPanLookup::HIGHEST_POSITION)
    {
        TRACE_ERROR("Pan position out of range: %d", int(position));
        return false;
    }
    const UWORD word = UWORD(position << 8);
    auto set = [this, family, word, frames](UBYTE b)
    {
        if (family == DIVERGENCE)
        {
            SetMainDivergence(mAttributes, b, word);
        }
        else
        {
            SetImageControl(family == IMAGE_CONTROL_1 ? &sMixAttributes::mImageControl1
                                                      : &sMixAttributes::mImageControl2,
                            mAttributes, b, word, frames);
        }
        Mark(b, FLAG_IMAGE);
        SetThisMixsGains(b);
        if (family == IMAGE_CONTROL_1)
        {
            UpdateFollowPan(b, mAttributes[b].mImageControl1, frames);
        }
    };
    set(bus);
    if (frames != 0)
    {
        return true;
    }
    for (UBYTE member : GangMembers(bus, &sChannelGang::sAttributes::mPans))
    {
        set(member);
        InformWord(UWORD(family + member), position);
    }
    return true;
}

bool cMixMixer::HandlePan(const cTVNetMessage& message, bool matrix, UBYTE bus, UBYTE destination)
{
    if (RefuseFollowPan(message.mMethod, matrix, bus, destination))
    {
        return false;
    }
    const bool faded = message.GetLength() >= 6;
    const UWORD position = message.GetDataBufferUWORD(faded ? 2 : 0);
    const UWORD frames = faded ? message.GetDataBufferUWORD(4) : 0;
    if (position > cPanLookup::HIGHEST_POSITION)
    {
        TRACE_ERROR("Pan position out of range: %d", int(position));
        return false;
    }
    const UWORD word = UWORD(position << 8);
    matrix ? SetMatrixPan(mAttributes, bus, destination, word, frames)
           : SetAuxPan(mAttributes, bus, destination, word, frames);
    // A fading pan's gang members follow once it has been set at once.
    if (frames != 0)
    {
        return true;
    }
    const UWORD family = matrix ? MATRIX_PAN : AUX_PAN;
    for (UBYTE member : GangMembers(bus, &sChannelGang::sAttributes::mPans))
    {
        matrix ? SetMatrixPan(mAttributes, member, destination, word, 0)
               : SetAuxPan(mAttributes, member, destination, word, 0);
        InformWord(UWORD(family + NUMBER_OF_BUSES * member + destination), position);
    }
    return true;
}

void cMixMixer::RampBus(UBYTE bus, bool& moved)
{
    sMixAttributes& a = mAttributes[bus];
    bool changed = false;
    auto ramp = [&](sGainXFade& fade)
    {
        if (fade.mCurrent != fade.mTarget)
        {
            fade.RampGain();
            changed = true;
        }
    };
    ramp(a.mMainGain);
    // A pair's image moves on its left bus and is copied to the right.
    if (!a.mStereo || a.mStereoLeft)
    {
        for (sPanXFade sMixAttributes::*control : {&sMixAttributes::mImageControl1, &sMixAttributes::mImageControl2})
        {
            sPanXFade& image = a.*control;
            if (image.mCurrent != image.mTarget)
            {
                image.RampPan();
                changed = true;
                if (IsPairLeft(bus))
                {
                    (mAttributes[bus + 1].*control).mCurrent = image.mCurrent;
                }
                SetImageControlGains(mAttributes, bus, IsPairLeft(bus));
                const UWORD family = control == &sMixAttributes::mImageControl1 ? IMAGE_CONTROL_1 : IMAGE_CONTROL_2;
                InformWord(UWORD(family + bus), image.GetCurrentPosition());
            }
        }
    }
    for (int d = 0; d < NUMBER_OF_BUSES; ++d)
    {
        ramp(a.mAuxGain[d]);
        ramp(a.mMatrixGain[d]);
        for (bool matrix : {false, true})
        {
            sPanXFade& pan = matrix ? a.mMatrixPan[d] : a.mAuxPan[d];
            if (pan.mCurrent != pan.mTarget)
            {
                pan.RampPan();
                changed = true;
                if (matrix)
                {
                    SetMatrixPanGains(mAttributes, bus, UBYTE(d), IsPairLeft(bus));
                }
                else
                {
                    SetAuxPanGains(mAttributes, bus, UBYTE(d), IsPairLeft(bus));
                }
                InformWord(UWORD((matrix ? MATRIX_PAN : AUX_PAN) + NUMBER_OF_BUSES * bus + d),
                           pan.GetCurrentPosition());
            }
        }
    }
    if (changed)
    {
        SetMixGain(bus);
        moved = true;
    }
}

void cMixMixer::ActionTick()
{
    if (!mFadeActive || SuppressEditorLocalDependencies() || --mTickDivider != 0)
    {
        return;
    }
    mTickDivider = 4;
    bool moved = false;
    for (int bus = 0; bus < NUMBER_OF_BUSES; ++bus)
    {
        bool busMoved = false;
        RampBus(UBYTE(bus), busMoved);
        moved = moved || busMoved;
    }
    if (moved)
    {
        // Right halves move with their left buses; recalculating every bus
        // keeps the routes of both.
        for (int bus = 0; bus < NUMBER_OF_BUSES; ++bus)
        {
            SetThisMixsGains(UBYTE(bus));
        }
    }
    mFadeActive = moved;
}

// Messages

bool cMixMixer::HandleParameter(cTVNetMessage& message)
{
    const UWORD method = message.mMethod;
    auto in = [method](UWORD first, int count, int& index)
    {
        index = int(method) - first;
        return index >= 0 && index < count;
    };
    int index = 0;
    const int routes = NUMBER_OF_BUSES * NUMBER_OF_BUSES;
    const bool isGain = in(RAW_GAIN, routes, index) || in(MASTER_GAIN, NUMBER_OF_BUSES, index) ||
                        in(AUX_GAIN, routes, index) || in(MATRIX_GAIN, routes, index) || in(AUX_PAN, routes, index) ||
                        in(MATRIX_PAN, routes, index) || in(OUTPUT_BALANCE, NUMBER_OF_BUSES, index);
    if (!HasParameterData(message, isGain ? 2 : 1, NAME))
    {
        return false;
    }
    const UWORD word = message.GetDataBufferUWORD(0);
    const bool on = UBYTEToBool(message.GetDataBufferUBYTE(0));
    const UWORD frames = message.GetLength() >= 4 ? message.GetDataBufferUWORD(2) : 0;
    if (in(AUX_PAN, routes, index) || in(MATRIX_PAN, routes, index))
    {
        return HandlePan(message, method >= MATRIX_PAN, UBYTE(index / NUMBER_OF_BUSES), UBYTE(index % NUMBER_OF_BUSES));
    }
    if (in(OUTPUT_BALANCE, NUMBER_OF_BUSES, index))
    {
        const UBYTE bus = UBYTE(index);
        SetOutputBalance(mAttributes, bus, word);
        Mark(bus, FLAG_IMAGE);
        for (int half = 0; half < (IsPairLeft(bus) ? 2 : 1); ++half)
        {
            SetMixGain(UBYTE(bus + half));
            SetThisMixsGains(UBYTE(bus + half));
        }
        return true;
    }
    if (in(RAW_GAIN, routes, index))
    {
        const UBYTE source = UBYTE(index % NUMBER_OF_BUSES);
        const UBYTE destination = UBYTE(index / NUMBER_OF_BUSES);
        mRawGains[source][destination] = UWORDToGain(word);
        mDriver->SetMatrixGain(source, destination, UWORDToGain(word));
    }
    else if (in(MASTER_GAIN, NUMBER_OF_BUSES, index))
    {
        SetMixGain(UBYTE(index), UWORDToGain(word), frames);
        Mark(UBYTE(index), FLAG_GAIN);
        for (UBYTE member : GangMembers(UBYTE(index), &sChannelGang::sAttributes::mFader))
        {
            SetMixGain(member, UWORDToGain(word), frames);
            InformGain(UWORD(MASTER_GAIN + member), UWORDToGain(word), frames);
        }
        if (mMIDIManager)
        {
            mMIDIManager->SendMixMainGain(UBYTE(index), word);
        }
    }
    else if (in(MUTE, NUMBER_OF_BUSES, index))
    {
        SetMixMute(UBYTE(index), on);
        Mark(UBYTE(index), FLAG_MUTE);
        for (UBYTE member : GangMembers(UBYTE(index), &sChannelGang::sAttributes::mMute))
        {
            SetMixMute(member, on);
            InformByte(UWORD(MUTE + member), mAttributes[member].mMute);
        }
        if (mMIDIManager)
        {
            mMIDIManager->SendMixMute(UBYTE(index), on);
        }
    }
    else if (in(MAIN_ON, NUMBER_OF_BUSES, index) || in(MAIN_MONO_ON, NUMBER_OF_BUSES, index))
    {
        UBYTE sMixAttributes::*field = method < MAIN_MONO_ON ? &sMixAttributes::mMainOn : &sMixAttributes::mMainMonoOn;
        const UWORD family = method < MAIN_MONO_ON ? MAIN_ON : MAIN_MONO_ON;
        auto set = [this, field, on](UBYTE bus)
        {
            mAttributes[bus].*field = BoolToUBYTE(on);
            if (mAttributes[bus].mMixType == MIX_TYPE_STEREO_GROUP_LEFT && bus + 1 < NUMBER_OF_BUSES)
            {
                mAttributes[bus + 1].*field = BoolToUBYTE(on);
            }
            Mark(bus, FLAG_MAIN_ON);
            SetThisMixsGains(bus);
        };
        const UBYTE bus = UBYTE(index);
        set(bus);
        for (UBYTE member : GangMembers(bus, &sChannelGang::sAttributes::mRouting))
        {
            set(member);
            InformByte(UWORD(family + member), message.GetDataBufferUBYTE(0));
        }
        if (mMIDIManager && method < MAIN_MONO_ON)
        {
            mMIDIManager->SendMixMainOn(bus, on);
        }
    }
    else if (in(AUX_ON, routes, index) || in(AUX_PRE, routes, index) || in(MATRIX_ON, routes, index) ||
             in(MATRIX_PRE, routes, index))
    {
        UBYTE(sMixAttributes::*field)
        [NUMBER_OF_BUSES] = method < AUX_PRE      ? &sMixAttributes::mAuxOn
                            : method < AUX_GAIN   ? &sMixAttributes::mAuxPre
                            : method < MATRIX_PRE ? &sMixAttributes::mMatrixOn
                                                  : &sMixAttributes::mMatrixPre;
        HandleSendSwitch(message, field, UWORD(method - index), UBYTE(index / NUMBER_OF_BUSES),
                         UBYTE(index % NUMBER_OF_BUSES), on);
    }
    else if (in(IN_DCA_GROUP, NUMBER_OF_DCAS * NUMBER_OF_BUSES, index))
    {
        const UBYTE dca = UBYTE(index / NUMBER_OF_BUSES);
        const UBYTE bus = UBYTE(index % NUMBER_OF_BUSES);
        SetDCAGroupAssign(dca, bus, on);
        Mark(bus, FLAG_DCA + dca);
        for (UBYTE member : GangMembers(bus, &sChannelGang::sAttributes::mRouting))
        {
            SetDCAGroupAssign(dca, member, on);
            Mark(member, FLAG_DCA + dca);
            InformByte(UWORD(IN_DCA_GROUP + NUMBER_OF_BUSES * dca + member), message.GetDataBufferUBYTE(0));
        }
        if (mMIDIManager)
        {
            mMIDIManager->SendMixDCAGroupAssign(UBYTE(index % NUMBER_OF_BUSES), UBYTE(index / NUMBER_OF_BUSES), on);
        }
    }
    else
    {
        const bool matrix = method >= MATRIX_GAIN;
        index = method - (matrix ? MATRIX_GAIN : AUX_GAIN);
        HandleSendLevel(message, matrix, UBYTE(index / NUMBER_OF_BUSES), UBYTE(index % NUMBER_OF_BUSES),
                        UWORDToGain(word), frames);
    }
    return true;
}

void cMixMixer::InformWord(UWORD method, UWORD value)
{
    PrepareInformMessage(mInformMessage, method, 2);
    mInformMessage.SetDataBufferUWORD(value, 0);
    InformOtherObjects(mInformMessage);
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
    switch (method)
    {
    case M_ALL_SET_CURRENT_STORE:
        SetStatus(mAttributes, message, true, 0);
        return;
    case M_ALL_GET_CURRENT_STORE:
        GetStatus(mAttributes, message);
        return;
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        SetStatus(mAttributes, message, false, 0);
        return;
    case M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE:
        UpdateAbsoluteStatus(message);
        return;
    case M_ALL_RELATIVE_UPDATE_CURRENT_STORE:
        UpdateRelativeStatus(message);
        return;
    case M_CURRENT_STORE_TRACKING_CHANGES:
        if (HasParameterData(message, 1, NAME))
        {
            SetTrackingChanges(message);
        }
        return;
    default:
        break;
    }
    if ((method >= WEDGE_ON && method < OUTPUT_BALANCE) || (method >= SIP_SAFE && method < SIP_SAFE + NUMBER_OF_BUSES))
    {
        if (HandleBusSwitch(message))
        {
            InformOtherObjects(message);
        }
        return;
    }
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
    const int selections = NUMBER_OF_BUSES * NUMBER_OF_PAFL_BUSES;
    if ((method >= PAFL_STATE && method < PAFL_STATE + selections) ||
        (method >= PAFL_STATE_MIRROR && method < PAFL_STATE_MIRROR + selections))
    {
        if (HasParameterData(message, 1, NAME))
        {
            const bool mirror = method >= PAFL_STATE_MIRROR;
            HandlePAFLState(message, UWORD(method - (mirror ? PAFL_STATE_MIRROR : PAFL_STATE)), mirror);
        }
        return;
    }
    const int routes = NUMBER_OF_BUSES * NUMBER_OF_BUSES;
    const bool family =
        (method >= RAW_GAIN && method < RAW_GAIN + routes) ||
        (method >= MASTER_GAIN && method < MAIN_MONO_ON + NUMBER_OF_BUSES) ||
        (method >= AUX_ON && method < AUX_GAIN + routes) || (method >= MATRIX_ON && method < MATRIX_GAIN + routes) ||
        (method >= IN_DCA_GROUP && method < IN_DCA_GROUP + NUMBER_OF_DCAS * NUMBER_OF_BUSES) ||
        (method >= AUX_PAN && method < AUX_PAN + routes) || (method >= MATRIX_PAN && method < MATRIX_PAN + routes) ||
        (method >= OUTPUT_BALANCE && method < OUTPUT_BALANCE + NUMBER_OF_BUSES);
    if (family)
    {
        if (HandleParameter(message))
        {
            InformOtherObjects(message);
        }
        return;
    }
    if (method >= IMAGE_CONTROL_1 && method < AUX_ON)
    {
        if (HandleImage(message))
        {
            InformOtherObjects(message);
        }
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

bool cMixMixer::FillParameter(UWORD method, cTVNetMessage& message) const
{
    const int routes = NUMBER_OF_BUSES * NUMBER_OF_BUSES;
    auto in = [method](UWORD first, int count, int& index)
    {
        index = int(method) - first;
        return index >= 0 && index < count;
    };
    auto byte = [&message](UBYTE value)
    {
        message.SetLength(1);
        message.SetDataBufferUBYTE(value, 0);
        return true;
    };
    auto word = [&message](UWORD value)
    {
        message.SetLength(2);
        message.SetDataBufferUWORD(value, 0);
        return true;
    };
    int i = 0;
    if (in(RAW_GAIN, routes, i))
    {
        return word(GainToUWORD(mRawGains[i % NUMBER_OF_BUSES][i / NUMBER_OF_BUSES]));
    }
    if (in(MASTER_GAIN, NUMBER_OF_BUSES, i))
    {
        return word(GainToUWORD(mAttributes[i].mMainGain.mCurrent));
    }
    if (in(MUTE, NUMBER_OF_BUSES, i))
    {
        return byte(mAttributes[i].mMute);
    }
    if (in(MAIN_ON, NUMBER_OF_BUSES, i))
    {
        return byte(mAttributes[i].mMainOn);
    }
    if (in(MAIN_MONO_ON, NUMBER_OF_BUSES, i))
    {
        return byte(mAttributes[i].mMainMonoOn);
    }
    if (in(IMAGE_CONTROL_1, NUMBER_OF_BUSES, i))
    {
        return word(mAttributes[i].mImageControl1.GetCurrentPosition());
    }
    if (in(IMAGE_CONTROL_2, NUMBER_OF_BUSES, i))
    {
        return word(mAttributes[i].mImageControl2.GetCurrentPosition());
    }
    if (in(LCR_MODE, NUMBER_OF_BUSES, i))
    {
        return byte(UBYTE(mAttributes[i].mLCRMode));
    }
    if (in(DIVERGENCE, NUMBER_OF_BUSES, i))
    {
        return word(UWORD(mAttributes[i].mDivergence >> 8));
    }
    if (in(LFE_SEND, NUMBER_OF_BUSES, i))
    {
        return word(GainToUWORD(mAttributes[i].mLFESend));
    }
    if (in(NON_LFE_LEVEL, NUMBER_OF_BUSES, i))
    {
        return word(GainToUWORD(mAttributes[i].mNonLFELevel));
    }
    if (in(AUX_ON, routes, i))
    {
        return byte(mAttributes[i / NUMBER_OF_BUSES].mAuxOn[i % NUMBER_OF_BUSES]);
    }
    if (in(AUX_PRE, routes, i))
    {
        return byte(mAttributes[i / NUMBER_OF_BUSES].mAuxPre[i % NUMBER_OF_BUSES]);
    }
    if (in(AUX_GAIN, routes, i))
    {
        return word(GainToUWORD(mAttributes[i / NUMBER_OF_BUSES].mAuxGain[i % NUMBER_OF_BUSES].mCurrent));
    }
    if (in(AUX_PAN, routes, i))
    {
        return word(mAttributes[i / NUMBER_OF_BUSES].mAuxPan[i % NUMBER_OF_BUSES].GetCurrentPosition());
    }
    if (in(MATRIX_ON, routes, i))
    {
        return byte(mAttributes[i / NUMBER_OF_BUSES].mMatrixOn[i % NUMBER_OF_BUSES]);
    }
    if (in(MATRIX_PRE, routes, i))
    {
        return byte(mAttributes[i / NUMBER_OF_BUSES].mMatrixPre[i % NUMBER_OF_BUSES]);
    }
    if (in(MATRIX_GAIN, routes, i))
    {
        return word(GainToUWORD(mAttributes[i / NUMBER_OF_BUSES].mMatrixGain[i % NUMBER_OF_BUSES].mCurrent));
    }
    if (in(MATRIX_PAN, routes, i))
    {
        return word(mAttributes[i / NUMBER_OF_BUSES].mMatrixPan[i % NUMBER_OF_BUSES].GetCurrentPosition());
    }
    if (in(PAFL_STATE, NUMBER_OF_BUSES * NUMBER_OF_PAFL_BUSES, i) ||
        in(PAFL_STATE_MIRROR, NUMBER_OF_BUSES * NUMBER_OF_PAFL_BUSES, i))
    {
        return byte(mAttributes[i / NUMBER_OF_PAFL_BUSES].mPAFLState[i % NUMBER_OF_PAFL_BUSES]);
    }
    if (in(IN_DCA_GROUP, NUMBER_OF_DCAS * NUMBER_OF_BUSES, i))
    {
        return byte(mAttributes[i % NUMBER_OF_BUSES].mInDCAGroup[i / NUMBER_OF_BUSES]);
    }
    if (in(MUTED_BY_DCA, NUMBER_OF_BUSES, i))
    {
        return byte(BoolToUBYTE(IsChannelMutedByDCAOrSIP(UBYTE(i))));
    }
    if (in(OUTPUT_BALANCE, NUMBER_OF_BUSES, i))
    {
        return word(mAttributes[i].mOutputBalance);
    }
    if (in(SIP_SAFE, NUMBER_OF_BUSES, i))
    {
        return byte(mAttributes[i].mSIPSafe);
    }
    if (in(WEDGE_ON, NUMBER_OF_BUSES, i))
    {
        return byte(mAttributes[i].mWedgeOn);
    }
    if (in(IEM_ON, NUMBER_OF_BUSES, i))
    {
        return byte(mAttributes[i].mIEMOn);
    }
    return false;
}

void cMixMixer::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod)
{
    if (!FillParameter(sourceMethod, mReplyMessage))
    {
        cNetObject::UpdateNewObject(connectionId, handle, method, sourceMethod);
        return;
    }
    mReplyMessage.mConnectionId = connectionId;
    mReplyMessage.mDestination = handle;
    mReplyMessage.mMethod = method;
    SyscallSendMessage(mReplyMessage);
}

// Change tracking and filters

static_assert(sizeof(sMixSceneSafeRecallFilter) == 429, "a bus's filter is 429 flags");

namespace
{
UBYTE FlagOf(const sMixSceneSafeRecallFilter& filter, int position)
{
    return reinterpret_cast<const UBYTE*>(&filter)[position];
}

bool AnyFlagSet(const sMixSceneSafeRecallFilter& filter)
{
    const UBYTE* flags = reinterpret_cast<const UBYTE*>(&filter);
    return std::any_of(flags, flags + sizeof(filter), [](UBYTE flag) { return flag != 0; });
}
} // namespace

void cMixMixer::Mark(UBYTE bus, int flag)
{
    // Scratch records of an update are not the live state.
    if (mUpdateInProgress || bus >= NUMBER_OF_BUSES || flag < 0 || flag >= int(sizeof(sMixSceneSafeRecallFilter)))
    {
        return;
    }
    reinterpret_cast<UBYTE*>(&mChangeTracking[bus])[flag] = 1;
}

void cMixMixer::SetTrackingChanges(const cTVNetMessage& message)
{
    mUpdateTracking.SetTracking(message);
    for (sMixSceneSafeRecallFilter& record : mChangeTracking)
    {
        record.Reset();
    }
}

bool cMixMixer::GetDirty() const
{
    return std::any_of(mChangeTracking.begin(), mChangeTracking.end(), AnyFlagSet);
}

const sMixSceneSafeRecallFilter& cMixMixer::GetMixSceneSafeRecallFilter(UBYTE bus) const
{
    if (!mUpdateInProgress)
    {
        return mSceneSafes.mMix[bus];
    }
    return mUpdateTracking.IsTracking() ? mChangeTracking[bus] : mUpdateFilter.mMix[bus];
}

bool cMixMixer::MayStore(UBYTE bus, int flag, bool force) const
{
    return force || !FlagOf(GetMixSceneSafeRecallFilter(bus), flag);
}

bool cMixMixer::IsValidBus(UBYTE bus, const char* what) const
{
    if (bus >= NUMBER_OF_BUSES)
    {
        TRACE_ERROR("%s: bus %d out of range", what, int(bus));
        return false;
    }
    return true;
}

void cMixMixer::InformPan(UWORD method, const sPanXFade& pan, UWORD frames)
{
    PrepareInformMessage(mInformMessage, method, frames == 0 ? 2 : 6);
    mInformMessage.SetDataBufferUWORD(pan.GetCurrentPosition(), 0);
    if (frames != 0)
    {
        mInformMessage.SetDataBufferUWORD(UWORD(pan.mTarget >> 8), 2);
        mInformMessage.SetDataBufferUWORD(frames, 4);
    }
    InformOtherObjects(mInformMessage);
}

// Follow-pan

bool cMixMixer::SuppressEditorLocalDependencies() const
{
    return mFollowPanSettings && mFollowPanSettings->GetSuppressEditorLocalDependencies();
}

bool cMixMixer::CanSourceMixNumberHaveFollowPan(UBYTE bus) const
{
    if (bus >= NUMBER_OF_BUSES)
    {
        return false;
    }
    const eChannelStripType type = mConfig.GetChannelStripTypeFromMixNumber(bus);
    return type == MONO_GROUP_CHANNEL || type == STEREO_GROUP_CHANNEL;
}

bool cMixMixer::IsMixNumberFollowPanOn(UBYTE source, UBYTE destination) const
{
    if (!mFollowPanSettings || !CanSourceMixNumberHaveFollowPan(source))
    {
        return false;
    }
    for (const sFollowPanSetting& entry : mFollowPanSettings->GetSettings())
    {
        // A strip this configuration lacks has no bus and never matches.
        if (mConfig.DoesMixChannelExist(entry.mKey) && mConfig.GetNumberOfMixChannel(entry.mKey) == destination)
        {
            return entry.mFollow;
        }
    }
    return false;
}

void cMixMixer::UpdateFollowPan(UBYTE bus, const sPanXFade& pan, UWORD frames)
{
    if (!mFollowPanSettings || SuppressEditorLocalDependencies() || !CanSourceMixNumberHaveFollowPan(bus) ||
        (mAttributes[bus].mStereo && !mAttributes[bus].mStereoLeft))
    {
        return;
    }
    for (const sFollowPanSetting& entry : mFollowPanSettings->GetSettings())
    {
        if (!entry.mFollow || !mConfig.DoesMixChannelExist(entry.mKey))
        {
            continue;
        }
        const UBYTE destination = mConfig.GetNumberOfMixChannel(entry.mKey);
        if (destination >= NUMBER_OF_BUSES)
        {
            continue;
        }
        UWORD word = frames != 0 ? pan.mTarget : pan.mCurrent;
        if (entry.mInvert)
        {
            word = word >= sPanXFade::FULL_RIGHT ? 0 : UWORD(sPanXFade::FULL_RIGHT - word);
        }
        switch (entry.mKey.mChannelStripType)
        {
        case STEREO_AUX_CHANNEL:
        case STEREO_FX_SEND_CHANNEL:
            SetAuxPan(mAttributes, bus, destination, word, frames);
            InformObjectsOfNewAuxPanSetting(bus, destination, mAttributes[bus].mAuxPan[destination], frames);
            break;
        case STEREO_MATRIX_CHANNEL:
            SetMatrixPan(mAttributes, bus, destination, word, frames);
            InformObjectsOfNewMatrixPanSetting(bus, destination, mAttributes[bus].mMatrixPan[destination], frames);
            break;
        default:
            TRACE_ERROR("Unexpected mix type");
            break;
        }
    }
}

void cMixMixer::SyncFollowPans(UWORD frames)
{
    for (int bus = 0; bus < NUMBER_OF_BUSES; ++bus)
    {
        UpdateFollowPan(UBYTE(bus), mAttributes[bus].mImageControl1, frames);
    }
}

void cMixMixer::SetAuxPan(sMixAttributes* records, UBYTE source, UBYTE destination, UWORD word, UWORD frames)
{
    sPanXFade& pan = records[source].mAuxPan[destination];
    pan.mTarget = word;
    if (records == mAttributes)
    {
        Mark(source, FLAG_SEND_PAN + destination);
    }
    if (frames != 0)
    {
        pan.CalculateFrameDelta(frames);
        mFadeActive = true;
        return;
    }
    pan.mCurrent = word;
    SetAuxPanGains(records, source, destination, IsPairLeft(source));
}

void cMixMixer::SetMatrixPan(sMixAttributes* records, UBYTE source, UBYTE destination, UWORD word, UWORD frames)
{
    const int halves = IsPairLeft(source) ? 2 : 1;
    for (int half = 0; half < halves; ++half)
    {
        records[source + half].mMatrixPan[destination].mTarget = word;
    }
    if (records == mAttributes)
    {
        Mark(source, FLAG_MATRIX_PAN + destination);
    }
    if (frames != 0)
    {
        records[source].mMatrixPan[destination].CalculateFrameDelta(frames);
        mFadeActive = true;
        return;
    }
    for (int half = 0; half < halves; ++half)
    {
        records[source + half].mMatrixPan[destination].mCurrent = word;
    }
    SetMatrixPanGains(records, source, destination, IsPairLeft(source));
}

void cMixMixer::InformObjectsOfNewAuxPanSetting(UBYTE source, UBYTE destination, const sPanXFade& pan, UWORD frames)
{
    InformPan(UWORD(AUX_PAN + NUMBER_OF_BUSES * source + destination), pan, frames);
}

void cMixMixer::InformObjectsOfNewMatrixPanSetting(UBYTE source, UBYTE destination, const sPanXFade& pan, UWORD frames)
{
    InformPan(UWORD(MATRIX_PAN + NUMBER_OF_BUSES * source + destination), pan, frames);
}

bool cMixMixer::RefuseFollowPan(UWORD method, bool matrix, UBYTE source, UBYTE destination)
{
    if (SuppressEditorLocalDependencies() || !IsMixNumberFollowPanOn(source, destination))
    {
        return false;
    }
    // The sender's view snaps back to the pan the group's own pan gives.
    const sPanXFade& pan =
        matrix ? mAttributes[source].mMatrixPan[destination] : mAttributes[source].mAuxPan[destination];
    InformWord(method, pan.GetCurrentPosition());
    return true;
}

// Gang synchronisation of pans

void cMixMixer::SyncImageControl1(UBYTE from, UBYTE to)
{
    if (from >= NUMBER_OF_BUSES || to >= NUMBER_OF_BUSES)
    {
        return;
    }
    SetImageControl(&sMixAttributes::mImageControl1, mAttributes, to, mAttributes[from].mImageControl1.mCurrent, 0);
    Mark(to, FLAG_IMAGE);
    SetThisMixsGains(to);
    InformWord(UWORD(IMAGE_CONTROL_1 + to), mAttributes[to].mImageControl1.GetCurrentPosition());
    UpdateFollowPan(to, mAttributes[to].mImageControl1, 0);
}

void cMixMixer::SyncImageControl2(UBYTE from, UBYTE to)
{
    if (from >= NUMBER_OF_BUSES || to >= NUMBER_OF_BUSES)
    {
        return;
    }
    SetImageControl(&sMixAttributes::mImageControl2, mAttributes, to, mAttributes[from].mImageControl2.mCurrent, 0);
    Mark(to, FLAG_IMAGE);
    SetThisMixsGains(to);
    InformWord(UWORD(IMAGE_CONTROL_2 + to), mAttributes[to].mImageControl2.GetCurrentPosition());
}

void cMixMixer::SyncAuxPans(UBYTE from, UBYTE to)
{
    if (from >= NUMBER_OF_BUSES || to >= NUMBER_OF_BUSES)
    {
        return;
    }
    // Every destination: a stereo aux need not start on an even bus.
    for (int d = 0; d < NUMBER_OF_BUSES; ++d)
    {
        sPanXFade& pan = mAttributes[to].mAuxPan[d];
        pan.mTarget = mAttributes[from].mAuxPan[d].mCurrent;
        pan.mCurrent = pan.mTarget;
        Mark(to, FLAG_SEND_PAN + d);
        SetAuxPanGains(mAttributes, to, UBYTE(d), IsPairLeft(to));
        InformWord(UWORD(AUX_PAN + NUMBER_OF_BUSES * to + d), pan.GetCurrentPosition());
    }
}

void cMixMixer::SyncMatrixPans(UBYTE from, UBYTE to)
{
    if (from >= NUMBER_OF_BUSES || to >= NUMBER_OF_BUSES)
    {
        return;
    }
    for (int d = mFirstMonoMatrixBus; d < NUMBER_OF_BUSES; ++d)
    {
        SetMatrixPan(mAttributes, to, UBYTE(d), mAttributes[from].mMatrixPan[d].mCurrent, 0);
        InformWord(UWORD(MATRIX_PAN + NUMBER_OF_BUSES * to + d), mAttributes[to].mMatrixPan[d].GetCurrentPosition());
    }
}

// Wedge, IEM, all-buses switches and solo-in-place safe

void cMixMixer::SetWedgeOnSwitch(UBYTE bus, bool on)
{
    for (int half = 0; half < (IsPairLeft(bus) ? 2 : 1); ++half)
    {
        mAttributes[bus + half].mWedgeOn = BoolToUBYTE(on);
        Mark(UBYTE(bus + half), FLAG_WEDGE_IEM);
    }
}

void cMixMixer::SetIEMOnSwitch(UBYTE bus, bool on)
{
    for (int half = 0; half < (IsPairLeft(bus) ? 2 : 1); ++half)
    {
        mAttributes[bus + half].mIEMOn = BoolToUBYTE(on);
        Mark(UBYTE(bus + half), FLAG_WEDGE_IEM);
    }
}

void cMixMixer::SetSIPSafe(UBYTE bus, bool safe)
{
    for (int half = 0; half < (IsPairLeft(bus) ? 2 : 1); ++half)
    {
        mAttributes[bus + half].mSIPSafe = BoolToUBYTE(safe);
    }
    if (!safe || !mDCA || mDCA->GetSoloInPlaceState() != cDCALevelsAndMutes::SIP_ACTIVE)
    {
        return;
    }
    const UBYTE pafl = mDCA->GetSoloInPlacePAFLBus();
    if (pafl >= NUMBER_OF_PAFL_BUSES)
    {
        return;
    }
    mAttributes[bus].mPAFLState[pafl] = 1;
    InformByte(UWORD(PAFL_STATE + NUMBER_OF_PAFL_BUSES * bus + pafl), 1);
    SetThisMixsGains(bus);
    InformByte(UWORD(MUTED_BY_DCA + bus), BoolToUBYTE(IsChannelMutedByDCAOrSIP(bus)));
}

void cMixMixer::SetAllSendSwitch(UWORD family, UBYTE destination, bool on)
{
    const bool matrix = family == ALL_MATRIX_ON || family == ALL_MATRIX_PRE;
    const bool isOn = family == ALL_AUX_ON || family == ALL_MATRIX_ON;
    UBYTE(sMixAttributes::*field)
    [NUMBER_OF_BUSES] = matrix ? (isOn ? &sMixAttributes::mMatrixOn : &sMixAttributes::mMatrixPre)
                               : (isOn ? &sMixAttributes::mAuxOn : &sMixAttributes::mAuxPre);
    const UWORD parameter = matrix ? (isOn ? MATRIX_ON : MATRIX_PRE) : (isOn ? AUX_ON : AUX_PRE);
    const int flag = matrix ? (isOn ? FLAG_MATRIX_ON : FLAG_MATRIX_LEVEL) : (isOn ? FLAG_SEND_ON : FLAG_SEND_LEVEL);
    const UBYTE end = matrix ? mFirstMonoMatrixBus : mFirstMonoAuxBus;
    for (UBYTE bus = 0; bus < end && bus < NUMBER_OF_BUSES; ++bus)
    {
        if ((mAttributes[bus].*field)[destination] != BoolToUBYTE(on))
        {
            SetSendSwitch(field, bus, destination, on);
            Mark(bus, flag + destination);
            InformByte(UWORD(parameter + NUMBER_OF_BUSES * bus + destination), BoolToUBYTE(on));
        }
    }
}

bool cMixMixer::HandleBusSwitch(cTVNetMessage& message)
{
    if (!HasParameterData(message, 1, NAME))
    {
        return false;
    }
    const UWORD method = message.mMethod;
    const UBYTE bus = UBYTE((method - WEDGE_ON) % NUMBER_OF_BUSES);
    const UWORD family = UWORD(method - bus);
    const bool on = message.GetDataBufferUBYTE(0) != 0;
    switch (family)
    {
    case WEDGE_ON:
        SetWedgeOnSwitch(bus, on);
        break;
    case IEM_ON:
        SetIEMOnSwitch(bus, on);
        break;
    case SIP_SAFE:
        SetSIPSafe(bus, on);
        break;
    default:
        SetAllSendSwitch(family, bus, on);
        break;
    }
    return true;
}

// Reconfiguration

void cMixMixer::InformObjectsOfNewSettings()
{
    for (int m = 0; m < NUMBER_OF_BUSES; ++m)
    {
        const sMixAttributes& a = mAttributes[m];
        if (a.mStereo && !a.mStereoLeft)
        {
            continue;
        }
        const UBYTE bus = UBYTE(m);
        InformWord(UWORD(MASTER_GAIN + bus), GainToUWORD(a.mMainGain.mCurrent));
        InformByte(UWORD(MAIN_ON + bus), a.mMainOn);
        InformByte(UWORD(MUTE + bus), a.mMute);
        InformWord(UWORD(IMAGE_CONTROL_1 + bus), a.mImageControl1.GetCurrentPosition());
        InformWord(UWORD(IMAGE_CONTROL_2 + bus), a.mImageControl2.GetCurrentPosition());
        InformByte(UWORD(LCR_MODE + bus), UBYTE(a.mLCRMode));
        InformWord(UWORD(DIVERGENCE + bus), UWORD(a.mDivergence >> 8));
        InformWord(UWORD(LFE_SEND + bus), GainToUWORD(a.mLFESend));
        InformWord(UWORD(NON_LFE_LEVEL + bus), GainToUWORD(a.mNonLFELevel));
        for (int b = 0; b < NUMBER_OF_PAFL_BUSES; ++b)
        {
            InformByte(UWORD(PAFL_STATE + NUMBER_OF_PAFL_BUSES * bus + b), a.mPAFLState[b]);
        }
        for (int g = 0; g < NUMBER_OF_DCAS; ++g)
        {
            InformByte(UWORD(IN_DCA_GROUP + NUMBER_OF_BUSES * g + bus), a.mInDCAGroup[g]);
        }
        InformByte(UWORD(MUTED_BY_DCA + bus), BoolToUBYTE(IsChannelMutedByDCAOrSIP(bus)));
        for (int d = 0; d < NUMBER_OF_BUSES; ++d)
        {
            const int send = NUMBER_OF_BUSES * bus + d;
            InformByte(UWORD(MATRIX_ON + send), a.mMatrixOn[d]);
            InformByte(UWORD(MATRIX_PRE + send), a.mMatrixPre[d]);
            InformWord(UWORD(MATRIX_GAIN + send), GainToUWORD(a.mMatrixGain[d].mCurrent));
            InformWord(UWORD(MATRIX_PAN + send), a.mMatrixPan[d].GetCurrentPosition());
        }
        for (int d = 0; d < NUMBER_OF_BUSES; ++d)
        {
            const int send = NUMBER_OF_BUSES * bus + d;
            InformByte(UWORD(AUX_ON + send), a.mAuxOn[d]);
            InformByte(UWORD(AUX_PRE + send), a.mAuxPre[d]);
            InformWord(UWORD(AUX_GAIN + send), GainToUWORD(a.mAuxGain[d].mCurrent));
            InformWord(UWORD(AUX_PAN + send), a.mAuxPan[d].GetCurrentPosition());
        }
        InformByte(UWORD(SIP_SAFE + bus), a.mSIPSafe);
    }
}

// DCA send deltas

bool cMixMixer::AreAnyMixesInDCAGroup(UBYTE dca) const
{
    for (int bus = 0; bus < NUMBER_OF_BUSES && dca < NUMBER_OF_DCAS; ++bus)
    {
        if (mAttributes[bus].mInDCAGroup[dca])
        {
            return true;
        }
    }
    return false;
}

void cMixMixer::SetMCASendDelta(UBYTE dca, sChannelStripKey destination, SWORD delta)
{
    if (dca >= NUMBER_OF_DCAS || !mConfig.DoesMixChannelExist(destination))
    {
        return;
    }
    const UBYTE d = mConfig.GetNumberOfMixChannel(destination);
    if (d >= NUMBER_OF_BUSES)
    {
        return;
    }
    const bool aux =
        destination.mChannelStripType == MONO_AUX_CHANNEL || destination.mChannelStripType == STEREO_AUX_CHANNEL;
    const bool matrix =
        destination.mChannelStripType == MONO_MATRIX_CHANNEL || destination.mChannelStripType == STEREO_MATRIX_CHANNEL;
    if (!aux && !matrix)
    {
        return;
    }
    std::vector<UBYTE> sources;
    const int monoGroups = mConfig.mNumberOfMonoGroups;
    for (int i = 0; i < monoGroups; ++i)
    {
        sources.push_back(UBYTE(i));
    }
    for (int i = 0; i < mConfig.mNumberOfStereoGroups; ++i)
    {
        sources.push_back(UBYTE(monoGroups + 2 * i));
    }
    if (matrix)
    {
        for (int i = 0; i < mConfig.mNumberOfMonoAuxes; ++i)
        {
            sources.push_back(UBYTE(mFirstMonoAuxBus + i));
        }
        for (int i = 0; i < mConfig.mNumberOfStereoAuxes; ++i)
        {
            sources.push_back(UBYTE(mFirstStereoAuxBus + 2 * i));
        }
        for (int i = 0; i < mConfig.GetNumberOfActiveMainMixChannels(); ++i)
        {
            const int bus = mFirstMainBus + i;
            // The right bus of a ganged pair moves with its left.
            if (bus < NUMBER_OF_BUSES && !(mAttributes[bus].mStereo && !mAttributes[bus].mStereoLeft))
            {
                sources.push_back(UBYTE(bus));
            }
        }
    }
    for (UBYTE source : sources)
    {
        if (source < NUMBER_OF_BUSES && mAttributes[source].mInDCAGroup[dca])
        {
            matrix ? ApplyMCAMatrixSendDelta(source, d, delta) : ApplyMCAAuxSendDelta(source, d, delta);
        }
    }
}

void cMixMixer::ApplyMCAAuxSendDelta(UBYTE source, UBYTE destination, SWORD delta)
{
    if (source >= NUMBER_OF_BUSES || destination >= NUMBER_OF_BUSES)
    {
        return;
    }
    const GAIN gain = GetMCAClampedGain(mAttributes[source].mAuxGain[destination].mTarget, delta);
    SetAuxGain(source, destination, gain, 0);
    Mark(source, FLAG_SEND_LEVEL + destination);
    InformWord(UWORD(AUX_GAIN + NUMBER_OF_BUSES * source + destination), GainToUWORD(gain));
    SendMIDISendLevel(source, destination, GainToUWORD(gain));
}

void cMixMixer::ApplyMCAMatrixSendDelta(UBYTE source, UBYTE destination, SWORD delta)
{
    if (source >= NUMBER_OF_BUSES || destination >= NUMBER_OF_BUSES)
    {
        return;
    }
    const GAIN gain = GetMCAClampedGain(mAttributes[source].mMatrixGain[destination].mTarget, delta);
    SetMatrixGain(source, destination, gain, 0);
    Mark(source, FLAG_MATRIX_LEVEL + destination);
    InformWord(UWORD(MATRIX_GAIN + NUMBER_OF_BUSES * source + destination), GainToUWORD(gain));
    SendMIDISendLevel(source, destination, GainToUWORD(gain));
}

void cMixMixer::SendMIDISendLevel(UBYTE source, UBYTE destination, UWORD word)
{
    if (!mMIDIManager)
    {
        return;
    }
    mMIDIManager->SetPendingMixSendLevel(source, destination, false);
    mMIDIManager->SendSendLevel(mConfig.GetChannelStripKeyFromMixNumber(source),
                                mConfig.GetChannelStripKeyFromMixNumber(destination), word);
}

// MIDI

void cMixMixer::MIDISetMixGain(UBYTE bus, UWORD word)
{
    if (IsValidBus(bus, "MIDI mix gain"))
    {
        SetMixGain(bus, UWORDToGain(word), 0);
        InformWord(UWORD(MASTER_GAIN + bus), word);
    }
}

void cMixMixer::MIDISetMixMute(UBYTE bus, bool mute)
{
    if (IsValidBus(bus, "MIDI mix mute"))
    {
        SetMixMute(bus, mute);
        InformByte(UWORD(MUTE + bus), BoolToUBYTE(mute));
    }
}

void cMixMixer::MIDISetMainOnSwitch(UBYTE bus, bool on)
{
    if (!IsValidBus(bus, "MIDI mix main on"))
    {
        return;
    }
    for (int half = 0; half < (IsPairLeft(bus) ? 2 : 1); ++half)
    {
        mAttributes[bus + half].mMainOn = BoolToUBYTE(on);
        SetMixGain(UBYTE(bus + half));
    }
    SetThisMixsGains(bus);
    InformByte(UWORD(MAIN_ON + bus), BoolToUBYTE(on));
}

void cMixMixer::MIDISetAuxGain(UBYTE source, UBYTE destination, UWORD word)
{
    if (IsValidBus(source, "MIDI aux gain source") && IsValidBus(destination, "MIDI aux gain destination"))
    {
        SetAuxGain(source, destination, UWORDToGain(word), 0);
        InformWord(UWORD(AUX_GAIN + NUMBER_OF_BUSES * source + destination), word);
    }
}

void cMixMixer::MIDISetMatrixGain(UBYTE source, UBYTE destination, UWORD word)
{
    if (IsValidBus(source, "MIDI matrix gain source") && IsValidBus(destination, "MIDI matrix gain destination"))
    {
        SetMatrixGain(source, destination, UWORDToGain(word), 0);
        InformWord(UWORD(MATRIX_GAIN + NUMBER_OF_BUSES * source + destination), word);
    }
}

void cMixMixer::MIDISetDCAGroupAssign(UBYTE dca, UBYTE bus, bool on)
{
    if (dca >= NUMBER_OF_DCAS)
    {
        TRACE_ERROR("MIDI DCA assign: DCA %d out of range", int(dca));
        return;
    }
    if (IsValidBus(bus, "MIDI DCA assign"))
    {
        SetDCAGroupAssign(dca, bus, on);
        InformByte(UWORD(IN_DCA_GROUP + NUMBER_OF_BUSES * dca + bus), BoolToUBYTE(on));
    }
}

void cMixMixer::MIDIRequestMixMute(UBYTE bus)
{
    if (mMIDIManager && IsValidBus(bus, "MIDI mute request"))
    {
        mMIDIManager->SendMixMute(bus, mAttributes[bus].mMute != 0);
    }
}

void cMixMixer::MIDIRequestMixGain(UBYTE bus)
{
    if (mMIDIManager && IsValidBus(bus, "MIDI gain request"))
    {
        mMIDIManager->SendMixMainGain(bus, GainToUWORD(mAttributes[bus].mMainGain.mTarget));
    }
}

void cMixMixer::MIDIRequestMainOn(UBYTE bus)
{
    if (mMIDIManager && IsValidBus(bus, "MIDI main on request"))
    {
        mMIDIManager->SendMixMainOn(bus, mAttributes[bus].mMainOn != 0);
    }
}

void cMixMixer::MIDIRequestAuxGain(UBYTE source, UBYTE destination)
{
    if (mMIDIManager && IsValidBus(source, "MIDI aux gain request") && IsValidBus(destination, "MIDI aux gain request"))
    {
        SendMIDISendLevel(source, destination, GainToUWORD(mAttributes[source].mAuxGain[destination].mTarget));
    }
}

void cMixMixer::MIDIRequestMatrixGain(UBYTE source, UBYTE destination)
{
    if (mMIDIManager && IsValidBus(source, "MIDI matrix gain request") &&
        IsValidBus(destination, "MIDI matrix gain request"))
    {
        SendMIDISendLevel(source, destination, GainToUWORD(mAttributes[source].mMatrixGain[destination].mTarget));
    }
}

// Status

bool cMixMixer::IsMixTypeStoredOrRecalled(eMixType kind)
{
    switch (kind)
    {
    case MIX_TYPE_MONO_FX_SEND:
    case MIX_TYPE_STEREO_FX_SEND_LEFT:
    case MIX_TYPE_STEREO_FX_SEND_RIGHT:
    case MIX_TYPE_PAFL_LEFT:
    case MIX_TYPE_PAFL_RIGHT:
    case MIX_TYPE_UNUSED:
        return false;
    default:
        return true;
    }
}

UBYTE cMixMixer::GetNumberOfGetSetStatusMainsChannels(bool forRecall) const
{
    const bool ganged = mConfig.mMainsStereo;
    switch (mConfig.mMainMixMode)
    {
    case MAIN_MIX_MODE_NONE:
        return 0;
    case MAIN_MIX_MODE_LR:
        return ganged ? 1 : 2;
    case MAIN_MIX_MODE_LR_MSUM:
    case MAIN_MIX_MODE_LR_M:
    case MAIN_MIX_MODE_LCR:
    case MAIN_MIX_MODE_LCR_PLUS:
        return UBYTE((ganged ? 2 : 3) + (forRecall ? 1 : 0));
    case MAIN_MIX_MODE_5P1:
        return forRecall || !ganged ? 6 : 4;
    default:
        TRACE_ERROR("Unhandled Main Mix Mode");
        return 0;
    }
}

SBYTE cMixMixer::TranslateMainMixTypeNumber(UBYTE entry) const
{
    if (mStatusConfiguration.mMainsGanged)
    {
        static const SBYTE FROM_GANGED[] = {0, 2, 3, 4};
        if (entry < sizeof(FROM_GANGED))
        {
            return FROM_GANGED[entry];
        }
        TRACE_ERROR("Unhandled Main Number");
        return -1;
    }
    if (!mConfig.mMainsStereo)
    {
        return SBYTE(entry);
    }
    // The right buses of ganged pairs follow their left ones.
    static const SBYTE TO_GANGED[] = {0, -1, 2, 3, 4, -1};
    if (entry < sizeof(TO_GANGED))
    {
        return TO_GANGED[entry];
    }
    TRACE_ERROR("Unhandled Main Number");
    return -1;
}

cMixMixer::sStatusCounts cMixMixer::CurrentCounts() const
{
    sStatusCounts counts;
    counts.mMonoGroups = mConfig.mNumberOfMonoGroups;
    counts.mStereoGroups = mConfig.mNumberOfStereoGroups;
    counts.mMonoFXSends = mConfig.mNumberOfMonoFXSends;
    counts.mStereoFXSends = mConfig.mNumberOfStereoFXSends;
    counts.mMonoAuxes = mConfig.mNumberOfMonoAuxes;
    counts.mStereoAuxes = mConfig.mNumberOfStereoAuxes;
    counts.mMonoMatrices = mConfig.mNumberOfMonoMatrices;
    counts.mStereoMatrices = mConfig.mNumberOfStereoMatrices;
    counts.mMains = GetNumberOfGetSetStatusMainsChannels(false);
    counts.mMainsGanged = mConfig.mMainsStereo;
    return counts;
}

void cMixMixer::WriteSendRecord(const sMixAttributes& a, bool matrix, UBYTE destination, cTVNetMessage& message,
                                int& position) const
{
    message.SetDataBufferUBYTE(matrix ? a.mMatrixOn[destination] : a.mAuxOn[destination], position);
    message.SetDataBufferUBYTE(matrix ? a.mMatrixPre[destination] : a.mAuxPre[destination], position + 1);
    const sGainXFade& level = matrix ? a.mMatrixGain[destination] : a.mAuxGain[destination];
    message.SetDataBufferUWORD(UWORD(level.mCurrent), position + 2);
    const sPanXFade& pan = matrix ? a.mMatrixPan[destination] : a.mAuxPan[destination];
    message.SetDataBufferUBYTE(pan.GetCurrentPosition(), position + 4);
    position += SEND_RECORD_LENGTH;
}

void cMixMixer::WriteBusRecord(const sMixAttributes& a, cTVNetMessage& message, int& position) const
{
    message.SetDataBufferUBYTE(a.mMainOn, position);
    message.SetDataBufferUBYTE(a.mMainMonoOn, position + 1);
    message.SetDataBufferUBYTE(a.mMute, position + 2);
    message.SetDataBufferUWORD(UWORD(a.mMainGain.mCurrent), position + 3);
    message.SetDataBufferUBYTE(a.mImageControl1.GetCurrentPosition(), position + 5);
    message.SetDataBufferUBYTE(a.mImageControl2.GetCurrentPosition(), position + 6);
    message.SetDataBufferUBYTE(UBYTE(a.mLCRMode), position + 7);
    message.SetDataBufferUBYTE(UBYTE(a.mDivergence >> 8), position + 8);
    message.SetDataBufferUWORD(UWORD(a.mLFESend), position + 9);
    message.SetDataBufferUWORD(UWORD(a.mNonLFELevel), position + 11);
    message.SetDataBufferUBYTE(a.mOutputBalance, position + 13);
    message.SetDataBufferUBYTE(a.mWedgeOn, position + 14);
    message.SetDataBufferUBYTE(a.mIEMOn, position + 15);
    for (int k = 0; k < NUMBER_OF_DCAS; ++k)
    {
        message.SetDataBufferUBYTE(a.mInDCAGroup[k], position + 16 + k);
    }
    position += BUS_RECORD_LENGTH;
}

void cMixMixer::GetStatus(const sMixAttributes* records, const cTVNetMessage& request)
{
    const sStatusCounts counts = CurrentCounts();
    mStatusMessage.SetLength(UWORD(STATUS_HEADER_LENGTH + counts.Length(BUS_RECORD_LENGTH)));
    const int header[] = {MIX_MIXER_VERSION2,     counts.mMonoGroups, counts.mStereoGroups,       counts.mMonoFXSends,
                          counts.mStereoFXSends,  counts.mMonoAuxes,  counts.mStereoAuxes,        counts.mMonoMatrices,
                          counts.mStereoMatrices, counts.mMains,      counts.mMainsGanged ? 1 : 0};
    int position = 0;
    for (int value : header)
    {
        mStatusMessage.SetDataBufferUBYTE(UBYTE(value), position++);
    }
    const int entries = counts.NonMatrices() + counts.Matrices();
    int entry = 0;
    for (int bus = 0; bus < NUMBER_OF_BUSES && entry < entries; ++bus)
    {
        if (!IsMixTypeStoredOrRecalled(mAttributes[bus].mMixType))
        {
            continue;
        }
        const sMixAttributes& a = records[bus];
        if (entry < counts.Groups())
        {
            for (int d = mFirstMonoFXSendBus; d < mFirstStereoFXSendBus; ++d)
            {
                WriteSendRecord(a, false, UBYTE(d), mStatusMessage, position);
            }
            for (int d = mFirstStereoFXSendBus; d < mFirstMainBus; d += 2)
            {
                WriteSendRecord(a, false, UBYTE(d), mStatusMessage, position);
            }
        }
        if (entry < counts.NonMatrices())
        {
            int d = mFirstMonoMatrixBus;
            for (int k = 0; k < counts.Matrices() && d < NUMBER_OF_BUSES; ++k)
            {
                WriteSendRecord(a, true, UBYTE(d), mStatusMessage, position);
                d += IsPairLeft(UBYTE(d)) ? 2 : 1;
            }
        }
        WriteBusRecord(a, mStatusMessage, position);
        ++entry;
        if (IsPairLeft(UBYTE(bus)))
        {
            ++bus;
        }
    }
    mStatusMessage.mConnectionId = request.mConnectionId;
    mStatusMessage.mDestination = request.mSource;
    mStatusMessage.mSource = mHandle;
    mStatusMessage.mMethod = M_REPLY_OK;
    SyscallSendMessage(mStatusMessage);
}

UBYTE cMixMixer::LocalSource(int entry, bool& stereo, bool& alsoNext) const
{
    const sStatusCounts& s = mStatusConfiguration;
    stereo = false;
    alsoNext = false;
    auto bus = [](int first, int ordinal, int count, int width)
    {
        const int b = first + width * ordinal;
        return ordinal < count && b + width - 1 < NUMBER_OF_BUSES ? UBYTE(b) : UBYTE(0xFF);
    };
    if (entry < s.mMonoGroups)
    {
        return bus(0, entry, mConfig.mNumberOfMonoGroups, 1);
    }
    entry -= s.mMonoGroups;
    if (entry < s.mStereoGroups)
    {
        stereo = true;
        return bus(mConfig.mNumberOfMonoGroups, entry, mConfig.mNumberOfStereoGroups, 2);
    }
    entry -= s.mStereoGroups;
    if (entry < s.mMonoAuxes)
    {
        return bus(mFirstMonoAuxBus, entry, mConfig.mNumberOfMonoAuxes, 1);
    }
    entry -= s.mMonoAuxes;
    if (entry < s.mStereoAuxes)
    {
        stereo = true;
        return bus(mFirstStereoAuxBus, entry, mConfig.mNumberOfStereoAuxes, 2);
    }
    entry -= s.mStereoAuxes;
    if (entry < s.mMains)
    {
        const SBYTE slot = TranslateMainMixTypeNumber(UBYTE(entry));
        if (slot < 0 || slot >= GetNumberOfGetSetStatusMainsChannels(true) ||
            mFirstMainBus + slot + 1 >= NUMBER_OF_BUSES)
        {
            return 0xFF;
        }
        if (slot == 0 || slot == 4)
        {
            stereo = mConfig.mMainsStereo;
            alsoNext = !mConfig.mMainsStereo && s.mMainsGanged;
        }
        return UBYTE(mFirstMainBus + slot);
    }
    entry -= s.mMains;
    if (entry < s.mMonoMatrices)
    {
        return bus(mFirstMonoMatrixBus, entry, mConfig.mNumberOfMonoMatrices, 1);
    }
    entry -= s.mMonoMatrices;
    stereo = true;
    return bus(mFirstMonoMatrixBus + mConfig.mNumberOfMonoMatrices, entry, mConfig.mNumberOfStereoMatrices, 2);
}

UBYTE cMixMixer::LocalAuxDestination(int index) const
{
    const sStatusCounts& s = mStatusConfiguration;
    const struct
    {
        int mStatusCount;
        int mLocalCount;
        int mFirst;
        int mWidth;
    } runs[] = {{s.mMonoFXSends, mConfig.mNumberOfMonoFXSends, mFirstMonoFXSendBus, 1},
                {s.mMonoAuxes, mConfig.mNumberOfMonoAuxes, mFirstMonoAuxBus, 1},
                {s.mStereoFXSends, mConfig.mNumberOfStereoFXSends, mFirstStereoFXSendBus, 2},
                {s.mStereoAuxes, mConfig.mNumberOfStereoAuxes, mFirstStereoAuxBus, 2}};
    for (const auto& run : runs)
    {
        if (index < run.mStatusCount)
        {
            const int bus = run.mFirst + run.mWidth * index;
            return index < run.mLocalCount && bus < NUMBER_OF_BUSES ? UBYTE(bus) : UBYTE(0xFF);
        }
        index -= run.mStatusCount;
    }
    return 0xFF;
}

UBYTE cMixMixer::LocalMatrixDestination(int index) const
{
    const int monoMatrices = mConfig.mNumberOfMonoMatrices;
    int bus = 0xFF;
    if (index < mStatusConfiguration.mMonoMatrices)
    {
        bus = index < monoMatrices ? mFirstMonoMatrixBus + index : 0xFF;
    }
    else
    {
        index -= mStatusConfiguration.mMonoMatrices;
        bus = index < mConfig.mNumberOfStereoMatrices ? mFirstMonoMatrixBus + monoMatrices + 2 * index : 0xFF;
    }
    return bus < NUMBER_OF_BUSES ? UBYTE(bus) : UBYTE(0xFF);
}

int cMixMixer::SetStatus(sMixAttributes* records, const cTVNetMessage& message, bool force, int offset)
{
    const int length = message.GetLength();
    if (offset < 0 || offset >= length)
    {
        TRACE_ERROR("Status of \"%s\" missing at offset %d of %d bytes", NAME, offset, length);
        return 0;
    }
    const UBYTE version = message.GetDataBufferUBYTE(offset);
    if (version != MIX_MIXER_VERSION1 && version != MIX_MIXER_VERSION2)
    {
        TRACE_ERROR("Version number mismatch");
        return 0;
    }
    const bool version1 = version == MIX_MIXER_VERSION1;
    const int headerLength = version1 ? VERSION1_HEADER_LENGTH : STATUS_HEADER_LENGTH;
    if (offset + headerLength > length)
    {
        TRACE_ERROR("Status of \"%s\" too short for its header: %d bytes", NAME, length - offset);
        return 0;
    }
    sStatusCounts s;
    int* counts[] = {&s.mMonoGroups,  &s.mStereoGroups, &s.mMonoFXSends,    &s.mStereoFXSends, &s.mMonoAuxes,
                     &s.mStereoAuxes, &s.mMonoMatrices, &s.mStereoMatrices, &s.mMains};
    int position = offset + 1;
    for (int* count : counts)
    {
        // Version 1 has no FX send counts.
        if (version1 && (count == &s.mMonoFXSends || count == &s.mStereoFXSends))
        {
            continue;
        }
        *count = message.GetDataBufferUBYTE(position++);
    }
    s.mMainsGanged = message.GetDataBufferUBYTE(position++) != 0;
    const int busRecord = version1 ? VERSION1_BUS_RECORD_LENGTH : BUS_RECORD_LENGTH;
    const long long needed = (long long)position + s.Length(busRecord);
    if (needed > length)
    {
        TRACE_ERROR("Status of \"%s\" too short: %d bytes, %lld needed", NAME, length, needed);
        return 0;
    }
    mStatusConfiguration = s;
    if (mUpdateInProgress)
    {
        gCrossFadeTimeInFrames = 0;
    }
    const bool live = records == mAttributes;
    mStoringStatus = live;
    const int entries = s.NonMatrices() + s.Matrices();
    for (int entry = 0; entry < entries; ++entry)
    {
        bool stereo = false;
        bool alsoNext = false;
        const UBYTE bus = LocalSource(entry, stereo, alsoNext);
        const bool here = bus < NUMBER_OF_BUSES;
        if (entry < s.Groups())
        {
            for (int j = 0; j < s.AuxKinds(); ++j, position += SEND_RECORD_LENGTH)
            {
                const UBYTE d = LocalAuxDestination(j);
                if (here && d < NUMBER_OF_BUSES)
                {
                    StoreSend(records, bus, stereo, false, d, message, position, force);
                }
            }
        }
        if (entry < s.NonMatrices())
        {
            for (int k = 0; k < s.Matrices(); ++k, position += SEND_RECORD_LENGTH)
            {
                const UBYTE d = LocalMatrixDestination(k);
                for (int next = 0; here && d < NUMBER_OF_BUSES && next < (alsoNext ? 2 : 1); ++next)
                {
                    StoreSend(records, UBYTE(bus + next), stereo, true, d, message, position, force);
                }
            }
        }
        for (int next = 0; here && next < (alsoNext ? 2 : 1); ++next)
        {
            StoreBus(records, UBYTE(bus + next), stereo, message, position, version1, force);
        }
        position += busRecord;
    }
    mStoringStatus = false;
    if (!mUpdateInProgress)
    {
        if (live)
        {
            for (int bus = 0; bus < NUMBER_OF_BUSES; ++bus)
            {
                SetThisMixsGains(UBYTE(bus));
                const eMixType kind = mAttributes[bus].mMixType;
                if (kind != MIX_TYPE_PAFL_LEFT && kind != MIX_TYPE_PAFL_RIGHT)
                {
                    SetMixGain(UBYTE(bus));
                }
            }
        }
        SyncFollowPans(gCrossFadeTimeInFrames);
    }
    return position;
}

void cMixMixer::StoreSend(sMixAttributes* records, UBYTE source, bool stereo, bool matrix, UBYTE destination,
                          const cTVNetMessage& message, int position, bool force)
{
    const bool stereoDestination =
        destination + 1 < NUMBER_OF_BUSES && (matrix ? IsStereoLeftKind(destination, MIX_TYPE_STEREO_MATRIX_LEFT)
                                                     : IsStereoLeftKind(destination, MIX_TYPE_STEREO_AUX_LEFT) ||
                                                           IsStereoLeftKind(destination, MIX_TYPE_STEREO_FX_SEND_LEFT));
    const int halves = stereo && source + 1 < NUMBER_OF_BUSES ? 2 : 1;
    const int destinations = stereoDestination ? 2 : 1;
    const UBYTE on = BoolToUBYTE(message.GetDataBufferUBYTE(position) != 0);
    const UBYTE pre = BoolToUBYTE(message.GetDataBufferUBYTE(position + 1) != 0);
    const GAIN level = GAIN(message.GetDataBufferUWORD(position + 2));
    const UWORD panWord = UWORD(message.GetDataBufferUBYTE(position + 4) << 8);
    const UWORD frames = gCrossFadeTimeInFrames;
    const int send = NUMBER_OF_BUSES * source + destination;
    UBYTE(sMixAttributes::*onField)[NUMBER_OF_BUSES] = matrix ? &sMixAttributes::mMatrixOn : &sMixAttributes::mAuxOn;
    UBYTE(sMixAttributes::*preField)[NUMBER_OF_BUSES] = matrix ? &sMixAttributes::mMatrixPre : &sMixAttributes::mAuxPre;
    sGainXFade(sMixAttributes::*gainField)[NUMBER_OF_BUSES] =
        matrix ? &sMixAttributes::mMatrixGain : &sMixAttributes::mAuxGain;
    auto storeSwitch = [&](UBYTE(sMixAttributes::*field)[NUMBER_OF_BUSES], UBYTE value, int flag, UWORD parameter)
    {
        if ((records[source].*field)[destination] == value || !MayStore(source, flag + destination, force))
        {
            return;
        }
        for (int half = 0; half < halves; ++half)
        {
            for (int d = 0; d < destinations; ++d)
            {
                (records[source + half].*field)[destination + d] = value;
            }
        }
        if (!mUpdateInProgress)
        {
            InformByte(UWORD(parameter + send), value);
        }
    };
    storeSwitch(onField, on, matrix ? FLAG_MATRIX_ON : FLAG_SEND_ON, matrix ? MATRIX_ON : AUX_ON);
    const int levelFlag = matrix ? FLAG_MATRIX_LEVEL : FLAG_SEND_LEVEL;
    storeSwitch(preField, pre, levelFlag, matrix ? MATRIX_PRE : AUX_PRE);
    if ((records[source].*gainField)[destination].mTarget != level && MayStore(source, levelFlag + destination, force))
    {
        for (int half = 0; half < halves; ++half)
        {
            for (int d = 0; d < destinations; ++d)
            {
                (records[source + half].*gainField)[destination + d].SetGain(level, frames);
            }
        }
        mFadeActive = mFadeActive || frames != 0;
        if (!mUpdateInProgress)
        {
            InformGain(UWORD((matrix ? MATRIX_GAIN : AUX_GAIN) + send), level, frames);
        }
    }
    const sPanXFade& pan = matrix ? records[source].mMatrixPan[destination] : records[source].mAuxPan[destination];
    const int panFlag = (matrix ? FLAG_MATRIX_PAN : FLAG_SEND_PAN) + destination;
    // A pan that follows the group's own pan is never recalled.
    if (pan.mTarget != panWord && MayStore(source, panFlag, force) && !IsMixNumberFollowPanOn(source, destination))
    {
        StoreSendPan(records, source, matrix, destination, panWord, frames);
    }
}

void cMixMixer::StoreSendPan(sMixAttributes* records, UBYTE source, bool matrix, UBYTE destination, UWORD word,
                             UWORD frames)
{
    if (matrix)
    {
        SetMatrixPan(records, source, destination, word, frames);
    }
    else
    {
        SetAuxPan(records, source, destination, word, frames);
    }
    Mark(source, (matrix ? FLAG_MATRIX_PAN : FLAG_SEND_PAN) + destination);
    if (!mUpdateInProgress)
    {
        const sPanXFade& pan = matrix ? records[source].mMatrixPan[destination] : records[source].mAuxPan[destination];
        InformPan(UWORD((matrix ? MATRIX_PAN : AUX_PAN) + NUMBER_OF_BUSES * source + destination), pan, frames);
    }
}

void cMixMixer::StoreImageControl(sPanXFade sMixAttributes::*control, sMixAttributes* records, UBYTE bus, UWORD word,
                                  UWORD frames)
{
    SetImageControl(control, records, bus, word, frames);
    Mark(bus, FLAG_IMAGE);
    if (!mUpdateInProgress)
    {
        InformPan(UWORD((control == &sMixAttributes::mImageControl1 ? IMAGE_CONTROL_1 : IMAGE_CONTROL_2) + bus),
                  records[bus].*control, frames);
    }
}

void cMixMixer::StoreBus(sMixAttributes* records, UBYTE bus, bool stereo, const cTVNetMessage& message, int position,
                         bool version1, bool force)
{
    const int halves = stereo && bus + 1 < NUMBER_OF_BUSES ? 2 : 1;
    const UWORD frames = gCrossFadeTimeInFrames;
    sMixAttributes& a = records[bus];
    auto byte = [&](int at) { return message.GetDataBufferUBYTE(position + at); };
    auto gain = [&](int at) { return GAIN(message.GetDataBufferUWORD(position + at)); };
    auto inform = [this](UWORD method, UBYTE value)
    {
        if (!mUpdateInProgress)
        {
            InformByte(method, value);
        }
    };
    auto storeByte = [&](UBYTE sMixAttributes::*field, UBYTE value, int flag, UWORD method)
    {
        if (a.*field == value || !MayStore(bus, flag, force))
        {
            return false;
        }
        for (int half = 0; half < halves; ++half)
        {
            records[bus + half].*field = value;
        }
        inform(UWORD(method + bus), value);
        return true;
    };
    storeByte(&sMixAttributes::mMainOn, BoolToUBYTE(byte(0) != 0), FLAG_MAIN_ON, MAIN_ON);
    storeByte(&sMixAttributes::mMainMonoOn, BoolToUBYTE(byte(1) != 0), FLAG_MAIN_ON, MAIN_MONO_ON);
    storeByte(&sMixAttributes::mMute, BoolToUBYTE(byte(2) != 0), FLAG_MUTE, MUTE);
    const GAIN master = gain(3);
    if (a.mMainGain.mTarget != master && MayStore(bus, FLAG_GAIN, force))
    {
        for (int half = 0; half < halves; ++half)
        {
            records[bus + half].mMainGain.SetGain(master, frames);
        }
        mFadeActive = mFadeActive || frames != 0;
        if (!mUpdateInProgress)
        {
            InformGain(UWORD(MASTER_GAIN + bus), master, frames);
        }
    }
    const int dcaAt = version1 ? 9 : 16;
    for (int k = 0; k < NUMBER_OF_DCAS; ++k)
    {
        const UBYTE member = BoolToUBYTE(byte(dcaAt + k) != 0);
        if (a.mInDCAGroup[k] == member || !MayStore(bus, FLAG_DCA + k, force))
        {
            continue;
        }
        for (int half = 0; half < halves; ++half)
        {
            records[bus + half].mInDCAGroup[k] = member;
        }
        inform(UWORD(IN_DCA_GROUP + NUMBER_OF_BUSES * k + bus), member);
        if (records == mAttributes)
        {
            inform(UWORD(MUTED_BY_DCA + bus), BoolToUBYTE(IsChannelMutedByDCAOrSIP(bus)));
        }
    }
    const UWORD image1 = UWORD(byte(5) << 8);
    const UWORD image2 = version1 ? 0 : UWORD(byte(6) << 8);
    if (a.mImageControl1.mTarget != image1 && MayStore(bus, FLAG_IMAGE, force))
    {
        StoreImageControl(&sMixAttributes::mImageControl1, records, bus, image1, frames);
    }
    if (a.mImageControl2.mTarget != image2 && MayStore(bus, FLAG_IMAGE, force))
    {
        StoreImageControl(&sMixAttributes::mImageControl2, records, bus, image2, frames);
    }
    const UBYTE lcrMode = version1 ? UBYTE(cMixer::LCR_MODE_LCR) : byte(7);
    const UWORD divergence = version1 ? sPanXFade::HIGHEST : UWORD(byte(8) << 8);
    bool imageChanged = false;
    if (lcrMode > cMixer::LCR_MODE_LCR_PLUS)
    {
        TRACE_ERROR("LCR mode out of range: %d", int(lcrMode));
    }
    else if (a.mLCRMode != lcrMode && MayStore(bus, FLAG_IMAGE, force))
    {
        for (int half = 0; half < halves; ++half)
        {
            records[bus + half].mLCRMode = lcrMode;
        }
        Mark(bus, FLAG_IMAGE);
        inform(UWORD(LCR_MODE + bus), lcrMode);
        imageChanged = true;
    }
    if ((imageChanged || a.mDivergence != divergence) && MayStore(bus, FLAG_IMAGE, force))
    {
        for (int half = 0; half < halves; ++half)
        {
            records[bus + half].mDivergence = divergence;
        }
        Mark(bus, FLAG_IMAGE);
        if (!mUpdateInProgress)
        {
            InformWord(UWORD(DIVERGENCE + bus), UWORD(divergence >> 8));
        }
        imageChanged = true;
    }
    const GAIN lfe = version1 ? OFF : gain(9);
    const GAIN nonLFE = version1 ? GAIN(0) : gain(11);
    if (a.mLFESend != lfe && MayStore(bus, FLAG_GAIN, force))
    {
        for (int half = 0; half < halves; ++half)
        {
            records[bus + half].mLFESend = lfe;
        }
        if (!mUpdateInProgress)
        {
            InformWord(UWORD(LFE_SEND + bus), GainToUWORD(lfe));
        }
    }
    if (a.mNonLFELevel != nonLFE && MayStore(bus, FLAG_GAIN, force))
    {
        for (int half = 0; half < halves; ++half)
        {
            records[bus + half].mNonLFELevel = nonLFE;
        }
        if (!mUpdateInProgress)
        {
            InformWord(UWORD(NON_LFE_LEVEL + bus), GainToUWORD(nonLFE));
        }
        imageChanged = true;
    }
    if (imageChanged)
    {
        SetImageControlGains(records, bus, IsPairLeftIn(records, bus));
    }
    storeByte(&sMixAttributes::mWedgeOn, BoolToUBYTE(byte(version1 ? 7 : 14) != 0), FLAG_WEDGE_IEM, WEDGE_ON);
    storeByte(&sMixAttributes::mIEMOn, BoolToUBYTE(byte(version1 ? 8 : 15) != 0), FLAG_WEDGE_IEM, IEM_ON);
    const UBYTE balance = byte(version1 ? 6 : 13);
    if (stereo && a.mOutputBalance != balance && MayStore(bus, FLAG_IMAGE, force))
    {
        SetOutputBalance(records, bus, balance);
        if (!mUpdateInProgress)
        {
            InformWord(UWORD(OUTPUT_BALANCE + bus), balance);
        }
    }
}

std::unique_ptr<cMixMixer::sMixAttributes[]> cMixMixer::CopyOfLive() const
{
    std::unique_ptr<sMixAttributes[]> copy(new sMixAttributes[NUMBER_OF_BUSES]);
    std::copy(mAttributes, mAttributes + NUMBER_OF_BUSES, copy.get());
    return copy;
}

std::unique_ptr<cMixMixer::sMixAttributes[]> cMixMixer::FreshRecords() const
{
    std::unique_ptr<sMixAttributes[]> fresh = CopyOfLive();
    for (int bus = 0; bus < NUMBER_OF_BUSES; ++bus)
    {
        // The layout stays that of the live records.
        fresh[bus].Reset(mConfig.mMainMixMode);
        fresh[bus].mStereo = mAttributes[bus].mStereo;
        fresh[bus].mStereoLeft = mAttributes[bus].mStereoLeft;
    }
    return fresh;
}

void cMixMixer::ReplyFail(const cTVNetMessage& request)
{
    SendEmptyReply(request.mConnectionId, request.mSource, M_REPLY_FAIL);
}

void cMixMixer::UpdateAbsoluteStatus(const cTVNetMessage& message)
{
    if (!mUpdateTracking.WantsStatus(message, mReplyMessage, GetDirty()))
    {
        return;
    }
    mUpdateInProgress = true;
    std::unique_ptr<sMixAttributes[]> merged = CopyOfLive();
    const int end = SetStatus(merged.get(), message, false, 0);
    if (end == 0)
    {
        // A stored scene that cannot be read is not replaced by the live state.
        mUpdateInProgress = false;
        ReplyFail(message);
        return;
    }
    GetStatus(merged.get(), message);
    mUpdateInProgress = false;
}

void cMixMixer::UpdateRelativeStatus(const cTVNetMessage& message)
{
    if (!mUpdateTracking.WantsStatus(message, mReplyMessage, GetDirty()))
    {
        return;
    }
    mUpdateInProgress = true;
    std::unique_ptr<sMixAttributes[]> reference = FreshRecords();
    const int second = SetStatus(reference.get(), message, true, 0);
    std::unique_ptr<sMixAttributes[]> stored = FreshRecords();
    if (second == 0 || SetStatus(stored.get(), message, true, second) == 0)
    {
        mUpdateInProgress = false;
        ReplyFail(message);
        return;
    }
    std::unique_ptr<sMixAttributes[]> result = CopyOfLive();
    SetStatus(result.get(), message, false, second);
    PerformRelativeSceneUpdate(reference.get(), stored.get(), result.get());
    GetStatus(result.get(), message);
    mUpdateInProgress = false;
}

void cMixMixer::PerformRelativeSceneUpdate(const sMixAttributes* reference, const sMixAttributes* stored,
                                           sMixAttributes* result)
{
    auto move = [](sGainXFade& to, GAIN referenceGain, GAIN live, GAIN storedGain, bool sendLimits)
    {
        to.mCurrent = cMixer::AddRelativeGain(referenceGain, live, storedGain, sendLimits);
        to.mTarget = to.mCurrent;
    };
    for (int m = 0; m < NUMBER_OF_BUSES; ++m)
    {
        const sMixSceneSafeRecallFilter& filter = GetMixSceneSafeRecallFilter(UBYTE(m));
        const sMixAttributes& live = mAttributes[m];
        for (int d = 0; d < NUMBER_OF_BUSES; ++d)
        {
            if (FlagOf(filter, FLAG_SEND_LEVEL + d))
            {
                move(result[m].mAuxGain[d], reference[m].mAuxGain[d].mCurrent, live.mAuxGain[d].mCurrent,
                     stored[m].mAuxGain[d].mCurrent, true);
            }
            if (FlagOf(filter, FLAG_MATRIX_LEVEL + d))
            {
                move(result[m].mMatrixGain[d], reference[m].mMatrixGain[d].mCurrent, live.mMatrixGain[d].mCurrent,
                     stored[m].mMatrixGain[d].mCurrent, true);
            }
        }
        if (FlagOf(filter, FLAG_GAIN))
        {
            move(result[m].mMainGain, reference[m].mMainGain.mCurrent, live.mMainGain.mCurrent,
                 stored[m].mMainGain.mCurrent, false);
        }
    }
}

// Send messages

void cMixMixer::HandleSendSwitch(const cTVNetMessage& message, UBYTE (sMixAttributes::*field)[NUMBER_OF_BUSES],
                                 UWORD family, UBYTE source, UBYTE destination, bool on)
{
    const int flag = family == AUX_ON      ? FLAG_SEND_ON
                     : family == AUX_PRE   ? FLAG_SEND_LEVEL
                     : family == MATRIX_ON ? FLAG_MATRIX_ON
                                           : FLAG_MATRIX_LEVEL;
    SetSendSwitch(field, source, destination, on);
    Mark(source, flag + destination);
    for (UBYTE member : GangMembers(source, &sChannelGang::sAttributes::mRouting))
    {
        SetSendSwitch(field, member, destination, on);
        Mark(member, flag + destination);
        InformByte(UWORD(family + NUMBER_OF_BUSES * member + destination), message.GetDataBufferUBYTE(0));
    }
}

void cMixMixer::HandleSendLevel(const cTVNetMessage& message, bool matrix, UBYTE source, UBYTE destination, GAIN gain,
                                UWORD frames)
{
    const UWORD family = matrix ? MATRIX_GAIN : AUX_GAIN;
    const int flag = (matrix ? FLAG_MATRIX_LEVEL : FLAG_SEND_LEVEL) + destination;
    auto set = [&](UBYTE bus)
    {
        matrix ? SetMatrixGain(bus, destination, gain, frames) : SetAuxGain(bus, destination, gain, frames);
        Mark(bus, flag);
    };
    set(source);
    for (UBYTE member : GangMembers(source, &sChannelGang::sAttributes::mRouting))
    {
        set(member);
        InformGain(UWORD(family + NUMBER_OF_BUSES * member + destination), gain, frames);
    }
    SendMIDISendLevel(source, destination, message.GetDataBufferUWORD(0));
}
