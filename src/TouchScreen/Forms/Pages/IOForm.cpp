#include "TouchScreen/Forms/Pages/IOForm.h"

cIOForm::cIOForm(const cControlData& ControlData, QWidget* parent)
    : cPlaceholderPageForm(QStringLiteral("I/O"), ControlData, parent)
{
    setObjectName(QStringLiteral("IOForm"));
}
