#pragma once

#include "TVNet/Core/NetObject.h"

class cSurfaceClockSourceSelectorDriver;

// "Surface Clock Source Sync": follows the rack's "Audio Clock Source" through
// a synchronised link and hands every source to the surface clock driver.
class cSurfaceClockSourceSync : public cNetObject
{
public:
    static constexpr const char* OBJECT_NAME = "Surface Clock Source Sync";
    static constexpr const char* RACK_OBJECT_NAME = "Audio Clock Source";
    static constexpr UWORD NUMBER_OF_PARAMETERS = 1;

    explicit cSurfaceClockSourceSync(cSurfaceClockSourceSelectorDriver* driver);
    ~cSurfaceClockSourceSync() override;

    void EntrypointMessage(cTVNetMessage& message) override;

private:
    cSurfaceClockSourceSelectorDriver* mDriver;
};
