#include "QZTQtGUIComponents/ProjectUIUtility.h"

#include "QZTCommon/QZTDefines.h"

const QColor& cProjectUIUtility::GetQColour(eLCDBacklightColours Colour)
{
    if (Colour < LCD_BACKLIGHT_RED || Colour > LCD_BACKLIGHT_WHITE)
    {
        return CHANNEL_COLOURS[LCD_BACKLIGHT_NO_COLOUR];
    }
    return CHANNEL_COLOURS[Colour];
}
