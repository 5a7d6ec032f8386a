#pragma once

#include "QtGUIComponents/Widgets/FontStyle.h"

#include <array>

// The project's font table: for each switch style group the three label
// styles (off, on, disabled) that SetSwitchStyleAndFonts hands a switch, and
// the text styles of labels, lists and titles, all at one font scale.
class cProjectFontManager
{
public:
    // Text styles by colour, nominal point size and weight.
    enum eTextFontStyle
    {
        WHITE_8,
        WHITE_8_BOLD,
        WHITE_9,
        WHITE_9_BOLD,
        WHITE_10,
        WHITE_10_BOLD,
        WHITE_11,
        WHITE_11_BOLD,
        WHITE_12,
        WHITE_12_BOLD,
        WHITE_13_BOLD,
        WHITE_14,
        WHITE_14_BOLD,
        WHITE_16_BOLD,
        WHITE_18_BOLD,
        WHITE_20_BOLD,
        BLACK_8,
        BLACK_9,
        BLACK_9_BOLD,
        BLACK_10,
        BLACK_10_BOLD,
        BLACK_12_BOLD,
        GREY_8,
        GREY_9,
        GREY_10,
        GREY_10_BOLD,
        GREY_12,
        ORANGE_10_BOLD,
        ORANGE_12_BOLD,
        NUMBER_OF_TEXT_FONT_STYLES
    };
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

    const sFontStyle& GetTextFontStyle(eTextFontStyle Style) const { return mTextStyles[Style]; }
    float GetFontScale() const { return mFontScale; }

private:
    explicit cProjectFontManager(float Scale);

    sFont mSwitchFont;
    std::array<QColor, NUMBER_OF_SWITCH_FONT_GROUPS * NUMBER_OF_SWITCH_FONT_STATES> mSwitchColours;
    std::array<sFontStyle, NUMBER_OF_SWITCH_FONT_GROUPS * NUMBER_OF_SWITCH_FONT_STATES> mSwitchStyles;
    float mFontScale;
    std::array<sFont, NUMBER_OF_TEXT_FONT_STYLES> mTextFonts;
    std::array<QColor, NUMBER_OF_TEXT_FONT_STYLES> mTextColours;
    std::array<sFontStyle, NUMBER_OF_TEXT_FONT_STYLES> mTextStyles;

    static inline cProjectFontManager* mInstance = nullptr;
};
