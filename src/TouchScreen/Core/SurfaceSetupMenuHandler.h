#pragma once

#include "QZTCommon/TouchScreen/ScreenTypes.h"
#include "TouchScreen/Core/MenuHandlerBase.h"
#include "TouchScreen/Forms/Pages/SurfaceSetupForm.h"

// Serves the SurfaceSetup area: its form is made at construction.
class cSurfaceSetupMenuHandler : public cMenuHandlerBase
{
    Q_OBJECT

public:
    explicit cSurfaceSetupMenuHandler(cMenuHandlerParent* Parent);
    cFormHolder* GetCurrentForm() override;
    void ResetStateToDefault() override {}
    QList<sBookmarkCandidate> GetBookmarkCandidates() override;
    void GoToBookmark(QString Path, sChannelStripKey Key) override;
    bool CanGoToBookmark(QString Path, sChannelStripKey Key) override;
    QString GetCurrentFormPath() override;
    void SetScreenState(eScreenState State);
    void ConnectTFTBrightnessControl();
    cSurfaceSetupForm* GetSurfaceSetupForm();

private:
    void CreateSetupForm();

    cSurfaceSetupForm* mForm = nullptr;
};
