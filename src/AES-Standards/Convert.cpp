#include "AES-Standards/Convert.h"

#include "TVNet/Core/Trace.h"

#include <cmath>

namespace
{
constexpr double LOG10_OF_2 = 0.3010299956639812;
constexpr double FREQ_STEPS_PER_OCTAVE = 4608.0;
constexpr double LOWEST_FREQ = 4.0;
constexpr double TIME_DECADES_PER_STEP = 0.0001678466796875; // 11 decades over 65536 steps
constexpr double SHORTEST_TIME = 0.000001;
} // namespace

UBYTE BoolToUBYTE(bool value)
{
    return value ? 1 : 0;
}

bool UBYTEToBool(UBYTE value)
{
    if (value > 1)
    {
        TRACE_ERROR("Bad conversion to boolean for UBYTE with value 0x%X", value);
    }
    return value != 0;
}

namespace
{
// Words have always wrapped modulo 0x10000 below the bottom of a scale, and
// callers rely on that. A zero, negative, infinite or NaN input leaves no
// integer to wrap, so it gets the bottom of the scale instead.
UWORD LowWordOf(double value)
{
    if (!(std::fabs(value) < 2147483648.0))
    {
        return 0;
    }
    return UWORD(ULONG(SLONG(value)));
}
} // namespace

UWORD GainToUWORD(SWORD gain)
{
    if (gain == -32767)
    {
        return 0;
    }
    return UWORD(int(gain) + 0x8000);
}

SWORD UWORDToGain(UWORD word)
{
    if (word == 0)
    {
        return -32767;
    }
    return SWORD(int(word) - 0x8000);
}

double UWORDToFreq(UWORD word)
{
    return LOWEST_FREQ * std::pow(2.0, double(SLONG(word)) / FREQ_STEPS_PER_OCTAVE);
}

UWORD FreqToUWORD(double frequency)
{
    return LowWordOf(std::log10(frequency * 0.25) / LOG10_OF_2 * FREQ_STEPS_PER_OCTAVE);
}

double UWORDToTime(UWORD word)
{
    if (word == 0)
    {
        return 0.0;
    }
    return std::pow(10.0, (word - 1) * TIME_DECADES_PER_STEP) * SHORTEST_TIME;
}

UWORD TimeToUWORD(double time)
{
    if (time == 0.0)
    {
        return 0;
    }
    return LowWordOf(std::log10(time / SHORTEST_TIME) / TIME_DECADES_PER_STEP + 1);
}
