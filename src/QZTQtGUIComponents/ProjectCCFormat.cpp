#include "QZTQtGUIComponents/ProjectCCFormat.h"

#include "AES-Standards/Convert.h"
#include "QZTCommon/QZTDefines.h"
#include "QZTCommon/TVCCValueInterpreter.h"
#include "TVNet/Core/Trace.h"

#include <QObject>
#include <cmath>

namespace
{
constexpr UWORD PEAK_HOLD_INFINITE = 500;
constexpr UWORD PEAK_HOLD_INFINITE_ALTERNATIVE = 0xFFFF;
constexpr SLONG OFFSET_DECIBELS_ZERO = 37;
constexpr float SAMPLE_RATE = 96000.0f;
constexpr float FEET_PER_METRE = 3.28f;
} // namespace

sProjectCCFormat::sProjectCCFormat(eTVCCTypeDecimalPlaces DecimalPlaces, SLONG ProjectType)
    : cTVCCFormat(DERIVED_TYPE, DecimalPlaces, false), mProjectType(ProjectType)
{
}

QString sProjectCCFormat::UnitsText(const QString& Unit) const
{
    return TVCCValueInterpreter::GetUnitsText(Unit, GetCompressUnits());
}

cValueUnitStrings sProjectCCFormat::TruncatedStrings(double Value, eTVCCTypeDecimalPlaces DecimalPlaces,
                                                     const QString& Unit) const
{
    return cValueUnitStrings(
        TVCCValueInterpreter::GetFixedText(TVCCValueInterpreter::Truncate(DecimalPlaces, Value), DecimalPlaces),
        UnitsText(Unit));
}

cValueUnitStrings sProjectCCFormat::InterpretValue(UWORD Value, double Exponent) const
{
    const QString milliseconds = QObject::tr("ms", "Units: milliseconds");
    const float seconds = float(Value) / SAMPLE_RATE;
    switch (mProjectType)
    {
    case OFFSET_DECIBELS:
        return cValueUnitStrings(QString("%1").arg(qint64(Value) - OFFSET_DECIBELS_ZERO),
                                 UnitsText(QObject::tr("dB", "Units: Decibels")));
    case DELAY_MILLISECONDS:
        return TruncatedStrings(float(seconds * 1000.0f), GetDecimalPlaces(), milliseconds);
    case DELAY_FEET:
        return TruncatedStrings(seconds * Exponent * double(FEET_PER_METRE), GetDecimalPlaces(),
                                QObject::tr("ft", "Units: feet"));
    case DELAY_METRES:
        return TruncatedStrings(seconds * Exponent, GetDecimalPlaces(), QObject::tr("m", "Units: meters"));
    case RELEASE_MILLISECONDS:
    {
        // The time to fall 10 dB at this step per frame; a step of 0 dB never gets there.
        const SWORD gain = UWORDToGain(Value);
        if (gain == 0)
        {
            return cValueUnitStrings(QObject::tr("Inf"), QString());
        }
        const float time = std::fabs(10.0f / ((float(gain) / 256.0f) / 20.0f));
        const eTVCCTypeDecimalPlaces places =
            time < 100.0f ? TWO_DECIMAL_PLACES : (time < 1000.0f ? ONE_DECIMAL_PLACE : NO_DECIMAL_PLACES);
        return TruncatedStrings(time, places, milliseconds);
    }
    case PEAK_HOLD_TIME:
    {
        if (Value == PEAK_HOLD_INFINITE || Value == PEAK_HOLD_INFINITE_ALTERNATIVE)
        {
            return cValueUnitStrings(QObject::tr("Inf"), QString());
        }
        const float time = float(Value + 1) * 20.0f;
        if (time < 1000.0f)
        {
            return TruncatedStrings(time, NO_DECIMAL_PLACES, milliseconds);
        }
        return TruncatedStrings(time / 1000.0f, TWO_DECIMAL_PLACES, QObject::tr("s", "Units: seconds"));
    }
    default:
        break;
    }
    TRACE_ERROR("Unhandled type: %d", int(mProjectType));
    return cValueUnitStrings(QString("%1").arg(quint64(Value)), QString());
}

const sProjectCCFormat PROJECT_FORMAT_OFFSET_DECIBELS(cTVCCFormat::ONE_DECIMAL_PLACE,
                                                      sProjectCCFormat::OFFSET_DECIBELS);
const sProjectCCFormat PROJECT_FORMAT_DELAY_MILLISECONDS(cTVCCFormat::TWO_DECIMAL_PLACES,
                                                         sProjectCCFormat::DELAY_MILLISECONDS);
const sProjectCCFormat PROJECT_FORMAT_DELAY_FEET(cTVCCFormat::TWO_DECIMAL_PLACES, sProjectCCFormat::DELAY_FEET);
const sProjectCCFormat PROJECT_FORMAT_DELAY_METRES(cTVCCFormat::TWO_DECIMAL_PLACES, sProjectCCFormat::DELAY_METRES);
const sProjectCCFormat PROJECT_FORMAT_RELEASE_MILLISECONDS(cTVCCFormat::TWO_DECIMAL_PLACES,
                                                           sProjectCCFormat::RELEASE_MILLISECONDS);
const sProjectCCFormat PROJECT_FORMAT_PEAK_HOLD_TIME(cTVCCFormat::NO_DECIMAL_PLACES, sProjectCCFormat::PEAK_HOLD_TIME);

// Built after the formats above in this unit; the samples format is the shared one.
const sDelayUnit DELAY_UNITS[NUMBER_OF_DELAY_UNITS] = {
    {QT_TRANSLATE_NOOP("Delay Units", "Milliseconds (ms)"), &PROJECT_FORMAT_DELAY_MILLISECONDS},
    {QT_TRANSLATE_NOOP("Delay Units", "Metres (m)"), &PROJECT_FORMAT_DELAY_METRES},
    {QT_TRANSLATE_NOOP("Delay Units", "Feet (ft)"), &PROJECT_FORMAT_DELAY_FEET},
    {QT_TRANSLATE_NOOP("Delay Units", "Samples (S)"), &VALUE_FORMATS[15]},
};
