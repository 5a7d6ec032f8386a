#pragma once

#include "QtGUIComponents/Widgets/FontStyle.h"

#include <array>

// The project's font table: for each switch style group the three label
// styles (off, on, disabled) that SetSwitchStyleAndFonts hands a switch.
class cProjectFontManager
{
public:
    enum eSwitchFontGroup
    {
        SWITCH_FONTS_MOMENTARY_GREEN,
        SWITCH_FONTS_MOMENTARY_RED,
        SWITCH_FONTS_MOMENTARY_YELLOW,
        SWITCH_FONTS_MOMENTARY_BLUE,
        SWITCH_FONTS_MOMENTARY_DEFAULT,
        SWITCH_FONTS_LATCHING_GREY,
        SWITCH_FONTS_DEFAULT,
        NUMBER_OF_SWITCH_FONT_GROUPS
    };
    enum eSwitchFontState
    {
        SWITCH_FONT_OFF,
        SWITCH_FONT_ON,
        SWITCH_FONT_DISABLED,
        NUMBER_OF_SWITCH_FONT_STATES
    };

    // Starts the toolkit's font manager at the same scale first; later calls
    // do nothing.
    static void Init(float Scale);
    // Stops the program when called before Init.
    static cProjectFontManager* Instance();
    // Also cleans up the toolkit's font manager.
    static void Cleanup();

    const sFontStyle& GetSwitchFontStyle(eSwitchFontGroup Group, eSwitchFontState State) const
    {
        return mSwitchStyles[Group * NUMBER_OF_SWITCH_FONT_STATES + State];
    }

private:
    explicit cProjectFontManager(float Scale);

    sFont mSwitchFont;
    std::array<QColor, NUMBER_OF_SWITCH_FONT_GROUPS * NUMBER_OF_SWITCH_FONT_STATES> mSwitchColours;
    std::array<sFontStyle, NUMBER_OF_SWITCH_FONT_GROUPS * NUMBER_OF_SWITCH_FONT_STATES> mSwitchStyles;

    static inline cProjectFontManager* mInstance = nullptr;
};
