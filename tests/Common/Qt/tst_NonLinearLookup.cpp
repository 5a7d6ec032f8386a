#include "Common/Misc/FaderLookup.h"

#include "TestMain.h"
#include "TraceCapture.h"

class tst_NonLinearLookup : public QObject
{
    Q_OBJECT
private slots:
    void faderLawFindsTheFirstEntryNotBelow_data();
    void faderLawFindsTheFirstEntryNotBelow();
    void everyEntryFindsItsOwnIndex();
    void faderLawIsStrictlyRising();
    void repeatedWordIsDiagnosedOnce();
};

void tst_NonLinearLookup::faderLawFindsTheFirstEntryNotBelow_data()
{
    QTest::addColumn<int>("lastIndex");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("index");
    QTest::newRow("0 dB") << 255 << 0x8000 << 196;
    QTest::newRow("just below 0 dB") << 255 << 0x7FFF << 196;
    QTest::newRow("just above off") << 255 << 0x0001 << 1;
    QTest::newRow("off") << 255 << 0x0000 << 0;
    QTest::newRow("above the top") << 255 << 0x9000 << 255;
    QTest::newRow("-10 dB") << 255 << 0x7600 << 124;
    QTest::newRow("+10 dB") << 255 << 0x8A00 << 255;
    QTest::newRow("above 0 dB on a short fader") << 196 << 0x8100 << 196;
    QTest::newRow("-5 dB on a short fader") << 196 << 0x7B00 << 157;
}

void tst_NonLinearLookup::faderLawFindsTheFirstEntryNotBelow()
{
    QFETCH(int, lastIndex);
    QFETCH(int, value);
    QFETCH(int, index);
    const cFaderLookup lookup(static_cast<UBYTE>(lastIndex));
    QCOMPARE(int(lookup.GetIndex(static_cast<UWORD>(value))), index);
}

void tst_NonLinearLookup::everyEntryFindsItsOwnIndex()
{
    const cFaderLookup lookup(255);
    for (int i = 0; i < cFaderLookup::NUMBER_OF_FADER_POSITIONS; ++i)
    {
        QCOMPARE(int(lookup.GetIndex(cFaderLookup::FADER_LAW[i])), i);
        if (i > 0)
        {
            // Between two entries the upper one is found.
            QCOMPARE(int(lookup.GetIndex(UWORD(cFaderLookup::FADER_LAW[i] - 1))), i);
        }
    }
}

void tst_NonLinearLookup::faderLawIsStrictlyRising()
{
    cTraceCapture traces;
    cFaderLookup(255).Diagnose();
    QCOMPARE(traces.Errors().size(), 0);
}

void tst_NonLinearLookup::repeatedWordIsDiagnosedOnce()
{
    cTraceCapture traces;
    const UWORD table[] = {10, 20, 20, 30};
    cNonLinearLookup(table, 3).Diagnose();
    QCOMPARE(traces.Errors().size(), 1);
    QCOMPARE(traces.CountErrors("Index: 1 >= 2  --  Value: 20 >= 20"), 1);
}

CZ_TEST_GUILESS_MAIN(tst_NonLinearLookup)
#include "tst_NonLinearLookup.moc"
