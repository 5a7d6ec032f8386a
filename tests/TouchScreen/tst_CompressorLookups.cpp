#include "TestMain.h"
#include "TouchScreen/Forms/Processing/MightyCompInGainLookup.h"
#include "TouchScreen/Forms/Processing/MightyCompReleaseLookup.h"
#include "TouchScreen/Forms/Processing/PeakLimiter76AttackLookup.h"
#include "TouchScreen/Forms/Processing/PeakLimiter76InputLookup.h"
#include "TouchScreen/Forms/Processing/PeakLimiter76OutputLookup.h"
#include "TouchScreen/Forms/Processing/PeakLimiter76ReleaseLookup.h"
#include "TraceCapture.h"

Q_DECLARE_METATYPE(const cNonLinearLookup*)

class tst_CompressorLookups : public QObject
{
    Q_OBJECT
private slots:
    void rotaryPositionsSendTheirWords_data();
    void rotaryPositionsSendTheirWords();
    void wordsShowAtTheirPositions_data();
    void wordsShowAtTheirPositions();
    void onlyTheRepeatedKnobPositionsAreDiagnosed_data();
    void onlyTheRepeatedKnobPositionsAreDiagnosed();
};

void tst_CompressorLookups::rotaryPositionsSendTheirWords_data()
{
    QTest::addColumn<const cNonLinearLookup*>("lookup");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("word");

    QTest::newRow("input -40 dB") << static_cast<const cNonLinearLookup*>(&PEAK_LIMITER_76_INPUT_LOOKUP) << 0 << 0x5800;
    QTest::newRow("input +18 dB") << static_cast<const cNonLinearLookup*>(&PEAK_LIMITER_76_INPUT_LOOKUP) << 126
                                  << 0x9200;
    QTest::newRow("output -80 dB") << static_cast<const cNonLinearLookup*>(&PEAK_LIMITER_76_OUTPUT_LOOKUP) << 0
                                   << 0x3000;
    QTest::newRow("output -0.5 dB") << static_cast<const cNonLinearLookup*>(&PEAK_LIMITER_76_OUTPUT_LOOKUP) << 62
                                    << 0x7F80;
    QTest::newRow("output -0.5 dB again")
        << static_cast<const cNonLinearLookup*>(&PEAK_LIMITER_76_OUTPUT_LOOKUP) << 63 << 0x7F80;
    QTest::newRow("output +0.375 dB") << static_cast<const cNonLinearLookup*>(&PEAK_LIMITER_76_OUTPUT_LOOKUP) << 64
                                      << 0x8060;
    QTest::newRow("attack 5 ms") << static_cast<const cNonLinearLookup*>(&PEAK_LIMITER_76_ATTACK_LOOKUP) << 0 << 0xA9E9;
    QTest::newRow("attack 0.36 ms") << static_cast<const cNonLinearLookup*>(&PEAK_LIMITER_76_ATTACK_LOOKUP) << 126
                                    << 0xC481;
    QTest::newRow("release 1050 ms") << static_cast<const cNonLinearLookup*>(&PEAK_LIMITER_76_RELEASE_LOOKUP) << 0
                                     << 0x73DD;
    QTest::newRow("release 40 ms") << static_cast<const cNonLinearLookup*>(&PEAK_LIMITER_76_RELEASE_LOOKUP) << 126
                                   << 0x94E4;
    QTest::newRow("mighty gain -36 dB") << static_cast<const cNonLinearLookup*>(&MIGHTY_COMP_IN_GAIN_LOOKUP) << 0
                                        << 0x5C00;
    QTest::newRow("mighty gain +18 dB") << static_cast<const cNonLinearLookup*>(&MIGHTY_COMP_IN_GAIN_LOOKUP) << 120
                                        << 0x9200;
    QTest::newRow("mighty release 5 ms") << static_cast<const cNonLinearLookup*>(&MIGHTY_COMP_RELEASE_LOOKUP) << 0
                                         << 0x5616;
    QTest::newRow("mighty release 1400 ms")
        << static_cast<const cNonLinearLookup*>(&MIGHTY_COMP_RELEASE_LOOKUP) << 126 << 0x8F0A;
    // Beyond the end a position sends the last word.
    QTest::newRow("mighty gain past the end")
        << static_cast<const cNonLinearLookup*>(&MIGHTY_COMP_IN_GAIN_LOOKUP) << 126 << 0x9200;
}

void tst_CompressorLookups::rotaryPositionsSendTheirWords()
{
    QFETCH(const cNonLinearLookup*, lookup);
    QFETCH(int, position);
    QFETCH(int, word);
    QCOMPARE(int(lookup->GetValue(UBYTE(position))), word);
}

void tst_CompressorLookups::wordsShowAtTheirPositions_data()
{
    QTest::addColumn<const cNonLinearLookup*>("lookup");
    QTest::addColumn<int>("word");
    QTest::addColumn<int>("position");

    const cNonLinearLookup* output = &PEAK_LIMITER_76_OUTPUT_LOOKUP;
    const cNonLinearLookup* mighty = &MIGHTY_COMP_IN_GAIN_LOOKUP;
    QTest::newRow("below the first entry") << output << 0 << 0;
    QTest::newRow("above the last entry") << output << 0xFFFF << 126;
    QTest::newRow("between -80 and -65 dB shows the upper") << output << 0x3001 << 1;
    // The search meets the second of two equal entries first.
    QTest::newRow("repeated output word") << output << 0x7F80 << 63;
    QTest::newRow("repeated input word") << static_cast<const cNonLinearLookup*>(&PEAK_LIMITER_76_INPUT_LOOKUP)
                                         << int(PEAK_LIMITER_76_INPUT_LOOKUP.GetValue(62)) << 63;
    QTest::newRow("repeated mighty word") << mighty << int(MIGHTY_COMP_IN_GAIN_LOOKUP.GetValue(84)) << 85;
}

void tst_CompressorLookups::wordsShowAtTheirPositions()
{
    QFETCH(const cNonLinearLookup*, lookup);
    QFETCH(int, word);
    QFETCH(int, position);
    QCOMPARE(int(lookup->GetIndex(UWORD(word))), position);
}

void tst_CompressorLookups::onlyTheRepeatedKnobPositionsAreDiagnosed_data()
{
    QTest::addColumn<const cNonLinearLookup*>("lookup");
    QTest::addColumn<QString>("trace");

    QTest::newRow("input") << static_cast<const cNonLinearLookup*>(&PEAK_LIMITER_76_INPUT_LOOKUP) << "Index: 62 >= 63";
    QTest::newRow("output") << static_cast<const cNonLinearLookup*>(&PEAK_LIMITER_76_OUTPUT_LOOKUP)
                            << "Index: 62 >= 63  --  Value: 32640 >= 32640";
    QTest::newRow("mighty gain") << static_cast<const cNonLinearLookup*>(&MIGHTY_COMP_IN_GAIN_LOOKUP)
                                 << "Index: 84 >= 85";
    QTest::newRow("attack") << static_cast<const cNonLinearLookup*>(&PEAK_LIMITER_76_ATTACK_LOOKUP) << QString();
    QTest::newRow("release") << static_cast<const cNonLinearLookup*>(&PEAK_LIMITER_76_RELEASE_LOOKUP) << QString();
    QTest::newRow("mighty release") << static_cast<const cNonLinearLookup*>(&MIGHTY_COMP_RELEASE_LOOKUP) << QString();
}

void tst_CompressorLookups::onlyTheRepeatedKnobPositionsAreDiagnosed()
{
    QFETCH(const cNonLinearLookup*, lookup);
    QFETCH(QString, trace);

    cTraceCapture capture;
    lookup->Diagnose();
    QCOMPARE(capture.Errors().size(), trace.isEmpty() ? 0 : 1);
    if (!trace.isEmpty())
    {
        QCOMPARE(capture.CountErrors(trace), 1);
    }
}

CZ_TEST_GUILESS_MAIN(tst_CompressorLookups)
#include "tst_CompressorLookups.moc"
