#include "QtGUIComponents/qml/HPFQmlBand.h"

namespace
{
// |s^2 / (s^2 + a1 s + w0^2)|^2 at s = jw.
double SecondOrderMagnitudeSquared(double omegaSquared, double a1Omega, double omegaZeroSquared)
{
    const double real = omegaZeroSquared - omegaSquared;
    return omegaSquared * omegaSquared / (real * real + a1Omega * a1Omega);
}

// |s / (s + c)|^2 at s = jw.
double FirstOrderMagnitudeSquared(double omegaSquared, double corner)
{
    return omegaSquared / (corner * corner + omegaSquared);
}
} // namespace

void cHPFQmlBand::UpdateSPlaneCalculation()
{
    if (!PrepareGrid())
    {
        return;
    }
    const double w0 = GetOmegaZero();
    const double w0Squared = w0 * w0;
    const double wp = w0 / 1.44761713315;
    mResponse.resize(mOmega.size());
    for (size_t i = 0; i < mOmega.size(); ++i)
    {
        const double w = mOmega[i];
        const double w2 = mOmegaSquared[i];
        double magnitudeSquared;
        switch (mType)
        {
        case 1:
            magnitudeSquared = FirstOrderMagnitudeSquared(w2, w0) * SecondOrderMagnitudeSquared(w2, w0 * w, w0Squared);
            break;
        case 2:
            magnitudeSquared = SecondOrderMagnitudeSquared(w2, w0 / 0.541196100146 * w, w0Squared) *
                               SecondOrderMagnitudeSquared(w2, w0 / 1.306562964876 * w, w0Squared);
            break;
        case 3:
            magnitudeSquared = FirstOrderMagnitudeSquared(w2, w0 / 1.32267579991) *
                               SecondOrderMagnitudeSquared(w2, wp / 0.691046625825 * w, wp * wp);
            break;
        default:
            magnitudeSquared = SecondOrderMagnitudeSquared(w2, w0 / 0.707106781187 * w, w0Squared);
            break;
        }
        mResponse[i] = magnitudeSquared;
    }
    FinishResponse();
}

void cHPFQmlBand::SetType(UBYTE type)
{
    mType = type;
    MarkDirty();
}
