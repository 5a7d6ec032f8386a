#pragma once

#include "QZTCommon/TouchScreen/ScreenTypes.h"
#include "TouchScreen/Core/MenuHandlerBase.h"
#include "TouchScreen/Forms/Pages/MixrackSetupForm.h"

// Serves the MixrackSetup area: its form is made at construction.
class cMixrackSetupMenuHandler : public cMenuHandlerBase
{
    Q_OBJECT

public:
    explicit cMixrackSetupMenuHandler(cMenuHandlerParent* Parent);
    cFormHolder* GetCurrentForm() override;
    void ResetStateToDefault() override {}
    QList<sBookmarkCandidate> GetBookmarkCandidates() override;
    void GoToBookmark(QString Path, sChannelStripKey Key) override;
    QString GetCurrentFormPath() override;
    void SetScreenState(eScreenState State);
    cMixrackSetupForm* GetMixrackSetupForm();

private:
    void CreateSetupForm();

    cMixrackSetupForm* mForm = nullptr;
};
