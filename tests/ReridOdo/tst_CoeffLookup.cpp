#include "ReridOdo/Core/CoeffLookup.h"
#include "TestMain.h"

class tst_CoeffLookup : public QObject
{
    Q_OBJECT

private slots:
    void spotValues_data();
    void spotValues();
    void offGivesZeroInEveryFormat();
    void lowestGainGivesTheLowestEntry();
    void coefficientsFallWithTheGain();
    void otherStepsPerDB();
};

namespace
{
enum eFormat
{
    S4D27,
    S3D24,
    S3D24_INVERTED,
    S1D23,
    SD23
};

ULONG CoefficientInFormat(const cCoeffLookup& lookup, int format, SWORD gain)
{
    switch (format)
    {
    case S4D27:
        return lookup.GetCoeffS4d27(gain);
    case S3D24:
        return lookup.GetCoeffS3d24(gain, false);
    case S3D24_INVERTED:
        return lookup.GetCoeffS3d24(gain, true);
    case S1D23:
        return lookup.GetCoeffS1d23(gain);
    default:
        return lookup.GetCoeffSd23(gain);
    }
}
} // namespace

void tst_CoeffLookup::spotValues_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("gain");
    QTest::addColumn<ULONG>("coefficient");
    QTest::newRow("S4.27 0 dB") << int(S4D27) << 0 << ULONG(0x8000000);
    QTest::newRow("S4.27 +30 dB clamps to +24") << int(S4D27) << 7680 << ULONG(0x7ECA9CD2);
    QTest::newRow("S4.27 +24 dB") << int(S4D27) << 6144 << ULONG(0x7ECA9CD2);
    QTest::newRow("S3.24 0 dB") << int(S3D24) << 0 << ULONG(0x10000000);
    QTest::newRow("S3.24 0 dB inverted") << int(S3D24_INVERTED) << 0 << ULONG(0xF0000000);
    QTest::newRow("S3.24 -6 dB") << int(S3D24) << -1536 << ULONG(0x804DCE7);
    QTest::newRow("S1.23 0 dB") << int(S1D23) << 0 << ULONG(0x40000000);
    QTest::newRow("S.23 0 dB") << int(SD23) << 0 << ULONG(0x7FFFFF);
    QTest::newRow("S.23 +1 dB") << int(SD23) << 256 << ULONG(0x7FFFFF);
    QTest::newRow("S.23 -6 dB") << int(SD23) << -1536 << ULONG(0x4026E6);
}

void tst_CoeffLookup::spotValues()
{
    QFETCH(int, format);
    QFETCH(int, gain);
    QFETCH(ULONG, coefficient);
    QCOMPARE(CoefficientInFormat(COEFF_LOOKUP, format, SWORD(gain)), coefficient);
}

void tst_CoeffLookup::offGivesZeroInEveryFormat()
{
    for (int format = S4D27; format <= SD23; ++format)
    {
        QCOMPARE(CoefficientInFormat(COEFF_LOOKUP, format, SWORD(0x8001)), ULONG(0));
    }
}

void tst_CoeffLookup::lowestGainGivesTheLowestEntry()
{
    // The entry just above -128 dB: 10^(-127.9/20) of each scale.
    QCOMPARE(COEFF_LOOKUP.GetCoeffS4d27(-32768), ULONG(134217728.0 * std::pow(10.0, -32742 / 5120.0)));
    QCOMPARE(COEFF_LOOKUP.GetCoeffS3d24(-32768, false), ULONG(268435456.0 * std::pow(10.0, -32742 / 5120.0)));
    QCOMPARE(COEFF_LOOKUP.GetCoeffS1d23(-32768), ULONG(1073741824.0 * std::pow(10.0, -32742 / 5120.0)));
    QCOMPARE(COEFF_LOOKUP.GetCoeffSd23(-32768), ULONG(8388607.0 * std::pow(10.0, -32742 / 5120.0)));
    QVERIFY(COEFF_LOOKUP.GetCoeffS4d27(-32768) != 0);
}

void tst_CoeffLookup::coefficientsFallWithTheGain()
{
    ULONG previous = COEFF_LOOKUP.GetCoeffS3d24(4608, false);
    for (int gain = 4608 - 26; gain >= -32768; gain -= 26)
    {
        const ULONG coefficient = COEFF_LOOKUP.GetCoeffS3d24(SWORD(gain), false);
        QVERIFY2(coefficient <= previous, qPrintable(QString::number(gain)));
        previous = coefficient;
    }
}

void tst_CoeffLookup::otherStepsPerDB()
{
    // One step per dB from -20 dB: 0 dB and +3 dB both sit in the tables.
    const cCoeffLookup lookup(1, -5120, 768, 768, 768);
    QCOMPARE(lookup.GetCoeffS3d24(768, false), ULONG(268435456.0 * std::pow(10.0, 3 / 20.0)));
    QCOMPARE(lookup.GetCoeffS3d24(0, false), ULONG(0x10000000));
    QCOMPARE(lookup.GetCoeffSd23(-2560), ULONG(8388607.0 * std::pow(10.0, -10 / 20.0)));
    QCOMPARE(lookup.GetCoeffSd23(-100000 / 20), ULONG(8388607.0 * std::pow(10.0, -19 / 20.0)));
}

CZ_TEST_GUILESS_MAIN(tst_CoeffLookup)
#include "tst_CoeffLookup.moc"
