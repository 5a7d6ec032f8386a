#pragma once

#include "Surface/Core/MixStrip.h"

// The surface strip of one mono group or stereo group bus. Beside the bus
// master it carries the group's main-mix controls, mirrors which inputs and
// FX returns feed the group and the group's own sends to every aux and FX
// send, so its controls edit whichever of those the selected mix names; with
// its own mix selected the on key assigns or unassigns every source at once.
class cStripGroupChannel : public cMixStrip
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 1054;
    static constexpr int NUMBER_OF_INPUTS = 128;
    static constexpr int NUMBER_OF_FX_RETURN_ENTRIES = 32;

    enum eGroupParameter : UWORD
    {
        P_FIRST_INPUT_ASSIGN = 0x127E,
        P_FIRST_FX_RETURN_ASSIGN = 0x12FE,
        P_FIRST_SEND_ASSIGN = 0x131E,
        P_FIRST_SEND_PRE = 0x135E,
        P_FIRST_SEND_LEVEL = 0x139E,
        P_FIRST_SEND_PAN = 0x13DE,
        P_LAST = 0x141D
    };

    cStripGroupChannel(const char* name, sStripConfig config, cBankSwitcherManager* manager,
                       cReridOdoDiscoveryObjectBase* rackDiscovery, cCX5000ChannelMapperDiscovery* channelMapper,
                       cQSnakeStatusManager* surfaceStatus, cQSnakeStatusManager* rackStatus,
                       cPortBSocketType** socketTypes);
    ~cStripGroupChannel() override;

    void EntrypointMessage(cTVNetMessage& message) override;
    void Connect(cChannelListener* listener) override;
    void SelectMixChannel(eChannelStripType type, UBYTE number, UBYTE bus) override;
    void RotaryFunctionChange() override;
    void NewRotaryMode(eCustomRotaryId id) override;
    void NoSendsOnFadersChanged() override;
    void SurfacePanRotary(UWORD value, cChannelListener* source) override;
    void PerformCustomRotaryFunction(eCustomRotaryId id, cChannelListener* source, UWORD value) override;
    void SurfaceSORRotary(UWORD value, cChannelListener* source) override;
    void SurfaceFader(UWORD value, cChannelListener* source) override;
    void ToggleOn(cChannelListener* source) override;
    void TogglePre() override;
    void UpdateMainOn() override;
    void UpdateFaderGainString() override;
    bool IsMainPan() override;
    bool SetMatrixPan(UWORD value, UBYTE bus) override;
    bool GetPanValue(UWORD& value) const override;

    void SetGlobalAssign(bool value);
    void SetAuxGain(UWORD value, UBYTE bus);
    // Refused, with the stored pan sent again, while the bus follows pan.
    bool SetAuxPan(UWORD value, UBYTE bus);
    bool IsAuxPan() const { return mMixChannelType == STEREO_FX_SEND_CHANNEL || mMixChannelType == STEREO_AUX_CHANNEL; }

    // The mix-assignment accessors of copy, paste and reset; an index out of range reads off and sets nothing.
    bool GetInputAssign(UBYTE input) const { return input < NUMBER_OF_INPUTS && mInputAssign[input]; }
    void SetInputAssign(bool on, UBYTE input);
    bool GetFXReturnAssign(UBYTE entry) const { return entry < NUMBER_OF_FX_RETURN_ENTRIES && mFXReturnAssign[entry]; }
    void SetFXReturnAssign(bool on, UBYTE entry);
    bool GetAuxSendAssign(UBYTE bus) const { return bus < NUMBER_OF_BUSES && mAuxSendAssign[bus]; }
    bool GetAuxSendPre(UBYTE bus) const { return bus < NUMBER_OF_BUSES && mAuxSendPre[bus]; }
    UWORD GetAuxSendLevel(UBYTE bus) const { return bus < NUMBER_OF_BUSES ? mAuxSendLevel[bus] : 0; }
    UWORD GetAuxSendPan(UBYTE bus) const { return bus < NUMBER_OF_BUSES ? mAuxSendPan[bus] : 0; }

private:
    void CreateGroupAssignments();
    bool IsSendMix() const { return mMixChannelType >= MONO_AUX_CHANNEL && mMixChannelType <= STEREO_FX_SEND_CHANNEL; }
    bool FollowPanRefuses(UBYTE bus) const;
    void ShowMixState(cChannelListener* only);
    void ShowCustomRotaryView(cChannelListener* only, int id);
    bool ShowsSendOnFader() const;
    void NewSendLevel(UBYTE bus, UWORD value);
    void UpdateSendCustomRotaries(UBYTE bus, UWORD value, eCustomRotaryId except);
    bool CustomSendBus(int id, UBYTE& bus) const;

    bool mInputAssign[NUMBER_OF_INPUTS] = {};
    bool mFXReturnAssign[NUMBER_OF_FX_RETURN_ENTRIES] = {};
    UWORD mAuxSendLevel[NUMBER_OF_BUSES] = {};
    UWORD mAuxSendPan[NUMBER_OF_BUSES] = {};
    bool mAuxSendAssign[NUMBER_OF_BUSES] = {};
    bool mAuxSendPre[NUMBER_OF_BUSES] = {};
    bool mGlobalAssign = true;
};
