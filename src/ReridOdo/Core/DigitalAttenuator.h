#pragma once

#include "ReridOdo/Core/AudioObject.h"

class cNonVolatileStorageManager;

// A channel's digital attenuator: gain, mute, polarity and one more setting,
// kept in the rack's storage image.
//
// Not finished: the four parameters are stored, passed on and synchronised;
// the scene status, the preamp compensation command and the driver that writes
// the coefficient to the processor come with the channel processing engine.
class cDigitalAttenuator : public cAudioObject
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 4;
    static constexpr SWORD DEFAULT_GAIN = 0;

    // loadDefaults ignores what the image holds.
    cDigitalAttenuator(const char* name, cNonVolatileStorageManager& storage, bool loadDefaults);

    void EntrypointMessage(cTVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod) override;

    void SetGain(SWORD gain) { mStorage->mGain = gain; }
    SWORD GetGain() const { return mStorage->mGain; }
    void SetMute(bool mute) { mStorage->mMute = mute ? 1 : 0; }
    bool GetMute() const { return mStorage->mMute != 0; }
    bool GetPolarity() const { return mStorage->mPolarity != 0; }
    // The trim follows the preamp's gain changes.
    bool GetGainCompensation() const { return mStorage->mSetting != 0; }
    void Reset();
    void SetRecallSafe(bool safe) { mRecallSafe = safe; }
    bool GetRecallSafe() const { return mRecallSafe; }

private:
    struct sStorage
    {
        UWORD mFirstSentinel;
        SWORD mGain;
        UBYTE mMute;
        UBYTE mPolarity;
        UBYTE mSetting;
        UBYTE mSpare;
        UWORD mSecondSentinel;
    };

    sStorage* mStorage;
    bool mRecallSafe = false;
};
