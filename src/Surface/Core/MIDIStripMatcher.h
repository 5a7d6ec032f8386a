#pragma once

#include "Surface/Core/MIDIMatchTriggerListener.h"
#include "Surface/Core/MIDIRunningStatusFixer.h"
#include "TVNet/Core/NetObject.h"

#include <map>
#include <memory>

class cMIDIMatchManager;

// Turns incoming MIDI into values for the MIDI strips: each strip setting
// becomes a pattern, and a message matching it reports its value byte on the
// setting's value parameter. Setting k of strip n has identifier 32k + n.
class cMIDIStripMatcher : public cNetObject, public cMIDIMatchTriggerListener
{
public:
    static constexpr int NUMBER_OF_STRIPS = 32;
    static constexpr int NUMBER_OF_SETTINGS = 10;
    static constexpr int NUMBER_OF_IDENTIFIERS = NUMBER_OF_STRIPS * NUMBER_OF_SETTINGS;
    static constexpr UWORD NUMBER_OF_PARAMETERS = 640;
    static constexpr UWORD P_FIRST_SETTING = 0x1000;
    static constexpr UWORD P_FIRST_VALUE = P_FIRST_SETTING + NUMBER_OF_IDENTIFIERS;

    explicit cMIDIStripMatcher(const char* name);
    ~cMIDIStripMatcher() override;

    void EntrypointMessage(cTVNetMessage& message) override;

    void ProcessByte(UBYTE byte);
    void MIDIMatchTriggered(int identifier, const std::vector<UBYTE>& bytes) override;
    // A setting message is its length byte and that many bytes; one shorter
    // than its length byte is refused with a trace and compiles nothing.
    virtual bool MIDISettingMessageReceived(int identifier, const cTVNetMessage& message);

    static int Identifier(int setting, int strip) { return NUMBER_OF_STRIPS * setting + strip; }

protected:
    static bool IsIdentifier(int identifier) { return identifier >= 0 && identifier < NUMBER_OF_IDENTIFIERS; }
    // The setting's bytes, or false when the message does not hold them all.
    static bool SettingBytes(const cTVNetMessage& message, std::vector<UBYTE>& bytes);

private:
    std::unique_ptr<cMIDIMatchManager> mMatchManager;
    cMIDIRunningStatusFixer mRunningStatusFixer;
    // Per compiled identifier, where its value byte sits in a matched message (-1: none).
    std::map<int, int> mValuePositions;
};
