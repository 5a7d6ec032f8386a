#pragma once

// The formulas that turn a filter's settings into the five coefficients of one
// biquad section: b0, b1, b2 and the negated feedback coefficients c1, c2, all
// divided by a0 and by Scale where there is one. Stateless and usable from any
// thread.
//
// Settings come from users and peers: a frequency that is not below the
// Nyquist frequency, a width or Q that is not positive, a zero scale or a
// sample period that is not positive would divide by zero or give unstable
// sections, so such inputs are traced and give a pass-through section.
class cBiquadFunctions
{
public:
    cBiquadFunctions() = default;

    static void Bell(const double& G, const double& f, const double& Width, const double& Scale, const double& T,
                     double& b0, double& b1, double& b2, double& c1, double& c2);
    static void ConstantQBell(const double& G, const double& f, const double& Width, const double& Scale,
                              const double& T, double& b0, double& b1, double& b2, double& c1, double& c2);
    static void LFShelf(const double& G, const double& f, const double& Scale, const double& T, double& b0, double& b1,
                        double& b2, double& c1, double& c2);
    static void HFShelf(const double& G, const double& f, const double& Scale, const double& T, double& b0, double& b1,
                        double& b2, double& c1, double& c2);
    static void LFShelf2nd(const double& G, const double& f, const double& X, const double& Scale, const double& T,
                           double& b0, double& b1, double& b2, double& c1, double& c2);
    static void HFShelf2nd(const double& G, const double& f, const double& X, const double& Scale, const double& T,
                           double& b0, double& b1, double& b2, double& c1, double& c2);
    static void HPF(const double& Q, const double& f, const double& Scale, const double& T, const double& fs,
                    double& b0, double& b1, double& b2, double& c1, double& c2);
    static void LPF(const double& Q, const double& f, const double& Scale, const double& T, const double& fs,
                    double& b0, double& b1, double& b2, double& c1, double& c2);
    static void HPRC(const double& f, const double& Scale, const double& T, const double& fs, double& b0, double& b1,
                     double& b2, double& c1, double& c2);
    static void LPRC(const double& f, const double& Scale, const double& T, const double& fs, double& b0, double& b1,
                     double& b2, double& c1, double& c2);
    static void BandPass1_3_Octave(const double& Q, const double& f, const double& T, double& b0, double& b1,
                                   double& b2, double& c1, double& c2);
    static void AllpassBPF(const double& Q, const double& f, const double& Scale, const double& T, double& b0,
                           double& b1, double& b2, double& c1, double& c2);
    static void AllpassLPF(const double& f, const double& Scale, const double& T, double& b0, double& b1, double& b2,
                           double& c1, double& c2);
    static void AllpassHPF(const double& f, const double& Scale, const double& T, double& b0, double& b1, double& b2,
                           double& c1, double& c2);
};
