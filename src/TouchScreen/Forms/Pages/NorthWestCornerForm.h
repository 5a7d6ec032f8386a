#pragma once

#include "TouchScreen/Forms/Pages/PlaceholderPageForm.h"

// Not finished: an empty page with its title; the page's content comes with its own screens.
class cNorthWestCornerForm : public cPlaceholderPageForm
{
    Q_OBJECT

public:
    cNorthWestCornerForm(const cControlData& ControlData, QWidget* parent);
signals:
    void GoTimerStarted();
    void GoTimerComplete();
    void StartAnimateSceneIndication(bool Animate);
};
