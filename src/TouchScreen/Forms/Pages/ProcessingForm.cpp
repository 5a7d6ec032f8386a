#include "TouchScreen/Forms/Pages/ProcessingForm.h"

cProcessingForm::cProcessingForm(const cControlData& ControlData, QWidget* parent)
    : cPlaceholderPageForm(QStringLiteral("Processing"), ControlData, parent)
{
    setObjectName(QStringLiteral("ProcessingForm"));
}
