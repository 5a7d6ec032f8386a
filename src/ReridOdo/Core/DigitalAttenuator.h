#pragma once

#include "ReridOdo/Core/AudioObject.h"
#include "ReridOdo/Core/ChangeTracking.h"

class cDigitalAttenuatorDriver;
class cNonVolatileStorageManager;

// A channel's digital trim: gain, polarity and mute as one coefficient, kept
// in the rack's storage image. An input's trim can follow its preamp: with
// gain compensation on, the preamp's gain deltas are added to it.
class cDigitalAttenuator : public cAudioObject
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 4;
    static constexpr SWORD DEFAULT_GAIN = 0;
    static constexpr UWORD TRIM = 0x1000;
    static constexpr UWORD POLARITY = 0x1001;
    static constexpr UWORD MUTE = 0x1002;
    static constexpr UWORD GAIN_COMPENSATION = 0x1003;
    static constexpr UWORD PREAMP_GAIN_DELTA = 0x100;
    static constexpr UBYTE STATUS_VERSION = 1;
    static constexpr UWORD STATUS_LENGTH = 7;
    // A compensated trim stays within +-24 dB.
    static constexpr int COMPENSATED_TRIM_LIMIT = 6144;

    // loadDefaults ignores what the image holds.
    cDigitalAttenuator(const char* name, cDigitalAttenuatorDriver* driver, cNonVolatileStorageManager& storage,
                       bool loadDefaults);

    void EntrypointMessage(cTVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod) override;

    // Trim, polarity and mute back to defaults, written and informed; the
    // gain compensation switch stays.
    void LoadDefaults();
    // As LoadDefaults, with gain compensation off too.
    void Reset();
    // Writes the coefficient of the stored settings again.
    void Refresh();
    void InformObjectsOfNewSettings();

    // The trim as a parameter message would set it.
    void SetGain(GAIN gain);
    GAIN GetGain() const { return mStorage->mTrim; }
    bool GetMute() const { return mStorage->mMute != 0; }
    bool GetPolarity() const { return mStorage->mPolarity != 0; }
    bool GetGainCompensation() const { return mStorage->mGainCompensation != 0; }
    void SetRecallSafe(bool safe) { mRecallSafe = safe; }
    bool GetRecallSafe() const { return mRecallSafe; }
    bool GetChanged() const { return mChangeTracking.HasChanged(); }

private:
    static constexpr UWORD FIRST_SENTINEL = 0x5431;
    static constexpr UWORD SECOND_SENTINEL = 0x1122;
    static constexpr GAIN OFF = GAIN(0x8001);

    struct sStorage
    {
        UWORD mFirstSentinel;
        SWORD mTrim;
        UBYTE mPolarity;
        UBYTE mMute;
        UBYTE mGainCompensation;
        UBYTE mPadding;
        UWORD mSecondSentinel;
    };

    // Parameters 0-3 without the passing on; false for a short message.
    bool ApplyParameter(const cTVNetMessage& message, int parameter);
    void NewPreAmpCompensationDelta(const cTVNetMessage& message);
    void SetStatus(const cTVNetMessage& message);
    void ReplyStatus(const cTVNetMessage& request);
    void Write();
    void SetDefaults();

    cDigitalAttenuatorDriver* const mDriver;
    sStorage* mStorage;
    // The trim before clamping, so an opposite delta first undoes the excess.
    int mCompensationSum = 0;
    bool mRecallSafe = false;
    cChangeTracking mChangeTracking;
};
