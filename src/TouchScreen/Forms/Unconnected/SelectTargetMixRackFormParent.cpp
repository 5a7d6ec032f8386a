#include "TouchScreen/Forms/Unconnected/SelectTargetMixRackFormParent.h"

#include "QZTQtGUIComponents/PermissionBlockingWidget.h"
#include "TouchScreen/Core/QZTScreenScaling.h"
#include "TouchScreen/Forms/Unconnected/SelectTargetMixRackForm.h"

cSelectTargetMixRackFormParent::cSelectTargetMixRackFormParent(bool InSetup, const cControlData& ControlData,
                                                               QWidget* parent)
    : cFormBase(ControlData, parent)
{
    SetHelpKey(InSetup ? QStringLiteral("SelectTargetMixRackFormParent")
                       : QStringLiteral("UnconnectedSelectTargetMixRackFormParent"));
    setObjectName(QStringLiteral("SelectTargetMixRackFormParent"));
    mForm = new cSelectTargetMixRackForm(InSetup, this);
    setFixedSize(cQZTScreenScaling::Scale(HOLDER_WIDTH), cQZTScreenScaling::Scale(HOLDER_HEIGHT));
    // The target form is designed at scale 1.
    cQZTScreenScaling::ScaleWidgetUIChildren(this);
    if (!InSetup)
    {
        mForm->move(0, UNCONNECTED_FORM_TOP);
    }
    mForm->show();
    cPermissionBlockingWidget* blocking = new cPermissionBlockingWidget(this, this, true);
    blocking->Init(USER_PERMISSION_CONFIGURATION);
}

void cSelectTargetMixRackFormParent::ActionPopupResult(cPopupMessage* Popup, eMessageResult Result)
{
    mForm->ActionPopupResult(Popup, Result);
}
