#include "TouchScreen/Core/NameColourPermission.h"

eUserPermissions GetNameAndColourPermission(eChannelStripType Type)
{
    switch (Type)
    {
    case INPUT_CHANNEL:
    case MONO_GROUP_CHANNEL:
    case STEREO_GROUP_CHANNEL:
        return USER_PERMISSION_INPUT_NAME_AND_COLOUR;
    case MONO_AUX_CHANNEL:
    case STEREO_AUX_CHANNEL:
    case MAIN_CHANNEL:
    case MONO_MATRIX_CHANNEL:
    case STEREO_MATRIX_CHANNEL:
        return USER_PERMISSION_MIX_NAME_AND_COLOUR;
    case MONO_FX_SEND_CHANNEL:
    case STEREO_FX_SEND_CHANNEL:
    case FX_RETURN_CHANNEL:
        return USER_PERMISSION_FX_NAME_AND_COLOUR;
    case DCA_CHANNEL:
        return USER_PERMISSION_DCA_NAME_AND_COLOUR;
    case MONO_WEDGE_CHANNEL:
    case STEREO_IEM_CHANNEL:
        return USER_PERMISSION_AUDIO_SETTINGS;
    case MIDI_CHANNEL:
        return USER_PERMISSION_MIDI_STRIP_NAME_AND_COLOUR;
    default:
        return NUMBER_OF_USER_PERMISSIONS;
    }
}
