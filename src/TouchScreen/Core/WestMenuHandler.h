#pragma once

#include "TouchScreen/Core/MenuHandlerBase.h"

// Serves the west column: the processing column on processing and unified
// screens, the scene list on the others; made on first use.
class cWestMenuHandler : public cMenuHandlerBase
{
    Q_OBJECT

public:
    explicit cWestMenuHandler(cMenuHandlerParent* Parent);

    // Null on a screen type outside the four.
    cFormHolder* GetCurrentForm() override;
    void ResetStateToDefault() override {}

private:
    void CreateForm();
};
