#include "TouchScreen/Core/FormHolder.h"

#include "TVNet/Core/Trace.h"
#include "TouchScreen/Core/FormBase.h"

cFormHolder::cFormHolder(const cControlData& ControlData, cFormBase* Form, QSize Size, QWidget* parent)
    : cSquishableWidget(parent), cControlData(ControlData), mForm(Form)
{
    setFixedSize(Size);
    if (mForm == nullptr)
    {
        TRACE_ERROR("Form holder given no form");
        return;
    }
    mForm->setParent(this);
    mForm->SetFormHolder(this);
    mForm->show();
}

void cFormHolder::AboutToShowForm()
{
    if (mForm != nullptr)
    {
        mForm->AboutToShowForm();
    }
}
