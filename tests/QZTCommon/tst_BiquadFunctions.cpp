#include "QZTCommon/BiquadFunctions.h"

#include "TestMain.h"
#include "TraceCapture.h"

#include <cmath>
#include <complex>

namespace
{
constexpr double FS = 48000.0;
constexpr double T = 1.0 / FS;

struct sSection
{
    double b0 = 0, b1 = 0, b2 = 0, c1 = 0, c2 = 0;
};

// Gain of y = b0 x0 + b1 x1 + b2 x2 + c1 y1 + c2 y2 at a frequency.
double Magnitude(const sSection& s, double f)
{
    const std::complex<double> z1 = std::polar(1.0, -2.0 * M_PI * f * T);
    const std::complex<double> z2 = z1 * z1;
    return std::abs((s.b0 + s.b1 * z1 + s.b2 * z2) / (1.0 - s.c1 * z1 - s.c2 * z2));
}

double DcGain(const sSection& s)
{
    return (s.b0 + s.b1 + s.b2) / (1.0 - s.c1 - s.c2);
}

bool IsPassThrough(const sSection& s, double scale)
{
    return qFuzzyCompare(s.b0, 1.0 / scale) && s.b1 == 0.0 && s.b2 == 0.0 && s.c1 == 0.0 && s.c2 == 0.0;
}

bool IsFinite(const sSection& s)
{
    return std::isfinite(s.b0) && std::isfinite(s.b1) && std::isfinite(s.b2) && std::isfinite(s.c1) &&
           std::isfinite(s.c2);
}

// Every operation through one signature, so bad inputs can be tabled.
using Design = sSection (*)(double G, double f, double WidthOrQ, double Scale);

sSection Bell(double G, double f, double w, double scale)
{
    sSection s;
    cBiquadFunctions::Bell(G, f, w, scale, T, s.b0, s.b1, s.b2, s.c1, s.c2);
    return s;
}
sSection ConstantQBell(double G, double f, double w, double scale)
{
    sSection s;
    cBiquadFunctions::ConstantQBell(G, f, w, scale, T, s.b0, s.b1, s.b2, s.c1, s.c2);
    return s;
}
sSection LFShelf(double G, double f, double, double scale)
{
    sSection s;
    cBiquadFunctions::LFShelf(G, f, scale, T, s.b0, s.b1, s.b2, s.c1, s.c2);
    return s;
}
sSection HFShelf(double G, double f, double, double scale)
{
    sSection s;
    cBiquadFunctions::HFShelf(G, f, scale, T, s.b0, s.b1, s.b2, s.c1, s.c2);
    return s;
}
sSection LFShelf2nd(double G, double f, double x, double scale)
{
    sSection s;
    cBiquadFunctions::LFShelf2nd(G, f, x, scale, T, s.b0, s.b1, s.b2, s.c1, s.c2);
    return s;
}
sSection HFShelf2nd(double G, double f, double x, double scale)
{
    sSection s;
    cBiquadFunctions::HFShelf2nd(G, f, x, scale, T, s.b0, s.b1, s.b2, s.c1, s.c2);
    return s;
}
sSection HPF(double, double f, double q, double scale)
{
    sSection s;
    cBiquadFunctions::HPF(q, f, scale, T, FS, s.b0, s.b1, s.b2, s.c1, s.c2);
    return s;
}
sSection LPF(double, double f, double q, double scale)
{
    sSection s;
    cBiquadFunctions::LPF(q, f, scale, T, FS, s.b0, s.b1, s.b2, s.c1, s.c2);
    return s;
}
sSection HPRC(double, double f, double, double scale)
{
    sSection s;
    cBiquadFunctions::HPRC(f, scale, T, FS, s.b0, s.b1, s.b2, s.c1, s.c2);
    return s;
}
sSection LPRC(double, double f, double, double scale)
{
    sSection s;
    cBiquadFunctions::LPRC(f, scale, T, FS, s.b0, s.b1, s.b2, s.c1, s.c2);
    return s;
}
sSection BandPass(double, double f, double q, double)
{
    sSection s;
    cBiquadFunctions::BandPass1_3_Octave(q, f, T, s.b0, s.b1, s.b2, s.c1, s.c2);
    return s;
}
sSection AllpassBPF(double, double f, double q, double scale)
{
    sSection s;
    cBiquadFunctions::AllpassBPF(q, f, scale, T, s.b0, s.b1, s.b2, s.c1, s.c2);
    return s;
}
sSection AllpassLPF(double, double f, double, double scale)
{
    sSection s;
    cBiquadFunctions::AllpassLPF(f, scale, T, s.b0, s.b1, s.b2, s.c1, s.c2);
    return s;
}
sSection AllpassHPF(double, double f, double, double scale)
{
    sSection s;
    cBiquadFunctions::AllpassHPF(f, scale, T, s.b0, s.b1, s.b2, s.c1, s.c2);
    return s;
}
} // namespace

Q_DECLARE_METATYPE(Design)

class tst_BiquadFunctions : public QObject
{
    Q_OBJECT

private slots:
    void flatBellsAreIdentity_data();
    void flatBellsAreIdentity();
    void constantQBellsCutAndBoostAreInverse();
    void bellPeaksAtItsGain();
    void shelvesReachTheirGains();
    void lowPassHasUnityDcGainAndHighPassNone_data();
    void lowPassHasUnityDcGainAndHighPassNone();
    void directSectionsKeepTheirShape();
    void allpassSectionsPassEveryFrequency();
    void scaleDividesEveryCoefficient_data();
    void scaleDividesEveryCoefficient();
    void unusableSettingsGivePassThrough_data();
    void unusableSettingsGivePassThrough();
};

void tst_BiquadFunctions::flatBellsAreIdentity_data()
{
    QTest::addColumn<Design>("design");
    QTest::addColumn<double>("scale");
    QTest::newRow("bell") << Design(Bell) << 1.0;
    QTest::newRow("bell scaled") << Design(Bell) << 4.0;
    QTest::newRow("constant Q bell") << Design(ConstantQBell) << 1.0;
    QTest::newRow("constant Q bell scaled") << Design(ConstantQBell) << 2.0;
}

void tst_BiquadFunctions::flatBellsAreIdentity()
{
    QFETCH(Design, design);
    QFETCH(double, scale);
    for (double f : {20.0, 1000.0, 18000.0})
    {
        const sSection s = design(0.0, f, 1.0, scale);
        QCOMPARE(s.b0, 1.0 / scale);
        QVERIFY(qAbs(s.c1 + s.b1) < 1e-12);
        QVERIFY(qAbs(s.c2 + s.b2) < 1e-12);
    }
}

void tst_BiquadFunctions::constantQBellsCutAndBoostAreInverse()
{
    const sSection boost = ConstantQBell(6.0, 1000.0, 1.0, 1.0);
    const sSection cut = ConstantQBell(-6.0, 1000.0, 1.0, 1.0);
    for (double f : {50.0, 700.0, 1000.0, 1500.0, 12000.0})
    {
        QVERIFY2(qAbs(Magnitude(boost, f) * Magnitude(cut, f) - 1.0) < 1e-9, qPrintable(QString::number(f)));
    }
}

void tst_BiquadFunctions::bellPeaksAtItsGain()
{
    const double A = std::pow(10.0, 9.0 / 20.0);
    QVERIFY(qAbs(Magnitude(Bell(9.0, 1000.0, 1.0, 1.0), 1000.0) - A) < 1e-6);
    QVERIFY(qAbs(Magnitude(ConstantQBell(9.0, 1000.0, 1.0, 1.0), 1000.0) - A) < 1e-6);
}

void tst_BiquadFunctions::shelvesReachTheirGains()
{
    const double A = std::pow(10.0, 6.0 / 20.0);
    const sSection low = LFShelf(6.0, 200.0, 0.0, 1.0);
    QVERIFY(qAbs((low.b0 + low.b1) / (1.0 - low.c1) - A) < 1e-9);
    QVERIFY(qAbs((low.b0 - low.b1) / (1.0 + low.c1) - 1.0) < 1e-9);
    QCOMPARE(low.b2, 0.0);
    QCOMPARE(low.c2, 0.0);
    const sSection high = HFShelf(6.0, 5000.0, 0.0, 1.0);
    QVERIFY(qAbs((high.b0 + high.b1) / (1.0 - high.c1) - 1.0) < 1e-9);
    QVERIFY(qAbs((high.b0 - high.b1) / (1.0 + high.c1) - A) < 1e-9);
    // The second-order shelves are flat at 0 dB.
    QVERIFY(qAbs(DcGain(LFShelf2nd(0.0, 200.0, 1.0, 1.0)) - 1.0) < 1e-9);
    QVERIFY(qAbs(Magnitude(HFShelf2nd(0.0, 5000.0, 1.0, 1.0), 10000.0) - 1.0) < 1e-9);
}

void tst_BiquadFunctions::lowPassHasUnityDcGainAndHighPassNone_data()
{
    QTest::addColumn<double>("f");
    QTest::addColumn<double>("q");
    QTest::newRow("80 Hz Butterworth") << 80.0 << M_SQRT1_2;
    QTest::newRow("1 kHz resonant") << 1000.0 << 4.0;
    QTest::newRow("20 kHz") << 20000.0 << 0.5;
}

void tst_BiquadFunctions::lowPassHasUnityDcGainAndHighPassNone()
{
    QFETCH(double, f);
    QFETCH(double, q);
    QVERIFY(qAbs(DcGain(LPF(0.0, f, q, 1.0)) - 1.0) < 1e-9);
    const sSection high = HPF(0.0, f, q, 1.0);
    QVERIFY(qAbs(high.b0 + high.b1 + high.b2) < 1e-12);
    QVERIFY(qAbs(DcGain(LPRC(0.0, f, 0.0, 1.0)) - 1.0) < 1e-9);
    const sSection highRc = HPRC(0.0, f, 0.0, 1.0);
    QVERIFY(qAbs(highRc.b0 + highRc.b1) < 1e-12);
}

void tst_BiquadFunctions::directSectionsKeepTheirShape()
{
    const sSection band = BandPass(0.0, 1000.0, 4.32, 1.0);
    QCOMPARE(band.b1, 0.0);
    QCOMPARE(band.b2, -band.b0);
    QVERIFY(band.b0 > 0.0);
    const sSection allpass = AllpassBPF(0.0, 1000.0, 0.7, 2.0);
    QCOMPARE(allpass.b2, 0.5);
    QCOMPARE(allpass.c2, -allpass.b0);
}

void tst_BiquadFunctions::allpassSectionsPassEveryFrequency()
{
    for (double f : {100.0, 3000.0, 15000.0})
    {
        QVERIFY(qAbs(Magnitude(AllpassBPF(0.0, 1000.0, 0.7, 1.0), f) - 1.0) < 1e-9);
        QVERIFY(qAbs(Magnitude(AllpassLPF(0.0, 1000.0, 0.0, 1.0), f) - 1.0) < 1e-9);
        QVERIFY(qAbs(Magnitude(AllpassHPF(0.0, 1000.0, 0.0, 1.0), f) - 1.0) < 1e-9);
    }
}

void tst_BiquadFunctions::scaleDividesEveryCoefficient_data()
{
    QTest::addColumn<Design>("design");
    QTest::newRow("bell") << Design(Bell);
    QTest::newRow("constant Q bell") << Design(ConstantQBell);
    QTest::newRow("low shelf") << Design(LFShelf);
    QTest::newRow("high shelf") << Design(HFShelf);
    QTest::newRow("low shelf 2nd") << Design(LFShelf2nd);
    QTest::newRow("high shelf 2nd") << Design(HFShelf2nd);
    QTest::newRow("high-pass") << Design(HPF);
    QTest::newRow("low-pass") << Design(LPF);
    QTest::newRow("high-pass RC") << Design(HPRC);
    QTest::newRow("low-pass RC") << Design(LPRC);
    QTest::newRow("all-pass band") << Design(AllpassBPF);
    QTest::newRow("all-pass low") << Design(AllpassLPF);
    QTest::newRow("all-pass high") << Design(AllpassHPF);
}

void tst_BiquadFunctions::scaleDividesEveryCoefficient()
{
    QFETCH(Design, design);
    const sSection one = design(4.5, 2500.0, 1.3, 1.0);
    const sSection two = design(4.5, 2500.0, 1.3, 2.0);
    QVERIFY(IsFinite(one));
    QCOMPARE(two.b0, one.b0 / 2.0);
    QCOMPARE(two.b1, one.b1 / 2.0);
    QCOMPARE(two.b2, one.b2 / 2.0);
    QCOMPARE(two.c1, one.c1 / 2.0);
    QCOMPARE(two.c2, one.c2 / 2.0);
}

void tst_BiquadFunctions::unusableSettingsGivePassThrough_data()
{
    QTest::addColumn<Design>("design");
    QTest::addColumn<double>("f");
    QTest::addColumn<double>("widthOrQ");
    QTest::addColumn<double>("scale");
    QTest::newRow("bell at 0 Hz") << Design(Bell) << 0.0 << 1.0 << 1.0;
    QTest::newRow("bell of width 0") << Design(Bell) << 1000.0 << 0.0 << 1.0;
    QTest::newRow("bell at Nyquist") << Design(Bell) << 24000.0 << 1.0 << 1.0;
    QTest::newRow("bell scale 0") << Design(Bell) << 1000.0 << 1.0 << 0.0;
    QTest::newRow("constant Q bell negative width") << Design(ConstantQBell) << 1000.0 << -1.0 << 1.0;
    QTest::newRow("constant Q bell NaN frequency") << Design(ConstantQBell) << qQNaN() << 1.0 << 1.0;
    QTest::newRow("low shelf at 0 Hz") << Design(LFShelf) << 0.0 << 0.0 << 1.0;
    QTest::newRow("high shelf above Nyquist") << Design(HFShelf) << 30000.0 << 0.0 << 1.0;
    QTest::newRow("low shelf 2nd at 0 Hz") << Design(LFShelf2nd) << 0.0 << 1.0 << 1.0;
    QTest::newRow("high shelf 2nd scale 0") << Design(HFShelf2nd) << 1000.0 << 1.0 << 0.0;
    QTest::newRow("high-pass Q 0") << Design(HPF) << 100.0 << 0.0 << 1.0;
    QTest::newRow("low-pass at 0 Hz") << Design(LPF) << 0.0 << 0.7 << 1.0;
    QTest::newRow("low-pass at Nyquist") << Design(LPF) << 24000.0 << 0.7 << 1.0;
    QTest::newRow("high-pass RC negative") << Design(HPRC) << -10.0 << 0.0 << 1.0;
    QTest::newRow("low-pass RC infinite") << Design(LPRC) << qInf() << 0.0 << 1.0;
    QTest::newRow("band-pass Q 0") << Design(BandPass) << 1000.0 << 0.0 << 1.0;
    QTest::newRow("band-pass edge past Nyquist") << Design(BandPass) << 20000.0 << 0.5 << 1.0;
    QTest::newRow("all-pass band Q 0") << Design(AllpassBPF) << 1000.0 << 0.0 << 1.0;
    // 0.556 of the way to a quarter turn is reached below Nyquist.
    QTest::newRow("all-pass low near Nyquist") << Design(AllpassLPF) << 22000.0 << 0.0 << 1.0;
    QTest::newRow("all-pass high at 0 Hz") << Design(AllpassHPF) << 0.0 << 0.0 << 1.0;
}

void tst_BiquadFunctions::unusableSettingsGivePassThrough()
{
    QFETCH(Design, design);
    QFETCH(double, f);
    QFETCH(double, widthOrQ);
    QFETCH(double, scale);
    cTraceCapture traces;
    const sSection s = design(6.0, f, widthOrQ, scale);
    QVERIFY(IsFinite(s));
    QVERIFY(IsPassThrough(s, scale == 0.0 ? 1.0 : scale));
    QCOMPARE(traces.CountErrors("Unusable"), 1);
}

CZ_TEST_GUILESS_MAIN(tst_BiquadFunctions)
#include "tst_BiquadFunctions.moc"
