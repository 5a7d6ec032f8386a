#pragma once

#include <QQuickItem>

class cUserInterfaceDialog;

// The area of the main QML window that the embedded touch-screen widget is
// moved onto; the widget is raised while this item is visible and lowered
// otherwise. It does nothing while the touch screen has a window of its own.
class cUserInterfaceDialogWrapper : public QQuickItem
{
    Q_OBJECT

public:
    explicit cUserInterfaceDialogWrapper(QQuickItem* parent = nullptr);

    static cUserInterfaceDialog* GetUserInterfaceDialogIfNotWindowed();

public slots:
    void VisibilityChanged();
    void windowGeometryChanged();
    void showWindowedTouchScreen();
};
