#pragma once

#include "TouchScreen/Forms/Pages/PlaceholderPageForm.h"

// Not finished: an empty page with its title; the page's content comes with its own screens.
class cFXForm : public cPlaceholderPageForm
{
    Q_OBJECT

public:
    cFXForm(const cControlData& ControlData, QWidget* parent);
    // The FX rack screen switches to the unit.
    void FXUnitSelected(unsigned char Unit, bool Shown)
    {
        mSelectedUnit = Unit;
        mSelectedShown = Shown;
    }
    int GetSelectedUnit() const { return mSelectedUnit; }
    bool GetSelectedShown() const { return mSelectedShown; }

private:
    int mSelectedUnit = -1;
    bool mSelectedShown = false;
};
