#pragma once

#include "QtGUIComponents/Widgets/FontStyle.h"

#include <array>

class cFontManager;
class cProjectFontManager;

// Places in the touch screen's fixed table of font styles.
enum eTouchScreenFontStyle : int
{
    TS_FONT_BASE_NORMAL = 0,
    TS_FONT_BASE_BOLD = 1,
    TS_FONT_LIST_NORMAL = 2,
    TS_FONT_LIST_SELECTED = 3,
    TS_FONT_LIST_ACTIVE = 4,
    TS_FONT_BODY = 13,
    TS_FONT_SPLASH = 31,
    TS_FONT_HEADING = 36,
    TS_FONT_LABEL = 40,
    TS_FONT_EDIT_BUTTON = 54,
    NUMBER_OF_TOUCH_SCREEN_FONT_STYLES = 56
};

// The touch screen's ready-made font styles for one font scale: copies of the
// project font manager's styles, and two of the toolkit's fonts in the shared
// text colour. The styles point into those two managers, which own the fonts
// and colours; this one owns neither. Use before Init stops the program.
class cTouchScreenFontManager
{
public:
    // Starts the project font manager (and with it the toolkit's) at the same
    // scale, then builds the styles; does nothing while an instance exists,
    // whatever the scale.
    static void Init(float FontScale);
    static cTouchScreenFontManager* Instance();
    // Deletes the styles and the project and toolkit font managers, so the
    // next Init builds everything at its own scale.
    static void Cleanup();
    // The scale the current styles were built with.
    static float GetRunTimePointSizeAdjust() { return mStaticRunTimePointSizeAdjust; }

    ~cTouchScreenFontManager();

    // A place outside the table is traced and gives the body style.
    const sFontStyle& GetFontStyle(int Style) const;

private:
    cTouchScreenFontManager();
    cTouchScreenFontManager(const cTouchScreenFontManager&) = delete;
    cTouchScreenFontManager& operator=(const cTouchScreenFontManager&) = delete;

    cFontManager* mFontManager;
    cProjectFontManager* mProjectFontManager;
    std::array<sFontStyle, NUMBER_OF_TOUCH_SCREEN_FONT_STYLES> mFontStyles;

    static inline cTouchScreenFontManager* mInstance = nullptr;
    static inline float mStaticRunTimePointSizeAdjust = 1.0f;
};
