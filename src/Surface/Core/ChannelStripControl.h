#pragma once

#include "QZTCommon/MixerConfigurationSettings.h"
#include "QZTCommon/Surface/LCDBacklightColours.h"
#include "Surface/Core/StripConfig.h"
#include "Surface/Core/SurfaceStripTypes.h"
#include "TVNet/Core/NetObject.h"

#include <cstddef>
#include <vector>

class cBankSwitcherManager;
class cChannelListener;
class cReridOdoDiscoveryObjectBase;

// The surface's model of one channel: what its physical strip shows, the
// engine's values arriving on its parameters, and the listeners of the bank
// positions that show it (one strip may be shown on several positions).
class cChannelStripControl : public cNetObject
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 0x3B;
    static constexpr int NUMBER_OF_DCAS = 24;
    static constexpr UWORD NOTIFICATION_PAN_NOT_ALLOWED = 3;
    static constexpr int NAME_SIZE = 9;
    static constexpr int TEXT_SIZE = 7;
    static constexpr SWORD METER_FLOOR = SWORD(0xA000);

    // Gain rotary ranges: a mic preamp's gain, else the trim.
    static constexpr UWORD MIC_PRE_GAIN_LOWER = 0x8500;
    static constexpr UWORD MIC_PRE_GAIN_UPPER = 0xBC00;
    static constexpr UWORD TRIM_LOWER = 0x6800;
    static constexpr UWORD TRIM_UPPER = 0x9800;
    static constexpr UWORD PAN_LOWER = 0;
    static constexpr UWORD PAN_UPPER = 74;
    static constexpr UWORD PAN_CENTRE = 37;
    static constexpr UWORD WIDTH_UPPER = 100;
    static constexpr UWORD LEVEL_ROTARY_LOWER = 0x5800;
    static constexpr UWORD LEVEL_ROTARY_UPPER = 0x8A00;

    enum eParameter : UWORD
    {
        P_MAIN_LEVEL = 0x1000,
        P_MAIN_ASSIGN = 0x1001,
        P_MAIN_MONO_ASSIGN = 0x1002,
        P_MUTE = 0x1003,
        P_IMAGE_CONTROL_1 = 0x1004,
        P_IMAGE_CONTROL_2 = 0x1005,
        P_MAIN_LCR_MODE = 0x1006,
        P_MAIN_DIVERGENCE = 0x1007,
        P_LFE_SEND = 0x1008,
        P_NON_LFE_LEVEL = 0x1009,
        P_METER_MONO_LEFT = 0x100A,
        P_METER_RIGHT = 0x100B,
        P_GATE_TYPE = 0x100C,
        P_GATE_GR = 0x100D,
        P_GATE_ENABLED = 0x100E,
        P_COMP_GR = 0x100F,
        P_COMP_ENABLED = 0x1010,
        P_PEAK_MONO_LEFT = 0x1011,
        P_PEAK_RIGHT = 0x1012,
        P_PAFL = 0x1013,
        P_DCA_MUTED = 0x1014,
        P_SCENE_SAFE = 0x1015,
        P_FIRST_DCA_ASSIGN = 0x1016,
        P_LAST_DCA_ASSIGN = 0x102D,
        P_WEDGE_ON = 0x102E,
        P_IEM_ON = 0x102F,
        P_PREAMP = 0x1030,
        P_PREAMP_PAD = 0x1031,
        P_NAME = 0x1032,
        P_COLOUR = 0x1033,
        P_PREAMP_SCENE_SAFE = 0x1034,
        P_COMP_TYPE = 0x1036,
        P_MIX_LED = 0x1037,
        P_STEREO_WIDTH = 0x1038,
        P_STEREO_IMAGE_MODE = 0x1039,
        P_GEQ_TYPE = 0x103A
    };

    cChannelStripControl(const char* name, UWORD parameters, bool addToScan, sStripConfig config,
                         cBankSwitcherManager* manager, cReridOdoDiscoveryObjectBase* rackDiscovery);
    ~cChannelStripControl() override;

    void EntrypointMessage(cTVNetMessage& message) override;

    // Attaches the listener (moving it from any other strip) and pushes the
    // whole state to its position.
    virtual void Connect(cChannelListener* listener);
    virtual void SelectMixChannel(eChannelStripType type, UBYTE number, UBYTE channelByte);
    virtual void RotaryFunctionChange() {}
    virtual void NewRotaryMode(eCustomRotaryId) {}
    virtual void NoSendsOnFadersChanged() {}
    virtual void NewOutputPatch() {}
    virtual void ChannelColoursChanged() {}
    virtual void CreatePAFLAssignments(UBYTE, UBYTE) {}
    virtual void SurfaceGainRotary(UWORD, cChannelListener*) {}
    virtual void SurfacePanRotary(UWORD, cChannelListener*) {}
    virtual void SurfaceCustomRotaryValue(eCustomRotaryId id, UWORD value, cChannelListener* source);
    virtual void PerformCustomRotaryFunction(eCustomRotaryId id, cChannelListener* source, UWORD value);
    virtual void SurfaceSORRotary(UWORD, cChannelListener*) {}
    virtual void SurfaceFader(UWORD gain, cChannelListener* source);
    virtual void SurfaceFaderRaw(UWORD, cChannelListener*) {}
    virtual void SurfaceMute(bool on, cChannelListener* source);
    virtual void SurfacePAFL(bool on, cChannelListener* source);
    virtual void SurfaceMix(bool on, cChannelListener* source);
    virtual void ToggleOn(cChannelListener*) {}
    virtual void TogglePre() {}
    virtual void SurfaceSceneSafe(bool on, cChannelListener* source);
    virtual void SurfaceTalkback(bool on, cChannelListener* source);
    virtual void UpdateMainOn() {}
    virtual const char* GetCurrentTextDisplay();
    virtual void UpdateFaderGainString();
    virtual bool IsMainPan() { return true; }
    // The pan the pan rotary shows for the selected mix; false where there is none.
    virtual bool GetPanValue(UWORD&) const { return false; }

    // Setters of the copy/paste/reset manager and the strip types: store and publish.
    void SetMainGain(UWORD gain);
    void SetMainAssign(bool on);
    void SetMainMonoAssign(bool on);
    // A DCA number outside the 24 DCAs is traced and dropped.
    void SetDCAAssign(bool on, UBYTE dca);
    void SetWedgeAssign(bool on);
    void SetIEMAssign(bool on);
    void SetMainPan(UWORD pan) { SetImageControl1(pan); }
    void SetImageControl1(UWORD value);
    void SetImageControl2(UWORD value);
    void SetMainLCRMode(UBYTE mode);
    // The member keeps the low byte; the whole word is published.
    void SetMainDivergence(UWORD divergence);
    void SetMainLFESend(UWORD level);
    void SetMainNonLFELevel(UWORD level);
    void SetPreAmp(UWORD value);
    void SetStereoWidth(UWORD width);
    void SendMixLEDMessage(bool on);

    // Rotary label, LED colour and type, told to every listener.
    void SetRotaryTypeNameColour(eChannelRotaryType type, eCustomRotaryId id);
    void SetRotarySendTypeNameColour(const sChannelStripKey& key);
    const char* GetRotaryFunctionName() const { return mRotaryFunctionName; }
    eRGBLEDColours GetRotaryColour() const { return mRotaryColour; }

    // A preamp's scene safe on an I/O card follows the strip's, and the
    // strip's reaches the socket's pair.
    void LinkIOCardSceneSafe(const char* prefix, const char* object, UWORD base, UBYTE channel, UBYTE remove);

    bool IsStereoWidthMode() const;
    static bool IsDivergenceValidForMainMixMode(eMainMixMode mode);
    // Whether the strip rotary can set the threshold of a compressor or gate type.
    static bool CompressorTypeHasSurfaceThresholdControl(ULONG type);
    static bool GateTypeHasSurfaceThresholdControl(ULONG type);
    eChannelStripType GetMixType(UBYTE bus) const;
    // For a bus known to be an FX send or an aux.
    eChannelStripType GetAuxType(UBYTE bus) const;
    bool GetDCAAssign(UBYTE dca) const { return dca < NUMBER_OF_DCAS && mDCAAssigns[dca]; }

    void ToggleMainOn(cChannelListener* source);
    void ToggleDCAOn();
    void ToggleWedgeOn();
    void ToggleIEMOn();
    void UpdateMixOnAndSafeIcon();
    void SceneSafeAssignChanged() { UpdateMixOnAndSafeIcon(); }
    void TalkbackAssignChanged() { UpdateMixOnAndSafeIcon(); }
    void FreezeAssignOff() { UpdateMixOnAndSafeIcon(); }
    void ViewChanged();
    void SetDSPChannelString();
    // The position's top label names the strip's kind; inputs and DCAs keep theirs.
    void SetChannelStripTypeText(cChannelListener* listener);
    void UpdateListenersOfMixFlash(bool on);
    const char* GetDSPChannelText() const { return mDSPChannelText; }
    bool UsingMainMonoAssign(UBYTE number) const;

    // Texts a strip shows while a control moves, and the eyebrow's segments.
    static void GainValueText(UWORD gain, char* buffer, size_t size);
    static void PanValueText(UWORD pan, char* buffer, size_t size, char below = 'L', char above = 'R');
    static void FrequencyValueText(double hertz, char* buffer, size_t size);
    // Divergence runs 0 to 74 and shows as a percentage.
    static void DivergenceValueText(UWORD divergence, char* buffer, size_t size);
    static void StereoWidthValueText(UWORD width, char* buffer, size_t size);
    // "%5d" of half the value, for the MIDI strip's faders.
    static char* MIDIToString(UWORD value, char* buffer, size_t size);
    static UBYTE CCValueToSegmentCount(UWORD lower, UWORD upper, UWORD value, bool levelType);

    void ListenerConnected(cChannelListener* listener);
    void ListenerDisconnected(cChannelListener* listener);
    const std::vector<cChannelListener*>& GetListeners() const { return mChannelListeners; }

    const sStripConfig& GetStripConfig() const { return mStripConfig; }
    const char* GetChannelName() const { return mName; }
    UWORD GetMainGain() const { return mMainGain; }
    bool GetMainAssign() const { return mMainAssign; }
    bool GetMainMonoAssign() const { return mMainMonoAssign; }
    UWORD GetImageControl1() const { return mImageControl1; }
    UWORD GetImageControl2() const { return mImageControl2; }
    UBYTE GetMainLCRMode() const { return mMainLCRMode; }
    UBYTE GetMainDivergence() const { return mMainDivergence; }
    UWORD GetMainLFESend() const { return mMainLFESend; }
    UWORD GetMainNonLFELevel() const { return mMainNonLFELevel; }
    bool IsStereo() const { return mStereo; }
    eMainMixMode GetMainMixMode() const { return MainMixMode(); }
    eChannelStripType GetMixChannelType() const { return mMixChannelType; }
    UBYTE GetMixChannelNumber() const { return mMixChannelNumber; }
    eChannelStripType GetStripType() const { return mStripConfig.mStripType; }
    UBYTE GetStripNumber() const { return mStripConfig.mStripNumber; }
    UBYTE GetDSPChannel() const { return mDSPChannel; }
    bool IsPeaking() const { return mPeaking; }
    bool IsMCAActive() const { return mMCAActive; }
    UWORD GetMCAFaderValue() const { return mMCAFaderValue; }
    bool IsMuted() const { return mMuted; }
    bool GetPAFL() const { return mPAFL; }
    bool GetMixOn() const { return mMixOn; }
    bool IsMutedByDCA() const { return mMutedByDCA; }
    ULONG GetGEQType() const { return mGEQType; }
    eChannelRotaryType GetRotaryType() const { return mRotaryType; }

    // Set by the strip types from the channel they drive.
    void SetHasMicPre(bool hasMicPre) { mHasMicPre = hasMicPre; }
    void SetStereo(bool stereo) { mStereo = stereo; }

protected:
    // The sync and direction arguments of the strips' links.
    static constexpr bool SYNC = true;
    static constexpr bool NO_SYNC = false;
    static constexpr bool TWO_WAY = true;
    static constexpr bool ONE_WAY = false;
    // Values of RotaryFunction() that are not custom rotaries.
    static constexpr ULONG FUNCTION_GAIN = 0;
    static constexpr ULONG FUNCTION_PAN = 1;
    static constexpr ULONG FUNCTION_SENDS = 6;
    // Values of View().
    static constexpr ULONG VIEW_FADER_LEVEL = 1;
    static constexpr ULONG VIEW_SOCKET = 2;
    static constexpr ULONG VIEW_DSP_CHANNEL = 3;

    static constexpr UBYTE LCR_MODE_DIVERGENCE = 2;
    static constexpr UWORD PAD_DROP = 0x1400;

    // The objects, the rack's and the surface's, that several kinds of strip link to.
    static constexpr const char* INPUT_MIXER = "Input Mixer";
    static constexpr const char* MIX_MIXER = "Mix Mixer";
    static constexpr const char* FX_RETURN_MIXER = "FX Return Mixer";
    static constexpr const char* METERING_REPEATER = "Metering Repeater";
    static constexpr const char* RACK_SCENE_SAFE_MANAGER = "Scene safe manager";
    static constexpr const char* SURFACE_SCENE_SAFE_MANAGER = "Surface Scene Safe Manager";
    // The rack's I/O slot preamps; the slot 2 name has no comma after the slot.
    static constexpr const char* RACK_SLOT_PREAMPS[] = {"ReridOdo Port B QSnake Analogue Input, Slot 1, Number %02d",
                                                        "ReridOdo Port B QSnake Analogue Input, Slot 2 Number %02d",
                                                        "ReridOdo Port B QSnake Analogue Input, Slot 3, Number %02d"};
    static constexpr UWORD RACK_SLOT_SAFE_BASES[] = {0x1198, 0x1218, 0x1298};

    static UBYTE LevelSegments(UWORD value, bool levelType = true);
    static UBYTE PanSegments(UWORD value);
    static bool IsAuxOrFXSend(eChannelStripType type);
    static bool IsMatrix(eChannelStripType type);
    // Type 9 and those past the IEMs name no kind of mix.
    static bool IsUnknownMixType(eChannelStripType type);

    // Calls link(bus, stereo) for each matrix with its first bus; the matrices
    // follow the groups, FX sends, auxes, mains and PAFL buses, mono ones first.
    template <typename tLink> static void ForEachMatrixBus(const sMixerConfigurationSettings& mixer, tLink link)
    {
        int bus = FirstMatrixBus(mixer);
        for (int matrix = 0; matrix < mixer.mNumberOfMonoMatrices; ++matrix)
        {
            link(bus++, false);
        }
        for (int matrix = 0; matrix < mixer.mNumberOfStereoMatrices; ++matrix, bus += 2)
        {
            link(bus, true);
        }
    }
    static int FirstMatrixBus(const sMixerConfigurationSettings& mixer);

    // Calls the operation on every listener but the source (none when it is null).
    template <typename tOperation> void ForListeners(const cChannelListener* source, tOperation operation)
    {
        for (cChannelListener* listener : mChannelListeners)
        {
            if (listener != source)
            {
                operation(listener);
            }
        }
    }
    void UpdateListenersFader(cChannelListener* source, UWORD gain);
    void UpdateListenersText(const char* text);
    void UpdateListenersOnIcon(bool on);
    // An id outside the four custom rotaries is traced and sends nothing.
    void UpdateListenersCustomRotaryValue(eCustomRotaryId id, const cChannelListener* source, UWORD value);
    void UpdateListenersOtherCustomRotaryValue(eCustomRotaryId id, eCustomRotaryMode mode, UWORD value);
    void UpdateListenersLowerDisplay(eLowerDisplayType kind, UBYTE segments);
    void UpdateListenersRotaryColour();
    void UpdateListenersRotaryFunctionName();
    void UpdateListenersRotaryType();
    // On the one listener, or on every listener with none.
    void ShowLowerDisplay(cChannelListener* only, eLowerDisplayType kind, UBYTE segments);
    // Every listener's pan rotary follows the selected mix's pan, where it has one.
    void UpdateListenersPanRotary();
    // Each custom rotary in the mode follows value; the one that is the strip
    // rotary's function also shows the eyebrow.
    void UpdateCustomRotariesOfMode(eCustomRotaryMode mode, UWORD value, eLowerDisplayType kind, UBYTE segments);
    bool IsCustomRotaryMode(int id, eCustomRotaryMode mode) const;
    ULONG RotaryFunction() const;
    void UpdateMemberOfDCAGroup();
    void DisplayGainValueText(cChannelListener* listener, UWORD gain);
    void DisplayPanValueText(cChannelListener* listener, UWORD pan);
    void DisplayFrontRearPanValueText(cChannelListener* listener, UWORD pan);
    void DisplayFrequencyValueText(cChannelListener* listener, UWORD frequency);
    void DisplayDivergenceValueText(cChannelListener* listener, UWORD divergence);
    void DisplayStereoWidthValueText(cChannelListener* listener, UWORD width);
    void DisplayValueText(cChannelListener* listener, const char* text);
    void PublishUBYTE(UWORD method, UBYTE value);
    void PublishUWORD(UWORD method, UWORD value);
    bool ShowValueTexts() const;
    ULONG View() const;
    eMainMixMode MainMixMode() const;

    // Rack objects are named after the rack discovery object's prefix.
    const char* RackPrefix() const;
    // The prefix, then the format printed with the number.
    void RackObjectName(char* buffer, size_t size, const char* format, int number = 0) const;
    // Queues a link from the source object's parameter to this strip's method.
    void LinkToStrip(const char* source, UWORD sourceMethod, UWORD method, UBYTE remove, bool sync, bool twoWay);
    // Links the rack object named by the prefix and the format printed with the number.
    void LinkRack(const char* format, int number, UWORD sourceMethod, UWORD method, UBYTE remove, bool twoWay,
                  bool sync = true);
    // The chosen preamp's socket safe on its I/O card, which the strip's scene safe then also drives.
    void LinkSocketSafe(const char* prefix, const char* manager, UWORD base, UBYTE socket, UBYTE remove);
    // The gain drives the chosen preamp and its pad, and a stereo strip's
    // right-hand preamp, where one is named, follows the gain.
    void LinkPreAmpPair(const char* preAmp, const char* rightPreAmp, UBYTE remove);
    // Every listener's gain rotary spans the mic preamp's gain, else the trim.
    void UpdateListenersGainRotaryRange();
    // For a strip without a gain source: a strip rotary on gain shows nothing.
    void ShowNoGainSource();
    bool NoSendsOnFaders() const;
    bool HasPermission(int permission) const;
    void PermissionBlocked() const;
    // True when the mix follows the strip's own pan: the user is told and the
    // pan in force is sent again on the send's parameter.
    bool FollowPanRefuses(UBYTE mix, UWORD method, UWORD pan);
    bool IsSelectedMix() const { return mMixChannelType == GetStripType() && mMixChannelNumber == GetStripNumber(); }

    virtual void ReridOdoNewMainGain(cTVNetMessage& message);
    virtual void ReridOdoNewMainMute(cTVNetMessage& message);
    virtual void ReridOdoNewPAFL(cTVNetMessage& message);

    std::vector<cChannelListener*> mChannelListeners;
    cBankSwitcherManager* mBankSwitcherManager;
    cReridOdoDiscoveryObjectBase* mReridOdoDiscovery;
    sStripConfig mStripConfig;
    UBYTE mDSPChannel = 0;
    UBYTE mLinkedDSPChannel = 0;
    eChannelStripType mMixChannelType = NO_CHANNEL;
    UBYTE mMixChannelNumber = 0;
    UBYTE mMixChannelByte = 0;
    eLCDBacklightColours mColour = LCD_BACKLIGHT_NO_COLOUR;
    bool mStereo = false;
    char mName[NAME_SIZE] = {};
    char mDSPChannelText[TEXT_SIZE] = {};
    char mSocketIDText[TEXT_SIZE] = {};
    char mFaderGainText[TEXT_SIZE] = {};
    bool mFaderOnMainLevel = true;
    UWORD mMainGain = 0;
    bool mMainAssign = false;
    bool mMainMonoAssign = false;
    bool mMuted = false;
    bool mMixOn = false;
    UWORD mImageControl1 = 0;
    UWORD mImageControl2 = 0;
    UBYTE mMainLCRMode = 0;
    UBYTE mMainDivergence = 0;
    UWORD mMainLFESend = 0;
    UWORD mMainNonLFELevel = 0;
    bool mMainSceneSafe = false;
    bool mPreAmpSceneSafe = true;
    bool mPAFL = false;
    bool mDCAAssigns[NUMBER_OF_DCAS] = {};
    bool mInDCAGroup = false;
    bool mMutedByDCA = false;
    bool mWedgeAssign = false;
    bool mIEMAssign = false;
    UWORD mPreAmp = 0;
    bool mPreAmpPad = false;
    bool mTalkbackAssigned = false;
    bool mPeaking = false;
    bool mPeakLeft = false;
    bool mPeakRight = false;
    SWORD mMeters[4] = {METER_FLOOR, METER_FLOOR, METER_FLOOR, METER_FLOOR};
    bool mGateGRActive = false;
    bool mGateEnabled = false;
    ULONG mGateType = 0;
    ULONG mGEQType = 0;
    SWORD mCompGRMeter = 0;
    bool mCompressorEnabled = false;
    ULONG mCompressorType = 0;
    bool mHasMicPre = false;
    bool mPreAmpSafeLinked = false;
    bool mPreAmpLinked = true;
    bool mMCAActive = false;
    UWORD mMCAFaderValue = 0x8000;
    UWORD mStereoWidth = 0;
    UBYTE mStereoImageMode = 0;
    eChannelRotaryType mRotaryType = ROTARY_TYPE_NONE;
    eRGBLEDColours mRotaryColour = RGB_LED_OFF;
    char mRotaryFunctionName[8] = {};

private:
    static constexpr int SEGMENTS = 31;

    bool HandleParameter(cTVNetMessage& message);
    void StorePeak(bool& peak, const cTVNetMessage& message);
    void NewMeter(const cTVNetMessage& message, bool right);
    void NewImageControl1(UWORD value);
    void NewImageControl2(UWORD value);
    void NewDivergenceOrLCRMode();
    void NewStereoWidth();
    void NewGEQType(UBYTE type);
    void NewWedgeOrIEM(bool& member, bool on, eChannelStripType mixType);
};
