#pragma once

#include "TVNet/Core/TVNetTypes.h"

// The router's tables as the channel mapper keeps them for the routing
// hardware: one channel map entry per sequence slot and the coefficient RAM.
namespace RouterStructures
{
struct sChannelMap
{
    // 0 unity, 1 inverted unity, from 2 a preamp trim (even) or its inverse.
    UWORD mCoeffAddress = 0;
    UBYTE mMute = 1;
    // Already folded into mCoeffAddress; kept so the patch can be read back.
    UBYTE mInvert = 0;
    UBYTE mPortNumber = 0;
    UWORD mPortAddress = 0;
    // Set on every change; the USB driver clears it once it has taken it.
    UBYTE mChanged = 0;

    bool SameRoute(const sChannelMap& other) const
    {
        return mCoeffAddress == other.mCoeffAddress && mMute == other.mMute && mInvert == other.mInvert &&
               mPortNumber == other.mPortNumber && mPortAddress == other.mPortAddress;
    }
};

struct sCoeffRAM
{
    UBYTE mChanged = 0;
    // Signed, 27 fraction bits: +1.0 is 2^27.
    SLONG mCoefficient = 0;
};
} // namespace RouterStructures
