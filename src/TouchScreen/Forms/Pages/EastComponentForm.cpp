#include "TouchScreen/Forms/Pages/EastComponentForm.h"

cEastComponentForm::cEastComponentForm(const cControlData& ControlData, QWidget* parent)
    : cPlaceholderPageForm(QStringLiteral(""), ControlData, parent)
{
    setObjectName(QStringLiteral("EastComponentForm"));
}
