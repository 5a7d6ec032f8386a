#pragma once

#include "ReridOdo/Core/AudioObject.h"
#include "ReridOdo/Core/ChangeTracking.h"

class cDelayDriver;
class cNonVolatileStorageManager;

// An output delay of a channel, in samples at 96 kHz. A change is not written
// at once: the delay waits for its next ticks, optionally muting its path
// around the change, so the line is never rewritten under running audio.
class cDelay : public cAudioObject
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 3;
    static constexpr UWORD AMOUNT_PARAMETER = PARAMETER_BASE;
    static constexpr UWORD BYPASS_PARAMETER = PARAMETER_BASE + 1;
    static constexpr UWORD MUTE_WHILE_CHANGING_PARAMETER = PARAMETER_BASE + 2;
    static constexpr UBYTE STATUS_VERSION = 1;
    static constexpr UWORD STATUS_LENGTH = 4;
    static constexpr UBYTE MUTE_COUNTDOWN = 3;

    enum eWriteState : UBYTE
    {
        WRITE_IDLE = 0,
        WRITE_PENDING = 1,
        WRITE_NOW = 2
    };

    cDelay(const char* name, cDelayDriver* driver, cNonVolatileStorageManager& storage, bool loadDefaults);
    ~cDelay() override;

    void EntrypointMessage(cTVNetMessage& message) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod) override;

    void LoadDefaults();
    void SetDelay(UWORD amount);
    void SetBypass(bool bypass);
    void SetDelayAndInformOthers(UWORD amount);
    void SetBypassAndInformOthers(bool bypass);

    void SetRecallSafe(bool safe) { mRecallSafe = safe; }
    bool GetRecallSafe() const { return mRecallSafe; }
    UWORD GetDelay() const { return *mAmount; }
    bool GetBypass() const { return *mBypass != 0; }
    bool GetMuteWhileChanging() const { return mMuteWhileChanging; }
    eWriteState GetWriteState() const { return mWriteState; }

private:
    static constexpr UWORD FIRST_SENTINEL = 0x66B5;
    static constexpr UWORD SECOND_SENTINEL = 0x36A7;

    // Clamped into the line's bank; true when the amount had to give way.
    bool ApplyAmount(UWORD& amount);
    void ApplyBypass(bool bypass);
    void InformParameter(UWORD method);
    // The wire form of a parameter; false for one the delay does not hold.
    bool FillParameter(UWORD method, cTVNetMessage& message) const;
    void SetStatus(const cTVNetMessage& message);
    void ReplyWithStatus(const cTVNetMessage& request, UWORD method);

    cDelayDriver* mDriver;
    UWORD* mFirstSentinel;
    UWORD* mAmount;
    UBYTE* mBypass;
    UWORD* mSecondSentinel;
    bool mDelayChanged = true;
    bool mBypassChanged = false;
    bool mMuteWhileChanging = false;
    eWriteState mWriteState = WRITE_PENDING;
    UBYTE mMuteCountdown = MUTE_COUNTDOWN;
    bool mRecallSafe = false;
    cChangeTracking mChangeTracking;
};
