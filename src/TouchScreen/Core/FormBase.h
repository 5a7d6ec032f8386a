#pragma once

#include "QZTCommon/QZTDefines.h"
#include "QZTQtGUIComponents/ListSelectionWidgetParent.h"
#include "QZTQtGUIComponents/TabLinkedSquishableWidget.h"
#include "QtGUIComponents/Widgets/HelpLinkedObject.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"
#include "TouchScreen/Core/ControlData.h"
#include "TouchScreen/Core/FormContextMenu.h"

#include <QList>
#include <QPoint>
#include <QPointer>

class cFormHolder;
class cMenuHandlerBase;
class cPopupMessage;
class cUserInterfaceDialog;

// The base of every touch-screen form: child forms with one active child,
// the holder that shows it, the widgets it stacks on its holder's (local)
// layers and on the dialog's (global) layers, its list-selection drop-downs
// and its context menu. Local widgets are queued so that they leave with the
// form and come back with it. Every form can be a tab's content.
class cFormBase : public cTabLinkedSquishableWidget,
                  public cControlData,
                  public cListSelectionWidgetParent,
                  public cHelpLinkedObject
{
    Q_OBJECT

public:
    cFormBase(const cControlData& ControlData, QWidget* parent);
    // Nested in Parent, on Parent's screen.
    explicit cFormBase(cFormBase* Parent);
    ~cFormBase() override;

    void AddChildForm(cFormBase* Child);
    void RemoveChildForm(cFormBase* Child);
    cFormBase* GetActiveChild() const { return mActiveChild; }
    // The help keys from this form down its active children, joined by "/".
    QString GetHelpPath() const;

    // A handler asks whether the form may be left for its form Index; agreeing
    // means calling the handler's SetCurrentForm(Index), now or later.
    virtual void FormCanClose(cMenuHandlerBase* Handler, int Index);
    virtual void AboutToHideForm();
    virtual void AboutToShowForm();
    virtual void AboutToAnimateForm() {}
    virtual void SetFormHolder(cFormHolder* Holder);
    cFormHolder* GetFormHolder() const { return mFormHolder; }
    bool IsShowingForm() const { return mShown; }

    void AddToLocalLayer(QWidget* Widget, QRect Location, eUILayer Layer, bool Blocking) override;
    void RemoveFromLocalLayer(QWidget* Widget) override;
    void AddToGlobalLayer(QWidget* Widget, QRect Location, eUILayer Layer, bool Blocking) override;
    void RemoveFromGlobalLayer(QWidget* Widget) override;
    // Whether the widget is queued on this form's local layer.
    bool IsOnLocalLayer(const QWidget* Widget) const;
    // Whether the widget is on the global layer of this form's dialog.
    bool IsOnGlobalLayer(const QWidget* Widget) const;
    const QList<sLayeredWidgetDetail>& GetLocalLayerQueue() const { return mLocalLayerQueue; }

    int ListSelectionWidgetParentWidth() const override;
    int ListSelectionWidgetParentHeight() const override;
    virtual QRect GetContextMenuGeometry();
    virtual QRect GetContextMenuSetupGeometry();
    QObject* GetLinkedChild() const override;
    virtual void UpdateActiveChildAndInform(cFormBase* Child);

    void SetContextMenuEnabled(bool Enabled);
    cFormContextMenu* GetContextMenu() const { return mContextMenu; }
    QPoint GetFormHolderOffset() const;
    cUserInterfaceDialog* GetUserInterfaceDialog() const;

signals:
    void ResumeTabChange();
    void AboutToHideFormSignal();
    void AboutToShowFormSignal();
    void UpdateBookmarkStateForFormChangeSignal();

public slots:
    void PopupResult(cPopupMessage* Source, eMessageResult Result);
    void FormContextMenuDeleted();
    virtual void PermissionBlocked() {}
    void SignalChangeForBookmark();

protected:
    virtual void ActionPopupResult(cPopupMessage*, eMessageResult) {}
    // The form owns the menu from now on.
    void SetContextMenu(cFormContextMenu* Menu);

private:
    bool IsVisibleForm() const;
    bool ContextMenuWidgetEnabled() const;
    void ApplyContextMenuEnabled(bool Enabled);
    void ReturnToForm(QWidget* Widget);

    QPointer<cFormContextMenu> mContextMenu;
    bool mShown = false;
    cFormHolder* mFormHolder = nullptr;
    // Guarded: a form may delete a nested form without removing it first.
    QList<QPointer<cFormBase>> mChildForms;
    QPointer<cFormBase> mActiveChild;
    bool mContextMenuEnabled = false;
    bool mContextMenuReopenPending = false;
    bool mLocalLayerWidgetPresent = false;
    QList<sLayeredWidgetDetail> mLocalLayerQueue;
    // Taken off the dialog with the form, so no popup outlives the form it answers to.
    QList<QPointer<QWidget>> mGlobalLayerWidgets;
};
