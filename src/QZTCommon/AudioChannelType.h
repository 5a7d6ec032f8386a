#pragma once

#include "TVNet/Core/TVNetTypes.h"

// The kind of channel a side chain or a send tap belongs to.
enum eAudioChannelType : ULONG
{
    AUDIO_CHANNEL_TYPE_INPUT = 0,
    AUDIO_CHANNEL_TYPE_FX_RETURN = 1,
    AUDIO_CHANNEL_TYPE_MIX = 2,
    AUDIO_CHANNEL_TYPE_PAFL_MONITOR = 3,
    AUDIO_CHANNEL_TYPE_NONE = 4,
};
