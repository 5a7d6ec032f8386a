#include "ReridOdo/Core/MixMixer.h"

#include "AES-Standards/Convert.h"
#include "Common/Qt/NonVolatileStorageManager.h"
#include "ReridOdo/Core/AudioCoreRX.h"
#include "ReridOdo/Core/ChannelGangingBase.h"
#include "ReridOdo/Core/DCALevelsAndMutes.h"
#include "ReridOdo/Core/MixMixerDriver.h"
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
const char* const NAME = "Mix Mixer";
constexpr GAIN OFF = sGainXFade::OFF;
constexpr UBYTE CENTRE_POSITION = 37;

// a + b in 1/256 dB: off when either is off, and off at or below off.
GAIN Add(GAIN a, GAIN b)
{
    if (a == OFF || b == OFF)
    {
        return OFF;
    }
    const int sum = int(a) + int(b);
    return sum <= OFF ? OFF : GAIN(std::min(sum, 32767));
}

bool IsGroup(eMixType kind)
{
    return kind <= MIX_TYPE_STEREO_GROUP_RIGHT;
}

bool IsMain(eMixType kind)
{
    return kind >= MIX_TYPE_MAIN_LEFT && kind <= MIX_TYPE_MAIN_SURROUND_RIGHT;
}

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
                     const sMixerConfigurationSettings& config, cDCALevelsAndMutes* dca, cChannelGangingBase* ganging)
    : cNetObject(NAME, NUMBER_OF_PARAMETERS, true, false), mDriver(driver), mConfig(config), mDCA(dca),
      mGanging(ganging), mFirstSentinel(static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)))),
      mAttributes(static_cast<sMixAttributes*>(storage.AllocateBBSRAM(sizeof(sMixAttributes) * NUMBER_OF_BUSES))),
      mSecondSentinel(static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD))))
{
    if (mDCA)
    {
        mDCA->SetMixMixer(this);
    }
    if (mGanging)
    {
        mGanging->SetMixMixer(this);
    }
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
    std::fill(mDCAGain, mDCAGain + NUMBER_OF_DCAS, OFF);
    std::fill(mOutputAFLMode, mOutputAFLMode + NUMBER_OF_PAFL_BUSES, true);
    for (auto& row : mRawGains)
    {
        std::fill(row, row + NUMBER_OF_BUSES, OFF);
    }
    SetUpMixAttributes();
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
    }
    SetUpMixAttributes();
    SetUpPanBalanceLevels();
    for (int source = 0; source < NUMBER_OF_BUSES; ++source)
    {
        for (int destination = 0; destination < NUMBER_OF_BUSES; ++destination)
        {
            SetRawGain(UBYTE(source), UBYTE(destination), OFF);
        }
    }
    for (int bus = 0; bus < NUMBER_OF_BUSES; ++bus)
    {
        SetMixGain(UBYTE(bus));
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
        InformByte(UWORD((field == &sMixAttributes::mMainOn ? MAIN_ON : MAIN_MONO_ON) + to), a.*field);
    }
    for (int d = 0; d < NUMBER_OF_BUSES; ++d)
    {
        SetSendSwitch(&sMixAttributes::mAuxOn, to, UBYTE(d), a.mAuxOn[d] != 0);
        SetSendSwitch(&sMixAttributes::mAuxPre, to, UBYTE(d), a.mAuxPre[d] != 0);
        SetAuxGain(to, UBYTE(d), a.mAuxGain[d].mCurrent, 0);
    }
    for (int dca = 0; dca < NUMBER_OF_DCAS; ++dca)
    {
        SetDCAGroupAssign(UBYTE(dca), to, a.mInDCAGroup[dca] != 0);
    }
    SetThisMixsGains(to);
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
        SetSendSwitch(&sMixAttributes::mMatrixOn, to, UBYTE(d), a.mMatrixOn[d] != 0);
        SetSendSwitch(&sMixAttributes::mMatrixPre, to, UBYTE(d), a.mMatrixPre[d] != 0);
        SetMatrixGain(to, UBYTE(d), a.mMatrixGain[d].mCurrent, 0);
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
    if (records == mAttributes)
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
        SetThisMixsGains(bus);
        return true;
    }
    if (family == LFE_SEND || family == NON_LFE_LEVEL)
    {
        const GAIN gain = UWORDToGain(message.GetDataBufferUWORD(0));
        const bool lfe = family == LFE_SEND;
        lfe ? SetMainLFESend(bus, gain) : SetMainNonLFELevel(bus, gain);
        for (UBYTE member : GangMembers(bus, &sChannelGang::sAttributes::mRouting))
        {
            lfe ? SetMainLFESend(member, gain) : SetMainNonLFELevel(member, gain);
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
        SetThisMixsGains(b);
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
    const bool faded = message.GetLength() >= 6;
    const UWORD position = message.GetDataBufferUWORD(faded ? 2 : 0);
    const UWORD frames = faded ? message.GetDataBufferUWORD(4) : 0;
    if (position > cPanLookup::HIGHEST_POSITION)
    {
        TRACE_ERROR("Pan position out of range: %d", int(position));
        return false;
    }
    sPanXFade& pan = matrix ? mAttributes[bus].mMatrixPan[destination] : mAttributes[bus].mAuxPan[destination];
    pan.mTarget = UWORD(position << 8);
    if (frames != 0)
    {
        pan.CalculateFrameDelta(frames);
        mFadeActive = true;
        return true;
    }
    pan.mCurrent = pan.mTarget;
    if (matrix)
    {
        SetMatrixPanGains(mAttributes, bus, destination, IsPairLeft(bus));
    }
    else
    {
        SetAuxPanGains(mAttributes, bus, destination, IsPairLeft(bus));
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
    if (!mFadeActive || --mTickDivider != 0)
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
        const UBYTE bus = UBYTE(index);
        UBYTE sMixAttributes::*field = method < MAIN_MONO_ON ? &sMixAttributes::mMainOn : &sMixAttributes::mMainMonoOn;
        mAttributes[bus].*field = BoolToUBYTE(on);
        if (mAttributes[bus].mMixType == MIX_TYPE_STEREO_GROUP_LEFT && bus + 1 < NUMBER_OF_BUSES)
        {
            mAttributes[bus + 1].*field = BoolToUBYTE(on);
        }
        SetThisMixsGains(bus);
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
        SetSendSwitch(field, UBYTE(index / NUMBER_OF_BUSES), UBYTE(index % NUMBER_OF_BUSES), on);
    }
    else if (in(IN_DCA_GROUP, NUMBER_OF_DCAS * NUMBER_OF_BUSES, index))
    {
        SetDCAGroupAssign(UBYTE(index / NUMBER_OF_BUSES), UBYTE(index % NUMBER_OF_BUSES), on);
        if (mMIDIManager)
        {
            mMIDIManager->SendMixDCAGroupAssign(UBYTE(index % NUMBER_OF_BUSES), UBYTE(index / NUMBER_OF_BUSES), on);
        }
    }
    else if (in(AUX_GAIN, routes, index))
    {
        SetAuxGain(UBYTE(index / NUMBER_OF_BUSES), UBYTE(index % NUMBER_OF_BUSES), UWORDToGain(word), frames);
    }
    else
    {
        SetMatrixGain(UBYTE(index / NUMBER_OF_BUSES), UBYTE(index % NUMBER_OF_BUSES), UWORDToGain(word), frames);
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

void cMixMixer::SetMCASendDelta(UBYTE dca, sChannelStripKey mix, GAIN delta)
{
    const eChannelStripType type = mix.mChannelStripType;
    const bool aux = type == MONO_AUX_CHANNEL || type == STEREO_AUX_CHANNEL;
    const bool matrix = type == MONO_MATRIX_CHANNEL || type == STEREO_MATRIX_CHANNEL;
    if (dca >= NUMBER_OF_DCAS || (!aux && !matrix) || !mConfig.DoesMixChannelExist(mix))
    {
        return;
    }
    const UBYTE destination = mConfig.GetNumberOfMixChannel(mix);
    if (destination >= NUMBER_OF_BUSES)
    {
        return;
    }
    for (UBYTE bus = 0; bus < NUMBER_OF_BUSES; ++bus)
    {
        const eMixType kind = GetMixType(bus);
        const bool group = kind == MIX_TYPE_MONO_GROUP || kind == MIX_TYPE_STEREO_GROUP_LEFT;
        const bool auxSource = kind == MIX_TYPE_MONO_AUX || kind == MIX_TYPE_STEREO_AUX_LEFT;
        // The right main of the left-right pair follows its left.
        const bool main =
            kind >= MIX_TYPE_MAIN_LEFT && kind <= MIX_TYPE_MAIN_SURROUND_RIGHT && kind != MIX_TYPE_MAIN_RIGHT;
        if (!mAttributes[bus].mInDCAGroup[dca] || !(group || (matrix && (auxSource || main))))
        {
            continue;
        }
        if (aux)
        {
            const GAIN level = GetMCAClampedGain(mAttributes[bus].mAuxGain[destination].mTarget, delta);
            SetAuxGain(bus, destination, level, 0);
            InformGain(UWORD(AUX_GAIN + NUMBER_OF_BUSES * bus + destination), level, 0);
        }
        else
        {
            const GAIN level = GetMCAClampedGain(mAttributes[bus].mMatrixGain[destination].mTarget, delta);
            SetMatrixGain(bus, destination, level, 0);
            InformGain(UWORD(MATRIX_GAIN + NUMBER_OF_BUSES * bus + destination), level, 0);
        }
    }
}
