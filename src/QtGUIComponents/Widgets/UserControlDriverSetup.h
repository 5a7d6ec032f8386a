#pragma once

#include "QZTCommon/ExternalControllerManagerInterface.h"

class cExternalControllerManagerBase;
class cNetObject;
class cTVCCValueInterpreterQObject;
class cUserControl;

// The set-up every user-control driver shares: the control takes the object's
// name, and with a manager the encoder may be handed to the control.
void BindUserControl(cTVCCValueInterpreterQObject* Interpreter, cUserControl* Control, const char* Name,
                     const cNetObject* Object, cExternalControllerManagerBase* Manager, UWORD ValueParameter,
                     UWORD RangeParameter, cExternalControllerManagerInterface::eControlType ControlType);
