#pragma once

#include "QZTCommon/QZTDefines.h"
#include "QZTQtGUIComponents/LayeredParent.h"
#include "QtGUIComponents/Widgets/HelpLinkedObject.h"
#include "QtGUIComponents/Widgets/SquishableWidget.h"
#include "TouchScreen/Core/ControlData.h"

#include <QList>
#include <QPointer>

class cFormHolder;
class cPopupMessage;

// The base of every touch-screen form: its child forms, the active child that
// the help path follows, and the local and global UI layers its popups and
// keyboards are shown on.
// Not finished: layers stack their widgets by layer number but draw no
// blocking backdrop; tabs and list selection come with the touch-screen shell.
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
    struct sLayerEntry
    {
        QPointer<QWidget> mWidget;
        eUILayer mLayer;
        // Where a global-layer widget came from, so that it goes back there.
        QPointer<QWidget> mOriginalParent;
    };

    void AddToLayer(QList<sLayerEntry>& Entries, QWidget* Host, QWidget* Widget, QRect Location, eUILayer Layer);
    void RemoveFromLayer(QList<sLayerEntry>& Entries, QWidget* Widget);
    static void Restack(QList<sLayerEntry>& Entries);
    static int FindEntry(const QList<sLayerEntry>& Entries, const QWidget* Widget);

    QList<cFormBase*> mChildForms;
    QPointer<cFormBase> mActiveChild;
    cFormHolder* mFormHolder = nullptr;
    bool mShowingForm = false;
    QList<sLayerEntry> mLocalLayer;
    QList<sLayerEntry> mGlobalLayer;
};
