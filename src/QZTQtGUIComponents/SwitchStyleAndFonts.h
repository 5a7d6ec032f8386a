#pragma once

#include <QString>

class cSwitchWidget;

// Gives a switch a named switch style and the three fonts (off, on, disabled)
// of that style. Not finished: every style gets the default family until the
// project font table exists. A null switch is traced and ignored.
void SetSwitchStyleAndFonts(cSwitchWidget* Switch, const QString& Style);
