#include "TouchScreen/Forms/Pages/WestProcessingForm.h"

cWestProcessingForm::cWestProcessingForm(const cControlData& ControlData, QWidget* parent)
    : cPlaceholderPageForm(QStringLiteral(""), ControlData, parent)
{
    setObjectName(QStringLiteral("WestProcessingForm"));
}
