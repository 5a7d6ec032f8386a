#pragma once

#include "TVNet/Core/TVNetTypes.h"

// Every kind of place the patch can feed. Stereo mixes have one type per side;
// FX return inputs, FX unit inputs and PAFL inputs number their sides 2k and
// 2k + 1.
enum eAudioTargetType : ULONG
{
    INVALID_TARGET = 0,
    TARGET_MIXRACK_OUTPUT = 1,
    TARGET_GVNX_MAIN_OUTPUT = 2,
    TARGET_IO_PORT_1_OUTPUT = 3,
    TARGET_IO_PORT_2_OUTPUT = 4,
    TARGET_IO_PORT_3_OUTPUT = 5,
    TARGET_EX_1_2_OUTPUT = 6,
    TARGET_EX_3_4_OUTPUT = 7,
    TARGET_INPUT_SOURCE_A = 8,
    TARGET_INPUT_VIRTUAL_SOURCE = 9,
    TARGET_INPUT_INSERT_RETURN_A = 10,
    TARGET_INPUT_INSERT_RETURN_B = 11,
    TARGET_FX_RETURN_INPUT = 12,
    TARGET_GROUP_INSERT_RETURN = 13,
    TARGET_STEREO_GROUP_INSERT_RETURN_LEFT = 14,
    TARGET_STEREO_GROUP_INSERT_RETURN_RIGHT = 15,
    TARGET_AUX_INSERT_RETURN = 16,
    TARGET_STEREO_AUX_INSERT_RETURN_LEFT = 17,
    TARGET_STEREO_AUX_INSERT_RETURN_RIGHT = 18,
    TARGET_MAIN_INSERT_RETURN = 19,
    TARGET_MATRIX_INSERT_RETURN = 20,
    TARGET_STEREO_MATRIX_INSERT_RETURN_LEFT = 21,
    TARGET_STEREO_MATRIX_INSERT_RETURN_RIGHT = 22,
    TARGET_GROUP_EXT_IN = 23,
    TARGET_STEREO_GROUP_EXT_IN_LEFT = 24,
    TARGET_STEREO_GROUP_EXT_IN_RIGHT = 25,
    TARGET_AUX_EXT_IN = 26,
    TARGET_STEREO_AUX_EXT_IN_LEFT = 27,
    TARGET_STEREO_AUX_EXT_IN_RIGHT = 28,
    TARGET_MAIN_EXT_IN = 29,
    TARGET_MATRIX_EXT_IN = 30,
    TARGET_STEREO_MATRIX_EXT_IN_LEFT = 31,
    TARGET_STEREO_MATRIX_EXT_IN_RIGHT = 32,
    TARGET_FX_UNIT_INPUT = 33,
    TARGET_TALKBACK = 34,
    TARGET_PAFL_INPUT = 35,
    TARGET_PMX_OUTPUT = 36,
    TARGET_ZAREL_INPUT = 37,
    TARGET_INPUT_SOURCE_B = 38,
    TARGET_INPUT_SOURCE_C = 39,
    TARGET_INPUT_SOURCE_D = 40,
};

// One patch destination: its type and its number within that type, from 0.
struct sAudioTarget
{
    eAudioTargetType mTargetType = INVALID_TARGET;
    UWORD mTargetNumber = 0;

    sAudioTarget() = default;
    sAudioTarget(eAudioTargetType type, UWORD number) : mTargetType(type), mTargetNumber(number) {}

    bool operator==(const sAudioTarget& other) const
    {
        return mTargetType == other.mTargetType && mTargetNumber == other.mTargetNumber;
    }
    bool operator!=(const sAudioTarget& other) const { return !(*this == other); }
};

// Which kind of object owns a patch point.
enum eAudioPointParent : int
{
    POINT_PARENT_NONE = 0,
    POINT_PARENT_CHANNEL = 1,
    POINT_PARENT_FX_UNIT = 2,
    POINT_PARENT_SOCKET = 3,
    POINT_PARENT_PAFL = 4,
    POINT_PARENT_DYNAMICS_UNIT = 5,
};
