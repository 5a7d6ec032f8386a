#include "TouchScreen/Forms/Pages/SouthForm.h"

cSouthForm::cSouthForm(const cControlData& ControlData, QWidget* parent)
    : cPlaceholderPageForm(QStringLiteral(""), ControlData, parent)
{
    setObjectName(QStringLiteral("SouthForm"));
}
