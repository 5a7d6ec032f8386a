#pragma once

#include "TouchScreen/Forms/Pages/PlaceholderPageForm.h"

class cMixChannelIndicationToolbarWidget;

// Not finished: only the mix tile; the scene indication and the go timer come
// with their screens.
class cNorthEastCornerForm : public cPlaceholderPageForm
{
    Q_OBJECT

public:
    cNorthEastCornerForm(const cControlData& ControlData, QWidget* parent);
    cMixChannelIndicationToolbarWidget* GetMixToolbar() const { return mMixToolbar; }
public slots:
    void GoTimerStarted() {}
    void GoTimerComplete() {}
    void AnimateSceneIndication(bool) {}

private:
    cMixChannelIndicationToolbarWidget* mMixToolbar;
};
