#pragma once

#include "Surface/Core/ChannelStripControl.h"

// The surface strip of a fader position that shows no channel: it shows
// nothing and its mute and PAFL keys stay dark.
class cStripUnusedChannel : public cChannelStripControl
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 59;

    cStripUnusedChannel(const char* name, sStripConfig config, cBankSwitcherManager* manager,
                        cReridOdoDiscoveryObjectBase* rackDiscovery);
    ~cStripUnusedChannel() override;

    void Connect(cChannelListener* listener) override;
    void SelectMixChannel(eChannelStripType type, UBYTE number, UBYTE channelByte) override;
    void SurfaceMute(bool on, cChannelListener* source) override;
    void SurfacePAFL(bool on, cChannelListener* source) override;

private:
    void ShowBlank(cChannelListener* listener, UWORD fader);
};
