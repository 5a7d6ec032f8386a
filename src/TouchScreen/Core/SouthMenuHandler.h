#pragma once

#include "QZTCommon/TouchScreen/ScreenTypes.h"
#include "TouchScreen/Core/MenuHandlerBase.h"
#include "TouchScreen/Forms/Pages/SouthForm.h"

// Serves the South area: its form is made on first use.
class cSouthMenuHandler : public cMenuHandlerBase
{
    Q_OBJECT

public:
    explicit cSouthMenuHandler(cMenuHandlerParent* Parent);
    cFormHolder* GetCurrentForm() override;
    void ResetStateToDefault() override {}
    cSouthForm* GetSouthForm();

private:
    void CreateForm();

    cSouthForm* mForm = nullptr;
};
