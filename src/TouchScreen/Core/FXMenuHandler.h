#pragma once

#include "TouchScreen/Core/MenuHandlerBase.h"
#include "TouchScreen/Forms/Pages/FXForm.h"

// Serves the FX page: its holder is as wide as the FX area and holds the
// rack strip below it; the form is made on first use.
class cFXMenuHandler : public cMenuHandlerBase
{
    Q_OBJECT

public:
    explicit cFXMenuHandler(cMenuHandlerParent* Parent);

    cFormHolder* GetCurrentForm() override;
    void ResetStateToDefault() override {}
    QList<sBookmarkCandidate> GetBookmarkCandidates() override;
    void GoToBookmark(QString Path, sChannelStripKey Key) override;
    QString GetCurrentFormPath() override;

    static QSize CalculateFormSize();
    // Follows a change of the FX area's size.
    Q_INVOKABLE void Resize();
    cFXForm* GetFXForm();

private:
    void CreateFXForm();

    cFXForm* mForm = nullptr;
};
