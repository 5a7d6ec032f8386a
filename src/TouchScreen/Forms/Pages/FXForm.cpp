#include "TouchScreen/Forms/Pages/FXForm.h"

cFXForm::cFXForm(const cControlData& ControlData, QWidget* parent)
    : cPlaceholderPageForm(QStringLiteral("FX"), ControlData, parent)
{
    setObjectName(QStringLiteral("FXForm"));
}
