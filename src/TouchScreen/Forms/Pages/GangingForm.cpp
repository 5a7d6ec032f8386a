#include "TouchScreen/Forms/Pages/GangingForm.h"

cGangingForm::cGangingForm(const cControlData& ControlData, QWidget* parent)
    : cPlaceholderPageForm(QStringLiteral("Ganging"), ControlData, parent)
{
    setObjectName(QStringLiteral("GangingForm"));
}
