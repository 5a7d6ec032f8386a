#pragma once

// A store of scene files.
//
// Not finished: the scene save, load and delete operations come with the scenes.
class cSceneStorageManagerBase
{
public:
    cSceneStorageManagerBase() = default;
    virtual ~cSceneStorageManagerBase() = default;

    cSceneStorageManagerBase(const cSceneStorageManagerBase&) = delete;
    cSceneStorageManagerBase& operator=(const cSceneStorageManagerBase&) = delete;
};
