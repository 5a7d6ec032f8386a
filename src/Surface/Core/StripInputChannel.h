#pragma once

#include "QZTCommon/GigaVNXConnection.h"
#include "Surface/Core/SourceChannelStrip.h"

class cCX5000ChannelMapperDiscovery;
class cPortBSocketType;
class cQSnakeStatusManager;
struct sAudioSource;

// The surface strip of one input channel or stereo input pair: it follows the
// channel's values on the rack through its links, chooses the preamp or the
// digital trim its gain rotary drives, and edits the channel's level, sends,
// pans and custom rotary values from the controls it is shown on.
class cStripInputChannel : public cSourceChannelStrip
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 646;
    static constexpr int PATH_SIZE = 128;

    enum eInputParameter : UWORD
    {
        P_COMPRESSOR_THRESHOLD = 0x1035,
        P_DIRECT_OUT = 0x117B,
        P_TRIM_ON_SURFACE = 0x117C,
        P_HPF_FREQUENCY = 0x117D,
        P_LPF_FREQUENCY = 0x117E,
        P_GATE_THRESHOLD = 0x117F,
        P_GATE_DEPTH = 0x1180,
        P_METER_SOURCE = 0x1181,
        P_AMM_PRIORITY = 0x1182,
        P_AMM_MODE = 0x1183,
        P_AMM_ACTIVE_INPUT = 0x1184,
        P_FIRST_MATRIX_ON = 0x1185,
        P_FIRST_MATRIX_PRE = 0x11C5,
        P_FIRST_MATRIX_LEVEL = 0x1205,
        P_FIRST_MATRIX_PAN = 0x1245,
        P_AMM_METER_SOURCE = 0x1285
    };

    cStripInputChannel(const char* name, sStripConfig config, cBankSwitcherManager* manager,
                       cReridOdoDiscoveryObjectBase* rackDiscovery, cCX5000ChannelMapperDiscovery* channelMapper,
                       cQSnakeStatusManager* surfaceStatus, cQSnakeStatusManager* rackStatus,
                       cPortBSocketType** socketTypes);
    ~cStripInputChannel() override;

    void EntrypointMessage(cTVNetMessage& message) override;

    void SetSocketIDString();
    void NewIPChannelPatch() { SetSocketIDString(); }
    void CreateAssignments(UBYTE remove);
    void CreateChannelMeterAssignments(UBYTE remove);
    void CreatePAFLAssignments(UBYTE remove, UBYTE paflNumber) override;
    void CreatePreAmpAssignments(UBYTE remove, eGigaVNXConnection connection);
    void LinkInputPreAmp(eGigaVNXConnection connection, UBYTE remove);
    void LinkSurfacePreAmps(eGigaVNXConnection connection, UBYTE remove);
    void VirtualSoundCheckActiveChanged();
    // With the gain rotary on gain and no gain source, the rotary shows nothing.
    void RefreshRotaryWithoutGainSource();

    void Connect(cChannelListener* listener) override;
    void SelectMixChannel(eChannelStripType type, UBYTE number, UBYTE bus) override;
    void RotaryFunctionChange() override;
    void NewRotaryMode(eCustomRotaryId id) override;
    void ChannelColoursChanged() override;

    void SurfaceGainRotary(UWORD value, cChannelListener* source) override;
    void SurfacePanRotary(UWORD value, cChannelListener* source) override;
    void PerformCustomRotaryFunction(eCustomRotaryId id, cChannelListener* source, UWORD value) override;

    void SetDirectOut(UWORD level) { StoreAndPublish(mDirectOutLevel, P_DIRECT_OUT, level); }
    void SetCompressorThreshold(UWORD value) { StoreAndPublish(mCompressorThreshold, P_COMPRESSOR_THRESHOLD, value); }
    void SetGateThreshold(UWORD value) { StoreAndPublish(mGateThreshold, P_GATE_THRESHOLD, value); }
    void SetGateDepth(UWORD value) { StoreAndPublish(mGateDepth, P_GATE_DEPTH, value); }
    void SetHPFFrequency(UWORD value) { StoreAndPublish(mHPFFrequency, P_HPF_FREQUENCY, value); }
    void SetLPFFrequency(UWORD value) { StoreAndPublish(mLPFFrequency, P_LPF_FREQUENCY, value); }
    void SetAMMPriorityGain(UWORD value) { StoreAndPublish(mAMMPriorityGain, P_AMM_PRIORITY, value); }

    const char* GetSocketIDText() const { return mSocketIDText; }
    bool HasGainSource() const { return !mNoGainSource; }
    bool HasAnaloguePreAmp() const { return mHasMicPre; }
    UWORD GetMeterSource() const { return mMeterSource; }

protected:
    bool ShowsMainAssign(bool connecting) const override;
    void UpdateSendCustomRotaries(UBYTE bus, bool matrix, UWORD value, eSendLevelSource source) override;

private:
    // How a rotary function or custom rotary mode shows on the strip.
    struct sRotaryView
    {
        bool mControls = false;
        bool mCondition = false;
        UWORD mValue = 0;
        UWORD mLower = 0;
        UWORD mUpper = 0;
        bool mCoarse = false;
        eChannelRotaryType mType = ROTARY_TYPE_NONE;
        eLowerDisplayType mDisplay = LOWER_DISPLAY_OFF;
        int mPermission = -1;
        UWORD mMethod = 0;
        bool mSend = false;
        sChannelStripKey mKey;
        UBYTE mBus = 0;
    };

    int CustomMode(int id) const;
    sRotaryView CustomRotaryView(eCustomRotaryId id) const;
    sRotaryView FunctionView() const;
    // Shows the view's rotary type and lower display on one listener, or on all with none.
    void ShowRotaryView(const sRotaryView& view, cChannelListener* only);
    void StoreAndPublish(UWORD& member, UWORD method, UWORD value);
    void ApplyCustomValue(int mode, UWORD value);
    void NewCustomValue(int mode, UWORD& member, const cTVNetMessage& message);
    void NewPreAmpTrimLevel(const cTVNetMessage& message);
    void NewMeterSource(const cTVNetMessage& message, bool amm);
    void NewAMMActiveInput(bool on);
    void TrimOnSurface(bool on);
    // Unlinks the gain source, applies the change, and links it again.
    template <typename tChange> void RelinkPreAmp(tChange change);
    void ChooseRackPreAmp(const sAudioSource& source, eGigaVNXConnection connection, UBYTE remove);
    void ChooseSurfacePreAmp(UWORD number, UBYTE remove);
    void UsePreAmp(const char* name, const char* partner);
    bool TrimOrVSC() const { return mTrimOnSurface || mVirtualSoundCheckActive; }
    void LinkSendsOfMixes(UBYTE remove);
    void LinkMatrixSends(UBYTE remove);

    cCX5000ChannelMapperDiscovery* mChannelMapper;
    cQSnakeStatusManager* mSurfaceQSnakeStatus;
    cQSnakeStatusManager* mRackQSnakeStatus;
    bool mTrimOnSurface = false;
    bool mVirtualSoundCheckActive = false;
    UWORD mCompressorThreshold = 0x5200;
    UWORD mGateThreshold = 0x3800;
    UWORD mGateDepth = 0x8000;
    UWORD mHPFFrequency = 0x29CB;
    UWORD mLPFFrequency = 0x29CB;
    UWORD mAMMPriorityGain = 0x7100;
    bool mAMMMode = false;
    bool mAMMActiveInput = false;
    UWORD mMeterSource = 0x1209;
    UWORD mAMMMeterSource = 0x1009;
    cPortBSocketType** mSocketTypes;
    UWORD mDirectOutLevel = 0;
    bool mNoGainSource = true;
    // The right-hand preamp a stereo strip's gain drives, empty when none.
    char mPartnerPreAmpName[PATH_SIZE] = {};
    char mPreAmpName[PATH_SIZE] = {};
};
