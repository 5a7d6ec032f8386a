#include "TouchScreen/Core/FormHolder.h"

#include "QtGUIComponents/Widgets/DragAndDropFramework.h"
#include "QtGUIComponents/Widgets/UIUtility.h"
#include "TVNet/Core/Trace.h"
#include "TouchScreen/Core/FormBase.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"

cFormHolder::cFormHolder(const cControlData& ControlData, cFormBase* Form, QSize Size, QWidget* parent)
    : cSquishableWidget(parent, false, false), cControlData(ControlData), mForm(Form),
      mLayout(new cLayeredWidgetLayout(QRect(QPoint(0, 0), Size), this))
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFixedSize(Size);
    if (mForm != nullptr)
    {
        mLayout->SetBaseWidget(mForm);
    }
    connect(this, &cFormHolder::AddToLayer, this, &cFormHolder::AddingToLayer);
    connect(this, &cFormHolder::RemoveFromLayer, this, &cFormHolder::RemoveingFromLayer);
    if (mForm != nullptr)
    {
        mForm->SetFormHolder(this);
    }
    cUIUtility::SetTransparent(this);
}

// The form calls back into its holder as it goes, so it goes while this is
// still a holder, before the widget base deletes the remaining children.
cFormHolder::~cFormHolder()
{
    qDeleteAll(findChildren<cFormBase*>(QString(), Qt::FindDirectChildrenOnly));
}

void cFormHolder::Resize(QSize Size)
{
    setFixedSize(Size);
}

void cFormHolder::FormCanClose(cMenuHandlerBase* Handler, int Index)
{
    if (mForm != nullptr)
    {
        mForm->FormCanClose(Handler, Index);
    }
}

void cFormHolder::AboutToHideForm()
{
    if (mForm != nullptr)
    {
        mForm->AboutToHideForm();
    }
}

void cFormHolder::AboutToShowForm()
{
    if (mForm != nullptr)
    {
        mForm->AboutToShowForm();
    }
}

void cFormHolder::AboutToAnimateForm()
{
    if (mForm != nullptr)
    {
        mForm->AboutToAnimateForm();
    }
}

void cFormHolder::InstallDragAndDropFramework(cDragAndDropFramework* Framework) const
{
    if (Framework != nullptr)
    {
        Framework->SetLayeredWidgetLayout(mLayout);
    }
}

void cFormHolder::AddingToLayer(sLayeredWidgetDetail LayeredWidgetDetail)
{
    mLayout->AddToLayer(LayeredWidgetDetail);
}

void cFormHolder::RemoveingFromLayer(QWidget* Widget)
{
    mLayout->RemoveFromLayer(Widget);
}

void cFormHolder::PublicAddToLayer(sLayeredWidgetDetail Detail)
{
    emit AddToLayer(Detail);
}

void cFormHolder::PublicRemoveFromLayer(QWidget* Widget)
{
    emit RemoveFromLayer(Widget);
}

void cFormHolder::PublicAddToGlobalLayer(sLayeredWidgetDetail Detail)
{
    cUserInterfaceDialog* dialog = GetUserIntefraceDialog();
    if (dialog == nullptr)
    {
        TRACE_ERROR("Request to AddToGlobalLayer when user interface dialog is NULL");
        return;
    }
    dialog->PublicAddToGlobalLayer(Detail);
}

void cFormHolder::PublicRemoveFromGlobalLayer(QWidget* Widget)
{
    cUserInterfaceDialog* dialog = GetUserIntefraceDialog();
    if (dialog == nullptr)
    {
        TRACE_ERROR("Request to RemoveFromGlobalLayer when user interface dialog is NULL");
        return;
    }
    dialog->PublicRemoveFromGlobalLayer(Widget);
}

cUserInterfaceDialog* cFormHolder::GetUserIntefraceDialog() const
{
    return cUserInterfaceDialog::GetDialogForScreen(GetTouchScreenType());
}
