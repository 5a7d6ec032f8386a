#pragma once

#include "TVNet/Core/SeekObject.h"

#include <QObject>
#include <vector>

// Reads and writes the custom MIDI string a scene sends when recalled, for
// the scenes page: it finds the rack's "Scene Custom MIDI" and scene manager,
// then asks the manager for one scene's copy of the string, or sets the
// string and has the manager store it into a scene. Requests come from the
// GUI thread as messages to itself, so that all its state lives on the
// dispatcher thread; the string read comes back by a signal.
class cUISceneCustomMIDI : public QObject, public cSeekObject
{
    Q_OBJECT

public:
    // The rack's object takes strings of up to 49 bytes.
    static constexpr int MAX_STRING_LENGTH = 49;
    static constexpr int MAX_STORED_LENGTH = 50;

    enum eState
    {
        STATE_IDLE = 0,
        STATE_SEEKING_SCENE_CUSTOM_MIDI = 1,
        STATE_SEEKING_SCENE_MANAGER = 2,
        STATE_WAITING_FOR_STRING = 3
    };

    explicit cUISceneCustomMIDI(const char* name);
    ~cUISceneCustomMIDI() override;

    void EntrypointMessage(cTVNetMessage& message) override;
    void FoundObject(const char* path, UWORD connectionId, UWORD handle) override;

    void RequestMIDIString(UWORD scene);
    void SetMIDIString(UWORD scene, const std::vector<UBYTE>& bytes);
    void FindSceneCustomMIDISyscall();
    void FindReridodoManagerSyscall();
    eState GetState() const { return mState; }

signals:
    void MIDIStringSetFromScene(std::vector<UBYTE> bytes);

private:
    static constexpr UWORD SEEK_CACHE_SIZE = 2;

    struct sFound
    {
        bool mFound = false;
        UWORD mConnectionId = 0xFFFF;
        UWORD mHandle = 0xFFFF;
    };

    void SendToSelf(cTVNetMessage& message);
    void Forward(cTVNetMessage& message, const sFound& target, UWORD method);
    void Request(cTVNetMessage& message);
    void Set(cTVNetMessage& message);
    void Reply(const cTVNetMessage& message);

    eState mState = STATE_SEEKING_SCENE_CUSTOM_MIDI;
    std::vector<UBYTE> mString;
    sFound mSceneCustomMIDI;
    sFound mSceneManager;
};
