#pragma once

#include "TVNet/Core/NetObject.h"

class cSurface;

// Whether each input's preamp trim is controlled on the surface, followed from
// the rack's "PreAmp Option Manager".
class cPreAmpOptionDiscovery : public cNetObject
{
public:
    static constexpr const char* OBJECT_NAME = "PreAmp Option Discovery";
    static constexpr UWORD NUMBER_OF_PARAMETERS = 128;

    cPreAmpOptionDiscovery(const char* name, cSurface* surface);
    ~cPreAmpOptionDiscovery() override;

    void EntrypointMessage(cTVNetMessage& message) override;

    // Links every option of the rack's manager (its name behind the prefix) here.
    void CreateAssignments(const char* rackPrefix);

    bool GetInputPreAmpTrimOnSurface(int input) const { return IsParameterIndex(input) && mOptions[input] != 0; }

private:
    UBYTE mOptions[NUMBER_OF_PARAMETERS];
    cSurface* mSurface;
};
