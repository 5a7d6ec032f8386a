#pragma once

#include "QZTCommon/RGBLEDColours.h"
#include "TVNet/Core/TVNetTypes.h"

// The four custom rotaries a strip's rotary can be switched to.
enum eCustomRotaryId : SLONG
{
    CUSTOM_ROTARY_1 = 0,
    CUSTOM_ROTARY_2 = 1,
    CUSTOM_ROTARY_3 = 2,
    CUSTOM_ROTARY_4 = 3,
    NUMBER_OF_CUSTOM_ROTARIES = 4
};

// What a custom rotary controls; only the ones the strips act on are named.
enum eCustomRotaryMode : SLONG
{
    CUSTOM_ROTARY_UNUSED = 0,
    CUSTOM_ROTARY_SEND_LEVEL = 2,
    CUSTOM_ROTARY_CHANNEL_LEVEL = 8,
    CUSTOM_ROTARY_LCR_DIVERGENCE = 10,
    CUSTOM_ROTARY_FRONT_REAR_PAN = 11,
    CUSTOM_ROTARY_STEREO_WIDTH = 12
};

// The eyebrow bar under a strip display.
enum eLowerDisplayType : SLONG
{
    LOWER_DISPLAY_OFF = 0,
    LOWER_DISPLAY_GAIN = 1,
    LOWER_DISPLAY_TRIM = 2,
    LOWER_DISPLAY_PAN = 3,
    LOWER_DISPLAY_LEVEL = 4,
    LOWER_DISPLAY_GENERIC = 5,
    LOWER_DISPLAY_AMM = 6,
    LOWER_DISPLAY_STEREO_WIDTH = 7
};

// How the pre/post and mix assign keys show a strip.
enum eChannelStripShiftMode : SLONG
{
    SHIFT_MODE_OFF = 0,
    SHIFT_MODE_ON = 1,
    SHIFT_MODE_HIDDEN = 2
};

// What a strip's rotary controls.
enum eChannelRotaryType : SLONG
{
    ROTARY_TYPE_NONE = 0,
    ROTARY_TYPE_PREAMP_GAIN = 1,
    ROTARY_TYPE_TRIM = 2,
    ROTARY_TYPE_BALANCE = 3,
    ROTARY_TYPE_PAN = 4,
    ROTARY_TYPE_THRESHOLD = 5,
    ROTARY_TYPE_GATE_DEPTH = 6,
    ROTARY_TYPE_FILTER_FREQUENCY = 7,
    ROTARY_TYPE_DIRECT_OUT = 8,
    ROTARY_TYPE_SEND = 9,
    ROTARY_TYPE_CHANNEL_LEVEL = 10,
    ROTARY_TYPE_AMM_PRIORITY = 11,
    ROTARY_TYPE_DIVERGENCE = 12,
    ROTARY_TYPE_FRONT_REAR_PAN = 13,
    ROTARY_TYPE_STEREO_WIDTH = 14
};
