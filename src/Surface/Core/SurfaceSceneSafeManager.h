#pragma once

#include "QZTCommon/Surface/SurfaceSceneSafesOrRecallFilter.h"
#include "TVNet/Core/NetObject.h"

class cNonVolatileStorageManager;

// One set of the surface's scene safes, kept in the storage image and offered
// as a whole and flag by flag.
class cSurfaceSceneSafeManager : public cNetObject
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 330;
    static constexpr UBYTE SURFACE_SCENE_SAFE_MANAGER_VERSION1 = 1;

    enum eParameter : UWORD
    {
        P_MIDI_STRIP_FIRST = 0x1000,
        P_PREAMP_FIRST = 0x1020,
        P_QSNAKE_PREAMP_FIRST = 0x1028,
        P_PORT_B_PLUS_QSNAKE_PREAMP_FIRST = 0x1048,
        P_ALL_SETTINGS = 0x1148,
        P_RERIDODO_OTHER_SAFES = 0x1149
    };

    cSurfaceSceneSafeManager(const char* name, cNonVolatileStorageManager& storage);
    ~cSurfaceSceneSafeManager() override;

    void EntrypointMessage(cTVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod) override;

    void CreateAssignments();

    void UpdateAllChannelSafes();
    void SetPreampSafe(int index, bool value);
    void SetQSnakePreampSafe(int index, bool value);
    void SetPortBPlusQSnakePreampSafe(int index, bool value);
    void SetMIDIStripAllSafe(int index, bool value);
    void InformOtherObjectsOfAllSettingsChanged();
    void InformOtherObjectsOfSceneSafeChange(UWORD parameter, UBYTE value);
    void GetStatus(const cTVNetMessage& request);
    void SetStatus(const cTVNetMessage& message);
    void SetAllSettings(cTVNetMessage& message);
    void UpdateReridOdoOtherSettings(const cTVNetMessage& message);

    const cSurfaceSceneSafesOrRecallFilter& GetGlobalSafesFilter() const { return mGlobalSafesFilter; }
    // The mix rack's flag kept from its other-section safes.
    bool GetRackFlag() const { return mRackFlag; }

private:
    static constexpr UWORD SENTINEL_BEGINNING = 5027;
    static constexpr UWORD SENTINEL_END = 4847;

    // The flag a single-flag parameter addresses; -1 for others.
    static int FlagOfParameter(UWORD parameter);
    void SetFlag(int flag, bool value);
    void Store();

    cSurfaceSceneSafesOrRecallFilter mGlobalSafesFilter;
    UWORD* mSentinelBeginning = nullptr;
    UBYTE* mStoredFlags = nullptr;
    UWORD* mSentinelEnd = nullptr;
    bool mAllSafe[cSurfaceSceneSafesOrRecallFilter::NUMBER_OF_MIDI_STRIPS] = {};
    bool mRackFlag = false;
};
