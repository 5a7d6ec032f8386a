#include "TouchScreen/Core/TouchScreenFontManager.h"

#include "QZTCommon/QZTBasicDefines.h"
#include "QZTQtGUIComponents/ProjectFontManager.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "TVNet/Core/Trace.h"
#include "TouchScreen/Core/ChannelStripWidgetStyles.h"
#include "TouchScreen/Core/TabWidgetStyles.h"

namespace
{
using tProject = cProjectFontManager;

// The shared text colour of the two styles made of the toolkit's fonts.
const QColor& SharedTextColour()
{
    return BASE_COLOURS[1];
}

// The project style behind every place of the table from TS_FONT_LIST_NORMAL on.
constexpr tProject::eTextFontStyle PROJECT_STYLES[NUMBER_OF_TOUCH_SCREEN_FONT_STYLES - TS_FONT_LIST_NORMAL] = {
    tProject::WHITE_9,       tProject::BLACK_9_BOLD,  tProject::WHITE_9_BOLD,   tProject::WHITE_8,
    tProject::WHITE_8_BOLD,  tProject::WHITE_10,      tProject::WHITE_11,       tProject::WHITE_11_BOLD,
    tProject::WHITE_12,      tProject::WHITE_12_BOLD, tProject::WHITE_14,       tProject::WHITE_10_BOLD,
    tProject::WHITE_14_BOLD, tProject::BLACK_8,       tProject::BLACK_10,       tProject::BLACK_10_BOLD,
    tProject::BLACK_12_BOLD, tProject::GREY_8,        tProject::GREY_9,         tProject::GREY_10,
    tProject::GREY_10_BOLD,  tProject::GREY_12,       tProject::ORANGE_10_BOLD, tProject::ORANGE_12_BOLD,
    tProject::WHITE_18_BOLD, tProject::WHITE_20_BOLD, tProject::WHITE_10_BOLD,  tProject::WHITE_12_BOLD,
    tProject::WHITE_9,       tProject::WHITE_16_BOLD, tProject::WHITE_10,       tProject::WHITE_12,
    tProject::WHITE_14_BOLD, tProject::WHITE_10_BOLD, tProject::WHITE_13_BOLD,  tProject::BLACK_9,
    tProject::GREY_9,        tProject::WHITE_9_BOLD,  tProject::WHITE_8,        tProject::WHITE_10,
    tProject::BLACK_10_BOLD, tProject::WHITE_11,      tProject::WHITE_12_BOLD,  tProject::ORANGE_10_BOLD,
    tProject::GREY_10,       tProject::WHITE_14,      tProject::WHITE_16_BOLD,  tProject::WHITE_18_BOLD,
    tProject::WHITE_20_BOLD, tProject::WHITE_8_BOLD,  tProject::BLACK_8,        tProject::GREY_8,
    tProject::BLACK_9,       tProject::WHITE_10_BOLD,
};
static_assert(PROJECT_STYLES[TS_FONT_BODY - TS_FONT_LIST_NORMAL] == tProject::WHITE_10_BOLD);
static_assert(PROJECT_STYLES[TS_FONT_SPLASH - TS_FONT_LIST_NORMAL] == tProject::WHITE_16_BOLD);
static_assert(PROJECT_STYLES[TS_FONT_HEADING - TS_FONT_LIST_NORMAL] == tProject::WHITE_13_BOLD);
static_assert(PROJECT_STYLES[TS_FONT_LABEL - TS_FONT_LIST_NORMAL] == tProject::WHITE_8);
static_assert(PROJECT_STYLES[TS_FONT_EDIT_BUTTON - TS_FONT_LIST_NORMAL] == tProject::BLACK_9);
} // namespace

cTouchScreenFontManager::cTouchScreenFontManager()
    : mFontManager(cFontManager::Instance()), mProjectFontManager(cProjectFontManager::Instance())
{
    mFontStyles[TS_FONT_BASE_NORMAL] = {&mFontManager->GetScaledFont(cFontManager::ARIAL_12), &SharedTextColour()};
    mFontStyles[TS_FONT_BASE_BOLD] = {&mFontManager->GetScaledFont(cFontManager::ARIAL_12_BOLD), &SharedTextColour()};
    for (int style = TS_FONT_LIST_NORMAL; style < NUMBER_OF_TOUCH_SCREEN_FONT_STYLES; ++style)
    {
        mFontStyles[style] = mProjectFontManager->GetTextFontStyle(PROJECT_STYLES[style - TS_FONT_LIST_NORMAL]);
    }
}

cTouchScreenFontManager::~cTouchScreenFontManager()
{
    cTabWidgetStyles::Reset();
    cChannelStripWidgetStyles::Reset();
}

void cTouchScreenFontManager::Init(float FontScale)
{
    if (mInstance != nullptr)
    {
        return;
    }
    cProjectFontManager::Init(FontScale);
    mStaticRunTimePointSizeAdjust = FontScale;
    mInstance = new cTouchScreenFontManager();
}

cTouchScreenFontManager* cTouchScreenFontManager::Instance()
{
    if (mInstance == nullptr)
    {
        qFatal("%s Cannot use fonts before Init in main e.g. globals", __FILE__);
    }
    return mInstance;
}

void cTouchScreenFontManager::Cleanup()
{
    if (mInstance == nullptr)
    {
        return;
    }
    delete mInstance;
    mInstance = nullptr;
    cProjectFontManager::Cleanup();
}

const sFontStyle& cTouchScreenFontManager::GetFontStyle(int Style) const
{
    if (Style < 0 || Style >= NUMBER_OF_TOUCH_SCREEN_FONT_STYLES)
    {
        TRACE_ERROR("No touch screen font style %d", Style);
        return mFontStyles[TS_FONT_BODY];
    }
    return mFontStyles[Style];
}
