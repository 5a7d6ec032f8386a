#pragma once

#include "QZTCommon/GigaVNXConnection.h"
#include "Surface/Core/ChannelStripControl.h"

class cCX5000ChannelMapperDiscovery;
class cPortBSocketType;
class cQSnakeStatusManager;
struct sAudioSource;

// The surface strip of one input channel or stereo input pair: it follows the
// channel's values on the rack through its links, chooses the preamp or the
// digital trim its gain rotary drives, and edits the channel's level, sends,
// pans and custom rotary values from the controls it is shown on.
class cStripInputChannel : public cChannelStripControl
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 646;
    static constexpr int NUMBER_OF_BUSES = 64;
    static constexpr int PATH_SIZE = 128;

    enum eInputParameter : UWORD
    {
        P_PREAMP_PAD = 0x1031,
        P_COMPRESSOR_THRESHOLD = 0x1035,
        P_FIRST_GROUP_ASSIGN = 0x103B,
        P_FIRST_SEND_ON = 0x107B,
        P_FIRST_SEND_PRE = 0x10BB,
        P_FIRST_SEND_LEVEL = 0x10FB,
        P_FIRST_SEND_PAN = 0x113B,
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
    void NoSendsOnFadersChanged() override;
    void ChannelColoursChanged() override;
    void UpdateFaderGainString() override;
    void UpdateMainOn() override;
    bool IsMainPan() override;
    bool GetPanValue(UWORD& value) const;

    void SurfaceGainRotary(UWORD value, cChannelListener* source) override;
    void SurfacePanRotary(UWORD value, cChannelListener* source) override;
    void SurfaceSORRotary(UWORD value, cChannelListener* source) override;
    void SurfaceFader(UWORD value, cChannelListener* source) override;
    void PerformCustomRotaryFunction(eCustomRotaryId id, cChannelListener* source, UWORD value) override;
    void ToggleOn(cChannelListener* source) override;
    void TogglePre() override;

    void SetDirectOut(UWORD level) { StoreAndPublish(mDirectOutLevel, P_DIRECT_OUT, level); }
    void SetCompressorThreshold(UWORD value) { StoreAndPublish(mCompressorThreshold, P_COMPRESSOR_THRESHOLD, value); }
    void SetGateThreshold(UWORD value) { StoreAndPublish(mGateThreshold, P_GATE_THRESHOLD, value); }
    void SetGateDepth(UWORD value) { StoreAndPublish(mGateDepth, P_GATE_DEPTH, value); }
    void SetHPFFrequency(UWORD value) { StoreAndPublish(mHPFFrequency, P_HPF_FREQUENCY, value); }
    void SetLPFFrequency(UWORD value) { StoreAndPublish(mLPFFrequency, P_LPF_FREQUENCY, value); }
    void SetAMMPriorityGain(UWORD value) { StoreAndPublish(mAMMPriorityGain, P_AMM_PRIORITY, value); }
    bool IsAuxPan() const { return mMixChannelType == STEREO_AUX_CHANNEL || mMixChannelType == STEREO_FX_SEND_CHANNEL; }
    bool IsMatrixPan() const { return mMixChannelType == STEREO_MATRIX_CHANNEL; }

    const char* GetSocketIDText() const { return mSocketIDText; }
    bool HasGainSource() const { return !mNoGainSource; }
    bool HasAnaloguePreAmp() const { return mHasMicPre; }
    UWORD GetMeterSource() const { return mMeterSource; }
    UWORD GetAuxSendLevel(UBYTE bus) const { return bus < NUMBER_OF_BUSES ? mAuxSendLevels[bus] : 0; }
    bool GetGroupAssign(UBYTE bus) const { return bus < NUMBER_OF_BUSES && mGroupAssigns[bus]; }
    bool GetAuxSendOn(UBYTE bus) const { return bus < NUMBER_OF_BUSES && mAuxSendOn[bus]; }
    bool GetAuxSendPre(UBYTE bus) const { return bus < NUMBER_OF_BUSES && mAuxSendPre[bus]; }
    UWORD GetAuxSendPan(UBYTE bus) const { return bus < NUMBER_OF_BUSES ? mAuxSendPans[bus] : 0; }
    bool GetMatrixOn(UBYTE bus) const { return bus < NUMBER_OF_BUSES && mMatrixSendOn[bus]; }
    bool GetMatrixPre(UBYTE bus) const { return bus < NUMBER_OF_BUSES && mMatrixSendPre[bus]; }
    UWORD GetMatrixLevel(UBYTE bus) const { return bus < NUMBER_OF_BUSES ? mMatrixSendLevels[bus] : 0; }
    UWORD GetMatrixPan(UBYTE bus) const { return bus < NUMBER_OF_BUSES ? mMatrixSendPans[bus] : 0; }

    // Mix-assignment setters for copy, paste and reset: assign and pre flags
    // are sent only when they change, levels always; a pan is refused while
    // its mix follows the strip's pan.
    void SetGroupAssign(bool on, UBYTE bus) { SetFlag(mGroupAssigns, P_FIRST_GROUP_ASSIGN, on, bus); }
    void SetAuxAssign(bool on, UBYTE bus) { SetFlag(mAuxSendOn, P_FIRST_SEND_ON, on, bus); }
    void SetAuxPre(bool on, UBYTE bus) { SetFlag(mAuxSendPre, P_FIRST_SEND_PRE, on, bus); }
    void SetAuxGain(UWORD value, UBYTE bus) { SetLevel(mAuxSendLevels, P_FIRST_SEND_LEVEL, value, bus); }
    bool SetAuxPan(UWORD value, UBYTE bus) { return SetPan(mAuxSendPans, P_FIRST_SEND_PAN, value, bus); }
    void SetMatrixAssign(bool on, UBYTE bus) { SetFlag(mMatrixSendOn, P_FIRST_MATRIX_ON, on, bus); }
    void SetMatrixPre(bool on, UBYTE bus) { SetFlag(mMatrixSendPre, P_FIRST_MATRIX_PRE, on, bus); }
    void SetMatrixGain(UWORD value, UBYTE bus) { SetLevel(mMatrixSendLevels, P_FIRST_MATRIX_LEVEL, value, bus); }
    bool SetMatrixPan(UWORD value, UBYTE bus) { return SetPan(mMatrixSendPans, P_FIRST_MATRIX_PAN, value, bus); }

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
    void ShowLowerDisplay(cChannelListener* only, eLowerDisplayType kind, UBYTE segments);
    void ShowMixState(cChannelListener* only, bool connecting);
    void ShowFader(cChannelListener* only);
    bool ShowsSendOnFader() const;
    bool IsSendMix() const;
    UBYTE CurrentBus() const { return mMixChannelByte < NUMBER_OF_BUSES ? mMixChannelByte : 0; }
    UWORD* CurrentSendLevels() { return IsMatrixMix() ? mMatrixSendLevels : mAuxSendLevels; }
    const UWORD* CurrentSendLevels() const { return IsMatrixMix() ? mMatrixSendLevels : mAuxSendLevels; }
    bool IsMatrixMix() const
    {
        return mMixChannelType == MONO_MATRIX_CHANNEL || mMixChannelType == STEREO_MATRIX_CHANNEL;
    }
    void StoreCurrentSendLevel(UWORD value);
    void UpdateSendRotaries(UBYTE bus, UWORD value, bool matrix);
    void StoreAndPublish(UWORD& member, UWORD method, UWORD value);
    void SetFlag(bool* flags, UWORD first, bool on, UBYTE bus);
    void SetLevel(UWORD* levels, UWORD first, UWORD value, UBYTE bus);
    bool SetPan(UWORD* pans, UWORD first, UWORD value, UBYTE bus);
    void ApplyCustomValue(int mode, UWORD value);
    void NewCustomValue(int mode, UWORD& member, const cTVNetMessage& message);
    void NewPreAmpTrimLevel(const cTVNetMessage& message);
    void NewSwitch(bool* flags, UBYTE bus, bool on, bool pre);
    void NewSendLevel(UWORD* levels, UBYTE bus, UWORD value, bool matrix);
    void NewSendPan(UWORD* pans, UBYTE bus, UWORD value, bool matrix);
    void NewMeterSource(const cTVNetMessage& message, bool amm);
    void NewAMMActiveInput(bool on);
    void TrimOnSurface(bool on);
    // Unlinks the gain source, applies the change, and links it again.
    template <typename tChange> void RelinkPreAmp(tChange change);
    void ChooseRackPreAmp(const sAudioSource& source, eGigaVNXConnection connection, UBYTE remove);
    void ChooseSurfacePreAmp(UWORD number, UBYTE remove);
    void UsePreAmp(const char* name, const char* partner);
    void LinkSocketSafe(const char* prefix, const char* manager, UWORD base, UBYTE index, UBYTE remove);
    bool TrimOrVSC() const { return mTrimOnSurface || mVirtualSoundCheckActive; }
    void LinkSendsOfMixes(UBYTE remove);
    void LinkMatrixSends(UBYTE remove);
    void LinkRack(const char* format, int number, UWORD sourceMethod, UWORD method, UBYTE remove, bool twoWay,
                  bool sync = true);

    cCX5000ChannelMapperDiscovery* mChannelMapper;
    cQSnakeStatusManager* mSurfaceQSnakeStatus;
    cQSnakeStatusManager* mRackQSnakeStatus;
    UWORD mAuxSendLevels[NUMBER_OF_BUSES] = {};
    UWORD mAuxSendPans[NUMBER_OF_BUSES] = {};
    bool mAuxSendOn[NUMBER_OF_BUSES] = {};
    bool mAuxSendPre[NUMBER_OF_BUSES] = {};
    bool mGroupAssigns[NUMBER_OF_BUSES] = {};
    UWORD mMatrixSendLevels[NUMBER_OF_BUSES] = {};
    UWORD mMatrixSendPans[NUMBER_OF_BUSES] = {};
    bool mMatrixSendOn[NUMBER_OF_BUSES] = {};
    bool mMatrixSendPre[NUMBER_OF_BUSES] = {};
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
