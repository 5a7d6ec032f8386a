#pragma once

#include "TouchScreen/Core/FormBase.h"

// The views of the event log page.
enum eEventFormType : int
{
    EVENT_FORM_HISTORY = 0,
    EVENT_FORM_DETAILED_EVENT_LOGS = 1
};

// The diagnostics page: the history of events or the detailed event logs.
// Not finished: it only knows which view is chosen and is an empty page;
// the logs, the options menu and copying logs to USB come with the utility
// set-up pages.
class cEventLogForm : public cFormBase
{
    Q_OBJECT

public:
    cEventLogForm(const cControlData& ControlData, QWidget* parent);

    // Any other value is traced and ignored.
    void ChangeFormType(eEventFormType FormType);
    eEventFormType GetFormType() const { return mFormType; }

private:
    static constexpr int FORM_WIDTH = 790;
    static constexpr int FORM_HEIGHT = 510;

    eEventFormType mFormType = EVENT_FORM_HISTORY;
};
