#include "Surface/Core/StripDCAChannel.h"

#include "AES-Standards/Convert.h"
#include "Surface/Core/BankSwitcherManager.h"
#include "Surface/Core/ChannelListener.h"
#include "Surface/Core/SurfaceChannels.h"
#include "TVNet/Core/ControlMessages.h"
#include "TVNet/Core/LinkCommandQueue.h"
#include "TVNet/Core/ParameterLinkingCommand.h"
#include "TVNet/Core/Trace.h"

#include <algorithm>
#include <cstdio>

namespace
{
constexpr ULONG FIRST_CUSTOM_ROTARY_FUNCTION = 2;
constexpr int GAIN_FLOOR = -32767;
constexpr int GAIN_CEILING = 32767;
} // namespace

cStripDCAChannel::cStripDCAChannel(const char* name, sStripConfig config, cBankSwitcherManager* manager,
                                   cReridOdoDiscoveryObjectBase* rackDiscovery)
    : cChannelStripControl(name, NUMBER_OF_PARAMETERS, true, config, manager, rackDiscovery)
{
    mDSPChannel = config.mStripNumber;
    mLinkedDSPChannel = config.mStripNumber;
    CreateAssignments();
}

cStripDCAChannel::~cStripDCAChannel()
{
    Unregister();
}

void cStripDCAChannel::LinkRackToStrip(const char* object, UWORD sourceMethod, UWORD method, bool twoWay, UBYTE remove)
{
    char source[sParameterLinkingCommand::PATH_SIZE];
    RackObjectName(source, sizeof(source), object);
    LinkToStrip(source, sourceMethod, method, remove, true, twoWay);
}

void cStripDCAChannel::CreateAssignments()
{
    const UWORD d = GetStripNumber();
    LinkRackToStrip("DCA Levels and Mutes", UWORD(0x1000 + d), P_MAIN_LEVEL, TWO_WAY);
    LinkRackToStrip("DCA Levels and Mutes", UWORD(0x1020 + d), P_MUTE, TWO_WAY);
    LinkRackToStrip("Scene safe manager", UWORD(0x10F8 + d), P_SCENE_SAFE, TWO_WAY);
    LinkRackToStrip("DCA Channel Name Colour Manager", UWORD(0x1000 + d), P_NAME, ONE_WAY);
    LinkRackToStrip("DCA Channel Name Colour Manager", UWORD(0x1018 + d), P_COLOUR, ONE_WAY);
    LinkToStrip(cMCAActivationManager::OBJECT_NAME, UWORD(cMCAActivationManager::P_FIRST_MCA_MODE + d), P_MCA_MODE, 0,
                true, ONE_WAY);
    LinkToStrip(cMCAActivationManager::OBJECT_NAME, cMCAActivationManager::P_ACTIVATION_STATE, P_MCA_ACTIVATION_STATE,
                0, true, ONE_WAY);
    char delta[sParameterLinkingCommand::PATH_SIZE];
    RackObjectName(delta, sizeof(delta), "MCA Delta Manager");
    QueueLinkCommand(GetName(), P_MCA_DELTA, delta, UWORD(0x1000 + d), false, false, false);
}

void cStripDCAChannel::CreatePAFLAssignments(UBYTE remove, UBYTE pafl)
{
    LinkRackToStrip("DCA Levels and Mutes", UWORD(0x1040 + 10 * GetStripNumber() + pafl), P_PAFL, TWO_WAY, remove);
}

void cStripDCAChannel::EntrypointMessage(cTVNetMessage& message)
{
    if (message.mMethod != P_MCA_MODE && message.mMethod != P_MCA_ACTIVATION_STATE)
    {
        cChannelStripControl::EntrypointMessage(message);
        return;
    }
    if (!HasParameterData(message, 1, GetName()))
    {
        return;
    }
    const UBYTE value = message.GetDataBufferUBYTE(0);
    if (message.mMethod == P_MCA_MODE)
    {
        SetMCAMode(value != 0, mActivationState);
    }
    else if (value <= MCA_ACTIVATION_FORCED_ON_MIX)
    {
        SetMCAMode(mMCAModeFlag, eMCAActivationState(value));
    }
    else
    {
        TRACE_ERROR("Invalid MCA activation state: %d", value);
    }
}

void cStripDCAChannel::ActionTick()
{
    if (!mMixFlashing)
    {
        return;
    }
    ++mFlashCounter;
    if (mFlashCounter >= FLASH_PERIOD_TICKS)
    {
        mFlashCounter = 0;
        UpdateListenersOfMixFlash(true);
    }
    else if (mFlashCounter == FLASH_ON_TICKS)
    {
        UpdateListenersOfMixFlash(false);
    }
}

void cStripDCAChannel::SetMixFlashing(bool on)
{
    mMixFlashing = on;
    // The next tick starts a period with the LED on.
    mFlashCounter = FLASH_PERIOD_TICKS - 1;
    UpdateListenersOfMixFlash(on);
}

bool cStripDCAChannel::IsAuxOrMatrixSelected() const
{
    return mMixChannelType == MONO_AUX_CHANNEL || mMixChannelType == STEREO_AUX_CHANNEL ||
           mMixChannelType == MONO_MATRIX_CHANNEL || mMixChannelType == STEREO_MATRIX_CHANNEL;
}

bool cStripDCAChannel::IsKnownMixType() const
{
    return mMixChannelType <= STEREO_IEM_CHANNEL && mMixChannelType != eChannelStripType(9);
}

void cStripDCAChannel::SetMCAMode(bool flag, eMCAActivationState state)
{
    mMCAModeFlag = flag;
    mActivationState = state;
    const bool active =
        (state == MCA_ACTIVATION_FORCED_ON_MIX || (state == MCA_ACTIVATION_ALLOWED && flag)) && IsAuxOrMatrixSelected();
    if (active == mMCAActive)
    {
        return;
    }
    mMCAActive = active;
    mFaderOnMainLevel = !active;
    mMCAFaderValue = MCA_ZERO;
    ForListeners(nullptr, [this](cChannelListener* listener) { ShowModeOnListener(listener); });
    if (active && View() == VIEW_FADER_LEVEL)
    {
        UpdateListenersText(mFaderGainText);
    }
    UpdateBottomText();
    RotaryFunctionChange();
}

// Top text, fader, mute and PAFL as the mode shows them.
void cStripDCAChannel::ShowModeOnListener(cChannelListener* listener)
{
    if (mMCAActive)
    {
        cChannelListener::GainToString(mMCAFaderValue, mFaderGainText, sizeof(mFaderGainText));
        listener->SetTop1Text("MCA");
        listener->SetFaderRaw(MCA_FADER_CENTRE);
        listener->SetMute(false);
        listener->SetPAFL(false);
    }
    else
    {
        listener->SetTop1Text("DCA");
        listener->SetFader(mMainGain);
        listener->SetMute(mMuted);
        listener->SetPAFL(mPAFL);
    }
}

void cStripDCAChannel::UpdateBottomText()
{
    mBottomText[0] = '\0';
    if (mMCAActive && IsAuxOrMatrixSelected() && mBankSwitcherManager)
    {
        if (const cChannelStripControl* mix =
                mBankSwitcherManager->GetSurfaceChannels()->GetChannel(mMixChannelType, mMixChannelNumber))
        {
            std::snprintf(mBottomText, sizeof(mBottomText), "%.4s", mix->GetChannelName());
        }
    }
    ForListeners(nullptr, [this](cChannelListener* listener) { listener->SetBottomText(mBottomText); });
}

void cStripDCAChannel::CurrentMixNameChanged()
{
    UpdateBottomText();
}

void cStripDCAChannel::RestartMCAFader()
{
    if (mMCAFaderValue != MCA_ZERO)
    {
        mMCAFaderValue = MCA_ZERO;
        cChannelListener::GainToString(MCA_ZERO, mFaderGainText, sizeof(mFaderGainText));
        if (View() == VIEW_FADER_LEVEL)
        {
            UpdateListenersText(mFaderGainText);
        }
    }
    ForListeners(nullptr, [](cChannelListener* listener) { listener->SetFaderRaw(MCA_FADER_CENTRE); });
}

void cStripDCAChannel::SetMCAToZero()
{
    if (mMCAFaderValue != MCA_ZERO && mMCAActive)
    {
        RestartMCAFader();
        return;
    }
    mMCAFaderValue = MCA_ZERO;
}

void cStripDCAChannel::ShowMixControls(cChannelListener* listener)
{
    listener->SetOnIcon(false);
    listener->SetMixAssignMode(SHIFT_MODE_HIDDEN);
    listener->SetGainRotary(0);
    listener->SetPanRotary(0);
    listener->SetPreIcon(false);
    listener->SetPrePostMode(SHIFT_MODE_HIDDEN);
    if (!mMCAActive)
    {
        listener->SetFader(mMainGain);
    }
}

void cStripDCAChannel::SelectMixChannel(eChannelStripType type, UBYTE number, UBYTE channelByte)
{
    cChannelStripControl::SelectMixChannel(type, number, channelByte);
    if (mActivationState == MCA_ACTIVATION_FORCED_ON_MIX ||
        (mActivationState == MCA_ACTIVATION_ALLOWED && mMCAModeFlag))
    {
        SetMCAMode(mMCAModeFlag, mActivationState);
    }
    if (!IsKnownMixType())
    {
        TRACE_ERROR("Unknown mCurrentMixChannelType");
        return;
    }
    mFaderOnMainLevel = !mMCAActive;
    ForListeners(nullptr, [this](cChannelListener* listener) { ShowMixControls(listener); });
    if (mMCAActive)
    {
        RestartMCAFader();
    }
    UpdateBottomText();
}

void cStripDCAChannel::Connect(cChannelListener* listener)
{
    // The base pushes the strip state every strip shares; the mode decides
    // what the fader, mute and PAFL show.
    cChannelStripControl::Connect(listener);
    listener->SetStereo(false);
    if (LevelRotarySelected())
    {
        listener->SetRotaryType(ROTARY_TYPE_CHANNEL_LEVEL);
        listener->SetLowerDisplay(LOWER_DISPLAY_LEVEL, LevelSegments(mMainGain));
    }
    else
    {
        listener->SetRotaryType(ROTARY_TYPE_NONE);
        listener->SetLowerDisplay(LOWER_DISPLAY_OFF, 0);
    }
    if (!IsKnownMixType())
    {
        TRACE_ERROR("Unknown mCurrentMixChannelType");
    }
    else
    {
        mFaderOnMainLevel = !mMCAActive;
        ShowMixControls(listener);
        listener->SetBottomText(mBottomText);
        if (mMCAActive)
        {
            RestartMCAFader();
        }
    }
    listener->SetText(GetCurrentTextDisplay());
    ShowModeOnListener(listener);
}

bool cStripDCAChannel::LevelRotarySelected() const
{
    const ULONG function = RotaryFunction();
    return !mMCAActive && function >= FIRST_CUSTOM_ROTARY_FUNCTION &&
           function < FIRST_CUSTOM_ROTARY_FUNCTION + NUMBER_OF_CUSTOM_ROTARIES &&
           IsCustomRotaryMode(int(function - FIRST_CUSTOM_ROTARY_FUNCTION), CUSTOM_ROTARY_CHANNEL_LEVEL);
}

void cStripDCAChannel::ShowRotaryFunction()
{
    if (LevelRotarySelected())
    {
        SetRotaryTypeNameColour(ROTARY_TYPE_CHANNEL_LEVEL,
                                eCustomRotaryId(RotaryFunction() - FIRST_CUSTOM_ROTARY_FUNCTION));
        UpdateListenersLowerDisplay(LOWER_DISPLAY_LEVEL, LevelSegments(mMainGain));
    }
    else
    {
        SetRotaryTypeNameColour(ROTARY_TYPE_NONE, NUMBER_OF_CUSTOM_ROTARIES);
        UpdateListenersLowerDisplay(LOWER_DISPLAY_OFF, 0);
    }
    UpdateListenersRotaryColour();
    UpdateListenersRotaryFunctionName();
}

void cStripDCAChannel::RotaryFunctionChange()
{
    ShowRotaryFunction();
}

void cStripDCAChannel::NewRotaryMode(eCustomRotaryId id)
{
    if (id < CUSTOM_ROTARY_1 || id >= NUMBER_OF_CUSTOM_ROTARIES)
    {
        TRACE_ERROR("Custom rotary id out of range: %d", int(id));
        return;
    }
    const bool selected = RotaryFunction() == FIRST_CUSTOM_ROTARY_FUNCTION + ULONG(id);
    if (IsCustomRotaryMode(id, CUSTOM_ROTARY_CHANNEL_LEVEL) && !mMCAActive)
    {
        ForListeners(nullptr,
                     [this, id](cChannelListener* listener)
                     {
                         listener->SetCustomRotaryRange(id, LEVEL_ROTARY_LOWER, LEVEL_ROTARY_UPPER, true);
                         listener->SetCustomRotaryValue(id, mMainGain);
                     });
    }
    if (selected || IsCustomRotaryMode(id, CUSTOM_ROTARY_CHANNEL_LEVEL))
    {
        ShowRotaryFunction();
    }
}

UWORD cStripDCAChannel::MCADelta(UWORD previous, UWORD next)
{
    const int change = int(UWORDToGain(next)) - int(UWORDToGain(previous));
    return GainToUWORD(SWORD(std::clamp(change, GAIN_FLOOR, GAIN_CEILING)));
}

void cStripDCAChannel::SurfaceFader(UWORD gain, cChannelListener* source)
{
    if (!mMCAActive)
    {
        cChannelStripControl::SurfaceFader(gain, source);
        return;
    }
    const UWORD delta = MCADelta(mMCAFaderValue, gain);
    mMCAFaderValue = gain;
    PrepareInformMessage(mInformMessage, P_MCA_DELTA, MCA_DELTA_LENGTH);
    mInformMessage.SetDataBufferUBYTE(UBYTE(mMixChannelType), 0);
    mInformMessage.SetDataBufferUBYTE(mMixChannelNumber, 1);
    mInformMessage.SetDataBufferUWORD(delta, 2);
    InformOtherObjects(mInformMessage);
    cChannelListener::GainToString(gain, mFaderGainText, sizeof(mFaderGainText));
    if (View() == VIEW_FADER_LEVEL)
    {
        UpdateListenersText(mFaderGainText);
    }
    else
    {
        DisplayGainValueText(source, gain);
    }
}

void cStripDCAChannel::SurfaceFaderRaw(UWORD position, cChannelListener*)
{
    ForListeners(nullptr, [position](cChannelListener* listener) { listener->SetFaderRaw(position); });
}

void cStripDCAChannel::SurfaceMute(bool on, cChannelListener* source)
{
    if (!mMCAActive)
    {
        cChannelStripControl::SurfaceMute(on, source);
    }
    else if (source)
    {
        source->SetMute(false);
    }
}

void cStripDCAChannel::SurfacePAFL(bool on, cChannelListener* source)
{
    if (!mMCAActive)
    {
        cChannelStripControl::SurfacePAFL(on, source);
    }
    else if (source)
    {
        source->SetPAFL(false);
    }
}

void cStripDCAChannel::ReridOdoNewMainGain(cTVNetMessage& message)
{
    if (!mMCAActive)
    {
        cChannelStripControl::ReridOdoNewMainGain(message);
        return;
    }
    mMainGain = message.GetDataBufferUWORD(0);
}

void cStripDCAChannel::ReridOdoNewMainMute(cTVNetMessage& message)
{
    if (!mMCAActive)
    {
        cChannelStripControl::ReridOdoNewMainMute(message);
        return;
    }
    mMuted = message.GetDataBufferUBYTE(0) != 0;
}

void cStripDCAChannel::ReridOdoNewPAFL(cTVNetMessage& message)
{
    if (!mMCAActive)
    {
        cChannelStripControl::ReridOdoNewPAFL(message);
        return;
    }
    mPAFL = message.GetDataBufferUBYTE(0) != 0;
}
