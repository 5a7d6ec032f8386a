#pragma once

#include "Surface/Core/SourceChannelStrip.h"

// The surface strip of one stereo FX return: the return's own main controls
// and every send of the return.
class cStripFXReturnChannel : public cSourceChannelStrip
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 635;

    enum eFXReturnParameter : UWORD
    {
        P_FIRST_MATRIX_ON = 0x117B,
        P_FIRST_MATRIX_PRE = 0x11BB,
        P_FIRST_MATRIX_LEVEL = 0x11FB,
        P_FIRST_MATRIX_PAN = 0x123B
    };

    cStripFXReturnChannel(const char* name, sStripConfig config, cBankSwitcherManager* manager,
                          cReridOdoDiscoveryObjectBase* rackDiscovery);
    ~cStripFXReturnChannel() override;

    void EntrypointMessage(cTVNetMessage& message) override;
    void Connect(cChannelListener* listener) override;
    void SelectMixChannel(eChannelStripType type, UBYTE number, UBYTE bus) override;
    void RotaryFunctionChange() override;
    void NewRotaryMode(eCustomRotaryId id) override;
    void ChannelColoursChanged() override;
    void CreatePAFLAssignments(UBYTE remove, UBYTE pafl) override;
    void SurfacePanRotary(UWORD value, cChannelListener* source) override;
    void PerformCustomRotaryFunction(eCustomRotaryId id, cChannelListener* source, UWORD value) override;

protected:
    void UpdateSendCustomRotaries(UBYTE bus, bool matrix, UWORD value, eSendLevelSource source) override;

private:
    static constexpr const char* NAME_COLOUR_MANAGER = "FX Return Channel Name Colour Manager";

    // How the rotary function or a custom rotary shows on the strip.
    struct sRotaryView
    {
        // Not shown: lower display off and no rotary type, unless the type is kept.
        bool mShown = false;
        bool mKeepType = false;
        eLowerDisplayType mDisplay = LOWER_DISPLAY_OFF;
        UBYTE mSegments = 0;
        eChannelRotaryType mType = ROTARY_TYPE_NONE;
        eCustomRotaryId mId = NUMBER_OF_CUSTOM_ROTARIES;
        // A send shows the send type name and the colour of the key's mix.
        bool mSend = false;
        sChannelStripKey mKey;
        // Whether a custom rotary gets a range and value, whatever it shows.
        bool mRanged = false;
        bool mLevelRange = false;
        UWORD mValue = 0;
    };

    sRotaryView CustomRotaryView(eCustomRotaryId id) const;
    sRotaryView FunctionView() const;
    void ShowRotaryView(const sRotaryView& view, cChannelListener* only);
    void ShowRotaryLabel(cChannelListener* only);
    static void SetCustomRotaryRange(cChannelListener* listener, const sRotaryView& view);
    bool DivergenceShown() const;
    // The bus of a custom rotary's send key when it is an existing aux, FX send or matrix.
    bool CustomSendBus(int id, UBYTE& bus, bool& matrix) const;
    void CreateAssignments();
    void LinkBusSends();
    void LinkFXReturnMixer(UWORD sourceMethod, UWORD method, bool twoWay = true);
};
