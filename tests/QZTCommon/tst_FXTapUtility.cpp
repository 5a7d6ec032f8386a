#include "QZTCommon/FXTapUtility.h"

#include "TestMain.h"
#include "TraceCapture.h"

namespace
{
eIFXDSPProgType Program(int type)
{
    return eIFXDSPProgType(type);
}
cFXTapUtility::eFXTapNote Note(int note)
{
    return cFXTapUtility::eFXTapNote(note);
}
} // namespace

class tst_FXTapUtility : public QObject
{
    Q_OBJECT
private slots:
    void tempoAndNoteGiveDelay_data();
    void tempoAndNoteGiveDelay();
    void delayGivesLimitedTempo_data();
    void delayGivesLimitedTempo();
    void longestNoteFitsTheDelayRange_data();
    void longestNoteFitsTheDelayRange();
    void zeroTempoIsRefused();
    void zeroOrNegativeDelayIsRefused();
    void unknownNoteCountsAsQuarter();
    void delayParametersAreNetworkParameters();
    void badUnitIsReported();
    void programsWithoutTapsGiveNothing();
    void switchStates();
    void delayRanges();
};

void tst_FXTapUtility::tempoAndNoteGiveDelay_data()
{
    QTest::addColumn<int>("bpm");
    QTest::addColumn<int>("note");
    QTest::addColumn<double>("ms");
    QTest::addColumn<unsigned>("samples");
    QTest::newRow("quarter at 120") << 120 << 7 << 500.0 << 24000u;
    QTest::newRow("dotted whole at 60") << 60 << 14 << 6000.0 << 288000u;
    QTest::newRow("eighth at 100") << 100 << 4 << 300.0 << 14400u;
}

void tst_FXTapUtility::tempoAndNoteGiveDelay()
{
    QFETCH(int, bpm);
    QFETCH(int, note);
    QFETCH(double, ms);
    QFETCH(unsigned, samples);
    QCOMPARE(cFXTapUtility::BPMToMs(UWORD(bpm), Note(note)), ms);
    QCOMPARE(cFXTapUtility::BPMToSamples(UWORD(bpm), Note(note)), samples);
    QCOMPARE(cFXTapUtility::SamplesToMs(samples), ms);
}

void tst_FXTapUtility::delayGivesLimitedTempo_data()
{
    QTest::addColumn<double>("ms");
    QTest::addColumn<int>("bpm");
    QTest::newRow("5 ms") << 5.0 << 12000;
    QTest::newRow("2700 ms raised") << 2700.0 << 23;
    QTest::newRow("500 ms") << 500.0 << 120;
    // 66666 BPM must not wrap to a slow tempo.
    QTest::newRow("0.9 ms") << 0.9 << 12000;
}

void tst_FXTapUtility::delayGivesLimitedTempo()
{
    QFETCH(double, ms);
    QFETCH(int, bpm);
    QCOMPARE(int(cFXTapUtility::MsToBPMQuaterNote(ms)), bpm);
    QCOMPARE(int(cFXTapUtility::SamplesToBPMQuaterNote(cFXTapUtility::MsToSamples(ms))), bpm);
}

void tst_FXTapUtility::longestNoteFitsTheDelayRange_data()
{
    QTest::addColumn<int>("bpm");
    QTest::addColumn<int>("note");
    QTest::newRow("29") << 29 << 7;
    QTest::newRow("30") << 30 << 8;
    QTest::newRow("44") << 44 << 9;
    QTest::newRow("59") << 59 << 10;
    QTest::newRow("88") << 88 << 12;
    QTest::newRow("133") << 133 << 13;
    QTest::newRow("134") << 134 << 14;
}

void tst_FXTapUtility::longestNoteFitsTheDelayRange()
{
    QFETCH(int, bpm);
    QFETCH(int, note);
    const cFXTapUtility::eFXTapNote longest = cFXTapUtility::GetMaximumNoteForBPM(UWORD(bpm));
    QCOMPARE(int(longest), note);
    QVERIFY(cFXTapUtility::BPMToMs(UWORD(bpm), longest) <= cFXTapUtility::GetGlobalMsMax());
}

void tst_FXTapUtility::zeroTempoIsRefused()
{
    cTraceCapture traces;
    QCOMPARE(cFXTapUtility::BPMToMs(0, cFXTapUtility::QUARTER), 0.0);
    QCOMPARE(cFXTapUtility::BPMToSamples(0, cFXTapUtility::QUARTER), 0u);
    QCOMPARE(traces.CountErrors("Invalid BPM: 0"), 2);
}

void tst_FXTapUtility::zeroOrNegativeDelayIsRefused()
{
    cTraceCapture traces;
    QCOMPARE(int(cFXTapUtility::MsToBPMQuaterNote(0)), 12000);
    QCOMPARE(int(cFXTapUtility::SamplesToBPMQuaterNote(0)), 12000);
    QCOMPARE(cFXTapUtility::MsToSamples(-1), 0u);
    QCOMPARE(cFXTapUtility::MsToSamples(qQNaN()), 0u);
    QCOMPARE(traces.CountErrors("Invalid delay time"), 4);
}

void tst_FXTapUtility::unknownNoteCountsAsQuarter()
{
    cTraceCapture traces;
    QCOMPARE(cFXTapUtility::BPMToMs(120, Note(15)), 500.0);
    QCOMPARE(cFXTapUtility::BPMToSamples(120, Note(15)), 24000u);
    QCOMPARE(traces.CountErrors("Unhandled Note: 15"), 2);
}

void tst_FXTapUtility::delayParametersAreNetworkParameters()
{
    QCOMPARE(cFXTapUtility::GetTapDelayParameter(Program(34), 0, true), UWORD(0x1002));
    QCOMPARE(cFXTapUtility::GetTapDelayParameter(Program(35), 3, false), UWORD(0x1003));
    QCOMPARE(cFXTapUtility::GetTapDelayLinkedParameter(Program(6), 15), UWORD(0x1002 + 6));
    QCOMPARE(cFXTapUtility::GetTapDelayLockedToGlobalParameter(Program(35), 0), UWORD(0x1002 + 10));
    QCOMPARE(cFXTapUtility::GetTapDelayBPMModeParameter(Program(34), 0), UWORD(0x1002 + 13));
    QCOMPARE(int(cFXTapUtility::GetGlobalMsRightParameterIndex(Program(35))), 1);
    QCOMPARE(cFXTapUtility::GetFXProgramTypeParameter(15), UWORD(0x1000));
}

void tst_FXTapUtility::badUnitIsReported()
{
    cTraceCapture traces;
    QCOMPARE(cFXTapUtility::GetTapDelayParameter(Program(6), 16, true), UWORD(0));
    QCOMPARE(cFXTapUtility::GetFXProgramTypeParameter(16), UWORD(0));
    QCOMPARE(traces.CountErrors("FXUnit 16 is not valid"), 2);
}

void tst_FXTapUtility::programsWithoutTapsGiveNothing()
{
    cTraceCapture traces;
    QCOMPARE(cFXTapUtility::GetTapDelayParameter(Program(7), 0, true), UWORD(0));
    QCOMPARE(cFXTapUtility::GetTapDelayLockedToGlobalParameter(Program(6), 0), UWORD(0));
    QCOMPARE(int(cFXTapUtility::GetGlobalMsLeftParameterIndex(Program(20))), 0);
    QVERIFY(!cFXTapUtility::HasGlobalLockParameter(Program(20)));
    QVERIFY(!cFXTapUtility::HasTapDelayParameter(Program(7)));
    QCOMPARE(traces.Errors().size(), 0);
}

void tst_FXTapUtility::switchStates()
{
    QVERIFY(cFXTapUtility::IsTapDelayLinked(Program(6), 0x8010));
    QVERIFY(!cFXTapUtility::IsTapDelayLinked(Program(7), 0x8010));
    QVERIFY(!cFXTapUtility::IsTapDelayLinked(Program(6), 0x8000));
    QVERIFY(cFXTapUtility::IsTapDelayInBPMMode(Program(35), 0x8010));
    QVERIFY(!cFXTapUtility::IsTapDelayLockedToGlobal(Program(10), 0x8010));
}

void tst_FXTapUtility::delayRanges()
{
    QCOMPARE(cFXTapUtility::GetTapDelayParameterMax(Program(20), false), UWORD(0x95AD));
    QCOMPARE(int(cFXTapUtility::GetTapDelayParameterFormat(Program(34), true)), 3);
    QCOMPARE(int(cFXTapUtility::GetTapDelayParameterFormat(Program(2), true)), 1);
    QCOMPARE(cFXTapUtility::GetGlobalMsParameterMax(Program(35)), UWORD(2700));
    QCOMPARE(cFXTapUtility::GetGlobalMsParameterMin(Program(6)), UWORD(0));
    QCOMPARE(cFXTapUtility::GetTapDelayLinkedParameterMax(Program(10)), UWORD(0x8010));
    QCOMPARE(int(cFXTapUtility::GetTapDelayMeterOnThreshold(Program(6))), -1536);
}

CZ_TEST_GUILESS_MAIN(tst_FXTapUtility)
#include "tst_FXTapUtility.moc"
