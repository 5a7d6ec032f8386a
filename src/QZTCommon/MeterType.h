#pragma once

#include "TVNet/Core/TVNetTypes.h"

// The meters of the mix engine as meter widgets, LEDs and controllers name
// them; cMeteringUtility turns a type and a number within it into the
// metering repeater's parameter.
enum eMeterType : SLONG
{
    METER_TYPE_NONE = 0,
    // Inputs, numbered 0 to 127.
    METER_TYPE_INPUT_POST_DIGITAL_ATTENUATOR = 1,
    METER_TYPE_INPUT_POST_PREAMP = 2,
    METER_TYPE_INPUT_POST_PEQ = 3,
    METER_TYPE_INPUT_POST_COMPRESSOR = 4,
    METER_TYPE_INPUT_POST_DELAY = 5,
    METER_TYPE_INPUT_POST_GATE_SIDECHAIN = 6,
    METER_TYPE_INPUT_POST_COMPRESSOR_SIDECHAIN = 7,
    METER_TYPE_INPUT_GATE_GAIN_REDUCTION = 8,
    METER_TYPE_INPUT_COMPRESSOR_GAIN_REDUCTION = 9,
    // Mixes, numbered 0 to 63.
    METER_TYPE_MIX_POST_DIGITAL_ATTENUATOR = 10,
    METER_TYPE_MIX_POST_MIX_MATRIX = 11,
    METER_TYPE_MIX_POST_PEQ = 12,
    METER_TYPE_MIX_POST_GEQ = 13,
    METER_TYPE_MIX_POST_COMPRESSOR = 14,
    METER_TYPE_MIX_POST_FADER_AND_MUTE = 15,
    METER_TYPE_MIX_POST_INSERT = 16,
    METER_TYPE_MIX_POST_COMPRESSOR_SIDECHAIN = 17,
    METER_TYPE_MIX_COMPRESSOR_GAIN_REDUCTION = 18,
    // Monitor processing, numbered by monitor.
    METER_TYPE_MONITOR_PROCESSING_4 = 19,
    METER_TYPE_MONITOR_PROCESSING_5 = 20,
    METER_TYPE_PAFL_CHANNEL = 21,
    METER_TYPE_TALKBACK = 22,
    METER_TYPE_SIGNAL_GENERATOR = 23,
    // Effect units, numbered by unit side: unit = number / 2, right when odd.
    METER_TYPE_FX_UNIT_KIND_1 = 24,
    METER_TYPE_FX_UNIT_KIND_2 = 25,
    METER_TYPE_FX_UNIT_KIND_3 = 26,
    METER_TYPE_FX_UNIT_KIND_4 = 27,
    METER_TYPE_FX_UNIT_KIND_5 = 28,
    METER_TYPE_FX_OUTPUT_1 = 29,
    METER_TYPE_FX_OUTPUT_2 = 30,
    METER_TYPE_FX_UNIT_KIND_6 = 31,
    METER_TYPE_FX_UNIT_KIND_7 = 32,
    METER_TYPE_FX_UNIT_SILENT = 33,
    METER_TYPE_FX_OUTPUT_3 = 34,
    METER_TYPE_FX_OUTPUT_4 = 35,
    METER_TYPE_FX_OUTPUT_5 = 36,
    METER_TYPE_FX_OUTPUT_6 = 37,
    METER_TYPE_FX_OUTPUT_7 = 38,
    METER_TYPE_FX_OUTPUT_8 = 39,
    METER_TYPE_FX_OUTPUT_9 = 40,
    METER_TYPE_FX_OUTPUT_10 = 41,
    METER_TYPE_MONITOR_PROCESSING_2 = 42,
    // Dynamics units, numbered 0 to 63: the ten values of the first dynamics
    // block, then the eight of the second.
    METER_TYPE_DYNAMICS_1_VALUE_0 = 43,
    METER_TYPE_DYNAMICS_1_VALUE_9 = 52,
    METER_TYPE_DYNAMICS_2_VALUE_0 = 53,
    METER_TYPE_DYNAMICS_2_VALUE_7 = 60,
    METER_TYPE_PAFL_LEFT = 61,
    METER_TYPE_PAFL_RIGHT = 62
};

// One meter of the engine: its type and its number within the type. The
// null point (type 0, number 0) means no meter.
struct sMeterPoint
{
    eMeterType mMeterType = METER_TYPE_NONE;
    UBYTE mTypeNumber = 0;

    sMeterPoint() = default;
    sMeterPoint(SLONG type, int number) : mMeterType(eMeterType(type)), mTypeNumber(UBYTE(number)) {}

    bool operator==(const sMeterPoint& other) const
    {
        return mMeterType == other.mMeterType && mTypeNumber == other.mTypeNumber;
    }
    bool operator!=(const sMeterPoint& other) const { return !(*this == other); }

    // The right-hand meter of a stereo pair whose left meter this is; a type
    // without one is traced and gives the null point.
    sMeterPoint GetRHSMeterPoint() const;
    static bool HasRHSMeterPoint(eMeterType type);
};
