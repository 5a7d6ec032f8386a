#pragma once

#include "TVNet/Core/NetObject.h"

class cNonVolatileStorageManager;

// The custom names of the surface's sockets.
//
// Not finished: it registers; the names and their storage come with the option cards.
class cSurfaceIOCustomNameManager : public cNetObject
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 1;

    cSurfaceIOCustomNameManager(const char* name, cNonVolatileStorageManager& storage);
    ~cSurfaceIOCustomNameManager() override;
};
