#pragma once

#include "QZTCommon/SceneStorageManagerBase.h"

// The scene files of one storage location.
//
// Not finished: it knows its location only; the folders and scene files come
// with the scenes.
class cQZTSceneStorageManager : public cSceneStorageManagerBase
{
public:
    enum eStorageLocation
    {
        SURFACE_SCENES = 0,
        RERIDODO_SCENES = 1,
        IMPORT_SCENES = 2
    };

    explicit cQZTSceneStorageManager(eStorageLocation location) : mLocation(location) {}

    eStorageLocation GetLocation() const { return mLocation; }

private:
    eStorageLocation mLocation;
};
