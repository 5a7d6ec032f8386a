#include "QZTQtGUIComponents/SwitchStyleAndFonts.h"

#include "QZTCommon/QZTBasicDefines.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TVNet/Core/Trace.h"

namespace
{
constexpr int SWITCH_FONT_PIXEL_SIZE = 14;

sFontStyle MakeSwitchFont(const QColor& Colour)
{
    sFontStyle fontStyle;
    fontStyle.mFont = QFont(DEFAULT_FONT_FAMILY);
    fontStyle.mFont.setPixelSize(SWITCH_FONT_PIXEL_SIZE);
    fontStyle.mFont.setBold(true);
    fontStyle.mColour = Colour;
    return fontStyle;
}
} // namespace

void SetSwitchStyleAndFonts(cSwitchWidget* Switch, const QString& Style)
{
    if (Switch == nullptr)
    {
        TRACE_ERROR("Null switch given style %s", qPrintable(Style));
        return;
    }
    Switch->SetStyle(Style, true);
    Switch->SetFonts(MakeSwitchFont(Qt::white), MakeSwitchFont(Qt::white), MakeSwitchFont(Qt::gray));
}
