#pragma once

#include "QZTCommon/Surface/SceneManagement/SceneManagerIntermediateDataParent.h"

#include <memory>

class cNonVolatileStorageManager;
class cReridOdoSceneManagerIntermediateData;
class cSceneManagerIntermediateData;
class cSurfaceSceneManagerIntermediateData;

// Sits between the scene screens and the scene managers: the scene and cue
// lists filtered by the current role, over one client of each manager.
// Not finished: the lists and cue lists, and its reactions to its clients'
// reports; it counts the cue list checks it is asked for.
class cSceneManagerIntermediate final : public cSceneManagerIntermediateDataParent
{
public:
    static constexpr int NUMBER_OF_DATA_OBJECTS = 2;

    explicit cSceneManagerIntermediate(cNonVolatileStorageManager& storage);
    ~cSceneManagerIntermediate();

    cSceneManagerIntermediate(const cSceneManagerIntermediate&) = delete;
    cSceneManagerIntermediate& operator=(const cSceneManagerIntermediate&) = delete;

    void CueListChanged() { ++mCueListChanges; }
    void ValidateSceneIndexValues() { ++mSceneIndexValidations; }

    cSceneManagerIntermediateData& GetData(int index);
    int GetNumberOfCueListChanges() const { return mCueListChanges; }
    int GetNumberOfSceneIndexValidations() const { return mSceneIndexValidations; }

    void SceneHeaderChanged(eSceneDataTarget, UWORD) override {}
    void SceneRecalled(eSceneDataTarget, UWORD) override {}
    void SceneRecallFilterReceived(eSceneDataTarget, UWORD) override {}
    void SceneStored(eSceneDataTarget, UWORD) override {}
    void SceneReceived(eSceneDataTarget) override {}
    void GetSceneFailed(eSceneDataTarget) override {}
    void SceneSet(eSceneDataTarget) override {}
    void SetSceneFailed(eSceneDataTarget) override {}
    void ScenesUpdated(eSceneDataTarget) override {}
    void LastRecalledSceneNumberChanged(eSceneDataTarget, UWORD, long long, bool, bool) override {}
    void LastRecalledEmbeddedSceneNumberChanged(eSceneDataTarget, UWORD) override {}
    void GotAllHeaders(eSceneDataTarget) override {}
    void PreviewModeStatusChanged(eSceneDataTarget, bool) override {}
    void SceneUpdateStatusChanged(eSceneDataTarget, cSceneManager::eSceneUpdateScope) override {}
    UWORD GetActiveSceneNumber() override { return 0xFFFF; }

private:
    std::unique_ptr<cReridOdoSceneManagerIntermediateData> mReridOdoData;
    std::unique_ptr<cSurfaceSceneManagerIntermediateData> mSurfaceData;
    int mCueListChanges = 0;
    int mSceneIndexValidations = 0;
};
