#include "QZTCommon/TouchScreen/FXUnits/FXCCFormat.h"
#include "TestMain.h"

class tst_FXCCFormat : public QObject
{
    Q_OBJECT

private slots:
    void formatNumbersGiveTheirTexts_data();
    void formatNumbersGiveTheirTexts();
    void unknownFormatNumbersShowPlainNumbers_data();
    void unknownFormatNumbersShowPlainNumbers();
    void exponentDoesNotChangeTheText();
    void qmlSlotsFollowTheDisplayRule();
};

void tst_FXCCFormat::formatNumbersGiveTheirTexts_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("valueText");
    QTest::addColumn<QString>("unitsText");
    QTest::newRow("0 null") << 0 << 1234 << "Null"
                            << "";
    QTest::newRow("1 plain") << 1 << 42 << "42"
                             << "";
    QTest::newRow("2 compressed ms") << 2 << 5 << "5"
                                     << "ms";
    QTest::newRow("3 four digits") << 3 << 5 << "0005"
                                   << "";
    QTest::newRow("4 truncated steps") << 4 << 32744 << "-1"
                                       << "";
    QTest::newRow("5 one decimal") << 5 << 32792 << "1.5"
                                   << "";
    QTest::newRow("6 zero") << 6 << 32768 << "0"
                            << " ms";
    QTest::newRow("6 170 ms") << 6 << 35488 << "170"
                              << " ms";
    QTest::newRow("6 toward zero") << 6 << 32767 << "0"
                                   << " ms";
    QTest::newRow("7 minus 12") << 7 << 32576 << "-12"
                                << "";
    QTest::newRow("7 zero") << 7 << 32768 << "0"
                            << "";
    QTest::newRow("7 plus 12") << 7 << 32960 << "+12"
                               << "";
    QTest::newRow("8 plus 100") << 8 << 32868 << "+100"
                                << "";
    QTest::newRow("8 minus 100") << 8 << 32668 << "-100"
                                 << "";
    QTest::newRow("9 minus zero") << 9 << 32752 << "-0"
                                  << ".5 dB";
    QTest::newRow("9 minus one") << 9 << 32736 << "-1"
                                 << ".0 dB";
    QTest::newRow("9 half") << 9 << 32784 << "0"
                            << ".5 dB";
    QTest::newRow("10 tenths") << 10 << 32793 << "2.5"
                               << " dB";
    QTest::newRow("11 two") << 11 << 32784 << "2"
                            << "";
    QTest::newRow("11 twelve") << 11 << 32864 << "12"
                               << "";
    QTest::newRow("13 under a second") << 13 << 35747 << "1000"
                                       << " ms";
    QTest::newRow("13 a second") << 13 << 35748 << "1.00"
                                 << " s";
    QTest::newRow("16 off") << 16 << 8787 << "Off"
                            << "";
    QTest::newRow("16 15 Hz") << 16 << 8788 << "15.0"
                              << " Hz";
    QTest::newRow("18 20 kHz") << 18 << 56621 << "20.00"
                               << " kHz";
    QTest::newRow("18 off") << 18 << 56622 << "Off"
                            << "";
    QTest::newRow("21 off") << 21 << 22528 << "Off"
                            << "";
    QTest::newRow("21 zero") << 21 << 32768 << "0.0"
                             << " dB";
    QTest::newRow("22 inverted") << 22 << 32768 << "-20.0"
                                 << " dB";
    QTest::newRow("22 off") << 22 << 37888 << "Off"
                            << "";
    QTest::newRow("24 start") << 24 << 0 << "1.0"
                              << "";
    QTest::newRow("24 half away from zero") << 24 << 128 << "0.3"
                                            << "";
    QTest::newRow("24 end") << 24 << 256 << "0.0"
                            << "";
    QTest::newRow("25 no samples") << 25 << 0 << "0.00"
                                   << " ms";
    QTest::newRow("25 48 samples") << 25 << 48 << "1.00"
                                   << " ms";
    QTest::newRow("25 1200 samples") << 25 << 1200 << "25.00"
                                     << " ms";
    QTest::newRow("26 without unit") << 26 << 1200 << "25.00"
                                     << "";
    QTest::newRow("27 short tap") << 27 << 500 << "  500 ms  "
                                  << "  120 BPM  ";
    QTest::newRow("27 long tap") << 27 << 1500 << "  1.500 s  "
                                 << "  40 BPM  ";
    QTest::newRow("28 tempo") << 28 << 500 << "120"
                              << "";
    QTest::newRow("29 tempo") << 29 << 500 << "120"
                              << " BPM";
    QTest::newRow("30 hundredths") << 30 << 150 << "1.50"
                                   << " s";
}

void tst_FXCCFormat::formatNumbersGiveTheirTexts()
{
    QFETCH(int, format);
    QFETCH(int, value);
    QFETCH(QString, valueText);
    QFETCH(QString, unitsText);
    const cTVCCFormat* valueFormat = sFXCCFormat::GetTVCCFormat(eIFXDSPParamFormat(format));
    QVERIFY(valueFormat != nullptr);
    const cValueUnitStrings strings = valueFormat->InterpretValue(UWORD(value), 1.0);
    QCOMPARE(strings.GetValue(), valueText);
    QCOMPARE(strings.GetUnits(), unitsText);
}

void tst_FXCCFormat::unknownFormatNumbersShowPlainNumbers_data()
{
    QTest::addColumn<int>("format");
    QTest::newRow("31") << 31;
    QTest::newRow("negative") << -1;
    QTest::newRow("large") << 0x7fffffff;
}

// Format numbers arrive in range records from the network; unknown ones fall back.
void tst_FXCCFormat::unknownFormatNumbersShowPlainNumbers()
{
    QFETCH(int, format);
    const cTVCCFormat* valueFormat = sFXCCFormat::GetTVCCFormat(eIFXDSPParamFormat(format));
    QCOMPARE(valueFormat, sFXCCFormat::GetTVCCFormat(IFX_FORMAT_RAW));
    QCOMPARE(valueFormat->InterpretValue(UWORD(32768), 1.0).GetValue(), QStringLiteral("32768"));
}

void tst_FXCCFormat::exponentDoesNotChangeTheText()
{
    const cTVCCFormat* valueFormat = sFXCCFormat::GetTVCCFormat(eIFXDSPParamFormat(21));
    QCOMPARE(valueFormat->InterpretValue(UWORD(33280), 0.5).GetValue(),
             valueFormat->InterpretValue(UWORD(33280), 1.0).GetValue());
}

void tst_FXCCFormat::qmlSlotsFollowTheDisplayRule()
{
    const cTVCCFormat* valueFormat = sFXCCFormat::GetTVCCFormat(eIFXDSPParamFormat(7));
    QCOMPARE(valueFormat->interpretValue(UWORD(32960)), QStringLiteral("+12"));
    QCOMPARE(valueFormat->interpretUnits(UWORD(32960)), QString());
}

CZ_TEST_GUILESS_MAIN(tst_FXCCFormat)
#include "tst_FXCCFormat.moc"
