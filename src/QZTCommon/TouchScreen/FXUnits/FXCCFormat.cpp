#include "QZTCommon/TouchScreen/FXUnits/FXCCFormat.h"

#include "AES-Standards/Convert.h"
#include "QZTCommon/FXTapUtility.h"
#include "QZTCommon/TVCCValueInterpreter.h"
#include "TVNet/Core/Trace.h"

#include <cmath>
#include <iterator>

namespace
{
// Thresholds of the "Off" ends of the filter frequencies: 15 Hz, 20 Hz and 20 kHz.
constexpr UWORD OFF_UP_TO_15_HZ = 8787;
constexpr UWORD OFF_UP_TO_20_HZ = 10698;
constexpr UWORD OFF_FROM_20_KHZ = 56622;
constexpr double GAIN_OFF_DB = -40.0;
constexpr UWORD LONGEST_TAP_IN_MILLISECONDS = 1000;

QString Milliseconds()
{
    return QObject::tr("ms", "Units: milliseconds");
}

QString Seconds()
{
    return QObject::tr("s", "Units: seconds");
}

QString BeatsPerMinute()
{
    return QObject::tr("BPM", "Units: beats per minute");
}

QString Off()
{
    return QObject::tr("Off", "Button label");
}

QString Signed(const QString& Text, bool Positive)
{
    return Positive ? QStringLiteral("+%1").arg(Text) : Text;
}

cValueUnitStrings FrequencyOrOff(UWORD Value, bool IsOff, bool CompressUnits)
{
    return IsOff ? cValueUnitStrings(Off())
                 : TVCCValueInterpreter::GetFrequencyStrings(UWORDToFreq(Value), CompressUnits);
}

cValueUnitStrings GainOrOff(double Gain, const sFXCCFormat& Format)
{
    using namespace TVCCValueInterpreter;
    if (Gain == GAIN_OFF_DB)
    {
        return cValueUnitStrings(Off());
    }
    return cValueUnitStrings(GetFixedText(RoundAndTruncate(Format.GetDecimalPlaces(), Gain), Format.GetDecimalPlaces()),
                             GetUnitsText(QObject::tr("dB", "Units: decibels"), Format.GetCompressUnits()));
}

// Samples at 48 kHz as milliseconds, in single precision as the engine computes them.
QString SamplesAsMilliseconds(UWORD Value, cTVCCFormat::eTVCCTypeDecimalPlaces DecimalPlaces)
{
    using namespace TVCCValueInterpreter;
    const float milliseconds = Value == 0 ? 0.0f : float(Value) / 48.0f - 0.005f;
    return GetFixedText(RoundAndTruncate(DecimalPlaces, milliseconds), DecimalPlaces);
}

cValueUnitStrings ScaledSeconds(UWORD Value, const sFXCCFormat& Format)
{
    using namespace TVCCValueInterpreter;
    static constexpr double SCALES[] = {1.0, 0.1, 0.01, 0.001, 0.0001};
    const int places = Format.GetDecimalPlaces();
    if (places < 0 || places >= int(std::size(SCALES)))
    {
        return cValueUnitStrings();
    }
    return cValueUnitStrings(GetFixedText(Value * SCALES[places], places),
                             GetUnitsText(Seconds(), Format.GetCompressUnits()));
}

cValueUnitStrings TapDelayWithTempo(UWORD Value, const sFXCCFormat& Format)
{
    using namespace TVCCValueInterpreter;
    static const QString PADDED = QStringLiteral("  %1 %2  ");
    const QString delay = Value < LONGEST_TAP_IN_MILLISECONDS + 1
                              ? PADDED.arg(Value).arg(Milliseconds())
                              : PADDED
                                    .arg(GetFixedText(RoundAndTruncate(Format.GetDecimalPlaces(), Value * 0.001),
                                                      Format.GetDecimalPlaces()))
                                    .arg(Seconds());
    return cValueUnitStrings(delay, PADDED.arg(cFXTapUtility::MsToBPMQuaterNote(Value)).arg(BeatsPerMinute()));
}

cValueUnitStrings HalfDecibels(int Offset)
{
    const int halfSteps = Offset / 16;
    const QString value = Offset >= -31 && Offset <= -16 ? QStringLiteral("-0") : QString::number(Offset / 32);
    const QString fraction = halfSteps % 2 != 0 ? QStringLiteral(".5 ") : QStringLiteral(".0 ");
    return cValueUnitStrings(value, fraction + QObject::tr("dB", "Units: Decibels"));
}

cValueUnitStrings TimeInMillisecondsOrSeconds(UWORD Value, const sFXCCFormat& Format)
{
    using namespace TVCCValueInterpreter;
    const double time = UWORDToTime(Value);
    if (time < 1.0)
    {
        return cValueUnitStrings(
            GetFixedText(RoundAndTruncate(Format.GetDecimalPlaces(), time * 1000.0), Format.GetDecimalPlaces()),
            GetUnitsText(Milliseconds(), Format.GetCompressUnits()));
    }
    return cValueUnitStrings(GetFixedText(RoundAndTruncate(cTVCCFormat::TWO_DECIMAL_PLACES, time), 2),
                             GetUnitsText(Seconds(), Format.GetCompressUnits()));
}

using eRule = sFXCCFormat::eFXDisplayRule;

const cTVCCFormat NO_UNITS_FORMAT(cTVCCFormat::NO_UNITS, cTVCCFormat::NO_DECIMAL_PLACES);
const cTVCCFormat TIME_FORMAT(cTVCCFormat::TIME_SEC, cTVCCFormat::NO_DECIMAL_PLACES);
const cTVCCFormat FREQUENCY_FORMAT(cTVCCFormat::FREQ_HZ, cTVCCFormat::NO_DECIMAL_PLACES);
const cTVCCFormat GAIN_OFFSET_FORMAT(cTVCCFormat::GAIN_OFFSET_DB, cTVCCFormat::ONE_DECIMAL_PLACE);
const cTVCCFormat GAIN_OFFSET_NO_UNITS_FORMAT(cTVCCFormat::GAIN_OFFSET_DB_NO_UNITS, cTVCCFormat::ONE_DECIMAL_PLACE);

// Indexed by the rule formats' place below, not by format number.
const sFXCCFormat RULE_FORMATS[] = {{eRule::NULL_TEXT, cTVCCFormat::NO_DECIMAL_PLACES},
                                    {eRule::MILLISECONDS, cTVCCFormat::NO_DECIMAL_PLACES, true},
                                    {eRule::FOUR_DIGITS, cTVCCFormat::NO_DECIMAL_PLACES},
                                    {eRule::SIXTEENTHS, cTVCCFormat::NO_DECIMAL_PLACES},
                                    {eRule::SIXTEENTHS, cTVCCFormat::ONE_DECIMAL_PLACE},
                                    {eRule::SIXTEENTHS_MILLISECONDS, cTVCCFormat::NO_DECIMAL_PLACES},
                                    {eRule::SIGNED_SIXTEENTHS, cTVCCFormat::NO_DECIMAL_PLACES},
                                    {eRule::SIGNED_OFFSET, cTVCCFormat::NO_DECIMAL_PLACES},
                                    {eRule::HALF_DB, cTVCCFormat::ONE_DECIMAL_PLACE},
                                    {eRule::TENTH_DB, cTVCCFormat::ONE_DECIMAL_PLACE},
                                    {eRule::EIGHTHS, cTVCCFormat::NO_DECIMAL_PLACES},
                                    {eRule::TIME_SECONDS, cTVCCFormat::TWO_DECIMAL_PLACES},
                                    {eRule::TIME_MILLISECONDS_OR_SECONDS, cTVCCFormat::NO_DECIMAL_PLACES},
                                    {eRule::FREQUENCY_OFF_BELOW_15_HZ, cTVCCFormat::NO_DECIMAL_PLACES},
                                    {eRule::FREQUENCY_OFF_BELOW_20_HZ, cTVCCFormat::NO_DECIMAL_PLACES},
                                    {eRule::FREQUENCY_OFF_FROM_20_KHZ, cTVCCFormat::NO_DECIMAL_PLACES},
                                    {eRule::FREQUENCY_KILO, cTVCCFormat::TWO_DECIMAL_PLACES},
                                    {eRule::GAIN_OR_OFF, cTVCCFormat::ONE_DECIMAL_PLACE},
                                    {eRule::INVERTED_GAIN_OR_OFF, cTVCCFormat::ONE_DECIMAL_PLACE},
                                    {eRule::LFO_POSITION, cTVCCFormat::ONE_DECIMAL_PLACE},
                                    {eRule::SAMPLES_AS_MILLISECONDS, cTVCCFormat::TWO_DECIMAL_PLACES},
                                    {eRule::SAMPLES_AS_MILLISECONDS_NO_UNITS, cTVCCFormat::TWO_DECIMAL_PLACES},
                                    {eRule::TAP_DELAY_WITH_TEMPO, cTVCCFormat::THREE_DECIMAL_PLACES},
                                    {eRule::TEMPO_NO_UNITS, cTVCCFormat::NO_DECIMAL_PLACES},
                                    {eRule::TEMPO, cTVCCFormat::NO_DECIMAL_PLACES},
                                    {eRule::SCALED_SECONDS, cTVCCFormat::TWO_DECIMAL_PLACES}};

// By display format number.
const cTVCCFormat* const FORMATS[] = {
    &RULE_FORMATS[0],             // 0
    &NO_UNITS_FORMAT,             // 1
    &RULE_FORMATS[1],             // 2
    &RULE_FORMATS[2],             // 3
    &RULE_FORMATS[3],             // 4
    &RULE_FORMATS[4],             // 5
    &RULE_FORMATS[5],             // 6
    &RULE_FORMATS[6],             // 7
    &RULE_FORMATS[7],             // 8
    &RULE_FORMATS[8],             // 9
    &RULE_FORMATS[9],             // 10
    &RULE_FORMATS[10],            // 11
    &RULE_FORMATS[11],            // 12
    &RULE_FORMATS[12],            // 13
    &TIME_FORMAT,                 // 14
    &FREQUENCY_FORMAT,            // 15
    &RULE_FORMATS[13],            // 16
    &RULE_FORMATS[14],            // 17
    &RULE_FORMATS[15],            // 18
    &RULE_FORMATS[16],            // 19
    &GAIN_OFFSET_FORMAT,          // 20
    &RULE_FORMATS[17],            // 21
    &RULE_FORMATS[18],            // 22
    &GAIN_OFFSET_NO_UNITS_FORMAT, // 23
    &RULE_FORMATS[19],            // 24
    &RULE_FORMATS[20],            // 25
    &RULE_FORMATS[21],            // 26
    &RULE_FORMATS[22],            // 27
    &RULE_FORMATS[23],            // 28
    &RULE_FORMATS[24],            // 29
    &RULE_FORMATS[25],            // 30
};
} // namespace

sFXCCFormat::sFXCCFormat(eFXDisplayRule Rule, eTVCCTypeDecimalPlaces DecimalPlaces, bool CompressUnits)
    : cTVCCFormat(DERIVED_TYPE, DecimalPlaces, CompressUnits), mFXDisplayRule(Rule)
{
}

const cTVCCFormat* sFXCCFormat::GetTVCCFormat(eIFXDSPParamFormat Format)
{
    if (Format < 0 || Format >= SLONG(std::size(FORMATS)))
    {
        return &NO_UNITS_FORMAT;
    }
    return FORMATS[Format];
}

cValueUnitStrings sFXCCFormat::InterpretValue(UWORD Value, double) const
{
    using namespace TVCCValueInterpreter;
    const int offset = int(Value) - 32768;
    const int places = GetDecimalPlaces();
    const bool compress = GetCompressUnits();
    switch (mFXDisplayRule)
    {
    case NULL_TEXT:
        return cValueUnitStrings(QStringLiteral("Null"));
    case MILLISECONDS:
        return cValueUnitStrings(QString::number(Value), GetUnitsText(Milliseconds(), compress));
    case FOUR_DIGITS:
        return cValueUnitStrings(QStringLiteral("%1").arg(Value, 4, 10, QLatin1Char('0')));
    case SIXTEENTHS:
        return cValueUnitStrings(places == 0 ? QString::number(offset / 16) : GetFixedText(offset * 0.0625, places));
    case SIXTEENTHS_MILLISECONDS:
        return cValueUnitStrings(QString::number(offset / 16), GetUnitsText(Milliseconds(), compress));
    case SIGNED_SIXTEENTHS:
        if (places == 0)
        {
            return cValueUnitStrings(Signed(QString::number(offset / 16), offset / 16 > 0));
        }
        return cValueUnitStrings(Signed(GetFixedText(offset * 0.0625, places), offset > 0));
    case SIGNED_OFFSET:
        return cValueUnitStrings(Signed(QString::number(offset), offset > 0));
    case HALF_DB:
        return HalfDecibels(offset);
    case TENTH_DB:
        return cValueUnitStrings(GetFixedText(offset / 10.0, places),
                                 GetUnitsText(QObject::tr("dB", "Units: Decibels"), compress));
    case EIGHTHS:
        return cValueUnitStrings(places == 0 ? QString::number(2 * (offset / 16))
                                             : GetFixedText(offset * 0.125, places));
    case TIME_SECONDS:
        return cValueUnitStrings(GetFixedText(RoundAndTruncate(GetDecimalPlaces(), UWORDToTime(Value)), places),
                                 GetUnitsText(Seconds(), compress));
    case TIME_MILLISECONDS_OR_SECONDS:
        return TimeInMillisecondsOrSeconds(Value, *this);
    case FREQUENCY_OFF_BELOW_15_HZ:
        return FrequencyOrOff(Value, Value <= OFF_UP_TO_15_HZ, compress);
    case FREQUENCY_OFF_BELOW_20_HZ:
        return FrequencyOrOff(Value, Value <= OFF_UP_TO_20_HZ, compress);
    case FREQUENCY_OFF_FROM_20_KHZ:
        return FrequencyOrOff(Value, Value >= OFF_FROM_20_KHZ, compress);
    case FREQUENCY_KILO:
        return cValueUnitStrings(
            GetFixedText(RoundAndTruncate(GetDecimalPlaces(), UWORDToFreq(Value) / 1000.0), places),
            GetUnitsText(QObject::tr("k", "Units: kilo (Hertz)"), compress));
    case GAIN_OR_OFF:
        return GainOrOff(UWORDToGain(Value) / 256.0, *this);
    case INVERTED_GAIN_OR_OFF:
        return GainOrOff(-20.0 - UWORDToGain(Value) / 256.0, *this);
    case LFO_POSITION:
    {
        const float position = 1.0f - float(Value) / 256.0f;
        return cValueUnitStrings(
            GetFixedText(RoundAndTruncate(GetDecimalPlaces(), float(position * position)), places));
    }
    case SAMPLES_AS_MILLISECONDS:
        return cValueUnitStrings(SamplesAsMilliseconds(Value, GetDecimalPlaces()),
                                 GetUnitsText(Milliseconds(), compress));
    case SAMPLES_AS_MILLISECONDS_NO_UNITS:
        return cValueUnitStrings(SamplesAsMilliseconds(Value, GetDecimalPlaces()));
    case TAP_DELAY_WITH_TEMPO:
        return TapDelayWithTempo(Value, *this);
    case TEMPO_NO_UNITS:
        return cValueUnitStrings(QString::number(cFXTapUtility::MsToBPMQuaterNote(Value)));
    case TEMPO:
        return cValueUnitStrings(QString::number(cFXTapUtility::MsToBPMQuaterNote(Value)),
                                 GetUnitsText(BeatsPerMinute(), compress));
    case SCALED_SECONDS:
        return ScaledSeconds(Value, *this);
    }
    TRACE_ERROR("Unhandled type: %d", int(mFXDisplayRule));
    return cValueUnitStrings(QString::number(Value));
}
