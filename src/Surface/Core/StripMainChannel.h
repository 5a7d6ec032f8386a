#pragma once

#include "Surface/Core/MixStrip.h"

// The surface strip of one main bus. Its fader always shows the main's own
// level but while a matrix is selected; its pan rotary and keys act only on
// its matrix sends, and a stereo main's pan rotary is its output balance.
class cStripMainChannel : public cMixStrip
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 638;

    cStripMainChannel(const char* name, sStripConfig config, cBankSwitcherManager* manager,
                      cReridOdoDiscoveryObjectBase* rackDiscovery, cCX5000ChannelMapperDiscovery* channelMapper,
                      cQSnakeStatusManager* surfaceStatus, cQSnakeStatusManager* rackStatus,
                      cPortBSocketType** socketTypes);
    ~cStripMainChannel() override;

    void Connect(cChannelListener* listener) override;
    void SelectMixChannel(eChannelStripType type, UBYTE number, UBYTE bus) override;
    void RotaryFunctionChange() override;
    void SurfacePanRotary(UWORD value, cChannelListener* source) override;
    void ToggleOn(cChannelListener* source) override;
    void TogglePre() override;
    void UpdateFaderGainString() override;
    bool GetPanValue(UWORD& value) const override;

private:
    void CreateMainAssignments();
    void ShowMixState(cChannelListener* only);
};
