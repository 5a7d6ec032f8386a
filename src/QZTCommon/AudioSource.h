#pragma once

#include "TVNet/Core/TVNetTypes.h"

// Every kind of audio source the patch can name. Stereo kinds number their
// sides: 2k is the left and 2k + 1 the right side of stereo channel k.
enum eAudioSourceType : ULONG
{
    SOURCE_RERIDODO_INPUT = 0,
    SOURCE_GVNX_INPUT = 1,
    SOURCE_IO_MODULE_1_INPUT = 2,
    SOURCE_IO_MODULE_2_INPUT = 3,
    SOURCE_IO_MODULE_3_INPUT = 4,
    SOURCE_QSNAKE_1_INPUT = 5,
    SOURCE_QSNAKE_2_INPUT = 6,
    SOURCE_INPUT_DIRECT_OUT = 7,
    SOURCE_INPUT_INSERT_SEND_A = 8,
    SOURCE_INPUT_INSERT_SEND_B = 9,
    SOURCE_MIX_OUTS = 10,
    SOURCE_MIX_INSERT_SEND = 11,
    SOURCE_MONO_GROUP_OUT = 12,
    SOURCE_STEREO_GROUP_OUT = 13,
    SOURCE_MONO_AUX_OUT = 14,
    SOURCE_STEREO_AUX_OUT = 15,
    SOURCE_MAIN_OUT = 16,
    SOURCE_MONO_MATRIX_OUT = 17,
    SOURCE_STEREO_MATRIX_OUT = 18,
    SOURCE_PAFL_OUT = 19,
    SOURCE_MUTED_CHANNEL = 20,
    SOURCE_MONO_GROUP_INSERT_SEND = 21,
    SOURCE_STEREO_GROUP_INSERT_SEND = 22,
    SOURCE_MONO_AUX_INSERT_SEND = 23,
    SOURCE_STEREO_AUX_INSERT_SEND = 24,
    SOURCE_MAIN_INSERT_SEND = 25,
    SOURCE_MONO_MATRIX_INSERT_SEND = 26,
    SOURCE_STEREO_MATRIX_INSERT_SEND = 27,
    SOURCE_FX_OUT = 28,
    SOURCE_FX_SEND = 29,
    SOURCE_WEDGE = 30,
    SOURCE_IEM = 33,
    SOURCE_FPGA_SIG_GEN = 34,
    SOURCE_MIXER_OUT = 35,
    SOURCE_DELAY_UNIT = 36,
    SOURCE_MONITOR_OUTPUT = 37,
    SOURCE_VIRTUAL_SOUND_CHECK = 38,
    SOURCE_DYNAMICS_OUT = 39,
    SOURCE_INPUT_CHANNEL = 40,
    SOURCE_SERIAL_IO_OUT = 41,
    SOURCE_SIG_GEN = 42,
    SOURCE_TALKBACK = 43,
    SOURCE_STEREO_PAFL_OUT = 44,
};

// Which of an input channel's four sources is live; OFF switches source
// selection off and the channel takes source A.
enum eActiveInputSource : ULONG
{
    ACTIVE_INPUT_SOURCE_OFF = 0,
    ACTIVE_INPUT_SOURCE_A = 1,
    ACTIVE_INPUT_SOURCE_B = 2,
    ACTIVE_INPUT_SOURCE_C = 3,
    ACTIVE_INPUT_SOURCE_D = 4,
};

// One patch point's source. Kept as plain data: patch tables of these live in
// the storage image.
struct sAudioSource
{
    eAudioSourceType mSourceType = SOURCE_MUTED_CHANNEL;
    UWORD mSourceNumber = 0;

    sAudioSource() = default;
    sAudioSource(eAudioSourceType type, UWORD number) : mSourceType(type), mSourceNumber(number) {}

    bool operator==(const sAudioSource& other) const
    {
        return mSourceType == other.mSourceType && mSourceNumber == other.mSourceNumber;
    }
    bool operator!=(const sAudioSource& other) const { return !(*this == other); }
};

static_assert(sizeof(sAudioSource) == 8, "patch tables are stored as eight bytes per source");
