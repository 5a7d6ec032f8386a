#pragma once

#include "QZTCommon/TouchScreen/ScreenTypes.h"
#include "TouchScreen/Core/MenuHandlerBase.h"
#include "TouchScreen/Forms/Pages/RoutingForm.h"

// Serves the Routing area: its form is made at construction.
class cRoutingMenuHandler : public cMenuHandlerBase
{
    Q_OBJECT

public:
    explicit cRoutingMenuHandler(cMenuHandlerParent* Parent);
    cFormHolder* GetCurrentForm() override;
    void ResetStateToDefault() override {}
    QList<sBookmarkCandidate> GetBookmarkCandidates() override;
    void GoToBookmark(QString Path, sChannelStripKey Key) override;
    QString GetCurrentFormPath() override;
    void ShowDCAOptions();
    cRoutingForm* GetRoutingForm();

private:
    void CreateRoutingForm();

    cRoutingForm* mForm = nullptr;
};
