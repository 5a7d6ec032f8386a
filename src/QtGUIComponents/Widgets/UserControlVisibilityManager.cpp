#include "QtGUIComponents/Widgets/UserControlVisibilityManager.h"

#include "QtGUIComponents/Widgets/ExternalControllerManagerBase.h"
#include "QtGUIComponents/Widgets/UserControl.h"

cUserControlVisibilityManagerInterface::cUserControlVisibilityManagerInterface(cExternalControllerManagerBase* Manager,
                                                                               QObject* parent)
    : QObject(parent), mManager(Manager)
{
}

void cUserControlVisibilityManagerInterface::SetControlVisibilty(cUserControl* Control, bool Visible)
{
    if (Visible)
    {
        Control->ThreadSafeShow();
    }
    else
    {
        Control->ThreadSafeHide();
    }
    if (mManager != nullptr && Control->IsControlConnected())
    {
        QMetaObject::invokeMethod(mManager, "DisconnectWidget", Qt::QueuedConnection,
                                  Q_ARG(QObject*, static_cast<QObject*>(Control)));
    }
}

cUserControlVisibilityManager::cUserControlVisibilityManager(QObject* parent)
    : cUserControlVisibilityManagerInterface(nullptr, parent)
{
}

void cUserControlVisibilityManager::SetState(UBYTE State)
{
    if (mControl != nullptr)
    {
        SetControlVisibilty(mControl, State != 0);
    }
}
