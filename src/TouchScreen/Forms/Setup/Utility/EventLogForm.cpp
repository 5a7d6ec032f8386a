#include "TouchScreen/Forms/Setup/Utility/EventLogForm.h"

#include "TVNet/Core/Trace.h"
#include "TouchScreen/Core/QZTScreenScaling.h"

cEventLogForm::cEventLogForm(const cControlData& ControlData, QWidget* parent) : cFormBase(ControlData, parent)
{
    setObjectName(QStringLiteral("EventLogForm"));
    setFixedSize(cQZTScreenScaling::GetScaledGeometry(0, 0, FORM_WIDTH, FORM_HEIGHT).size());
}

void cEventLogForm::ChangeFormType(eEventFormType FormType)
{
    if (FormType != EVENT_FORM_HISTORY && FormType != EVENT_FORM_DETAILED_EVENT_LOGS)
    {
        TRACE_ERROR("Unknown event form type %d", int(FormType));
        return;
    }
    mFormType = FormType;
}
