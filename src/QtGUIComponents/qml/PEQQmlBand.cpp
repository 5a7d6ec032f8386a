#include "QtGUIComponents/qml/PEQQmlBand.h"

#include "QtGUIComponents/qml/PEQQmlBackEnd.h"
#include "TVNet/Core/Trace.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr double TWO_PI = 6.283185308;
constexpr double BUTTERWORTH_Q = 0.707106781187;

// One section (b2 s^2 + b1 s + b0) / (a2 s^2 + a1 s + a0).
struct sSection
{
    double mB2, mB1, mB0, mA2, mA1, mA0;

    double MagnitudeSquared(double omega, double omegaSquared) const
    {
        const double numeratorReal = mB0 - mB2 * omegaSquared;
        const double numeratorImaginary = mB1 * omega;
        const double denominatorReal = mA0 - mA2 * omegaSquared;
        const double denominatorImaginary = mA1 * omega;
        return (numeratorReal * numeratorReal + numeratorImaginary * numeratorImaginary) /
               (denominatorReal * denominatorReal + denominatorImaginary * denominatorImaginary);
    }
};
} // namespace

double cPEQQmlBand::QualityOfWidth(UWORD width)
{
    int index = width >> 8;
    if (index >= NUMBER_OF_WIDTH_VALUES)
    {
        TRACE_ERROR("Width index out of range %d", index);
        index = NUMBER_OF_WIDTH_VALUES - 1;
    }
    return WIDTH_TO_Q_LOOKUP[index];
}

void cPEQQmlBand::UpdateSPlaneCalculation()
{
    if (!PrepareGrid())
    {
        return;
    }
    const double omegaZero = GetOmegaZero();
    const double omegaZeroSquared = omegaZero * omegaZero;
    const double a = GetLinearGain();
    sSection section{};
    switch (mType)
    {
    case LFSHELF:
        section = {0, 1, TWO_PI * omegaZero * a / (1 + a), 0, 1, TWO_PI * omegaZero / (1 + a)};
        break;
    case HFSHELF:
        section = {0, TWO_PI * a / (1 + a), omegaZero, 0, TWO_PI / (1 + a), omegaZero};
        break;
    case LPASS:
        section = {0, 0, omegaZeroSquared, 1, omegaZero / BUTTERWORTH_Q, omegaZeroSquared};
        break;
    case HPASS:
        section = {1, 0, 0, 1, omegaZero / BUTTERWORTH_Q, omegaZeroSquared};
        break;
    default:
    {
        const double bandwidth = PI / QualityOfWidth(mWidth);
        const double k = bandwidth * (a - 1) / (a + 1);
        section = {1, omegaZero * (bandwidth + k), omegaZeroSquared, 1, omegaZero * (bandwidth - k), omegaZeroSquared};
        break;
    }
    }
    mResponse.resize(mOmega.size());
    for (size_t i = 0; i < mOmega.size(); ++i)
    {
        mResponse[i] = section.MagnitudeSquared(mOmega[i], mOmegaSquared[i]);
    }
    FinishResponse();
}

void cPEQQmlBand::SetType(UBYTE type)
{
    mType = type;
    MarkDirty();
}

void cPEQQmlBand::setDragPos(int XPos, int YPos)
{
    if (!CanDrag())
    {
        return;
    }
    DragFrequency(XPos);
    if (mType >= BELL && mType <= HFSHELF)
    {
        const int height = GetGraph()->GetPixelHeight();
        const int y = std::min(int(UWORD(std::max(YPos, 0))), height);
        mGain = GAIN(std::trunc((GetGraph()->GetGainTop() - y / GetGraph()->GetPixelsPerDB()) * 256));
    }
    mGain = Clamped(mGain, mGainRangeMin, mGainRangeMax);
    emit FreqChanged();
    emit GainChanged();
    MarkDirty();
}

void cPEQQmlBand::setPinchDelta(double pinchDelta)
{
    // Fifty millimetres of spread sweep the whole range; spreading widens.
    const double width = mWidth + ((double(mWidthRangeMin) - double(mWidthRangeMax)) / 50.0) * pinchDelta;
    if (width > mWidthRangeMax)
    {
        mWidth = mWidthRangeMax;
    }
    else if (width < mWidthRangeMin)
    {
        mWidth = mWidthRangeMin;
    }
    else
    {
        mWidth = UWORD(width);
    }
    emit WidthChanged();
    MarkDirty();
}
