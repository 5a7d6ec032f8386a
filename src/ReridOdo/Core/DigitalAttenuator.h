#pragma once

#include "ReridOdo/Core/AudioObject.h"

class cNonVolatileStorageManager;

// A channel's digital attenuator: gain, mute, polarity and one more setting,
// kept in the rack's storage image.
//
// Not finished: the settings are stored and read back; their messages and the
// driver that writes them to the processor come with the channel processing
// engine.
class cDigitalAttenuator : public cAudioObject
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 4;
    static constexpr SWORD DEFAULT_GAIN = 0;

    // loadDefaults ignores what the image holds.
    cDigitalAttenuator(const char* name, cNonVolatileStorageManager& storage, bool loadDefaults);

    void SetGain(SWORD gain) { mStorage->mGain = gain; }
    SWORD GetGain() const { return mStorage->mGain; }
    void SetMute(bool mute) { mStorage->mMute = mute ? 1 : 0; }
    bool GetMute() const { return mStorage->mMute != 0; }
    void Reset();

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
};
