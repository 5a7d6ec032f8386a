#include "ReridOdo/Core/MeterLevelTodBConvertLookup.h"

#include <cmath>

cMeterLevelTodBConvertLookup* gMeterTodBLookup = nullptr;

namespace
{
constexpr SWORD SILENCE = -32767;
constexpr SWORD FULL_SCALE_ENTRY = 14;
constexpr UWORD HIGHEST_LEVEL = 0x7FFF;

// The lowest readings are too coarse for the polynomials.
const SWORD LOW_ENTRIES[] = {SILENCE, -21551, -20038, -19109, -18497, -18025, -17602, -17174, -16927, -16695, -16476,
                             -16271,  -16078, -15896, -15726, -15565, -15414, -15272, -15139, -15014, -14895, -14784,
                             -14678,  -14579, -14485, -14395, -14310, -14230, -14152, -14078, -14007, -13939, -13873,
                             -13809,  -13747, -13686, -13627, -13569, -13512, -13456, -13401, -13346, -13292, -13239,
                             -13186,  -13133, -13081, -13029, -12978, -12928, -12878, -12829, -12781, -12734, -12688,
                             -12644,  -12602, -12561, -12523, -12487, -12454, -12424, -12397};
constexpr int NUMBER_OF_LOW_ENTRIES = int(sizeof(LOW_ENTRIES) / sizeof(LOW_ENTRIES[0]));

// Each step is rounded to single precision, as the table was first computed.
float Polynomial(int index)
{
    const float x = float(index) * (1.0f / 16384.0f);
    float y;
    if (index <= 510)
    {
        y = 1354736384.0f - 15669583872.0f * x;
        y = y * x - 44888940.0f;
        y = y * x + 782648.9375f;
        y = y * x - 14753.2236328125f;
    }
    else if (index <= 4094)
    {
        y = 2645969.5f - 3825582.25f * x;
        y = y * x - 701389.6875f;
        y = y * x + 97831.1171875f;
        y = y * x - 10129.40234375f;
    }
    else
    {
        y = 4465.51708984375f * x - 11887.314453125f;
        y = y * x + 13108.21484375f;
        y = y * x - 5671.6298828125f;
    }
    return y;
}

SWORD SaturateToSWORD(float value)
{
    const float truncated = std::trunc(value);
    if (truncated <= -32768.0f)
    {
        return -32768;
    }
    if (truncated >= 32767.0f)
    {
        return 32767;
    }
    return SWORD(truncated);
}
} // namespace

cMeterLevelTodBConvertLookup::cMeterLevelTodBConvertLookup()
{
    for (int i = 0; i < NUMBER_OF_ENTRIES - 1; ++i)
    {
        mTable[i] = i < NUMBER_OF_LOW_ENTRIES ? LOW_ENTRIES[i] : SaturateToSWORD(Polynomial(i));
    }
    mTable[NUMBER_OF_ENTRIES - 1] = FULL_SCALE_ENTRY;
}

SWORD cMeterLevelTodBConvertLookup::GetdBFromMeter(UWORD level) const
{
    return level <= HIGHEST_LEVEL ? mTable[level / 2] : SWORD(0);
}

SWORD cMeterLevelTodBConvertLookup::GetEntry(int index) const
{
    return index >= 0 && index < NUMBER_OF_ENTRIES ? mTable[index] : SWORD(0);
}
