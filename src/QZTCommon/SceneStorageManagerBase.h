#pragma once

#include "TVNet/Core/TVNetTypes.h"

class cScene;
class cSceneHeader;

// A store of scene files, one per scene.
class cSceneStorageManagerBase
{
public:
    enum eLoadResult
    {
        // No file: the scene or header was reset.
        SCENE_MISSING = 0,
        SCENE_LOADED,
        // A file that could not be opened or read: the scene or header was reset,
        // so no earlier contents pass as this scene's.
        SCENE_UNREADABLE
    };

    cSceneStorageManagerBase() = default;
    virtual ~cSceneStorageManagerBase() = default;

    cSceneStorageManagerBase(const cSceneStorageManagerBase&) = delete;
    cSceneStorageManagerBase& operator=(const cSceneStorageManagerBase&) = delete;

    virtual bool SaveScene(UWORD scene, cScene& contents) = 0;
    virtual eLoadResult LoadScene(UWORD scene, cScene& contents) = 0;
    virtual eLoadResult LoadSceneHeader(UWORD scene, cSceneHeader& header) = 0;
    virtual void DeleteScene(UWORD scene) = 0;
};
