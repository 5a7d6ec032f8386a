#include "TouchScreen/Forms/Pages/TalkbackAssignmentForm.h"

cTalkbackAssignmentForm::cTalkbackAssignmentForm(const cControlData& ControlData, bool, QWidget* parent)
    : cPlaceholderPageForm(QStringLiteral("Talkback Assignment"), ControlData, parent)
{
    setObjectName(QStringLiteral("TalkbackAssignmentForm"));
}
