#pragma once

#include "TouchScreen/Core/MenuHandlerBase.h"

// Serves the full-screen login: the login form on settings and unified
// screens, the splash picture on the others; made at construction.
class cLoginMenuHandler : public cMenuHandlerBase
{
    Q_OBJECT

public:
    explicit cLoginMenuHandler(cMenuHandlerParent* Parent);

    // Null on a screen type outside the four.
    cFormHolder* GetCurrentForm() override { return GetFormHolder(); }
    void ResetStateToDefault() override {}

private:
    void CreateLoginForm();
};
