#pragma once

#include "TouchScreen/Forms/Unconnected/SplashScreenBase.h"

class cSwitchWidget;

// The splash with a "Cancel Connection" button, while a connection attempt
// can still be abandoned. One cancel request per form.
class cCancelConnectionForm : public cSplashScreenBase
{
    Q_OBJECT

public:
    explicit cCancelConnectionForm(QWidget* parent);

private slots:
    void CancelPressed();

private:
    static constexpr int BUTTON_WIDTH = 200;
    static constexpr int BUTTON_TOP = 590;
    static constexpr int BUTTON_HEIGHT = 30;

    cSwitchWidget* mCancelButton;
    bool mCancelRequested = false;
};
