#pragma once

#include "QZTCommon/ReridOdo/ReridOdoSceneSafesOrRecallFilter.h"
#include "TVNet/Core/NetObject.h"

class cKRBox;
class cNonVolatileStorageManager;
class cQZTSceneStorageManager;

// The rack's scene manager.
//
// Not finished: it registers and keeps the filter of a manual-scope scene
// update; scenes, filters and their reaction to configuration changes come
// with the scenes.
class cQZTReridOdoSceneManager : public cNetObject
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 1;

    explicit cQZTReridOdoSceneManager(const char* name, cKRBox* rackRoot, cQZTSceneStorageManager* sceneStorageManager,
                                      cNonVolatileStorageManager& storage);
    ~cQZTReridOdoSceneManager() override;

    const cReridOdoSceneSafesOrRecallFilter& GetSceneUpdateFilter() const { return mSceneUpdateFilter; }
    // sceneRecall: the change came with a scene.
    void NewMixerConfiguration(bool) {}
    void NewInputStereoConfiguration() {}

private:
    cReridOdoSceneSafesOrRecallFilter mSceneUpdateFilter;
};
