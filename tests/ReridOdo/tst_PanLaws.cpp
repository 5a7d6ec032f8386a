#include "ReridOdo/Core/GainXFade.h"
#include "ReridOdo/Core/PanLookup.h"
#include "ReridOdo/Core/PanXFade.h"

#include "../TraceCapture.h"
#include "TestMain.h"

// The pan and balance laws, the pan cross-fade and the DCA send-delta clamp.
class tst_PanLaws : public QObject
{
    Q_OBJECT

private slots:
    void lawsGiveMirroredGains_data();
    void lawsGiveMirroredGains();
    void positionBeyondFullRightKeepsTheGains();
    void panFadeStepsAndLands_data();
    void panFadeStepsAndLands();
    void sendDeltaIsClampedButNeverOff_data();
    void sendDeltaIsClampedButNeverOff();

private:
    static constexpr GAIN OFF = sGainXFade::OFF;
};

void tst_PanLaws::lawsGiveMirroredGains_data()
{
    QTest::addColumn<bool>("balance");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("right");
    QTest::newRow("pan centre") << false << 37 << -1024 << -1024;
    QTest::newRow("pan full left") << false << 0 << 0 << int(OFF);
    QTest::newRow("pan full right") << false << 74 << int(OFF) << 0;
    QTest::newRow("pan one step before off") << false << 1 << -5 << -8914;
    QTest::newRow("balance centre") << true << 37 << 0 << 0;
    QTest::newRow("balance full right") << true << 74 << int(OFF) << 0;
    QTest::newRow("balance one step from the right") << true << 73 << -10080 << 0;
}

void tst_PanLaws::lawsGiveMirroredGains()
{
    QFETCH(bool, balance);
    QFETCH(int, position);
    QFETCH(int, left);
    QFETCH(int, right);
    GAIN l = 1;
    GAIN r = 1;
    if (balance)
    {
        cPanLookup::GetBalanceGains(l, r, UBYTE(position));
    }
    else
    {
        cPanLookup::GetPanGains(l, r, UBYTE(position));
    }
    QCOMPARE(int(l), left);
    QCOMPARE(int(r), right);
}

void tst_PanLaws::positionBeyondFullRightKeepsTheGains()
{
    cTraceCapture traces;
    GAIN l = 11;
    GAIN r = 22;
    cPanLookup::GetPanGains(l, r, 75);
    cPanLookup::GetBalanceGains(l, r, 255);
    QCOMPARE(int(l), 11);
    QCOMPARE(int(r), 22);
    QCOMPARE(traces.CountErrors("Value Out of Range = 75"), 1);
    QCOMPARE(traces.CountErrors("Value Out of Range = 255"), 1);
}

void tst_PanLaws::panFadeStepsAndLands_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("frames");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("ramps");
    QTest::newRow("centre to full right") << 0x2500 << 0x4A00 << 50 << 0x2F4 << 13;
    QTest::newRow("full right to full left") << 0x4A00 << 0 << 25 << -0xBD4 << 7;
    QTest::newRow("one fraction") << 0x2500 << 0x2501 << 50 << 1 << 1;
    QTest::newRow("one fraction down") << 0x2501 << 0x2500 << 50 << -1 << 1;
}

void tst_PanLaws::panFadeStepsAndLands()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, frames);
    QFETCH(int, step);
    QFETCH(int, ramps);
    sPanXFade pan = {UWORD(from), UWORD(to), 0};
    pan.CalculateFrameDelta(UWORD(frames));
    QCOMPARE(int(pan.mStep), step);
    int count = 0;
    while (pan.mCurrent != pan.mTarget && count < 1000)
    {
        pan.RampPan();
        ++count;
    }
    QCOMPARE(count, ramps);
    QCOMPARE(int(pan.mCurrent), to);
}

void tst_PanLaws::sendDeltaIsClampedButNeverOff_data()
{
    QTest::addColumn<int>("gain");
    QTest::addColumn<int>("delta");
    QTest::addColumn<int>("result");
    QTest::newRow("off stays off") << int(OFF) << 600 << int(OFF);
    QTest::newRow("floor instead of off") << -32000 << -2000 << -32766;
    QTest::newRow("top") << 32000 << 2000 << 32767;
    QTest::newRow("plain") << -1000 << 256 << -744;
}

void tst_PanLaws::sendDeltaIsClampedButNeverOff()
{
    QFETCH(int, gain);
    QFETCH(int, delta);
    QFETCH(int, result);
    QCOMPARE(int(GetMCAClampedGain(GAIN(gain), GAIN(delta))), result);
}

CZ_TEST_GUILESS_MAIN(tst_PanLaws)
#include "tst_PanLaws.moc"
