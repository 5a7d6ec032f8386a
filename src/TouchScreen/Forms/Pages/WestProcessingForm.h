#pragma once

#include "TouchScreen/Forms/Pages/PlaceholderPageForm.h"

// Not finished: an empty page with its title; the page's content comes with its own screens.
class cWestProcessingForm : public cPlaceholderPageForm
{
    Q_OBJECT

public:
    cWestProcessingForm(const cControlData& ControlData, QWidget* parent);
    void Init() {}
};
