#include "Surface/Core/StripMonitorChannel.h"

#include "Surface/Core/BankSwitcherManager.h"
#include "Surface/Core/ChannelListener.h"
#include "Surface/Core/MixStrip.h"
#include "TVNet/Core/Trace.h"

#include <cstdio>

cStripMonitorChannel::cStripMonitorChannel(const char* name, sStripConfig config, cBankSwitcherManager* manager,
                                           cReridOdoDiscoveryObjectBase* rackDiscovery,
                                           cCX5000ChannelMapperDiscovery* channelMapper)
    : cChannelStripControl(name, NUMBER_OF_PARAMETERS, false, config, manager, rackDiscovery),
      mChannelMapperDiscovery(channelMapper)
{
    // The monitor mixes are no buses of the mix numbering.
    mDSPChannel = 0xFF;
    mLinkedDSPChannel = 0xFF;
    mStereo = config.mStripType == STEREO_IEM_CHANNEL;
    SetSocketIDString();
    CreateAssignments();
}

cStripMonitorChannel::~cStripMonitorChannel()
{
    Unregister();
}

void cStripMonitorChannel::CreateAssignments()
{
    const bool wedge = GetStripType() == MONO_WEDGE_CHANNEL;
    if (!wedge && GetStripType() != STEREO_IEM_CHANNEL)
    {
        TRACE_ERROR("Invalid mChannelStripType");
        return;
    }
    char mixer[128];
    char names[128];
    RackObjectName(mixer, sizeof(mixer), "Monitor Mixer");
    RackObjectName(names, sizeof(names), "Monitor Channel Name Colour Manager");
    LinkToStrip(mixer, wedge ? 0x1000 : 0x1002, P_MAIN_LEVEL, 0, SYNC, TWO_WAY);
    LinkToStrip(mixer, wedge ? 0x1001 : 0x1003, P_MUTE, 0, SYNC, TWO_WAY);
    LinkToStrip(names, wedge ? 0x1002 : 0x1003, P_COLOUR, 0, SYNC, ONE_WAY);
    LinkToStrip(names, wedge ? 0x1000 : 0x1001, P_NAME, 0, SYNC, ONE_WAY);
    if (wedge)
    {
        LinkToStrip(METERING_REPEATER, 0x1CA2, P_METER_MONO_LEFT, 0, NO_SYNC, ONE_WAY);
        LinkToStrip(METERING_REPEATER, 0x1DA0, P_PEAK_MONO_LEFT, 0, NO_SYNC, ONE_WAY);
        return;
    }
    LinkToStrip(METERING_REPEATER, 0x1CAA, P_METER_MONO_LEFT, 0, NO_SYNC, ONE_WAY);
    LinkToStrip(METERING_REPEATER, 0x1CB2, P_METER_RIGHT, 0, NO_SYNC, ONE_WAY);
    LinkToStrip(METERING_REPEATER, 0x1D9E, P_PEAK_MONO_LEFT, 0, NO_SYNC, ONE_WAY);
    LinkToStrip(METERING_REPEATER, 0x1D9F, P_PEAK_RIGHT, 0, NO_SYNC, ONE_WAY);
}

void cStripMonitorChannel::SetSocketIDString()
{
    cMixStrip::SocketIDText(mChannelMapperDiscovery, GetStripType(), GetStripNumber(), mStereo, mSocketIDText);
}

void cStripMonitorChannel::SurfacePAFL(bool, cChannelListener* source)
{
    if (source)
    {
        source->SetPAFL(false);
    }
}

void cStripMonitorChannel::SurfaceSceneSafe(bool, cChannelListener* source)
{
    if (source)
    {
        source->SetMix(false);
    }
}

// Only a custom rotary that shows the strip's level has anything to show.
void cStripMonitorChannel::ShowRotaryView(cChannelListener* only)
{
    const ULONG function = RotaryFunction();
    const bool level =
        function >= 2 && function <= 5 && IsCustomRotaryMode(int(function - 2), CUSTOM_ROTARY_CHANNEL_LEVEL);
    if (level)
    {
        SetRotaryTypeNameColour(ROTARY_TYPE_CHANNEL_LEVEL, eCustomRotaryId(function - 2));
    }
    else
    {
        SetRotaryTypeNameColour(ROTARY_TYPE_NONE, NUMBER_OF_CUSTOM_ROTARIES);
    }
    const eLowerDisplayType kind = level ? LOWER_DISPLAY_LEVEL : LOWER_DISPLAY_OFF;
    const UBYTE segments = level ? LevelSegments(mMainGain) : 0;
    if (only)
    {
        only->SetLowerDisplay(kind, segments);
        only->SetRotaryColour(mRotaryColour);
        only->SetRotaryFunctionName(mRotaryFunctionName);
        return;
    }
    UpdateListenersLowerDisplay(kind, segments);
    UpdateListenersRotaryColour();
    UpdateListenersRotaryFunctionName();
}

void cStripMonitorChannel::ShowMixState(cChannelListener* only)
{
    if (IsUnknownMixType(mMixChannelType))
    {
        TRACE_ERROR("Unknown mCurrentMixChannelType");
        return;
    }
    mFaderOnMainLevel = true;
    auto show = [this](cChannelListener* listener)
    {
        listener->SetMixChannelIcon(MAIN_CHANNEL);
        listener->SetOnIcon(false);
        listener->SetMixAssignMode(SHIFT_MODE_HIDDEN);
        listener->SetFader(mMainGain);
        listener->SetGainRotary(0);
        listener->SetPanRotary(0);
        listener->SetPreIcon(false);
        listener->SetPrePostMode(SHIFT_MODE_HIDDEN);
    };
    if (only)
    {
        show(only);
    }
    else
    {
        ForListeners(nullptr, show);
    }
}

void cStripMonitorChannel::Connect(cChannelListener* listener)
{
    cChannelStripControl::Connect(listener);
    ShowRotaryView(listener);
    ShowMixState(listener);
    listener->SetText(GetCurrentTextDisplay());
}

void cStripMonitorChannel::SelectMixChannel(eChannelStripType type, UBYTE number, UBYTE channelByte)
{
    cChannelStripControl::SelectMixChannel(type, number, channelByte);
    ShowMixState(nullptr);
}

void cStripMonitorChannel::RotaryFunctionChange()
{
    ShowRotaryView(nullptr);
}

void cStripMonitorChannel::NewRotaryMode(eCustomRotaryId id)
{
    if (id < CUSTOM_ROTARY_1 || id >= NUMBER_OF_CUSTOM_ROTARIES)
    {
        return;
    }
    if (IsCustomRotaryMode(id, CUSTOM_ROTARY_CHANNEL_LEVEL))
    {
        ForListeners(nullptr, [id](cChannelListener* listener)
                     { listener->SetCustomRotaryRange(id, LEVEL_ROTARY_LOWER, LEVEL_ROTARY_UPPER, true); });
        UpdateListenersCustomRotaryValue(id, nullptr, mMainGain);
    }
    if (RotaryFunction() == ULONG(id + 2))
    {
        ShowRotaryView(nullptr);
    }
}

void cStripMonitorChannel::UpdateFaderGainString()
{
    cChannelListener::GainToString(mMainGain, mFaderGainText, sizeof(mFaderGainText));
}
