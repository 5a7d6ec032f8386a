#include "QZTQtGUIComponents/SwitchStyleAndFonts.h"

#include "QZTQtGUIComponents/ProjectFontManager.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TVNet/Core/Trace.h"

namespace
{
struct sStyleGroup
{
    const char* mPrefix;
    cProjectFontManager::eSwitchFontGroup mGroup;
};

// Tested in this order; the first prefix that matches decides.
constexpr sStyleGroup STYLE_GROUPS[] = {
    {"MOMENTARY_GREEN", cProjectFontManager::SWITCH_FONTS_MOMENTARY_GREEN},
    {"MOMENTARY_RED", cProjectFontManager::SWITCH_FONTS_MOMENTARY_RED},
    {"MOMENTARY_YELLOW", cProjectFontManager::SWITCH_FONTS_MOMENTARY_YELLOW},
    {"MOMENTARY_BLUE", cProjectFontManager::SWITCH_FONTS_MOMENTARY_BLUE},
    {"MOMENTARY_DEFAULT", cProjectFontManager::SWITCH_FONTS_MOMENTARY_DEFAULT},
    {"LATCHING_GREY_GREEN", cProjectFontManager::SWITCH_FONTS_LATCHING_GREY},
    {"LATCHING_GREY_RED", cProjectFontManager::SWITCH_FONTS_LATCHING_GREY},
    {"LATCHING_GREY_YELLOW", cProjectFontManager::SWITCH_FONTS_LATCHING_GREY},
    {"LATCHING_GREY_ORANGE", cProjectFontManager::SWITCH_FONTS_LATCHING_GREY},
    {"LATCHING_GREY_BLUE", cProjectFontManager::SWITCH_FONTS_LATCHING_GREY},
    {"LATCHING_GREY_MAGENTA", cProjectFontManager::SWITCH_FONTS_LATCHING_GREY},
    {"LATCHING_GREY_CYAN", cProjectFontManager::SWITCH_FONTS_LATCHING_GREY},
    {"LATCHING_GREY_WHITE", cProjectFontManager::SWITCH_FONTS_LATCHING_GREY},
    {"LATCHING_GREY_BLACK", cProjectFontManager::SWITCH_FONTS_LATCHING_GREY},
    {"LATCHING_GREY_VIRTUAL_SOUND_CHECK", cProjectFontManager::SWITCH_FONTS_LATCHING_GREY},
    {"LATCHING_GREY_VS_RECORD_SEND", cProjectFontManager::SWITCH_FONTS_LATCHING_GREY},
};
} // namespace

void SetSwitchStyleAndFonts(cSwitchWidget* Switch, const QString& Style)
{
    if (Switch == nullptr)
    {
        TRACE_ERROR("Null switch given style %s", qPrintable(Style));
        return;
    }
    cProjectFontManager::eSwitchFontGroup group = cProjectFontManager::SWITCH_FONTS_DEFAULT;
    for (const sStyleGroup& candidate : STYLE_GROUPS)
    {
        if (Style.startsWith(QLatin1String(candidate.mPrefix)))
        {
            group = candidate.mGroup;
            break;
        }
    }
    const bool momentary = group < cProjectFontManager::SWITCH_FONTS_LATCHING_GREY;
    Switch->SetStyle(Style, momentary);
    const cProjectFontManager* fonts = cProjectFontManager::Instance();
    Switch->SetFonts(fonts->GetSwitchFontStyle(group, cProjectFontManager::SWITCH_FONT_OFF),
                     fonts->GetSwitchFontStyle(group, cProjectFontManager::SWITCH_FONT_ON),
                     fonts->GetSwitchFontStyle(group, cProjectFontManager::SWITCH_FONT_DISABLED));
}
