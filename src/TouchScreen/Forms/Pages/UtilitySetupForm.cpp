#include "TouchScreen/Forms/Pages/UtilitySetupForm.h"

cUtilitySetupForm::cUtilitySetupForm(const cControlData& ControlData, cEventLogForm* EventLogForm, QWidget* parent)
    : cPlaceholderPageForm(QStringLiteral("Utility Setup"), ControlData, parent), mEventLogForm(EventLogForm)
{
    setObjectName(QStringLiteral("UtilitySetupForm"));
}
