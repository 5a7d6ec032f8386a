#include "TouchScreen/Forms/Unconnected/SelectTargetSurfaceFormParent.h"

#include "TouchScreen/Forms/Unconnected/SelectTargetSurfaceForm.h"

cSelectTargetSurfaceFormParent::cSelectTargetSurfaceFormParent(const cControlData& ControlData, QWidget* parent)
    : cFormBase(ControlData, parent)
{
    SetHelpKey(QStringLiteral("SelectTargetSurfaceFormParent"));
    setObjectName(QStringLiteral("SelectTargetSurfaceFormParent"));
    setFixedSize(HOLDER_WIDTH, HOLDER_HEIGHT);
    mForm = new cSelectTargetSurfaceForm(this);
    mForm->move(0, FORM_TOP);
    mForm->show();
}

void cSelectTargetSurfaceFormParent::ActionPopupResult(cPopupMessage* Popup, eMessageResult Result)
{
    mForm->ActionPopupResult(Popup, Result);
}
