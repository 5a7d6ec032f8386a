#include "QZTCommon/TVCCValueInterpreter.h"

#include "AES-Standards/Convert.h"
#include "QZTCommon/ValueInterpreterUnitsTr.h"

#include <cmath>
#include <cstdint>

namespace
{
constexpr double POWERS_OF_TEN[] = {1.0, 10.0, 100.0, 1000.0, 10000.0};

bool IsSupported(cTVCCFormat::eTVCCTypeDecimalPlaces DecimalPlaces)
{
    return DecimalPlaces >= cTVCCFormat::NO_DECIMAL_PLACES && DecimalPlaces <= cTVCCFormat::FOUR_DECIMAL_PLACES;
}

// A value too large for a 64-bit integer has no fraction to cut, and
// converting it would be undefined.
bool FitsInt64(double Value)
{
    return std::isfinite(Value) && std::fabs(Value) < 9.0e18;
}

cValueUnitStrings HertzStrings(double Hertz, bool CompressUnits)
{
    if (Hertz >= 100.0)
    {
        return cValueUnitStrings(
            TVCCValueInterpreter::GetFixedText(
                TVCCValueInterpreter::RoundAndTruncate(cTVCCFormat::NO_DECIMAL_PLACES, Hertz), 0),
            TVCCValueInterpreter::GetUnitsText(cValueInterpreterUnitsTr::tr("Hz", "Units: Hertz"), CompressUnits));
    }
    return cValueUnitStrings(
        TVCCValueInterpreter::GetFixedText(
            TVCCValueInterpreter::RoundAndTruncate(cTVCCFormat::ONE_DECIMAL_PLACE, Hertz), 1),
        TVCCValueInterpreter::GetUnitsText(cValueInterpreterUnitsTr::tr("Hz", "Units: Hertz"), CompressUnits));
}
} // namespace

double TVCCValueInterpreter::RoundAndTruncate(cTVCCFormat::eTVCCTypeDecimalPlaces DecimalPlaces, double Value)
{
    if (!IsSupported(DecimalPlaces))
    {
        return Value;
    }
    const double power = POWERS_OF_TEN[DecimalPlaces];
    const double scaled = Value * power;
    const double rounded = scaled < 0.0 ? std::ceil(scaled - 0.5) : std::floor(scaled + 0.5);
    if (!FitsInt64(rounded))
    {
        return Value;
    }
    return static_cast<double>(static_cast<std::int64_t>(rounded)) / power;
}

double TVCCValueInterpreter::Truncate(cTVCCFormat::eTVCCTypeDecimalPlaces DecimalPlaces, double Value)
{
    if (!IsSupported(DecimalPlaces))
    {
        return Value;
    }
    const double power = POWERS_OF_TEN[DecimalPlaces];
    const double scaled = Value * power;
    if (!FitsInt64(scaled))
    {
        return Value;
    }
    return static_cast<double>(static_cast<std::int64_t>(scaled)) / power;
}

QString TVCCValueInterpreter::GetUnitsText(const QString& Unit, bool CompressUnits)
{
    return CompressUnits ? Unit : QLatin1Char(' ') + Unit;
}

QString TVCCValueInterpreter::GetFixedText(double Value, int DecimalPlaces)
{
    return QStringLiteral("%1").arg(Value, 0, 'f', DecimalPlaces);
}

cValueUnitStrings TVCCValueInterpreter::GetFrequencyStrings(double Hertz, bool CompressUnits)
{
    if (Hertz >= 1000.0)
    {
        return cValueUnitStrings(GetFixedText(RoundAndTruncate(cTVCCFormat::TWO_DECIMAL_PLACES, Hertz / 1000.0), 2),
                                 GetUnitsText(cValueInterpreterUnitsTr::tr("kHz", "Units: kilohertz"), CompressUnits));
    }
    return HertzStrings(Hertz, CompressUnits);
}

cValueUnitStrings TVCCValueInterpreter::GetCompactFrequencyStrings(double Hertz, bool CompressUnits)
{
    if (Hertz >= 1000.0)
    {
        return cValueUnitStrings(GetFixedText(RoundAndTruncate(cTVCCFormat::ONE_DECIMAL_PLACE, Hertz / 1000.0), 1),
                                 GetUnitsText(cValueInterpreterUnitsTr::tr("k", "Units: kilohertz"), CompressUnits));
    }
    return HertzStrings(Hertz, CompressUnits);
}

QString TVCCValueInterpreter::GetFrequencyString(double Hertz, bool Compact)
{
    if (Hertz >= 1000.0)
    {
        const auto places = Compact ? cTVCCFormat::NO_DECIMAL_PLACES : cTVCCFormat::TWO_DECIMAL_PLACES;
        return QStringLiteral("%1k").arg(GetFixedText(RoundAndTruncate(places, Hertz / 1000.0), places));
    }
    // Values that one decimal would show as 100.0 print as whole hertz.
    const double wholeThreshold = Compact ? 100.0 : 99.95;
    const auto places =
        Hertz >= wholeThreshold || Compact ? cTVCCFormat::NO_DECIMAL_PLACES : cTVCCFormat::ONE_DECIMAL_PLACE;
    return GetFixedText(RoundAndTruncate(places, Hertz), places);
}

QString TVCCValueInterpreter::GetOffsetGainString(UWORD Value, float Scale)
{
    const float gain = static_cast<float>(UWORDToGain(Value) / 256.0 * Scale);
    const QString text = GetFixedText(gain, 0);
    return gain > 0.0f ? QStringLiteral("+%1").arg(text) : text;
}
