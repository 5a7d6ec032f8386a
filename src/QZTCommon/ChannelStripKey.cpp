#include "QZTCommon/ChannelStripKey.h"

const char* GetMixBusTypeName(eChannelStripType type)
{
    switch (type)
    {
    case MONO_GROUP_CHANNEL:
        return "Mono Group";
    case STEREO_GROUP_CHANNEL:
        return "Stereo Group";
    case MONO_AUX_CHANNEL:
        return "Mono Aux";
    case STEREO_AUX_CHANNEL:
        return "Stereo Aux";
    case MONO_FX_SEND_CHANNEL:
        return "Mono FX";
    case STEREO_FX_SEND_CHANNEL:
        return "Stereo FX";
    case MAIN_CHANNEL:
        return "Main";
    case MONO_MATRIX_CHANNEL:
        return "Mono Matrix";
    case STEREO_MATRIX_CHANNEL:
        return "Stereo Matrix";
    default:
        return nullptr;
    }
}
