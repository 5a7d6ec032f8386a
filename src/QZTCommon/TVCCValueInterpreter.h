#pragma once

#include "QZTCommon/TVCCFormat.h"
#include "QZTCommon/ValueUnitStrings.h"

#include <QString>

// Formatting helpers that screens call directly as well as through a format.
namespace TVCCValueInterpreter
{
// Half away from zero. Decimal places outside 0 to 4 return the value as it is.
double RoundAndTruncate(cTVCCFormat::eTVCCTypeDecimalPlaces DecimalPlaces, double Value);
// Towards zero. Decimal places outside 0 to 4 return the value as it is.
double Truncate(cTVCCFormat::eTVCCTypeDecimalPlaces DecimalPlaces, double Value);

cValueUnitStrings GetFrequencyStrings(double Hertz, bool CompressUnits);
cValueUnitStrings GetCompactFrequencyStrings(double Hertz, bool CompressUnits);
// The separator (a space unless compressed) and the unit.
QString GetUnitsText(const QString& Unit, bool CompressUnits);
// Fixed-point text with exactly that many decimals.
QString GetFixedText(double Value, int DecimalPlaces);

// One text with the unit folded in ("1.50k", "99.9"); no "Hz" is appended.
QString GetFrequencyString(double Hertz, bool Compact);
// A gain word as a whole number of dB, positive values signed ("+3").
QString GetOffsetGainString(UWORD Value, float Scale);
} // namespace TVCCValueInterpreter
