#pragma once

#include "Surface/Core/ChannelStripControl.h"

// The surface strip of one stereo FX return. Besides the return's own main
// controls it mirrors every send of the return (groups, auxes and FX sends,
// matrices); with an aux, FX send or matrix selected its fader, send rotary,
// pan rotary, mix key and pre key act on the send to that mix.
class cStripFXReturnChannel : public cChannelStripControl
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 635;
    static constexpr int NUMBER_OF_BUSES = 64;

    enum eFXReturnParameter : UWORD
    {
        P_FIRST_GROUP_ASSIGN = 0x103B,
        P_FIRST_SEND_ON = 0x107B,
        P_FIRST_SEND_PRE = 0x10BB,
        P_FIRST_SEND_LEVEL = 0x10FB,
        P_FIRST_SEND_PAN = 0x113B,
        P_FIRST_MATRIX_ON = 0x117B,
        P_FIRST_MATRIX_PRE = 0x11BB,
        P_FIRST_MATRIX_LEVEL = 0x11FB,
        P_FIRST_MATRIX_PAN = 0x123B,
        P_LAST_MATRIX_PAN = P_FIRST_MATRIX_PAN + NUMBER_OF_BUSES - 1
    };

    cStripFXReturnChannel(const char* name, sStripConfig config, cBankSwitcherManager* manager,
                          cReridOdoDiscoveryObjectBase* rackDiscovery);
    ~cStripFXReturnChannel() override;

    void EntrypointMessage(cTVNetMessage& message) override;
    void Connect(cChannelListener* listener) override;
    void SelectMixChannel(eChannelStripType type, UBYTE number, UBYTE bus) override;
    void RotaryFunctionChange() override;
    void NewRotaryMode(eCustomRotaryId id) override;
    void NoSendsOnFadersChanged() override;
    void ChannelColoursChanged() override;
    void CreatePAFLAssignments(UBYTE remove, UBYTE pafl) override;
    void SurfacePanRotary(UWORD value, cChannelListener* source) override;
    void PerformCustomRotaryFunction(eCustomRotaryId id, cChannelListener* source, UWORD value) override;
    void SurfaceSORRotary(UWORD value, cChannelListener* source) override;
    void SurfaceFader(UWORD value, cChannelListener* source) override;
    void ToggleOn(cChannelListener* source) override;
    void TogglePre() override;
    void UpdateMainOn() override;
    void UpdateFaderGainString() override;
    bool IsMainPan() override;

    bool IsAuxPan() const { return mMixChannelType == STEREO_AUX_CHANNEL || mMixChannelType == STEREO_FX_SEND_CHANNEL; }
    bool IsMatrixPan() const { return mMixChannelType == STEREO_MATRIX_CHANNEL; }
    bool GetPanValue(UWORD& value) const;
    // Pans exist only on the sends to stereo mixes: a pan for a mono or
    // missing bus is not taken.
    bool SetAuxPan(UWORD value, UBYTE bus);
    bool SetMatrixPan(UWORD value, UBYTE bus);
    // Assign and pre flags are sent only when they change; levels always.
    void SetGroupAssign(bool on, UBYTE bus) { SetFlag(mGroupAssigns, P_FIRST_GROUP_ASSIGN, on, bus); }
    void SetAuxAssign(bool on, UBYTE bus) { SetFlag(mSendOn, P_FIRST_SEND_ON, on, bus); }
    void SetAuxPre(bool on, UBYTE bus) { SetFlag(mSendPre, P_FIRST_SEND_PRE, on, bus); }
    void SetAuxGain(UWORD value, UBYTE bus) { SetLevel(mSendLevels, P_FIRST_SEND_LEVEL, value, bus); }
    void SetMatrixAssign(bool on, UBYTE bus) { SetFlag(mMatrixOn, P_FIRST_MATRIX_ON, on, bus); }
    void SetMatrixPre(bool on, UBYTE bus) { SetFlag(mMatrixPre, P_FIRST_MATRIX_PRE, on, bus); }
    void SetMatrixGain(UWORD value, UBYTE bus) { SetLevel(mMatrixLevels, P_FIRST_MATRIX_LEVEL, value, bus); }

    bool GetGroupAssign(UBYTE bus) const { return bus < NUMBER_OF_BUSES && mGroupAssigns[bus]; }
    bool GetAuxSendOn(UBYTE bus) const { return bus < NUMBER_OF_BUSES && mSendOn[bus]; }
    bool GetAuxSendPre(UBYTE bus) const { return bus < NUMBER_OF_BUSES && mSendPre[bus]; }
    UWORD GetAuxSendLevel(UBYTE bus) const { return bus < NUMBER_OF_BUSES ? mSendLevels[bus] : 0; }
    UWORD GetAuxSendPan(UBYTE bus) const { return bus < NUMBER_OF_BUSES ? mSendPans[bus] : 0; }
    bool GetMatrixOn(UBYTE bus) const { return bus < NUMBER_OF_BUSES && mMatrixOn[bus]; }
    bool GetMatrixPre(UBYTE bus) const { return bus < NUMBER_OF_BUSES && mMatrixPre[bus]; }
    UWORD GetMatrixLevel(UBYTE bus) const { return bus < NUMBER_OF_BUSES ? mMatrixLevels[bus] : 0; }
    UWORD GetMatrixPan(UBYTE bus) const { return bus < NUMBER_OF_BUSES ? mMatrixPans[bus] : 0; }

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
    // Custom rotaries sending to the bus follow its level; the selected one
    // shows it in its eyebrow when display is set.
    void UpdateSendCustomRotaries(UBYTE bus, bool matrix, UWORD value, bool display, bool levelType);
    void CreateAssignments();
    void LinkBusSends();
    void LinkFXReturnMixer(UWORD sourceMethod, UWORD method, bool twoWay = true);
    bool IsSendMix() const;
    bool IsMatrixMix() const
    {
        return mMixChannelType == MONO_MATRIX_CHANNEL || mMixChannelType == STEREO_MATRIX_CHANNEL;
    }
    bool ShowsSendOnFader() const;
    UBYTE CurrentBus() const { return mMixChannelByte < NUMBER_OF_BUSES ? mMixChannelByte : 0; }
    UWORD CurrentSendLevel() const;
    void StoreCurrentSendLevel(UWORD value);
    void ShowFader(cChannelListener* only);
    void ShowMixState(cChannelListener* only, bool connecting);
    void NewSwitch(bool* flags, UBYTE bus, bool on, bool pre, bool matrix);
    void NewSendLevel(UWORD* levels, UBYTE bus, UWORD value, bool matrix);
    void NewSendPan(UWORD* pans, UBYTE bus, UWORD value, bool matrix);
    void FlipSwitch(bool* flags, UWORD first, bool pre);
    bool SetPan(UWORD* pans, UWORD first, UWORD value, UBYTE bus);
    void SetFlag(bool* flags, UWORD first, bool on, UBYTE bus);
    void SetLevel(UWORD* levels, UWORD first, UWORD value, UBYTE bus);

    bool mGroupAssigns[NUMBER_OF_BUSES] = {};
    bool mSendOn[NUMBER_OF_BUSES] = {};
    bool mSendPre[NUMBER_OF_BUSES] = {};
    UWORD mSendLevels[NUMBER_OF_BUSES] = {};
    UWORD mSendPans[NUMBER_OF_BUSES] = {};
    bool mMatrixOn[NUMBER_OF_BUSES] = {};
    bool mMatrixPre[NUMBER_OF_BUSES] = {};
    UWORD mMatrixLevels[NUMBER_OF_BUSES] = {};
    UWORD mMatrixPans[NUMBER_OF_BUSES] = {};
};
