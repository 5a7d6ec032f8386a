#include "TouchScreen/Forms/Pages/SurfaceSetupForm.h"

cSurfaceSetupForm::cSurfaceSetupForm(const cControlData& ControlData, QWidget* parent)
    : cPlaceholderPageForm(QStringLiteral("Surface Setup"), ControlData, parent)
{
    setObjectName(QStringLiteral("SurfaceSetupForm"));
}
