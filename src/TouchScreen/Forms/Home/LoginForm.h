#pragma once

#include "TouchScreen/Core/FormBase.h"

// The login page: choose a user and enter the password.
// Not finished: it only opens; the user list, the password keyboard and the
// login through the user-profile manager come with the home and login forms.
class cLoginForm : public cFormBase
{
    Q_OBJECT

public:
    cLoginForm(bool LargeScreen, bool Closable, const QString& Name, const cControlData& ControlData,
               cFormBase* parent);

    void Open();
    bool IsOpen() const { return mOpen; }

private:
    bool mOpen = false;
};
