#pragma once

#include "TVNet/Core/NetObject.h"

class cAudioCoreRX;
class cNonVolatileStorageManager;

// The rack's MIDI: incoming and outgoing MIDI for the engine's controls.
//
// Not finished: it registers and hands itself to the audio core; the MIDI
// mapping, its storage and the controls it reaches come with MIDI.
class cReridOdoMIDIManager : public cNetObject
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 2;

    explicit cReridOdoMIDIManager(const char* name, cAudioCoreRX* audioCore, cNonVolatileStorageManager& storage);
    ~cReridOdoMIDIManager() override;
};
