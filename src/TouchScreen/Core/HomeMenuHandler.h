#pragma once

#include "TouchScreen/Core/MenuHandlerBase.h"

class cFormBase;

// Serves the home page: the no-selection splash on a processing screen, the
// home screen elsewhere; made at construction.
// Not finished: the home screen's event log aggregator and its system
// information panel come with the event log aggregator.
class cHomeMenuHandler : public cMenuHandlerBase
{
    Q_OBJECT

public:
    explicit cHomeMenuHandler(cMenuHandlerParent* Parent);

    cFormHolder* GetCurrentForm() override { return GetFormHolder(); }
    void ResetStateToDefault() override {}

private:
    void CreateHomeForm();
};
