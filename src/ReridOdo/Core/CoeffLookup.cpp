#include "ReridOdo/Core/CoeffLookup.h"

#include <QtGlobal>

#include <cmath>

namespace
{
constexpr int GAIN_STEPS_PER_DB = 256;
// Gain words are 1/256 dB, so a word over this is a power of ten of amplitude.
constexpr double GAIN_WORDS_PER_DECADE = 20.0 * GAIN_STEPS_PER_DB;
constexpr double SCALE_S4D27 = 134217728.0;  // 2^27
constexpr double SCALE_S3D24 = 268435456.0;  // 2^28
constexpr double SCALE_S1D23 = 1073741824.0; // 2^30
constexpr ULONG FULL_SCALE_SD23 = 0x7FFFFF;

ULONG GainToCoefficient(int gain, double scale)
{
    return ULONG(static_cast<long long>(std::pow(10.0, gain / GAIN_WORDS_PER_DECADE) * scale));
}
} // namespace

const cCoeffLookup COEFF_LOOKUP(10, -32768, 6144, 4608, 1536);

cCoeffLookup::cCoeffLookup(UWORD stepsPerDB, SWORD lowest, SWORD highestS4d27, SWORD highestS3d24, SWORD highestS1d23)
    : mStepsPerDB(stepsPerDB), mLowest(lowest)
{
    BuildTable(mS4d27, highestS4d27, SCALE_S4D27);
    BuildTable(mS3d24, highestS3d24, SCALE_S3D24);
    BuildTable(mS1d23, highestS1d23, SCALE_S1D23);
    const int entries = mStepsPerDB * (-mLowest / GAIN_STEPS_PER_DB);
    mSd23.resize(size_t(qMax(entries, 1)));
    for (int i = 0; i < entries; ++i)
    {
        mSd23[size_t(i)] = GainToCoefficient((i * mLowest) / entries, FULL_SCALE_SD23);
    }
}

void cCoeffLookup::BuildTable(sTable& table, SWORD highest, double scale)
{
    const int entries = mStepsPerDB * (highest / GAIN_STEPS_PER_DB - mLowest / GAIN_STEPS_PER_DB);
    table.mHighest = highest;
    table.mEntries.resize(size_t(qMax(entries, 1)));
    for (int i = 0; i < entries; ++i)
    {
        table.mEntries[size_t(i)] = GainToCoefficient(highest + (i * (mLowest - highest)) / entries, scale);
    }
}

ULONG cCoeffLookup::Lookup(const sTable& table, SWORD gain) const
{
    const int entries = int(table.mEntries.size());
    const int index = ((gain - table.mHighest) * entries) / (mLowest - table.mHighest);
    return table.mEntries[size_t(qBound(0, index, entries - 1))];
}

ULONG cCoeffLookup::GetCoeffS4d27(SWORD gain) const
{
    return gain == GAIN_OFF ? 0 : Lookup(mS4d27, gain);
}

ULONG cCoeffLookup::GetCoeffS3d24(SWORD gain, bool invert) const
{
    if (gain == GAIN_OFF)
    {
        return 0;
    }
    const ULONG coefficient = Lookup(mS3d24, gain);
    return invert ? ULONG(0) - coefficient : coefficient;
}

ULONG cCoeffLookup::GetCoeffS1d23(SWORD gain) const
{
    return gain == GAIN_OFF ? 0 : Lookup(mS1d23, gain);
}

ULONG cCoeffLookup::GetCoeffSd23(SWORD gain) const
{
    if (gain == GAIN_OFF)
    {
        return 0;
    }
    const int entries = int(mSd23.size());
    const int index = (gain * entries) / mLowest;
    if (index < 1)
    {
        return FULL_SCALE_SD23;
    }
    return mSd23[size_t(qMin(index, entries - 1))];
}
