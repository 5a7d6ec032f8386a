#pragma once

#include "TVNet/Core/NetObject.h"

// The surface's switch manager.
// Not finished: registers with the parameters the surface links to; the switch
// handling comes with the surface hardware controls.
class cSurfaceSwitchManager : public cNetObject
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 2;

    explicit cSurfaceSwitchManager(const char* name);
    ~cSurfaceSwitchManager() override;
};
