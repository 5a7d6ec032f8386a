#include "QZTEditor/UserInterfaceDialogWrapper.h"

#include "QZTEditor/Application.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"

cUserInterfaceDialogWrapper::cUserInterfaceDialogWrapper(QQuickItem* parent) : QQuickItem(parent)
{
    connect(this, &QQuickItem::visibleChanged, this, &cUserInterfaceDialogWrapper::VisibilityChanged);
    connect(this, &QQuickItem::xChanged, this, &cUserInterfaceDialogWrapper::windowGeometryChanged);
    connect(this, &QQuickItem::yChanged, this, &cUserInterfaceDialogWrapper::windowGeometryChanged);
    if (cApplication* application = cApplication::Instance())
    {
        connect(application, &cApplication::UserInterfaceDialogChanged, this,
                &cUserInterfaceDialogWrapper::windowGeometryChanged);
    }
    VisibilityChanged();
}

cUserInterfaceDialog* cUserInterfaceDialogWrapper::GetUserInterfaceDialogIfNotWindowed()
{
    const cApplication* application = cApplication::Instance();
    if (application == nullptr || application->GetWindowedTouchScreen())
    {
        return nullptr;
    }
    return application->GetPrimaryUserInterfaceDialog();
}

void cUserInterfaceDialogWrapper::VisibilityChanged()
{
    cUserInterfaceDialog* dialog = GetUserInterfaceDialogIfNotWindowed();
    if (dialog == nullptr)
    {
        return;
    }
    if (isVisible())
    {
        dialog->raise();
    }
    else
    {
        dialog->lower();
    }
}

void cUserInterfaceDialogWrapper::windowGeometryChanged()
{
    cUserInterfaceDialog* dialog = GetUserInterfaceDialogIfNotWindowed();
    if (dialog == nullptr)
    {
        return;
    }
    const QPointF topLeft = mapToScene(QPointF(0, 0));
    dialog->setGeometry(int(topLeft.x()), int(topLeft.y()), int(width()), int(height()));
}

void cUserInterfaceDialogWrapper::showWindowedTouchScreen()
{
    const cApplication* application = cApplication::Instance();
    if (application == nullptr || !application->GetWindowedTouchScreen())
    {
        return;
    }
    QWidget* container = application->GetWindowedContainer();
    const QWidget* mainWindow = application->GetMainWindow();
    if (container == nullptr || mainWindow == nullptr)
    {
        return;
    }
    if (mainWindow->isFullScreen() && !container->isVisible())
    {
        container->showFullScreen();
    }
    else if (container->windowState().testFlag(Qt::WindowMaximized))
    {
        container->show();
    }
    else
    {
        container->showNormal();
    }
    container->raise();
}
