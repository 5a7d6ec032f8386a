#include "TouchScreen/Core/TabWidgetStyles.h"

#include "QtGUIComponents/Widgets/TabWidgetStyle.h"
#include "TVNet/Core/Trace.h"
#include "TouchScreen/Core/QZTScreenScaling.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"

namespace
{
struct sTabStyleDefinition
{
    eTouchScreenFontStyle mSelectedFont;
    eTouchScreenFontStyle mUnselectedFont;
    // Design pixels.
    int mTabHeight;
    bool mFixedWidth;
};

// In the order of cTabWidgetStyles::eTabWidgetStyle.
constexpr sTabStyleDefinition TAB_STYLE_DEFINITIONS[cTabWidgetStyles::NUMBER_OF_TAB_WIDGET_STYLES] = {
    {TS_FONT_LIST_SELECTED, TS_FONT_LIST_NORMAL, 40, false},
    {TS_FONT_LIST_SELECTED, TS_FONT_LIST_NORMAL, 40, true},
    {TS_FONT_BODY, TS_FONT_LABEL, 36, false},
    {TS_FONT_BODY, TS_FONT_LABEL, 36, false},
    {TS_FONT_BODY, TS_FONT_LABEL, 36, false},
    {TS_FONT_LIST_SELECTED, TS_FONT_LIST_NORMAL, 50, false},
    {TS_FONT_LIST_SELECTED, TS_FONT_LIST_NORMAL, 40, false},
    {TS_FONT_LIST_SELECTED, TS_FONT_LIST_NORMAL, 50, true},
    {TS_FONT_LIST_ACTIVE, TS_FONT_LIST_NORMAL, 32, false},
    {TS_FONT_LIST_ACTIVE, TS_FONT_LIST_NORMAL, 32, false},
    {TS_FONT_LIST_ACTIVE, TS_FONT_LIST_NORMAL, 32, false},
    {TS_FONT_LIST_ACTIVE, TS_FONT_LIST_NORMAL, 24, false},
    {TS_FONT_LIST_ACTIVE, TS_FONT_LIST_NORMAL, 24, false},
    {TS_FONT_LIST_SELECTED, TS_FONT_LIST_NORMAL, 40, false},
};
} // namespace

const sTabWidgetStyle* cTabWidgetStyles::GetStyle(eTabWidgetStyle Style)
{
    if (Style < 0 || Style >= NUMBER_OF_TAB_WIDGET_STYLES)
    {
        TRACE_ERROR("No tab widget style %d", int(Style));
        return nullptr;
    }
    if (mStyles[Style] == nullptr)
    {
        const sTabStyleDefinition& definition = TAB_STYLE_DEFINITIONS[Style];
        const cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
        mStyles[Style] = new sTabWidgetStyle{fonts->GetFontStyle(definition.mSelectedFont),
                                             fonts->GetFontStyle(definition.mUnselectedFont),
                                             cQZTScreenScaling::Scale(definition.mTabHeight), definition.mFixedWidth};
    }
    return mStyles[Style];
}

bool cTabWidgetStyles::IsBuilt(eTabWidgetStyle Style)
{
    return Style >= 0 && Style < NUMBER_OF_TAB_WIDGET_STYLES && mStyles[Style] != nullptr;
}

void cTabWidgetStyles::Reset()
{
    for (sTabWidgetStyle*& style : mStyles)
    {
        delete style;
        style = nullptr;
    }
}
