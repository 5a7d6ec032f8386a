#pragma once

#include "TouchScreen/Forms/Pages/PlaceholderPageForm.h"

// Not finished: an empty page with its title; the page's content comes with its own screens.
class cSurfaceSetupForm : public cPlaceholderPageForm
{
    Q_OBJECT

public:
    cSurfaceSetupForm(const cControlData& ControlData, QWidget* parent);
    void ConnectTFTBrightnessControl() { ++mBrightnessConnections; }
    int GetBrightnessConnections() const { return mBrightnessConnections; }

private:
    int mBrightnessConnections = 0;
};
