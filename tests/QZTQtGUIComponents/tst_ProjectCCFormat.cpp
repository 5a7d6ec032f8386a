#include "QZTCommon/QZTDefines.h"
#include "QZTQtGUIComponents/ProjectCCFormat.h"
#include "QZTQtGUIComponents/ProjectUIUtility.h"
#include "TestMain.h"
#include "TraceCapture.h"

Q_DECLARE_METATYPE(const sProjectCCFormat*)

class tst_ProjectCCFormat : public QObject
{
    Q_OBJECT
private slots:
    void projectFormatsShowTheirUnits_data();
    void projectFormatsShowTheirUnits();
    void compressedUnitsLoseTheBlank();
    void unknownProjectTypeShowsTheBareWordAndTraces();
    void delayUnitsOfferTheirFormatsInOrder();
    void channelColoursFallBackToNoColour_data();
    void channelColoursFallBackToNoColour();
};

void tst_ProjectCCFormat::projectFormatsShowTheirUnits_data()
{
    QTest::addColumn<const sProjectCCFormat*>("format");
    QTest::addColumn<int>("word");
    QTest::addColumn<double>("exponent");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("units");

    QTest::newRow("offset dB at its zero") << &PROJECT_FORMAT_OFFSET_DECIBELS << 37 << 1.0 << "0"
                                           << " dB";
    QTest::newRow("offset dB below zero") << &PROJECT_FORMAT_OFFSET_DECIBELS << 0 << 1.0 << "-37"
                                          << " dB";
    QTest::newRow("96 samples are 1 ms") << &PROJECT_FORMAT_DELAY_MILLISECONDS << 96 << 1.0 << "1.00"
                                         << " ms";
    QTest::newRow("one sample truncates") << &PROJECT_FORMAT_DELAY_MILLISECONDS << 1 << 1.0 << "0.01"
                                          << " ms";
    // 0.1 s at 343 m/s.
    QTest::newRow("metres") << &PROJECT_FORMAT_DELAY_METRES << 9600 << 343.0 << "34.30"
                            << " m";
    QTest::newRow("feet") << &PROJECT_FORMAT_DELAY_FEET << 9600 << 343.0 << "112.50"
                          << " ft";
    // Release steps of -1 dB, -10 dB and -25/256 dB per frame: places follow the size.
    QTest::newRow("release one decimal") << &PROJECT_FORMAT_RELEASE_MILLISECONDS << 0x8000 - 256 << 1.0 << "200.0"
                                         << " ms";
    QTest::newRow("release two decimals") << &PROJECT_FORMAT_RELEASE_MILLISECONDS << 0x8000 - 2560 << 1.0 << "20.00"
                                          << " ms";
    QTest::newRow("release no decimals") << &PROJECT_FORMAT_RELEASE_MILLISECONDS << 0x8000 - 25 << 1.0 << "2048"
                                         << " ms";
    // A step of 0 dB never falls: no division by zero.
    QTest::newRow("release without a step") << &PROJECT_FORMAT_RELEASE_MILLISECONDS << 0x8000 << 1.0 << "Inf"
                                            << "";
    QTest::newRow("peak hold infinite") << &PROJECT_FORMAT_PEAK_HOLD_TIME << 500 << 1.0 << "Inf"
                                        << "";
    QTest::newRow("peak hold all ones") << &PROJECT_FORMAT_PEAK_HOLD_TIME << 65535 << 1.0 << "Inf"
                                        << "";
    QTest::newRow("peak hold shortest") << &PROJECT_FORMAT_PEAK_HOLD_TIME << 0 << 1.0 << "20"
                                        << " ms";
    QTest::newRow("peak hold one second") << &PROJECT_FORMAT_PEAK_HOLD_TIME << 49 << 1.0 << "1.00"
                                          << " s";
}

void tst_ProjectCCFormat::projectFormatsShowTheirUnits()
{
    QFETCH(const sProjectCCFormat*, format);
    QFETCH(int, word);
    QFETCH(double, exponent);
    QFETCH(QString, value);
    QFETCH(QString, units);

    const cValueUnitStrings strings = format->InterpretValue(UWORD(word), exponent);
    QCOMPARE(strings.GetValue(), value);
    QCOMPARE(strings.GetUnits(), units);
    // The slots QML and the interpreters call go through the same operation.
    QCOMPARE(format->interpretValue(UWORD(word), exponent), value);
}

void tst_ProjectCCFormat::compressedUnitsLoseTheBlank()
{
    sProjectCCFormat format(cTVCCFormat::TWO_DECIMAL_PLACES, sProjectCCFormat::DELAY_MILLISECONDS);
    format.SetCompressUnits(true);
    QCOMPARE(format.InterpretValue(192, 1.0).GetUnits(), QStringLiteral("ms"));
    QCOMPARE(format.GetType(), cTVCCFormat::DERIVED_TYPE);
}

void tst_ProjectCCFormat::unknownProjectTypeShowsTheBareWordAndTraces()
{
    cTraceCapture capture;
    const sProjectCCFormat format(cTVCCFormat::NO_DECIMAL_PLACES, 6);
    const cValueUnitStrings strings = format.InterpretValue(4660, 1.0);
    QCOMPARE(strings.GetValue(), QStringLiteral("4660"));
    QVERIFY(strings.GetUnits().isEmpty());
    QCOMPARE(capture.CountErrors("Unhandled type: 6"), 1);
}

void tst_ProjectCCFormat::delayUnitsOfferTheirFormatsInOrder()
{
    QCOMPARE(QString(DELAY_UNITS[0].mLabel), QStringLiteral("Milliseconds (ms)"));
    QCOMPARE(QString(DELAY_UNITS[3].mLabel), QStringLiteral("Samples (S)"));
    QCOMPARE(DELAY_UNITS[0].mFormat->interpretValue(960), QStringLiteral("10.00"));
    QCOMPARE(DELAY_UNITS[1].mFormat->interpretUnits(960, 343.0), QStringLiteral(" m"));
    QCOMPARE(DELAY_UNITS[2].mFormat->interpretUnits(960, 343.0), QStringLiteral(" ft"));
    QCOMPARE(DELAY_UNITS[3].mFormat->GetType(), cTVCCFormat::DELAY_TIME_SAMPLES);
    QCOMPARE(DELAY_UNITS[3].mFormat->GetDecimalPlaces(), cTVCCFormat::TWO_DECIMAL_PLACES);
}

void tst_ProjectCCFormat::channelColoursFallBackToNoColour_data()
{
    QTest::addColumn<int>("colour");
    QTest::addColumn<QColor>("expected");
    QTest::newRow("no colour") << 0 << QColor(45, 45, 45);
    QTest::newRow("red") << 1 << QColor(186, 49, 59);
    QTest::newRow("white") << 7 << QColor(230, 231, 232);
    QTest::newRow("above white") << 8 << QColor(45, 45, 45);
    QTest::newRow("negative") << -1 << QColor(45, 45, 45);
}

void tst_ProjectCCFormat::channelColoursFallBackToNoColour()
{
    QFETCH(int, colour);
    QFETCH(QColor, expected);
    QCOMPARE(cProjectUIUtility::GetQColour(eLCDBacklightColours(colour)), expected);
}

CZ_TEST_GUILESS_MAIN(tst_ProjectCCFormat)
#include "tst_ProjectCCFormat.moc"
