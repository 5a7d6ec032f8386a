#pragma once

#include "TVNet/Core/TVNetTypes.h"

// The colour a user gives a channel, also lit on its strip's LCD backlight.
enum eLCDBacklightColours : SLONG
{
    LCD_BACKLIGHT_NO_COLOUR = 0,
    LCD_BACKLIGHT_RED = 1,
    LCD_BACKLIGHT_GREEN = 2,
    LCD_BACKLIGHT_YELLOW = 3,
    LCD_BACKLIGHT_BLUE = 4,
    LCD_BACKLIGHT_PURPLE = 5,
    LCD_BACKLIGHT_CYAN = 6,
    LCD_BACKLIGHT_WHITE = 7
};
