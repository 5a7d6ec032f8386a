#pragma once

#include "QZTCommon/TouchScreen/ScreenTypes.h"
#include "TouchScreen/Core/MenuHandlerBase.h"
#include "TouchScreen/Forms/Pages/ScenesTabForm.h"

// Serves the Scenes area: its form is made on first use.
class cScenesMenuHandler : public cMenuHandlerBase
{
    Q_OBJECT

public:
    explicit cScenesMenuHandler(cMenuHandlerParent* Parent);
    cFormHolder* GetCurrentForm() override;
    void ResetStateToDefault() override {}
    QList<sBookmarkCandidate> GetBookmarkCandidates() override;
    void GoToBookmark(QString Path, sChannelStripKey Key) override;
    bool CanGoToBookmark(QString Path, sChannelStripKey Key) override;
    QString GetCurrentFormPath() override;
    void SetScreenState(eScreenState State);
    cScenesTabForm* GetScenesTabForm();

private:
    void CreateScenesForm();

    cScenesTabForm* mForm = nullptr;
};
