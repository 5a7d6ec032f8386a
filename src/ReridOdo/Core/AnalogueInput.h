#pragma once

#include "ReridOdo/Core/ChangeTracking.h"
#include "TVNet/Core/NetObject.h"

class cAnalogueInputDriverBase;
class cNonVolatileStorageManager;

// One mic/line preamp's gain, pad and phantom power, kept in storage and in
// scenes. Its driver realises every value; a pad or phantom-power change is
// muted around the switch so the click never reaches the mix.
class cAnalogueInput : public cNetObject
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 6;
    static constexpr UWORD GAIN_PARAMETER = 0x1001;
    static constexpr UWORD GAIN_WITHOUT_TRACKING_PARAMETER = 0x1002;
    static constexpr UWORD PHANTOM_POWER_PARAMETER = 0x1003;
    static constexpr UWORD PAD_PARAMETER = 0x1004;
    static constexpr UWORD GAIN_TRACKING_DELTA_PARAMETER = 0x1005;
    static constexpr UWORD SET_STATUS_WITH_TRACKING = 0x100;
    static constexpr GAIN DEFAULT_GAIN = 0x1B00;
    static constexpr UBYTE STATUS_VERSION = 1;
    static constexpr int STATUS_LENGTH = 5;
    static constexpr GAIN MINIMUM_RELATIVE_GAIN = 0x0500;
    static constexpr GAIN MAXIMUM_RELATIVE_GAIN = 0x3C00;

    cAnalogueInput(cNonVolatileStorageManager& storage, cAnalogueInputDriverBase* driver, UWORD input,
                   const char* name);
    ~cAnalogueInput() override;

    void EntrypointMessage(cTVNetMessage& message) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod) override;

    void SetRecallFilter(bool filter) { mRecallFilter = filter; }
    bool GetRecallFilter() const { return mRecallFilter; }
    // Going offline keeps what the hardware holds; coming back reports it again.
    void SetOffline(bool offline);

    // MIDI changes leave scene tracking and gain tracking alone.
    void MIDISetGain(GAIN gain);
    void MIDISetPad(bool pad);
    void MIDISetPhantomPower(bool phantomPower);

    void SetGain(UWORD gainWord, bool withoutTracking);
    void ResetStatus();

    GAIN GetGain() const { return *mGain; }
    bool GetPad() const { return *mPad != 0; }
    bool GetPhantomPower() const { return *mPhantomPower != 0; }
    bool IsChanged() const { return mChangeTracking.HasChanged(); }

    // current + new - old, kept to +5..+60 dB.
    static GAIN AddRelativeGain(GAIN oldGain, GAIN newGain, int current);

private:
    struct sStatus
    {
        GAIN mGain;
        bool mPad;
        bool mPhantomPower;
    };

    enum eSequenceState
    {
        SEQUENCE_IDLE = 0,
        SEQUENCE_MUTING = 1,
        SEQUENCE_SWITCHING = 2,
        SEQUENCE_SETTLING = 3
    };

    // Reads the block at offset and marks the input changed; returns the offset
    // after it, or 0 (nothing read) for a short block or another version.
    int DecodeStatus(const cTVNetMessage& message, int offset, sStatus& status);
    // Stores and acts on every value that differs; returns false when the block
    // could not be read.
    bool SetStatus(const cTVNetMessage& message);
    void GetStatus(const cTVNetMessage& request);
    void UpdateRelativeStatus(const cTVNetMessage& request);
    void ReplyStatus(const cTVNetMessage& request, const sStatus& status);

    void SetGainWithoutTracking(const cTVNetMessage& message);
    void SetSwitch(const cTVNetMessage& message);
    void StartMuteSequence();

    void DoGainTrackingDelta();
    void MoveTrackingReference();
    void SendNewGainDeltaForGainCompensation(SWORD delta);
    void InformOtherObjectsOfGainChange(const GAIN* gain);
    void InformOtherObjectsOfPadChange(const bool* pad);
    void InformOtherObjectsOfPhantomPowerChange(const bool* phantomPower);
    // A message of the object's own goes to every subscriber, the sender of
    // what caused it included.
    void InformAll(UWORD parameter, const cTVNetMessage& value);
    void InformAllByte(UWORD parameter, UBYTE value);
    void InformAllWord(UWORD parameter, UWORD value);
    bool HasLength(const cTVNetMessage& message, int length) const;

    cAnalogueInputDriverBase* mDriver;
    UWORD mInput;
    UWORD* mHeadSentinel;
    GAIN* mGain;
    UBYTE* mPad;
    UBYTE* mPhantomPower;
    UWORD* mTailSentinel;
    int mTrackingReference;
    sStatus mOfflineSnapshot = {};
    bool mRecallFilter = false;
    cChangeTracking mChangeTracking;
    eSequenceState mSequenceState = SEQUENCE_IDLE;
    UBYTE mSequenceCounter = 0;
};
