#pragma once

#include "Surface/Core/ChannelStripControl.h"

// The strip of a channel that feeds the buses, an input or an FX return. It
// mirrors every send of the channel (groups, auxes and FX sends, matrices);
// with an aux, FX send or matrix selected its fader, send rotary, pan rotary,
// mix key and pre key act on the send to that mix.
class cSourceChannelStrip : public cChannelStripControl
{
public:
    static constexpr int NUMBER_OF_BUSES = 64;

    // One parameter per bus in each block; the matrix blocks follow each
    // other by 64 in the same way from the kind's first matrix on.
    enum eSendParameter : UWORD
    {
        P_FIRST_GROUP_ASSIGN = 0x103B,
        P_FIRST_SEND_ON = 0x107B,
        P_FIRST_SEND_PRE = 0x10BB,
        P_FIRST_SEND_LEVEL = 0x10FB,
        P_FIRST_SEND_PAN = 0x113B
    };

    cSourceChannelStrip(const char* name, UWORD parameters, sStripConfig config, cBankSwitcherManager* manager,
                        cReridOdoDiscoveryObjectBase* rackDiscovery, UWORD firstMatrixOn);

    void NoSendsOnFadersChanged() override;
    void SurfaceSORRotary(UWORD value, cChannelListener* source) override;
    void SurfaceFader(UWORD value, cChannelListener* source) override;
    void ToggleOn(cChannelListener* source) override;
    void TogglePre() override;
    void UpdateMainOn() override;
    void UpdateFaderGainString() override;
    bool IsMainPan() override;

    bool IsAuxPan() const { return mMixChannelType == STEREO_AUX_CHANNEL || mMixChannelType == STEREO_FX_SEND_CHANNEL; }
    bool IsMatrixPan() const { return mMixChannelType == STEREO_MATRIX_CHANNEL; }
    bool GetPanValue(UWORD& value) const override;

    // Mix-assignment setters for copy, paste and reset: assign and pre flags
    // are sent only when they change, levels always; a pan is refused while
    // its mix follows the strip's pan.
    void SetGroupAssign(bool on, UBYTE bus) { SetFlag(mGroupAssigns, P_FIRST_GROUP_ASSIGN, on, bus); }
    void SetAuxAssign(bool on, UBYTE bus) { SetFlag(mSendOn, P_FIRST_SEND_ON, on, bus); }
    void SetAuxPre(bool on, UBYTE bus) { SetFlag(mSendPre, P_FIRST_SEND_PRE, on, bus); }
    void SetAuxGain(UWORD value, UBYTE bus) { SetLevel(mSendLevels, P_FIRST_SEND_LEVEL, value, bus); }
    bool SetAuxPan(UWORD value, UBYTE bus) { return SetPan(mSendPans, P_FIRST_SEND_PAN, value, bus); }
    void SetMatrixAssign(bool on, UBYTE bus) { SetFlag(mMatrixOn, FirstMatrixOn(), on, bus); }
    void SetMatrixPre(bool on, UBYTE bus) { SetFlag(mMatrixPre, FirstMatrixPre(), on, bus); }
    void SetMatrixGain(UWORD value, UBYTE bus) { SetLevel(mMatrixLevels, FirstMatrixLevel(), value, bus); }
    bool SetMatrixPan(UWORD value, UBYTE bus) { return SetPan(mMatrixPans, FirstMatrixPan(), value, bus); }

    bool GetGroupAssign(UBYTE bus) const { return bus < NUMBER_OF_BUSES && mGroupAssigns[bus]; }
    bool GetAuxSendOn(UBYTE bus) const { return bus < NUMBER_OF_BUSES && mSendOn[bus]; }
    bool GetAuxSendPre(UBYTE bus) const { return bus < NUMBER_OF_BUSES && mSendPre[bus]; }
    UWORD GetAuxSendLevel(UBYTE bus) const { return bus < NUMBER_OF_BUSES ? mSendLevels[bus] : 0; }
    UWORD GetAuxSendPan(UBYTE bus) const { return bus < NUMBER_OF_BUSES ? mSendPans[bus] : 0; }
    bool GetMatrixOn(UBYTE bus) const { return bus < NUMBER_OF_BUSES && mMatrixOn[bus]; }
    bool GetMatrixPre(UBYTE bus) const { return bus < NUMBER_OF_BUSES && mMatrixPre[bus]; }
    UWORD GetMatrixLevel(UBYTE bus) const { return bus < NUMBER_OF_BUSES ? mMatrixLevels[bus] : 0; }
    UWORD GetMatrixPan(UBYTE bus) const { return bus < NUMBER_OF_BUSES ? mMatrixPans[bus] : 0; }

protected:
    // Where a send level came from, for the custom rotaries that follow it.
    enum eSendLevelSource
    {
        SEND_LEVEL_FROM_RACK,
        SEND_LEVEL_FROM_SEND_ROTARY,
        SEND_LEVEL_FROM_FADER
    };

    // The custom rotaries sending to the bus follow its level.
    virtual void UpdateSendCustomRotaries(UBYTE bus, bool matrix, UWORD value, eSendLevelSource source) = 0;
    // Whether the on key shows the main assign while an input, an FX return or
    // an unknown mix is selected.
    virtual bool ShowsMainAssign(bool) const { return true; }

    UWORD FirstMatrixOn() const { return mFirstMatrixOn; }
    UWORD FirstMatrixPre() const { return UWORD(mFirstMatrixOn + NUMBER_OF_BUSES); }
    UWORD FirstMatrixLevel() const { return UWORD(mFirstMatrixOn + 2 * NUMBER_OF_BUSES); }
    UWORD FirstMatrixPan() const { return UWORD(mFirstMatrixOn + 3 * NUMBER_OF_BUSES); }
    UWORD FirstLevelMethod(bool matrix) const { return matrix ? FirstMatrixLevel() : UWORD(P_FIRST_SEND_LEVEL); }

    // True when the message is one of the send blocks, taken or refused here.
    bool TakeSendParameter(const cTVNetMessage& message);
    bool IsSendMix() const { return IsAuxOrFXSend(mMixChannelType) || IsMatrixMix(); }
    bool IsMatrixMix() const { return IsMatrix(mMixChannelType); }
    bool ShowsSendOnFader() const;
    UBYTE CurrentBus() const { return mMixChannelByte < NUMBER_OF_BUSES ? mMixChannelByte : 0; }
    UWORD* CurrentSendLevels() { return IsMatrixMix() ? mMatrixLevels : mSendLevels; }
    const UWORD* CurrentSendLevels() const { return IsMatrixMix() ? mMatrixLevels : mSendLevels; }
    UWORD CurrentSendLevel() const { return CurrentSendLevels()[CurrentBus()]; }
    void StoreCurrentSendLevel(UWORD value);
    // The fader follows a new rotary function: the main level under the sends, else the selected send.
    void ShowFaderOfRotaryFunction();
    void ShowFader(cChannelListener* only);
    void ShowMixState(cChannelListener* only, bool connecting);

    bool mGroupAssigns[NUMBER_OF_BUSES] = {};
    bool mSendOn[NUMBER_OF_BUSES] = {};
    bool mSendPre[NUMBER_OF_BUSES] = {};
    UWORD mSendLevels[NUMBER_OF_BUSES] = {};
    UWORD mSendPans[NUMBER_OF_BUSES] = {};
    bool mMatrixOn[NUMBER_OF_BUSES] = {};
    bool mMatrixPre[NUMBER_OF_BUSES] = {};
    UWORD mMatrixLevels[NUMBER_OF_BUSES] = {};
    UWORD mMatrixPans[NUMBER_OF_BUSES] = {};

private:
    void NewSwitch(bool* flags, UBYTE bus, bool on, bool pre);
    void NewSendLevel(UWORD* levels, UBYTE bus, UWORD value, bool matrix);
    void NewSendPan(UWORD* pans, UBYTE bus, UWORD value, bool matrix);
    void FlipSwitch(bool* flags, UWORD first, bool pre);
    bool SetPan(UWORD* pans, UWORD first, UWORD value, UBYTE bus);
    void SetFlag(bool* flags, UWORD first, bool on, UBYTE bus);
    void SetLevel(UWORD* levels, UWORD first, UWORD value, UBYTE bus);

    const UWORD mFirstMatrixOn;
};
