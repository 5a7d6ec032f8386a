#include "TouchScreen/Forms/Pages/HomeScreen.h"

#include "TouchScreen/Forms/Pages/SystemInfoPanel.h"

cHomeScreen::cHomeScreen(const cControlData& ControlData, QWidget* parent)
    : cPlaceholderPageForm(QStringLiteral("Home"), ControlData, parent), mSystemInfoPanel(new cSystemInfoPanel(this))
{
    setObjectName(QStringLiteral("HomeScreen"));
    mSystemInfoPanel->hide();
}
