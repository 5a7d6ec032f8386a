#include "TouchScreen/Core/ChannelStripWidgetStyles.h"

#include "QtGUIComponents/Widgets/ChannelStripWidgetStyle.h"
#include "TVNet/Core/Trace.h"
#include "TouchScreen/Core/QZTScreenScaling.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"

namespace
{
struct sStripStyleDefinition
{
    eTouchScreenFontStyle mNameFont;
    eTouchScreenFontStyle mNumberFont;
    // Design pixels.
    int mWidth;
    int mHeight;
};

// In the order of cChannelStripWidgetStyles::eChannelStripWidgetStyle.
constexpr sStripStyleDefinition
    STRIP_STYLE_DEFINITIONS[cChannelStripWidgetStyles::NUMBER_OF_CHANNEL_STRIP_WIDGET_STYLES] = {
        {TS_FONT_LIST_ACTIVE, TS_FONT_LABEL, 64, 72},  {TS_FONT_LIST_ACTIVE, TS_FONT_LABEL, 64, 96},
        {TS_FONT_LIST_ACTIVE, TS_FONT_LABEL, 64, 72},  {TS_FONT_LIST_NORMAL, TS_FONT_LABEL, 56, 56},
        {TS_FONT_LIST_ACTIVE, TS_FONT_LABEL, 64, 120}, {TS_FONT_LIST_NORMAL, TS_FONT_LABEL, 64, 72},
};
} // namespace

const sChannelStripWidgetStyle* cChannelStripWidgetStyles::GetStyle(eChannelStripWidgetStyle Style)
{
    if (Style < 0 || Style >= NUMBER_OF_CHANNEL_STRIP_WIDGET_STYLES)
    {
        TRACE_ERROR("No channel strip widget style %d", int(Style));
        return nullptr;
    }
    if (mStyles[Style] == nullptr)
    {
        const sStripStyleDefinition& definition = STRIP_STYLE_DEFINITIONS[Style];
        const cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
        mStyles[Style] = new sChannelStripWidgetStyle{
            fonts->GetFontStyle(definition.mNameFont), fonts->GetFontStyle(definition.mNumberFont),
            QSize(cQZTScreenScaling::Scale(definition.mWidth), cQZTScreenScaling::Scale(definition.mHeight))};
    }
    return mStyles[Style];
}

bool cChannelStripWidgetStyles::IsBuilt(eChannelStripWidgetStyle Style)
{
    return Style >= 0 && Style < NUMBER_OF_CHANNEL_STRIP_WIDGET_STYLES && mStyles[Style] != nullptr;
}

void cChannelStripWidgetStyles::Reset()
{
    for (sChannelStripWidgetStyle*& style : mStyles)
    {
        delete style;
        style = nullptr;
    }
}
