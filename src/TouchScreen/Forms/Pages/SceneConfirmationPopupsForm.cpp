#include "TouchScreen/Forms/Pages/SceneConfirmationPopupsForm.h"

cSceneConfirmationPopupsForm::cSceneConfirmationPopupsForm(const cControlData& ControlData, QWidget* parent)
    : cFormBase(ControlData, parent)
{
    setObjectName(QStringLiteral("SceneConfirmationPopupsForm"));
    hide();
}
