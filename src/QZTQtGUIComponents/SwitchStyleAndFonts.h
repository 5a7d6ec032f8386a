#pragma once

#include <QString>

class cSwitchWidget;

// Gives a switch a named switch style and the three fonts (off, on, disabled)
// of that style, from the project font table. A null switch is traced and ignored.
void SetSwitchStyleAndFonts(cSwitchWidget* Switch, const QString& Style);
