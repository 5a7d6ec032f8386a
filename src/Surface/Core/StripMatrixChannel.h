#pragma once

#include "Surface/Core/MixStrip.h"

// The surface strip of one mono or stereo matrix bus. It mirrors the on and
// pre switches of every source that can feed the matrix (the group, FX send,
// aux and main buses, the inputs and the FX returns); with its own mix
// selected its on and pre keys switch all of them at once.
class cStripMatrixChannel : public cMixStrip
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 638;
    static constexpr int NUMBER_OF_INPUTS = 128;
    static constexpr int NUMBER_OF_FX_RETURN_ENTRIES = 32;

    enum eMatrixParameter : UWORD
    {
        P_FIRST_MIX_ON = 0x103B,
        P_FIRST_MIX_PRE = 0x107B,
        P_FIRST_INPUT_ON = 0x113E,
        P_FIRST_INPUT_PRE = 0x11BE,
        P_FIRST_FX_RETURN_ON = 0x123E,
        P_FIRST_FX_RETURN_PRE = 0x125E,
        P_LAST = 0x127D
    };

    cStripMatrixChannel(const char* name, sStripConfig config, cBankSwitcherManager* manager,
                        cReridOdoDiscoveryObjectBase* rackDiscovery, cCX5000ChannelMapperDiscovery* channelMapper,
                        cQSnakeStatusManager* surfaceStatus, cQSnakeStatusManager* rackStatus,
                        cPortBSocketType** socketTypes);
    ~cStripMatrixChannel() override;

    void EntrypointMessage(cTVNetMessage& message) override;
    void Connect(cChannelListener* listener) override;
    void SelectMixChannel(eChannelStripType type, UBYTE number, UBYTE bus) override;
    void RotaryFunctionChange() override;
    void SurfacePanRotary(UWORD value, cChannelListener* source) override;
    void ToggleOn(cChannelListener* source) override;
    void TogglePre() override;
    void UpdateFaderGainString() override;
    bool GetPanValue(UWORD& value) const override;

    void SetGlobalAssign(bool on);
    void SetGlobalPre(bool pre);
    // The buses 0 to count - 1 that can feed a matrix.
    UBYTE GetSourceMixCount() const { return mSourceMixCount; }
    bool GetMixOn(UBYTE bus) const { return bus < NUMBER_OF_BUSES && mMixOn[bus]; }
    bool GetMixPre(UBYTE bus) const { return bus < NUMBER_OF_BUSES && mMixPre[bus]; }
    bool GetInputOn(UBYTE input) const { return input < NUMBER_OF_INPUTS && mInputOn[input]; }
    bool GetInputPre(UBYTE input) const { return input < NUMBER_OF_INPUTS && mInputPre[input]; }
    bool GetFXReturnOn(UBYTE entry) const { return entry < NUMBER_OF_FX_RETURN_ENTRIES && mFXReturnOn[entry]; }
    bool GetFXReturnPre(UBYTE entry) const { return entry < NUMBER_OF_FX_RETURN_ENTRIES && mFXReturnPre[entry]; }

private:
    void CreateMatrixStripAssignments();
    void SetAll(bool on, bool pre);
    void ShowMixState(cChannelListener* only);

    bool mMixOn[NUMBER_OF_BUSES] = {};
    bool mMixPre[NUMBER_OF_BUSES] = {};
    bool mInputOn[NUMBER_OF_INPUTS] = {};
    bool mInputPre[NUMBER_OF_INPUTS] = {};
    bool mFXReturnOn[NUMBER_OF_FX_RETURN_ENTRIES] = {};
    bool mFXReturnPre[NUMBER_OF_FX_RETURN_ENTRIES] = {};
    bool mGlobalAssign = false;
    bool mGlobalPre = true;
    UBYTE mSourceMixCount = 0;
};
