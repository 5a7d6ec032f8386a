#include "TouchScreen/Core/TouchScreenFontManager.h"

#include "QZTCommon/QZTBasicDefines.h"
#include "QZTQtGUIComponents/ProjectFontManager.h"
#include "TVNet/Core/Trace.h"
#include "TouchScreen/Core/QZTScreenScaling.h"

cTouchScreenFontManager* cTouchScreenFontManager::mInstance = nullptr;

namespace
{
struct sFontStyleDefinition
{
    int mStyle;
    int mPixelSize;
    bool mBold;
    QRgb mColour;
};

constexpr int BODY_PIXEL_SIZE = 16;
constexpr QRgb WHITE = 0xFFFFFFFF;
constexpr QRgb BLACK = 0xFF000000;

constexpr sFontStyleDefinition FONT_STYLE_DEFINITIONS[] = {
    {TS_FONT_LIST_NORMAL, 14, false, WHITE}, {TS_FONT_LIST_SELECTED, 14, true, BLACK},
    {TS_FONT_LIST_ACTIVE, 14, true, WHITE},  {TS_FONT_BODY, BODY_PIXEL_SIZE, true, WHITE},
    {TS_FONT_SPLASH, 24, true, WHITE},       {TS_FONT_HEADING, 20, true, WHITE},
    {TS_FONT_LABEL, 13, false, WHITE},       {TS_FONT_EDIT_BUTTON, 14, false, BLACK},
};

sFont MakeFont(int PixelSize, bool Bold)
{
    QFont font(DEFAULT_FONT_FAMILY);
    font.setPixelSize(cQZTScreenScaling::Scale(PixelSize));
    font.setBold(Bold);
    return sFont(font);
}
} // namespace

cTouchScreenFontManager::cTouchScreenFontManager()
    : mFonts(NUMBER_OF_TOUCH_SCREEN_FONT_STYLES, MakeFont(BODY_PIXEL_SIZE, true)),
      mColours(NUMBER_OF_TOUCH_SCREEN_FONT_STYLES, QColor::fromRgba(WHITE)),
      mFontStyles(NUMBER_OF_TOUCH_SCREEN_FONT_STYLES)
{
    for (const sFontStyleDefinition& definition : FONT_STYLE_DEFINITIONS)
    {
        mFonts[definition.mStyle] = MakeFont(definition.mPixelSize, definition.mBold);
        mColours[definition.mStyle] = QColor::fromRgba(definition.mColour);
    }
    for (int style = 0; style < NUMBER_OF_TOUCH_SCREEN_FONT_STYLES; ++style)
    {
        mFontStyles[style] = {&mFonts[style], &mColours[style]};
    }
}

void cTouchScreenFontManager::Init(float Scale)
{
    cProjectFontManager::Init(Scale);
    if (mInstance == nullptr)
    {
        mInstance = new cTouchScreenFontManager();
    }
}

void cTouchScreenFontManager::DeleteInstance()
{
    delete mInstance;
    mInstance = nullptr;
}

const sFontStyle& cTouchScreenFontManager::GetFontStyle(int Style) const
{
    if (Style < 0 || Style >= int(mFontStyles.size()))
    {
        TRACE_ERROR("No touch screen font style %d", Style);
        return mFontStyles.at(TS_FONT_BODY);
    }
    return mFontStyles.at(Style);
}
