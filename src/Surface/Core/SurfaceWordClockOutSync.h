#pragma once

#include "TVNet/Core/NetObject.h"

class cSurfaceWordClockOutSelectorDriver;

// "Surface Word Clock Out Sync": follows the rack's "Word Clock Out" through a
// synchronised link and sets the surface driver's select from each rate.
class cSurfaceWordClockOutSync : public cNetObject
{
public:
    static constexpr const char* OBJECT_NAME = "Surface Word Clock Out Sync";
    static constexpr const char* RACK_OBJECT_NAME = "Word Clock Out";
    static constexpr UWORD NUMBER_OF_PARAMETERS = 1;

    explicit cSurfaceWordClockOutSync(cSurfaceWordClockOutSelectorDriver* driver);
    ~cSurfaceWordClockOutSync() override;

    void EntrypointMessage(cTVNetMessage& message) override;

private:
    cSurfaceWordClockOutSelectorDriver* mDriver;
};
