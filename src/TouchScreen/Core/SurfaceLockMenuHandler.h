#pragma once

#include "TouchScreen/Core/MenuHandlerBase.h"

// Serves the full-screen lock form shown while the surface is locked; made at construction.
class cSurfaceLockMenuHandler : public cMenuHandlerBase
{
    Q_OBJECT

public:
    explicit cSurfaceLockMenuHandler(cMenuHandlerParent* Parent);

    cFormHolder* GetCurrentForm() override { return GetFormHolder(); }
    void ResetStateToDefault() override {}
};
