#pragma once

#include "QZTCommon/TouchScreen/ScreenTypes.h"
#include "TouchScreen/Core/MenuHandlerBase.h"
#include "TouchScreen/Forms/Pages/UtilitySetupForm.h"

class cEventLogForm;

// Serves the utility set-up page, which shows the dialog's event-log form;
// made at construction.
class cUtilitySetupMenuHandler : public cMenuHandlerBase
{
    Q_OBJECT

public:
    // The event-log form may be null.
    cUtilitySetupMenuHandler(cMenuHandlerParent* Parent, cEventLogForm* EventLogForm);

    cFormHolder* GetCurrentForm() override;
    void ResetStateToDefault() override {}
    QList<sBookmarkCandidate> GetBookmarkCandidates() override;
    void GoToBookmark(QString Path, sChannelStripKey Key) override;
    QString GetCurrentFormPath() override;
    void SetScreenState(eScreenState State);
    cUtilitySetupForm* GetUtilitySetupForm();

private:
    void CreateSetupForm();

    cEventLogForm* mEventLogForm;
    cUtilitySetupForm* mForm = nullptr;
};
