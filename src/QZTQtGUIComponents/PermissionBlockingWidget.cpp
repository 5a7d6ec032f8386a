#include "QZTQtGUIComponents/PermissionBlockingWidget.h"

#include "TouchScreen/Core/FormBase.h"

cPermissionBlockingWidget::cPermissionBlockingWidget(cFormBase* Form, eUserPermissions Permission, bool)
    : cSquishableWidget(Form), mPermission(Permission)
{
    setObjectName(QStringLiteral("PermissionBlockingWidget"));
    if (Form != nullptr)
    {
        setGeometry(Form->rect());
    }
    hide();
}
