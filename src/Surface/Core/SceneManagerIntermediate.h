#pragma once

#include "Surface/Core/SceneManagerIntermediateData.h"

class cNonVolatileStorageManager;

// Sits between the scene screens and the scene managers: the scene and cue
// lists filtered by the current role.
// Not finished: holds its two data objects and counts the cue list checks it is
// asked for; the lists come with the surface scenes.
class cSceneManagerIntermediate
{
public:
    static constexpr int NUMBER_OF_DATA_OBJECTS = 2;

    explicit cSceneManagerIntermediate(cNonVolatileStorageManager& storage);

    cSceneManagerIntermediate(const cSceneManagerIntermediate&) = delete;
    cSceneManagerIntermediate& operator=(const cSceneManagerIntermediate&) = delete;

    void CueListChanged() { ++mCueListChanges; }
    void ValidateSceneIndexValues() { ++mSceneIndexValidations; }

    cSceneManagerIntermediateData& GetData(int index);
    int GetNumberOfCueListChanges() const { return mCueListChanges; }
    int GetNumberOfSceneIndexValidations() const { return mSceneIndexValidations; }

private:
    cSceneManagerIntermediateData mData[NUMBER_OF_DATA_OBJECTS];
    int mCueListChanges = 0;
    int mSceneIndexValidations = 0;
};
