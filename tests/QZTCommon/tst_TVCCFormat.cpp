#include "QZTCommon/TVCCFormat.h"
#include "QZTCommon/TVCCValueInterpreter.h"
#include "TestMain.h"

using Format = cTVCCFormat;

class tst_TVCCFormat : public QObject
{
    Q_OBJECT

private slots:
    void wordsPrintAsTheirTypeSays_data();
    void wordsPrintAsTheirTypeSays();
    void typesWithoutMeaningNeverHaveUnits_data();
    void typesWithoutMeaningNeverHaveUnits();
    void compressedUnitsHaveNoSpace();
    void formatObjectUsesItsOwnFields();
    void derivedFormatReplacesTheInterpretation();
    void roundingIsHalfAwayFromZeroAndCuttingTowardsZero_data();
    void roundingIsHalfAwayFromZeroAndCuttingTowardsZero();
    void hugeValuesPassThroughRounding();
    void frequencyTexts_data();
    void frequencyTexts();
    void offsetGainTexts_data();
    void offsetGainTexts();
};

void tst_TVCCFormat::wordsPrintAsTheirTypeSays_data()
{
    QTest::addColumn<int>("word");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("places");
    QTest::addColumn<double>("exponent");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("units");

    const QString dB = QStringLiteral(" dB");
    QTest::newRow("gain floor") << 0 << int(Format::GAIN_OFFSET_DB) << 1 << 1.0 << "-Inf" << dB;
    QTest::newRow("gain unity") << 32768 << int(Format::GAIN_OFFSET_DB) << 1 << 1.0 << "0.0" << dB;
    // -90/256 dB is -0.35: cut, never rounded to -0.4.
    QTest::newRow("gain cut towards zero") << 32768 - 90 << int(Format::GAIN_OFFSET_DB) << 1 << 1.0 << "-0.3" << dB;
    QTest::newRow("gain +10 two places") << 32768 + 2560 << int(Format::GAIN_OFFSET_DB) << 2 << 1.0 << "10.00" << dB;
    QTest::newRow("gain floor without units") << 0 << int(Format::GAIN_OFFSET_DB_NO_UNITS) << 1 << 1.0 << "-Inf"
                                              << "";
    QTest::newRow("gain without units") << 32768 + 384 << int(Format::GAIN_OFFSET_DB_NO_UNITS) << 1 << 1.0 << "1.5"
                                        << "";
    QTest::newRow("gain floor below 40") << 0 << int(Format::GAIN_OFFSET_DB_SUB_40) << 1 << 1.0 << "<-40" << dB;
    QTest::newRow("gain below 40 otherwise")
        << 32768 - 256 << int(Format::GAIN_OFFSET_DB_SUB_40) << 0 << 1.0 << "-1" << dB;
    QTest::newRow("forced zero floor") << 0 << int(Format::GAIN_OFFSET_DB_FORCE_ZERO) << 1 << 1.0 << "-Inf" << dB;
    QTest::newRow("forced zero +51") << 32768 + 51 << int(Format::GAIN_OFFSET_DB_FORCE_ZERO) << 1 << 1.0 << "0.0" << dB;
    QTest::newRow("forced zero -51") << 32768 - 51 << int(Format::GAIN_OFFSET_DB_FORCE_ZERO) << 1 << 1.0 << "0.0" << dB;
    QTest::newRow("forced zero +52") << 32768 + 52 << int(Format::GAIN_OFFSET_DB_FORCE_ZERO) << 1 << 1.0 << "0.2" << dB;
    // The gain of word 0 is -127.996 dB; the padded type names no floor.
    QTest::newRow("padded floor") << 0 << int(Format::PADDED_GAIN_OFFSET_DB) << 1 << 1.0 << "-127.9" << dB;
    QTest::newRow("padded pad out") << 32768 + 2560 << int(Format::PADDED_GAIN_OFFSET_DB) << 0 << 0.0 << "10" << dB;
    QTest::newRow("padded pad in") << 32768 + 2560 << int(Format::PADDED_GAIN_OFFSET_DB) << 0 << -5120.0 << "-10" << dB;

    const QString us = QStringLiteral(" µs");
    const QString ms = QStringLiteral(" ms");
    const QString s = QStringLiteral(" s");
    QTest::newRow("time 0") << 0 << int(Format::TIME_SEC) << 0 << 1.0 << "0.00" << us;
    QTest::newRow("time 5957") << 5957 << int(Format::TIME_SEC) << 0 << 1.0 << "9.99" << us;
    QTest::newRow("time 5958") << 5958 << int(Format::TIME_SEC) << 0 << 1.0 << "10.0" << us;
    QTest::newRow("time 11915") << 11915 << int(Format::TIME_SEC) << 0 << 1.0 << "99.9" << us;
    QTest::newRow("time 11916") << 11916 << int(Format::TIME_SEC) << 0 << 1.0 << "100" << us;
    QTest::newRow("time 29789") << 29789 << int(Format::TIME_SEC) << 0 << 1.0 << "100.0" << ms;
    QTest::newRow("time 29790") << 29790 << int(Format::TIME_SEC) << 0 << 1.0 << "100" << ms;
    QTest::newRow("time 35746") << 35746 << int(Format::TIME_SEC) << 0 << 1.0 << "999" << ms;
    QTest::newRow("time 35748") << 35748 << int(Format::TIME_SEC) << 0 << 1.0 << "1.00" << s;
    QTest::newRow("time 65535") << 65535 << int(Format::TIME_SEC) << 3 << 1.0 << "99923" << s;
    QTest::newRow("inverted 65535") << 65535 << int(Format::TIME_SEC_INVERTED) << 0 << 1.0 << "0.00" << us;
    QTest::newRow("inverted 29789") << 29789 << int(Format::TIME_SEC_INVERTED) << 0 << 1.0 << "999" << ms;
    QTest::newRow("doubled 4164") << 4164 << int(Format::TIME_SEC_DOUBLED) << 0 << 1.0 << "9.99" << us;
    QTest::newRow("doubled 4165") << 4165 << int(Format::TIME_SEC_DOUBLED) << 0 << 1.0 << "10.0" << us;

    QTest::newRow("freq 8 Hz") << 4608 << int(Format::FREQ_HZ) << 3 << 1.0 << "8.0"
                               << " Hz";
    QTest::newRow("freq 999.95 Hz") << 36706 << int(Format::FREQ_HZ) << 0 << 1.0 << "1000"
                                    << " Hz";
    QTest::newRow("freq 1 kHz") << 36708 << int(Format::FREQ_HZ) << 0 << 1.0 << "1.00"
                                << " kHz";
    QTest::newRow("freq 33 kHz") << 60000 << int(Format::FREQ_HZ) << 0 << 1.0 << "33.24"
                                 << " kHz";
    QTest::newRow("compact freq 33 kHz") << 60000 << int(Format::FREQ_HZ_COMPACT) << 0 << 1.0 << "33.2"
                                         << " k";
    QTest::newRow("compact freq 365 Hz") << 30000 << int(Format::FREQ_HZ_COMPACT) << 0 << 1.0 << "365"
                                         << " Hz";

    QTest::newRow("samples") << 480 << int(Format::DELAY_TIME_SAMPLES) << 2 << 1.0 << "480"
                             << " S";
    QTest::newRow("celsius") << 32768 + 25 * 256 + 64 << int(Format::TEMP_C) << 1 << 1.0 << "25.2"
                             << " °C";
    QTest::newRow("fahrenheit") << 32768 + 25 * 256 << int(Format::TEMP_F) << 1 << 1.0 << "77.0"
                                << " °F";
    QTest::newRow("doubled value") << 100 << int(Format::DOUBLED_VALUE) << 2 << 1.0 << "200"
                                   << "";
    QTest::newRow("8.8 seconds") << 384 + 3 << int(Format::TIME_8_DOT_8_SECONDS) << 1 << 1.0 << "1.5" << s;
    // The printing rounds; nothing is cut.
    QTest::newRow("raw / 100") << 1237 << int(Format::RAW_DIVIDED_100) << 1 << 1.0 << "12.4"
                               << "";
    QTest::newRow("raw / 10") << 1237 << int(Format::RAW_DIVIDED_10) << 0 << 1.0 << "124"
                              << "";
    QTest::newRow("raw / 1000") << 1237 << int(Format::RAW_DIVIDED_1000) << 3 << 1.0 << "1.237"
                                << "";
    QTest::newRow("raw / 10000") << 1237 << int(Format::RAW_DIVIDED_10000) << 4 << 1.0 << "0.1237"
                                 << "";
    QTest::newRow("raw + 1") << 0 << int(Format::RAW_PLUS_1) << 2 << 1.0 << "1"
                             << "";
    QTest::newRow("raw offset") << 32767 << int(Format::RAW_OFFSET) << 2 << 1.0 << "-1"
                                << "";
    QTest::newRow("raw offset / 10") << 32868 << int(Format::RAW_OFFSET_DIVIDED_10) << 1 << 1.0 << "10.0"
                                     << "";
    QTest::newRow("raw offset / 100") << 32668 << int(Format::RAW_OFFSET_DIVIDED_100) << 2 << 1.0 << "-1.00"
                                      << "";
    QTest::newRow("hex") << 0x1A << int(Format::RAW_HEX) << 2 << 1.0 << "0x001a"
                         << "";
    QTest::newRow("hex shifted") << 0x1A << int(Format::RAW_HEX_SHIFTED_1) << 2 << 1.0 << "0x001a0"
                                 << "";
    QTest::newRow("hex full word") << 0xBEEF << int(Format::RAW_HEX) << 0 << 1.0 << "0xbeef"
                                   << "";
    QTest::newRow("percentage") << 50 << int(Format::PERCENTAGE) << 2 << 1.0 << "50"
                                << "%";
}

void tst_TVCCFormat::wordsPrintAsTheirTypeSays()
{
    QFETCH(int, word);
    QFETCH(int, type);
    QFETCH(int, places);
    QFETCH(double, exponent);
    QFETCH(QString, value);
    QFETCH(QString, units);

    const cValueUnitStrings strings = Format::InterpretValue(UWORD(word), exponent, Format::eTVCCType(type),
                                                             Format::eTVCCTypeDecimalPlaces(places), false);
    QCOMPARE(strings.GetValue(), value);
    QCOMPARE(strings.GetUnits(), units);
}

void tst_TVCCFormat::typesWithoutMeaningNeverHaveUnits_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("no units") << int(Format::NO_UNITS);
    QTest::newRow("don't interpret") << int(Format::DONT_INTERPRET);
    QTest::newRow("derived") << int(Format::DERIVED_TYPE);
    QTest::newRow("above the last") << 29;
    QTest::newRow("far above") << 1000;
}

void tst_TVCCFormat::typesWithoutMeaningNeverHaveUnits()
{
    QFETCH(int, type);
    for (bool compress : {false, true})
    {
        const cValueUnitStrings strings =
            Format::InterpretValue(65535, 1.0, Format::eTVCCType(type), Format::TWO_DECIMAL_PLACES, compress);
        QCOMPARE(strings.GetValue(), QStringLiteral("65535"));
        QCOMPARE(strings.GetUnits(), QString());
    }
}

void tst_TVCCFormat::compressedUnitsHaveNoSpace()
{
    QCOMPARE(Format::InterpretValue(32768, 1.0, Format::GAIN_OFFSET_DB, Format::ONE_DECIMAL_PLACE, true).GetUnits(),
             QStringLiteral("dB"));
    QCOMPARE(Format::InterpretValue(36708, 1.0, Format::FREQ_HZ, Format::NO_DECIMAL_PLACES, true).GetUnits(),
             QStringLiteral("kHz"));
    QCOMPARE(Format::InterpretValue(50, 1.0, Format::PERCENTAGE, Format::NO_DECIMAL_PLACES, true).GetUnits(),
             QStringLiteral("%"));
}

void tst_TVCCFormat::formatObjectUsesItsOwnFields()
{
    cTVCCFormat format(Format::GAIN_OFFSET_DB, Format::TWO_DECIMAL_PLACES, true);
    QCOMPARE(format.interpretValue(32768 + 384), QStringLiteral("1.50"));
    QCOMPARE(format.interpretUnits(32768 + 384), QStringLiteral("dB"));
    // The given type with the object's own decimals and compress flag.
    QCOMPARE(format.interpretValue(32868, 1.0, Format::RAW_OFFSET_DIVIDED_10), QStringLiteral("10.00"));
    QCOMPARE(format.interpretUnits(480, 1.0, Format::DELAY_TIME_SAMPLES), QStringLiteral("S"));

    cTVCCFormat fresh;
    QCOMPARE(fresh.GetType(), Format::NO_UNITS);
    QCOMPARE(fresh.GetDecimalPlaces(), Format::NO_DECIMAL_PLACES);
    QVERIFY(!fresh.GetCompressUnits());
    QVERIFY(fresh.setProperty("tvCCType", int(Format::PADDED_GAIN_OFFSET_DB)));
    QVERIFY(fresh.setProperty("decimalPlaces", int(Format::ONE_DECIMAL_PLACE)));
    QCOMPARE(fresh.interpretValue(32768, 256.0), QStringLiteral("1.0"));
}

namespace
{
class cShoutingFormat : public cTVCCFormat
{
public:
    cValueUnitStrings InterpretValue(UWORD Value, double) const override
    {
        return cValueUnitStrings(QString::number(Value) + "!", QStringLiteral("loud"));
    }
};
} // namespace

void tst_TVCCFormat::derivedFormatReplacesTheInterpretation()
{
    cShoutingFormat format;
    const cTVCCFormat& base = format;
    QCOMPARE(base.interpretValue(7), QStringLiteral("7!"));
    QCOMPARE(base.interpretUnits(7, 2.0), QStringLiteral("loud"));
    // With an explicit type the static interpreter is used.
    QCOMPARE(base.interpretValue(7, 1.0, Format::RAW_PLUS_1), QStringLiteral("8"));
}

void tst_TVCCFormat::roundingIsHalfAwayFromZeroAndCuttingTowardsZero_data()
{
    QTest::addColumn<int>("places");
    QTest::addColumn<double>("input");
    QTest::addColumn<double>("rounded");
    QTest::addColumn<double>("cut");
    QTest::newRow("half up") << 0 << 2.5 << 3.0 << 2.0;
    QTest::newRow("half down") << 0 << -2.5 << -3.0 << -2.0;
    QTest::newRow("one place") << 1 << -0.35 << -0.4 << -0.3;
    QTest::newRow("four places") << 4 << 1.23456 << 1.2346 << 1.2345;
    QTest::newRow("unsupported places") << 5 << 1.23456 << 1.23456 << 1.23456;
    QTest::newRow("negative places") << -1 << 1.23456 << 1.23456 << 1.23456;
}

void tst_TVCCFormat::roundingIsHalfAwayFromZeroAndCuttingTowardsZero()
{
    QFETCH(int, places);
    QFETCH(double, input);
    QFETCH(double, rounded);
    QFETCH(double, cut);
    const auto decimalPlaces = Format::eTVCCTypeDecimalPlaces(places);
    QCOMPARE(TVCCValueInterpreter::RoundAndTruncate(decimalPlaces, input), rounded);
    QCOMPARE(TVCCValueInterpreter::Truncate(decimalPlaces, input), cut);
}

void tst_TVCCFormat::hugeValuesPassThroughRounding()
{
    // Beyond a 64-bit integer the conversion would be undefined.
    const double huge = 1.0e30;
    QCOMPARE(TVCCValueInterpreter::RoundAndTruncate(Format::TWO_DECIMAL_PLACES, huge), huge);
    QCOMPARE(TVCCValueInterpreter::Truncate(Format::TWO_DECIMAL_PLACES, -huge), -huge);
    QVERIFY(qIsInf(TVCCValueInterpreter::Truncate(Format::ONE_DECIMAL_PLACE, qInf())));
}

void tst_TVCCFormat::frequencyTexts_data()
{
    QTest::addColumn<double>("hertz");
    QTest::addColumn<bool>("compact");
    QTest::addColumn<QString>("text");
    QTest::newRow("99.96 to whole hertz") << 99.96 << false << "100";
    QTest::newRow("99.94 keeps a decimal") << 99.94 << false << "99.9";
    QTest::newRow("99.96 compact") << 99.96 << true << "100";
    QTest::newRow("50.4 compact") << 50.4 << true << "50";
    QTest::newRow("1500 compact") << 1500.0 << true << "2k";
    QTest::newRow("1500") << 1500.0 << false << "1.50k";
    QTest::newRow("440") << 440.4 << false << "440";
}

void tst_TVCCFormat::frequencyTexts()
{
    QFETCH(double, hertz);
    QFETCH(bool, compact);
    QFETCH(QString, text);
    QCOMPARE(TVCCValueInterpreter::GetFrequencyString(hertz, compact), text);
}

void tst_TVCCFormat::offsetGainTexts_data()
{
    QTest::addColumn<int>("word");
    QTest::addColumn<float>("scale");
    QTest::addColumn<QString>("text");
    QTest::newRow("+0.4 dB") << 32768 + 102 << 1.0f << "+0";
    QTest::newRow("unity") << 32768 << 1.0f << "0";
    QTest::newRow("+3 dB") << 32768 + 768 << 1.0f << "+3";
    QTest::newRow("-6 dB") << 32768 - 1536 << 1.0f << "-6";
    QTest::newRow("+3 dB doubled") << 32768 + 768 << 2.0f << "+6";
}

void tst_TVCCFormat::offsetGainTexts()
{
    QFETCH(int, word);
    QFETCH(float, scale);
    QFETCH(QString, text);
    QCOMPARE(TVCCValueInterpreter::GetOffsetGainString(UWORD(word), scale), text);
}

CZ_TEST_GUILESS_MAIN(tst_TVCCFormat)
#include "tst_TVCCFormat.moc"
