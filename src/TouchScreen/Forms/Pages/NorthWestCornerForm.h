#pragma once

#include "TouchScreen/Forms/Pages/PlaceholderPageForm.h"

class cChannelIndicationToolbarWidget;

// Not finished: only the selected channel's tile; the scene indication and the
// go timer come with their screens.
class cNorthWestCornerForm : public cPlaceholderPageForm
{
    Q_OBJECT

public:
    cNorthWestCornerForm(const cControlData& ControlData, QWidget* parent);
    ~cNorthWestCornerForm() override;
    cChannelIndicationToolbarWidget* GetChannelToolbar() const { return mChannelToolbar; }
signals:
    void GoTimerStarted();
    void GoTimerComplete();
    void StartAnimateSceneIndication(bool Animate);

private:
    cChannelIndicationToolbarWidget* mChannelToolbar;
};
