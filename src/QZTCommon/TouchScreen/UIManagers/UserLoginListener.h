#pragma once

#include "TVNet/Core/TVNetTypes.h"

// Told whether a login it asked for succeeded, before the login takes effect.
class cUserLoginListener
{
public:
    virtual ~cUserLoginListener() = default;
    virtual void LoginResult(UWORD UserID, bool Success) = 0;
};
