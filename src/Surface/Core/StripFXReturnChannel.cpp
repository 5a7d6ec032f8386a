#include "Surface/Core/StripFXReturnChannel.h"

#include "AES-Standards/Convert.h"
#include "QZTCommon/ReridOdoDiscoveryObjectBase.h"
#include "QZTCommon/Users/UserPermissions.h"
#include "Surface/Core/BankSwitcherManager.h"
#include "Surface/Core/ChannelListener.h"
#include "TVNet/Core/ControlMessages.h"
#include "TVNet/Core/ParameterLinkingCommand.h"
#include "TVNet/Core/Trace.h"

cStripFXReturnChannel::cStripFXReturnChannel(const char* name, sStripConfig config, cBankSwitcherManager* manager,
                                             cReridOdoDiscoveryObjectBase* rackDiscovery)
    : cSourceChannelStrip(name, NUMBER_OF_PARAMETERS, config, manager, rackDiscovery, P_FIRST_MATRIX_ON)
{
    // An FX return is a stereo pair: its parameters are numbered by the left leg.
    mStereo = true;
    mDSPChannel = UBYTE(2 * config.mStripNumber);
    mLinkedDSPChannel = mDSPChannel;
    SetDSPChannelString();
    CreateAssignments();
}

cStripFXReturnChannel::~cStripFXReturnChannel()
{
    Unregister();
}

void cStripFXReturnChannel::LinkFXReturnMixer(UWORD sourceMethod, UWORD method, bool twoWay)
{
    char source[sParameterLinkingCommand::PATH_SIZE];
    RackObjectName(source, sizeof(source), FX_RETURN_MIXER);
    LinkToStrip(source, sourceMethod, method, 0, true, twoWay);
}

void cStripFXReturnChannel::CreateAssignments()
{
    const int c = mDSPChannel;
    const int n = GetStripNumber();
    const UWORD mainSources[] = {0x1800, 0x1820, 0x1840, 0x1860};
    const UWORD mainMethods[] = {P_MAIN_LEVEL, P_MAIN_ASSIGN, P_MAIN_MONO_ASSIGN, P_MUTE};
    for (size_t i = 0; i < sizeof(mainSources) / sizeof(mainSources[0]); ++i)
    {
        LinkFXReturnMixer(UWORD(mainSources[i] + c), mainMethods[i]);
    }
    LinkFXReturnMixer(UWORD(0x47C0 + c), P_DCA_MUTED, ONE_WAY);
    for (UWORD i = 0; i < 6; ++i)
    {
        LinkFXReturnMixer(UWORD(0x1880 + 0x20 * i + c), UWORD(P_IMAGE_CONTROL_1 + i));
    }
    LinkBusSends();
    for (int dca = 0; dca < NUMBER_OF_DCAS; ++dca)
    {
        LinkFXReturnMixer(UWORD(0x43C0 + 32 * c + dca), UWORD(P_FIRST_DCA_ASSIGN + dca));
    }
    LinkFXReturnMixer(UWORD(0x47E0 + c), P_WEDGE_ON);
    LinkFXReturnMixer(UWORD(0x4800 + c), P_IEM_ON);
    char source[sParameterLinkingCommand::PATH_SIZE];
    RackObjectName(source, sizeof(source), "Scene safe manager");
    LinkToStrip(source, UWORD(0x10D8 + c), P_SCENE_SAFE, 0, true, TWO_WAY);
    RackObjectName(source, sizeof(source), NAME_COLOUR_MANAGER);
    LinkToStrip(source, UWORD(0x1000 + n), P_NAME, 0, true, ONE_WAY);
    LinkToStrip(source, UWORD(0x1010 + n), P_COLOUR, 0, true, ONE_WAY);
    const UWORD meter = UWORD(0x16F3 + 8 * (n & ~1) + 2 * (n & 1));
    LinkToStrip(METERING_REPEATER, meter, P_METER_MONO_LEFT, 0, NO_SYNC, ONE_WAY);
    LinkToStrip(METERING_REPEATER, UWORD(meter + 1), P_METER_RIGHT, 0, NO_SYNC, ONE_WAY);
    LinkToStrip(METERING_REPEATER, UWORD(0x1DB1 + n), P_PEAK_MONO_LEFT, 0, true, ONE_WAY);
}

// Buses in the configuration's order; a stereo mix is linked on its first bus only.
void cStripFXReturnChannel::LinkBusSends()
{
    if (!mReridOdoDiscovery)
    {
        return;
    }
    const sMixerConfigurationSettings& mixer = mReridOdoDiscovery->GetMixerConfiguration();
    const int row = 64 * mDSPChannel;
    int bus = 0;
    auto linkGroup = [&](int b)
    {
        if (b < NUMBER_OF_BUSES)
        {
            LinkFXReturnMixer(UWORD(0x1BC0 + row + b), UWORD(P_FIRST_GROUP_ASSIGN + b));
        }
    };
    for (int group = 0; group < mixer.mNumberOfMonoGroups; ++group)
    {
        linkGroup(bus++);
    }
    for (int group = 0; group < mixer.mNumberOfStereoGroups; ++group, bus += 2)
    {
        linkGroup(bus);
    }
    auto linkSend = [&](int b, bool stereo, UWORD levelBase, UWORD onBase, UWORD preBase, UWORD panBase, UWORD first)
    {
        if (b >= NUMBER_OF_BUSES)
        {
            return;
        }
        // The strip's level, on and pre parameters follow each other by 64 from the first.
        LinkFXReturnMixer(UWORD(levelBase + row + b), UWORD(first + 2 * NUMBER_OF_BUSES + b));
        LinkFXReturnMixer(UWORD(onBase + row + b), UWORD(first + b));
        LinkFXReturnMixer(UWORD(preBase + row + b), UWORD(first + NUMBER_OF_BUSES + b));
        if (stereo)
        {
            LinkFXReturnMixer(UWORD(panBase + row + b), UWORD(first + 3 * NUMBER_OF_BUSES + b));
        }
    };
    for (int send = 0; send < mixer.mNumberOfMonoFXSends + mixer.mNumberOfMonoAuxes; ++send)
    {
        linkSend(bus++, false, 0x33C0, 0x23C0, 0x2BC0, 0x3BC0, P_FIRST_SEND_ON);
    }
    for (int send = 0; send < mixer.mNumberOfStereoFXSends + mixer.mNumberOfStereoAuxes; ++send, bus += 2)
    {
        linkSend(bus, true, 0x33C0, 0x23C0, 0x2BC0, 0x3BC0, P_FIRST_SEND_ON);
    }
    bus += mixer.GetNumberOfMainMixChannels() + 2 * mixer.mNumberOfPAFL;
    for (int matrix = 0; matrix < mixer.mNumberOfMonoMatrices; ++matrix)
    {
        linkSend(bus++, false, 0x58E0, 0x48E0, 0x50E0, 0x60E0, P_FIRST_MATRIX_ON);
    }
    for (int matrix = 0; matrix < mixer.mNumberOfStereoMatrices; ++matrix, bus += 2)
    {
        linkSend(bus, true, 0x58E0, 0x48E0, 0x50E0, 0x60E0, P_FIRST_MATRIX_ON);
    }
}

void cStripFXReturnChannel::CreatePAFLAssignments(UBYTE remove, UBYTE pafl)
{
    char source[sParameterLinkingCommand::PATH_SIZE];
    RackObjectName(source, sizeof(source), FX_RETURN_MIXER);
    LinkToStrip(source, UWORD(0x1940 + 10 * mDSPChannel + pafl), P_PAFL, remove, true, TWO_WAY);
}

void cStripFXReturnChannel::EntrypointMessage(cTVNetMessage& message)
{
    if (!TakeSendParameter(message))
    {
        cChannelStripControl::EntrypointMessage(message);
    }
}

void cStripFXReturnChannel::SurfacePanRotary(UWORD value, cChannelListener* source)
{
    ForListeners(source, [value](cChannelListener* listener) { listener->SetPanRotary(value); });
    bool taken = false;
    if (IsMainPan())
    {
        SetImageControl1(value);
        taken = true;
    }
    else if (IsAuxPan())
    {
        taken = SetAuxPan(value, CurrentBus());
    }
    else if (IsMatrixPan())
    {
        taken = SetMatrixPan(value, CurrentBus());
    }
    if (!taken)
    {
        return;
    }
    UpdateListenersLowerDisplay(LOWER_DISPLAY_PAN, PanSegments(value));
    DisplayPanValueText(source, value);
}

void cStripFXReturnChannel::Connect(cChannelListener* listener)
{
    cChannelStripControl::Connect(listener);
    ShowRotaryView(FunctionView(), listener);
    ShowRotaryLabel(listener);
    UWORD pan = 0;
    GetPanValue(pan);
    listener->SetPanRotary(pan);
    for (int id = 0; id < NUMBER_OF_CUSTOM_ROTARIES; ++id)
    {
        // The base sets up the rotaries on the main level.
        const sRotaryView view = CustomRotaryView(eCustomRotaryId(id));
        if (view.mShown && view.mType != ROTARY_TYPE_CHANNEL_LEVEL)
        {
            SetCustomRotaryRange(listener, view);
            listener->SetCustomRotaryValue(view.mId, view.mValue);
        }
    }
    ShowMixState(listener, true);
    listener->SetText(GetCurrentTextDisplay());
}

void cStripFXReturnChannel::SelectMixChannel(eChannelStripType type, UBYTE number, UBYTE bus)
{
    cChannelStripControl::SelectMixChannel(type, number, bus);
    UpdateListenersPanRotary();
    const ULONG function = RotaryFunction();
    const bool custom = function >= 2 && function <= 5;
    const eCustomRotaryMode mode = custom && mBankSwitcherManager
                                       ? mBankSwitcherManager->GetCustomRotaryMode(eCustomRotaryId(function - 2))
                                       : CUSTOM_ROTARY_UNUSED;
    if (function == FUNCTION_SENDS || function == FUNCTION_PAN || mode == CUSTOM_ROTARY_LCR_DIVERGENCE ||
        mode == CUSTOM_ROTARY_FRONT_REAR_PAN)
    {
        // A selection without a pan shows no rotary type either.
        sRotaryView view = FunctionView();
        view.mKeepType = false;
        ShowRotaryView(view, nullptr);
    }
    ShowRotaryLabel(nullptr);
    ShowMixState(nullptr, false);
}

void cStripFXReturnChannel::RotaryFunctionChange()
{
    ShowRotaryView(FunctionView(), nullptr);
    ShowRotaryLabel(nullptr);
    ShowFaderOfRotaryFunction();
}

void cStripFXReturnChannel::NewRotaryMode(eCustomRotaryId id)
{
    if (id < CUSTOM_ROTARY_1 || id >= NUMBER_OF_CUSTOM_ROTARIES)
    {
        return;
    }
    const sRotaryView view = CustomRotaryView(id);
    if (view.mRanged)
    {
        ForListeners(nullptr, [&view](cChannelListener* listener) { SetCustomRotaryRange(listener, view); });
        UpdateListenersCustomRotaryValue(id, nullptr, view.mValue);
    }
    if (RotaryFunction() == ULONG(id + 2))
    {
        ShowRotaryView(view, nullptr);
        ShowRotaryLabel(nullptr);
    }
}

void cStripFXReturnChannel::ChannelColoursChanged()
{
    const ULONG function = RotaryFunction();
    if (function == FUNCTION_SENDS && IsSendMix())
    {
        SetRotarySendTypeNameColour(sChannelStripKey(mMixChannelType, mMixChannelNumber));
    }
    else if (function >= 2 && function <= 5 && IsCustomRotaryMode(int(function - 2), CUSTOM_ROTARY_SEND_LEVEL))
    {
        const sRotaryView view = CustomRotaryView(eCustomRotaryId(function - 2));
        if (view.mShown)
        {
            SetRotarySendTypeNameColour(view.mKey);
        }
        else
        {
            SetRotaryTypeNameColour(ROTARY_TYPE_NONE, NUMBER_OF_CUSTOM_ROTARIES);
        }
    }
    UpdateListenersRotaryColour();
}

void cStripFXReturnChannel::PerformCustomRotaryFunction(eCustomRotaryId id, cChannelListener* source, UWORD value)
{
    cChannelStripControl::PerformCustomRotaryFunction(id, source, value);
    if (id < CUSTOM_ROTARY_1 || id >= NUMBER_OF_CUSTOM_ROTARIES || !mBankSwitcherManager)
    {
        return;
    }
    const eCustomRotaryMode mode = mBankSwitcherManager->GetCustomRotaryMode(id);
    UBYTE bus = 0;
    bool matrix = false;
    if (mode == CUSTOM_ROTARY_FRONT_REAR_PAN && MainMixMode() == MAIN_MIX_MODE_5P1)
    {
        SetImageControl2(value);
        DisplayFrontRearPanValueText(source, value);
        UpdateListenersLowerDisplay(LOWER_DISPLAY_PAN, PanSegments(value));
        UpdateListenersOtherCustomRotaryValue(id, CUSTOM_ROTARY_FRONT_REAR_PAN, value);
    }
    else if (mode == CUSTOM_ROTARY_LCR_DIVERGENCE && DivergenceShown())
    {
        SetMainDivergence(value);
        DisplayDivergenceValueText(source, value);
        UpdateListenersLowerDisplay(LOWER_DISPLAY_GENERIC, PanSegments(value));
        UpdateListenersOtherCustomRotaryValue(id, CUSTOM_ROTARY_LCR_DIVERGENCE, value);
    }
    else if (CustomSendBus(id, bus, matrix))
    {
        matrix ? SetMatrixGain(value, bus) : SetAuxGain(value, bus);
        UpdateListenersLowerDisplay(LOWER_DISPLAY_LEVEL, LevelSegments(value, false));
        DisplayGainValueText(source, value);
        UpdateListenersOtherCustomRotaryValue(id, CUSTOM_ROTARY_SEND_LEVEL, value);
        const sChannelStripKey key = mBankSwitcherManager->GetCustomRotaryChannelStripKey(id);
        if (key.mChannelStripType == mMixChannelType && bus == mMixChannelByte)
        {
            ForListeners(nullptr, [value](cChannelListener* listener) { listener->SetSORRotary(value); });
            // With the sends on the rotaries the fader shows the main level.
            if (!mFaderOnMainLevel)
            {
                UpdateListenersFader(nullptr, value);
            }
        }
    }
}

bool cStripFXReturnChannel::DivergenceShown() const
{
    return IsDivergenceValidForMainMixMode(MainMixMode()) && mMainLCRMode == LCR_MODE_DIVERGENCE;
}

bool cStripFXReturnChannel::CustomSendBus(int id, UBYTE& bus, bool& matrix) const
{
    if (!mReridOdoDiscovery || !IsCustomRotaryMode(id, CUSTOM_ROTARY_SEND_LEVEL))
    {
        return false;
    }
    const sChannelStripKey key = mBankSwitcherManager->GetCustomRotaryChannelStripKey(eCustomRotaryId(id));
    const eChannelStripType type = key.mChannelStripType;
    matrix = type == MONO_MATRIX_CHANNEL || type == STEREO_MATRIX_CHANNEL;
    const sMixerConfigurationSettings& mixer = mReridOdoDiscovery->GetMixerConfiguration();
    if ((!matrix && !IsAuxOrFXSend(type)) || !mixer.DoesMixChannelExist(key))
    {
        return false;
    }
    bus = mixer.GetBusNumberForMix(key);
    return bus < NUMBER_OF_BUSES;
}

void cStripFXReturnChannel::UpdateSendCustomRotaries(UBYTE bus, bool matrix, UWORD value, eSendLevelSource source)
{
    // The send rotary shows its own level; only the fader's level counts as a level type.
    const bool display = source != SEND_LEVEL_FROM_SEND_ROTARY;
    const bool levelType = source == SEND_LEVEL_FROM_FADER;
    for (int id = 0; id < NUMBER_OF_CUSTOM_ROTARIES; ++id)
    {
        UBYTE keyBus = 0;
        bool keyMatrix = false;
        if (!CustomSendBus(id, keyBus, keyMatrix) || keyBus != bus || keyMatrix != matrix)
        {
            continue;
        }
        UpdateListenersCustomRotaryValue(eCustomRotaryId(id), nullptr, value);
        if (display && RotaryFunction() == ULONG(id + 2))
        {
            UpdateListenersLowerDisplay(LOWER_DISPLAY_LEVEL, LevelSegments(value, levelType));
        }
    }
}

cStripFXReturnChannel::sRotaryView cStripFXReturnChannel::CustomRotaryView(eCustomRotaryId id) const
{
    sRotaryView view;
    view.mId = id;
    if (!mBankSwitcherManager)
    {
        return view;
    }
    UBYTE bus = 0;
    bool matrix = false;
    switch (mBankSwitcherManager->GetCustomRotaryMode(id))
    {
    case CUSTOM_ROTARY_SEND_LEVEL:
        if (CustomSendBus(id, bus, matrix))
        {
            view.mShown = view.mRanged = view.mLevelRange = view.mSend = true;
            view.mKey = mBankSwitcherManager->GetCustomRotaryChannelStripKey(id);
            view.mValue = (matrix ? mMatrixLevels : mSendLevels)[bus];
            view.mDisplay = LOWER_DISPLAY_LEVEL;
            view.mSegments = LevelSegments(view.mValue, false);
        }
        break;
    case CUSTOM_ROTARY_CHANNEL_LEVEL:
        view.mShown = view.mRanged = view.mLevelRange = true;
        view.mType = ROTARY_TYPE_CHANNEL_LEVEL;
        view.mValue = mMainGain;
        view.mDisplay = LOWER_DISPLAY_LEVEL;
        view.mSegments = LevelSegments(mMainGain);
        break;
    case CUSTOM_ROTARY_LCR_DIVERGENCE:
        view.mRanged = true;
        view.mShown = DivergenceShown();
        view.mType = ROTARY_TYPE_DIVERGENCE;
        view.mValue = mMainDivergence;
        view.mDisplay = LOWER_DISPLAY_GENERIC;
        view.mSegments = PanSegments(mMainDivergence);
        break;
    case CUSTOM_ROTARY_FRONT_REAR_PAN:
        view.mRanged = true;
        view.mShown = MainMixMode() == MAIN_MIX_MODE_5P1;
        view.mType = ROTARY_TYPE_FRONT_REAR_PAN;
        view.mValue = mImageControl2;
        view.mDisplay = LOWER_DISPLAY_PAN;
        view.mSegments = PanSegments(mImageControl2);
        break;
    default:
        break;
    }
    return view;
}

cStripFXReturnChannel::sRotaryView cStripFXReturnChannel::FunctionView() const
{
    const ULONG function = RotaryFunction();
    if (function >= 2 && function <= 5)
    {
        return CustomRotaryView(eCustomRotaryId(function - 2));
    }
    sRotaryView view;
    if (function == FUNCTION_SENDS && IsSendMix())
    {
        view.mShown = view.mSend = true;
        view.mKey = sChannelStripKey(mMixChannelType, mMixChannelNumber);
        view.mDisplay = LOWER_DISPLAY_LEVEL;
        view.mSegments = LevelSegments(CurrentSendLevel());
    }
    else if (function == FUNCTION_PAN)
    {
        UWORD pan = 0;
        view.mShown = GetPanValue(pan);
        view.mKeepType = true;
        view.mType = ROTARY_TYPE_BALANCE;
        view.mDisplay = LOWER_DISPLAY_PAN;
        view.mSegments = PanSegments(pan);
    }
    return view;
}

void cStripFXReturnChannel::ShowRotaryView(const sRotaryView& view, cChannelListener* only)
{
    const eLowerDisplayType display = view.mShown ? view.mDisplay : LOWER_DISPLAY_OFF;
    const UBYTE segments = view.mShown ? view.mSegments : 0;
    if (only)
    {
        only->SetLowerDisplay(display, segments);
    }
    else
    {
        UpdateListenersLowerDisplay(display, segments);
    }
    if (view.mShown && view.mSend)
    {
        SetRotarySendTypeNameColour(view.mKey);
    }
    else if (view.mShown)
    {
        SetRotaryTypeNameColour(view.mType, view.mId);
    }
    else if (!view.mKeepType)
    {
        SetRotaryTypeNameColour(ROTARY_TYPE_NONE, NUMBER_OF_CUSTOM_ROTARIES);
    }
}

void cStripFXReturnChannel::ShowRotaryLabel(cChannelListener* only)
{
    if (only)
    {
        only->SetRotaryColour(mRotaryColour);
        only->SetRotaryFunctionName(mRotaryFunctionName);
        return;
    }
    UpdateListenersRotaryColour();
    UpdateListenersRotaryFunctionName();
}

void cStripFXReturnChannel::SetCustomRotaryRange(cChannelListener* listener, const sRotaryView& view)
{
    if (view.mLevelRange)
    {
        listener->SetCustomRotaryRange(view.mId, LEVEL_ROTARY_LOWER, LEVEL_ROTARY_UPPER, true);
    }
    else
    {
        listener->SetCustomRotaryRange(view.mId, PAN_LOWER, PAN_UPPER, false);
    }
}
