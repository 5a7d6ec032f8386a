#pragma once

#include <QString>

class cSwitchWidget;

// The panel style of the list selection popup's display panel.
inline const QString LIST_POPUP_PANEL_STYLE = QStringLiteral("LIST_POPUP_PANEL");

// Gives a switch a named switch style and the three fonts (off, on, disabled)
// of that style, from the project font table. A null switch is traced and ignored.
void SetSwitchStyleAndFonts(cSwitchWidget* Switch, const QString& Style);
