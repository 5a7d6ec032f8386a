#pragma once

#include "TouchScreen/Forms/Pages/PlaceholderPageForm.h"

// Not finished: an empty column at its geometry; the scene list comes with the scenes screens.
class cEastWestSettingsSceneList : public cPlaceholderPageForm
{
    Q_OBJECT

public:
    cEastWestSettingsSceneList(bool East, bool Large, QRect Geometry, QString Style, const char* Name,
                               const cControlData& ControlData, QWidget* parent);
};
