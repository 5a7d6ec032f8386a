#include "QZTCommon/BiquadFunctions.h"

#include "TVNet/Core/Trace.h"

#include <cmath>

namespace
{
// The DSP tables were generated with these rounded values; keep them.
constexpr double PI = 3.141592654;
constexpr double TWO_PI = 6.283185308;
constexpr double HALF_PI = 1.5707963267948966;

bool IsPositive(double value)
{
    return std::isfinite(value) && value > 0.0;
}

bool IsScaleUsable(double scale)
{
    return std::isfinite(scale) && scale != 0.0;
}

// tan(pi f T) only stays finite and positive below the Nyquist frequency.
bool IsFrequencyUsable(double f, double T)
{
    return IsPositive(f) && IsPositive(T) && f * T < 0.5;
}

// A tangent whose argument reaches a quarter turn is infinite or negative.
bool IsTanArgumentUsable(double argument)
{
    return IsPositive(argument) && argument < HALF_PI;
}

// The section that passes its input unchanged once the DSP applies Scale.
void SetPassThrough(double scale, double& b0, double& b1, double& b2, double& c1, double& c2)
{
    b0 = IsScaleUsable(scale) ? 1.0 / scale : 1.0;
    b1 = 0.0;
    b2 = 0.0;
    c1 = 0.0;
    c2 = 0.0;
}

void SecondOrderBilinear(double N2, double N1, double N0, double D2, double D1, double D0, double K, double scale,
                         double& b0, double& b1, double& b2, double& c1, double& c2)
{
    const double KK = K * K;
    const double a0 = (D2 * KK + D1 * K + D0) * scale;
    b0 = (N2 * KK + N1 * K + N0) / a0;
    b1 = 2.0 * (N0 - N2 * KK) / a0;
    b2 = (N2 * KK - N1 * K + N0) / a0;
    c1 = -2.0 * (D0 - D2 * KK) / a0;
    c2 = -(D2 * KK - D1 * K + D0) / a0;
}

void FirstOrderBilinear(double N1, double N0, double D1, double D0, double K, double scale, double& b0, double& b1,
                        double& b2, double& c1, double& c2)
{
    const double a0 = (D1 * K + D0) * scale;
    b0 = (N1 * K + N0) / a0;
    b1 = (N0 - N1 * K) / a0;
    b2 = 0.0;
    c1 = -(D0 - D1 * K) / a0;
    c2 = 0.0;
}

double Amplitude(double G)
{
    return std::pow(10.0, G / 20.0);
}

// The bell's bandwidth term; Bell narrows it by its own calibration factor.
double BellBandwidth(double f, double Width, double T, double factor)
{
    const double w = TWO_PI * f;
    const double t = std::tan(PI * f * T);
    return w / (f * Width * PI * T * (1.0 / t) * factor);
}
} // namespace

void cBiquadFunctions::Bell(const double& G, const double& f, const double& Width, const double& Scale, const double& T,
                            double& b0, double& b1, double& b2, double& c1, double& c2)
{
    if (!std::isfinite(G) || !IsFrequencyUsable(f, T) || !IsPositive(Width) || !IsScaleUsable(Scale))
    {
        TRACE_ERROR("Unusable bell: G %g f %g width %g scale %g T %g", G, f, Width, Scale, T);
        SetPassThrough(Scale, b0, b1, b2, c1, c2);
        return;
    }
    const double A = Amplitude(G);
    const double a = (A - 1.0) / (A + 1.0);
    const double w = TWO_PI * f;
    const double B = BellBandwidth(f, Width, T, 0.3023944391);
    SecondOrderBilinear(1.0, (1.0 + a) * B, w * w, 1.0, (1.0 - a) * B, w * w, w / std::tan(PI * f * T), Scale, b0, b1,
                        b2, c1, c2);
}

void cBiquadFunctions::ConstantQBell(const double& G, const double& f, const double& Width, const double& Scale,
                                     const double& T, double& b0, double& b1, double& b2, double& c1, double& c2)
{
    if (!std::isfinite(G) || !IsFrequencyUsable(f, T) || !IsPositive(Width) || !IsScaleUsable(Scale))
    {
        TRACE_ERROR("Unusable bell: G %g f %g width %g scale %g T %g", G, f, Width, Scale, T);
        SetPassThrough(Scale, b0, b1, b2, c1, c2);
        return;
    }
    const double A = Amplitude(G);
    const double w = TWO_PI * f;
    const double B = BellBandwidth(f, Width, T, 1.0);
    const double K = w / std::tan(PI * f * T);
    if (A >= 1.0)
    {
        SecondOrderBilinear(1.0, A * B, w * w, 1.0, B, w * w, K, Scale, b0, b1, b2, c1, c2);
    }
    else
    {
        SecondOrderBilinear(1.0, B, w * w, 1.0, B / A, w * w, K, Scale, b0, b1, b2, c1, c2);
    }
}

void cBiquadFunctions::LFShelf(const double& G, const double& f, const double& Scale, const double& T, double& b0,
                               double& b1, double& b2, double& c1, double& c2)
{
    if (!std::isfinite(G) || !IsFrequencyUsable(f, T) || !IsScaleUsable(Scale))
    {
        TRACE_ERROR("Unusable shelf: G %g f %g scale %g T %g", G, f, Scale, T);
        SetPassThrough(Scale, b0, b1, b2, c1, c2);
        return;
    }
    const double A = Amplitude(G);
    const double w = TWO_PI * f;
    FirstOrderBilinear(1.0, TWO_PI * w * A / (A + 1.0), 1.0, TWO_PI * w / (A + 1.0), w / std::tan(PI * f * T), Scale,
                       b0, b1, b2, c1, c2);
}

void cBiquadFunctions::HFShelf(const double& G, const double& f, const double& Scale, const double& T, double& b0,
                               double& b1, double& b2, double& c1, double& c2)
{
    if (!std::isfinite(G) || !IsFrequencyUsable(f, T) || !IsScaleUsable(Scale))
    {
        TRACE_ERROR("Unusable shelf: G %g f %g scale %g T %g", G, f, Scale, T);
        SetPassThrough(Scale, b0, b1, b2, c1, c2);
        return;
    }
    const double A = Amplitude(G);
    const double w = TWO_PI * f;
    FirstOrderBilinear(A / (A + 1.0), 0.159 * w, 1.0 / (A + 1.0), 0.159 * w, w / std::tan(PI * f * T), Scale, b0, b1,
                       b2, c1, c2);
}

void cBiquadFunctions::LFShelf2nd(const double& G, const double& f, const double& X, const double& Scale,
                                  const double& T, double& b0, double& b1, double& b2, double& c1, double& c2)
{
    if (!std::isfinite(G) || !IsFrequencyUsable(f, T) || !std::isfinite(X) || !IsScaleUsable(Scale))
    {
        TRACE_ERROR("Unusable shelf: G %g f %g X %g scale %g T %g", G, f, X, Scale, T);
        SetPassThrough(Scale, b0, b1, b2, c1, c2);
        return;
    }
    const double rootA = std::sqrt(Amplitude(G));
    const double r = (rootA - 1.0) / (rootA + 1.0);
    const double p = PI * (1.0 + r);
    const double q = PI * (1.0 - r);
    const double w = TWO_PI * f;
    SecondOrderBilinear(X, 2.0 * p * w, p * p * w * w, X, 2.0 * q * w, q * q * w * w, w / std::tan(PI * f * T), Scale,
                        b0, b1, b2, c1, c2);
}

void cBiquadFunctions::HFShelf2nd(const double& G, const double& f, const double& X, const double& Scale,
                                  const double& T, double& b0, double& b1, double& b2, double& c1, double& c2)
{
    if (!std::isfinite(G) || !IsFrequencyUsable(f, T) || !std::isfinite(X) || !IsScaleUsable(Scale))
    {
        TRACE_ERROR("Unusable shelf: G %g f %g X %g scale %g T %g", G, f, X, Scale, T);
        SetPassThrough(Scale, b0, b1, b2, c1, c2);
        return;
    }
    const double rootA = std::sqrt(Amplitude(G));
    const double r = (rootA - 1.0) / (rootA + 1.0);
    const double p = PI * (1.0 + r);
    const double q = PI * (1.0 - r);
    const double w = TWO_PI * f;
    SecondOrderBilinear(p * p, 2.0 * p * w, X * w * w, q * q, 2.0 * q * w, X * w * w, w / std::tan(PI * f * T), Scale,
                        b0, b1, b2, c1, c2);
}

void cBiquadFunctions::HPF(const double& Q, const double& f, const double& Scale, const double& T, const double& fs,
                           double& b0, double& b1, double& b2, double& c1, double& c2)
{
    if (!IsPositive(Q) || !IsFrequencyUsable(f, T) || !IsPositive(fs) || !IsScaleUsable(Scale))
    {
        TRACE_ERROR("Unusable high-pass: Q %g f %g scale %g T %g fs %g", Q, f, Scale, T, fs);
        SetPassThrough(Scale, b0, b1, b2, c1, c2);
        return;
    }
    const double W = 2.0 * fs * std::tan(PI * f * T);
    SecondOrderBilinear(1.0, 0.0, 0.0, 1.0, W / Q, W * W, 2.0 * fs, Scale, b0, b1, b2, c1, c2);
}

void cBiquadFunctions::LPF(const double& Q, const double& f, const double& Scale, const double& T, const double& fs,
                           double& b0, double& b1, double& b2, double& c1, double& c2)
{
    if (!IsPositive(Q) || !IsFrequencyUsable(f, T) || !IsPositive(fs) || !IsScaleUsable(Scale))
    {
        TRACE_ERROR("Unusable low-pass: Q %g f %g scale %g T %g fs %g", Q, f, Scale, T, fs);
        SetPassThrough(Scale, b0, b1, b2, c1, c2);
        return;
    }
    const double W = 2.0 * fs * std::tan(PI * f * T);
    SecondOrderBilinear(0.0, 0.0, W * W, 1.0, W / Q, W * W, 2.0 * fs, Scale, b0, b1, b2, c1, c2);
}

void cBiquadFunctions::HPRC(const double& f, const double& Scale, const double& T, const double& fs, double& b0,
                            double& b1, double& b2, double& c1, double& c2)
{
    if (!IsFrequencyUsable(f, T) || !IsPositive(fs) || !IsScaleUsable(Scale))
    {
        TRACE_ERROR("Unusable high-pass: f %g scale %g T %g fs %g", f, Scale, T, fs);
        SetPassThrough(Scale, b0, b1, b2, c1, c2);
        return;
    }
    const double W = 2.0 * fs * std::tan(PI * f * T);
    FirstOrderBilinear(1.0, 0.0, 1.0, W, 2.0 * fs, Scale, b0, b1, b2, c1, c2);
}

void cBiquadFunctions::LPRC(const double& f, const double& Scale, const double& T, const double& fs, double& b0,
                            double& b1, double& b2, double& c1, double& c2)
{
    if (!IsFrequencyUsable(f, T) || !IsPositive(fs) || !IsScaleUsable(Scale))
    {
        TRACE_ERROR("Unusable low-pass: f %g scale %g T %g fs %g", f, Scale, T, fs);
        SetPassThrough(Scale, b0, b1, b2, c1, c2);
        return;
    }
    const double W = 2.0 * fs * std::tan(PI * f * T);
    FirstOrderBilinear(0.0, W, 1.0, W, 2.0 * fs, Scale, b0, b1, b2, c1, c2);
}

void cBiquadFunctions::BandPass1_3_Octave(const double& Q, const double& f, const double& T, double& b0, double& b1,
                                          double& b2, double& c1, double& c2)
{
    const double d = IsPositive(Q) ? std::sqrt(1.0 / (Q * Q) + 4.0) : 0.0;
    const double upper = (1.0 / Q + d) * f * 0.5 * PI * T;
    const double lower = (d - 1.0 / Q) * f * 0.5 * PI * T;
    if (!IsPositive(Q) || !IsFrequencyUsable(f, T) || !IsTanArgumentUsable(upper) || !IsTanArgumentUsable(lower))
    {
        TRACE_ERROR("Unusable band-pass: Q %g f %g T %g", Q, f, T);
        SetPassThrough(1.0, b0, b1, b2, c1, c2);
        return;
    }
    const double E = std::tan(upper);
    const double F = std::tan(lower);
    const double R = E - F + 1.0 + E * F;
    b0 = (E - F) / R;
    b1 = 0.0;
    b2 = -b0;
    c1 = -(2.0 * E * F - 2.0) / R;
    c2 = -(E * F + 1.0 - (E - F)) / R;
}

void cBiquadFunctions::AllpassBPF(const double& Q, const double& f, const double& Scale, const double& T, double& b0,
                                  double& b1, double& b2, double& c1, double& c2)
{
    if (!IsPositive(Q) || !IsFrequencyUsable(f, T) || !IsScaleUsable(Scale))
    {
        TRACE_ERROR("Unusable all-pass: Q %g f %g scale %g T %g", Q, f, Scale, T);
        SetPassThrough(Scale, b0, b1, b2, c1, c2);
        return;
    }
    const double u = PI * f * T;
    const double v = u / (std::tan(u) * Q / u);
    const double k = (1.0 - v) / (1.0 + v);
    const double c = std::cos(TWO_PI * f * T);
    b0 = k / Scale;
    b1 = -(1.0 + k) * c / Scale;
    b2 = 1.0 / Scale;
    c1 = (1.0 + k) * c / Scale;
    c2 = -k / Scale;
}

void cBiquadFunctions::AllpassLPF(const double& f, const double& Scale, const double& T, double& b0, double& b1,
                                  double& b2, double& c1, double& c2)
{
    const double argument = TWO_PI * f * T * 0.556;
    if (!IsFrequencyUsable(f, T) || !IsTanArgumentUsable(argument) || !IsScaleUsable(Scale))
    {
        TRACE_ERROR("Unusable all-pass: f %g scale %g T %g", f, Scale, T);
        SetPassThrough(Scale, b0, b1, b2, c1, c2);
        return;
    }
    const double m = std::tan(argument);
    const double k = (m - 1.0) / (m + 1.0);
    b0 = -k / Scale;
    b1 = -1.0 / Scale;
    b2 = 0.0;
    c1 = -k / Scale;
    c2 = 0.0;
}

void cBiquadFunctions::AllpassHPF(const double& f, const double& Scale, const double& T, double& b0, double& b1,
                                  double& b2, double& c1, double& c2)
{
    const double argument = TWO_PI * f * T * 0.477;
    if (!IsFrequencyUsable(f, T) || !IsTanArgumentUsable(argument) || !IsScaleUsable(Scale))
    {
        TRACE_ERROR("Unusable all-pass: f %g scale %g T %g", f, Scale, T);
        SetPassThrough(Scale, b0, b1, b2, c1, c2);
        return;
    }
    const double m = std::tan(argument);
    const double k = (m - 1.0) / (m + 1.0);
    b0 = k / Scale;
    b1 = 1.0 / Scale;
    b2 = 0.0;
    c1 = -k / Scale;
    c2 = 0.0;
}
