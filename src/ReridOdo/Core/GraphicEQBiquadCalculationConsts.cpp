#include "ReridOdo/Core/GraphicEQBiquadCalculationConsts.h"

#include "TVNet/Core/Trace.h"

#include <cmath>

const sGraphicEQBiquadCalculationConsts* g28BandGraphicEQBiquadCalculationConsts = nullptr;

const double sGraphicEQBiquadCalculationConsts::CENTRE_FREQUENCIES[NUMBER_OF_FREQUENCIES] = {
    31.25,   39.37, 49.6, 62.5, 78.75, 99.2, 125,  157.49, 198.4, 250,  314.98, 396.85, 500,   629.963,
    793.702, 1000,  1260, 1587, 1999,  2519, 3174, 3999,   5038,  6347, 7997,   10080,  12699, 16000};

sGraphicEQBiquadCalculationConsts::sGraphicEQBiquadCalculationConsts(UBYTE numberOfBands)
    : mConstQWidth(numberOfBands), mNonConstQWidth(numberOfBands), mHybridWidth(numberOfBands), mOmega(numberOfBands),
      mK(numberOfBands)
{
    if (numberOfBands != NUMBER_OF_FREQUENCIES)
    {
        TRACE_ERROR("Unhandled number of bands (%d)", int(numberOfBands));
    }
    for (int b = 0; b < numberOfBands; ++b)
    {
        // Counts beyond the table repeat its top band rather than read past it.
        const double f = CENTRE_FREQUENCIES[b < NUMBER_OF_FREQUENCIES ? b : NUMBER_OF_FREQUENCIES - 1];
        const double omega = 6.283185308 * f;
        const double a = 1 + 5.06e-6 * f - 2.79e-9 * f * f;
        mOmega[b] = omega;
        mK[b] = omega / std::tan(f * 3.141592654 * (1.0 / 96000.0));
        mConstQWidth[b] = omega / (4.318 * a);
        mNonConstQWidth[b] = omega / a;
        mHybridWidth[b] = mConstQWidth[b] / 0.401520018;
    }
}
