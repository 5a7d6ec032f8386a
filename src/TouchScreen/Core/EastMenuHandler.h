#pragma once

#include "QZTCommon/TouchScreen/ScreenTypes.h"
#include "TouchScreen/Core/MenuHandlerBase.h"
#include "TouchScreen/Forms/Pages/EastComponentForm.h"

// Serves the East area: its form is made on first use.
class cEastMenuHandler : public cMenuHandlerBase
{
    Q_OBJECT

public:
    explicit cEastMenuHandler(cMenuHandlerParent* Parent);
    cFormHolder* GetCurrentForm() override;
    void ResetStateToDefault() override {}
    cEastComponentForm* GetEastComponentForm();

private:
    void CreateForm();

    cEastComponentForm* mForm = nullptr;
};
