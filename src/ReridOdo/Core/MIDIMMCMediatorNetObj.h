#pragma once

#include "TVNet/Core/NetObject.h"

// Passes MIDI machine control between the MIDI manager and the transport.
//
// Not finished: it registers with its parameters; the mediation comes with
// MIDI.
class cMIDIMMCMediatorNetObj : public cNetObject
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 7;

    explicit cMIDIMMCMediatorNetObj(const char* name);
    ~cMIDIMMCMediatorNetObj() override;
};
