#pragma once

#include "TVNet/Core/NetObject.h"

// The MIDI byte string a scene carries: stored in each scene that holds this
// object's state and sent through the MIDI manager when the scene is recalled.
class cSceneCustomMIDI : public cNetObject
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 1;
    static constexpr UWORD MIDI_STRING_PARAMETER = PARAMETER_BASE + 0;
    static constexpr UWORD SET_MIDI_STRING = 0x100;
    static constexpr int MAXIMUM_LENGTH = 49;
    static constexpr UBYTE STATUS_VERSION = 1;
    // The MIDI manager's parameter that takes MIDI bytes to send.
    static constexpr UWORD MIDI_MANAGER_SEND_PARAMETER = PARAMETER_BASE + 1;

    cSceneCustomMIDI(const char* name, const char* midiManagerName);
    ~cSceneCustomMIDI() override;

    void EntrypointMessage(cTVNetMessage& message) override;

    void CreateAssignments(const char* midiManagerName);
    void GetStatus(const cTVNetMessage& message);
    void SetStatus(const cTVNetMessage& message);
    // Stores the length at offset and the bytes after it; false when refused.
    bool UnpackMessageData(const cTVNetMessage& message, int offset);
    void SendMIDIStringMessage();

    int GetLength() const { return mLength; }
    const UBYTE* GetMIDIString() const { return mMIDIString; }

private:
    UBYTE mLength = 0;
    UBYTE mMIDIString[MAXIMUM_LENGTH] = {};
};
