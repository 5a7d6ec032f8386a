#pragma once

#include "TVNet/Core/NetObject.h"

#include <QByteArray>

// The custom MIDI messages a scene sends, through the named MIDI manager.
//
// Not finished: it registers and keeps the MIDI manager's name; the messages
// come with MIDI.
class cSceneCustomMIDI : public cNetObject
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 1;

    explicit cSceneCustomMIDI(const char* name, const char* midiManagerName);
    ~cSceneCustomMIDI() override;

    const QByteArray& GetMIDIManagerName() const { return mMIDIManagerName; }

private:
    QByteArray mMIDIManagerName;
};
