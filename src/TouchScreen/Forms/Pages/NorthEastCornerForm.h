#pragma once

#include "TouchScreen/Forms/Pages/PlaceholderPageForm.h"

// Not finished: an empty page with its title; the page's content comes with its own screens.
class cNorthEastCornerForm : public cPlaceholderPageForm
{
    Q_OBJECT

public:
    cNorthEastCornerForm(const cControlData& ControlData, QWidget* parent);
public slots:
    void GoTimerStarted() {}
    void GoTimerComplete() {}
    void AnimateSceneIndication(bool) {}
};
