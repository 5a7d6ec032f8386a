#pragma once

#include "Surface/Core/MixStrip.h"

// The surface strip of an aux or FX send bus, mono or stereo. It mirrors the
// sends into its bus from every input, FX return and group, so its controls
// edit the send of the channel whose mix key is selected; when its own mix is
// selected its on and pre keys switch all of them at once.
class cStripAuxChannel : public cMixStrip
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 1534;
    static constexpr int NUMBER_OF_INPUTS = 128;
    static constexpr int NUMBER_OF_FX_RETURN_ENTRIES = 32;
    static constexpr UWORD SEND_LEVEL_OFF = 0x8001;

    enum eAuxParameter : UWORD
    {
        P_FIRST_INPUT_ASSIGN = 0x127E,
        P_FIRST_INPUT_PRE = 0x12FE,
        P_FIRST_INPUT_LEVEL = 0x137E,
        P_FIRST_INPUT_PAN = 0x13FE,
        P_FIRST_FX_RETURN_ASSIGN = 0x147E,
        P_FIRST_FX_RETURN_PRE = 0x149E,
        P_FIRST_FX_RETURN_LEVEL = 0x14BE,
        P_FIRST_FX_RETURN_PAN = 0x14DE,
        P_FIRST_GROUP_ASSIGN = 0x14FE,
        P_FIRST_GROUP_PRE = 0x153E,
        P_FIRST_GROUP_LEVEL = 0x157E,
        P_FIRST_GROUP_PAN = 0x15BE,
        P_LAST = 0x15FD
    };

    cStripAuxChannel(const char* name, sStripConfig config, cBankSwitcherManager* manager,
                     cReridOdoDiscoveryObjectBase* rackDiscovery, cCX5000ChannelMapperDiscovery* channelMapper,
                     bool isFXSend, cQSnakeStatusManager* surfaceStatus, cQSnakeStatusManager* rackStatus,
                     cPortBSocketType** socketTypes);
    ~cStripAuxChannel() override;

    void EntrypointMessage(cTVNetMessage& message) override;
    void Connect(cChannelListener* listener) override;
    void SelectMixChannel(eChannelStripType type, UBYTE number, UBYTE bus) override;
    void RotaryFunctionChange() override;
    void NoSendsOnFadersChanged() override;
    void ChannelColoursChanged() override;
    void CreatePAFLAssignments(UBYTE remove, UBYTE paflNumber) override;
    void SurfacePanRotary(UWORD value, cChannelListener* source) override;
    void SurfaceSORRotary(UWORD value, cChannelListener* source) override;
    void SurfaceFader(UWORD value, cChannelListener* source) override;
    void ToggleOn(cChannelListener* source) override;
    void TogglePre() override;
    void UpdateFaderGainString() override;
    bool GetPanValue(UWORD& value) const override;
    bool IsBalance() const override;

    void SetGlobalAssign(bool on);
    void SetGlobalPre(bool on);
    bool IsFXSend() const { return mIsFXSend; }
    UBYTE GetFXChannelNumber() const { return mFXSendNumber; }
    bool GetInputSendAssign(UBYTE input) const { return input < NUMBER_OF_INPUTS && mInputSendAssign[input]; }
    bool GetInputSendPre(UBYTE input) const { return input < NUMBER_OF_INPUTS && mInputSendPre[input]; }
    UWORD GetInputSendLevel(UBYTE input) const { return input < NUMBER_OF_INPUTS ? mInputSendLevel[input] : 0; }

    struct sSendValues
    {
        bool mAssign = false;
        UWORD mLevel = 0;
        UWORD mPan = 0;
        bool mPre = false;
    };
    // The send into this bus of an input (by input number), a group (by its
    // mix number) or an FX return entry; false when the index has none.
    bool GetSourceSend(eChannelStripType source, UBYTE index, sSendValues& values) const;
    // For copy, paste and reset: assign and pre are sent only when they
    // change, level and pan always; the pre is left alone unless asked.
    void SetSourceSend(eChannelStripType source, UBYTE index, const sSendValues& values, bool withPre);

private:
    // The send of the selected source into this bus.
    struct sSend
    {
        UWORD* mLevel = nullptr;
        UWORD* mPan = nullptr;
        bool* mAssign = nullptr;
        bool* mPre = nullptr;
        UWORD mOffset = 0;
        UWORD mFirstAssign = 0;
        UWORD mFirstPre = 0;
        UWORD mFirstLevel = 0;
        UWORD mFirstPan = 0;
    };

    void CreateAssignments();
    bool SelectedSend(sSend& send) const;
    bool SendOf(eChannelStripType source, UBYTE index, sSend& send) const;
    bool IsSourceMix() const;
    void ShowSendLevel(UWORD value);
    void ShowSendFaderRule(cChannelListener* only);
    void ShowSourceState(cChannelListener* only, bool connecting);
    void SetAll(bool on, bool pre);
    void NewSend(UWORD method, const cTVNetMessage& message);

    bool mIsFXSend;
    UBYTE mFXSendNumber = 0;
    UWORD mInputSendLevel[NUMBER_OF_INPUTS];
    UWORD mInputSendPan[NUMBER_OF_INPUTS] = {};
    bool mInputSendAssign[NUMBER_OF_INPUTS] = {};
    bool mInputSendPre[NUMBER_OF_INPUTS] = {};
    UWORD mGroupSendLevel[NUMBER_OF_BUSES];
    UWORD mGroupSendPan[NUMBER_OF_BUSES] = {};
    bool mGroupSendAssign[NUMBER_OF_BUSES] = {};
    bool mGroupSendPre[NUMBER_OF_BUSES] = {};
    UWORD mFXReturnSendLevel[NUMBER_OF_FX_RETURN_ENTRIES];
    UWORD mFXReturnSendPan[NUMBER_OF_FX_RETURN_ENTRIES] = {};
    bool mFXReturnSendAssign[NUMBER_OF_FX_RETURN_ENTRIES] = {};
    bool mFXReturnSendPre[NUMBER_OF_FX_RETURN_ENTRIES] = {};
    bool mGlobalAssign = false;
    bool mGlobalPre = true;
};
