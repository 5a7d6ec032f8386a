#pragma once

#include "TVNet/Core/NetObject.h"

class cQZTSceneStorageManager;

// Imports scenes from another show.
//
// Not finished: it registers; the import comes with the show files.
class cSceneImportManager : public cNetObject
{
public:
    static constexpr const char* OBJECT_NAME = "Scene Import Manager";
    static constexpr UWORD NUMBER_OF_PARAMETERS = 1;

    explicit cSceneImportManager(cQZTSceneStorageManager* storageManager);
    ~cSceneImportManager() override;
};
