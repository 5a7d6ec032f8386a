#pragma once

#include "TVNet/Core/TVNetTypes.h"

class QIODevice;
class cTVNetMessage;

// The surface's scene safes or recall filter: one flag per surface item, set
// means safe (or not recalled). Flags are indexed by their byte in the message
// form; the stream form of scene files orders some sections differently.
class cSurfaceSceneSafesOrRecallFilter
{
public:
    static constexpr int NUMBER_OF_FLAGS = 576;

    // First flag of each section in the message form.
    enum eFlag
    {
        PORT_B_PLUS_FIRST = 0,
        FADER_BANKS_FIRST = 2,
        LED_BRIGHTNESS = 5,
        OUTPUT_POLARITY = 6,
        DIGITAL_OUTPUTS = 7,
        SOFTKEYS_FIRST = 8,
        // Two flags per strip: its settings, then its name and colour.
        MIDI_STRIPS_FIRST = 34,
        PREAMPS_FIRST = 98,
        QSNAKE_PREAMPS_FIRST = 106,
        // Port x 128 + socket.
        PORT_B_PLUS_QSNAKE_PREAMPS_FIRST = 138,
        IP_CONTROLLERS_FIRST = 394,
        // Settings page 0, processing page 0, settings page 1, and so on.
        SOFT_ROTARIES_FIRST = 442,
        GPIO_CONTROLLERS_FIRST = 448
    };
    static constexpr int NUMBER_OF_SOFTKEYS = 26;
    static constexpr int NUMBER_OF_MIDI_STRIPS = 32;
    static constexpr int NUMBER_OF_PREAMPS = 8;
    static constexpr int NUMBER_OF_QSNAKE_PREAMPS = 32;
    static constexpr int NUMBER_OF_PORT_B_PLUS_QSNAKE_PREAMPS = 256;
    static constexpr int NUMBER_OF_IP_CONTROLLER_FLAGS = 48;
    static constexpr int NUMBER_OF_SOFT_ROTARY_FLAGS = 6;
    static constexpr int NUMBER_OF_GPIO_FLAGS = 128;

    static constexpr UBYTE STREAM_VERSION = 9;
    static constexpr UBYTE STREAM_END = 0x92;

    cSurfaceSceneSafesOrRecallFilter() = default;

    void Reset() { Clear(); }
    void Clear();

    // Sets every flag that is set in the other filter.
    void Or(const cSurfaceSceneSafesOrRecallFilter& other);
    bool AreAnyFiltersSet() const;
    bool operator==(const cSurfaceSceneSafesOrRecallFilter& other) const;
    bool operator!=(const cSurfaceSceneSafesOrRecallFilter& other) const { return !(*this == other); }

    // A flag outside the filter is dropped with a trace and reads clear.
    void SetFlag(int index, bool set);
    bool GetFlag(int index) const;

    static int GetMessageLength() { return NUMBER_OF_FLAGS; }
    // The caller sets the message length; the offset advances past the record.
    void AddSceneSafesOrRecallFilterToTVNetMessage(cTVNetMessage& message, int& offset) const;
    // A message too short for the record at the offset is refused with a trace.
    bool GetSceneSafesOrRecallFilterFromTVNetMessage(const cTVNetMessage& message, int& offset);

private:
    static bool IsFlagIndex(int index);

    UBYTE mFlags[NUMBER_OF_FLAGS] = {};

    friend void operator<<(QIODevice& device, const cSurfaceSceneSafesOrRecallFilter& filter);
    friend bool operator>>(QIODevice& device, cSurfaceSceneSafesOrRecallFilter& filter);
};

void operator<<(QIODevice& device, const cSurfaceSceneSafesOrRecallFilter& filter);
// False, with the record unchanged, for an unknown version or a short stream.
bool operator>>(QIODevice& device, cSurfaceSceneSafesOrRecallFilter& filter);
