#pragma once

#include "QZTCommon/TouchScreen/ScreenTypes.h"
#include "TouchScreen/Core/ControlData.h"

class cFormHolder;

// What shows a menu handler's holders: the screen's dialog.
class cMenuHandlerParent : public cControlData
{
public:
    explicit cMenuHandlerParent(const cControlData& ControlData) : cControlData(ControlData) {}

    virtual void ShowForm(cFormHolder* Holder, eFormPosition Position) = 0;
};
