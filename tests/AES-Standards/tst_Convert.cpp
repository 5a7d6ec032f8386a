#include "AES-Standards/Convert.h"

#include "TestMain.h"
#include "TraceCapture.h"

#include <cmath>
#include <limits>

class tst_Convert : public QObject
{
    Q_OBJECT
private slots:
    void boolsBecomeOneOrZero();
    void bytesBecomeBools_data();
    void bytesBecomeBools();
    void gainsBecomeWords_data();
    void gainsBecomeWords();
    void wordsBecomeGains_data();
    void wordsBecomeGains();
    void gainWordsSurviveARoundTrip();
    void frequenciesBecomeWords_data();
    void frequenciesBecomeWords();
    void wordsBecomeFrequencies_data();
    void wordsBecomeFrequencies();
    void frequencyWordsComeBackAtMostOneLower();
    void timesBecomeWords_data();
    void timesBecomeWords();
    void wordsBecomeTimes_data();
    void wordsBecomeTimes();
    void timeWordsComeBackAtMostOneLower();
};

namespace
{
constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();
constexpr double INFINITE = std::numeric_limits<double>::infinity();

constexpr int EXACT = -1;

// Compares at the number of decimals the expected value is written with, or
// bit for bit when it is exact.
bool Matches(double converted, double expected, int decimals)
{
    if (decimals == EXACT)
    {
        return converted == expected;
    }
    const double scale = std::pow(10.0, decimals);
    return std::round(converted * scale) / scale == expected;
}

QByteArray Describe(double converted, double expected)
{
    return QByteArray::number(converted, 'g', 17) + " is not " + QByteArray::number(expected, 'g', 17);
}
} // namespace

void tst_Convert::boolsBecomeOneOrZero()
{
    QCOMPARE(BoolToUBYTE(true), UBYTE(1));
    QCOMPARE(BoolToUBYTE(false), UBYTE(0));
}

void tst_Convert::bytesBecomeBools_data()
{
    QTest::addColumn<int>("byte");
    QTest::addColumn<bool>("expected");
    QTest::addColumn<QString>("trace");

    QTest::newRow("0 is false") << 0 << false << QString();
    QTest::newRow("1 is true") << 1 << true << QString();
    QTest::newRow("2 is true but bad") << 2 << true << QStringLiteral("value 0x2\t");
    QTest::newRow("0xFF is true but bad") << 0xFF << true << QStringLiteral("value 0xFF\t");
}

void tst_Convert::bytesBecomeBools()
{
    QFETCH(int, byte);
    QFETCH(bool, expected);
    QFETCH(QString, trace);

    cTraceCapture capture;
    QCOMPARE(UBYTEToBool(UBYTE(byte)), expected);
    if (trace.isEmpty())
    {
        QVERIFY(capture.Errors().isEmpty());
        return;
    }
    QCOMPARE(capture.Errors().size(), 1);
    QCOMPARE(capture.CountErrors(QStringLiteral("Bad conversion to boolean for UBYTE with ") + trace), 1);
    QCOMPARE(capture.CountErrors(QStringLiteral("AES-Standards/Convert.cpp:25:")), 1);
}

void tst_Convert::gainsBecomeWords_data()
{
    QTest::addColumn<int>("gain");
    QTest::addColumn<int>("word");

    QTest::newRow("+1 dB") << 256 << 0x8100;
    QTest::newRow("-1 dB") << -256 << 0x7F00;
    QTest::newRow("unity") << 0 << 0x8000;
    QTest::newRow("top") << 32767 << 0xFFFF;
    QTest::newRow("floor is word 0") << -32767 << 0;
    QTest::newRow("below the floor wraps to 0") << -32768 << 0;
    QTest::newRow("just above the floor") << -32766 << 2;
}

void tst_Convert::gainsBecomeWords()
{
    QFETCH(int, gain);
    QFETCH(int, word);
    QCOMPARE(GainToUWORD(SWORD(gain)), UWORD(word));
}

void tst_Convert::wordsBecomeGains_data()
{
    QTest::addColumn<int>("word");
    QTest::addColumn<int>("gain");

    QTest::newRow("0 is the floor") << 0 << -32767;
    QTest::newRow("1 is the floor too") << 1 << -32767;
    QTest::newRow("unity") << 0x8000 << 0;
    QTest::newRow("+1 dB") << 0x8100 << 256;
    QTest::newRow("top") << 0xFFFF << 32767;
    QTest::newRow("just above the floor") << 2 << -32766;
}

void tst_Convert::wordsBecomeGains()
{
    QFETCH(int, word);
    QFETCH(int, gain);
    QCOMPARE(UWORDToGain(UWORD(word)), SWORD(gain));
}

void tst_Convert::gainWordsSurviveARoundTrip()
{
    // Word 1 is the only word that has no gain of its own: it reads as the floor.
    for (int word = 0; word <= 0xFFFF; ++word)
    {
        const UWORD expected = word == 1 ? 0 : UWORD(word);
        QCOMPARE(GainToUWORD(UWORDToGain(UWORD(word))), expected);
    }
}

void tst_Convert::frequenciesBecomeWords_data()
{
    QTest::addColumn<double>("frequency");
    QTest::addColumn<int>("word");

    QTest::newRow("20 Hz") << 20.0 << 10699;
    QTest::newRow("1 kHz") << 1000.0 << 36706;
    QTest::newRow("20 kHz") << 20000.0 << 56621;
    QTest::newRow("4 Hz is word 0") << 4.0 << 0;
    QTest::newRow("one octave up") << 8.0 << 4608;
    QTest::newRow("below 4 Hz wraps") << 2.0 << 60928;
    // These have no logarithm, so no integer to wrap: they give the bottom word.
    QTest::newRow("zero") << 0.0 << 0;
    QTest::newRow("negative") << -1000.0 << 0;
    QTest::newRow("NaN") << NOT_A_NUMBER << 0;
    QTest::newRow("infinite") << INFINITE << 0;
    QTest::newRow("minus infinite") << -INFINITE << 0;
}

void tst_Convert::frequenciesBecomeWords()
{
    QFETCH(double, frequency);
    QFETCH(int, word);
    QCOMPARE(FreqToUWORD(frequency), UWORD(word));
}

void tst_Convert::wordsBecomeFrequencies_data()
{
    QTest::addColumn<int>("word");
    QTest::addColumn<double>("frequency");
    QTest::addColumn<int>("decimals");

    QTest::newRow("word 0 is exactly 4 Hz") << 0 << 4.0 << EXACT;
    QTest::newRow("word 4608 is exactly 8 Hz") << 4608 << 8.0 << EXACT;
    QTest::newRow("about 1 kHz") << 36706 << 999.95 << 2;
    QTest::newRow("top") << 65535 << 76438.0 << 0;
}

void tst_Convert::wordsBecomeFrequencies()
{
    QFETCH(int, word);
    QFETCH(double, frequency);
    QFETCH(int, decimals);
    const double converted = UWORDToFreq(UWORD(word));
    QVERIFY2(Matches(converted, frequency, decimals), Describe(converted, frequency).constData());
}

void tst_Convert::frequencyWordsComeBackAtMostOneLower()
{
    for (int word = 0; word <= 0xFFFF; ++word)
    {
        const int back = FreqToUWORD(UWORDToFreq(UWORD(word)));
        QVERIFY2(back == word || back == word - 1,
                 qPrintable(QStringLiteral("word %1 came back as %2").arg(word).arg(back)));
    }
}

void tst_Convert::timesBecomeWords_data()
{
    QTest::addColumn<double>("time");
    QTest::addColumn<int>("word");

    QTest::newRow("1 ms") << 0.001 << 17874;
    QTest::newRow("1 s") << 1.0 << 35747;
    QTest::newRow("10 s") << 10.0 << 41705;
    QTest::newRow("no time") << 0.0 << 0;
    QTest::newRow("minus zero is no time") << -0.0 << 0;
    QTest::newRow("1 us") << 0.000001 << 1;
    QTest::newRow("below 1 us wraps") << 0.0000005 << 63744;
    // These have no logarithm, so no integer to wrap: they give no time.
    QTest::newRow("negative") << -1.0 << 0;
    QTest::newRow("NaN") << NOT_A_NUMBER << 0;
    QTest::newRow("infinite") << INFINITE << 0;
    QTest::newRow("minus infinite") << -INFINITE << 0;
}

void tst_Convert::timesBecomeWords()
{
    QFETCH(double, time);
    QFETCH(int, word);
    QCOMPARE(TimeToUWORD(time), UWORD(word));
}

void tst_Convert::wordsBecomeTimes_data()
{
    QTest::addColumn<int>("word");
    QTest::addColumn<double>("time");
    QTest::addColumn<int>("decimals");

    QTest::newRow("word 0 is no time") << 0 << 0.0 << EXACT;
    QTest::newRow("word 1 is exactly 1 us") << 1 << 0.000001 << EXACT;
    QTest::newRow("about 1 s") << 35748 << 1.000035 << 6;
    QTest::newRow("top") << 65535 << 99923.0 << 0;
}

void tst_Convert::wordsBecomeTimes()
{
    QFETCH(int, word);
    QFETCH(double, time);
    QFETCH(int, decimals);
    const double converted = UWORDToTime(UWORD(word));
    QVERIFY2(Matches(converted, time, decimals), Describe(converted, time).constData());
}

void tst_Convert::timeWordsComeBackAtMostOneLower()
{
    for (int word = 0; word <= 0xFFFF; ++word)
    {
        const int back = TimeToUWORD(UWORDToTime(UWORD(word)));
        QVERIFY2(back == word || back == word - 1,
                 qPrintable(QStringLiteral("word %1 came back as %2").arg(word).arg(back)));
    }
}

CZ_TEST_GUILESS_MAIN(tst_Convert)
#include "tst_Convert.moc"
