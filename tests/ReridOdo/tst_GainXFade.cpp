#include "ReridOdo/Core/GainXFade.h"
#include "TestMain.h"

namespace
{
// Ramps until the target is reached, at most limit times; the count taken.
int RampToTarget(sGainXFade& fade, int limit)
{
    int ramps = 0;
    while (fade.mCurrent != fade.mTarget && ramps < limit)
    {
        fade.RampGain();
        ++ramps;
    }
    return ramps;
}
} // namespace

class tst_GainXFade : public QObject
{
    Q_OBJECT

private slots:
    void fadesReachTheirTargetsInSteps_data();
    void fadesReachTheirTargetsInSteps();
    void setGainWithoutFramesIsImmediateAndKeepsStep();
    void fadeToOffPassesFromFloorToOff();
    void noFramesDoesNotDivideByZero();

private:
    static constexpr GAIN OFF = sGainXFade::OFF;
};

void tst_GainXFade::fadesReachTheirTargetsInSteps_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("frames");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("ramps");

    QTest::newRow("-20 dB to 0 dB over 1 s") << -5120 << 0 << 50 << -5120 << 408 << 13;
    QTest::newRow("off to 0 dB over 1 s") << int(OFF) << 0 << 50 << -18432 << 1472 << 13;
    QTest::newRow("tiny difference") << -10 << -9 << 50 << -10 << 1 << 1;
    QTest::newRow("falling") << 0 << -2560 << 10 << 0 << -1024 << 3;
    // One frame over a wide range: the step saturates instead of wrapping to
    // the opposite sign, which would walk away from the target.
    QTest::newRow("one frame wide rise") << -18432 << 10000 << 1 << -18432 << 32767 << 1;
    QTest::newRow("one frame wide fall") << 10000 << -18000 << 1 << 10000 << -32767 << 1;
}

void tst_GainXFade::fadesReachTheirTargetsInSteps()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, frames);
    QFETCH(int, start);
    QFETCH(int, step);
    QFETCH(int, ramps);
    sGainXFade fade = {GAIN(from), GAIN(from), 0};
    fade.SetGain(GAIN(to), UWORD(frames));
    QCOMPARE(int(fade.mCurrent), start);
    QCOMPARE(int(fade.mStep), step);
    QCOMPARE(RampToTarget(fade, 1000), ramps);
    QCOMPARE(int(fade.mCurrent), to);
}

void tst_GainXFade::setGainWithoutFramesIsImmediateAndKeepsStep()
{
    sGainXFade fade = {0, 0, 77};
    fade.SetGain(-300, 0);
    QCOMPARE(int(fade.mCurrent), -300);
    QCOMPARE(int(fade.mTarget), -300);
    QCOMPARE(int(fade.mStep), 77);
}

void tst_GainXFade::fadeToOffPassesFromFloorToOff()
{
    sGainXFade fade = {-18432, -18432, 0};
    fade.mTarget = OFF;
    fade.CalculateFrameDelta(50);
    QCOMPARE(int(fade.mStep), -1);
    fade.RampGain();
    QCOMPARE(int(fade.mCurrent), int(OFF));

    sGainXFade loud = {0, 0, 0};
    loud.SetGain(OFF, 50);
    QCOMPARE(RampToTarget(loud, 1000), 13);
    QCOMPARE(int(loud.mCurrent), int(OFF));
}

void tst_GainXFade::noFramesDoesNotDivideByZero()
{
    sGainXFade fade = {-1000, 0, 5};
    fade.CalculateFrameDelta(0);
    QCOMPARE(int(fade.mCurrent), 0);
    QCOMPARE(int(fade.mStep), 0);
}

CZ_TEST_GUILESS_MAIN(tst_GainXFade)
#include "tst_GainXFade.moc"
