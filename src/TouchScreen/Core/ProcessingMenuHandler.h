#pragma once

#include "QZTCommon/TouchScreen/ScreenTypes.h"
#include "TouchScreen/Core/MenuHandlerBase.h"
#include "TouchScreen/Forms/Pages/ProcessingForm.h"

// Serves the processing page of the selected channel; the form is made at
// construction and shows its active tab whenever it is asked for again.
class cProcessingMenuHandler : public cMenuHandlerBase
{
    Q_OBJECT

public:
    explicit cProcessingMenuHandler(cMenuHandlerParent* Parent);

    cFormHolder* GetCurrentForm() override;
    void ResetStateToDefault() override {}
    QList<sBookmarkCandidate> GetBookmarkCandidates() override;
    void GoToBookmark(QString Path, sChannelStripKey Key) override;
    QString GetCurrentFormPath() override;
    void SetScreenState(eScreenState State);
    cProcessingForm* GetProcessingForm();

private:
    void CreateProcessingForm();

    cProcessingForm* mForm = nullptr;
};
