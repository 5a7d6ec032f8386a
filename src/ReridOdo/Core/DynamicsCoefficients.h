#pragma once

#include "TVNet/Core/TVNetTypes.h"

// The word formats and tables of the dynamics units' coefficients in the FPGA
// dynamics processor. Every conversion saturates into 32 bits: a setting at the
// edge of its range, or a time of 0, must never wrap a word to the other sign.
class cDynamicsCoefficients
{
public:
    static constexpr ULONG UNITY = 0x10000000;
    static constexpr double SAMPLE_PERIOD = 1.0 / 96000.0;
    static constexpr double SAMPLE_RATE = 96000.0;
    static constexpr int NUMBER_OF_COMPRESSOR_RATIOS = 53;
    static constexpr int NUMBER_OF_DYN_EQ_RATIOS = 110;
    static constexpr int HIGHEST_CUT_BOOST = 108;
    static constexpr int NUMBER_OF_DYN_EQ_WIDTHS = 33;
    // The per-sample step, at 24 kHz, of 10 dB in the detector's level units.
    static constexpr double TEN_DB_STEP_IN_FS = 2.9981576731693295e-06;

    // One filter section as written: b2, b1, b0, -a2, -a1.
    struct sSection
    {
        ULONG mWords[5] = {};
    };

    // trunc(x * 2^28) with the low four bits cleared.
    static ULONG Q28Word(double x);
    // The detector's level of a gain in 1/256 dB.
    static ULONG LevelWord(int gain);
    // The linear gain of a gain in 1/256 dB, 0 dB being UNITY.
    static ULONG LinearGainWord(SWORD gain);
    // From the coefficients a filter function delivers (feedback terms negated).
    static sSection Section(double b0, double b1, double b2, double c1, double c2);
    static sSection PassThroughSection(double b0);
    // A fraction of a 16-bit gain, truncated and kept within 16 bits.
    static SWORD Trunc16(double value);

    // The index is clamped into the table.
    static ULONG CompressorRatioWord(int index);
    // A cut/boost word above the table reads entry 0, as the processor always has.
    static double DynEQRatio(int cutBoost);
    // Width in octave terms; the index is clamped into the table.
    static double DynEQWidth(int index);

    static ULONG LinearReleaseCoefficient(UWORD time);
    // 1 - exp(-1 / (t * 24000)), as an attack or exponential release.
    static ULONG ExponentialCoefficient(UWORD time);
};
