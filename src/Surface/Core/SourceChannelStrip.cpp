#include "Surface/Core/SourceChannelStrip.h"

#include "AES-Standards/Convert.h"
#include "QZTCommon/Users/UserPermissions.h"
#include "Surface/Core/ChannelListener.h"
#include "TVNet/Core/ControlMessages.h"
#include "TVNet/Core/Trace.h"

cSourceChannelStrip::cSourceChannelStrip(const char* name, UWORD parameters, sStripConfig config,
                                         cBankSwitcherManager* manager, cReridOdoDiscoveryObjectBase* rackDiscovery,
                                         UWORD firstMatrixOn)
    : cChannelStripControl(name, parameters, false, config, manager, rackDiscovery), mFirstMatrixOn(firstMatrixOn)
{
}

bool cSourceChannelStrip::TakeSendParameter(const cTVNetMessage& message)
{
    const UWORD method = message.mMethod;
    struct sBlock
    {
        UWORD mFirst;
        bool* mFlags;
        UWORD* mValues;
        bool mPre;
        bool mPan;
        bool mMatrix;
    };
    const sBlock blocks[] = {
        {P_FIRST_GROUP_ASSIGN, mGroupAssigns, nullptr, false, false, false},
        {P_FIRST_SEND_ON, mSendOn, nullptr, false, false, false},
        {P_FIRST_SEND_PRE, mSendPre, nullptr, true, false, false},
        {P_FIRST_SEND_LEVEL, nullptr, mSendLevels, false, false, false},
        {P_FIRST_SEND_PAN, nullptr, mSendPans, false, true, false},
        {FirstMatrixOn(), mMatrixOn, nullptr, false, false, true},
        {FirstMatrixPre(), mMatrixPre, nullptr, true, false, true},
        {FirstMatrixLevel(), nullptr, mMatrixLevels, false, false, true},
        {FirstMatrixPan(), nullptr, mMatrixPans, false, true, true},
    };
    for (const sBlock& block : blocks)
    {
        if (method < block.mFirst || method >= block.mFirst + NUMBER_OF_BUSES)
        {
            continue;
        }
        const bool word = block.mValues != nullptr;
        if (!HasParameterData(message, word ? 2 : 1, GetName()))
        {
            return true;
        }
        const UBYTE bus = UBYTE(method - block.mFirst);
        if (!word)
        {
            NewSwitch(block.mFlags, bus, message.GetDataBufferUBYTE(0) != 0, block.mPre);
        }
        else if (block.mPan)
        {
            NewSendPan(block.mValues, bus, message.GetDataBufferUWORD(0), block.mMatrix);
        }
        else
        {
            NewSendLevel(block.mValues, bus, message.GetDataBufferUWORD(0), block.mMatrix);
        }
        return true;
    }
    return false;
}

void cSourceChannelStrip::NewSwitch(bool* flags, UBYTE bus, bool on, bool pre)
{
    flags[bus] = on;
    const bool send = flags == mSendOn || flags == mSendPre;
    const eChannelStripType type = send ? GetAuxType(bus) : GetMixType(bus);
    if (mMixChannelType != type || mMixChannelByte != bus)
    {
        return;
    }
    ForListeners(nullptr,
                 [on, pre](cChannelListener* listener)
                 {
                     if (pre)
                     {
                         listener->SetPreIcon(on);
                     }
                     else
                     {
                         listener->SetOnIcon(on);
                     }
                 });
}

void cSourceChannelStrip::NewSendLevel(UWORD* levels, UBYTE bus, UWORD value, bool matrix)
{
    levels[bus] = value;
    const eChannelStripType type = matrix ? GetMixType(bus) : GetAuxType(bus);
    if (mMixChannelType == type && mMixChannelByte == bus)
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
    UpdateSendCustomRotaries(bus, matrix, value, SEND_LEVEL_FROM_RACK);
}

void cSourceChannelStrip::NewSendPan(UWORD* pans, UBYTE bus, UWORD value, bool matrix)
{
    pans[bus] = value;
    const eChannelStripType type = matrix ? GetMixType(bus) : GetAuxType(bus);
    if (mMixChannelType != type || mMixChannelByte != bus)
    {
        return;
    }
    ForListeners(nullptr, [value](cChannelListener* listener) { listener->SetPanRotary(value); });
    if (RotaryFunction() == FUNCTION_PAN)
    {
        UpdateListenersLowerDisplay(LOWER_DISPLAY_PAN, PanSegments(value));
    }
}

bool cSourceChannelStrip::ShowsSendOnFader() const
{
    return IsSendMix() && !NoSendsOnFaders() && RotaryFunction() != FUNCTION_SENDS;
}

void cSourceChannelStrip::StoreCurrentSendLevel(UWORD value)
{
    const UBYTE bus = CurrentBus();
    CurrentSendLevels()[bus] = value;
    PublishUWORD(UWORD(FirstLevelMethod(IsMatrixMix()) + bus), value);
}

bool cSourceChannelStrip::IsMainPan()
{
    switch (mMixChannelType)
    {
    case NO_CHANNEL:
    case INPUT_CHANNEL:
    case STEREO_GROUP_CHANNEL:
    case MAIN_CHANNEL:
    case FX_RETURN_CHANNEL:
        return true;
    default:
        return false;
    }
}

bool cSourceChannelStrip::GetPanValue(UWORD& value) const
{
    if (const_cast<cSourceChannelStrip*>(this)->IsMainPan())
    {
        value = mImageControl1;
    }
    else if (IsAuxPan())
    {
        value = mSendPans[CurrentBus()];
    }
    else if (IsMatrixPan())
    {
        value = mMatrixPans[CurrentBus()];
    }
    else
    {
        return false;
    }
    return true;
}

bool cSourceChannelStrip::SetPan(UWORD* pans, UWORD first, UWORD value, UBYTE bus)
{
    if (bus >= NUMBER_OF_BUSES || FollowPanRefuses(bus, UWORD(first + bus), pans[bus]))
    {
        return false;
    }
    pans[bus] = value;
    PublishUWORD(UWORD(first + bus), value);
    return true;
}

void cSourceChannelStrip::SetFlag(bool* flags, UWORD first, bool on, UBYTE bus)
{
    if (bus >= NUMBER_OF_BUSES || flags[bus] == on)
    {
        return;
    }
    flags[bus] = on;
    PublishUBYTE(UWORD(first + bus), BoolToUBYTE(on));
}

void cSourceChannelStrip::SetLevel(UWORD* levels, UWORD first, UWORD value, UBYTE bus)
{
    if (bus < NUMBER_OF_BUSES)
    {
        levels[bus] = value;
        PublishUWORD(UWORD(first + bus), value);
    }
}

void cSourceChannelStrip::SurfaceSORRotary(UWORD value, cChannelListener* source)
{
    ForListeners(source, [value](cChannelListener* listener) { listener->SetSORRotary(value); });
    if (!IsSendMix())
    {
        return;
    }
    StoreCurrentSendLevel(value);
    UpdateListenersLowerDisplay(LOWER_DISPLAY_LEVEL, LevelSegments(value));
    DisplayGainValueText(source, value);
    UpdateSendCustomRotaries(CurrentBus(), IsMatrixMix(), value, SEND_LEVEL_FROM_SEND_ROTARY);
}

void cSourceChannelStrip::SurfaceFader(UWORD value, cChannelListener* source)
{
    cChannelStripControl::SurfaceFader(value, source);
    if (mFaderOnMainLevel || !IsSendMix())
    {
        return;
    }
    StoreCurrentSendLevel(value);
    UpdateSendCustomRotaries(CurrentBus(), IsMatrixMix(), value, SEND_LEVEL_FROM_FADER);
    ForListeners(nullptr, [value](cChannelListener* listener) { listener->SetSORRotary(value); });
    if (RotaryFunction() == FUNCTION_SENDS)
    {
        UpdateListenersLowerDisplay(LOWER_DISPLAY_LEVEL, LevelSegments(value));
    }
}

void cSourceChannelStrip::FlipSwitch(bool* flags, UWORD first, bool pre)
{
    if (!HasPermission(USER_PERMISSION_CHANNEL_ROUTING))
    {
        PermissionBlocked();
        return;
    }
    const UBYTE bus = CurrentBus();
    flags[bus] = !flags[bus];
    PublishUBYTE(UWORD(first + bus), BoolToUBYTE(flags[bus]));
    const bool on = flags[bus];
    if (pre)
    {
        ForListeners(nullptr, [on](cChannelListener* listener) { listener->SetPreIcon(on); });
    }
    else
    {
        UpdateListenersOnIcon(on);
    }
}

void cSourceChannelStrip::ToggleOn(cChannelListener* source)
{
    switch (mMixChannelType)
    {
    case INPUT_CHANNEL:
    case MAIN_CHANNEL:
    case FX_RETURN_CHANNEL:
    case MONO_WEDGE_CHANNEL:
    case STEREO_IEM_CHANNEL:
        if (!HasPermission(USER_PERMISSION_CHANNEL_ROUTING))
        {
            PermissionBlocked();
            return;
        }
        if (mMixChannelType == MONO_WEDGE_CHANNEL)
        {
            ToggleWedgeOn();
        }
        else if (mMixChannelType == STEREO_IEM_CHANNEL)
        {
            ToggleIEMOn();
        }
        else
        {
            ToggleMainOn(source);
        }
        break;
    case MONO_GROUP_CHANNEL:
    case STEREO_GROUP_CHANNEL:
        FlipSwitch(mGroupAssigns, P_FIRST_GROUP_ASSIGN, false);
        break;
    case MONO_AUX_CHANNEL:
    case STEREO_AUX_CHANNEL:
    case MONO_FX_SEND_CHANNEL:
    case STEREO_FX_SEND_CHANNEL:
        FlipSwitch(mSendOn, P_FIRST_SEND_ON, false);
        break;
    case MONO_MATRIX_CHANNEL:
    case STEREO_MATRIX_CHANNEL:
        FlipSwitch(mMatrixOn, FirstMatrixOn(), false);
        break;
    case DCA_CHANNEL:
        if (!HasPermission(USER_PERMISSION_ASSIGNMENTS))
        {
            PermissionBlocked();
            return;
        }
        ToggleDCAOn();
        break;
    default:
        break;
    }
}

void cSourceChannelStrip::TogglePre()
{
    if (IsAuxOrFXSend(mMixChannelType))
    {
        FlipSwitch(mSendPre, P_FIRST_SEND_PRE, true);
    }
    else if (IsMatrixMix())
    {
        FlipSwitch(mMatrixPre, FirstMatrixPre(), true);
    }
}

void cSourceChannelStrip::UpdateMainOn()
{
    if (mMixChannelType == MAIN_CHANNEL)
    {
        UpdateListenersOnIcon(UsingMainMonoAssign(mMixChannelNumber) ? mMainMonoAssign : mMainAssign);
    }
    else if (mMixChannelType == INPUT_CHANNEL || mMixChannelType == FX_RETURN_CHANNEL)
    {
        UpdateListenersOnIcon(mMainAssign);
    }
}

void cSourceChannelStrip::UpdateFaderGainString()
{
    UWORD value = mMainGain;
    if (IsUnknownMixType(mMixChannelType))
    {
        TRACE_ERROR("Unknown mCurrentMixChannelType: %d", int(mMixChannelType));
    }
    else if (ShowsSendOnFader())
    {
        value = CurrentSendLevel();
    }
    cChannelListener::GainToString(value, mFaderGainText, sizeof(mFaderGainText));
}

void cSourceChannelStrip::ShowFaderOfRotaryFunction()
{
    if (RotaryFunction() == FUNCTION_SENDS)
    {
        mFaderOnMainLevel = true;
        UpdateListenersFader(nullptr, mMainGain);
    }
    else if (!NoSendsOnFaders() && IsSendMix())
    {
        mFaderOnMainLevel = false;
        UpdateListenersFader(nullptr, CurrentSendLevel());
    }
}

void cSourceChannelStrip::NoSendsOnFadersChanged()
{
    if (NoSendsOnFaders())
    {
        mFaderOnMainLevel = true;
        UpdateListenersFader(nullptr, mMainGain);
    }
    else if (RotaryFunction() != FUNCTION_SENDS && IsSendMix())
    {
        mFaderOnMainLevel = false;
        UpdateListenersFader(nullptr, CurrentSendLevel());
    }
}

void cSourceChannelStrip::ShowFader(cChannelListener* only)
{
    mFaderOnMainLevel = !ShowsSendOnFader();
    const UWORD value = mFaderOnMainLevel ? mMainGain : CurrentSendLevel();
    if (only)
    {
        only->SetFader(value);
        return;
    }
    UpdateListenersFader(nullptr, value);
}

void cSourceChannelStrip::ShowMixState(cChannelListener* only, bool connecting)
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
    const UBYTE bus = CurrentBus();
    const eChannelStripType type = mMixChannelType;
    eChannelStripType icon = MAIN_CHANNEL;
    bool onIcon = false;
    eChannelStripShiftMode assignMode = SHIFT_MODE_OFF;
    bool preIcon = false;
    eChannelStripShiftMode preMode = SHIFT_MODE_HIDDEN;
    const bool mainOn = ShowsMainAssign(connecting) && mMainAssign;
    switch (type)
    {
    case NO_CHANNEL:
        assignMode = SHIFT_MODE_HIDDEN;
        break;
    case INPUT_CHANNEL:
    case FX_RETURN_CHANNEL:
        onIcon = mainOn;
        break;
    case MONO_GROUP_CHANNEL:
    case STEREO_GROUP_CHANNEL:
        icon = type;
        onIcon = mGroupAssigns[bus];
        break;
    case MONO_AUX_CHANNEL:
    case STEREO_AUX_CHANNEL:
    case MONO_FX_SEND_CHANNEL:
    case STEREO_FX_SEND_CHANNEL:
        icon = type;
        onIcon = mSendOn[bus];
        preIcon = mSendPre[bus];
        preMode = SHIFT_MODE_OFF;
        break;
    case MAIN_CHANNEL:
        onIcon = UsingMainMonoAssign(mMixChannelNumber) ? mMainMonoAssign : mMainAssign;
        break;
    case MONO_MATRIX_CHANNEL:
    case STEREO_MATRIX_CHANNEL:
        icon = type;
        onIcon = mMatrixOn[bus];
        preIcon = mMatrixPre[bus];
        preMode = SHIFT_MODE_OFF;
        break;
    case DCA_CHANNEL:
        icon = type;
        onIcon = GetDCAAssign(bus);
        break;
    case MONO_WEDGE_CHANNEL:
        icon = type;
        onIcon = mWedgeAssign;
        break;
    case STEREO_IEM_CHANNEL:
        icon = type;
        onIcon = mIEMAssign;
        break;
    default:
        if (connecting)
        {
            TRACE_ERROR("Unknown mCurrentMixChannelType");
            return;
        }
        onIcon = mainOn;
        break;
    }
    if (IsSendMix())
    {
        const UWORD level = CurrentSendLevel();
        each([level](cChannelListener* listener) { listener->SetSORRotary(level); });
    }
    each(
        [&](cChannelListener* listener)
        {
            listener->SetMixChannelIcon(icon);
            listener->SetOnIcon(onIcon);
            listener->SetMixAssignMode(assignMode);
        });
    ShowFader(only);
    each(
        [&](cChannelListener* listener)
        {
            listener->SetPreIcon(preIcon);
            listener->SetPrePostMode(preMode);
        });
}
