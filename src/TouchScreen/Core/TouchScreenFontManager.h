#pragma once

#include "QtGUIComponents/Widgets/FontStyle.h"

#include <vector>

// Places in the touch screen's fixed table of font styles.
enum eTouchScreenFontStyle : int
{
    TS_FONT_LIST_NORMAL = 2,
    TS_FONT_LIST_SELECTED = 3,
    TS_FONT_LIST_ACTIVE = 4,
    TS_FONT_BODY = 13,
    TS_FONT_SPLASH = 31,
    TS_FONT_HEADING = 36,
    TS_FONT_LABEL = 40,
    TS_FONT_EDIT_BUTTON = 54,
    NUMBER_OF_TOUCH_SCREEN_FONT_STYLES = 64
};

// The touch screen's font styles, made once the screen scaling factor is fixed.
// The places the screens built so far use have their own size and colour;
// every other place holds the body style.
class cTouchScreenFontManager
{
public:
    static cTouchScreenFontManager* Instance() { return mInstance; }
    // Starts the project font manager (and with it the toolkit's) at the same
    // scale, then builds the touch screen's own styles once.
    static void Init(float Scale);
    static void DeleteInstance();

    // A place outside the table is traced and gives the body style.
    const sFontStyle& GetFontStyle(int Style) const;

private:
    cTouchScreenFontManager();

    static cTouchScreenFontManager* mInstance;
    // Sized once: the styles point into these.
    std::vector<sFont> mFonts;
    std::vector<QColor> mColours;
    std::vector<sFontStyle> mFontStyles;
};
