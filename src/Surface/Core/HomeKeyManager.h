#pragma once

#include "TVNet/Core/NetObject.h"

// The surface's home key.
//
// Not finished: it registers with its two parameters; its links and the key itself
// come with the surface hardware controls.
class cHomeKeyManager : public cNetObject
{
public:
    static constexpr const char* OBJECT_NAME = "Home Key Manager";
    static constexpr UWORD NUMBER_OF_PARAMETERS = 2;

    cHomeKeyManager();
    ~cHomeKeyManager() override;

    void CreateAssignments() {}
};
