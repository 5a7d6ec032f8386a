#include "ReridOdo/Core/GraphicEQBandErrorApproximationConsts.h"

#include "ReridOdo/Core/GraphicEQBiquadCalculationConsts.h"

const sGraphicEQBandErrorApproximationConsts* gGraphicEQBandErrorApproximationConsts = nullptr;

namespace
{
// The polynomials of the non-constant-Q bell, per distance, from x^1 to x^6.
const double NON_CONST_Q_POLYNOMIALS[sGraphicEQBandErrorApproximationConsts::DISTANCES][6] = {
    {0.7751, 0.04032, -0.02241, 0.00184, -3.889e-5, -5.447e-7},
    {0.4642, 0.05109, -0.03701, 0.005445, -3.402e-4, 7.986e-6},
    {0.273, 0.02509, -0.02381, 0.003857, -2.596e-4, 6.478e-6}};
} // namespace

sGraphicEQBandErrorApproximationConsts::sGraphicEQBandErrorApproximationConsts()
    : mConstQ{0.177f, 0.0266f, 0.073f, 0.001f, 0.0255f, 0.0004f, 0.00053f}, mHybridLinear{0.597f, 0.2599f, 0.126f},
      mHybridCubic{-0.0007f, -0.0003f, -0.00013f}
{
    for (int d = 0; d < DISTANCES; ++d)
    {
        for (int i = 0; i < TABLE_ENTRIES; ++i)
        {
            const double x = i / 8.0;
            double power = x;
            double sum = 0.0;
            for (double coefficient : NON_CONST_Q_POLYNOMIALS[d])
            {
                sum += coefficient * power;
                power *= x;
            }
            mNonConstQ[d][i] = float(sum);
        }
    }
}

void CreateGraphicEQConstants()
{
    if (!g28BandGraphicEQBiquadCalculationConsts)
    {
        g28BandGraphicEQBiquadCalculationConsts =
            new sGraphicEQBiquadCalculationConsts(sGraphicEQBiquadCalculationConsts::NUMBER_OF_FREQUENCIES);
    }
    if (!gGraphicEQBandErrorApproximationConsts)
    {
        gGraphicEQBandErrorApproximationConsts = new sGraphicEQBandErrorApproximationConsts();
    }
}
