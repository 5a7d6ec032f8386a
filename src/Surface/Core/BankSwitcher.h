#pragma once

#include "QZTCommon/Surface/SurfaceHardwareDiscoveryBase.h"
#include "ReridOdo/Core/RTAProcessedMeterData.h"
#include "Surface/Core/BankSwitcherSpillInterface.h"
#include "Surface/Core/ChannelListener.h"
#include "TVNet/Core/NetObject.h"

#include <memory>
#include <vector>

class cBankSwitcherManager;
class cChannelStripControl;
class cDisplayADriver;
class cNonVolatileStorageManager;
class cSurfaceChannels;
class cSwitchLEDUSBDriver;

// One fader bank of the surface: its strips, six layers of strip
// assignments kept in the storage image, the freeze layers, spill, the
// surface controls of its positions and the graphic EQ on its faders.
class cBankSwitcher : public cNetObject, public cBankSwitcherSpillInterface
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 1509;
    static constexpr UBYTE NUMBER_OF_LAYERS = 6;
    static constexpr UBYTE MAX_STRIPS = 12;
    static constexpr UBYTE NOT_FROZEN = 255;
    static constexpr UWORD SENTINEL_BEGINNING = 0xC0ED;
    static constexpr UWORD SENTINEL_END = 0xBABF;
    static constexpr UBYTE BANK_SWITCHER_VERSION = 1;
    static constexpr int NUMBER_OF_GEQ_BANDS = 28;
    static constexpr int NUMBER_OF_GEQ_PAGES = 4;
    static constexpr UBYTE INVALID_GEQ_BAND_INDEX = 255;
    static constexpr UWORD GEQ_ZERO_INDICACTION_LOWER_LIMIT = 0x7FE0;
    static constexpr UWORD GEQ_ZERO_INDICACTION_UPPER_LIMIT = 0x8020;
    static constexpr UWORD GEQ_FLAT = 0x8000;
    static constexpr UWORD MCA_FADER_CENTRE = 127;
    static constexpr UWORD RESET_FADER_POSITION = 196;
    static constexpr int NUMBER_OF_FX_FLAGS = 16;
    // Per-strip parameter blocks lie this far apart: the largest surface's strips.
    static constexpr UWORD STRIP_BLOCK = 36;

    enum eParameter : UWORD
    {
        P_COPY_SELECT = 0x1000,
        P_CHANNEL_STRIP_SETTINGS = 0x1001,
        P_IGNORED = 0x1002,
        P_COPY_MIX = 0x1003,
        P_CURRENT_LAYER = 0x1004,
        P_GEQ_ON_FADERS = 0x1005,
        P_PASS_THROUGH = 0x1006,
        P_LEFT_ASSIGN = 0x1007,
        P_MIDDLE_ASSIGN = 0x1008,
        P_LEFT_PRE_POST = 0x1009,
        P_MIDDLE_PRE_POST = 0x100A,
        P_TALK_ASSIGN = 0x100B,
        P_COPY = 0x100C,
        P_PASTE = 0x100D,
        P_RESET = 0x100E,
        P_FREEZE_IN_LAYERS = 0x100F,
        P_SAFES = 0x1010,
        P_FADER = 0x1011,
        P_MUTE = 0x1035,
        P_GAIN_ROTARY = 0x1059,
        P_GAIN_ROTARY_RANGE = 0x107D,
        P_PAN_ROTARY = 0x10A1,
        P_PAN_ROTARY_RANGE = 0x10C5,
        P_CUSTOM_ROTARY = 0x10E9,
        P_SOR_ROTARY = 0x1179,
        P_CUSTOM_ROTARY_RANGE = 0x119D,
        P_SOR_ROTARY_RANGE = 0x122D,
        P_METER = 0x1251,
        P_GATE_ACTIVE = 0x1275,
        P_GR_METER = 0x1299,
        P_PAFL = 0x12BD,
        P_SELECT = 0x12E1,
        P_MIX = 0x1305,
        P_PRE_POST_BUTTON = 0x1329,
        P_PRE_ICON = 0x134D,
        P_PRE_POST_MODE = 0x1371,
        P_MIX_ASSIGN_BUTTON = 0x1395,
        P_MIX_ASSIGN_ICON = 0x13B9,
        P_MIX_ASSIGN_MODE = 0x13DD,
        P_GEQ_BAND = 0x1401,
        P_RESET_TALKBACK = 0x141F,
        P_FX_RETURN_SHORT = 0x1421,
        P_FX_SEND_SHORT = 0x1431,
        P_RTA_METERS = 0x1441,
        P_RTA_FLAG_1 = 0x1442,
        P_RTA_FLAG_2 = 0x1443,
        P_DCA_MUTE = 0x1444,
        P_IN_DCA_GROUP = 0x1468,
        P_SCENE_SAFE = 0x148C,
        P_FROZEN = 0x14B0,
        P_STRIP_TEXT = 0x14D4,
        P_TOP_TEXT = 0x14F8,
        P_COLOUR = 0x151C,
        P_ROTARY_COLOUR = 0x1540,
        P_LAYER_PEAK_LED = 0x1564,
        P_PEAKING = 0x156A,
        P_LOWER_DISPLAY = 0x158E,
        P_VISIBLE_SETTINGS = 0x15B2,
        P_ROTARY_TYPE = 0x15B3,
        P_SPILL_ACTIVE = 0x15BF,
        P_SPILL_CONFIG = 0x15C0,
        P_MIX_LED = 0x15C1
    };

    static constexpr UWORD SOR_RANGE_LOWER = 0x5800;
    static constexpr UWORD SOR_RANGE_UPPER = 0x8A00;

    cBankSwitcher(const char* name, cBankSwitcherManager* manager, cSwitchLEDUSBDriver* switchLEDDriver, eBank bank,
                  cDisplayADriver** displayDrivers, cNonVolatileStorageManager& storage, UBYTE strips, UBYTE firstStrip,
                  UBYTE layers, cSurfaceChannels* surfaceChannels, eUnitType unitType);
    ~cBankSwitcher() override;

    void EntrypointMessage(cTVNetMessage& message) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod) override;

    // cBankSwitcherSpillInterface
    UBYTE GetNumberOfStrips() const override { return mStrips; }
    std::vector<sStripConfig> GetStripConfigs() const override;
    void RemoveSpillConfig() override;
    void UseSpillConfig(const std::vector<sStripConfig>& configs) override;
    void SetCurrentLayer(UBYTE layer) override;
    UBYTE GetChannelStripFreezeLayer(UBYTE position) const override;

    // Assignment, layers and freezing.
    void InitialEnquiryComplete();
    void ResetChannelStripSettings();
    void InitialiseChannelStripSettings();
    void ReloadStrips();
    void ShowStrip(cChannelStripControl* strip, UBYTE position);
    void UpdateSurfaceToNewLayer();
    void SetCurrentLayer(UBYTE layer, bool spill);
    void CurrentLayerChanged(UBYTE layer);
    void CurrentLayerChanged(UBYTE layer, bool spill);
    UBYTE GetCurrentLayer() const { return IsSpilled() ? mSpillLayer : mCurrentLayer; }
    void InformOtherObjectsOfChannelStripSettings();
    bool PackVisibleChannelStripSettingsMessage(cTVNetMessage& message);
    void InformOtherObjectsOfVisibleChannelStripSettings();
    void SetFreezeStrip(UBYTE position, bool on);
    void UnfreezeStrip(UBYTE position);
    void ResetFreezeAssign();
    void ResetFreezeInLayers();
    void PackChannelStripSpillSettings(cTVNetMessage& message);
    void OnFXShortReturn(UBYTE fxReturn, bool shortOn);
    void OnFXShortSend(UBYTE fxSend, bool shortOn);
    void UpdateFXStripVisibleState(eChannelStripType type, UBYTE number);
    bool IsStripLongFXReturn(const cChannelStripControl* strip) const;
    bool IsStripLongFXSend(const cChannelStripControl* strip) const;
    void NewInputConfiguration();
    void NewMixerConfiguration();
    void ClearChannels();
    void HideAllStrips();
    void ResetCX5000SurfaceChannelstoReridOdo() {}
    void ResetButtonPressed() {}

    // Surface controls and indicators.
    void PrepostSelectButton(UBYTE position);
    void MixAssignButton(UBYTE position);
    void UpdateSelectButton(UBYTE position);
    void UpdateSelectButtons();
    void HideSelectButtons();
    void SetSelectButtonState(UBYTE position, bool on);
    void PrepostButton();
    void OnSelectedChannel(cChannelStripControl* strip);
    void ResetTalkBackAssign();
    void FreezeAssignChanged();
    void SceneSafeAssignChanged();
    UWORD GetCurrentFaderValue(UBYTE position) const;

    // What the listeners publish for their positions.
    void UpdateMainFader(UBYTE position, UWORD gain);
    void UpdateMainFaderRaw(UBYTE position, UWORD faderPosition);
    void UpdateMainMute(UBYTE position, bool on);
    void UpdateGainRotary(UBYTE position, UWORD value);
    void UpdateGainRotaryRange(UBYTE position, UWORD lower, UWORD upper);
    void UpdatePanRotary(UBYTE position, UWORD value);
    void UpdatePanRotaryRange(UBYTE position, UWORD lower, UWORD upper);
    void UpdateCustomRotaryValue(eCustomRotaryId id, UBYTE position, UWORD value);
    void UpdateCustomRotaryRange(eCustomRotaryId id, UBYTE position, UWORD lower, UWORD upper, bool levelType);
    void UpdateSORRotary(UBYTE position, UWORD value);
    void UpdateMeter(UBYTE position, SWORD a, SWORD b);
    void UpdateGateActiveLED(UBYTE position, bool on);
    void UpdateGRMeter(UBYTE position, SWORD reduction);
    void UpdatePAFL(UBYTE position, bool on);
    void UpdateMixSwitch(UBYTE position, bool on);
    void UpatePreIcon(UBYTE position, bool on);
    void UpdatePrePostMode(UBYTE position, eChannelStripShiftMode mode);
    void UpdateMixAssignIcon(UBYTE position, bool on);
    void UpdateMixAssignMode(UBYTE position, eChannelStripShiftMode mode);
    void UpdateDCAMute(UBYTE position, bool on);
    void UpdateDCAInGroup(UBYTE position, bool on);
    void UpdateSafe(UBYTE position, bool on);
    void UpdateStripText(UBYTE position, const char* text);
    void UpdateStripTop1Text(UBYTE position, const char* text);
    void UpdateColour(UBYTE position, eLCDBacklightColours colour);
    void UpdateRotaryColour(UBYTE position, eRGBLEDColours colour);
    void UpdateStripPeaking(UBYTE position, bool on);
    void UpdateLowerDisplayType(UBYTE position, eLowerDisplayType type);
    void UpdateRotaryType(UBYTE position, eChannelRotaryType type);
    void UpdateMixLED(UBYTE position, bool on);

    // Graphic EQ on faders.
    void FlipFaderGEQ();
    void FlipFaderGEQ2();
    void StartGEQFaders();
    void UpdateGEQFaders();
    void UpdateGEQFaderDisplay(UBYTE position);
    void CancelFaderGEQ();
    void ShowNewGEQ();
    UBYTE GetGEQIndex(UBYTE position) const;
    bool IsGEQActive() const { return mGEQPage != 0; }
    UBYTE GetGEQPage() const { return mGEQPage; }
    static bool CanShowGEQOnFaders(const cChannelStripControl* strip);

    // Links, status and scenes.
    void CreateAssignments();
    void CreateGEQAssignments();
    void GetStatus(cTVNetMessage& request);
    void SetStatus(cTVNetMessage& message);
    void SetTrackingChanges(cTVNetMessage& message);
    void UpdateCurrentStore(cTVNetMessage& request);
    void SetRecallSafe(bool safe) { mRecallSafe = safe; }
    bool GetRecallSafe() const { return mRecallSafe; }

    void SetLinkPAFLToSel(bool on) { mLinkPAFLToSel = on; }
    void SetLinkInputPAFLToMix(bool on) { mLinkInputPAFLToMix = on; }
    void SetLinkMixPAFLToMix(bool on) { mLinkMixPAFLToMix = on; }

    eBank GetBank() const { return mBank; }
    UBYTE GetFirstStrip() const { return mFirstStrip; }
    cChannelStripControl* GetShownStrip(UBYTE position) const;
    cChannelStripControl* GetStrip(UBYTE layer, UBYTE position) const;
    cChannelListener* GetListener(UBYTE position) const;
    UWORD GetFaderPosition(UBYTE position) const;
    bool IsSpilled() const { return !mSpillConfig.empty(); }
    bool GetSelectLED(UBYTE position) const;
    bool GetFreezeAssignMode() const { return mFreezeAssignMode; }

private:
    // One page of the graphic EQ on a bank: the lowest and highest band.
    struct sGEQRange
    {
        UBYTE mLow;
        UBYTE mHigh;
    };

    int RecordIndex(int layer, int strip) const { return layer * mStrips + strip; }
    sStripConfig GetRecord(int index) const;
    void SetRecord(int index, sStripConfig config);
    bool IsStripShown(const cChannelStripControl* strip) const;
    cChannelStripControl* GetBlankStrip() const;
    void ChooseGEQLayout(eUnitType unitType);

    void Publish(UWORD method, const UBYTE* data, UWORD length);
    void PublishUBYTE(UWORD method, UBYTE value);
    void PublishUWORD(UWORD method, UWORD value);
    void PublishBool(UWORD method, bool value) { PublishUBYTE(method, value ? 1 : 0); }
    void PublishRange(UWORD method, UWORD lower, UWORD upper, UBYTE last);
    void PublishText(UWORD method, const char* text);
    void PublishCurrentLayer() { PublishUBYTE(P_CURRENT_LAYER, GetCurrentLayer()); }
    void PublishStripKey(UWORD method, const cChannelStripControl* strip);
    void PublishSpillState();
    void DriveFader(UBYTE position, UWORD faderPosition);
    void StoreCurrentLayer(UBYTE layer, bool spill);
    bool HasPermission(int permission) const;
    void PermissionBlocked() const;
    void PublishMixSwitchesForFreeze();

    void SurfaceFader(UBYTE position, UWORD faderPosition);
    void SurfaceSelect(UBYTE position, cTVNetMessage& message);
    void SurfaceMix(UBYTE position, cTVNetMessage& message);
    void SurfacePAFL(UBYTE position, bool on);
    void PAFLSelectsMix(cChannelStripControl* strip, bool on, UBYTE position);
    void TalkbackAssign(bool on);
    void FreezeAssignMessage(bool on);
    void SceneSafeAssignMessage(bool on);
    void LayerMessage(cTVNetMessage& message);
    void SetChannelStripSettings(cTVNetMessage& message);
    void GEQSurfaceFader(UBYTE position);
    void GEQSurfaceSelect(UBYTE position);
    void ReridOdoGEQFader(cTVNetMessage& message);
    void SetRTAMeters(cTVNetMessage& message);
    void ShowGEQGainText(UBYTE position, UWORD gain);
    void ApplyStatusRecords(const cTVNetMessage& message, UBYTE sentStrips);
    void SetFXShortFlag(UWORD index, bool on);
    bool HandleStripControl(cTVNetMessage& message);
    bool AnswerStripParameter(UWORD sourceMethod, UBYTE position, cTVNetMessage& reply);
    void QueuePositionLinks(UBYTE position);

    static UWORD GEQFaderToGain(UWORD faderPosition);
    static UWORD GEQGainToFader(UWORD gain);
    static bool IsGEQFlat(UWORD gain);

    cBankSwitcherManager* mManager;
    cSwitchLEDUSBDriver* mSwitchLEDDriver;
    eBank mBank;
    UBYTE mStrips;
    UBYTE mFirstStrip;
    UBYTE mLayers;
    cSurfaceChannels* mSurfaceChannels;

    UWORD* mSentinelBeginning = nullptr;
    // Records as they lie in the image, which need not be aligned for them.
    UBYTE* mStripConfigs = nullptr;
    UBYTE* mFreezeLayers = nullptr;
    UWORD* mSentinelEnd = nullptr;
    bool mStorageValid = false;

    std::vector<cChannelStripControl*> mStripTable;
    std::vector<cChannelStripControl*> mShownStrips;
    std::vector<std::unique_ptr<cChannelListener>> mListeners;
    std::vector<UWORD> mFaderPositions;
    std::vector<bool> mSelectLEDs;
    UBYTE mCurrentLayer = 0;
    UBYTE mSpillLayer = 0;
    std::vector<sStripConfig> mSpillConfig;
    cChannelStripControl* mSelectedStrip = nullptr;
    bool mFXReturnShort[NUMBER_OF_FX_FLAGS] = {};
    bool mFXSendShort[NUMBER_OF_FX_FLAGS] = {};
    bool mLinkPAFLToSel = false;
    bool mLinkInputPAFLToMix = false;
    bool mLinkMixPAFLToMix = false;

    bool mLeftAssign = false;
    bool mMiddleAssign = false;
    bool mAssignMode = false;
    bool mLeftPrePost = false;
    bool mMiddlePrePost = false;
    bool mPrePostMode = false;
    bool mCopyMode = false;
    bool mPasteMode = false;
    bool mResetMode = false;
    bool mFreezeAssignMode = false;
    bool mSceneSafeAssignMode = false;
    bool mTalkbackAssignMode = false;

    UBYTE mGEQPage = 0;
    UBYTE mGEQNumberOfPages = 0;
    eBank mGEQKeptBank = BANK_RIGHT;
    UBYTE mGEQKeptFader = 0;
    sGEQRange mGEQRanges[NUMBER_OF_GEQ_PAGES] = {};
    UWORD mGEQGains[NUMBER_OF_GEQ_BANDS];
    sRTAProcessedMeterData mRTAData;
    bool mRTAFlags[2] = {};

    bool mRecallSafe = false;
    bool mTrackingChanges = false;
    bool mChangedSinceTracking = false;
};
