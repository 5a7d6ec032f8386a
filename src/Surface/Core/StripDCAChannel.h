#pragma once

#include "Surface/Core/ChannelStripControl.h"
#include "Surface/Core/MCAActivationManager.h"
#include "Surface/Core/SpillSourceStripInterface.h"

// The surface strip of one DCA group. While the activation manager allows it
// and an aux or matrix is selected, it acts as an MCA: its fader starts at
// 0 dB and each move sends the change of gain to the rack, which trims the
// members' sends to that mix.
class cStripDCAChannel : public cChannelStripControl, public cSpillSourceStripInterface
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 62;
    static constexpr UWORD MCA_ZERO = 0x8000;
    static constexpr UWORD MCA_FADER_CENTRE = 127;
    static constexpr int BOTTOM_TEXT_SIZE = 5;
    static constexpr UWORD MCA_DELTA_LENGTH = 4;
    // The mix LED flashes on for the first FLASH_ON_TICKS of every FLASH_PERIOD_TICKS.
    static constexpr UBYTE FLASH_ON_TICKS = 25;
    static constexpr UBYTE FLASH_PERIOD_TICKS = 51;

    enum eDCAParameter : UWORD
    {
        P_MCA_MODE = 0x103B,
        P_MCA_ACTIVATION_STATE = 0x103C,
        P_MCA_DELTA = 0x103D
    };

    cStripDCAChannel(const char* name, sStripConfig config, cBankSwitcherManager* manager,
                     cReridOdoDiscoveryObjectBase* rackDiscovery);
    ~cStripDCAChannel() override;

    void EntrypointMessage(cTVNetMessage& message) override;
    void ActionTick() override;
    void Connect(cChannelListener* listener) override;
    void SelectMixChannel(eChannelStripType type, UBYTE number, UBYTE channelByte) override;
    void RotaryFunctionChange() override;
    void NewRotaryMode(eCustomRotaryId id) override;
    void CreatePAFLAssignments(UBYTE remove, UBYTE pafl) override;
    void SurfaceFader(UWORD gain, cChannelListener* source) override;
    void SurfaceFaderRaw(UWORD position, cChannelListener* source) override;
    void SurfaceMute(bool on, cChannelListener* source) override;
    void SurfacePAFL(bool on, cChannelListener* source) override;

    void SetMixFlashing(bool on) override;
    // Switches between DCA and MCA mode by the activation rule.
    void SetMCAMode(bool flag, eMCAActivationState state);
    // Back to 0 dB; in MCA mode the fader and its text follow.
    void SetMCAToZero();
    // The selected mix's name shows under an MCA.
    void CurrentMixNameChanged();
    const char* GetBottomText() const { return mBottomText; }
    UWORD GetMCALevel() const { return mMCAFaderValue; }
    bool IsMixFlashing() const { return mMixFlashing; }

    // The gain change from one MCA level to the next, held within the gain word.
    static UWORD MCADelta(UWORD previous, UWORD next);

protected:
    void ReridOdoNewMainGain(cTVNetMessage& message) override;
    void ReridOdoNewMainMute(cTVNetMessage& message) override;
    void ReridOdoNewPAFL(cTVNetMessage& message) override;

private:
    void CreateAssignments();
    void LinkRackToStrip(const char* object, UWORD sourceMethod, UWORD method, bool twoWay, UBYTE remove = 0);
    bool IsAuxOrMatrixSelected() const;
    bool IsKnownMixType() const;
    bool LevelRotarySelected() const;
    void ShowRotaryFunction();
    void ShowModeOnListener(cChannelListener* listener);
    void ShowMixControls(cChannelListener* listener);
    // In MCA mode the fader restarts at 0 dB in the middle of its travel.
    void RestartMCAFader();
    void UpdateBottomText();

    bool mMixFlashing = false;
    UBYTE mFlashCounter = 0;
    bool mMCAModeFlag = false;
    eMCAActivationState mActivationState = MCA_ACTIVATION_OFF;
    char mBottomText[BOTTOM_TEXT_SIZE] = {};
};
