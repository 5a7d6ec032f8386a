#include "TouchScreen/Core/FormBase.h"

#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"
#include "TVNet/Core/Trace.h"

cFormBase::cFormBase(const cControlData& ControlData, QWidget* parent)
    : cSquishableWidget(parent, true, true), cControlData(ControlData)
{
}

cFormBase::~cFormBase()
{
    // A widget lent to the screen's global layer would otherwise outlive the
    // form that made it.
    const QList<QWidget*> lent = mOriginalParents.keys();
    for (QWidget* widget : lent)
    {
        if (mOriginalParents.value(widget) == this && mGlobalLayers != nullptr && mGlobalLayers->Contains(widget))
        {
            mGlobalLayers->RemoveFromLayer(widget);
            delete widget;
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

void cFormBase::AddToLocalLayer(QWidget* Widget, QRect Location, eUILayer Layer, bool Blocking)
{
    if (mLocalLayers == nullptr)
    {
        mLocalLayers = std::make_unique<cLayeredWidgetLayout>(rect(), this, false);
    }
    AddToLayer(*mLocalLayers, Widget, Location, Layer, Blocking);
}

void cFormBase::RemoveFromLocalLayer(QWidget* Widget)
{
    RemoveFromLayer(mLocalLayers.get(), Widget);
}

void cFormBase::AddToGlobalLayer(QWidget* Widget, QRect Location, eUILayer Layer, bool Blocking)
{
    if (mGlobalLayers == nullptr)
    {
        mGlobalLayers = std::make_unique<cLayeredWidgetLayout>(window()->rect(), window(), false);
    }
    AddToLayer(*mGlobalLayers, Widget, Location, Layer, Blocking);
}

void cFormBase::RemoveFromGlobalLayer(QWidget* Widget)
{
    RemoveFromLayer(mGlobalLayers.get(), Widget);
}

bool cFormBase::IsOnLocalLayer(const QWidget* Widget) const
{
    return mLocalLayers != nullptr && mLocalLayers->Contains(Widget);
}

bool cFormBase::IsOnGlobalLayer(const QWidget* Widget) const
{
    return mGlobalLayers != nullptr && mGlobalLayers->Contains(Widget);
}

void cFormBase::PopupResult(cPopupMessage* Popup, eMessageResult Result)
{
    ActionPopupResult(Popup, Result);
}

void cFormBase::ActionPopupResult(cPopupMessage*, eMessageResult) {}

void cFormBase::AddToLayer(cLayeredWidgetLayout& Layers, QWidget* Widget, QRect Location, eUILayer Layer, bool Blocking)
{
    if (Widget == nullptr)
    {
        TRACE_ERROR("%s asked to show a null widget on layer %d", qPrintable(objectName()), int(Layer));
        return;
    }
    if (Layers.Contains(Widget))
    {
        Layers.RemoveFromLayer(Widget);
    }
    else
    {
        mOriginalParents.insert(Widget, Widget->parentWidget());
    }
    Layers.AddToLayer({Widget, Location, int(Layer), Blocking});
}

void cFormBase::RemoveFromLayer(cLayeredWidgetLayout* Layers, QWidget* Widget)
{
    if (Layers == nullptr || !Layers->Contains(Widget))
    {
        return;
    }
    Layers->RemoveFromLayer(Widget);
    const QPointer<QWidget> original = mOriginalParents.take(Widget);
    if (original != nullptr && Widget->parentWidget() != original)
    {
        Widget->setParent(original);
    }
}
