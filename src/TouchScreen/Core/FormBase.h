#pragma once

#include "QZTCommon/QZTDefines.h"
#include "QZTQtGUIComponents/LayeredParent.h"
#include "QtGUIComponents/Widgets/HelpLinkedObject.h"
#include "QtGUIComponents/Widgets/SquishableWidget.h"
#include "TouchScreen/Core/ControlData.h"

#include <QHash>
#include <QList>
#include <QPointer>

#include <memory>

class cFormHolder;
class cLayeredWidgetLayout;
class cPopupMessage;

// The base of every touch-screen form: its child forms, the active child that
// the help path follows, and the local and global UI layers its popups and
// keyboards are shown on. Forms prefix their widgets' names in the GUI
// automation tool's object maps.
// Not finished: tabs and list selection come with the touch-screen shell.
class cFormBase : public cSquishableWidget, public cControlData, public cLayeredParent, public cHelpLinkedObject
{
    Q_OBJECT

public:
    cFormBase(const cControlData& ControlData, QWidget* parent);
    ~cFormBase() override;

    void AddChildForm(cFormBase* Child);
    // Null clears the active child.
    void UpdateActiveChildAndInform(cFormBase* Child);
    cFormBase* GetActiveChild() const { return mActiveChild; }
    // The help keys from this form down its active children, joined by "/".
    QString GetHelpPath() const;

    virtual void AboutToShowForm();
    virtual void AboutToHideForm();
    bool IsShowingForm() const { return mShowingForm; }

    void SetFormHolder(cFormHolder* Holder) { mFormHolder = Holder; }
    cFormHolder* GetFormHolder() const { return mFormHolder; }

    void AddToLocalLayer(QWidget* Widget, QRect Location, eUILayer Layer, bool Blocking) override;
    void RemoveFromLocalLayer(QWidget* Widget) override;
    void AddToGlobalLayer(QWidget* Widget, QRect Location, eUILayer Layer, bool Blocking) override;
    void RemoveFromGlobalLayer(QWidget* Widget) override;
    bool IsOnLocalLayer(const QWidget* Widget) const;
    bool IsOnGlobalLayer(const QWidget* Widget) const;

public slots:
    void PopupResult(cPopupMessage* Popup, eMessageResult Result);

protected:
    virtual void ActionPopupResult(cPopupMessage* Popup, eMessageResult Result);

private:
    void AddToLayer(cLayeredWidgetLayout& Layers, QWidget* Widget, QRect Location, eUILayer Layer, bool Blocking);
    void RemoveFromLayer(cLayeredWidgetLayout* Layers, QWidget* Widget);

    QList<cFormBase*> mChildForms;
    QPointer<cFormBase> mActiveChild;
    cFormHolder* mFormHolder = nullptr;
    bool mShowingForm = false;
    // Made on first use: the global one over the window the form is in then.
    std::unique_ptr<cLayeredWidgetLayout> mLocalLayers;
    std::unique_ptr<cLayeredWidgetLayout> mGlobalLayers;
    // Where a layered widget came from, so that it goes back there.
    QHash<QWidget*, QPointer<QWidget>> mOriginalParents;
};
