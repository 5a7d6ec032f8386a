#include "TouchScreen/Forms/Pages/NorthWestCornerForm.h"

cNorthWestCornerForm::cNorthWestCornerForm(const cControlData& ControlData, QWidget* parent)
    : cPlaceholderPageForm(QStringLiteral(""), ControlData, parent)
{
    setObjectName(QStringLiteral("NorthWestCornerForm"));
}
