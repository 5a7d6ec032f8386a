#pragma once

#include "TVNet/Core/TVNetTypes.h"

// The colours of the surface's RGB LED rings, carried as one byte.
enum eRGBLEDColours : SLONG
{
    RGB_LED_OFF = 0,
    RGB_LED_RED = 1,
    RGB_LED_GREEN = 2,
    RGB_LED_YELLOW = 3,
    RGB_LED_BLUE = 4,
    RGB_LED_MAGENTA = 5,
    RGB_LED_CYAN = 6,
    RGB_LED_WHITE = 7
};
