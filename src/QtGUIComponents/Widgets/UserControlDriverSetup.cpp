#include "QtGUIComponents/Widgets/UserControlDriverSetup.h"

#include "QZTCommon/TVCCValueInterpreterQObject.h"
#include "QtGUIComponents/Widgets/ExternalControllerManagerBase.h"
#include "QtGUIComponents/Widgets/UserControl.h"
#include "TVNet/Core/NetObject.h"

void BindUserControl(cTVCCValueInterpreterQObject* Interpreter, cUserControl* Control, const char* Name,
                     const cNetObject* Object, cExternalControllerManagerBase* Manager, UWORD ValueParameter,
                     UWORD RangeParameter, cExternalControllerManagerInterface::eControlType ControlType)
{
    if (Name != nullptr)
    {
        Control->setObjectName(QString::fromLatin1(Name));
    }
    // The object's own name: it lives as long as the links the manager makes.
    if (Manager != nullptr && Object != nullptr)
    {
        Interpreter->SetExternalControllerParams(Control, Object->GetName(), Manager, ValueParameter, RangeParameter,
                                                 ControlType);
    }
}
