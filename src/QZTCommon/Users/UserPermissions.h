#pragma once

// What a user may do; a user profile holds one flag per value.
// Not finished: only the values the surface and the set-up forms test so far.
enum eUserPermissions : int
{
    USER_PERMISSION_CONFIGURATION = 4,
    USER_PERMISSION_SEL_KEYS = 7,
    USER_PERMISSION_MIX_KEYS = 8,
    USER_PERMISSION_FLIP_FADER_GEQ = 19,
    USER_PERMISSION_CHANNEL_ROUTING = 27
};
