#pragma once

#include "TouchScreen/Forms/Pages/PlaceholderPageForm.h"

// Not finished: an empty page with its title; the page's content comes with its own screens.
class cSouthForm : public cPlaceholderPageForm
{
    Q_OBJECT

public:
    cSouthForm(const cControlData& ControlData, QWidget* parent);
};
