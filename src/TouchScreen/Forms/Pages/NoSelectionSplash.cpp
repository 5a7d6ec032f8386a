#include "TouchScreen/Forms/Pages/NoSelectionSplash.h"

cNoSelectionSplash::cNoSelectionSplash(const cControlData& ControlData, QWidget* parent)
    : cPlaceholderPageForm(QStringLiteral("No channel selected"), ControlData, parent)
{
    setObjectName(QStringLiteral("NoSelectionSplash"));
}
