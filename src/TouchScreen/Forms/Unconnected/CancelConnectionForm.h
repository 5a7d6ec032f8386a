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
    cSwitchWidget* mCancelButton;
    bool mCancelRequested = false;
};
