#pragma once

#include "Surface/Core/ChannelStripControl.h"

class cNonVolatileStorageManager;

// A surface strip that drives no channel: its fader, rotaries and keys each
// send a MIDI message the user sets up, through "Surface MIDI Manager", and
// incoming MIDI that matches the same messages ("MIDI Strip Matcher") moves
// the strip's controls back. The settings, key modes and last values live in
// the surface's storage image.
class cStripMIDIController : public cChannelStripControl
{
public:
    static constexpr int NUMBER_OF_MIDI_STRIPS = 32;
    static constexpr UWORD NUMBER_OF_MIDI_PARAMETERS = 96;
    static constexpr int MESSAGE_SIZE = 15;
    static constexpr int NUMBER_OF_KEYS = 3;
    static constexpr UBYTE STATUS_VERSION = 1;
    // A 0xFF in a setting stands for the control's value.
    static constexpr UBYTE VALUE_BYTE = 0xFF;
    // Local fader moves hold matched fader values off for this many ticks after the first.
    static constexpr SLONG FADER_HOLD_OFF_TICKS = 25;
    static constexpr UWORD START_SENTINEL = 0x1B7B;
    static constexpr UWORD END_SENTINEL = 0x0421;

    // The controls, in the order of their settings.
    enum eMIDIControl : int
    {
        MIDI_FADER = 0,
        MIDI_GAIN_ROTARY = 1,
        MIDI_PAN_ROTARY = 2,
        MIDI_CUSTOM_ROTARY_1 = 3,
        MIDI_MUTE_KEY = 7,
        MIDI_PAFL_KEY = 8,
        MIDI_MIX_KEY = 9,
        NUMBER_OF_MIDI_CONTROLS = 10
    };

    enum eMIDIParameter : UWORD
    {
        P_MIDI_OUT = 0x103B,
        P_FIRST_SETTING = 0x103C,
        P_FIRST_KEY_MODE = 0x1046,
        P_FIRST_MATCHED_VALUE = 0x1049,
        // The raw fader position 0-254; its MIDI value is half of it.
        P_FADER_VALUE = 0x1053,
        // Rotary values are 0-127 on every path: the MIDI value itself.
        P_GAIN_ROTARY_VALUE = 0x1054,
        P_PAN_ROTARY_VALUE = 0x1055,
        P_FIRST_CUSTOM_ROTARY_VALUE = 0x1056,
        P_MUTE_STATE = 0x105A,
        P_MUTE_PRESSED = 0x105B,
        P_PAFL_STATE = 0x105C,
        P_PAFL_PRESSED = 0x105D,
        P_MIX_STATE = 0x105E,
        P_MIX_PRESSED = 0x105F
    };

    struct sCustomMIDIMessage
    {
        UBYTE mLength;
        UBYTE mBytes[MESSAGE_SIZE];
        UBYTE mLastValue;
    };

    // Without storage the strip keeps its settings for this run only.
    cStripMIDIController(const char* name, sStripConfig config, cBankSwitcherManager* manager,
                         cReridOdoDiscoveryObjectBase* rackDiscovery, cNonVolatileStorageManager* storage);
    ~cStripMIDIController() override;

    void EntrypointMessage(cTVNetMessage& message) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod) override;
    void Connect(cChannelListener* listener) override;
    void RotaryFunctionChange() override;
    void SurfaceGainRotary(UWORD value, cChannelListener* listener) override;
    void SurfacePanRotary(UWORD value, cChannelListener* listener) override;
    void SurfaceCustomRotaryValue(eCustomRotaryId id, UWORD value, cChannelListener* listener) override;
    void SurfaceFader(UWORD, cChannelListener*) override {}
    void SurfaceFaderRaw(UWORD raw, cChannelListener* listener) override;
    void SurfaceMute(bool state, cChannelListener* listener) override;
    void SurfacePAFL(bool state, cChannelListener* listener) override;
    void SurfaceMix(bool state, cChannelListener* listener) override;
    const char* GetCurrentTextDisplay() override;

    // A value equal to the last one sent sends nothing.
    void SendMIDIMessage(sCustomMIDIMessage& setting, UBYTE value);
    void InitialiseDefaultSettings();
    void InitialiseDefaultValues();

    // Values 1-63 are off, 64-127 on; others leave the state as it is.
    static void GetSwitchOnOffFromMIDIValue(bool& state, UBYTE value);

    const sCustomMIDIMessage& GetSetting(int control) const { return *mSettings[IsControl(control) ? control : 0]; }
    bool GetKeyMode(int key) const { return key >= 0 && key < NUMBER_OF_KEYS && *mKeyModes[key] != 0; }
    bool GetKeyState(int key) const;
    SLONG GetFaderHoldOff() const { return mFaderHoldOff; }

    // The surface recall filter's flag of this strip, handed out by the surface channels.
    void SetRecallFilter(bool on) { mRecallFilter = on; }
    bool GetRecallFilter() const { return mRecallFilter; }

private:
    static bool IsControl(int control) { return control >= 0 && control < NUMBER_OF_MIDI_CONTROLS; }
    static bool IsRotaryControl(int control) { return control >= MIDI_GAIN_ROTARY && control < MIDI_MUTE_KEY; }
    static UBYTE ValueSegments(UWORD value);
    // The rotary function whose eyebrow shows the rotary control.
    static ULONG RotaryFunctionOfControl(int control) { return ULONG(control - MIDI_GAIN_ROTARY); }

    void CreateAssignments();
    void CreateMIDIStripMatcherAssignments();
    void AllocateStorage(cNonVolatileStorageManager* storage);

    // A record longer than a message can be is repaired to 3 bytes, with a trace.
    static UBYTE CheckedLength(sCustomMIDIMessage& setting);
    // Reads the settings and key modes of a status message; false, with a
    // trace, when they run past its end.
    static bool ReadStatus(const cTVNetMessage& message, sCustomMIDIMessage* settings, UBYTE* keyModes);
    void SetStatus(const cTVNetMessage& message);
    void GetStatus(const cTVNetMessage& request);
    void FillStatus(cTVNetMessage& message);
    void SetTrackingChanges(const cTVNetMessage& message);
    void UpdateCurrentStore(const cTVNetMessage& request);

    void StripMIDISetting(int control, cTVNetMessage& message);
    void FillSetting(cTVNetMessage& message, int control, int index);
    void InformOthersOfNewSetting(int control);
    void InformOthersOfNewState(UWORD parameter, UBYTE value);
    void InformOthersOfNewState(UWORD parameter, UWORD value);

    void SetFaderRawValue(UWORD raw, cChannelListener* listener);
    void SetRotaryValue(int control, UWORD value, cChannelListener* listener);
    void ShowRotaryValue(int control, UWORD value, const cChannelListener* listener);
    void ShowLowerDisplay(cChannelListener* listener);
    void SurfaceKeyPressed(int key, cChannelListener* listener, bool state);
    void SetKeyState(int key, bool state);
    void ShowKeyState(int key, cChannelListener* listener, bool state);
    void MatchedFaderValue(UBYTE value);
    void MatchedRotaryValue(int control, UBYTE value);
    void MatchedKeyValue(int key, UBYTE value);
    void DisplayMIDIValueText(cChannelListener* listener, UWORD value);

    static UWORD KeyStateParameter(int key) { return UWORD(P_MUTE_STATE + 2 * key); }
    static UWORD KeyPressedParameter(int key) { return UWORD(P_MUTE_PRESSED + 2 * key); }
    static UWORD RotaryValueParameter(int control) { return UWORD(P_GAIN_ROTARY_VALUE + control - MIDI_GAIN_ROTARY); }

    // Blocks of the storage image, or of mUnstored without one.
    UWORD* mStartSentinel = nullptr;
    sCustomMIDIMessage* mSettings[NUMBER_OF_MIDI_CONTROLS] = {};
    UBYTE* mKeyModes[NUMBER_OF_KEYS] = {};
    UWORD* mEndSentinel = nullptr;
    struct sUnstored
    {
        UWORD mStartSentinel = 0;
        sCustomMIDIMessage mSettings[NUMBER_OF_MIDI_CONTROLS] = {};
        UBYTE mKeyModes[NUMBER_OF_KEYS] = {};
        UWORD mEndSentinel = 0;
    } mUnstored;
    SLONG mFaderHoldOff = -1;
    bool mTracking = false;
    bool mChanged = false;
    bool mRecallFilter = false;
};
