#pragma once

#include "TouchScreen/Forms/Pages/PlaceholderPageForm.h"

class cEventLogForm;

// Not finished: an empty page with its title that keeps the event-log form it
// shows; the page's content comes with its own screens.
class cUtilitySetupForm : public cPlaceholderPageForm
{
    Q_OBJECT

public:
    cUtilitySetupForm(const cControlData& ControlData, cEventLogForm* EventLogForm, QWidget* parent);

    cEventLogForm* GetEventLogForm() const { return mEventLogForm; }

private:
    cEventLogForm* mEventLogForm;
};
