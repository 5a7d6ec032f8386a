#pragma once

#include "TVNet/Core/TVNetTypes.h"

// The touch screen an object belongs to.
enum eTouchScreenType : SLONG
{
    PROCESSING_SCREEN = 0,
    SETTINGS_SCREEN = 1,
    UNIFIED_SCREEN = 2,
    EXTERNAL_SCREEN = 3
};

// Where a form holder is shown on the 1024 x 768 design screen.
enum eFormPosition : SLONG
{
    POSITION_NORTH_WEST = 0,
    POSITION_NORTH_EAST = 1,
    POSITION_EAST = 2,
    POSITION_SOUTH = 3,
    POSITION_WEST = 4,
    POSITION_MAIN = 5,
    POSITION_FULL_SCREEN = 6,
    NUMBER_OF_FORM_POSITIONS = 7
};

// The page the screen-select keys choose.
enum eTFTSwitchStates : SLONG
{
    TFT_PROCESSING = 0,
    TFT_METERS = 1,
    TFT_FX = 2,
    TFT_IO = 3,
    TFT_SCENES = 4,
    TFT_GANGING = 5,
    TFT_MIX_RACK = 6,
    TFT_SURFACE = 7,
    TFT_UTILITY = 8,
    TFT_ROUTING = 9,
    TFT_RTA1 = 10,
    TFT_RTA2 = 11,
    TFT_NONE = 12,
    NUMBER_OF_TFT_SWITCH_STATES = 13
};

// A page or tab of a set-up form.
enum eScreenState : SLONG
{
    SCREEN_STATE_LAST = 17
};
