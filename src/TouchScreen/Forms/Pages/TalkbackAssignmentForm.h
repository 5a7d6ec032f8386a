#pragma once

#include "TouchScreen/Forms/Pages/PlaceholderPageForm.h"

// Not finished: an empty panel with its title; the talkback assignment itself
// comes with the audio set-up screens.
class cTalkbackAssignmentForm : public cPlaceholderPageForm
{
    Q_OBJECT

public:
    cTalkbackAssignmentForm(const cControlData& ControlData, bool Large, QWidget* parent);

    void AboutToBeRemovedFromGlobalLayer() {}
};
