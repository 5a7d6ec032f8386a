#pragma once

#include "TVNet/Core/TVNetTypes.h"

#include <vector>

// Turns gain words (1/256 dB) into linear fixed-point coefficients by table
// lookup, so no write to a processor computes a power of ten. Read-only after
// construction, so safe on any thread.
class cCoeffLookup
{
public:
    // Stands for minus infinity: every lookup gives 0.
    static constexpr SWORD GAIN_OFF = SWORD(0x8001);

    cCoeffLookup(UWORD stepsPerDB, SWORD lowest, SWORD highestS4d27, SWORD highestS3d24, SWORD highestS1d23);
    virtual ~cCoeffLookup() = default;

    // Signed 4.27: 1.0 is 2^27.
    ULONG GetCoeffS4d27(SWORD gain) const;
    // Signed 3.24 in FPGA coefficient form: 1.0 is 2^28; negated (two's
    // complement) when invert is set.
    ULONG GetCoeffS3d24(SWORD gain, bool invert) const;
    // Signed 1.23: 1.0 is 2^30.
    ULONG GetCoeffS1d23(SWORD gain) const;
    // 24-bit DSP fraction: full scale 0x7FFFFF at and above 0 dB.
    ULONG GetCoeffSd23(SWORD gain) const;

private:
    struct sTable
    {
        SWORD mHighest = 0;
        std::vector<ULONG> mEntries;
    };

    void BuildTable(sTable& table, SWORD highest, double scale);
    ULONG Lookup(const sTable& table, SWORD gain) const;

    UWORD mStepsPerDB;
    SWORD mLowest;
    sTable mS4d27;
    sTable mS3d24;
    sTable mS1d23;
    std::vector<ULONG> mSd23;
};

// The shared lookup: 10 steps per dB from -128 dB, up to +24, +18 and +6 dB.
extern const cCoeffLookup COEFF_LOOKUP;
