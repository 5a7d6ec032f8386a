#pragma once

#include "QZTCommon/FXProgramDefine.h"
#include "QZTCommon/TVCCFormat.h"

// The value format of an effect or eight-band dynamics parameter, chosen by the
// display format number of its range record. The shared objects are immutable
// and may be used on any thread.
struct sFXCCFormat : public cTVCCFormat
{
    enum eFXDisplayRule : SLONG
    {
        NULL_TEXT = 0,
        MILLISECONDS = 1,
        FOUR_DIGITS = 2,
        SIXTEENTHS = 3,
        SIXTEENTHS_MILLISECONDS = 4,
        SIGNED_SIXTEENTHS = 5,
        SIGNED_OFFSET = 6,
        HALF_DB = 7,
        TENTH_DB = 8,
        EIGHTHS = 9,
        TIME_SECONDS = 10,
        TIME_MILLISECONDS_OR_SECONDS = 11,
        FREQUENCY_OFF_BELOW_15_HZ = 12,
        FREQUENCY_OFF_BELOW_20_HZ = 13,
        FREQUENCY_OFF_FROM_20_KHZ = 14,
        FREQUENCY_KILO = 15,
        GAIN_OR_OFF = 16,
        INVERTED_GAIN_OR_OFF = 17,
        LFO_POSITION = 18,
        SAMPLES_AS_MILLISECONDS = 19,
        SAMPLES_AS_MILLISECONDS_NO_UNITS = 20,
        TAP_DELAY_WITH_TEMPO = 21,
        TEMPO_NO_UNITS = 22,
        TEMPO = 23,
        SCALED_SECONDS = 24
    };

    sFXCCFormat(eFXDisplayRule Rule, eTVCCTypeDecimalPlaces DecimalPlaces, bool CompressUnits = false);

    using cTVCCFormat::InterpretValue;
    // The exponent is not used.
    cValueUnitStrings InterpretValue(UWORD Value, double Exponent) const override;

    // Never null; numbers outside 0 to 30 get the plain number format.
    static const cTVCCFormat* GetTVCCFormat(eIFXDSPParamFormat Format);

    eFXDisplayRule mFXDisplayRule;
};
