#pragma once

#include "QZTCommon/ReridOdo/ReridOdoSceneSafesOrRecallFilter.h"
#include "TVNet/Core/NetObject.h"

class cNonVolatileStorageManager;

// The rack's scene safes, kept in the storage image: published section by
// section, changed by section, per channel (an all-safe indication per
// channel that sets or clears everything of it) and per preamp, and
// exchanged as a status of nine messages.
//
// Not finished: the single-flag setters of the per-item safes screens are not
// built; those screens set whole sections.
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
    void SetPreampSafe(UBYTE socket, bool safe);
    void SetQSnakePreampSafe(UBYTE socket, bool safe);
    void SetPortBPlusQSnakePreampSafe(UWORD index, bool safe);

private:
    static constexpr int NUMBER_OF_INDICATIONS = 128 + 64 + 16 + 32 + 32;
    static constexpr int NUMBER_OF_PREAMPS = 64 + 64 + 3 * 128;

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
