#pragma once

#include "QZTCommon/SceneStatusRecord.h"
#include "TVNet/Core/NetObject.h"

class cNonVolatileStorageManager;
class cSurfaceSceneSafesOrRecallFilter;

// The surface's soft keys: "Surface Soft Controls".
// Not finished: keeps its recall filter and the last mixer configuration
// event, and takes part in scenes with the status of 26 unused keys, kept as
// recalled but not applied; the soft keys, their settings and storage, their
// functions and the bookmarks come with the soft controls.
class cSurfaceSoftControlManager : public cNetObject
{
public:
    static constexpr const char* OBJECT_NAME = "Surface Soft Controls";
    static constexpr UWORD NUMBER_OF_PARAMETERS = 112;
    static constexpr int NUMBER_OF_KEYS = 26;
    static constexpr int RECALL_FILTER_SIZE = NUMBER_OF_KEYS;
    // Written as 2; 1 reads the same way.
    static constexpr UBYTE STATUS_VERSION = 2;
    static constexpr UBYTE OLDEST_STATUS_VERSION = 1;

    cSurfaceSoftControlManager(cNonVolatileStorageManager& storage,
                               const cSurfaceSceneSafesOrRecallFilter& sceneFilter);
    ~cSurfaceSoftControlManager() override;

    void EntrypointMessage(cTVNetMessage& message) override;

    void RoleChanged() {}
    void MixerConfigurationChanged(bool loading);
    void InputConfigurationChanged() {}

    // Takes RECALL_FILTER_SIZE flag bytes.
    void SetRecallFilter(const UBYTE* flags);
    bool GetRecallFilter(int index) const;
    int GetNumberOfMixerConfigurationChanges() const { return mMixerConfigurationChanges; }
    bool GetLastLoading() const { return mLastLoading; }

private:
    UBYTE mRecallFilter[RECALL_FILTER_SIZE] = {};
    int mMixerConfigurationChanges = 0;
    bool mLastLoading = false;
    cSceneStatusRecord mStatus;
};
