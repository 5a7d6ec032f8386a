#include "QZTCommon/TVCCFormat.h"

#include "AES-Standards/Convert.h"
#include "QZTCommon/TVCCValueInterpreter.h"
#include "QZTCommon/ValueInterpreterUnitsTr.h"

#include <iterator>

namespace
{
enum eTimeUnit
{
    MICROSECONDS,
    MILLISECONDS,
    SECONDS
};

// The time word spreads 11 decades over 0 to 65535, about 5958 steps each; a
// band is one decade. The inverted type reads its word backwards, so it uses
// the plain column on 65535 - word.
struct sTimeBand
{
    UWORD mLastWord;
    UWORD mLastDoubledWord;
    eTimeUnit mUnit;
    cTVCCFormat::eTVCCTypeDecimalPlaces mDecimalPlaces;
};

constexpr sTimeBand TIME_BANDS[] = {
    {5957, 4164, MICROSECONDS, cTVCCFormat::TWO_DECIMAL_PLACES},
    {11915, 10122, MICROSECONDS, cTVCCFormat::ONE_DECIMAL_PLACE},
    {17873, 16079, MICROSECONDS, cTVCCFormat::NO_DECIMAL_PLACES},
    {23831, 22037, MILLISECONDS, cTVCCFormat::TWO_DECIMAL_PLACES},
    {29789, 27995, MILLISECONDS, cTVCCFormat::ONE_DECIMAL_PLACE},
    {35746, 33953, MILLISECONDS, cTVCCFormat::NO_DECIMAL_PLACES},
    {41704, 39911, SECONDS, cTVCCFormat::TWO_DECIMAL_PLACES},
    {47662, 45869, SECONDS, cTVCCFormat::ONE_DECIMAL_PLACE},
    {65535, 65535, SECONDS, cTVCCFormat::NO_DECIMAL_PLACES},
};

QString TimeUnitText(eTimeUnit Unit)
{
    switch (Unit)
    {
    case MICROSECONDS:
        return cValueInterpreterUnitsTr::tr("µs", "Units: microseconds");
    case MILLISECONDS:
        return cValueInterpreterUnitsTr::tr("ms", "Units: milliseconds");
    case SECONDS:
        break;
    }
    return cValueInterpreterUnitsTr::tr("s", "Units: seconds");
}

double TimeUnitScale(eTimeUnit Unit)
{
    switch (Unit)
    {
    case MICROSECONDS:
        return 1000000.0;
    case MILLISECONDS:
        return 1000.0;
    case SECONDS:
        break;
    }
    return 1.0;
}

cValueUnitStrings TimeStrings(double Seconds, UWORD BandWord, bool Doubled, bool CompressUnits)
{
    using namespace TVCCValueInterpreter;
    const sTimeBand* band = std::begin(TIME_BANDS);
    while (BandWord > (Doubled ? band->mLastDoubledWord : band->mLastWord))
    {
        ++band;
    }
    const double value = RoundAndTruncate(band->mDecimalPlaces, Seconds * TimeUnitScale(band->mUnit));
    return cValueUnitStrings(GetFixedText(value, band->mDecimalPlaces),
                             GetUnitsText(TimeUnitText(band->mUnit), CompressUnits));
}

double GainOfWord(UWORD Value)
{
    return UWORDToGain(Value) / 256.0;
}

QString DecibelUnits(bool CompressUnits)
{
    return TVCCValueInterpreter::GetUnitsText(cValueInterpreterUnitsTr::tr("dB", "Units: Decibels"), CompressUnits);
}

QString CutText(double Value, cTVCCFormat::eTVCCTypeDecimalPlaces DecimalPlaces)
{
    using namespace TVCCValueInterpreter;
    return GetFixedText(Truncate(DecimalPlaces, Value), DecimalPlaces);
}

// Word 0 is the floor; every gain type but the padded one names it.
QString GainText(UWORD Value, cTVCCFormat::eTVCCTypeDecimalPlaces DecimalPlaces, const QString& FloorText)
{
    return Value == 0 ? FloorText : CutText(GainOfWord(Value), DecimalPlaces);
}

double OffsetOfWord(UWORD Value)
{
    return static_cast<int>(Value) - 32768;
}
} // namespace

cTVCCFormat::cTVCCFormat(QObject* parent) : QObject(parent) {}

cTVCCFormat::cTVCCFormat(eTVCCType Type, eTVCCTypeDecimalPlaces DecimalPlaces, bool CompressUnits, QObject* parent)
    : QObject(parent), mType(Type), mDecimalPlaces(DecimalPlaces), mCompressUnits(CompressUnits)
{
}

cValueUnitStrings cTVCCFormat::InterpretValue(UWORD Value, double Exponent, eTVCCType Type,
                                              eTVCCTypeDecimalPlaces DecimalPlaces, bool CompressUnits)
{
    using namespace TVCCValueInterpreter;
    const QString minusInfinity = cValueInterpreterUnitsTr::tr("-Inf");
    switch (Type)
    {
    case GAIN_OFFSET_DB:
        return cValueUnitStrings(GainText(Value, DecimalPlaces, minusInfinity), DecibelUnits(CompressUnits));
    case PADDED_GAIN_OFFSET_DB:
        return cValueUnitStrings(
            GetFixedText(Truncate(DecimalPlaces, GainOfWord(Value)) + Exponent / 256.0, DecimalPlaces),
            DecibelUnits(CompressUnits));
    case GAIN_OFFSET_DB_FORCE_ZERO:
    {
        // Within about 0.2 dB of unity shows as exactly 0.
        const int count = UWORDToGain(Value);
        const bool nearUnity = Value != 0 && count >= -51 && count <= 51;
        return cValueUnitStrings(nearUnity ? CutText(0.0, DecimalPlaces)
                                           : GainText(Value, DecimalPlaces, minusInfinity),
                                 DecibelUnits(CompressUnits));
    }
    case GAIN_OFFSET_DB_NO_UNITS:
        return cValueUnitStrings(GainText(Value, DecimalPlaces, minusInfinity));
    case GAIN_OFFSET_DB_SUB_40:
        return cValueUnitStrings(GainText(Value, DecimalPlaces, cValueInterpreterUnitsTr::tr("<-40")),
                                 DecibelUnits(CompressUnits));
    case TIME_SEC:
        return TimeStrings(UWORDToTime(Value), Value, false, CompressUnits);
    case TIME_SEC_INVERTED:
        return TimeStrings(UWORDToTime(65535 - Value), 65535 - Value, false, CompressUnits);
    case TIME_SEC_DOUBLED:
        return TimeStrings(2.0 * UWORDToTime(Value), Value, true, CompressUnits);
    case FREQ_HZ:
        return GetFrequencyStrings(UWORDToFreq(Value), CompressUnits);
    case FREQ_HZ_COMPACT:
        return GetCompactFrequencyStrings(UWORDToFreq(Value), CompressUnits);
    case DELAY_TIME_SAMPLES:
        return cValueUnitStrings(QString::number(Value),
                                 GetUnitsText(cValueInterpreterUnitsTr::tr("S", "Units: samples"), CompressUnits));
    case TEMP_C:
        return cValueUnitStrings(
            CutText(OffsetOfWord(Value) / 256.0, DecimalPlaces),
            GetUnitsText(cValueInterpreterUnitsTr::tr("°C", "Units: degrees Celsius"), CompressUnits));
    case TEMP_F:
    {
        // Single precision, as the surface's temperature read-outs always were.
        const float fahrenheit = static_cast<float>(OffsetOfWord(Value) / 256.0 * 1.8) + 32.0f;
        return cValueUnitStrings(
            CutText(fahrenheit, DecimalPlaces),
            GetUnitsText(cValueInterpreterUnitsTr::tr("°F", "Units: degrees Fahrenheit"), CompressUnits));
    }
    case DOUBLED_VALUE:
        return cValueUnitStrings(QString::number(2 * Value));
    case TIME_8_DOT_8_SECONDS:
        return cValueUnitStrings(CutText(Value / 256.0, DecimalPlaces),
                                 GetUnitsText(cValueInterpreterUnitsTr::tr("s", "Units: seconds"), CompressUnits));
    case RAW_DIVIDED_10:
        return cValueUnitStrings(GetFixedText(Value / 10.0, DecimalPlaces));
    case RAW_DIVIDED_100:
        return cValueUnitStrings(GetFixedText(Value / 100.0, DecimalPlaces));
    case RAW_DIVIDED_1000:
        return cValueUnitStrings(GetFixedText(Value / 1000.0, DecimalPlaces));
    case RAW_DIVIDED_10000:
        return cValueUnitStrings(GetFixedText(Value / 10000.0, DecimalPlaces));
    case RAW_PLUS_1:
        return cValueUnitStrings(QString::number(Value + 1));
    case RAW_OFFSET:
        return cValueUnitStrings(QString::number(static_cast<int>(Value) - 32768));
    case RAW_OFFSET_DIVIDED_10:
        return cValueUnitStrings(GetFixedText(OffsetOfWord(Value) / 10.0, DecimalPlaces));
    case RAW_OFFSET_DIVIDED_100:
        return cValueUnitStrings(GetFixedText(OffsetOfWord(Value) / 100.0, DecimalPlaces));
    case RAW_HEX:
        return cValueUnitStrings(QStringLiteral("0x%1").arg(Value, 4, 16, QLatin1Char('0')));
    case RAW_HEX_SHIFTED_1:
        return cValueUnitStrings(QStringLiteral("0x%1").arg(Value, 4, 16, QLatin1Char('0')) + QLatin1Char('0'));
    case PERCENTAGE:
        return cValueUnitStrings(QString::number(Value), QStringLiteral("%"));
    case NO_UNITS:
    case DONT_INTERPRET:
    case DERIVED_TYPE:
        break;
    }
    return cValueUnitStrings(QString::number(Value));
}

cValueUnitStrings cTVCCFormat::InterpretValue(UWORD Value, double Exponent) const
{
    return InterpretValue(Value, Exponent, mType, mDecimalPlaces, mCompressUnits);
}

QString cTVCCFormat::interpretValue(UWORD Value, double Exponent, cTVCCFormat::eTVCCType Type) const
{
    return InterpretValue(Value, Exponent, Type, mDecimalPlaces, mCompressUnits).GetValue();
}

QString cTVCCFormat::interpretUnits(UWORD Value, double Exponent, cTVCCFormat::eTVCCType Type) const
{
    return InterpretValue(Value, Exponent, Type, mDecimalPlaces, mCompressUnits).GetUnits();
}

QString cTVCCFormat::interpretValue(UWORD Value, double Exponent) const
{
    return InterpretValue(Value, Exponent).GetValue();
}

QString cTVCCFormat::interpretUnits(UWORD Value, double Exponent) const
{
    return InterpretValue(Value, Exponent).GetUnits();
}
