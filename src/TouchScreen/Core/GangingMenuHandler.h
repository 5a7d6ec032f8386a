#pragma once

#include "QZTCommon/TouchScreen/ScreenTypes.h"
#include "TouchScreen/Core/MenuHandlerBase.h"
#include "TouchScreen/Forms/Pages/GangingForm.h"

// Serves the Ganging area: its form is made on first use.
class cGangingMenuHandler : public cMenuHandlerBase
{
    Q_OBJECT

public:
    explicit cGangingMenuHandler(cMenuHandlerParent* Parent);
    cFormHolder* GetCurrentForm() override;
    void ResetStateToDefault() override {}
    QList<sBookmarkCandidate> GetBookmarkCandidates() override;
    void GoToBookmark(QString Path, sChannelStripKey Key) override;
    QString GetCurrentFormPath() override;
    cGangingForm* GetGangingForm();

private:
    void CreateGangingForm();

    cGangingForm* mForm = nullptr;
};
