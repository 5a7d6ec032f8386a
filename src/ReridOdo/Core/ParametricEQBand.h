#pragma once

#include "TVNet/Core/TVNetTypes.h"

class cFPGAAudioProc;
class cTVNetMessage;

// Filter shape of one parametric band; 32 bits in a unit, one byte in messages.
enum eParametricEQType : ULONG
{
    PEQ_BELL = 0,
    PEQ_LF_SHELF = 1,
    PEQ_HF_SHELF = 2,
    PEQ_LPF = 3,
    PEQ_HPF = 4,
    PEQ_NOTCH = 5,
    PEQ_LF_SHELF_MINUS9 = 6,
    PEQ_HF_SHELF_MINUS9 = 7
};

// The calculation constants a unit fixes for all its bands.
struct sPEQCalculationConsts
{
    double mDivisor = 1.0;
    double mSamplePeriod = 1.0 / 96000.0;
    double mSampleRate = 96000.0;
    ULONG mScale = 0x10000000;
};

// One band's settings as they travel in records.
struct sPEQBandData
{
    SWORD mGain = 0;
    UWORD mFrequency = 0;
    UWORD mWidth = 0;
    eParametricEQType mType = PEQ_BELL;
    UBYTE mQType = 0;
    bool mBypassed = false;
    ULONG mCoefficients[5] = {};
};

// The band model every parametric filter of the engine shares: the width
// table, the section designs, coefficient words, the normal frequency ranges,
// the 29-byte band record and the 7-bit MIDI mappings.
class cParametricEQBand
{
public:
    static constexpr int COEFFICIENTS = 5;
    static constexpr int BAND_RECORD_SIZE = 29;
    static constexpr int RANGE_RECORD_SIZE = 5;
    static constexpr int MAX_WIDTH_INDEX = 24;
    static constexpr UWORD DEFAULT_WIDTH = 0x0D00;
    static constexpr double DEFAULT_Q = 2.41;
    static constexpr double BUTTERWORTH_Q = 0.707106781187;
    static constexpr double LPF_LOWER_FREQ_LIMIT = 40.0;
    static constexpr UWORD FULL_RANGE_LOWER = 10699;
    static constexpr UWORD FULL_RANGE_UPPER = 56622;
    static constexpr ULONG DSP_SCALE = 0x7FFFFF;

    // The Q of a width word; its high byte indexes the table, above 24 counts as 24.
    static double WidthToQ(UWORD width);

    // False when no section is computed (notch, unknown type), traced.
    static bool CalculateCoeffs(eParametricEQType type, UBYTE qType, double gainDb, double frequencyHz, double q,
                                const sPEQCalculationConsts& consts, double* c);
    static bool CalculateFlatResponseCoeffs(eParametricEQType type, double frequencyHz, double q,
                                            const sPEQCalculationConsts& consts, double* c);
    static ULONG ToWord(double c, ULONG scale);
    static void ToWords(const double* c, ULONG scale, ULONG* words);

    // The normal range of a band for a band count; 0 to 0 for a band beyond
    // the count, and traced 0 to 0 for a count without ranges.
    static UWORD GetFrequencyRangesLower(UBYTE numberOfBands, UBYTE band);
    static UWORD GetFrequencyRangesUpper(UBYTE numberOfBands, UBYTE band);
    // False (traced) for a band count without defaults.
    static bool GetDefaultTypeAndFrequency(UBYTE numberOfBands, UBYTE band, bool lowPass, eParametricEQType& type,
                                           UWORD& frequency);

    // Writes one section to an FPGA processor at address, in hardware order.
    static void WriteFPGABlock(cFPGAAudioProc* processor, ULONG address, const ULONG* words);

    static void PackBandRecord(cTVNetMessage& message, int offset, const sPEQBandData& band);
    static sPEQBandData UnpackBandRecord(const cTVNetMessage& message, int offset);
    static void PackRangeRecord(cTVNetMessage& message, UWORD lower, UWORD upper);

    // Handlers read fixed offsets: a message shorter than needed is traced
    // and refused.
    static bool CheckLength(const cTVNetMessage& message, int needed, const char* objectName);

    static UWORD MIDIByteToFreq(UBYTE byte);
    static UBYTE FreqToMIDIByte(UWORD frequency);
    static SWORD MIDIByteToGain(UBYTE byte);
    static UBYTE GainToMIDIByte(SWORD gain);
};
