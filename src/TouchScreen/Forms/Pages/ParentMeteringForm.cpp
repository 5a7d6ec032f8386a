#include "TouchScreen/Forms/Pages/ParentMeteringForm.h"

cParentMeteringForm::cParentMeteringForm(const cControlData& ControlData, QWidget* parent)
    : cPlaceholderPageForm(QStringLiteral("Meters"), ControlData, parent)
{
    setObjectName(QStringLiteral("ParentMeteringForm"));
}
