#pragma once

#include "QZTCommon/SceneStatusRecord.h"
#include "TVNet/Core/NetObject.h"
#include "TVNet/Core/TVNetTypes.h"

class cNonVolatileStorageManager;
class cSurfaceSceneSafesOrRecallFilter;

// The surface's soft-rotary pages: "Soft Rotaries Control Manager", with the
// page shown on the processing screen (parameter 6) and on the settings
// screen (parameter 7), which the touch screens' relays follow.
//
// Not finished: the two page numbers, kept in memory, and the scene status
// of the six default pages, kept as recalled but not applied; the pages
// (parameters 0 to 5), their storage, their recall filter and the links to
// the east page switch managers come with the soft controls.
class cSoftRotaryControlManager : public cNetObject
{
public:
    static constexpr int RECALL_FILTER_SIZE = 6;
    static constexpr UWORD NUMBER_OF_PARAMETERS = 8;
    static constexpr UWORD P_PROCESSING_PAGE = 0x1006;
    static constexpr UWORD P_SETTINGS_PAGE = 0x1007;
    static constexpr UBYTE STATUS_VERSION = 1;

    cSoftRotaryControlManager(cNonVolatileStorageManager& storage,
                              const cSurfaceSceneSafesOrRecallFilter& sceneSafesFilter);
    ~cSoftRotaryControlManager() override;

    UBYTE* GetRecallFilter() { return mRecallFilter; }
    const cSurfaceSceneSafesOrRecallFilter& GetSceneSafesFilter() const { return mSceneSafesFilter; }
    UBYTE GetProcessingPage() const { return mPages[0]; }
    UBYTE GetSettingsPage() const { return mPages[1]; }

    void EntrypointMessage(cTVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod) override;

private:
    static bool IsPageMethod(UWORD method) { return method == P_PROCESSING_PAGE || method == P_SETTINGS_PAGE; }

    const cSurfaceSceneSafesOrRecallFilter& mSceneSafesFilter;
    UBYTE mRecallFilter[RECALL_FILTER_SIZE] = {};
    // Processing page, then settings page; written on the dispatcher thread only.
    UBYTE mPages[2] = {};
    cSceneStatusRecord mStatus;
};
