#pragma once

#include "QZTCommon/TouchScreen/ScreenTypes.h"
#include "TouchScreen/Core/MenuHandlerBase.h"
#include "TouchScreen/Forms/Pages/ParentMeteringForm.h"

// Serves the Metering area: its form is made on first use.
class cMeteringMenuHandler : public cMenuHandlerBase
{
    Q_OBJECT

public:
    explicit cMeteringMenuHandler(cMenuHandlerParent* Parent);
    cFormHolder* GetCurrentForm() override;
    void ResetStateToDefault() override {}
    QList<sBookmarkCandidate> GetBookmarkCandidates() override;
    void GoToBookmark(QString Path, sChannelStripKey Key) override;
    QString GetCurrentFormPath() override;
    cParentMeteringForm* GetParentMeteringForm();

private:
    void CreateMeteringForm();

    cParentMeteringForm* mForm = nullptr;
};
