#include "Surface/Core/StripGroupChannel.h"

#include "AES-Standards/Convert.h"
#include "QZTCommon/ReridOdoDiscoveryObjectBase.h"
#include "Surface/Core/BankSwitcherManager.h"
#include "Surface/Core/ChannelListener.h"
#include "TVNet/Core/ControlMessages.h"
#include "TVNet/Core/Trace.h"

namespace
{
constexpr UWORD PAN_NOT_ALLOWED = 3;
} // namespace

cStripGroupChannel::cStripGroupChannel(const char* name, sStripConfig config, cBankSwitcherManager* manager,
                                       cReridOdoDiscoveryObjectBase* rackDiscovery,
                                       cCX5000ChannelMapperDiscovery* channelMapper,
                                       cQSnakeStatusManager* surfaceStatus, cQSnakeStatusManager* rackStatus,
                                       cPortBSocketType** socketTypes)
    : cMixStrip(name, NUMBER_OF_PARAMETERS, config, manager, rackDiscovery, channelMapper, surfaceStatus, rackStatus,
                socketTypes)
{
    const int monoGroups = rackDiscovery ? rackDiscovery->GetMixerConfiguration().mNumberOfMonoGroups : 0;
    const bool stereo = config.mStripType == STEREO_GROUP_CHANNEL;
    SetBus(UBYTE(stereo ? monoGroups + 2 * config.mStripNumber : config.mStripNumber), stereo);
    SetSocketIDString();
    SetDSPChannelString();
    CreateGroupAssignments();
}

cStripGroupChannel::~cStripGroupChannel()
{
    Unregister();
}

void cStripGroupChannel::CreateGroupAssignments()
{
    cMixStrip::CreateAssignments();
    CreateMatrixAssignments();
    const int m = GetBusNumber();
    const int n = GetStripNumber();
    for (int i = 0; i < 8; ++i)
    {
        LinkRack(MIX_MIXER, 0, UWORD(0x2080 + 0x40 * i + m), UWORD(P_MAIN_ASSIGN + (i < 2 ? i : i + 1)), 0, TWO_WAY);
    }
    for (int i = 0; i < NUMBER_OF_INPUTS; ++i)
    {
        LinkRack("Input Mixer", 0, UWORD(0x3F00 + 64 * i + m), UWORD(P_FIRST_INPUT_ASSIGN + i), 0, TWO_WAY);
    }
    for (int r = 0; r < NUMBER_OF_FX_RETURN_ENTRIES; r += 2)
    {
        LinkRack("FX Return Mixer", 0, UWORD(0x1BC0 + 64 * r + m), UWORD(P_FIRST_FX_RETURN_ASSIGN + r), 0, TWO_WAY);
    }
    if (mReridOdoDiscovery)
    {
        const sMixerConfigurationSettings& mixer = mReridOdoDiscovery->GetMixerConfiguration();
        auto link = [&](int t, bool stereo)
        {
            if (t >= NUMBER_OF_BUSES)
            {
                return;
            }
            const int x = 64 * m + t;
            LinkRack(MIX_MIXER, 0, UWORD(0x4280 + x), UWORD(P_FIRST_SEND_LEVEL + t), 0, TWO_WAY);
            LinkRack(MIX_MIXER, 0, UWORD(0x2280 + x), UWORD(P_FIRST_SEND_ASSIGN + t), 0, TWO_WAY);
            LinkRack(MIX_MIXER, 0, UWORD(0x3280 + x), UWORD(P_FIRST_SEND_PRE + t), 0, TWO_WAY);
            if (stereo)
            {
                LinkRack(MIX_MIXER, 0, UWORD(0x5280 + x), UWORD(P_FIRST_SEND_PAN + t), 0, TWO_WAY);
            }
        };
        const int first = mixer.mNumberOfMonoGroups + 2 * mixer.mNumberOfStereoGroups;
        const int mono = mixer.mNumberOfMonoFXSends + mixer.mNumberOfMonoAuxes;
        for (int t = first; t < first + mono; ++t)
        {
            link(t, false);
        }
        const int stereo = mixer.mNumberOfStereoFXSends + mixer.mNumberOfStereoAuxes;
        for (int k = 0; k < stereo; ++k)
        {
            link(first + mono + 2 * k, true);
        }
    }
    const char* names = mStereo ? "Stereo Group Channel Name Colour Manager" : "Mono Group Channel Name Colour Manager";
    LinkRack(names, 0, UWORD(0x1000 + n), P_NAME, 0, ONE_WAY);
    LinkRack(names, 0, UWORD((mStereo ? 0x1020 : 0x1040) + n), P_COLOUR, 0, ONE_WAY);
    if (mStereo)
    {
        LinkRack(MIX_MIXER, 0, UWORD(0xB1C2 + m), P_OUTPUT_BALANCE, 0, TWO_WAY);
    }
}

bool cStripGroupChannel::FollowPanRefuses(UBYTE bus) const
{
    if (!mBankSwitcherManager || !mBankSwitcherManager->IsMixNumberFollowPanOn(bus))
    {
        return false;
    }
    mBankSwitcherManager->ShowNotificationMessage(PAN_NOT_ALLOWED);
    return true;
}

void cStripGroupChannel::SetGlobalAssign(bool value)
{
    for (int i = 0; i < NUMBER_OF_INPUTS; ++i)
    {
        SetInputAssign(value, UBYTE(i));
    }
    for (int r = 0; r < NUMBER_OF_FX_RETURN_ENTRIES; ++r)
    {
        SetFXReturnAssign(value, UBYTE(r));
    }
}

void cStripGroupChannel::SetInputAssign(bool on, UBYTE input)
{
    if (input < NUMBER_OF_INPUTS && mInputAssign[input] != on)
    {
        mInputAssign[input] = on;
        PublishUBYTE(UWORD(P_FIRST_INPUT_ASSIGN + input), BoolToUBYTE(on));
    }
}

void cStripGroupChannel::SetFXReturnAssign(bool on, UBYTE entry)
{
    if (entry < NUMBER_OF_FX_RETURN_ENTRIES && mFXReturnAssign[entry] != on)
    {
        mFXReturnAssign[entry] = on;
        PublishUBYTE(UWORD(P_FIRST_FX_RETURN_ASSIGN + entry), BoolToUBYTE(on));
    }
}

void cStripGroupChannel::SetAuxGain(UWORD value, UBYTE bus)
{
    if (bus >= NUMBER_OF_BUSES)
    {
        return;
    }
    mAuxSendLevel[bus] = value;
    PublishUWORD(UWORD(P_FIRST_SEND_LEVEL + bus), value);
}

bool cStripGroupChannel::SetAuxPan(UWORD value, UBYTE bus)
{
    if (bus >= NUMBER_OF_BUSES)
    {
        return false;
    }
    const bool refused = FollowPanRefuses(bus);
    if (!refused)
    {
        mAuxSendPan[bus] = value;
    }
    PublishUWORD(UWORD(P_FIRST_SEND_PAN + bus), mAuxSendPan[bus]);
    return !refused;
}

bool cStripGroupChannel::SetMatrixPan(UWORD value, UBYTE bus)
{
    if (bus >= NUMBER_OF_BUSES)
    {
        return false;
    }
    if (FollowPanRefuses(bus))
    {
        PublishUWORD(UWORD(P_FIRST_MATRIX_PAN + bus), mMatrixPan[bus]);
        return false;
    }
    return cMixStrip::SetMatrixPan(value, bus);
}

bool cStripGroupChannel::IsMainPan()
{
    switch (mMixChannelType)
    {
    case NO_CHANNEL:
    case INPUT_CHANNEL:
    case MONO_GROUP_CHANNEL:
    case STEREO_GROUP_CHANNEL:
    case MAIN_CHANNEL:
    case FX_RETURN_CHANNEL:
        return true;
    default:
        return false;
    }
}

bool cStripGroupChannel::GetPanValue(UWORD& value) const
{
    if (const_cast<cStripGroupChannel*>(this)->IsMainPan())
    {
        value = mImageControl1;
        return true;
    }
    if (IsAuxPan())
    {
        value = mAuxSendPan[SelectedBus()];
        return true;
    }
    if (mMixChannelType == STEREO_MATRIX_CHANNEL)
    {
        value = mMatrixPan[SelectedBus()];
        return true;
    }
    return false;
}

void cStripGroupChannel::UpdateMainOn()
{
    if (mMixChannelType != NO_CHANNEL && mMixChannelType != MAIN_CHANNEL)
    {
        return;
    }
    UpdateListenersOnIcon(UsingMainMonoAssign(mMixChannelNumber) ? mMainMonoAssign : mMainAssign);
}

bool cStripGroupChannel::ShowsSendOnFader() const
{
    return IsSendMix() && !NoSendsOnFaders() && RotaryFunction() != FUNCTION_SENDS;
}

// The bus of a custom rotary's send key when it names an existing aux or FX send.
bool cStripGroupChannel::CustomSendBus(int id, UBYTE& bus) const
{
    if (CustomMode(id) != CUSTOM_ROTARY_SEND_LEVEL || !mReridOdoDiscovery || !mBankSwitcherManager)
    {
        return false;
    }
    const sChannelStripKey key = mBankSwitcherManager->GetCustomRotaryChannelStripKey(eCustomRotaryId(id));
    const sMixerConfigurationSettings& mixer = mReridOdoDiscovery->GetMixerConfiguration();
    if (key.mChannelStripType < MONO_AUX_CHANNEL || key.mChannelStripType > STEREO_FX_SEND_CHANNEL ||
        !mixer.DoesMixChannelExist(key))
    {
        return false;
    }
    bus = mixer.GetBusNumberForMix(key);
    return bus < NUMBER_OF_BUSES;
}

void cStripGroupChannel::UpdateSendCustomRotaries(UBYTE bus, UWORD value, eCustomRotaryId except)
{
    for (int id = 0; id < NUMBER_OF_CUSTOM_ROTARIES; ++id)
    {
        UBYTE keyBus = 0;
        if (id == except || !CustomSendBus(id, keyBus) || keyBus != bus)
        {
            continue;
        }
        UpdateListenersCustomRotaryValue(eCustomRotaryId(id), nullptr, value);
        if (RotaryFunction() == ULONG(id + 2))
        {
            UpdateListenersLowerDisplay(LOWER_DISPLAY_LEVEL, LevelSegments(value));
        }
    }
}

void cStripGroupChannel::NewSendLevel(UBYTE bus, UWORD value)
{
    mAuxSendLevel[bus] = value;
    if (mMixChannelType == GetAuxType(bus) && mMixChannelByte == bus)
    {
        if (ShowsSendOnFader())
        {
            UpdateListenersFader(nullptr, value);
        }
        ForListeners(nullptr, [value](cChannelListener* listener) { listener->SetSORRotary(value); });
        if (RotaryFunction() == FUNCTION_SENDS)
        {
            UpdateListenersLowerDisplay(LOWER_DISPLAY_LEVEL, LevelSegments(value));
        }
    }
    UpdateSendCustomRotaries(bus, value, NUMBER_OF_CUSTOM_ROTARIES);
}

void cStripGroupChannel::EntrypointMessage(cTVNetMessage& message)
{
    const UWORD method = message.mMethod;
    if (method < P_FIRST_INPUT_ASSIGN || method > P_LAST)
    {
        cMixStrip::EntrypointMessage(message);
        return;
    }
    const bool word = method >= P_FIRST_SEND_LEVEL;
    if (!HasParameterData(message, word ? 2 : 1, GetName()))
    {
        return;
    }
    const bool on = message.GetDataBufferUBYTE(0) != 0;
    const UWORD value = word ? message.GetDataBufferUWORD(0) : 0;
    if (method < P_FIRST_FX_RETURN_ASSIGN)
    {
        const UBYTE i = UBYTE(method - P_FIRST_INPUT_ASSIGN);
        mInputAssign[i] = on;
        if (mMixChannelType == INPUT_CHANNEL && mMixChannelByte == i)
        {
            UpdateListenersOnIcon(on);
        }
        return;
    }
    if (method < P_FIRST_SEND_ASSIGN)
    {
        const UBYTE r = UBYTE(method - P_FIRST_FX_RETURN_ASSIGN);
        mFXReturnAssign[r] = on;
        if (mMixChannelType == FX_RETURN_CHANNEL && mMixChannelByte == r)
        {
            UpdateListenersOnIcon(on);
        }
        return;
    }
    const UBYTE t = UBYTE((method - P_FIRST_SEND_ASSIGN) % NUMBER_OF_BUSES);
    const bool selected = mMixChannelByte == t && mMixChannelType == GetAuxType(t);
    if (method < P_FIRST_SEND_PRE)
    {
        mAuxSendAssign[t] = on;
        if (selected)
        {
            UpdateListenersOnIcon(on);
        }
    }
    else if (method < P_FIRST_SEND_LEVEL)
    {
        mAuxSendPre[t] = on;
        if (selected)
        {
            ForListeners(nullptr, [on](cChannelListener* listener) { listener->SetPreIcon(on); });
        }
    }
    else if (method < P_FIRST_SEND_PAN)
    {
        NewSendLevel(t, value);
    }
    else
    {
        mAuxSendPan[t] = value;
        if (selected)
        {
            ForListeners(nullptr, [value](cChannelListener* listener) { listener->SetPanRotary(value); });
            if (RotaryFunction() == FUNCTION_PAN)
            {
                UpdateListenersLowerDisplay(LOWER_DISPLAY_PAN, PanSegments(value));
            }
        }
    }
}

void cStripGroupChannel::SurfaceFader(UWORD value, cChannelListener* source)
{
    cMixStrip::SurfaceFader(value, source);
    if (mFaderOnMainLevel || !IsSendMix())
    {
        return;
    }
    const UBYTE bus = SelectedBus();
    SetAuxGain(value, bus);
    UpdateSendCustomRotaries(bus, value, NUMBER_OF_CUSTOM_ROTARIES);
    ForListeners(nullptr, [value](cChannelListener* listener) { listener->SetSORRotary(value); });
    if (RotaryFunction() == FUNCTION_SENDS)
    {
        UpdateListenersLowerDisplay(LOWER_DISPLAY_LEVEL, LevelSegments(value));
    }
}

void cStripGroupChannel::SurfaceSORRotary(UWORD value, cChannelListener* source)
{
    if (!IsSendMix())
    {
        cMixStrip::SurfaceSORRotary(value, source);
        return;
    }
    ForListeners(source, [value](cChannelListener* listener) { listener->SetSORRotary(value); });
    const UBYTE bus = SelectedBus();
    SetAuxGain(value, bus);
    UpdateListenersLowerDisplay(LOWER_DISPLAY_LEVEL, LevelSegments(value));
    DisplayGainValueText(source, value);
    UpdateSendCustomRotaries(bus, value, NUMBER_OF_CUSTOM_ROTARIES);
}

void cStripGroupChannel::SurfacePanRotary(UWORD value, cChannelListener* source)
{
    ForListeners(source, [value](cChannelListener* listener) { listener->SetPanRotary(value); });
    if (IsMainPan())
    {
        SetImageControl1(value);
        if (mStereo)
        {
            SetOutputBalance(value);
        }
    }
    else if (IsAuxPan())
    {
        if (!SetAuxPan(value, SelectedBus()))
        {
            return;
        }
    }
    else if (mMixChannelType != STEREO_MATRIX_CHANNEL || !SetMatrixPan(value, SelectedBus()))
    {
        return;
    }
    UpdateListenersLowerDisplay(LOWER_DISPLAY_PAN, PanSegments(value));
    DisplayPanValueText(source, value);
}

void cStripGroupChannel::PerformCustomRotaryFunction(eCustomRotaryId id, cChannelListener* source, UWORD value)
{
    cMixStrip::PerformCustomRotaryFunction(id, source, value);
    if (id < CUSTOM_ROTARY_1 || id >= NUMBER_OF_CUSTOM_ROTARIES)
    {
        return;
    }
    const int mode = CustomMode(id);
    UBYTE bus = 0;
    if (mode == CUSTOM_ROTARY_FRONT_REAR_PAN && MainMixMode() == MAIN_MIX_MODE_5P1)
    {
        SetImageControl2(value);
        DisplayFrontRearPanValueText(source, value);
        UpdateListenersLowerDisplay(LOWER_DISPLAY_PAN, PanSegments(value));
        UpdateListenersOtherCustomRotaryValue(id, CUSTOM_ROTARY_FRONT_REAR_PAN, value);
    }
    else if (mode == CUSTOM_ROTARY_LCR_DIVERGENCE && IsDivergenceValidForMainMixMode(MainMixMode()) &&
             mMainLCRMode == 2)
    {
        SetMainDivergence(value);
        DisplayDivergenceValueText(source, value);
        UpdateListenersLowerDisplay(LOWER_DISPLAY_GENERIC, PanSegments(value));
        UpdateListenersOtherCustomRotaryValue(id, CUSTOM_ROTARY_LCR_DIVERGENCE, value);
    }
    else if (CustomSendBus(id, bus))
    {
        SetAuxGain(value, bus);
        UpdateListenersLowerDisplay(LOWER_DISPLAY_LEVEL, LevelSegments(value));
        DisplayGainValueText(source, value);
        UpdateListenersOtherCustomRotaryValue(id, CUSTOM_ROTARY_SEND_LEVEL, value);
        if (IsSendMix() && bus == mMixChannelByte)
        {
            ForListeners(nullptr, [value](cChannelListener* listener) { listener->SetSORRotary(value); });
            if (!NoSendsOnFaders())
            {
                UpdateListenersFader(nullptr, value);
            }
        }
    }
}

void cStripGroupChannel::ToggleOn(cChannelListener* source)
{
    const eChannelStripType type = mMixChannelType;
    const UBYTE b = mMixChannelByte;
    const bool assignments = type == DCA_CHANNEL;
    const bool handled = type == INPUT_CHANNEL || type == MONO_GROUP_CHANNEL || type == STEREO_GROUP_CHANNEL ||
                         IsSendMix() || type == MAIN_CHANNEL || IsMatrixMix() || type == FX_RETURN_CHANNEL ||
                         type == DCA_CHANNEL || type == MONO_WEDGE_CHANNEL || type == STEREO_IEM_CHANNEL;
    if (!handled)
    {
        return;
    }
    if (!HasPermission(assignments ? USER_PERMISSION_ASSIGNMENTS : USER_PERMISSION_CHANNEL_ROUTING))
    {
        PermissionBlocked();
        return;
    }
    switch (type)
    {
    case INPUT_CHANNEL:
        if (b < NUMBER_OF_INPUTS)
        {
            mInputAssign[b] = !mInputAssign[b];
            PublishUBYTE(UWORD(P_FIRST_INPUT_ASSIGN + b), BoolToUBYTE(mInputAssign[b]));
            UpdateListenersOnIcon(mInputAssign[b]);
        }
        break;
    case MONO_GROUP_CHANNEL:
    case STEREO_GROUP_CHANNEL:
        if (IsSelectedMix())
        {
            SetGlobalAssign(mGlobalAssign);
            mGlobalAssign = !mGlobalAssign;
        }
        break;
    case FX_RETURN_CHANNEL:
        if (b < NUMBER_OF_FX_RETURN_ENTRIES)
        {
            mFXReturnAssign[b] = !mFXReturnAssign[b];
            PublishUBYTE(UWORD(P_FIRST_FX_RETURN_ASSIGN + b), BoolToUBYTE(mFXReturnAssign[b]));
            UpdateListenersOnIcon(mFXReturnAssign[b]);
        }
        break;
    case MAIN_CHANNEL:
        ToggleMainOn(source);
        break;
    case DCA_CHANNEL:
        ToggleDCAOn();
        break;
    case MONO_WEDGE_CHANNEL:
        ToggleWedgeOn();
        break;
    case STEREO_IEM_CHANNEL:
        ToggleIEMOn();
        break;
    default:
        if (IsMatrixMix())
        {
            ToggleMatrixOn();
        }
        else
        {
            const UBYTE bus = SelectedBus();
            mAuxSendAssign[bus] = !mAuxSendAssign[bus];
            PublishUBYTE(UWORD(P_FIRST_SEND_ASSIGN + bus), BoolToUBYTE(mAuxSendAssign[bus]));
            UpdateListenersOnIcon(mAuxSendAssign[bus]);
        }
        break;
    }
}

void cStripGroupChannel::TogglePre()
{
    if (!IsSendMix() && !IsMatrixMix())
    {
        return;
    }
    if (!HasPermission(USER_PERMISSION_CHANNEL_ROUTING))
    {
        PermissionBlocked();
        return;
    }
    if (IsMatrixMix())
    {
        ToggleMatrixPre();
        return;
    }
    const UBYTE bus = SelectedBus();
    mAuxSendPre[bus] = !mAuxSendPre[bus];
    const bool on = mAuxSendPre[bus];
    PublishUBYTE(UWORD(P_FIRST_SEND_PRE + bus), BoolToUBYTE(on));
    ForListeners(nullptr, [on](cChannelListener* listener) { listener->SetPreIcon(on); });
}

// The selected custom rotary's view for the modes the group adds to the bus strip's.
void cStripGroupChannel::ShowCustomRotaryView(cChannelListener* only, int id)
{
    const int mode = CustomMode(id);
    UBYTE bus = 0;
    if (mode == CUSTOM_ROTARY_FRONT_REAR_PAN)
    {
        const bool surround = MainMixMode() == MAIN_MIX_MODE_5P1;
        ShowLowerDisplay(only, surround ? LOWER_DISPLAY_PAN : LOWER_DISPLAY_OFF,
                         surround ? PanSegments(mImageControl2) : 0);
        SetRotaryTypeNameColour(surround ? ROTARY_TYPE_FRONT_REAR_PAN : ROTARY_TYPE_NONE, eCustomRotaryId(id));
    }
    else if (mode == CUSTOM_ROTARY_LCR_DIVERGENCE)
    {
        const bool valid = IsDivergenceValidForMainMixMode(MainMixMode()) && mMainLCRMode == 2;
        ShowLowerDisplay(only, valid ? LOWER_DISPLAY_GENERIC : LOWER_DISPLAY_OFF,
                         valid ? PanSegments(mMainDivergence) : 0);
        SetRotaryTypeNameColour(valid ? ROTARY_TYPE_DIVERGENCE : ROTARY_TYPE_NONE, eCustomRotaryId(id));
    }
    else if (CustomSendBus(id, bus))
    {
        ShowLowerDisplay(only, LOWER_DISPLAY_LEVEL, LevelSegments(mAuxSendLevel[bus]));
        SetRotarySendTypeNameColour(mBankSwitcherManager->GetCustomRotaryChannelStripKey(eCustomRotaryId(id)));
    }
    else
    {
        return;
    }
    ShowRotaryLabel(only);
}

// The icons, modes and fader of the selected mix, after the bus strip's own rule.
void cStripGroupChannel::ShowMixState(cChannelListener* only)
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
    const UBYTE b = SelectedBus();
    if (IsUnknownMixType(type))
    {
        TRACE_ERROR("Unknown mCurrentMixChannelType");
        return;
    }
    if (IsMatrixMix() || type == DCA_CHANNEL || type == MONO_WEDGE_CHANNEL || type == STEREO_IEM_CHANNEL)
    {
        return;
    }
    bool on = false;
    bool pre = false;
    eChannelStripType icon = MAIN_CHANNEL;
    eChannelStripShiftMode assignMode = SHIFT_MODE_HIDDEN;
    eChannelStripShiftMode preMode = SHIFT_MODE_HIDDEN;
    switch (type)
    {
    case INPUT_CHANNEL:
        icon = INPUT_CHANNEL;
        on = mInputAssign[b < NUMBER_OF_INPUTS ? b : 0];
        assignMode = SHIFT_MODE_OFF;
        break;
    case MONO_GROUP_CHANNEL:
    case STEREO_GROUP_CHANNEL:
        assignMode = IsSelectedMix() ? SHIFT_MODE_ON : SHIFT_MODE_HIDDEN;
        break;
    case MAIN_CHANNEL:
        on = UsingMainMonoAssign(mMixChannelNumber) ? mMainMonoAssign : mMainAssign;
        assignMode = SHIFT_MODE_OFF;
        break;
    case FX_RETURN_CHANNEL:
        icon = FX_RETURN_CHANNEL;
        on = mFXReturnAssign[b < NUMBER_OF_FX_RETURN_ENTRIES ? b : 0];
        assignMode = SHIFT_MODE_OFF;
        break;
    case NO_CHANNEL:
        break;
    default:
        icon = type;
        on = mAuxSendAssign[b];
        pre = mAuxSendPre[b];
        assignMode = SHIFT_MODE_OFF;
        preMode = SHIFT_MODE_OFF;
        break;
    }
    const bool send = IsSendMix();
    const UWORD level = mAuxSendLevel[b];
    each(
        [&](cChannelListener* listener)
        {
            listener->SetMixChannelIcon(icon);
            listener->SetOnIcon(on);
            listener->SetPreIcon(pre);
            listener->SetMixAssignMode(assignMode);
            listener->SetPrePostMode(preMode);
            if (send)
            {
                listener->SetSORRotary(level);
            }
        });
    mFaderOnMainLevel = !ShowsSendOnFader();
    ShowFaderValue(only, mFaderOnMainLevel ? mMainGain : level);
}

void cStripGroupChannel::Connect(cChannelListener* listener)
{
    cMixStrip::Connect(listener);
    const ULONG function = RotaryFunction();
    if (function >= 2 && function <= 5)
    {
        ShowCustomRotaryView(listener, int(function - 2));
    }
    else if (function == FUNCTION_SENDS && IsSendMix())
    {
        listener->SetLowerDisplay(LOWER_DISPLAY_LEVEL, LevelSegments(mAuxSendLevel[SelectedBus()]));
        SetRotarySendTypeNameColour(sChannelStripKey(mMixChannelType, mMixChannelNumber));
        ShowRotaryLabel(listener);
    }
    for (int id = 0; id < NUMBER_OF_CUSTOM_ROTARIES; ++id)
    {
        const int mode = CustomMode(id);
        UBYTE bus = 0;
        if (mode == CUSTOM_ROTARY_FRONT_REAR_PAN && MainMixMode() == MAIN_MIX_MODE_5P1)
        {
            listener->SetCustomRotaryRange(eCustomRotaryId(id), PAN_LOWER, PAN_UPPER, false);
            listener->SetCustomRotaryValue(eCustomRotaryId(id), mImageControl2);
        }
        else if (mode == CUSTOM_ROTARY_LCR_DIVERGENCE && IsDivergenceValidForMainMixMode(MainMixMode()) &&
                 mMainLCRMode == 2)
        {
            listener->SetCustomRotaryRange(eCustomRotaryId(id), PAN_LOWER, PAN_UPPER, false);
            listener->SetCustomRotaryValue(eCustomRotaryId(id), mMainDivergence);
        }
        else if (CustomSendBus(id, bus))
        {
            listener->SetCustomRotaryRange(eCustomRotaryId(id), LEVEL_ROTARY_LOWER, LEVEL_ROTARY_UPPER, true);
            listener->SetCustomRotaryValue(eCustomRotaryId(id), mAuxSendLevel[bus]);
        }
    }
    ShowMixState(listener);
    listener->SetText(GetCurrentTextDisplay());
}

void cStripGroupChannel::SelectMixChannel(eChannelStripType type, UBYTE number, UBYTE bus)
{
    cMixStrip::SelectMixChannel(type, number, bus);
    UpdateListenersPanRotary();
    if (IsSendMix())
    {
        const UWORD level = mAuxSendLevel[SelectedBus()];
        ForListeners(nullptr, [level](cChannelListener* listener) { listener->SetSORRotary(level); });
    }
    const ULONG function = RotaryFunction();
    if (function >= 2 && function <= 5)
    {
        ShowCustomRotaryView(nullptr, int(function - 2));
    }
    else if (function == FUNCTION_SENDS && !IsMatrixMix())
    {
        if (IsSendMix())
        {
            UpdateListenersLowerDisplay(LOWER_DISPLAY_LEVEL, LevelSegments(mAuxSendLevel[SelectedBus()]));
            SetRotarySendTypeNameColour(sChannelStripKey(type, number));
        }
        else
        {
            UpdateListenersLowerDisplay(LOWER_DISPLAY_OFF, 0);
            SetRotaryTypeNameColour(ROTARY_TYPE_NONE, NUMBER_OF_CUSTOM_ROTARIES);
        }
        ShowRotaryLabel(nullptr);
    }
    else if (function == FUNCTION_PAN)
    {
        ShowPanRotaryView(nullptr);
        ShowRotaryLabel(nullptr);
    }
    ShowMixState(nullptr);
}

void cStripGroupChannel::RotaryFunctionChange()
{
    cMixStrip::RotaryFunctionChange();
    const ULONG function = RotaryFunction();
    if (function == FUNCTION_SENDS)
    {
        if (IsSendMix())
        {
            UpdateListenersLowerDisplay(LOWER_DISPLAY_LEVEL, LevelSegments(mAuxSendLevel[SelectedBus()]));
            SetRotarySendTypeNameColour(sChannelStripKey(mMixChannelType, mMixChannelNumber));
            ShowRotaryLabel(nullptr);
        }
        mFaderOnMainLevel = true;
        UpdateListenersFader(nullptr, mMainGain);
        return;
    }
    if (function == FUNCTION_PAN)
    {
        ShowPanRotaryView(nullptr);
        ShowRotaryLabel(nullptr);
    }
    else if (function >= 2 && function <= 5)
    {
        ShowCustomRotaryView(nullptr, int(function - 2));
    }
    if (ShowsSendOnFader())
    {
        mFaderOnMainLevel = false;
        UpdateListenersFader(nullptr, mAuxSendLevel[SelectedBus()]);
    }
}

void cStripGroupChannel::NewRotaryMode(eCustomRotaryId id)
{
    if (id < CUSTOM_ROTARY_1 || id >= NUMBER_OF_CUSTOM_ROTARIES)
    {
        return;
    }
    const int mode = CustomMode(id);
    UBYTE bus = 0;
    UWORD value = 0;
    bool level = false;
    if (mode == CUSTOM_ROTARY_FRONT_REAR_PAN)
    {
        value = mImageControl2;
    }
    else if (mode == CUSTOM_ROTARY_LCR_DIVERGENCE)
    {
        value = mMainDivergence;
    }
    else if (CustomSendBus(id, bus))
    {
        value = mAuxSendLevel[bus];
        level = true;
    }
    else
    {
        cMixStrip::NewRotaryMode(id);
        return;
    }
    ForListeners(nullptr,
                 [id, level](cChannelListener* listener)
                 {
                     listener->SetCustomRotaryRange(id, level ? LEVEL_ROTARY_LOWER : PAN_LOWER,
                                                    level ? LEVEL_ROTARY_UPPER : PAN_UPPER, level);
                 });
    UpdateListenersCustomRotaryValue(id, nullptr, value);
    if (RotaryFunction() == ULONG(id + 2))
    {
        ShowCustomRotaryView(nullptr, id);
    }
}

void cStripGroupChannel::NoSendsOnFadersChanged()
{
    if (NoSendsOnFaders())
    {
        mFaderOnMainLevel = true;
        UpdateListenersFader(nullptr, mMainGain);
    }
    else if (RotaryFunction() != FUNCTION_SENDS && IsSendMix())
    {
        mFaderOnMainLevel = false;
        UpdateListenersFader(nullptr, mAuxSendLevel[SelectedBus()]);
    }
    else
    {
        cMixStrip::NoSendsOnFadersChanged();
    }
}

void cStripGroupChannel::UpdateFaderGainString()
{
    UWORD value = mMainGain;
    if (IsUnknownMixType(mMixChannelType))
    {
        TRACE_ERROR("Unknown mCurrentMixChannelType: %d", int(mMixChannelType));
    }
    else if (ShowsSendOnFader())
    {
        value = mAuxSendLevel[SelectedBus()];
    }
    else if (IsMatrixMix() && !NoSendsOnFaders() && RotaryFunction() != FUNCTION_SENDS)
    {
        value = mMatrixLevel[SelectedBus()];
    }
    cChannelListener::GainToString(value, mFaderGainText, sizeof(mFaderGainText));
}
