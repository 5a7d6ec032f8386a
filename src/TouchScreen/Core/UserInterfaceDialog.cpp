#include "TouchScreen/Core/UserInterfaceDialog.h"

#include "QtGUIComponents/Widgets/MouseRedirectingManager.h"
#include "TVNet/Core/Trace.h"
#include "TouchScreen/Forms/Unconnected/UnconnectedDisplayDriver.h"

#include <QMouseEvent>

cUserInterfaceDialog::cUserInterfaceDialog(const cControlData& ControlData, QWidget* parent)
    : QWidget(parent), cControlData(ControlData),
      mMouseRedirectingManager(std::make_unique<cMouseRedirectingManager>(this))
{
    setObjectName(QStringLiteral("UserInterfaceDialog"));
    ShowConnectingToSurfaceScreen();
}

cUserInterfaceDialog::~cUserInterfaceDialog() = default;

void cUserInterfaceDialog::mousePressEvent(QMouseEvent* event)
{
    mMouseRedirectingManager->RedirectMousePressEvent(event);
}

void cUserInterfaceDialog::mouseReleaseEvent(QMouseEvent* event)
{
    mMouseRedirectingManager->RedirectMouseReleaseEvent(event);
}

cUserInterfaceDialog* cUserInterfaceDialog::FindDialog(const QWidget* Widget)
{
    for (const QWidget* widget = Widget; widget != nullptr; widget = widget->parentWidget())
    {
        if (const cUserInterfaceDialog* dialog = qobject_cast<const cUserInterfaceDialog*>(widget))
        {
            return const_cast<cUserInterfaceDialog*>(dialog);
        }
    }
    return nullptr;
}

void cUserInterfaceDialog::ShowCancelConnectionScreen()
{
    CreateUnconnectedDisplay()->ShowCancelConnectionScreen();
}

void cUserInterfaceDialog::ShowConnectingToSurfaceScreen()
{
    CreateUnconnectedDisplay()->ShowConnectingToSurfaceScreen();
}

void cUserInterfaceDialog::ShowConnectingToMixRackScreen()
{
    CreateUnconnectedDisplay()->ShowConnectingToMixRackScreen();
}

void cUserInterfaceDialog::ShowConnectionFailedScreen(eTouchScreenConnectionFailedSubTypes SubType)
{
    CreateUnconnectedDisplay()->ShowConnectionFailedScreen(SubType);
}

void cUserInterfaceDialog::ShowLostCommsScreen(bool SurfaceReportsLost, bool LostSurface, bool LostMixRack)
{
    CreateUnconnectedDisplay()->ShowLostCommsScreen(SurfaceReportsLost, LostSurface, LostMixRack);
}

void cUserInterfaceDialog::InitialEnquiryComplete()
{
    mInitialEnquiryComplete = true;
}

void cUserInterfaceDialog::DisableScreenTransition(bool disable, bool /*detachExternalControls*/)
{
    mScreenTransitionsDisabled = disable;
}

void cUserInterfaceDialog::ShutDown()
{
    QMetaObject::invokeMethod(this, "PrivateShutDown", Qt::QueuedConnection);
}

void cUserInterfaceDialog::RestartApplication()
{
    QMetaObject::invokeMethod(this, "PrivateRestartApplication", Qt::QueuedConnection);
}

void cUserInterfaceDialog::RestartSBC()
{
    QMetaObject::invokeMethod(this, "PrivateRestartSBC", Qt::QueuedConnection);
}

// The editor runs on the user's own computer: the console's power requests
// must never power it down or reboot it, nor end the program under the user.
void cUserInterfaceDialog::PrivateShutDown()
{
    TRACE_NOTIFICATION("Power down request ignored in the editor");
}

void cUserInterfaceDialog::PrivateRestartApplication()
{
    TRACE_NOTIFICATION("Application restart request ignored in the editor");
}

void cUserInterfaceDialog::PrivateRestartSBC()
{
    TRACE_NOTIFICATION("Computer restart request ignored in the editor");
}

cUnconnectedDisplayDriver* cUserInterfaceDialog::CreateUnconnectedDisplay()
{
    delete mUnconnectedDisplayDriver;
    mUnconnectedDisplayDriver = new cUnconnectedDisplayDriver(*this, this);
    setFixedSize(mUnconnectedDisplayDriver->size());
    mUnconnectedDisplayDriver->show();
    return mUnconnectedDisplayDriver;
}
