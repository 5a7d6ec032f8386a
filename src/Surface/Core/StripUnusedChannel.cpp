#include "Surface/Core/StripUnusedChannel.h"

#include "Surface/Core/ChannelListener.h"

cStripUnusedChannel::cStripUnusedChannel(const char* name, sStripConfig config, cBankSwitcherManager* manager,
                                         cReridOdoDiscoveryObjectBase* rackDiscovery)
    : cChannelStripControl(name, NUMBER_OF_PARAMETERS, false, config, manager, rackDiscovery)
{
}

cStripUnusedChannel::~cStripUnusedChannel()
{
    Unregister();
}

void cStripUnusedChannel::ShowBlank(cChannelListener* listener, UWORD fader)
{
    listener->SetMixChannelIcon(MAIN_CHANNEL);
    listener->SetOnIcon(false);
    listener->SetMixAssignMode(SHIFT_MODE_HIDDEN);
    listener->SetFader(fader);
    listener->SetLowerDisplay(LOWER_DISPLAY_OFF, 0);
    listener->SetGainRotary(0);
    listener->SetPanRotary(0);
    for (int id = 0; id < NUMBER_OF_CUSTOM_ROTARIES; ++id)
    {
        listener->SetCustomRotaryValue(eCustomRotaryId(id), 0);
    }
    listener->SetPreIcon(false);
    listener->SetPrePostMode(SHIFT_MODE_HIDDEN);
}

void cStripUnusedChannel::Connect(cChannelListener* listener)
{
    cChannelStripControl::Connect(listener);
    mFaderOnMainLevel = false;
    ShowBlank(listener, 0);
    listener->SetText("");
}

void cStripUnusedChannel::SelectMixChannel(eChannelStripType type, UBYTE number, UBYTE channelByte)
{
    cChannelStripControl::SelectMixChannel(type, number, channelByte);
    mFaderOnMainLevel = false;
    ForListeners(nullptr, [this](cChannelListener* listener) { ShowBlank(listener, mMainGain); });
}

void cStripUnusedChannel::SurfaceMute(bool, cChannelListener* source)
{
    if (source)
    {
        source->SetMute(false);
    }
}

void cStripUnusedChannel::SurfacePAFL(bool, cChannelListener* source)
{
    if (source)
    {
        source->SetPAFL(false);
    }
}
