#include "TouchScreen/Forms/Pages/HomeScreen.h"

cHomeScreen::cHomeScreen(const cControlData& ControlData, QWidget* parent)
    : cPlaceholderPageForm(QStringLiteral("Home"), ControlData, parent)
{
    setObjectName(QStringLiteral("HomeScreen"));
}
