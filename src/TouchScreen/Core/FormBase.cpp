#include "TouchScreen/Core/FormBase.h"

#include "QtGUIComponents/Widgets/ExternalControllerManagerBase.h"
#include "TVNet/Core/Trace.h"
#include "TouchScreen/Core/FormContextMenu.h"
#include "TouchScreen/Core/FormHolder.h"
#include "TouchScreen/Core/MenuHandlerBase.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"

cFormBase::cFormBase(const cControlData& ControlData, QWidget* parent)
    : cTabLinkedSquishableWidget(parent, true, true), cControlData(ControlData)
{
    setStyleSheet(QStringLiteral("background-color: transparent"));
}

cFormBase::cFormBase(cFormBase* Parent) : cFormBase(*Parent, Parent) {}

// The queued widgets are the form's children or the layout's; only the menu
// is the form's own to delete. Widgets still on the dialog's layer come back
// to the form and go with it.
cFormBase::~cFormBase()
{
    delete mContextMenu;
    // The holder may already be going, so the dialog is found by the form's own screen.
    cUserInterfaceDialog* dialog = cUserInterfaceDialog::GetDialogForScreen(GetTouchScreenType());
    for (const QPointer<QWidget>& widget : qAsConst(mGlobalLayerWidgets))
    {
        if (widget != nullptr && dialog != nullptr && dialog->IsOnGlobalLayer(widget))
        {
            dialog->RemovingFromGlobalLayer(widget);
            ReturnToForm(widget);
        }
    }
}

void cFormBase::AddChildForm(cFormBase* Child)
{
    if (Child == nullptr || mChildForms.contains(Child))
    {
        return;
    }
    mChildForms.append(Child);
    Child->SetFormHolder(mFormHolder);
    if (mActiveChild == nullptr)
    {
        mActiveChild = Child;
    }
}

void cFormBase::RemoveChildForm(cFormBase* Child)
{
    if (Child == nullptr || !mChildForms.contains(Child))
    {
        return;
    }
    mChildForms.removeAll(Child);
    Child->SetFormHolder(nullptr);
    if (mActiveChild == Child)
    {
        mActiveChild = nullptr;
    }
}

void cFormBase::SetFormHolder(cFormHolder* Holder)
{
    mFormHolder = Holder;
    for (const QPointer<cFormBase>& child : qAsConst(mChildForms))
    {
        if (child != nullptr)
        {
            child->SetFormHolder(Holder);
        }
    }
}

bool cFormBase::IsVisibleForm() const
{
    return mFormHolder != nullptr && mShown && isVisible();
}

void cFormBase::UpdateActiveChildAndInform(cFormBase* Child)
{
    const bool visible = IsVisibleForm();
    if (mActiveChild != nullptr && visible)
    {
        mActiveChild->AboutToHideForm();
    }
    mActiveChild = Child;
    if (Child != nullptr && visible)
    {
        Child->AboutToShowForm();
        emit UpdateBookmarkStateForFormChangeSignal();
    }
}

QString cFormBase::GetHelpPath() const
{
    if (mActiveChild == nullptr)
    {
        return GetHelpKey();
    }
    return GetHelpKey() + QLatin1Char('/') + mActiveChild->GetHelpPath();
}

void cFormBase::FormCanClose(cMenuHandlerBase* Handler, int Index)
{
    if (mActiveChild != nullptr)
    {
        mActiveChild->FormCanClose(Handler, Index);
    }
    else if (Handler != nullptr)
    {
        Handler->SetCurrentForm(UBYTE(Index));
    }
}

void cFormBase::AboutToShowForm()
{
    emit AboutToShowFormSignal();
    mShown = true;
    if (mFormHolder != nullptr)
    {
        for (const sLayeredWidgetDetail& detail : qAsConst(mLocalLayerQueue))
        {
            emit mFormHolder->AddToLayer(detail);
        }
    }
    if (mContextMenu != nullptr)
    {
        ApplyContextMenuEnabled(mLocalLayerWidgetPresent ? false : ContextMenuWidgetEnabled());
    }
    if (mActiveChild != nullptr)
    {
        mActiveChild->AboutToShowForm();
    }
    if (mLocalLayerQueue.isEmpty() || mActiveChild == nullptr)
    {
        emit UpdateBookmarkStateForFormChangeSignal();
    }
}

void cFormBase::AboutToHideForm()
{
    emit AboutToHideFormSignal();
    mShown = false;
    if (cExternalControllerManagerBase* manager = GetExternalControllerManager())
    {
        manager->DisconnectCurrentWidget();
    }
    CloseListSelectionWidgets();
    if (mContextMenu != nullptr)
    {
        ApplyContextMenuEnabled(false);
    }
    for (const sLayeredWidgetDetail& detail : qAsConst(mLocalLayerQueue))
    {
        if (mFormHolder != nullptr)
        {
            emit mFormHolder->RemoveFromLayer(detail.mWidget);
        }
        ReturnToForm(detail.mWidget);
    }
    if (mActiveChild != nullptr)
    {
        mActiveChild->AboutToHideForm();
    }
}

void cFormBase::AddToLocalLayer(QWidget* Widget, QRect Location, eUILayer Layer, bool Blocking)
{
    if (Widget == nullptr)
    {
        return;
    }
    if (mFormHolder == nullptr)
    {
        TRACE_ERROR("\"%s\" - Request to AddToLocalLayer when mFormHolder is NULL in \"%s\"",
                    qPrintable(Widget->objectName()), qPrintable(objectName()));
        return;
    }
    for (int index = 0; index < mLocalLayerQueue.size(); ++index)
    {
        if (mLocalLayerQueue.at(index).mWidget == Widget)
        {
            emit mFormHolder->RemoveFromLayer(Widget);
            mLocalLayerQueue.removeAt(index);
            break;
        }
    }
    if (Blocking)
    {
        if (cExternalControllerManagerBase* manager = GetExternalControllerManager())
        {
            manager->DisconnectCurrentWidget();
        }
    }
    const sLayeredWidgetDetail detail{Widget, Location, int(Layer), Blocking};
    mLocalLayerQueue.append(detail);
    if (mContextMenu != nullptr && Widget != mContextMenu)
    {
        mLocalLayerWidgetPresent = true;
        ApplyContextMenuEnabled(false);
    }
    if (mShown)
    {
        emit mFormHolder->AddToLayer(detail);
    }
    else
    {
        ReturnToForm(Widget);
    }
}

void cFormBase::RemoveFromLocalLayer(QWidget* Widget)
{
    if (Widget == nullptr)
    {
        return;
    }
    if (mFormHolder == nullptr)
    {
        TRACE_ERROR("\"%s\" - Request to RemoveFromLocalLayer when mFormHolder is NULL in \"%s\"",
                    qPrintable(Widget->objectName()), qPrintable(objectName()));
        return;
    }
    for (int index = 0; index < mLocalLayerQueue.size(); ++index)
    {
        if (mLocalLayerQueue.at(index).mWidget == Widget)
        {
            mLocalLayerQueue.removeAt(index);
            break;
        }
    }
    emit mFormHolder->RemoveFromLayer(Widget);
    if (mContextMenu != nullptr && Widget != mContextMenu)
    {
        mLocalLayerWidgetPresent = false;
        ApplyContextMenuEnabled(ContextMenuWidgetEnabled());
    }
    ReturnToForm(Widget);
}

void cFormBase::AddToGlobalLayer(QWidget* Widget, QRect Location, eUILayer Layer, bool Blocking)
{
    if (Widget == nullptr)
    {
        return;
    }
    if (mFormHolder == nullptr)
    {
        TRACE_ERROR("Request to AddToGlobalLayer when mFormHolder is NULL");
        return;
    }
    if (Blocking)
    {
        if (cExternalControllerManagerBase* manager = GetExternalControllerManager())
        {
            manager->DisconnectCurrentWidget();
        }
    }
    if (!mGlobalLayerWidgets.contains(Widget))
    {
        mGlobalLayerWidgets.append(Widget);
    }
    mFormHolder->PublicAddToGlobalLayer({Widget, Location, int(Layer), Blocking});
}

void cFormBase::RemoveFromGlobalLayer(QWidget* Widget)
{
    if (Widget == nullptr)
    {
        return;
    }
    if (mFormHolder == nullptr)
    {
        TRACE_ERROR("Request to RemoveFromGlobalLayer when mFormHolder is NULL");
        return;
    }
    mGlobalLayerWidgets.removeAll(Widget);
    mFormHolder->PublicRemoveFromGlobalLayer(Widget);
    ReturnToForm(Widget);
}

bool cFormBase::IsOnLocalLayer(const QWidget* Widget) const
{
    for (const sLayeredWidgetDetail& detail : mLocalLayerQueue)
    {
        if (detail.mWidget == Widget)
        {
            return true;
        }
    }
    return false;
}

bool cFormBase::IsOnGlobalLayer(const QWidget* Widget) const
{
    const cUserInterfaceDialog* dialog = GetUserInterfaceDialog();
    return dialog != nullptr && dialog->IsOnGlobalLayer(Widget);
}

int cFormBase::ListSelectionWidgetParentWidth() const
{
    return mFormHolder != nullptr ? mFormHolder->width() : width();
}

int cFormBase::ListSelectionWidgetParentHeight() const
{
    return mFormHolder != nullptr ? mFormHolder->height() : height();
}

QRect cFormBase::GetContextMenuGeometry()
{
    return geometry();
}

QRect cFormBase::GetContextMenuSetupGeometry()
{
    return geometry();
}

// Help follows the topmost help-linked popup of the local layer, else the
// active child.
QObject* cFormBase::GetLinkedChild() const
{
    if (mLocalLayerQueue.isEmpty())
    {
        return mActiveChild.data();
    }
    QWidget* linked = nullptr;
    int linkedLayer = -1;
    for (const sLayeredWidgetDetail& detail : mLocalLayerQueue)
    {
        if (dynamic_cast<cHelpLinkedObject*>(detail.mWidget) != nullptr && detail.mLayer > linkedLayer)
        {
            linked = detail.mWidget;
            linkedLayer = detail.mLayer;
        }
    }
    return linked;
}

void cFormBase::SetContextMenuEnabled(bool Enabled)
{
    if (mContextMenu == nullptr || Enabled == mContextMenuEnabled)
    {
        return;
    }
    if (Enabled && mLocalLayerWidgetPresent)
    {
        // Stays off while a popup covers the form; removing it re-enables.
        return;
    }
    ApplyContextMenuEnabled(Enabled);
}

void cFormBase::ApplyContextMenuEnabled(bool Enabled)
{
    if (mContextMenu == nullptr || Enabled == mContextMenuEnabled)
    {
        return;
    }
    mContextMenuEnabled = Enabled;
    if (!Enabled)
    {
        if (!mContextMenu->IsClosed())
        {
            mContextMenuReopenPending = true;
            mContextMenu->ForceClose();
        }
    }
    else if (mContextMenuReopenPending)
    {
        mContextMenuReopenPending = false;
        mContextMenu->RequestOpen();
    }
}

bool cFormBase::ContextMenuWidgetEnabled() const
{
    return mContextMenu != nullptr && mContextMenu->isEnabled();
}

void cFormBase::SetContextMenu(cFormContextMenu* Menu)
{
    mContextMenu = Menu;
    if (Menu != nullptr)
    {
        connect(Menu, &QObject::destroyed, this, &cFormBase::FormContextMenuDeleted);
    }
}

QPoint cFormBase::GetFormHolderOffset() const
{
    return mapToGlobal(QPoint(0, 0)) - mFormHolder->mapToGlobal(QPoint(0, 0));
}

cUserInterfaceDialog* cFormBase::GetUserInterfaceDialog() const
{
    return mFormHolder != nullptr ? mFormHolder->GetUserIntefraceDialog() : nullptr;
}

void cFormBase::PopupResult(cPopupMessage* Source, eMessageResult Result)
{
    ActionPopupResult(Source, Result);
}

void cFormBase::FormContextMenuDeleted()
{
    mContextMenu = nullptr;
}

void cFormBase::SignalChangeForBookmark()
{
    emit UpdateBookmarkStateForFormChangeSignal();
}

void cFormBase::ReturnToForm(QWidget* Widget)
{
    Widget->hide();
    if (Widget->parentWidget() != this)
    {
        Widget->setParent(this);
    }
}
