#pragma once

#include "QZTCommon/TouchScreen/ScreenTypes.h"
#include "TouchScreen/Core/MenuHandlerBase.h"
#include "TouchScreen/Forms/Pages/IOForm.h"

// Serves the I/O page, full screen. The form made at construction sets up
// its full-screen view once it is built into the dialog; one made later does
// so at once.
class cOutputsMenuHandler : public cMenuHandlerBase
{
    Q_OBJECT

public:
    explicit cOutputsMenuHandler(cMenuHandlerParent* Parent);

    cFormHolder* GetCurrentForm() override;
    void ResetStateToDefault() override {}
    QList<sBookmarkCandidate> GetBookmarkCandidates() override;
    void GoToBookmark(QString Path, sChannelStripKey Key) override;
    QString GetCurrentFormPath() override;
    void SetScreenState(eScreenState State);
    cIOForm* GetIOForm();

private:
    void CreateOutputsForm(bool QueuedInit);

    cIOForm* mForm = nullptr;
};
