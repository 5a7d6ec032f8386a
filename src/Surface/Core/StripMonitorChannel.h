#pragma once

#include "Surface/Core/ChannelStripControl.h"

class cCX5000ChannelMapperDiscovery;

// The surface strip of the mono wedge or the stereo IEM monitor mix: only its
// level and mute, its name, colour and meters, and the output socket it feeds.
// It cannot PAFL, be made scene safe, pan or send.
class cStripMonitorChannel : public cChannelStripControl
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 59;

    cStripMonitorChannel(const char* name, sStripConfig config, cBankSwitcherManager* manager,
                         cReridOdoDiscoveryObjectBase* rackDiscovery, cCX5000ChannelMapperDiscovery* channelMapper);
    ~cStripMonitorChannel() override;

    void Connect(cChannelListener* listener) override;
    void SelectMixChannel(eChannelStripType type, UBYTE number, UBYTE channelByte) override;
    void RotaryFunctionChange() override;
    void NewRotaryMode(eCustomRotaryId id) override;
    void NewOutputPatch() override { SetSocketIDString(); }
    void SurfacePAFL(bool on, cChannelListener* source) override;
    void SurfaceSceneSafe(bool on, cChannelListener* source) override;
    void UpdateFaderGainString() override;

    void SetSocketIDString();
    const char* GetSocketIDText() const { return mSocketIDText; }

private:
    void CreateAssignments();
    void ShowMixState(cChannelListener* only);
    void ShowRotaryView(cChannelListener* only);

    cCX5000ChannelMapperDiscovery* mChannelMapperDiscovery;
};
