#pragma once

#include "Surface/Core/ChannelStripControl.h"

// The surface strip of one DCA group; in MCA mode it trims its members' sends
// to the selected aux or matrix.
// Not finished: it makes none of its links, has no controls of its own, and
// its MCA mode is only switched by SetMCAActive (the MCA activation rule is
// missing).
class cStripDCAChannel : public cChannelStripControl
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 62;
    static constexpr UWORD MCA_ZERO = 0x8000;
    static constexpr int BOTTOM_TEXT_SIZE = 5;

    cStripDCAChannel(const char* name, sStripConfig config, cBankSwitcherManager* manager,
                     cReridOdoDiscoveryObjectBase* rackDiscovery);
    ~cStripDCAChannel() override;

    // Not finished: its mix-key flashing on the action tick is missing.
    void ActionTick() override {}

    void SetMCAActive(bool active);
    // Back to 0 dB; in MCA mode the fader and its text follow.
    void SetMCAToZero();
    // Shows the text under the strip's name on every position it is shown on.
    void SetBottomText(const char* text);
    const char* GetBottomText() const { return mBottomText; }
    UWORD GetMCALevel() const { return mMCAFaderValue; }
    void SetMCALevel(UWORD level) { mMCAFaderValue = level; }

private:
    char mBottomText[BOTTOM_TEXT_SIZE] = {};
};
