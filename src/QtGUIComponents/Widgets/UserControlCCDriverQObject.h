#pragma once

#include "QZTCommon/TVCCValueInterpreterQObject.h"
#include "TVNet/Core/ContinuousControllerDriver.h"

// Not finished: the control's word is kept here until the widget toolkit's
// controls draw and drag it. Every word read or written goes to the value
// interpreter, on the dispatcher thread.
class cUserControlCCDriverQObject : public cTVCCValueInterpreterQObject, public cContinuousControllerDriver
{
    Q_OBJECT

public:
    cUserControlCCDriverQObject(const char* Name, UWORD Minimum, UWORD Maximum, bool LevelType, bool Create,
                                const cTVCCFormat* Format, QObject* parent = nullptr);

    UBYTE ReadControllerTouched() override { return 0; }
    UWORD ReadControllerValue() override;
    void WriteControllerValue(UWORD value) override;

private:
    UWORD mControlValue;
};
