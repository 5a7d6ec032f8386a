#pragma once

#include "QZTCommon/ReridOdo/ReridOdoSceneSafesOrRecallFilter.h"
#include "TVNet/Core/NetObject.h"

class cNonVolatileStorageManager;

// The rack's scene safes, kept in the storage image: published section by
// section, changed by section, per channel (an all-safe indication per
// channel that sets or clears everything of it) and per preamp, and
// exchanged as a status of nine messages.
class cSceneSafeManager : public cNetObject
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 792;
    static constexpr UWORD SENTINEL_BEGINNING = 5315;
    static constexpr UWORD SENTINEL_END = 7918;
    static constexpr UBYTE STATUS_VERSION = 1;
    static constexpr int NUMBER_OF_SECTIONS = 7;

    enum eParameter
    {
        NONE = 0x1000,
        INPUT_SECTION = 0x1001,
        MIX_SECTION = 0x1002,
        FX_SECTION = 0x1003,
        FX_SEND_SECTION = 0x1004,
        FX_RETURN_SECTION = 0x1005,
        DCA_SECTION = 0x1006,
        OTHER_SECTION = 0x1007,
        INPUT_ALL_SAFE = 0x1008,
        MIX_ALL_SAFE = 0x1088,
        FX_SEND_ALL_SAFE = 0x10C8,
        FX_RETURN_ALL_SAFE = 0x10D8,
        DCA_ALL_SAFE = 0x10F8,
        PREAMP = 0x1118,
        QSNAKE_PREAMP = 0x1158,
        PORT_B_PREAMP = 0x1198,
        LAST_PARAMETER = 0x1317
    };

    cSceneSafeManager(const char* name, cNonVolatileStorageManager& storage);
    ~cSceneSafeManager() override;

    void EntrypointMessage(cTVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod) override;
    void ConnectionTerminated(UWORD connectionId, bool flag) override;

    const cReridOdoSceneSafesOrRecallFilter& GetSceneSafes() const { return *mSafes; }
    // Takes a whole record, as a role profile's safes arrive.
    void SetSceneSafes(const cReridOdoSceneSafesOrRecallFilter& safes);
    void NewMixerConfiguration();
    void UpdateAllChannelSafes();

    void SetInputChannelAllSceneSafe(UBYTE input, bool safe);
    void SetMixChannelAllSafe(UBYTE bus, bool safe);
    void SetFXSendChannelAllSafe(UBYTE fxSend, bool safe);
    void SetFXReturnChannelAllSafe(UBYTE fxReturn, bool safe);
    void SetDCAChannelAllSafe(UBYTE dca, bool safe);

    // One flag of a channel, and of its stereo partner; nothing is published.
    void SetInputTrimSceneSafe(UBYTE input, bool safe);
    void SetInputStereoImageSceneSafe(UBYTE input, bool safe);
    void SetInputPreampModelSceneSafe(UBYTE input, bool safe);
    void SetInputHPFSceneSafe(UBYTE input, bool safe);
    void SetInputInsertSceneSafe(UBYTE input, bool safe);
    void SetInputPEQSceneSafe(UBYTE input, bool safe);
    void SetInputGateSceneSafe(UBYTE input, bool safe);
    void SetInputCompSceneSafe(UBYTE input, bool safe);
    void SetInputGainSceneSafe(UBYTE input, bool safe);
    void SetInputMuteSceneSafe(UBYTE input, bool safe);
    void SetInputImageControlsSceneSafe(UBYTE input, bool safe);
    void SetInputDelaySceneSafe(UBYTE input, bool safe);
    void SetInputDirectOutSceneSafe(UBYTE input, bool safe);
    void SetInputNameColourSceneSafe(UBYTE input, bool safe);
    void SetInputABCDAssignmentSceneSafe(UBYTE input, bool safe);
    void SetMixExternalInputTrimSafe(UBYTE bus, bool safe);
    void SetMixInsertSafe(UBYTE bus, bool safe);
    void SetMixPEQSafe(UBYTE bus, bool safe);
    void SetMixCompSafe(UBYTE bus, bool safe);
    void SetMixGEQSafe(UBYTE bus, bool safe);
    void SetMixGainSafe(UBYTE bus, bool safe);
    void SetMixMuteSafe(UBYTE bus, bool safe);
    void SetMixImageControlsSafe(UBYTE bus, bool safe);
    void SetMixDelaySafe(UBYTE bus, bool safe);
    void SetMixNameColourSafe(UBYTE bus, bool safe);
    void SetSendSourceSelectSafe(UBYTE bus, bool safe);
    void SetFXSendGainSafe(UBYTE fxSend, bool safe);
    void SetFXSendMuteSafe(UBYTE fxSend, bool safe);
    void SetFXSendNameAndColourSafe(UBYTE fxSend, bool safe);
    void SetFXSendSendSourceSelectSafe(UBYTE fxSend, bool safe);
    void SetFXReturnGainSafe(UBYTE fxReturn, bool safe);
    void SetFXReturnMuteSafe(UBYTE fxReturn, bool safe);
    void SetFXReturnImageControlsSafe(UBYTE fxReturn, bool safe);
    void SetFXReturnNameAndColourSafe(UBYTE fxReturn, bool safe);
    void SetDCAGainSafe(UBYTE dca, bool safe);
    void SetDCAMuteSafe(UBYTE dca, bool safe);
    void SetDCANameAndColourSafe(UBYTE dca, bool safe);

    void SetPreampSafe(UBYTE socket, bool safe);
    void SetQSnakePreampSafe(UBYTE socket, bool safe);
    void SetPortBPlusQSnakePreampSafe(UWORD index, bool safe);

private:
    static constexpr int NUMBER_OF_INDICATIONS = 128 + 64 + 16 + 32 + 32;
    static constexpr int NUMBER_OF_PREAMPS = 64 + 64 + 3 * 128;
    static constexpr int NUMBER_OF_BUSES = sMixSceneSafeRecallFilter::NUMBER_OF_BUSES;

    static bool IsGroup(eChannelStripType type);
    static bool IsMatrix(eChannelStripType type);

    void GetStatus(const cTVNetMessage& request);
    void SetStatus(const cTVNetMessage& message);
    void SetSection(int part, const cTVNetMessage& message);
    void SetOtherSceneSafes(const cTVNetMessage& message);
    void PublishSection(UWORD parameter);
    void InformOtherObjectsOfSceneSafeChange(UWORD method, bool value);
    void SetPreamp(int index, bool safe);
    UBYTE& PreampFlag(int index);

    void SetInputAllRoutingSceneSafe(UBYTE input, bool safe);
    void SetMixAllRoutingSafe(UBYTE bus, bool safe);
    void SetFXSendAllRoutingSafe(UBYTE fxSend, bool safe);
    void SetFXReturnAllRoutingSafe(UBYTE fxReturn, bool safe);
    void SetDCAAllRoutingSafe(UBYTE dca, bool safe);
    bool IsStereoInputPairLeft(UBYTE input) const;
    template <typename tRecord> using tFlag = UBYTE& (*)(tRecord&);
    void SetInputFlag(UBYTE input, bool safe, tFlag<sInputSceneSafeRecallFilter> flag);
    void SetMixFlag(UBYTE bus, bool safe, tFlag<sMixSceneSafeRecallFilter> flag);
    void SetFXSendFlag(UBYTE fxSend, bool safe, tFlag<sFXSendSceneSafeRecallFilter> flag);
    void SetFXReturnFlag(UBYTE fxReturn, bool safe, tFlag<sFXReturnSceneSafeRecallFilter> flag);
    void SetDCAFlag(UBYTE dca, bool safe, tFlag<sDCASceneSafeRecallFilter> flag);

    const sMixerConfigurationSettings& CurrentMixerConfiguration() const;
    const sInputConfigurationSettings& CurrentInputConfiguration() const;

    UWORD* mSentinelBegin = nullptr;
    cReridOdoSceneSafesOrRecallFilter* mSafes = nullptr;
    UWORD* mSentinelEnd = nullptr;
    int mStatusState = 0;
    UWORD mStatusConnection = 0xFFFF;
    UBYTE mAllSafeCache[NUMBER_OF_INDICATIONS] = {};
    cTVNetMessage mOutgoing;
};
