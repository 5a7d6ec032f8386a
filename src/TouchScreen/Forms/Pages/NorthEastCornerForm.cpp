#include "TouchScreen/Forms/Pages/NorthEastCornerForm.h"

cNorthEastCornerForm::cNorthEastCornerForm(const cControlData& ControlData, QWidget* parent)
    : cPlaceholderPageForm(QStringLiteral(""), ControlData, parent)
{
    setObjectName(QStringLiteral("NorthEastCornerForm"));
}
