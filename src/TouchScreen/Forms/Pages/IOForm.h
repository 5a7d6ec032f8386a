#pragma once

#include "TouchScreen/Forms/Pages/PlaceholderPageForm.h"

// Not finished: an empty page with its title; the page's content comes with its own screens.
class cIOForm : public cPlaceholderPageForm
{
    Q_OBJECT

public:
    cIOForm(const cControlData& ControlData, QWidget* parent);
    Q_INVOKABLE void InitFullScreen() { mFullScreenInitialised = true; }
    bool IsFullScreenInitialised() const { return mFullScreenInitialised; }

private:
    void CreateSetupMenuPopup();
    bool mFullScreenInitialised = false;
};
