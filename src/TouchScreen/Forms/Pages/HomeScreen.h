#pragma once

#include "TouchScreen/Forms/Pages/PlaceholderPageForm.h"

class cSystemInfoPanel;

// Not finished: an empty page with its title and its system information
// panel; the page's content comes with its own screens.
class cHomeScreen : public cPlaceholderPageForm
{
    Q_OBJECT

public:
    cHomeScreen(const cControlData& ControlData, QWidget* parent);

    cSystemInfoPanel* GetSystemInfoPanel() const { return mSystemInfoPanel; }

private:
    cSystemInfoPanel* mSystemInfoPanel;
};
