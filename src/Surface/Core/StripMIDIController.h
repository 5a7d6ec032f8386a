#pragma once

#include "Surface/Core/ChannelStripControl.h"

class cNonVolatileStorageManager;

// A surface strip that controls no channel: its controls send configurable
// MIDI messages, kept in the storage image.
// Not finished: it holds its storage blocks with their defaults, but sends
// and matches no MIDI, makes no links and publishes none of its settings.
class cStripMIDIController : public cChannelStripControl
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 96;
    static constexpr int NUMBER_OF_MESSAGES = 10;
    static constexpr int NUMBER_OF_KEY_MODES = 3;
    static constexpr int MESSAGE_BYTES = 15;
    static constexpr UWORD SENTINEL_BEGINNING = 0x1B7B;
    static constexpr UWORD SENTINEL_END = 0x0421;
    // A message byte that stands for the control's value.
    static constexpr UBYTE VALUE_BYTE = 0xFF;

    // One control's MIDI message as stored: 17 bytes.
    struct sCustomMIDIMessage
    {
        UBYTE mLength;
        UBYTE mBytes[MESSAGE_BYTES];
        UBYTE mLastValue;
    };

    cStripMIDIController(const char* name, sStripConfig config, cBankSwitcherManager* manager,
                         cReridOdoDiscoveryObjectBase* rackDiscovery, cNonVolatileStorageManager* storage);
    ~cStripMIDIController() override;

    // Not finished: the fader hold-off on the action tick is missing.
    void ActionTick() override {}

    // The control's message (fader, gain, pan, custom rotaries 1-4, mute, PAFL, mix).
    const sCustomMIDIMessage* GetMessage(int control) const;
    bool GetKeyLatches(int key) const { return key >= 0 && key < NUMBER_OF_KEY_MODES && *mKeyModes[key] != 0; }
    void SetRecallFilter(bool on) { mRecallFilter = on; }
    bool GetRecallFilter() const { return mRecallFilter; }

private:
    void InitialiseDefaultSettings();

    UWORD* mSentinelBeginning = nullptr;
    sCustomMIDIMessage* mMessages[NUMBER_OF_MESSAGES] = {};
    UBYTE* mKeyModes[NUMBER_OF_KEY_MODES] = {};
    UWORD* mSentinelEnd = nullptr;
    // Blocks of a strip made without storage.
    sCustomMIDIMessage mOwnMessages[NUMBER_OF_MESSAGES] = {};
    UBYTE mOwnKeyModes[NUMBER_OF_KEY_MODES] = {};
    UWORD mOwnSentinels[2] = {};
    bool mRecallFilter = false;
};

static_assert(sizeof(cStripMIDIController::sCustomMIDIMessage) == 17, "a MIDI message record takes 17 bytes");
