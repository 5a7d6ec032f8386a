#pragma once

#include "TVNet/Core/TVNetTypes.h"

// One channel gang as the storage image holds it: the strip type of its
// members, up to 16 channel numbers within that type and what is tied.
struct sChannelGang
{
    static constexpr int NUMBER_OF_MEMBERS = 16;
    static constexpr UBYTE EMPTY = 255;
    static constexpr int NUMBER_OF_ATTRIBUTES = 13;

    struct sAttributes
    {
        UBYTE mTrim;
        UBYTE mPolarity;
        UBYTE mFilter;
        UBYTE mGate;
        UBYTE mPEQ;
        UBYTE mCompressor;
        UBYTE mGEQ;
        // Kept and carried only.
        UBYTE mSpare;
        UBYTE mDelay;
        UBYTE mFader;
        UBYTE mMute;
        UBYTE mPans;
        UBYTE mRouting;
    };

    ULONG mStripType;
    UBYTE mMembers[NUMBER_OF_MEMBERS];
    sAttributes mAttributes;
    UBYTE mPadding[3];

    // Not in use, no members, only fader and mute tied.
    void Reset();
    UBYTE* Attributes() { return &mAttributes.mTrim; }
    const UBYTE* Attributes() const { return &mAttributes.mTrim; }
    bool SameAs(const sChannelGang& other) const;
};

static_assert(sizeof(sChannelGang) == 36, "a stored gang is 36 bytes");
