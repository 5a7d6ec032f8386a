#include "TouchScreen/Forms/Pages/RoutingForm.h"

cRoutingForm::cRoutingForm(const cControlData& ControlData, QWidget* parent)
    : cPlaceholderPageForm(QStringLiteral("Routing"), ControlData, parent)
{
    setObjectName(QStringLiteral("RoutingForm"));
}
