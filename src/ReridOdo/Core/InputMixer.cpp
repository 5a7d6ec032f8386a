#include "ReridOdo/Core/InputMixer.h"

#include "AES-Standards/Convert.h"
#include "QZTCommon/ReridOdo/ReridOdoSceneSafesOrRecallFilter.h"
#include "ReridOdo/Core/ChannelGangingMaster.h"
#include "ReridOdo/Core/DCALevelsAndMutes.h"
#include "ReridOdo/Core/FollowPanSettings.h"
#include "ReridOdo/Core/InputMixerDriver.h"
#include "ReridOdo/Core/InputToMatrixProxy.h"
#include "ReridOdo/Core/MCADeltaManager.h"
#include "ReridOdo/Core/PanLookup.h"
#include "ReridOdo/Core/ReridOdoMIDIManager.h"
#include "TVNet/Core/ParameterLinkingCommand.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/SystemBuilder.h"
#include "TVNet/Core/SystemMethods.h"
#include "TVNet/Core/Trace.h"

#include <cstring>

namespace
{
constexpr const char* AUTO_MIC_MIXER_NAME = "AutoMicMixer";
constexpr UWORD AUTO_MIC_MIXER_STATUS = 0x1001;
constexpr UWORD CHANNEL_MAPPER_DCA_MEMBERS = 0x1185;

void LinkFrom(const char* source, UWORD sourceParam, const char* destination, UWORD destParam, bool sync)
{
    if (!gSystemBuilder)
    {
        return;
    }
    sParameterLinkingCommand command;
    strlcpy(command.mSourcePath, source, sizeof(command.mSourcePath));
    strlcpy(command.mDestinationPath, destination, sizeof(command.mDestinationPath));
    command.mSourceParam = sourceParam;
    command.mDestParam = destParam;
    command.mSync = sync;
    gSystemBuilder->AddLinkCommandToList(command, false);
}
} // namespace

cInputMixer::cInputMixer(cInputMixerDriver* driver, cNonVolatileStorageManager& storage,
                         const sMixerConfigurationSettings& config, const sInputConfigurationSettings& inputConfig,
                         cDCALevelsAndMutes* dca, cMCADeltaManager* mca, cChannelGangingMaster* ganging,
                         const cReridOdoSceneSafesOrRecallFilter& safes,
                         const cReridOdoSceneSafesOrRecallFilter& recallFilter, cFollowPanSettings* followPan)
    : cMixer(NAME, NUMBER_OF_PARAMETERS, storage, NUMBER_OF_INPUTS, driver, config, dca, safes, recallFilter,
             followPan),
      mGanging(ganging), mInputConfig(inputConfig)
{
    mProxy = new cInputToMatrixProxy("Input to Matrix Proxy", this);
    if (mGanging)
    {
        mGanging->SetInputMixer(this);
    }
    if (mDCA)
    {
        mDCA->SetInputMixer(this);
    }
    if (mca)
    {
        mca->SetInputMixer(this);
    }
    if (mFollowPan)
    {
        mFollowPan->RegisterListener(this);
    }
    ConfigureInputStereoStatus();
    for (int input = 0; input < NUMBER_OF_INPUTS; ++input)
    {
        LinkFrom(AUTO_MIC_MIXER_NAME, UWORD(AUTO_MIC_MIXER_STATUS + input), NAME, UWORD(AUTO_MIC_MIXER + input), true);
    }
}

cInputMixer::~cInputMixer()
{
    delete mProxy;
    Unregister();
    if (mDCA && mDCA->GetInputMixer() == this)
    {
        mDCA->SetInputMixer(nullptr);
    }
}

cInputMixerDriver* cInputMixer::GetInputMixerDriver() const
{
    return static_cast<cInputMixerDriver*>(mDriver);
}

void cInputMixer::CreateAssignments()
{
    LinkFrom(NAME, DCA_MEMBER_REPLY, CHANNEL_MAPPER_NAME, CHANNEL_MAPPER_DCA_MEMBERS, false);
}

const sInputSceneSafeRecallFilterBase&
cInputMixer::GetSceneSafesRecallFilters(const cReridOdoSceneSafesOrRecallFilter& filter, UBYTE input) const
{
    return filter.mInput[input];
}

// Messages

bool cInputMixer::HandleParameter(cTVNetMessage& message)
{
    const UWORD method = message.mMethod;
    int index = 0;
    if (InFamily(method, MAIN_GAIN, PAFL_STATE - MAIN_GAIN, index))
    {
        return HandleMainParameter(message, UWORD(MAIN_GAIN + (index / NUMBER_OF_INPUTS) * NUMBER_OF_INPUTS),
                                   UBYTE(index % NUMBER_OF_INPUTS));
    }
    for (UWORD family : {GROUP_ON, AUX_ON, AUX_PRE})
    {
        if (InFamily(method, family, NUMBER_OF_INPUTS * BUSES, index))
        {
            return HandleSendSwitch(message, family, UBYTE(index / BUSES), UBYTE(index % BUSES));
        }
    }
    if (InFamily(method, AUX_GAIN, NUMBER_OF_INPUTS * BUSES, index))
    {
        return HandleAuxGain(message, UBYTE(index / BUSES), UBYTE(index % BUSES));
    }
    if (InFamily(method, AUX_PAN, NUMBER_OF_INPUTS * BUSES, index))
    {
        return HandleAuxPan(message, UBYTE(index / BUSES), UBYTE(index % BUSES));
    }
    if (InFamily(method, IN_DCA_GROUP, NUMBER_OF_INPUTS * NUMBER_OF_DCAS, index))
    {
        if (!HasLength(message, 1))
        {
            return false;
        }
        const UBYTE input = UBYTE(index / NUMBER_OF_DCAS);
        const UBYTE dca = UBYTE(index % NUMBER_OF_DCAS);
        const bool on = UBYTEToBool(message.GetDataBufferUBYTE(0));
        SetDCAGroupAssign(dca, input, on);
        for (UBYTE member : GangMembers(input, &sChannelGang::sAttributes::mRouting))
        {
            SetDCAGroupAssign(dca, member, on);
            InformByte(UWORD(IN_DCA_GROUP + member * NUMBER_OF_DCAS + dca), message.GetDataBufferUBYTE(0));
        }
        SendDCAAssignMIDI(input, dca, on);
        return true;
    }
    if (InFamily(method, WEDGE, NUMBER_OF_INPUTS, index) || InFamily(method, IEM, NUMBER_OF_INPUTS, index))
    {
        if (!HasLength(message, 1))
        {
            return false;
        }
        const bool on = message.GetDataBufferUBYTE(0) != 0;
        if (method < IEM)
        {
            SetWedgeOnSwitch(UBYTE(index), on);
        }
        else
        {
            SetIEMOnSwitch(UBYTE(index), on);
        }
        return true;
    }
    if (InFamily(method, AUTO_MIC_MIXER, NUMBER_OF_INPUTS, index))
    {
        if (HasLength(message, 1))
        {
            GetInputMixerDriver()->SetAMMInputStatus(UBYTE(index), UBYTE(message.GetDataBufferUBYTE(0)) != 0);
        }
        return false;
    }
    if (method == DCA_MEMBER_REQUEST)
    {
        return HandleDCAMemberRequest(message);
    }
    // The total main gains and the DCA member replies are the mixer's own to
    // inform; a message setting one is dropped.
    return cMixer::HandleParameter(message);
}

bool cInputMixer::HandleMainParameter(cTVNetMessage& message, UWORD family, UBYTE input)
{
    if (family == IMAGE_CONTROL_1 || family == IMAGE_CONTROL_2)
    {
        return HandleImageControl(message, input, family == IMAGE_CONTROL_1);
    }
    const int needed =
        (family == MAIN_GAIN || family == DIVERGENCE || family == LFE_SEND || family == NON_LFE_LEVEL) ? 2 : 1;
    if (!HasLength(message, needed))
    {
        return false;
    }
    const UWORD word = message.GetDataBufferUWORD(0);
    const UBYTE byte = message.GetDataBufferUBYTE(0);
    if (family != LCR_MODE && !ApplyMainParameter(family, input, word, byte, ReadFade(message)))
    {
        return false;
    }
    for (UBYTE member : GangMembers(input, GangAttributeOf(family)))
    {
        ApplyMainParameter(family, member, word, byte, ReadFade(message));
        InformMainParameterOfMember(family, member, word, byte, ReadFade(message));
    }
    switch (family)
    {
    case MAIN_GAIN:
        SendMainGainMIDI(input, word);
        return true;
    case MAIN_ON:
        SendMainOnMIDI(input, UBYTEToBool(byte));
        return true;
    case MUTE:
        SendMuteMIDI(input, UBYTEToBool(byte));
        return true;
    case LCR_MODE:
        if (byte > LCR_MODE_LCR_PLUS)
        {
            TRACE_ERROR("LCR mode out of range: %d", byte);
            return false;
        }
        SetLCRMode(mAttributes, input, eLCRMode(byte));
        SetThisInputsGains(input);
        return true;
    default:
        return true;
    }
}

UBYTE sChannelGang::sAttributes::*cInputMixer::GangAttributeOf(UWORD family)
{
    switch (family)
    {
    case MAIN_GAIN:
        return &sChannelGang::sAttributes::mFader;
    case MUTE:
        return &sChannelGang::sAttributes::mMute;
    case DIVERGENCE:
    case IMAGE_CONTROL_1:
    case IMAGE_CONTROL_2:
    case AUX_PAN:
        return &sChannelGang::sAttributes::mPans;
    case LCR_MODE:
        return nullptr;
    default:
        return &sChannelGang::sAttributes::mRouting;
    }
}

std::vector<UBYTE> cInputMixer::GangMembers(UBYTE input, UBYTE sChannelGang::sAttributes::*attribute) const
{
    std::vector<UBYTE> members;
    if (!attribute || !mGanging || !mGanging->IsInputInGang(input))
    {
        return members;
    }
    const sChannelGang* gang = mGanging->GetGang(mGanging->GetInputGangNumber(input));
    if (!gang || !(gang->mAttributes.*attribute))
    {
        return members;
    }
    for (UBYTE slot : gang->mMembers)
    {
        const UBYTE member = UBYTE(slot & 0x7F);
        if (slot != sChannelGang::EMPTY && member != input && member < NUMBER_OF_INPUTS)
        {
            members.push_back(member);
        }
    }
    return members;
}

void cInputMixer::InformMainParameterOfMember(UWORD family, UBYTE member, UWORD word, UBYTE byte, UWORD frames)
{
    const UWORD method = UWORD(family + member);
    switch (family)
    {
    case MAIN_GAIN:
        InformGain(method, UWORDToGain(word), frames);
        return;
    case MUTE:
        InformBool(method, mAttributes[member].mMute != 0);
        return;
    case MAIN_ON:
    case MAIN_MONO_ON:
        InformByte(method, byte);
        return;
    default:
        InformWord(method, word);
        return;
    }
}

bool cInputMixer::ApplyMainParameter(UWORD family, UBYTE input, UWORD word, UBYTE byte, UWORD frames)
{
    switch (family)
    {
    case MAIN_GAIN:
        SetMainGain(input, UWORDToGain(word), frames);
        return true;
    case MAIN_ON:
        SetMainOnSwitch(input, UBYTEToBool(byte));
        return true;
    case MAIN_MONO_ON:
        SetMainMonoOnSwitch(input, UBYTEToBool(byte));
        return true;
    case MUTE:
        SetMainMute(input, UBYTEToBool(byte));
        return true;
    case DIVERGENCE:
        if (word > cPanLookup::HIGHEST_POSITION)
        {
            TRACE_ERROR("Divergence out of range: %d", word);
            return false;
        }
        SetMainDivergence(mAttributes, input, UWORD(word << 8));
        SetThisInputsGains(input);
        return true;
    case LFE_SEND:
        SetMainLFESend(input, UWORDToGain(word));
        return true;
    case NON_LFE_LEVEL:
        SetMainNonLFELevel(input, UWORDToGain(word));
        return true;
    default:
        return false;
    }
}

bool cInputMixer::HandleImageControl(const cTVNetMessage& message, UBYTE input, bool first)
{
    UWORD word = 0;
    UWORD frames = 0;
    if (!ReadPosition(message, word, frames))
    {
        return false;
    }
    ApplyImageControl(input, first, word, frames);
    // A pan on its way is not ganged.
    for (UBYTE member : frames == 0 ? GangMembers(input, &sChannelGang::sAttributes::mPans) : std::vector<UBYTE>())
    {
        if (first)
        {
            SetImageControl1(mAttributes, member, word, 0);
        }
        else
        {
            SetImageControl2(mAttributes, member, word, 0);
        }
        SetThisInputsGains(member);
        InformWord(UWORD((first ? IMAGE_CONTROL_1 : IMAGE_CONTROL_2) + member), word);
        if (first)
        {
            UpdateFollowPan(member, mAttributes[input].mImageControl1, 0);
        }
    }
    return true;
}

bool cInputMixer::HandleSendSwitch(const cTVNetMessage& message, UWORD family, UBYTE input, UBYTE mix)
{
    if (!HasLength(message, 1))
    {
        return false;
    }
    const UBYTE byte = message.GetDataBufferUBYTE(0);
    const bool on = UBYTEToBool(byte);
    const std::vector<UBYTE> members = GangMembers(input, &sChannelGang::sAttributes::mRouting);
    auto apply = [&](UBYTE channel)
    {
        if (family == GROUP_ON)
        {
            SetGroupSwitch(channel, mix, on);
        }
        else if (family == AUX_ON)
        {
            SetAuxOnSwitch(channel, mix, on);
        }
        else
        {
            SetAuxPreSwitch(channel, mix, on);
        }
    };
    apply(input);
    for (UBYTE member : members)
    {
        apply(member);
        InformByte(UWORD(family + member * BUSES + mix), byte);
    }
    if (family != AUX_PRE)
    {
        SendMixOnMIDI(input, mix, on);
    }
    return true;
}

bool cInputMixer::HandleAuxGain(const cTVNetMessage& message, UBYTE input, UBYTE mix)
{
    if (!HasLength(message, 2))
    {
        return false;
    }
    const UWORD word = message.GetDataBufferUWORD(0);
    const UWORD frames = ReadFade(message);
    SetAuxGain(input, mix, UWORDToGain(word), frames);
    UpdateAuxGainGangs(input, mix, word, frames);
    SendSendLevelMIDI(input, mix, word);
    return true;
}

void cInputMixer::UpdateAuxGainGangs(UBYTE input, UBYTE mix, UWORD word, UWORD frames)
{
    for (UBYTE member : GangMembers(input, &sChannelGang::sAttributes::mRouting))
    {
        SetAuxGain(member, mix, UWORDToGain(word), frames);
        InformGain(UWORD(AUX_GAIN + member * BUSES + mix), UWORDToGain(word), frames);
    }
}

bool cInputMixer::HandleAuxPan(const cTVNetMessage& message, UBYTE input, UBYTE mix)
{
    if (!SuppressEditorLocalDependencies() && IsMixNumberFollowPanOn(mix))
    {
        // Refused: the sender's control returns to the stored pan.
        InformWord(message.mMethod, mAttributes[input].mAuxPan[mix].GetCurrentPosition());
        return false;
    }
    UWORD word = 0;
    UWORD frames = 0;
    if (!ReadPosition(message, word, frames))
    {
        return false;
    }
    SetAuxPan(mAttributes, input, mix, word, frames, false);
    for (UBYTE member : frames == 0 ? GangMembers(input, &sChannelGang::sAttributes::mPans) : std::vector<UBYTE>())
    {
        SetAuxPan(mAttributes, member, mix, word, 0, false);
        InformWord(UWORD(AUX_PAN + member * BUSES + mix), word);
    }
    return true;
}

bool cInputMixer::HandleDCAMemberRequest(const cTVNetMessage& message)
{
    if (!HasLength(message, 2))
    {
        return false;
    }
    const UBYTE dca = message.GetDataBufferUBYTE(0);
    if (dca > HIGHEST_REQUESTED_DCA)
    {
        return true;
    }
    bool anyMember = false;
    for (int input = 0; input < NUMBER_OF_INPUTS; ++input)
    {
        anyMember = anyMember || mAttributes[input].mInDCAGroup[dca];
    }
    if (anyMember)
    {
        mInformMessage.mConnectionId = 0xFFFF;
        mInformMessage.mSource = 0xFFFF;
        mInformMessage.mMethod = DCA_MEMBER_REPLY;
        mInformMessage.SetLength(1 + NUMBER_OF_INPUTS);
        mInformMessage.SetDataBufferUBYTE(message.GetDataBufferUBYTE(1), 0);
        for (int input = 0; input < NUMBER_OF_INPUTS; ++input)
        {
            mInformMessage.SetDataBufferUBYTE(BoolToUBYTE(mAttributes[input].mInDCAGroup[dca]), 1 + input);
        }
        InformOtherObjects(mInformMessage);
    }
    return true;
}

// Informing

void cInputMixer::InformObjectsOfNewTotalGain(UBYTE input)
{
    InformWord(UWORD(TOTAL_MAIN_GAIN + input), GainToUWORD(mAttributes[input].mTotalMainGain));
}

void cInputMixer::InformObjectsOfNewMatrixPanSetting(UBYTE input, UBYTE bus, const sPanXFade& pan, UWORD frames)
{
    mProxy->InformObjectsOfNewMatrixPanSetting(input, bus, pan, frames);
}

void cInputMixer::InformObjectsOfNewMatrixOnSetting(UBYTE input, UBYTE bus, bool on)
{
    mProxy->InformObjectsOfNewMatrixOnSetting(input, bus, on);
}

void cInputMixer::InformObjectsOfNewMatrixPreSetting(UBYTE input, UBYTE bus, bool on)
{
    mProxy->InformObjectsOfNewMatrixPreSetting(input, bus, on);
}

void cInputMixer::InformObjectsOfNewMatrixGainSetting(UBYTE input, UBYTE bus, GAIN gain, UWORD frames)
{
    mProxy->InformObjectsOfNewMatrixGainSetting(input, bus, gain, frames);
}

void cInputMixer::InformObjectsOfNewSettings()
{
    for (int input = 0; input < NUMBER_OF_INPUTS; input += mAttributes[input].IsPair() ? 2 : 1)
    {
        InformAll(UBYTE(input));
    }
}

void cInputMixer::InformAll(UBYTE i)
{
    const sInputAttributes& a = mAttributes[i];
    InformGain(UWORD(MAIN_GAIN + i), a.mMainGain.mCurrent, 0);
    InformBool(UWORD(MAIN_ON + i), a.mMainOn);
    InformBool(UWORD(MAIN_MONO_ON + i), a.mMainMonoOn);
    InformBool(UWORD(MUTE + i), a.mMute);
    InformBool(UWORD(MUTED_BY_DCA + i), IsChannelMutedByDCAOrSIP(i));
    InformWord(UWORD(IMAGE_CONTROL_1 + i), a.mImageControl1.GetCurrentPosition());
    InformWord(UWORD(IMAGE_CONTROL_2 + i), a.mImageControl2.GetCurrentPosition());
    InformByte(UWORD(LCR_MODE + i), UBYTE(a.mLCRMode));
    InformWord(UWORD(DIVERGENCE + i), UWORD(a.mDivergence >> 8));
    InformWord(UWORD(LFE_SEND + i), GainToUWORD(a.mLFESend));
    InformWord(UWORD(NON_LFE_LEVEL + i), GainToUWORD(a.mNonLFELevel));
    for (int p = 0; p < NUMBER_OF_PAFL_BUSES; ++p)
    {
        InformBool(UWORD(PAFL_STATE + i * NUMBER_OF_PAFL_BUSES + p), a.mPAFLState[p]);
    }
    for (int m = 0; m < BUSES; ++m)
    {
        InformBool(UWORD(GROUP_ON + i * BUSES + m), a.mGroupOn[m]);
    }
    for (int m = 0; m < BUSES; ++m)
    {
        InformBool(UWORD(AUX_ON + i * BUSES + m), a.mAuxOn[m]);
        InformBool(UWORD(AUX_PRE + i * BUSES + m), a.mAuxPre[m]);
        InformGain(UWORD(AUX_GAIN + i * BUSES + m), a.mAuxGain[m].mCurrent, 0);
        InformWord(UWORD(AUX_PAN + i * BUSES + m), a.mAuxPan[m].GetCurrentPosition());
    }
    for (int d = 0; d < NUMBER_OF_DCAS; ++d)
    {
        InformBool(UWORD(IN_DCA_GROUP + i * NUMBER_OF_DCAS + d), a.mInDCAGroup[d]);
    }
    InformWord(UWORD(TOTAL_MAIN_GAIN + i), GainToUWORD(a.mTotalMainGain));
    InformBool(UWORD(SIP_SAFE + i), a.mSIPSafe);
}

bool cInputMixer::FillParameter(UWORD method, UWORD& value, bool& isWord) const
{
    int index = 0;
    if (InFamily(method, TOTAL_MAIN_GAIN, NUMBER_OF_INPUTS, index))
    {
        isWord = true;
        value = GainToUWORD(mAttributes[index].mTotalMainGain);
        return true;
    }
    return cMixer::FillParameter(method, value, isWord);
}

// Stereo configuration and start-up

void cInputMixer::SyncFollowPans(UWORD frames)
{
    cMixer::SyncFollowPans(frames, NUMBER_OF_INPUTS);
}

void cInputMixer::ConfigureInputStereoStatus()
{
    for (int n = 0; n < NUMBER_OF_INPUTS; ++n)
    {
        sInputAttributes& a = mAttributes[n];
        const bool stereoPair = mInputConfig.mIPStereoConfigurationData.IsStereo(n / 2);
        if (stereoPair)
        {
            if (!a.mStereo)
            {
                a.ResetStereoHalf(mConfig.mMainMixMode, mAttributes[n & ~1].mSIPSafe);
            }
            a.mStereo = 1;
            a.mStereoLeft = n % 2 == 0 ? 1 : 0;
        }
        else if (a.mStereo)
        {
            const UBYTE safe = a.mSIPSafe;
            a.Reset(mConfig.mMainMixMode);
            a.mLCRMode = LCR_MODE_LCR;
            a.mSIPSafe = safe;
            a.mStereo = 0;
        }
        else
        {
            a.mStereo = 0;
        }
    }
}

void cInputMixer::NewInputStereoConfiguration()
{
    ConfigureInputStereoStatus();
    for (int input = 0; input < NUMBER_OF_INPUTS; ++input)
    {
        if (mConfig.mMainMixMode == MAIN_MIX_MODE_LCR_PLUS)
        {
            CalculateLCRPlus(mAttributes, UBYTE(input));
        }
        else if (mConfig.mMainMixMode == MAIN_MIX_MODE_5P1)
        {
            Calculate5P1Surround(mAttributes, UBYTE(input));
        }
        const GAIN total = CalculateTotalMainGain(UBYTE(input));
        for (int bus = 0; bus < BUSES; ++bus)
        {
            UpdateCoefficient(UBYTE(input), UBYTE(bus), CalculateGain(UBYTE(input), UBYTE(bus), total));
        }
    }
    InformObjectsOfNewSettings();
    if (mDCA)
    {
        mDCA->SetPAFLActiveLEDS();
    }
}

void cInputMixer::RefreshGainsForNewSourcePoint(UBYTE mix)
{
    for (int input = 0; input < NUMBER_OF_INPUTS; ++input)
    {
        RefreshGainsForSpecificInput(UBYTE(input), mix);
    }
}

void cInputMixer::RefreshGainsForSpecificInput(UBYTE input, UBYTE mix)
{
    if (input < NUMBER_OF_INPUTS && mix < BUSES)
    {
        mDriver->SetMatrixGain(input, mix, mRawGains[mix][input]);
    }
}

// MIDI

UBYTE cInputMixer::MIDIGainValue(UWORD gainWord)
{
    if (gainWord == 0)
    {
        return 0;
    }
    if (gainWord < 0x4A01)
    {
        return 1;
    }
    if (gainWord > 0x89FF)
    {
        return 127;
    }
    return UBYTE(std::max((gainWord - 0x4A00) / 129, 1));
}

void cInputMixer::SendMainGainMIDI(UBYTE input, UWORD gainWord)
{
    if (!mMIDIManager)
    {
        return;
    }
    mMIDIManager->SetPendingMainGain(input, false);
    const UBYTE status = UBYTE(MIDI_CONTROL_CHANGE + mMIDIManager->GetMIDIChannel());
    SendNRPN(status, input, NRPN_FADER, MIDIGainValue(gainWord));
}

void cInputMixer::SendMainOnMIDI(UBYTE input, bool on)
{
    if (!mMIDIManager)
    {
        return;
    }
    mMIDIManager->SetPendingMainOn(input, false);
    const UBYTE status = UBYTE(MIDI_CONTROL_CHANGE + mMIDIManager->GetMIDIChannel());
    SendNRPN(status, input, NRPN_MAIN_ON, UBYTE(on ? 127 : 0));
}

void cInputMixer::SendMuteMIDI(UBYTE input, bool mute)
{
    if (!mMIDIManager)
    {
        return;
    }
    const UBYTE status = UBYTE(MIDI_NOTE_ON + mMIDIManager->GetMIDIChannel());
    SendMIDI({status, input, UBYTE(mute ? 127 : 63), input, 0});
}

void cInputMixer::SendDCAAssignMIDI(UBYTE input, UBYTE dca, bool on)
{
    if (!mMIDIManager)
    {
        return;
    }
    const UBYTE status = UBYTE(MIDI_CONTROL_CHANGE + mMIDIManager->GetMIDIChannel());
    SendNRPN(status, input, NRPN_DCA_ASSIGN, UBYTE(dca + (on ? 0x40 : 0)));
}

void cInputMixer::SendMixOnMIDI(UBYTE input, UBYTE mix, bool on)
{
    if (!mMIDIManager)
    {
        return;
    }
    mMIDIManager->SetPendingSendOn(input, mix, false);
    mMIDIManager->SendInputMixOn(sChannelStripKey(INPUT_CHANNEL, input), mConfig.GetChannelStripKeyFromMixNumber(mix),
                                 on);
}

void cInputMixer::SendSendLevelMIDI(UBYTE input, UBYTE mix, UWORD gainWord)
{
    if (!mMIDIManager)
    {
        return;
    }
    mMIDIManager->SetPendingSendLevel(input, mix, false);
    mMIDIManager->SendSendLevel(sChannelStripKey(INPUT_CHANNEL, input), mConfig.GetChannelStripKeyFromMixNumber(mix),
                                gainWord);
}

void cInputMixer::MIDISetInputGroupOn(UBYTE input, UBYTE mix, bool on)
{
    if (!IsMIDISend(input, mix))
    {
        return;
    }
    input = LeadingInput(input);
    SetGroupSwitch(input, mix, on);
    InformBool(UWORD(GROUP_ON + input * BUSES + mix), on);
}

void cInputMixer::MIDISetInputAuxOn(UBYTE input, UBYTE mix, bool on)
{
    if (!IsMIDISend(input, mix))
    {
        return;
    }
    input = LeadingInput(input);
    SetAuxOnSwitch(input, mix, on);
    InformBool(UWORD(AUX_ON + input * BUSES + mix), on);
}

void cInputMixer::MIDISetDCAGroupAssign(UBYTE dca, UBYTE input, bool on)
{
    if (!IsMIDIInput(input))
    {
        return;
    }
    if (dca >= NUMBER_OF_DCAS)
    {
        TRACE_ERROR("MIDI DCA out of range: %d", dca);
        return;
    }
    SetDCAGroupAssign(dca, input, on);
    InformBool(UWORD(IN_DCA_GROUP + input * NUMBER_OF_DCAS + dca), on);
}

void cInputMixer::MIDIRequestMatrixGain(UBYTE input, UBYTE mix)
{
    if (IsMIDISend(input, mix))
    {
        SendSendLevelMIDI(input, mix, GainToUWORD(mAttributes[input].mMatrixGain[mix].mTarget));
    }
}

void cInputMixer::MIDIRequestGroupOn(UBYTE input, UBYTE mix)
{
    if (IsMIDISend(input, mix))
    {
        SendMixOnMIDI(input, mix, mAttributes[input].mGroupOn[mix]);
    }
}

void cInputMixer::MIDIRequestAuxOn(UBYTE input, UBYTE mix)
{
    if (IsMIDISend(input, mix))
    {
        SendMixOnMIDI(input, mix, mAttributes[input].mAuxOn[mix]);
    }
}

// Gang synchronisation

bool cInputMixer::AreSyncInputs(UBYTE from, UBYTE to) const
{
    if (from < NUMBER_OF_INPUTS && to < NUMBER_OF_INPUTS)
    {
        return true;
    }
    TRACE_ERROR("Gang synchronisation out of range: from %d to %d", from, to);
    return false;
}

void cInputMixer::SyncMainGain(UBYTE from, UBYTE to)
{
    if (AreSyncInputs(from, to))
    {
        const GAIN gain = mAttributes[from].mMainGain.mCurrent;
        SetMainGain(to, gain, 0);
        InformGain(UWORD(MAIN_GAIN + to), gain, 0);
    }
}

void cInputMixer::SyncMainMute(UBYTE from, UBYTE to)
{
    if (AreSyncInputs(from, to))
    {
        SetMainMute(to, mAttributes[from].mMute);
        InformBool(UWORD(MUTE + to), mAttributes[from].mMute);
    }
}

void cInputMixer::SyncImageControl1(UBYTE from, UBYTE to)
{
    if (AreSyncInputs(from, to))
    {
        const UWORD word = UWORD(mAttributes[from].mImageControl1.GetCurrentPosition() << 8);
        SetImageControl1(mAttributes, to, word, 0);
        SetThisInputsGains(to);
        InformWord(UWORD(IMAGE_CONTROL_1 + to), UWORD(word >> 8));
    }
}

void cInputMixer::SyncImageControl2(UBYTE from, UBYTE to)
{
    if (AreSyncInputs(from, to))
    {
        const UWORD word = UWORD(mAttributes[from].mImageControl2.GetCurrentPosition() << 8);
        SetImageControl2(mAttributes, to, word, 0);
        SetThisInputsGains(to);
        InformWord(UWORD(IMAGE_CONTROL_2 + to), UWORD(word >> 8));
    }
}

void cInputMixer::SyncMainDivergence(UBYTE from, UBYTE to)
{
    if (AreSyncInputs(from, to))
    {
        const UWORD word = mAttributes[from].mDivergence;
        SetMainDivergence(mAttributes, to, word);
        SetThisInputsGains(to);
        InformWord(UWORD(DIVERGENCE + to), UWORD(word >> 8));
    }
}

void cInputMixer::SyncAuxPans(UBYTE from, UBYTE to)
{
    if (!AreSyncInputs(from, to))
    {
        return;
    }
    for (int bus = 0; bus < BUSES; bus += 2)
    {
        SetAuxPan(mAttributes, to, UBYTE(bus), mAttributes[from].mAuxPan[bus].mCurrent, 0, false);
        InformObjectsOfNewAuxPanSetting(to, UBYTE(bus), mAttributes[to].mAuxPan[bus], 0);
    }
}

void cInputMixer::SyncMatrixPans(UBYTE from, UBYTE to)
{
    if (!AreSyncInputs(from, to))
    {
        return;
    }
    for (int bus = 0; bus < BUSES; bus += 2)
    {
        SetMatrixPan(mAttributes, to, UBYTE(bus), mAttributes[from].mMatrixPan[bus].mCurrent, 0, false);
        InformObjectsOfNewMatrixPanSetting(to, UBYTE(bus), mAttributes[to].mMatrixPan[bus], 0);
    }
}

void cInputMixer::SyncMainOn(UBYTE from, UBYTE to)
{
    if (AreSyncInputs(from, to))
    {
        SetMainOnSwitch(to, mAttributes[from].mMainOn);
        InformBool(UWORD(MAIN_ON + to), mAttributes[from].mMainOn);
    }
}

void cInputMixer::SyncMainMonoOn(UBYTE from, UBYTE to)
{
    if (AreSyncInputs(from, to))
    {
        SetMainMonoOnSwitch(to, mAttributes[from].mMainMonoOn);
        InformBool(UWORD(MAIN_MONO_ON + to), mAttributes[from].mMainMonoOn);
    }
}

void cInputMixer::SyncMainLFESend(UBYTE from, UBYTE to)
{
    if (AreSyncInputs(from, to))
    {
        SetMainLFESend(to, mAttributes[from].mLFESend);
        InformWord(UWORD(LFE_SEND + to), GainToUWORD(mAttributes[from].mLFESend));
    }
}

void cInputMixer::SyncMainNonLFELevel(UBYTE from, UBYTE to)
{
    if (AreSyncInputs(from, to))
    {
        SetMainNonLFELevel(to, mAttributes[from].mNonLFELevel);
        InformWord(UWORD(NON_LFE_LEVEL + to), GainToUWORD(mAttributes[from].mNonLFELevel));
    }
}

void cInputMixer::SyncSwitches(UBYTE (sInputAttributes::*field)[NUMBER_OF_BUSES], UBYTE from, UBYTE to)
{
    if (!AreSyncInputs(from, to))
    {
        return;
    }
    for (int bus = 0; bus < BUSES; ++bus)
    {
        const bool on = (mAttributes[from].*field)[bus] != 0;
        if (field == &sInputAttributes::mGroupOn)
        {
            SetGroupSwitch(to, UBYTE(bus), on);
            InformBool(UWORD(GROUP_ON + to * BUSES + bus), on);
        }
        else if (field == &sInputAttributes::mAuxOn)
        {
            SetAuxOnSwitch(to, UBYTE(bus), on);
            InformBool(UWORD(AUX_ON + to * BUSES + bus), on);
        }
        else if (field == &sInputAttributes::mAuxPre)
        {
            SetAuxPreSwitch(to, UBYTE(bus), on);
            InformBool(UWORD(AUX_PRE + to * BUSES + bus), on);
        }
        else if (field == &sInputAttributes::mMatrixOn)
        {
            SetMatrixOnSwitch(to, UBYTE(bus), on);
            InformObjectsOfNewMatrixOnSetting(to, UBYTE(bus), on);
        }
        else
        {
            SetMatrixPreSwitch(to, UBYTE(bus), on);
            InformObjectsOfNewMatrixPreSetting(to, UBYTE(bus), on);
        }
    }
}

void cInputMixer::SyncGroupOnSwitches(UBYTE from, UBYTE to)
{
    SyncSwitches(&sInputAttributes::mGroupOn, from, to);
}

void cInputMixer::SyncAuxOnSwitches(UBYTE from, UBYTE to)
{
    SyncSwitches(&sInputAttributes::mAuxOn, from, to);
}

void cInputMixer::SyncAuxPreSwitches(UBYTE from, UBYTE to)
{
    SyncSwitches(&sInputAttributes::mAuxPre, from, to);
}

void cInputMixer::SyncMatrixOnSwitches(UBYTE from, UBYTE to)
{
    SyncSwitches(&sInputAttributes::mMatrixOn, from, to);
}

void cInputMixer::SyncMatrixPreSwitches(UBYTE from, UBYTE to)
{
    SyncSwitches(&sInputAttributes::mMatrixPre, from, to);
}

void cInputMixer::SyncAuxGains(UBYTE from, UBYTE to)
{
    if (!AreSyncInputs(from, to))
    {
        return;
    }
    for (int bus = 0; bus < BUSES; ++bus)
    {
        const GAIN level = mAttributes[from].mAuxGain[bus].mCurrent;
        SetAuxGain(to, UBYTE(bus), level, 0);
        InformGain(UWORD(AUX_GAIN + to * BUSES + bus), level, 0);
    }
}

void cInputMixer::SyncMatrixGains(UBYTE from, UBYTE to)
{
    if (!AreSyncInputs(from, to))
    {
        return;
    }
    for (int bus = 0; bus < BUSES; ++bus)
    {
        const GAIN level = mAttributes[from].mMatrixGain[bus].mCurrent;
        SetMatrixGain(to, UBYTE(bus), level, 0);
        InformObjectsOfNewMatrixGainSetting(to, UBYTE(bus), level, 0);
    }
}

void cInputMixer::SyncDCAGroupSwitches(UBYTE from, UBYTE to)
{
    if (!AreSyncInputs(from, to))
    {
        return;
    }
    for (int dca = 0; dca < NUMBER_OF_DCAS; ++dca)
    {
        const bool member = mAttributes[from].mInDCAGroup[dca] != 0;
        SetDCAGroupAssign(UBYTE(dca), to, member);
        InformBool(UWORD(IN_DCA_GROUP + to * NUMBER_OF_DCAS + dca), member);
    }
}

void cInputMixer::SyncMainRouting(UBYTE from, UBYTE to)
{
    SyncMainOn(from, to);
    SyncMainMonoOn(from, to);
    if (mConfig.mMainMixMode == MAIN_MIX_MODE_5P1)
    {
        SyncMainLFESend(from, to);
        SyncMainNonLFELevel(from, to);
    }
    SyncGroupOnSwitches(from, to);
    SyncAuxOnSwitches(from, to);
    SyncAuxPreSwitches(from, to);
    SyncAuxGains(from, to);
    SyncDCAGroupSwitches(from, to);
    SyncMatrixOnSwitches(from, to);
    SyncMatrixPreSwitches(from, to);
    SyncMatrixGains(from, to);
}
