#pragma once

#include "TVNet/Core/NetObject.h"

class cSurfaceMicPreDriver;

// "Surface SRC Bypass": follows "Surface AES Sample Rate" and switches the
// rate converter of the surface's AES output to match: on at 44.1 and 48 kHz,
// bypassed at 96 kHz.
class cSurfaceDigitalSampleRateController : public cNetObject
{
public:
    static constexpr const char* OBJECT_NAME = "Surface SRC Bypass";
    static constexpr UWORD NUMBER_OF_PARAMETERS = 1;

    explicit cSurfaceDigitalSampleRateController(cSurfaceMicPreDriver* driver);
    ~cSurfaceDigitalSampleRateController() override;

    void EntrypointMessage(cTVNetMessage& message) override;
    void CreateAssignments();

private:
    cSurfaceMicPreDriver* mDriver;
};
