#pragma once

#include "TVNet/Core/NetObject.h"

// The surface's MIDI.
//
// Not finished: it registers; the MIDI comes with the scenes, users and MIDI.
class cSurfaceMIDIManager : public cNetObject
{
public:
    static constexpr const char* OBJECT_NAME = "Surface MIDI Manager";
    static constexpr UWORD NUMBER_OF_PARAMETERS = 1;

    cSurfaceMIDIManager();
    ~cSurfaceMIDIManager() override;
};
