#pragma once

#include "QZTCommon/Users/UserPermissions.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/HelpLinkedObject.h"
#include "QtGUIComponents/Widgets/SquishableWidget.h"
#include "TouchScreen/Core/ControlData.h"

#include <QColor>
#include <QPoint>
#include <QPointer>
#include <QSize>

class cFormBase;
class cFormContextMenuCloseInterface;
class cImageWidget;
class cStyledPanel;
class cTextDisplay;

// A form's set-up menu. While the surface's set-up key is active a coloured
// strip over the form shows the menu's title; pressing it opens the menu: a
// titled panel, centred over the form (or the whole screen), that holds the
// form's set-up controls, on a blocking layer. An open menu holds the set-up
// key in its own mode and pushes its help tag; it may be guarded by a user
// permission.
class cFormContextMenu : public cSquishableWidget, public cHelpLinkedObject, public cControlData
{
    Q_OBJECT

public:
    static constexpr int MENU_LAYER = 5;

    cFormContextMenu(const QSize& Size, cFormBase* Form, const QString& Title, Qt::Orientation Orientation,
                     QColor Colour, bool FullScreen);
    // An open menu leaves its layer first; the strip on the form goes with the menu.
    ~cFormContextMenu() override;

    void CreateUI(const QSize& Size, QColor Colour);
    void SetMenuPanelTitle(QString Title);
    void SetPermission(eUserPermissions Permission);
    void SetCloseInterface(cFormContextMenuCloseInterface* Interface) { mCloseInterface = Interface; }
    void RequestOpen();
    void Open();
    bool IsOpen() const { return mOpen; }
    bool IsClosed() const { return !mOpen; }
    bool IsFullScreen() const { return mFullScreen; }
    // Closes and opens an open menu again, so that it is placed anew.
    void ParentWidgetResized();
    void ColouredWidgetVisibility(bool Visible);
    void ConnectSetupSwitch(bool Connect);
    void RaiseColoredLayer();
    void SetGeometryFromParentForm();

    cStyledPanel* GetMenuPanel() const { return mMenuPanel; }
    cColouredWidget* GetSetupStrip() const { return mSetupStrip; }
    cTextDisplay* GetTitleDisplay() const { return mTitleDisplay; }
    cTextDisplay* GetPermissionNotice() const { return mPermissionNotice; }
    cImageWidget* GetOptionsIcon() const { return mOptionsIcon; }

    virtual void AddToLayer();
    virtual void RemoveFromLayer();

    Q_INVOKABLE void SetupRequested();

signals:
    void Opened();
    void Closed();

public slots:
    void SetupSwitchState(bool Active);
    void ExternalCloseRequest();
    void ExternalCloseRequest(QPoint Point);
    void PermissionChanged(bool Active, eUserPermissions Permission);
    void ForceClose();

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;
    void changeEvent(QEvent* Event) override;

private:
    void CreateSetupColouredWidgetUI(QColor Colour);
    void CreateContextMenuUI(const QSize& Size);
    void CentrePanel();
    void CloseMenu(bool LeaveLayer);
    bool IsPermissionWithheld() const;
    // Settings and unified screens show help for the open menu.
    bool UsesHelp() const;

    cStyledPanel* mMenuPanel = nullptr;
    cFormBase* mParentForm;
    Qt::Orientation mOrientation;
    // The form's child: guarded, as the form may delete it first.
    QPointer<cColouredWidget> mSetupStrip;
    cImageWidget* mOptionsIcon = nullptr;
    cTextDisplay* mTitleDisplay = nullptr;
    cTextDisplay* mPermissionNotice = nullptr;
    QString mTitle;
    bool mOpen = false;
    bool mFullScreen;
    bool mPermissionSet = false;
    eUserPermissions mPermission = NUMBER_OF_USER_PERMISSIONS;
    cFormContextMenuCloseInterface* mCloseInterface = nullptr;
    QPoint mHolderOffset;
};
