#pragma once

#include "TVNet/Core/NetObject.h"

// Stores and recalls the user libraries.
// Not finished: registers under its name; the libraries come with the show
// files.
class cLibraryFileManager : public cNetObject
{
public:
    static constexpr const char* OBJECT_NAME = "Library File Manager";

    cLibraryFileManager();
    ~cLibraryFileManager() override;
};
