#include "TouchScreen/Forms/Pages/ScenesTabForm.h"

cScenesTabForm::cScenesTabForm(const cControlData& ControlData, QWidget* parent)
    : cPlaceholderPageForm(QStringLiteral("Scenes"), ControlData, parent)
{
    setObjectName(QStringLiteral("ScenesTabForm"));
}
