#include "Surface/Core/ChannelStripControl.h"

#include "AES-Standards/Convert.h"
#include "QZTCommon/ReridOdoDiscoveryObjectBase.h"
#include "Surface/Core/BankSwitcher.h"
#include "Surface/Core/BankSwitcherManager.h"
#include "Surface/Core/ChannelListener.h"
#include "TVNet/Core/ControlMessages.h"
#include "TVNet/Core/LinkCommandQueue.h"
#include "TVNet/Core/ParameterLinkingCommand.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/Trace.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace
{
constexpr UBYTE GEQ_TYPE_NONE = 4;

ULONG RotaryFunctionOf(int id)
{
    return ULONG(id + 2);
}

struct sRotaryLabel
{
    eRGBLEDColours mColour; // RGB_LED_OFF with mCustom: the custom rotary's colour
    bool mCustom;
    const char* mName;
};

// By rotary type, from none to stereo width.
const sRotaryLabel ROTARY_LABELS[] = {
    {RGB_LED_OFF, false, ""},           {RGB_LED_RED, false, "Gain dB"},    {RGB_LED_YELLOW, false, "Trim dB"},
    {RGB_LED_YELLOW, false, "Balance"}, {RGB_LED_YELLOW, false, "Pan"},     {RGB_LED_OFF, true, "Thr dB"},
    {RGB_LED_OFF, true, "Depth"},       {RGB_LED_OFF, true, "Freq Hz"},     {RGB_LED_OFF, true, "DirO dB"},
    {RGB_LED_OFF, false, ""},           {RGB_LED_OFF, true, "Lev dB"},      {RGB_LED_OFF, true, "AMM dB"},
    {RGB_LED_YELLOW, false, "Diverge"}, {RGB_LED_YELLOW, false, "F/R Pan"}, {RGB_LED_YELLOW, false, "StWidth"}};
} // namespace

cChannelStripControl::cChannelStripControl(const char* name, UWORD parameters, bool addToScan, sStripConfig config,
                                           cBankSwitcherManager* manager, cReridOdoDiscoveryObjectBase* rackDiscovery)
    : cNetObject(name, std::max(parameters, NUMBER_OF_PARAMETERS), addToScan), mBankSwitcherManager(manager),
      mReridOdoDiscovery(rackDiscovery), mStripConfig(config)
{
}

cChannelStripControl::~cChannelStripControl()
{
    Unregister();
    for (cChannelListener* listener : mChannelListeners)
    {
        listener->ChannelDisconnected(this);
    }
    mChannelListeners.clear();
}

void cChannelStripControl::ListenerConnected(cChannelListener* listener)
{
    if (std::find(mChannelListeners.begin(), mChannelListeners.end(), listener) == mChannelListeners.end())
    {
        mChannelListeners.push_back(listener);
    }
}

void cChannelStripControl::ListenerDisconnected(cChannelListener* listener)
{
    mChannelListeners.erase(std::remove(mChannelListeners.begin(), mChannelListeners.end(), listener),
                            mChannelListeners.end());
}

void cChannelStripControl::Connect(cChannelListener* listener)
{
    listener->Connect(this);

    listener->SetColour(mColour);
    listener->SetRotaryColour(mRotaryColour);
    listener->SetRotaryFunctionName(mRotaryFunctionName);
    listener->SetMute(mMuted);
    listener->SetPAFL(mPAFL);
    listener->SetStereo(mStereo);
    listener->SetInDCAGroup(mInDCAGroup);
    listener->SetMutedByDCA(mMutedByDCA);
    const bool safe = mMainSceneSafe && mPreAmpSceneSafe;
    listener->SetSafeIcon(safe);
    listener->SetGateActive(mGateEnabled && mGateGRActive);
    listener->SetGRMeter(mCompressorEnabled ? mCompGRMeter : 0);
    if (mBankSwitcherManager && mBankSwitcherManager->GetSceneSafeAssign())
    {
        listener->SetMix(safe);
    }
    else if (mBankSwitcherManager && mBankSwitcherManager->GetTalkbackAssign())
    {
        listener->SetMix(mTalkbackAssigned);
    }
    else
    {
        listener->SetMix(mMixOn);
    }
    listener->SetMeter(mMeters[0], mMeters[2]);
    listener->SetPeaking(mPeaking);
    if (mHasMicPre)
    {
        listener->SetGainRotaryRange(MIC_PRE_GAIN_LOWER, MIC_PRE_GAIN_UPPER);
    }
    else
    {
        listener->SetGainRotaryRange(TRIM_LOWER, TRIM_UPPER);
    }
    listener->SetGainRotary(mPreAmp);
    listener->SetPanRotaryRange(PAN_LOWER, PAN_UPPER);
    for (int id = 0; id < NUMBER_OF_CUSTOM_ROTARIES; ++id)
    {
        if (mBankSwitcherManager &&
            mBankSwitcherManager->GetCustomRotaryMode(eCustomRotaryId(id)) == CUSTOM_ROTARY_CHANNEL_LEVEL)
        {
            listener->SetCustomRotaryRange(eCustomRotaryId(id), LEVEL_ROTARY_LOWER, LEVEL_ROTARY_UPPER, true);
            listener->SetCustomRotaryValue(eCustomRotaryId(id), mMainGain);
        }
    }
}

void cChannelStripControl::SelectMixChannel(eChannelStripType type, UBYTE number, UBYTE channelByte)
{
    mMixChannelType = type;
    mMixChannelNumber = number;
    mMixChannelByte = channelByte;
    const UBYTE own = GetStripNumber();
    if (type == MAIN_CHANNEL && GetStripType() == MAIN_CHANNEL && MainMixMode() == MAIN_MIX_MODE_LR_M)
    {
        // The mono main is assigned apart from the left and right mains.
        mMixOn = number <= 1 ? own <= 1 : number == 2 && own == 2;
    }
    else if (type == MAIN_CHANNEL)
    {
        mMixOn = GetStripType() == MAIN_CHANNEL;
    }
    else
    {
        mMixOn = GetStripType() == type && own == number;
    }
    ForListeners(nullptr, [this](cChannelListener* listener) { listener->SetMix(mMixOn); });
}

ULONG cChannelStripControl::View() const
{
    return mBankSwitcherManager ? mBankSwitcherManager->GetView() : 0;
}

bool cChannelStripControl::ShowValueTexts() const
{
    return !mBankSwitcherManager || mBankSwitcherManager->GetShowGEQValues();
}

eMainMixMode cChannelStripControl::MainMixMode() const
{
    return mReridOdoDiscovery ? mReridOdoDiscovery->GetMixerConfiguration().mMainMixMode : MAIN_MIX_MODE_NONE;
}

bool cChannelStripControl::UsingMainMonoAssign(UBYTE number) const
{
    return number == 2 && MainMixMode() == MAIN_MIX_MODE_LR_M;
}

const char* cChannelStripControl::GetCurrentTextDisplay()
{
    switch (View())
    {
    case VIEW_FADER_LEVEL:
        if (!mChannelListeners.empty())
        {
            UpdateFaderGainString();
        }
        return mFaderGainText;
    case VIEW_SOCKET:
        return mSocketIDText;
    case VIEW_DSP_CHANNEL:
        return mDSPChannelText;
    default:
        return mName;
    }
}

void cChannelStripControl::UpdateFaderGainString()
{
    const UWORD gain = mChannelListeners.empty() ? 0 : mChannelListeners.front()->GetCurrentFaderValue();
    cChannelListener::GainToString(gain, mFaderGainText, sizeof(mFaderGainText));
}

void cChannelStripControl::ViewChanged()
{
    UpdateListenersText(GetCurrentTextDisplay());
}

void cChannelStripControl::UpdateListenersText(const char* text)
{
    ForListeners(nullptr, [text](cChannelListener* listener) { listener->SetText(text); });
}

void cChannelStripControl::UpdateListenersFader(cChannelListener* source, UWORD gain)
{
    if (View() == VIEW_FADER_LEVEL)
    {
        cChannelListener::GainToString(gain, mFaderGainText, sizeof(mFaderGainText));
        UpdateListenersText(mFaderGainText);
    }
    ForListeners(source, [gain](cChannelListener* listener) { listener->SetFader(gain); });
}

void cChannelStripControl::UpdateListenersOnIcon(bool on)
{
    ForListeners(nullptr, [on](cChannelListener* listener) { listener->SetOnIcon(on); });
}

void cChannelStripControl::UpdateListenersCustomRotaryValue(eCustomRotaryId id, const cChannelListener* source,
                                                            UWORD value)
{
    if (id < CUSTOM_ROTARY_1 || id >= NUMBER_OF_CUSTOM_ROTARIES)
    {
        TRACE_ERROR("Unknown Custom Rotary ID: %d", int(id));
        return;
    }
    ForListeners(source, [id, value](cChannelListener* listener) { listener->SetCustomRotaryValue(id, value); });
}

void cChannelStripControl::UpdateListenersOtherCustomRotaryValue(eCustomRotaryId id, eCustomRotaryMode mode,
                                                                 UWORD value)
{
    if (!mBankSwitcherManager)
    {
        return;
    }
    for (int other = 0; other < NUMBER_OF_CUSTOM_ROTARIES; ++other)
    {
        if (other == id || !IsCustomRotaryMode(other, mode))
        {
            continue;
        }
        // Send levels move together only for the same channel's send.
        if (mode == CUSTOM_ROTARY_SEND_LEVEL && mBankSwitcherManager->GetCustomRotaryChannelStripKey(eCustomRotaryId(
                                                    other)) != mBankSwitcherManager->GetCustomRotaryChannelStripKey(id))
        {
            continue;
        }
        UpdateListenersCustomRotaryValue(eCustomRotaryId(other), nullptr, value);
    }
}

void cChannelStripControl::UpdateListenersLowerDisplay(eLowerDisplayType kind, UBYTE segments)
{
    ForListeners(nullptr, [kind, segments](cChannelListener* listener) { listener->SetLowerDisplay(kind, segments); });
}

void cChannelStripControl::UpdateListenersRotaryColour()
{
    ForListeners(nullptr, [this](cChannelListener* listener) { listener->SetRotaryColour(mRotaryColour); });
}

void cChannelStripControl::UpdateListenersRotaryFunctionName()
{
    ForListeners(nullptr, [this](cChannelListener* listener) { listener->SetRotaryFunctionName(mRotaryFunctionName); });
}

void cChannelStripControl::UpdateListenersPanRotary()
{
    UWORD pan = 0;
    if (GetPanValue(pan))
    {
        ForListeners(nullptr, [pan](cChannelListener* listener) { listener->SetPanRotary(pan); });
    }
}

void cChannelStripControl::UpdateListenersRotaryType()
{
    ForListeners(nullptr, [this](cChannelListener* listener) { listener->SetRotaryType(mRotaryType); });
}

void cChannelStripControl::ShowLowerDisplay(cChannelListener* only, eLowerDisplayType kind, UBYTE segments)
{
    if (only)
    {
        only->SetLowerDisplay(kind, segments);
        return;
    }
    UpdateListenersLowerDisplay(kind, segments);
}

bool cChannelStripControl::IsCustomRotaryMode(int id, eCustomRotaryMode mode) const
{
    return mBankSwitcherManager && mBankSwitcherManager->GetCustomRotaryMode(eCustomRotaryId(id)) == mode;
}

ULONG cChannelStripControl::RotaryFunction() const
{
    return mBankSwitcherManager ? mBankSwitcherManager->GetRotaryFunction() : 0;
}

void cChannelStripControl::UpdateCustomRotariesOfMode(eCustomRotaryMode mode, UWORD value, eLowerDisplayType kind,
                                                      UBYTE segments)
{
    for (int id = 0; id < NUMBER_OF_CUSTOM_ROTARIES; ++id)
    {
        if (!IsCustomRotaryMode(id, mode))
        {
            continue;
        }
        UpdateListenersCustomRotaryValue(eCustomRotaryId(id), nullptr, value);
        if (RotaryFunction() == RotaryFunctionOf(id))
        {
            UpdateListenersLowerDisplay(kind, segments);
        }
    }
}

void cChannelStripControl::SetRotaryTypeNameColour(eChannelRotaryType type, eCustomRotaryId id)
{
    if (type == ROTARY_TYPE_SEND)
    {
        TRACE_ERROR("This function should not be called for ROTARY_TYPE_SEND");
        mRotaryType = type;
        UpdateListenersRotaryType();
        return;
    }
    if (type < ROTARY_TYPE_NONE || type > ROTARY_TYPE_STEREO_WIDTH)
    {
        TRACE_ERROR("Rotary type out of range");
        mRotaryType = type;
        UpdateListenersRotaryType();
        return;
    }
    mRotaryType = type;
    const sRotaryLabel& label = ROTARY_LABELS[type];
    if (!label.mCustom)
    {
        mRotaryColour = label.mColour;
    }
    else if (id == NUMBER_OF_CUSTOM_ROTARIES)
    {
        TRACE_ERROR("Custom rotary id not provided");
    }
    else if (mBankSwitcherManager)
    {
        // The manager traces an unknown id and gives colour 0.
        mRotaryColour = eRGBLEDColours(mBankSwitcherManager->GetCustomRotaryColour(id));
    }
    std::snprintf(mRotaryFunctionName, sizeof(mRotaryFunctionName), "%s", label.mName);
    UpdateListenersRotaryType();
}

void cChannelStripControl::SetRotarySendTypeNameColour(const sChannelStripKey& key)
{
    mRotaryType = ROTARY_TYPE_SEND;
    const cSurfaceChannelColours* colours = mBankSwitcherManager ? mBankSwitcherManager->GetChannelColours() : nullptr;
    mRotaryColour = colours
                        ? eRGBLEDColours(colours->GetChannelColour(key.mChannelStripType, key.mChannelStripTypeNumber))
                        : RGB_LED_OFF;
    std::snprintf(mRotaryFunctionName, sizeof(mRotaryFunctionName), "Send dB");
    UpdateListenersRotaryType();
}

void cChannelStripControl::GainValueText(UWORD gain, char* buffer, size_t size)
{
    if (gain == 0)
    {
        std::snprintf(buffer, size, "-Inf ");
        return;
    }
    double dB = std::trunc(double(UWORDToGain(gain)) / 256.0 * 10.0) / 10.0;
    // -0.1 and +0.1 read as unity.
    if (dB > -0.2 && dB <= 0.1)
    {
        dB = 0.0;
    }
    std::snprintf(buffer, size, "%5.1f", dB);
}

void cChannelStripControl::PanValueText(UWORD pan, char* buffer, size_t size, char below, char above)
{
    if (pan == PAN_CENTRE)
    {
        std::snprintf(buffer, size, "     0");
    }
    else if (pan > PAN_CENTRE)
    {
        std::snprintf(buffer, size, "%c   %2u", above, unsigned(pan - PAN_CENTRE));
    }
    else
    {
        std::snprintf(buffer, size, "%c   %2u", below, unsigned(PAN_CENTRE - pan));
    }
}

UBYTE cChannelStripControl::CCValueToSegmentCount(UWORD lower, UWORD upper, UWORD value, bool levelType)
{
    const UWORD v = levelType ? UWORD(value & 0xFFF0) : value;
    if (v < lower)
    {
        return 0;
    }
    return UBYTE(float(v - lower) / float(upper - lower + 1) * float(SEGMENTS));
}

UBYTE cChannelStripControl::LevelSegments(UWORD value, bool levelType)
{
    return CCValueToSegmentCount(LEVEL_ROTARY_LOWER, LEVEL_ROTARY_UPPER, value, levelType);
}

UBYTE cChannelStripControl::PanSegments(UWORD value)
{
    return CCValueToSegmentCount(PAN_LOWER, PAN_UPPER, value, false);
}

bool cChannelStripControl::IsAuxOrFXSend(eChannelStripType type)
{
    return type >= MONO_AUX_CHANNEL && type <= STEREO_FX_SEND_CHANNEL;
}

bool cChannelStripControl::IsMatrix(eChannelStripType type)
{
    return type == MONO_MATRIX_CHANNEL || type == STEREO_MATRIX_CHANNEL;
}

bool cChannelStripControl::IsUnknownMixType(eChannelStripType type)
{
    return type == 9 || type > STEREO_IEM_CHANNEL;
}

void cChannelStripControl::DisplayGainValueText(cChannelListener* listener, UWORD gain)
{
    if (!listener || !ShowValueTexts())
    {
        return;
    }
    char text[TEXT_SIZE];
    GainValueText(gain, text, sizeof(text));
    listener->SetTextWithTimeout(text, nullptr);
}

void cChannelStripControl::DisplayValueText(cChannelListener* listener, const char* text)
{
    if (listener && ShowValueTexts())
    {
        listener->SetTextWithTimeout(text, nullptr);
    }
}

void cChannelStripControl::DisplayPanValueText(cChannelListener* listener, UWORD pan)
{
    char text[TEXT_SIZE];
    PanValueText(pan, text, sizeof(text));
    DisplayValueText(listener, text);
}

void cChannelStripControl::DisplayFrontRearPanValueText(cChannelListener* listener, UWORD pan)
{
    char text[TEXT_SIZE];
    PanValueText(pan, text, sizeof(text), 'F', 'R');
    DisplayValueText(listener, text);
}

void cChannelStripControl::DisplayFrequencyValueText(cChannelListener* listener, UWORD frequency)
{
    char text[TEXT_SIZE + 4];
    FrequencyValueText(UWORDToFreq(frequency), text, sizeof(text));
    DisplayValueText(listener, text);
}

void cChannelStripControl::DisplayDivergenceValueText(cChannelListener* listener, UWORD divergence)
{
    char text[TEXT_SIZE + 4];
    DivergenceValueText(divergence, text, sizeof(text));
    DisplayValueText(listener, text);
}

void cChannelStripControl::DisplayStereoWidthValueText(cChannelListener* listener, UWORD width)
{
    char text[TEXT_SIZE + 4];
    StereoWidthValueText(width, text, sizeof(text));
    DisplayValueText(listener, text);
}

void cChannelStripControl::FrequencyValueText(double hertz, char* buffer, size_t size)
{
    if (hertz >= 1000.0)
    {
        std::snprintf(buffer, size, "%.2fk", std::trunc(hertz / 1000.0 * 100.0 + 0.5) / 100.0);
    }
    else if (hertz >= 100.0)
    {
        std::snprintf(buffer, size, "%d", int(std::trunc(hertz + 0.5)));
    }
    else
    {
        std::snprintf(buffer, size, "%.1f", std::trunc(hertz * 10.0 + 0.5) / 10.0);
    }
}

void cChannelStripControl::DivergenceValueText(UWORD divergence, char* buffer, size_t size)
{
    std::snprintf(buffer, size, "%2u %%", unsigned(divergence) * 100 / PAN_UPPER);
}

void cChannelStripControl::StereoWidthValueText(UWORD width, char* buffer, size_t size)
{
    std::snprintf(buffer, size, "%2u %%", unsigned(width));
}

char* cChannelStripControl::MIDIToString(UWORD value, char* buffer, size_t size)
{
    std::snprintf(buffer, size, "%5d", value / 2);
    return buffer;
}

void cChannelStripControl::SetDSPChannelString()
{
    if (GetStripType() == INPUT_CHANNEL && mStereo)
    {
        std::snprintf(mDSPChannelText, sizeof(mDSPChannelText), "%d/", mDSPChannel + 1);
    }
    else
    {
        std::snprintf(mDSPChannelText, sizeof(mDSPChannelText), "%d", GetStripNumber() + 1);
    }
    UpdateListenersText(GetCurrentTextDisplay());
}

void cChannelStripControl::SetChannelStripTypeText(cChannelListener* listener)
{
    const char* label = "";
    switch (GetStripType())
    {
    case INPUT_CHANNEL:
    case DCA_CHANNEL:
        return;
    case MONO_GROUP_CHANNEL:
    case STEREO_GROUP_CHANNEL:
        label = "Grp";
        break;
    case MONO_AUX_CHANNEL:
    case STEREO_AUX_CHANNEL:
        label = "Aux";
        break;
    case MONO_FX_SEND_CHANNEL:
    case STEREO_FX_SEND_CHANNEL:
        label = "FX";
        break;
    case MAIN_CHANNEL:
        label = "Main";
        break;
    case MONO_MATRIX_CHANNEL:
    case STEREO_MATRIX_CHANNEL:
        label = "Mtx";
        break;
    case FX_RETURN_CHANNEL:
        label = "FXRet";
        break;
    case MONO_WEDGE_CHANNEL:
    case STEREO_IEM_CHANNEL:
        label = "PAFL";
        break;
    case MIDI_CHANNEL:
        label = "MIDI";
        break;
    default:
        break;
    }
    listener->SetTop1Text(label);
}

void cChannelStripControl::UpdateListenersOfMixFlash(bool on)
{
    ForListeners(nullptr, [on](cChannelListener* listener) { listener->SetMixLED(on); });
    SendMixLEDMessage(on);
}

void cChannelStripControl::PublishUBYTE(UWORD method, UBYTE value)
{
    PrepareInformMessage(mInformMessage, method, 1);
    mInformMessage.SetDataBufferUBYTE(value, 0);
    InformOtherObjects(mInformMessage);
}

void cChannelStripControl::PublishUWORD(UWORD method, UWORD value)
{
    PrepareInformMessage(mInformMessage, method, 2);
    mInformMessage.SetDataBufferUWORD(value, 0);
    InformOtherObjects(mInformMessage);
}

void cChannelStripControl::SurfaceFader(UWORD gain, cChannelListener* source)
{
    if (mFaderOnMainLevel)
    {
        mMainGain = gain;
        PublishUWORD(P_MAIN_LEVEL, gain);
        UpdateCustomRotariesOfMode(CUSTOM_ROTARY_CHANNEL_LEVEL, gain, LOWER_DISPLAY_LEVEL, LevelSegments(gain));
    }
    if (GetStripType() == NO_CHANNEL)
    {
        return;
    }
    UpdateListenersFader(source, gain);
    DisplayGainValueText(source, gain);
}

void cChannelStripControl::SurfaceCustomRotaryValue(eCustomRotaryId id, UWORD value, cChannelListener* source)
{
    UpdateListenersCustomRotaryValue(id, source, value);
    PerformCustomRotaryFunction(id, source, value);
}

void cChannelStripControl::PerformCustomRotaryFunction(eCustomRotaryId id, cChannelListener* source, UWORD value)
{
    if (!mBankSwitcherManager || mBankSwitcherManager->GetCustomRotaryMode(id) != CUSTOM_ROTARY_CHANNEL_LEVEL)
    {
        return;
    }
    mMainGain = value;
    PublishUWORD(P_MAIN_LEVEL, value);
    UpdateListenersLowerDisplay(LOWER_DISPLAY_LEVEL, LevelSegments(value));
    DisplayGainValueText(source, value);
    UpdateListenersOtherCustomRotaryValue(id, CUSTOM_ROTARY_CHANNEL_LEVEL, value);
    if (mFaderOnMainLevel)
    {
        UpdateListenersFader(nullptr, mMainGain);
    }
}

void cChannelStripControl::SurfaceMute(bool on, cChannelListener* source)
{
    mMuted = on;
    PublishUBYTE(P_MUTE, on);
    ForListeners(source, [on](cChannelListener* listener) { listener->SetMute(on); });
}

void cChannelStripControl::SurfacePAFL(bool on, cChannelListener* source)
{
    mPAFL = on;
    PublishUBYTE(P_PAFL, on);
    ForListeners(source, [on](cChannelListener* listener) { listener->SetPAFL(on); });
}

void cChannelStripControl::SurfaceMix(bool on, cChannelListener* source)
{
    ForListeners(source, [on](cChannelListener* listener) { listener->SetMix(on); });
}

void cChannelStripControl::SurfaceTalkback(bool, cChannelListener* source)
{
    // The base strip cannot be assigned to talkback.
    if (source)
    {
        source->SetMix(false);
    }
}

void cChannelStripControl::SurfaceSceneSafe(bool on, cChannelListener*)
{
    mMainSceneSafe = on;
    PublishUBYTE(P_SCENE_SAFE, on);
    if (mPreAmpSafeLinked)
    {
        mPreAmpSceneSafe = on;
        PublishUBYTE(P_PREAMP_SCENE_SAFE, on);
    }
    ForListeners(nullptr,
                 [this](cChannelListener* listener)
                 {
                     listener->SetSafeIcon(mMainSceneSafe);
                     listener->SetMix(mMainSceneSafe);
                 });
}

void cChannelStripControl::UpdateMixOnAndSafeIcon()
{
    const bool safe = mMainSceneSafe && mPreAmpSceneSafe;
    const bool safeAssign = mBankSwitcherManager && mBankSwitcherManager->GetSceneSafeAssign();
    const bool talkbackAssign = mBankSwitcherManager && mBankSwitcherManager->GetTalkbackAssign();
    ForListeners(nullptr,
                 [&](cChannelListener* listener)
                 {
                     if (safeAssign)
                     {
                         listener->SetSafeIcon(safe);
                         listener->SetMix(safe);
                     }
                     else if (talkbackAssign)
                     {
                         listener->SetMix(mTalkbackAssigned);
                     }
                     else
                     {
                         listener->SetSafeIcon(safe);
                         listener->SetMix(mMixOn);
                     }
                 });
}

void cChannelStripControl::SetMainGain(UWORD gain)
{
    mMainGain = gain;
    PublishUWORD(P_MAIN_LEVEL, gain);
}

void cChannelStripControl::SetMainAssign(bool on)
{
    if (on != mMainAssign)
    {
        mMainAssign = on;
        PublishUBYTE(P_MAIN_ASSIGN, on);
    }
}

void cChannelStripControl::SetMainMonoAssign(bool on)
{
    if (on != mMainMonoAssign)
    {
        mMainMonoAssign = on;
        PublishUBYTE(P_MAIN_MONO_ASSIGN, on);
    }
}

void cChannelStripControl::SetDCAAssign(bool on, UBYTE dca)
{
    if (dca >= NUMBER_OF_DCAS)
    {
        TRACE_ERROR("DCA %d out of range on %s", dca, GetName());
        return;
    }
    if (on == mDCAAssigns[dca])
    {
        return;
    }
    mDCAAssigns[dca] = on;
    PublishUBYTE(UWORD(P_FIRST_DCA_ASSIGN + dca), on);
    UpdateMemberOfDCAGroup();
    if (mBankSwitcherManager)
    {
        mBankSwitcherManager->GetSpillManager()->InformDCAAssign(dca);
    }
}

void cChannelStripControl::SetWedgeAssign(bool on)
{
    if (on != mWedgeAssign)
    {
        mWedgeAssign = on;
        PublishUBYTE(P_WEDGE_ON, on);
    }
}

void cChannelStripControl::SetIEMAssign(bool on)
{
    if (on != mIEMAssign)
    {
        mIEMAssign = on;
        PublishUBYTE(P_IEM_ON, on);
    }
}

void cChannelStripControl::SetImageControl1(UWORD value)
{
    mImageControl1 = value;
    PublishUWORD(P_IMAGE_CONTROL_1, value);
}

void cChannelStripControl::SetImageControl2(UWORD value)
{
    mImageControl2 = value;
    PublishUWORD(P_IMAGE_CONTROL_2, value);
}

void cChannelStripControl::SetMainLCRMode(UBYTE mode)
{
    mMainLCRMode = mode;
    PublishUBYTE(P_MAIN_LCR_MODE, mode);
}

void cChannelStripControl::SetMainDivergence(UWORD divergence)
{
    mMainDivergence = UBYTE(divergence);
    PublishUWORD(P_MAIN_DIVERGENCE, divergence);
}

void cChannelStripControl::SetMainLFESend(UWORD level)
{
    mMainLFESend = level;
    PublishUWORD(P_LFE_SEND, level);
}

void cChannelStripControl::SetMainNonLFELevel(UWORD level)
{
    mMainNonLFELevel = level;
    PublishUWORD(P_NON_LFE_LEVEL, level);
}

void cChannelStripControl::SetPreAmp(UWORD value)
{
    mPreAmp = value;
    PublishUWORD(P_PREAMP, value);
}

void cChannelStripControl::SetStereoWidth(UWORD width)
{
    mStereoWidth = width;
    PublishUWORD(P_STEREO_WIDTH, width);
}

void cChannelStripControl::SendMixLEDMessage(bool on)
{
    PublishUBYTE(P_MIX_LED, on);
}

void cChannelStripControl::LinkIOCardSceneSafe(const char* prefix, const char* object, UWORD base, UBYTE channel,
                                               UBYTE remove)
{
    mPreAmpSceneSafe = true;
    UpdateMixOnAndSafeIcon();
    char source[128];
    std::snprintf(source, sizeof(source), "%s%s", prefix, object);
    QueueLinkCommand(source, UWORD(base + channel), GetName(), P_PREAMP_SCENE_SAFE, remove != 0, true, true);
    int step = 1;
    if (!mStereo)
    {
        if (mHasMicPre)
        {
            return;
        }
        // The other socket of the pair.
        step = channel % 2 == 0 ? 1 : -1;
    }
    QueueLinkCommand(GetName(), P_PREAMP_SCENE_SAFE, source, UWORD(base + channel + step), remove != 0, false, false);
}

bool cChannelStripControl::IsStereoWidthMode() const
{
    return mStereoImageMode <= 3 || mStereoImageMode == 7;
}

bool cChannelStripControl::IsDivergenceValidForMainMixMode(eMainMixMode mode)
{
    return mode == MAIN_MIX_MODE_5P1 || mode == MAIN_MIX_MODE_LCR_PLUS;
}

bool cChannelStripControl::CompressorTypeHasSurfaceThresholdControl(ULONG type)
{
    if (type > 9)
    {
        TRACE_ERROR("Unhandled CompressType: %d", int(type));
        return false;
    }
    return type <= 5;
}

bool cChannelStripControl::GateTypeHasSurfaceThresholdControl(ULONG type)
{
    if (type > 3)
    {
        TRACE_ERROR("Unhandled GateType: %d", int(type));
        return false;
    }
    return type <= 1;
}

eChannelStripType cChannelStripControl::GetMixType(UBYTE bus) const
{
    return mReridOdoDiscovery ? mReridOdoDiscovery->GetMixerConfiguration().GetChannelStripTypeFromMixNumber(bus)
                              : NO_CHANNEL;
}

eChannelStripType cChannelStripControl::GetAuxType(UBYTE bus) const
{
    if (!mReridOdoDiscovery)
    {
        return NO_CHANNEL;
    }
    const sMixerConfigurationSettings& config = mReridOdoDiscovery->GetMixerConfiguration();
    int n = bus - config.mNumberOfMonoGroups - 2 * config.mNumberOfStereoGroups;
    if (n < config.mNumberOfMonoFXSends)
    {
        return MONO_FX_SEND_CHANNEL;
    }
    n -= config.mNumberOfMonoFXSends;
    if (n < config.mNumberOfMonoAuxes)
    {
        return MONO_AUX_CHANNEL;
    }
    n -= config.mNumberOfMonoAuxes;
    return n < 2 * config.mNumberOfStereoFXSends ? STEREO_FX_SEND_CHANNEL : STEREO_AUX_CHANNEL;
}

void cChannelStripControl::ToggleMainOn(cChannelListener*)
{
    bool on = false;
    if (UsingMainMonoAssign(mMixChannelNumber))
    {
        on = mMainMonoAssign = !mMainMonoAssign;
        PublishUBYTE(P_MAIN_MONO_ASSIGN, on);
    }
    else
    {
        on = mMainAssign = !mMainAssign;
        PublishUBYTE(P_MAIN_ASSIGN, on);
    }
    UpdateListenersOnIcon(on);
}

void cChannelStripControl::ToggleDCAOn()
{
    // The selected mix channel's byte is the DCA number and comes from a message.
    if (mMixChannelByte >= NUMBER_OF_DCAS)
    {
        TRACE_ERROR("DCA %d out of range on %s", mMixChannelByte, GetName());
        return;
    }
    SetDCAAssign(!mDCAAssigns[mMixChannelByte], mMixChannelByte);
    UpdateListenersOnIcon(mDCAAssigns[mMixChannelByte]);
}

void cChannelStripControl::ToggleWedgeOn()
{
    mWedgeAssign = !mWedgeAssign;
    PublishUBYTE(P_WEDGE_ON, mWedgeAssign);
    UpdateListenersOnIcon(mWedgeAssign);
}

void cChannelStripControl::ToggleIEMOn()
{
    mIEMAssign = !mIEMAssign;
    PublishUBYTE(P_IEM_ON, mIEMAssign);
    UpdateListenersOnIcon(mIEMAssign);
}

void cChannelStripControl::UpdateMemberOfDCAGroup()
{
    mInDCAGroup = std::any_of(std::begin(mDCAAssigns), std::end(mDCAAssigns), [](bool on) { return on; });
    ForListeners(nullptr, [this](cChannelListener* listener) { listener->SetInDCAGroup(mInDCAGroup); });
}

void cChannelStripControl::ReridOdoNewMainGain(cTVNetMessage& message)
{
    mMainGain = message.GetDataBufferUWORD(0);
    if (mFaderOnMainLevel)
    {
        UpdateListenersFader(nullptr, mMainGain);
    }
    UpdateCustomRotariesOfMode(CUSTOM_ROTARY_CHANNEL_LEVEL, mMainGain, LOWER_DISPLAY_LEVEL, LevelSegments(mMainGain));
}

void cChannelStripControl::ReridOdoNewMainMute(cTVNetMessage& message)
{
    mMuted = message.GetDataBufferUBYTE(0) != 0;
    ForListeners(nullptr, [this](cChannelListener* listener) { listener->SetMute(mMuted); });
}

void cChannelStripControl::ReridOdoNewPAFL(cTVNetMessage& message)
{
    mPAFL = message.GetDataBufferUBYTE(0) != 0;
    ForListeners(nullptr, [this](cChannelListener* listener) { listener->SetPAFL(mPAFL); });
}

void cChannelStripControl::StorePeak(bool& peak, const cTVNetMessage& message)
{
    peak = message.GetDataBufferUBYTE(0) != 0;
    mPeaking = mPeakLeft || mPeakRight;
    ForListeners(nullptr, [this](cChannelListener* listener) { listener->SetPeaking(mPeaking); });
}

// A stereo strip shows the louder channel of each reading once the right one arrives.
void cChannelStripControl::NewMeter(const cTVNetMessage& message, bool right)
{
    const SWORD a = message.GetDataBufferSWORD(0);
    const SWORD b = message.GetDataBufferSWORD(2);
    if (right)
    {
        mMeters[0] = std::max(a, mMeters[1]);
        mMeters[2] = std::max(b, mMeters[3]);
    }
    else if (mStereo)
    {
        mMeters[1] = a;
        mMeters[3] = b;
        return;
    }
    else
    {
        mMeters[0] = a;
        mMeters[2] = b;
    }
    ForListeners(nullptr, [this](cChannelListener* listener) { listener->SetMeter(mMeters[0], mMeters[2]); });
}

void cChannelStripControl::NewImageControl1(UWORD value)
{
    mImageControl1 = value;
    if (!IsMainPan())
    {
        return;
    }
    ForListeners(nullptr, [value](cChannelListener* listener) { listener->SetPanRotary(value); });
    if (RotaryFunction() == FUNCTION_PAN)
    {
        UpdateListenersLowerDisplay(LOWER_DISPLAY_PAN, PanSegments(value));
    }
}

void cChannelStripControl::NewImageControl2(UWORD value)
{
    mImageControl2 = value;
    if (MainMixMode() == MAIN_MIX_MODE_5P1)
    {
        UpdateCustomRotariesOfMode(CUSTOM_ROTARY_FRONT_REAR_PAN, value, LOWER_DISPLAY_PAN, PanSegments(value));
    }
}

void cChannelStripControl::NewDivergenceOrLCRMode()
{
    if (!IsDivergenceValidForMainMixMode(MainMixMode()) || mMainLCRMode != LCR_MODE_DIVERGENCE)
    {
        return;
    }
    for (int id = 0; id < NUMBER_OF_CUSTOM_ROTARIES; ++id)
    {
        if (IsCustomRotaryMode(id, CUSTOM_ROTARY_LCR_DIVERGENCE))
        {
            ForListeners(nullptr, [id](cChannelListener* listener)
                         { listener->SetCustomRotaryRange(eCustomRotaryId(id), PAN_LOWER, PAN_UPPER, false); });
        }
    }
    UpdateCustomRotariesOfMode(CUSTOM_ROTARY_LCR_DIVERGENCE, mMainDivergence, LOWER_DISPLAY_GENERIC,
                               PanSegments(mMainDivergence));
}

void cChannelStripControl::NewStereoWidth()
{
    if (GetStripType() != INPUT_CHANNEL || !mStereo || !IsStereoWidthMode())
    {
        return;
    }
    UpdateCustomRotariesOfMode(CUSTOM_ROTARY_STEREO_WIDTH, mStereoWidth, LOWER_DISPLAY_STEREO_WIDTH,
                               CCValueToSegmentCount(0, WIDTH_UPPER, mStereoWidth, false));
}

// A strip without a graphic EQ cannot keep it on the faders.
void cChannelStripControl::NewGEQType(UBYTE type)
{
    if (type == mGEQType)
    {
        return;
    }
    mGEQType = type;
    if (type != GEQ_TYPE_NONE || !mBankSwitcherManager || mBankSwitcherManager->GetSelectedStrip() != this)
    {
        return;
    }
    for (int bank = BANK_LEFT; bank <= BANK_RIGHT; ++bank)
    {
        if (cBankSwitcher* switcher = mBankSwitcherManager->GetBank(eBank(bank)))
        {
            switcher->CancelFaderGEQ();
        }
    }
    mBankSwitcherManager->UpdateLinkedLayers();
}

void cChannelStripControl::NewWedgeOrIEM(bool& member, bool on, eChannelStripType mixType)
{
    member = on;
    if (mMixChannelType == mixType)
    {
        UpdateListenersOnIcon(on);
    }
}

void cChannelStripControl::EntrypointMessage(cTVNetMessage& message)
{
    if (!HandleParameter(message))
    {
        cNetObject::EntrypointMessage(message);
    }
}

// False for what the base object handles; a short message is dropped here.
bool cChannelStripControl::HandleParameter(cTVNetMessage& message)
{
    const UWORD method = message.mMethod;
    if (method < P_MAIN_LEVEL || method > P_GEQ_TYPE || method == P_PREAMP || method == P_PREAMP + 1 ||
        method == P_PREAMP_SCENE_SAFE + 1 || method == P_MIX_LED)
    {
        return false;
    }
    // Strings need their terminator; everything else at least one byte, and
    // words and meters their full size.
    int needed = 1;
    switch (method)
    {
    case P_MAIN_LEVEL:
    case P_IMAGE_CONTROL_1:
    case P_IMAGE_CONTROL_2:
    case P_MAIN_DIVERGENCE:
    case P_LFE_SEND:
    case P_NON_LFE_LEVEL:
    case P_GATE_GR:
    case P_COMP_GR:
    case P_STEREO_WIDTH:
        needed = 2;
        break;
    case P_METER_MONO_LEFT:
    case P_METER_RIGHT:
        needed = 4;
        break;
    default:
        break;
    }
    if (!HasParameterData(message, needed, GetName()))
    {
        return true;
    }
    const UBYTE byte = message.GetDataBufferUBYTE(0);
    const bool flag = byte != 0;
    switch (method)
    {
    case P_MAIN_LEVEL:
        ReridOdoNewMainGain(message);
        break;
    case P_MAIN_ASSIGN:
        mMainAssign = flag;
        UpdateMainOn();
        break;
    case P_MAIN_MONO_ASSIGN:
        mMainMonoAssign = flag;
        UpdateMainOn();
        break;
    case P_MUTE:
        ReridOdoNewMainMute(message);
        break;
    case P_IMAGE_CONTROL_1:
        NewImageControl1(message.GetDataBufferUWORD(0));
        break;
    case P_IMAGE_CONTROL_2:
        NewImageControl2(message.GetDataBufferUWORD(0));
        break;
    case P_MAIN_LCR_MODE:
        mMainLCRMode = byte;
        RotaryFunctionChange();
        NewDivergenceOrLCRMode();
        break;
    case P_MAIN_DIVERGENCE:
        mMainDivergence = UBYTE(message.GetDataBufferUWORD(0));
        NewDivergenceOrLCRMode();
        break;
    case P_LFE_SEND:
        mMainLFESend = message.GetDataBufferUWORD(0);
        break;
    case P_NON_LFE_LEVEL:
        mMainNonLFELevel = message.GetDataBufferUWORD(0);
        break;
    case P_METER_MONO_LEFT:
        NewMeter(message, false);
        break;
    case P_METER_RIGHT:
        NewMeter(message, true);
        break;
    case P_GATE_TYPE:
        mGateType = byte;
        RotaryFunctionChange();
        break;
    case P_GATE_GR:
        // More than 1 dB of reduction lights the gate LED.
        mGateGRActive = message.GetDataBufferSWORD(0) < -256;
        ForListeners(nullptr,
                     [this](cChannelListener* listener) { listener->SetGateActive(mGateGRActive && mGateEnabled); });
        break;
    case P_GATE_ENABLED:
        mGateEnabled = flag;
        break;
    case P_COMP_GR:
        mCompGRMeter = message.GetDataBufferSWORD(0);
        ForListeners(nullptr, [this](cChannelListener* listener)
                     { listener->SetGRMeter(mCompressorEnabled ? mCompGRMeter : 0); });
        break;
    case P_COMP_ENABLED:
        mCompressorEnabled = flag;
        break;
    case P_PEAK_MONO_LEFT:
        StorePeak(mPeakLeft, message);
        break;
    case P_PEAK_RIGHT:
        StorePeak(mPeakRight, message);
        break;
    case P_PAFL:
        ReridOdoNewPAFL(message);
        break;
    case P_DCA_MUTED:
        mMutedByDCA = flag;
        ForListeners(nullptr, [flag](cChannelListener* listener) { listener->SetMutedByDCA(flag); });
        break;
    case P_SCENE_SAFE:
        mMainSceneSafe = flag;
        UpdateMixOnAndSafeIcon();
        break;
    case P_WEDGE_ON:
        NewWedgeOrIEM(mWedgeAssign, flag, MONO_WEDGE_CHANNEL);
        break;
    case P_IEM_ON:
        NewWedgeOrIEM(mIEMAssign, flag, STEREO_IEM_CHANNEL);
        break;
    case P_NAME:
        std::snprintf(mName, sizeof(mName), "%.*s", message.GetLength(), message.GetDataBufferString(0));
        UpdateListenersText(GetCurrentTextDisplay());
        // The DCA strips show the selected mix's name.
        if (IsSelectedMix() && mBankSwitcherManager)
        {
            mBankSwitcherManager->GetSurfaceChannels()->CurrentMixNameChanged();
        }
        break;
    case P_COLOUR:
        mColour = eLCDBacklightColours(byte);
        ForListeners(nullptr, [this](cChannelListener* listener) { listener->SetColour(mColour); });
        break;
    case P_PREAMP_SCENE_SAFE:
        mPreAmpSceneSafe = flag;
        UpdateMixOnAndSafeIcon();
        break;
    case P_COMP_TYPE:
        mCompressorType = byte;
        RotaryFunctionChange();
        break;
    case P_STEREO_WIDTH:
        mStereoWidth = message.GetDataBufferUWORD(0);
        NewStereoWidth();
        break;
    case P_STEREO_IMAGE_MODE:
        mStereoImageMode = byte;
        RotaryFunctionChange();
        NewStereoWidth();
        break;
    case P_GEQ_TYPE:
        NewGEQType(byte);
        break;
    default:
        if (method >= P_FIRST_DCA_ASSIGN && method <= P_LAST_DCA_ASSIGN)
        {
            const UBYTE dca = UBYTE(method - P_FIRST_DCA_ASSIGN);
            mDCAAssigns[dca] = flag;
            if (mBankSwitcherManager)
            {
                mBankSwitcherManager->GetSpillManager()->InformDCAAssign(dca);
            }
            if (mMixChannelType == DCA_CHANNEL && mMixChannelByte == dca)
            {
                UpdateListenersOnIcon(flag);
            }
            UpdateMemberOfDCAGroup();
        }
        break;
    }
    return true;
}

int cChannelStripControl::FirstMatrixBus(const sMixerConfigurationSettings& mixer)
{
    return mixer.mNumberOfMonoGroups + 2 * mixer.mNumberOfStereoGroups + mixer.mNumberOfMonoFXSends +
           2 * mixer.mNumberOfStereoFXSends + mixer.mNumberOfMonoAuxes + 2 * mixer.mNumberOfStereoAuxes +
           mixer.GetNumberOfMainMixChannels() + 2 * mixer.mNumberOfPAFL;
}

const char* cChannelStripControl::RackPrefix() const
{
    return mReridOdoDiscovery ? mReridOdoDiscovery->GetUnitPrefix() : "";
}

void cChannelStripControl::RackObjectName(char* buffer, size_t size, const char* format, int number) const
{
    char text[sParameterLinkingCommand::PATH_SIZE];
    std::snprintf(text, sizeof(text), format, number);
    std::snprintf(buffer, size, "%s%s", RackPrefix(), text);
}

void cChannelStripControl::LinkToStrip(const char* source, UWORD sourceMethod, UWORD method, UBYTE remove, bool sync,
                                       bool twoWay)
{
    QueueLinkCommand(source, sourceMethod, GetName(), method, remove != 0, sync, twoWay);
}

void cChannelStripControl::LinkRack(const char* format, int number, UWORD sourceMethod, UWORD method, UBYTE remove,
                                    bool twoWay, bool sync)
{
    char source[sParameterLinkingCommand::PATH_SIZE];
    RackObjectName(source, sizeof(source), format, number);
    LinkToStrip(source, sourceMethod, method, remove, sync, twoWay);
}

void cChannelStripControl::LinkSocketSafe(const char* prefix, const char* manager, UWORD base, UBYTE socket,
                                          UBYTE remove)
{
    mPreAmpSafeLinked = true;
    LinkIOCardSceneSafe(prefix, manager, base, socket, remove);
}

void cChannelStripControl::LinkPreAmpPair(const char* preAmp, const char* rightPreAmp, UBYTE remove)
{
    LinkToStrip(preAmp, 0x1001, P_PREAMP, remove, true, TWO_WAY);
    LinkToStrip(preAmp, 0x1004, P_PREAMP_PAD, remove, true, ONE_WAY);
    if (rightPreAmp[0] != 0)
    {
        QueueLinkCommand(GetName(), P_PREAMP, rightPreAmp, 0x1001, remove != 0, NO_SYNC, TWO_WAY);
    }
}

void cChannelStripControl::UpdateListenersGainRotaryRange()
{
    const UWORD lower = mHasMicPre ? MIC_PRE_GAIN_LOWER : TRIM_LOWER;
    const UWORD upper = mHasMicPre ? MIC_PRE_GAIN_UPPER : TRIM_UPPER;
    ForListeners(nullptr, [=](cChannelListener* listener) { listener->SetGainRotaryRange(lower, upper); });
}

void cChannelStripControl::ShowNoGainSource()
{
    if (RotaryFunction() != FUNCTION_GAIN)
    {
        return;
    }
    UpdateListenersLowerDisplay(LOWER_DISPLAY_OFF, 0);
    SetRotaryTypeNameColour(ROTARY_TYPE_NONE, NUMBER_OF_CUSTOM_ROTARIES);
    UpdateListenersRotaryColour();
    UpdateListenersRotaryFunctionName();
}

bool cChannelStripControl::NoSendsOnFaders() const
{
    return mBankSwitcherManager && mBankSwitcherManager->GetNoSendsOnFaders();
}

bool cChannelStripControl::HasPermission(int permission) const
{
    return !mBankSwitcherManager || mBankSwitcherManager->HasPermission(eUserPermissions(permission));
}

void cChannelStripControl::PermissionBlocked() const
{
    if (mBankSwitcherManager)
    {
        mBankSwitcherManager->PermissionBlocked();
    }
}

bool cChannelStripControl::FollowPanRefuses(UBYTE mix, UWORD method, UWORD pan)
{
    if (!mBankSwitcherManager || !mBankSwitcherManager->IsMixNumberFollowPanOn(mix))
    {
        return false;
    }
    mBankSwitcherManager->ShowNotificationMessage(NOTIFICATION_PAN_NOT_ALLOWED);
    PublishUWORD(method, pan);
    return true;
}
