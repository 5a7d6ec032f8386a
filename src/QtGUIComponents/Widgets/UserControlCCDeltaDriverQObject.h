#pragma once

#include "QZTCommon/TVCCValueInterpreterQObject.h"
#include "TVNet/Core/ContinuousControllerWithDeltaDriver.h"

// Not finished: the control's word is kept here and the control makes no
// movements of its own until the widget toolkit's controls drag it. Every word
// read or written goes to the value interpreter, on the dispatcher thread.
class cUserControlCCDeltaDriverQObject : public cTVCCValueInterpreterQObject,
                                         public cContinuousControllerWithDeltaDriver
{
    Q_OBJECT

public:
    cUserControlCCDeltaDriverQObject(const char* Name, UWORD Minimum, UWORD Maximum, bool LevelType, bool Create,
                                     const cTVCCFormat* Format, QObject* parent = nullptr);

    UBYTE ReadControllerTouched() override { return 0; }
    UWORD ReadControllerValue() override;
    void WriteControllerValue(UWORD value) override;
    SWORD ReadControllerDelta() override { return 0; }
    // Moves the word by the delta, held within the range.
    void WriteControllerDelta(SWORD delta) override;

private:
    UWORD mControlValue;
};
