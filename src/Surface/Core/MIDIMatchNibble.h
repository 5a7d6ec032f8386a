#pragma once

#include "TVNet/Core/TVNetTypes.h"

#include <vector>

// One half of a pattern byte; a wildcard matches any nibble.
struct sMIDIMatchNibble
{
    UBYTE mValue = 0;
    bool mWildcard = false;

    // Whether an existing tree node with this nibble takes another when a
    // pattern is added: both wildcards, or both literals of the same value.
    bool Takes(const sMIDIMatchNibble& other) const
    {
        return mWildcard == other.mWildcard && (mWildcard || mValue == other.mValue);
    }
    // Whether this node nibble matches an input nibble.
    bool Matches(UBYTE nibble) const { return mWildcard || mValue == nibble; }
};

// A pattern under its identifier, high nibble of the first byte first.
struct sMIDIMatchByteListIdentifier
{
    int mIdentifier = 0;
    std::vector<sMIDIMatchNibble> mPattern;

    // The nibble list of a byte pattern in which 0xFF stands for any value.
    static std::vector<sMIDIMatchNibble> FromBytes(const std::vector<UBYTE>& bytes)
    {
        std::vector<sMIDIMatchNibble> nibbles;
        for (UBYTE byte : bytes)
        {
            if (byte == 0xFF)
            {
                nibbles.push_back({0, true});
                nibbles.push_back({0, true});
            }
            else
            {
                nibbles.push_back({UBYTE(byte >> 4), false});
                nibbles.push_back({UBYTE(byte & 0x0F), false});
            }
        }
        return nibbles;
    }
};
