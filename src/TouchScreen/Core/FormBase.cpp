#include "TouchScreen/Core/FormBase.h"

#include "TVNet/Core/Trace.h"

#include <algorithm>

cFormBase::cFormBase(const cControlData& ControlData, QWidget* parent)
    : cSquishableWidget(parent), cControlData(ControlData)
{
}

cFormBase::~cFormBase()
{
    // A widget lent to the screen's global layer would otherwise outlive the
    // form that made it.
    for (const sLayerEntry& entry : qAsConst(mGlobalLayer))
    {
        if (entry.mWidget != nullptr && entry.mOriginalParent == this)
        {
            delete entry.mWidget;
        }
    }
}

void cFormBase::AddChildForm(cFormBase* Child)
{
    if (Child != nullptr && !mChildForms.contains(Child))
    {
        mChildForms.append(Child);
    }
}

void cFormBase::UpdateActiveChildAndInform(cFormBase* Child)
{
    mActiveChild = Child;
}

QString cFormBase::GetHelpPath() const
{
    if (mActiveChild == nullptr)
    {
        return GetHelpKey();
    }
    return GetHelpKey() + QLatin1Char('/') + mActiveChild->GetHelpPath();
}

void cFormBase::AboutToShowForm()
{
    mShowingForm = true;
}

void cFormBase::AboutToHideForm()
{
    mShowingForm = false;
}

void cFormBase::AddToLocalLayer(QWidget* Widget, QRect Location, eUILayer Layer, bool)
{
    AddToLayer(mLocalLayer, this, Widget, Location, Layer);
}

void cFormBase::RemoveFromLocalLayer(QWidget* Widget)
{
    RemoveFromLayer(mLocalLayer, Widget);
}

void cFormBase::AddToGlobalLayer(QWidget* Widget, QRect Location, eUILayer Layer, bool)
{
    AddToLayer(mGlobalLayer, window(), Widget, Location, Layer);
}

void cFormBase::RemoveFromGlobalLayer(QWidget* Widget)
{
    RemoveFromLayer(mGlobalLayer, Widget);
}

bool cFormBase::IsOnLocalLayer(const QWidget* Widget) const
{
    return FindEntry(mLocalLayer, Widget) >= 0;
}

bool cFormBase::IsOnGlobalLayer(const QWidget* Widget) const
{
    return FindEntry(mGlobalLayer, Widget) >= 0;
}

void cFormBase::PopupResult(cPopupMessage* Popup, eMessageResult Result)
{
    ActionPopupResult(Popup, Result);
}

void cFormBase::ActionPopupResult(cPopupMessage*, eMessageResult) {}

void cFormBase::AddToLayer(QList<sLayerEntry>& Entries, QWidget* Host, QWidget* Widget, QRect Location, eUILayer Layer)
{
    if (Widget == nullptr)
    {
        TRACE_ERROR("%s asked to show a null widget on layer %d", qPrintable(objectName()), int(Layer));
        return;
    }
    const int index = FindEntry(Entries, Widget);
    if (index >= 0)
    {
        Entries[index].mLayer = Layer;
    }
    else
    {
        Entries.append({Widget, Layer, Widget->parentWidget()});
    }
    if (Widget->parentWidget() != Host)
    {
        Widget->setParent(Host);
    }
    Widget->setGeometry(Location);
    Widget->show();
    Restack(Entries);
}

void cFormBase::RemoveFromLayer(QList<sLayerEntry>& Entries, QWidget* Widget)
{
    const int index = FindEntry(Entries, Widget);
    if (index < 0)
    {
        return;
    }
    const sLayerEntry entry = Entries.takeAt(index);
    Widget->hide();
    if (entry.mOriginalParent != nullptr && Widget->parentWidget() != entry.mOriginalParent)
    {
        Widget->setParent(entry.mOriginalParent);
    }
}

void cFormBase::Restack(QList<sLayerEntry>& Entries)
{
    std::stable_sort(Entries.begin(), Entries.end(),
                     [](const sLayerEntry& a, const sLayerEntry& b) { return a.mLayer < b.mLayer; });
    for (const sLayerEntry& entry : qAsConst(Entries))
    {
        if (entry.mWidget != nullptr)
        {
            entry.mWidget->raise();
        }
    }
}

int cFormBase::FindEntry(const QList<sLayerEntry>& Entries, const QWidget* Widget)
{
    for (int index = 0; index < Entries.size(); ++index)
    {
        if (Entries.at(index).mWidget == Widget)
        {
            return index;
        }
    }
    return -1;
}
