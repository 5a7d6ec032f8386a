#include "ReridOdo/Core/DynamicsCoefficients.h"

#include "AES-Standards/Convert.h"
#include "ReridOdo/Core/CoeffLookup.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
constexpr double Q28_SCALE = 268435456.0;
constexpr ULONG LOW_BITS_CLEARED = 0xFFFFFFF0;
constexpr ULONG SECTION_ROUNDING = 8;
constexpr int LEVEL_OFFSET = 7690;
constexpr double LEVEL_DIVISOR = 5120.0;
constexpr double LEVEL_SCALE = 0.0625;
constexpr double DETECTOR_RATE = 24000.0;

const double COMPRESSOR_RATIOS[cDynamicsCoefficients::NUMBER_OF_COMPRESSOR_RATIOS] = {
    1,   1.025, 1.05, 1.075, 1.1, 1.125, 1.15, 1.175, 1.2, 1.25, 1.3, 1.35, 1.4, 1.45, 1.5, 1.55, 1.6, 1.65,
    1.7, 1.75,  1.8,  1.9,   2,   2.1,   2.2,  2.3,   2.4, 2.5,  2.6, 2.8,  3,   3.2,  3.4, 3.6,  3.8, 4,
    4.2, 4.4,   4.6,  4.8,   5,   5.2,   5.5,  6,     6.5, 7,    7.5, 8,    9,   10,   12,  16,   20};

constexpr int NUMBER_OF_CUT_RATIOS = 54;
const double CUT_RATIOS[NUMBER_OF_CUT_RATIOS] = {
    25,   23,  21,   19,  18,   17,   16,   15,   14,   13,  12,   11,   10,   9,    8,    7,    6,    5,
    4.5,  4,   3.75, 3.5, 3.25, 3,    2.75, 2.6,  2.45, 2.3, 2.15, 2,    1.85, 1.8,  1.75, 1.7,  1.65, 1.6,
    1.55, 1.5, 1.45, 1.4, 1.36, 1.32, 1.29, 1.26, 1.23, 1.2, 1.18, 1.16, 1.14, 1.12, 1.1,  1.08, 1.06, 1.04};

// 1/256 octave units.
const UWORD DYN_EQ_WIDTHS[cDynamicsCoefficients::NUMBER_OF_DYN_EQ_WIDTHS] = {
    148, 161, 179, 204, 230, 256, 281, 307, 320, 332,  345,  358,  371,  384,  396,  409, 422,
    455, 473, 493, 512, 549, 588, 667, 817, 960, 1116, 1280, 1475, 1817, 2215, 2560, 3077};

SLONG Saturate(double value)
{
    if (std::isnan(value))
    {
        return 0;
    }
    const double limited =
        std::min(std::max(value, double(std::numeric_limits<SLONG>::min())), double(std::numeric_limits<SLONG>::max()));
    return SLONG(limited);
}

ULONG SectionWord(double coefficient)
{
    const long long word = (long long)Saturate(coefficient * Q28_SCALE) + SECTION_ROUNDING;
    return ULONG(SLONG(std::min<long long>(word, std::numeric_limits<SLONG>::max())));
}

int ClampedTableIndex(int index, int count)
{
    return std::min(std::max(index, 0), count - 1);
}
} // namespace

ULONG cDynamicsCoefficients::Q28Word(double x)
{
    return ULONG(Saturate(x * Q28_SCALE)) & LOW_BITS_CLEARED;
}

ULONG cDynamicsCoefficients::LevelWord(int gain)
{
    return Q28Word(std::log(std::pow(10.0, (gain - LEVEL_OFFSET) / LEVEL_DIVISOR)) * LEVEL_SCALE);
}

ULONG cDynamicsCoefficients::LinearGainWord(SWORD gain)
{
    return COEFF_LOOKUP.GetCoeffS3d24(gain, false) & LOW_BITS_CLEARED;
}

cDynamicsCoefficients::sSection cDynamicsCoefficients::Section(double b0, double b1, double b2, double c1, double c2)
{
    sSection section;
    section.mWords[0] = SectionWord(b2);
    section.mWords[1] = SectionWord(b1);
    section.mWords[2] = SectionWord(b0);
    section.mWords[3] = SectionWord(c2);
    section.mWords[4] = SectionWord(c1);
    return section;
}

cDynamicsCoefficients::sSection cDynamicsCoefficients::PassThroughSection(double b0)
{
    return Section(b0, 0.0, 0.0, 0.0, 0.0);
}

SWORD cDynamicsCoefficients::Trunc16(double value)
{
    const SLONG truncated = Saturate(value);
    return SWORD(std::min<SLONG>(std::max<SLONG>(truncated, std::numeric_limits<SWORD>::min()),
                                 std::numeric_limits<SWORD>::max()));
}

ULONG cDynamicsCoefficients::CompressorRatioWord(int index)
{
    const double ratio = COMPRESSOR_RATIOS[ClampedTableIndex(index, NUMBER_OF_COMPRESSOR_RATIOS)];
    return ULONG(Saturate(-(1.0 - 1.0 / ratio) * Q28_SCALE)) & LOW_BITS_CLEARED;
}

double cDynamicsCoefficients::DynEQRatio(int cutBoost)
{
    if (cutBoost < 0 || cutBoost > HIGHEST_CUT_BOOST)
    {
        cutBoost = 0;
    }
    // Cuts first, 54 neutral, then the boosts mirror the cuts.
    if (cutBoost < NUMBER_OF_CUT_RATIOS)
    {
        return -(1.0 - 1.0 / CUT_RATIOS[cutBoost]);
    }
    if (cutBoost == NUMBER_OF_CUT_RATIOS)
    {
        return 0.0;
    }
    return 1.0 - 1.0 / CUT_RATIOS[2 * NUMBER_OF_CUT_RATIOS - cutBoost];
}

double cDynamicsCoefficients::DynEQWidth(int index)
{
    return DYN_EQ_WIDTHS[ClampedTableIndex(index, NUMBER_OF_DYN_EQ_WIDTHS)] / 256.0;
}

ULONG cDynamicsCoefficients::LinearReleaseCoefficient(UWORD time)
{
    const double seconds = UWORDToTime(time);
    if (seconds <= 0.0 || TEN_DB_STEP_IN_FS / seconds >= 1.0)
    {
        return UNITY;
    }
    return Q28Word(TEN_DB_STEP_IN_FS / seconds);
}

ULONG cDynamicsCoefficients::ExponentialCoefficient(UWORD time)
{
    const double seconds = UWORDToTime(time);
    if (seconds <= 0.0)
    {
        return UNITY;
    }
    const double coefficient = 1.0 - std::exp(-1.0 / (seconds * DETECTOR_RATE));
    return coefficient >= 1.0 ? UNITY : Q28Word(coefficient);
}
