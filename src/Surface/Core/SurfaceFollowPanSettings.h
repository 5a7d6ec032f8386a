#pragma once

#include "TVNet/Core/NetObject.h"

// The surface's copy of the rack's follow-pan settings.
// Not finished: it takes the rack's message and passes it on; reading the
// entries for the mixes' follow-pan flags comes with the surface settings.
class cSurfaceFollowPanSettings : public cNetObject
{
public:
    static constexpr const char* OBJECT_NAME = "Surface Follow Pan Settings";
    static constexpr UWORD NUMBER_OF_PARAMETERS = 1;

    cSurfaceFollowPanSettings();
    ~cSurfaceFollowPanSettings() override;

    void EntrypointMessage(cTVNetMessage& message) override;
};
