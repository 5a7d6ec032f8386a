#include "Surface/Core/StripAuxChannel.h"

#include "AES-Standards/Convert.h"
#include "QZTCommon/ReridOdoDiscoveryObjectBase.h"
#include "Surface/Core/BankSwitcherManager.h"
#include "Surface/Core/ChannelListener.h"
#include "TVNet/Core/ControlMessages.h"
#include "TVNet/Core/Trace.h"

#include <algorithm>
#include <cstdio>

namespace
{
const char* const FX_SEND_MIXER = "FX Send Mixer";

bool IsSourceType(eChannelStripType type)
{
    return type == INPUT_CHANNEL || type == MONO_GROUP_CHANNEL || type == STEREO_GROUP_CHANNEL ||
           type == FX_RETURN_CHANNEL;
}

// The buses of every group, the stereo ones by their left bus.
std::vector<UBYTE> GroupBuses(const sMixerConfigurationSettings& mixer)
{
    std::vector<UBYTE> buses;
    int bus = 0;
    for (int group = 0; group < mixer.mNumberOfMonoGroups; ++group)
    {
        buses.push_back(UBYTE(bus++));
    }
    for (int group = 0; group < mixer.mNumberOfStereoGroups; ++group, bus += 2)
    {
        buses.push_back(UBYTE(bus));
    }
    return buses;
}
} // namespace

cStripAuxChannel::cStripAuxChannel(const char* name, sStripConfig config, cBankSwitcherManager* manager,
                                   cReridOdoDiscoveryObjectBase* rackDiscovery,
                                   cCX5000ChannelMapperDiscovery* channelMapper, bool isFXSend,
                                   cQSnakeStatusManager* surfaceStatus, cQSnakeStatusManager* rackStatus,
                                   cPortBSocketType** socketTypes)
    : cMixStrip(name, NUMBER_OF_PARAMETERS, config, manager, rackDiscovery, channelMapper, surfaceStatus, rackStatus,
                socketTypes),
      mIsFXSend(isFXSend)
{
    sMixerConfigurationSettings mixer;
    if (rackDiscovery)
    {
        mixer = rackDiscovery->GetMixerConfiguration();
    }
    const int s0 = mixer.mNumberOfMonoGroups;
    const int s1 = mixer.mNumberOfStereoGroups;
    const int s2 = mixer.mNumberOfMonoFXSends;
    const int s3 = mixer.mNumberOfStereoFXSends;
    const int s4 = mixer.mNumberOfMonoAuxes;
    const int n = config.mStripNumber;
    int bus = 0;
    switch (config.mStripType)
    {
    case MONO_FX_SEND_CHANNEL:
        bus = s0 + 2 * s1 + n;
        break;
    case STEREO_FX_SEND_CHANNEL:
        bus = s0 + 2 * s1 + s2 + s4 + 2 * n;
        break;
    case MONO_AUX_CHANNEL:
        bus = s0 + 2 * s1 + s2 + n;
        break;
    default:
        bus = s0 + 2 * s1 + s2 + s4 + 2 * s3 + 2 * n;
        break;
    }
    SetBus(UBYTE(bus), config.mStripType == STEREO_FX_SEND_CHANNEL || config.mStripType == STEREO_AUX_CHANNEL);
    // The label is looked up again now the stereo flag is known: a stereo bus
    // is found by its left bus and shown with its slash.
    if (mIsFXSend)
    {
        std::snprintf(mSocketIDText, sizeof(mSocketIDText), "      ");
    }
    else
    {
        SetSocketIDString();
    }
    std::fill(std::begin(mInputSendLevel), std::end(mInputSendLevel), SEND_LEVEL_OFF);
    std::fill(std::begin(mGroupSendLevel), std::end(mGroupSendLevel), SEND_LEVEL_OFF);
    std::fill(std::begin(mFXReturnSendLevel), std::end(mFXReturnSendLevel), SEND_LEVEL_OFF);
    SetDSPChannelString();
    CreateAssignments();
}

cStripAuxChannel::~cStripAuxChannel()
{
    Unregister();
}

void cStripAuxChannel::CreateAssignments()
{
    const int m = GetBusNumber();
    const int n = GetStripNumber();
    const bool stereo = mStereo;
    if (!mIsFXSend)
    {
        cMixStrip::CreateAssignments();
        CreateMatrixAssignments();
    }
    for (int i = 0; i < NUMBER_OF_INPUTS; ++i)
    {
        LinkRack(INPUT_MIXER, 0, UWORD(0x5F00 + 64 * i + m), UWORD(P_FIRST_INPUT_ASSIGN + i), 0, TWO_WAY);
        LinkRack(INPUT_MIXER, 0, UWORD(0x7F00 + 64 * i + m), UWORD(P_FIRST_INPUT_PRE + i), 0, TWO_WAY);
        LinkRack(INPUT_MIXER, 0, UWORD(0x9F00 + 64 * i + m), UWORD(P_FIRST_INPUT_LEVEL + i), 0, TWO_WAY);
        LinkRack(INPUT_MIXER, 0, UWORD(0xBF00 + 64 * i + m), UWORD(P_FIRST_INPUT_PAN + i), 0, TWO_WAY);
    }
    for (int r = 0; r < NUMBER_OF_FX_RETURN_ENTRIES; r += 2)
    {
        LinkRack(FX_RETURN_MIXER, 0, UWORD(0x23C0 + 64 * r + m), UWORD(P_FIRST_FX_RETURN_ASSIGN + r), 0, TWO_WAY);
        LinkRack(FX_RETURN_MIXER, 0, UWORD(0x2BC0 + 64 * r + m), UWORD(P_FIRST_FX_RETURN_PRE + r), 0, TWO_WAY);
        LinkRack(FX_RETURN_MIXER, 0, UWORD(0x33C0 + 64 * r + m), UWORD(P_FIRST_FX_RETURN_LEVEL + r), 0, TWO_WAY);
        LinkRack(FX_RETURN_MIXER, 0, UWORD(0x3BC0 + 64 * r + m), UWORD(P_FIRST_FX_RETURN_PAN + r), 0, TWO_WAY);
    }
    if (mReridOdoDiscovery)
    {
        for (UBYTE g : GroupBuses(mReridOdoDiscovery->GetMixerConfiguration()))
        {
            LinkRack(MIX_MIXER, 0, UWORD(0x2280 + 64 * g + m), UWORD(P_FIRST_GROUP_ASSIGN + g), 0, TWO_WAY);
            LinkRack(MIX_MIXER, 0, UWORD(0x3280 + 64 * g + m), UWORD(P_FIRST_GROUP_PRE + g), 0, TWO_WAY);
            LinkRack(MIX_MIXER, 0, UWORD(0x4280 + 64 * g + m), UWORD(P_FIRST_GROUP_LEVEL + g), 0, TWO_WAY);
            LinkRack(MIX_MIXER, 0, UWORD(0x5280 + 64 * g + m), UWORD(P_FIRST_GROUP_PAN + g), 0, TWO_WAY);
        }
    }
    if (mIsFXSend)
    {
        mFXSendNumber = UBYTE(GetStripType() == STEREO_FX_SEND_CHANNEL && mReridOdoDiscovery
                                  ? n + mReridOdoDiscovery->GetMixerConfiguration().mNumberOfMonoFXSends
                                  : n);
        const int f = mFXSendNumber;
        LinkRack(FX_SEND_MIXER, 0, UWORD(0x1000 + f), P_MAIN_LEVEL, 0, TWO_WAY);
        LinkRack(FX_SEND_MIXER, 0, UWORD(0x1010 + f), P_MUTE, 0, TWO_WAY);
        LinkRack(FX_SEND_MIXER, 0, UWORD(0x1360 + f), P_DCA_MUTED, 0, ONE_WAY);
        for (int dca = 0; dca < NUMBER_OF_DCAS; ++dca)
        {
            LinkRack(FX_SEND_MIXER, 0, UWORD(0x1160 + 16 * dca + f), UWORD(P_FIRST_DCA_ASSIGN + dca), 0, TWO_WAY);
        }
        LinkRack(FX_SEND_MIXER, 0, UWORD(0x1370 + f), P_WEDGE_ON, 0, TWO_WAY);
        LinkRack(FX_SEND_MIXER, 0, UWORD(0x1380 + f), P_IEM_ON, 0, TWO_WAY);
        LinkRack("Scene safe manager", 0, UWORD(0x10C8 + f), P_SCENE_SAFE, 0, TWO_WAY);
        const char* names =
            stereo ? "Stereo FX Send Channel Name Colour Manager" : "Mono FX Send Channel Name Colour Manager";
        LinkRack(names, 0, UWORD(0x1000 + n), P_NAME, 0, ONE_WAY);
        LinkRack(names, 0, UWORD(0x1010 + n), P_COLOUR, 0, ONE_WAY);
        const UWORD meter = UWORD(0x16E9 + 16 * (f / 2) + 3 * (f % 2));
        LinkToStrip("Metering Repeater", meter, P_METER_MONO_LEFT, 0, NO_SYNC, ONE_WAY);
        LinkToStrip("Metering Repeater", UWORD(0x1DA1 + f), P_PEAK_MONO_LEFT, 0, true, ONE_WAY);
        if (stereo)
        {
            LinkToStrip("Metering Repeater", UWORD(meter + 1), P_METER_RIGHT, 0, NO_SYNC, ONE_WAY);
        }
    }
    else
    {
        const char* names = stereo ? "Stereo Aux Channel Name Colour Manager" : "Mono Aux Channel Name Colour Manager";
        LinkRack(names, 0, UWORD(0x1000 + n), P_NAME, 0, ONE_WAY);
        LinkRack(names, 0, UWORD((stereo ? 0x1020 : 0x1040) + n), P_COLOUR, 0, ONE_WAY);
    }
    if (stereo)
    {
        LinkRack(MIX_MIXER, 0, UWORD(0xB1C2 + m), P_OUTPUT_BALANCE, 0, TWO_WAY);
    }
}

void cStripAuxChannel::CreatePAFLAssignments(UBYTE remove, UBYTE paflNumber)
{
    if (!mIsFXSend)
    {
        cMixStrip::CreatePAFLAssignments(remove, paflNumber);
        return;
    }
    LinkRack(FX_SEND_MIXER, 0, UWORD(0x1020 + 10 * mFXSendNumber + paflNumber), P_PAFL, remove, TWO_WAY);
}

bool cStripAuxChannel::IsSourceMix() const
{
    return IsSourceType(mMixChannelType);
}

bool cStripAuxChannel::SelectedSend(sSend& send) const
{
    return SendOf(mMixChannelType, mMixChannelByte, send);
}

bool cStripAuxChannel::SendOf(eChannelStripType source, UBYTE b, sSend& send) const
{
    auto* self = const_cast<cStripAuxChannel*>(this);
    switch (source)
    {
    case INPUT_CHANNEL:
        if (b >= NUMBER_OF_INPUTS)
        {
            return false;
        }
        send = {
            &self->mInputSendLevel[b], &self->mInputSendPan[b], &self->mInputSendAssign[b], &self->mInputSendPre[b], b,
            P_FIRST_INPUT_ASSIGN,      P_FIRST_INPUT_PRE,       P_FIRST_INPUT_LEVEL,        P_FIRST_INPUT_PAN};
        return true;
    case MONO_GROUP_CHANNEL:
    case STEREO_GROUP_CHANNEL:
        if (b >= NUMBER_OF_BUSES)
        {
            return false;
        }
        send = {
            &self->mGroupSendLevel[b], &self->mGroupSendPan[b], &self->mGroupSendAssign[b], &self->mGroupSendPre[b], b,
            P_FIRST_GROUP_ASSIGN,      P_FIRST_GROUP_PRE,       P_FIRST_GROUP_LEVEL,        P_FIRST_GROUP_PAN};
        return true;
    case FX_RETURN_CHANNEL:
        if (b >= NUMBER_OF_FX_RETURN_ENTRIES)
        {
            return false;
        }
        send = {&self->mFXReturnSendLevel[b],
                &self->mFXReturnSendPan[b],
                &self->mFXReturnSendAssign[b],
                &self->mFXReturnSendPre[b],
                b,
                P_FIRST_FX_RETURN_ASSIGN,
                P_FIRST_FX_RETURN_PRE,
                P_FIRST_FX_RETURN_LEVEL,
                P_FIRST_FX_RETURN_PAN};
        return true;
    default:
        return false;
    }
}

bool cStripAuxChannel::GetSourceSend(eChannelStripType source, UBYTE index, sSendValues& values) const
{
    sSend send;
    if (!SendOf(source, index, send))
    {
        return false;
    }
    values = {*send.mAssign, *send.mLevel, *send.mPan, *send.mPre};
    return true;
}

void cStripAuxChannel::SetSourceSend(eChannelStripType source, UBYTE index, const sSendValues& values, bool withPre)
{
    sSend send;
    if (!SendOf(source, index, send))
    {
        return;
    }
    if (*send.mAssign != values.mAssign)
    {
        *send.mAssign = values.mAssign;
        PublishUBYTE(UWORD(send.mFirstAssign + send.mOffset), BoolToUBYTE(values.mAssign));
    }
    *send.mLevel = values.mLevel;
    PublishUWORD(UWORD(send.mFirstLevel + send.mOffset), values.mLevel);
    *send.mPan = values.mPan;
    PublishUWORD(UWORD(send.mFirstPan + send.mOffset), values.mPan);
    if (withPre && *send.mPre != values.mPre)
    {
        *send.mPre = values.mPre;
        PublishUBYTE(UWORD(send.mFirstPre + send.mOffset), BoolToUBYTE(values.mPre));
    }
}

void cStripAuxChannel::SetAll(bool on, bool pre)
{
    auto set = [this, on](bool* flags, int count, UWORD first, int step)
    {
        for (int i = 0; i < count; i += step)
        {
            if (flags[i] != on)
            {
                flags[i] = on;
                PublishUBYTE(UWORD(first + i), BoolToUBYTE(on));
            }
        }
    };
    set(pre ? mInputSendPre : mInputSendAssign, NUMBER_OF_INPUTS, pre ? P_FIRST_INPUT_PRE : P_FIRST_INPUT_ASSIGN, 1);
    set(pre ? mFXReturnSendPre : mFXReturnSendAssign, NUMBER_OF_FX_RETURN_ENTRIES,
        pre ? P_FIRST_FX_RETURN_PRE : P_FIRST_FX_RETURN_ASSIGN, 1);
    if (!mReridOdoDiscovery)
    {
        return;
    }
    bool* groups = pre ? mGroupSendPre : mGroupSendAssign;
    const UWORD first = pre ? P_FIRST_GROUP_PRE : P_FIRST_GROUP_ASSIGN;
    for (UBYTE g : GroupBuses(mReridOdoDiscovery->GetMixerConfiguration()))
    {
        if (groups[g] != on)
        {
            groups[g] = on;
            PublishUBYTE(UWORD(first + g), BoolToUBYTE(on));
        }
    }
}

void cStripAuxChannel::SetGlobalAssign(bool on)
{
    SetAll(on, false);
}

void cStripAuxChannel::SetGlobalPre(bool on)
{
    SetAll(on, true);
}

void cStripAuxChannel::ShowSendLevel(UWORD value)
{
    if (!NoSendsOnFaders() && RotaryFunction() != FUNCTION_SENDS)
    {
        UpdateListenersFader(nullptr, value);
    }
    ForListeners(nullptr, [value](cChannelListener* listener) { listener->SetSORRotary(value); });
    if (RotaryFunction() == FUNCTION_SENDS)
    {
        UpdateListenersLowerDisplay(LOWER_DISPLAY_LEVEL, LevelSegments(value));
    }
}

void cStripAuxChannel::NewSend(UWORD method, const cTVNetMessage& message)
{
    // Which source and which of its four values the method names.
    struct sBlock
    {
        UWORD mFirst;
        int mCount;
        eChannelStripType mKind;
    };
    const sBlock blocks[] = {{P_FIRST_INPUT_ASSIGN, NUMBER_OF_INPUTS, INPUT_CHANNEL},
                             {P_FIRST_FX_RETURN_ASSIGN, NUMBER_OF_FX_RETURN_ENTRIES, FX_RETURN_CHANNEL},
                             {P_FIRST_GROUP_ASSIGN, NUMBER_OF_BUSES, MONO_GROUP_CHANNEL}};
    for (const sBlock& block : blocks)
    {
        if (method < block.mFirst || method >= block.mFirst + 4 * block.mCount)
        {
            continue;
        }
        const int field = (method - block.mFirst) / block.mCount;
        const UBYTE index = UBYTE((method - block.mFirst) % block.mCount);
        const bool word = field >= 2;
        if (!HasParameterData(message, word ? 2 : 1, GetName()))
        {
            return;
        }
        const UWORD value = word ? message.GetDataBufferUWORD(0) : message.GetDataBufferUBYTE(0);
        UWORD* levels = block.mKind == INPUT_CHANNEL       ? mInputSendLevel
                        : block.mKind == FX_RETURN_CHANNEL ? mFXReturnSendLevel
                                                           : mGroupSendLevel;
        UWORD* pans = block.mKind == INPUT_CHANNEL       ? mInputSendPan
                      : block.mKind == FX_RETURN_CHANNEL ? mFXReturnSendPan
                                                         : mGroupSendPan;
        bool* assigns = block.mKind == INPUT_CHANNEL       ? mInputSendAssign
                        : block.mKind == FX_RETURN_CHANNEL ? mFXReturnSendAssign
                                                           : mGroupSendAssign;
        bool* pres = block.mKind == INPUT_CHANNEL       ? mInputSendPre
                     : block.mKind == FX_RETURN_CHANNEL ? mFXReturnSendPre
                                                        : mGroupSendPre;
        const eChannelStripType kind = block.mKind == MONO_GROUP_CHANNEL ? GetMixType(index) : block.mKind;
        const bool selected = mMixChannelType == kind && mMixChannelByte == index;
        switch (field)
        {
        case 0:
            assigns[index] = value != 0;
            if (selected)
            {
                UpdateListenersOnIcon(assigns[index]);
            }
            break;
        case 1:
        {
            pres[index] = value != 0;
            const bool on = pres[index];
            if (selected)
            {
                ForListeners(nullptr, [on](cChannelListener* listener) { listener->SetPreIcon(on); });
            }
            break;
        }
        case 2:
            levels[index] = value;
            if (selected)
            {
                ShowSendLevel(value);
            }
            break;
        default:
            pans[index] = value;
            if (selected)
            {
                ForListeners(nullptr, [value](cChannelListener* listener) { listener->SetPanRotary(value); });
                if (RotaryFunction() == FUNCTION_PAN)
                {
                    UpdateListenersLowerDisplay(LOWER_DISPLAY_PAN, PanSegments(value));
                }
            }
            break;
        }
        return;
    }
}

void cStripAuxChannel::EntrypointMessage(cTVNetMessage& message)
{
    if (message.mMethod >= P_FIRST_INPUT_ASSIGN && message.mMethod <= P_LAST)
    {
        NewSend(message.mMethod, message);
        return;
    }
    cMixStrip::EntrypointMessage(message);
}

void cStripAuxChannel::SurfaceFader(UWORD value, cChannelListener* source)
{
    cMixStrip::SurfaceFader(value, source);
    sSend send;
    if (!mFaderOnMainLevel && SelectedSend(send))
    {
        *send.mLevel = value;
        PublishUWORD(UWORD(send.mFirstLevel + send.mOffset), value);
    }
}

void cStripAuxChannel::SurfaceSORRotary(UWORD value, cChannelListener* source)
{
    sSend send;
    if (!SelectedSend(send))
    {
        cMixStrip::SurfaceSORRotary(value, source);
        return;
    }
    ForListeners(source, [value](cChannelListener* listener) { listener->SetSORRotary(value); });
    *send.mLevel = value;
    PublishUWORD(UWORD(send.mFirstLevel + send.mOffset), value);
    UpdateListenersLowerDisplay(LOWER_DISPLAY_LEVEL, LevelSegments(value));
    DisplayGainValueText(source, value);
}

void cStripAuxChannel::SurfacePanRotary(UWORD value, cChannelListener* source)
{
    ForListeners(source, [value](cChannelListener* listener) { listener->SetPanRotary(value); });
    sSend send;
    switch (mMixChannelType)
    {
    case INPUT_CHANNEL:
    case MONO_GROUP_CHANNEL:
    case STEREO_GROUP_CHANNEL:
    case FX_RETURN_CHANNEL:
        if (!mStereo || !SelectedSend(send))
        {
            return;
        }
        *send.mPan = value;
        PublishUWORD(UWORD(send.mFirstPan + send.mOffset), value);
        break;
    case MONO_AUX_CHANNEL:
    case STEREO_AUX_CHANNEL:
    case MAIN_CHANNEL:
    case DCA_CHANNEL:
    case MONO_WEDGE_CHANNEL:
    case STEREO_IEM_CHANNEL:
        if (!mStereo)
        {
            return;
        }
        SetOutputBalance(value);
        break;
    case STEREO_MATRIX_CHANNEL:
        if (mIsFXSend || !SetMatrixPan(value, SelectedBus()))
        {
            return;
        }
        break;
    default:
        return;
    }
    UpdateListenersLowerDisplay(LOWER_DISPLAY_PAN, PanSegments(value));
    DisplayPanValueText(source, value);
}

void cStripAuxChannel::ToggleOn(cChannelListener*)
{
    const eChannelStripType type = mMixChannelType;
    sSend send;
    if (IsSourceType(type))
    {
        if (!HasPermission(USER_PERMISSION_CHANNEL_ROUTING))
        {
            PermissionBlocked();
            return;
        }
        if (SelectedSend(send))
        {
            *send.mAssign = !*send.mAssign;
            PublishUBYTE(UWORD(send.mFirstAssign + send.mOffset), BoolToUBYTE(*send.mAssign));
            UpdateListenersOnIcon(*send.mAssign);
        }
    }
    else if (type >= MONO_AUX_CHANNEL && type <= STEREO_FX_SEND_CHANNEL)
    {
        if (!HasPermission(USER_PERMISSION_CHANNEL_ROUTING))
        {
            PermissionBlocked();
            return;
        }
        if (IsSelectedMix())
        {
            SetGlobalAssign(mGlobalAssign);
            mGlobalAssign = !mGlobalAssign;
        }
    }
    else if (IsMatrixMix())
    {
        if (!HasPermission(USER_PERMISSION_CHANNEL_ROUTING))
        {
            PermissionBlocked();
            return;
        }
        if (!mIsFXSend)
        {
            ToggleMatrixOn();
        }
    }
    else if (type == DCA_CHANNEL || type == MONO_WEDGE_CHANNEL || type == STEREO_IEM_CHANNEL)
    {
        if (!HasPermission(type == DCA_CHANNEL ? USER_PERMISSION_ASSIGNMENTS : USER_PERMISSION_CHANNEL_ROUTING))
        {
            PermissionBlocked();
            return;
        }
        type == DCA_CHANNEL ? ToggleDCAOn() : type == MONO_WEDGE_CHANNEL ? ToggleWedgeOn() : ToggleIEMOn();
    }
}

void cStripAuxChannel::TogglePre()
{
    const eChannelStripType type = mMixChannelType;
    sSend send;
    const bool global = type >= MONO_AUX_CHANNEL && type <= STEREO_FX_SEND_CHANNEL;
    if ((!IsSourceType(type) && !global && !IsMatrixMix()) || (global && !IsSelectedMix()))
    {
        return;
    }
    if (!HasPermission(USER_PERMISSION_CHANNEL_ROUTING))
    {
        PermissionBlocked();
        return;
    }
    if (global)
    {
        SetGlobalPre(mGlobalPre);
        mGlobalPre = !mGlobalPre;
    }
    else if (IsMatrixMix())
    {
        if (!mIsFXSend)
        {
            ToggleMatrixPre();
        }
    }
    else if (SelectedSend(send))
    {
        *send.mPre = !*send.mPre;
        PublishUBYTE(UWORD(send.mFirstPre + send.mOffset), BoolToUBYTE(*send.mPre));
        const bool on = *send.mPre;
        ForListeners(nullptr, [on](cChannelListener* listener) { listener->SetPreIcon(on); });
    }
}

bool cStripAuxChannel::GetPanValue(UWORD& value) const
{
    sSend send;
    if (mStereo && IsSourceMix() && SelectedSend(send))
    {
        value = *send.mPan;
        return true;
    }
    if (mIsFXSend)
    {
        return false;
    }
    if (mMixChannelType == STEREO_MATRIX_CHANNEL)
    {
        value = mMatrixPan[SelectedBus()];
        return true;
    }
    if (mStereo && mMixChannelType != MONO_GROUP_CHANNEL && mMixChannelType != MONO_MATRIX_CHANNEL)
    {
        value = mOutputBalance;
        return true;
    }
    return false;
}

bool cStripAuxChannel::IsBalance() const
{
    if (mStereo && IsSourceMix())
    {
        if (mMixChannelType == INPUT_CHANNEL)
        {
            return mReridOdoDiscovery &&
                   mReridOdoDiscovery->GetInputConfiguration().mIPStereoConfigurationData.IsStereo(mMixChannelByte / 2);
        }
        return mMixChannelType != MONO_GROUP_CHANNEL;
    }
    return mStereo;
}

void cStripAuxChannel::ShowSendFaderRule(cChannelListener* only)
{
    sSend send;
    mFaderOnMainLevel = NoSendsOnFaders() || RotaryFunction() == FUNCTION_SENDS || !SelectedSend(send);
    ShowFaderValue(only, mFaderOnMainLevel ? mMainGain : *send.mLevel);
}

void cStripAuxChannel::ShowSourceState(cChannelListener* only, bool connecting)
{
    auto each = [&](auto operation)
    {
        if (only)
        {
            operation(only);
        }
        else
        {
            ForListeners(nullptr, operation);
        }
    };
    const eChannelStripType type = mMixChannelType;
    sSend send;
    if (type == NO_CHANNEL || (type >= MONO_AUX_CHANNEL && type <= MAIN_CHANNEL) || (mIsFXSend && IsMatrixMix()))
    {
        mFaderOnMainLevel = true;
        const eChannelStripShiftMode mode = !IsMatrixMix() && IsSelectedMix() ? SHIFT_MODE_ON : SHIFT_MODE_HIDDEN;
        each(
            [&](cChannelListener* listener)
            {
                listener->SetMixChannelIcon(MAIN_CHANNEL);
                listener->SetOnIcon(false);
                listener->SetPreIcon(false);
                listener->SetMixAssignMode(mode);
                listener->SetPrePostMode(mode);
            });
        ShowFaderValue(only, mMainGain);
    }
    else if (IsSourceType(type) && SelectedSend(send))
    {
        const bool on = *send.mAssign;
        const bool pre = *send.mPre;
        const UWORD level = *send.mLevel;
        each(
            [&](cChannelListener* listener)
            {
                listener->SetMixChannelIcon(type);
                listener->SetOnIcon(on);
                listener->SetPreIcon(pre);
                listener->SetSORRotary(level);
                listener->SetMixAssignMode(SHIFT_MODE_OFF);
                listener->SetPrePostMode(SHIFT_MODE_OFF);
            });
        ShowSendFaderRule(only);
    }
    else if (!IsMatrixMix() && type != DCA_CHANNEL && type != MONO_WEDGE_CHANNEL && type != STEREO_IEM_CHANNEL)
    {
        if (connecting)
        {
            TRACE_ERROR("Unknown mCurrentMixChannelType");
        }
        else
        {
            TRACE_ERROR("Unknown mCurrentMixChannelType in SelectMixChannel");
        }
    }
}

void cStripAuxChannel::Connect(cChannelListener* listener)
{
    cMixStrip::Connect(listener);
    sSend send;
    if (RotaryFunction() == FUNCTION_SENDS && IsSourceMix() && SelectedSend(send))
    {
        listener->SetLowerDisplay(LOWER_DISPLAY_LEVEL, LevelSegments(*send.mLevel));
        SetRotarySendTypeNameColour(sChannelStripKey(mMixChannelType, mMixChannelNumber));
    }
    listener->SetRotaryColour(mRotaryColour);
    listener->SetRotaryFunctionName(mRotaryFunctionName);
    ShowSourceState(listener, true);
    listener->SetText(GetCurrentTextDisplay());
}

void cStripAuxChannel::SelectMixChannel(eChannelStripType type, UBYTE number, UBYTE bus)
{
    cMixStrip::SelectMixChannel(type, number, bus);
    UWORD pan = 0;
    const bool hasPan = GetPanValue(pan);
    if (hasPan)
    {
        ForListeners(nullptr, [pan](cChannelListener* listener) { listener->SetPanRotary(pan); });
    }
    sSend send;
    if (RotaryFunction() == FUNCTION_SENDS && !IsMatrixMix())
    {
        if (IsSourceMix() && SelectedSend(send))
        {
            UpdateListenersLowerDisplay(LOWER_DISPLAY_LEVEL, LevelSegments(*send.mLevel));
            SetRotarySendTypeNameColour(sChannelStripKey(type, number));
        }
        else
        {
            UpdateListenersLowerDisplay(LOWER_DISPLAY_OFF, 0);
            SetRotaryTypeNameColour(ROTARY_TYPE_NONE, NUMBER_OF_CUSTOM_ROTARIES);
        }
        ShowRotaryLabel(nullptr);
    }
    else if (RotaryFunction() == FUNCTION_PAN)
    {
        ShowMixRotaryView(nullptr);
        ShowRotaryLabel(nullptr);
    }
    ShowSourceState(nullptr, false);
}

void cStripAuxChannel::RotaryFunctionChange()
{
    cMixStrip::RotaryFunctionChange();
    sSend send;
    if (RotaryFunction() == FUNCTION_SENDS)
    {
        if (IsSourceMix() && SelectedSend(send))
        {
            UpdateListenersLowerDisplay(LOWER_DISPLAY_LEVEL, LevelSegments(*send.mLevel));
            SetRotarySendTypeNameColour(sChannelStripKey(mMixChannelType, mMixChannelNumber));
            ShowRotaryLabel(nullptr);
        }
        mFaderOnMainLevel = true;
        UpdateListenersFader(nullptr, mMainGain);
        return;
    }
    if (!NoSendsOnFaders() && IsSourceMix() && SelectedSend(send))
    {
        mFaderOnMainLevel = false;
        UpdateListenersFader(nullptr, *send.mLevel);
    }
}

void cStripAuxChannel::NoSendsOnFadersChanged()
{
    sSend send;
    if (NoSendsOnFaders())
    {
        mFaderOnMainLevel = true;
        UpdateListenersFader(nullptr, mMainGain);
    }
    else if (RotaryFunction() != FUNCTION_SENDS && IsSourceMix() && SelectedSend(send))
    {
        mFaderOnMainLevel = false;
        UpdateListenersFader(nullptr, *send.mLevel);
    }
    else if (RotaryFunction() != FUNCTION_SENDS && IsMatrixMix() && !mIsFXSend)
    {
        mFaderOnMainLevel = false;
        UpdateListenersFader(nullptr, mMatrixLevel[SelectedBus()]);
    }
}

void cStripAuxChannel::ChannelColoursChanged()
{
    cMixStrip::ChannelColoursChanged();
    if (RotaryFunction() == FUNCTION_SENDS && mMixChannelType == INPUT_CHANNEL)
    {
        SetRotarySendTypeNameColour(sChannelStripKey(INPUT_CHANNEL, mMixChannelNumber));
        UpdateListenersRotaryColour();
    }
}

void cStripAuxChannel::UpdateFaderGainString()
{
    UWORD value = mMainGain;
    sSend send;
    if (mMixChannelType == 9 || mMixChannelType > STEREO_IEM_CHANNEL)
    {
        TRACE_ERROR("Unknown mCurrentMixChannelType: %d", int(mMixChannelType));
    }
    else if (!NoSendsOnFaders() && RotaryFunction() != FUNCTION_SENDS)
    {
        if (SelectedSend(send))
        {
            value = *send.mLevel;
        }
        else if (IsMatrixMix() && !mIsFXSend)
        {
            value = mMatrixLevel[SelectedBus()];
        }
    }
    cChannelListener::GainToString(value, mFaderGainText, sizeof(mFaderGainText));
}
