#pragma once

#include "TVNet/Core/TVNetTypes.h"

class QObject;

// The service that hands the surface's physical rotary to one touch control
// at a time, as the shared layer sees it; the widget toolkit implements it.
class cExternalControllerManagerInterface
{
public:
    enum eControlType
    {
        CONTROL_ABSOLUTE = 0,
        CONTROL_DELTA = 1
    };

    virtual ~cExternalControllerManagerInterface() = default;

    virtual void ConnectWidget(QObject* Object, const char* ObjectName, UWORD ValueParameter, UWORD RangeParameter,
                               eControlType ControlType) = 0;
    virtual void DisconnectWidget(QObject* Object) = 0;
    // Forgets the current widget when it is this one; its links are left alone,
    // as its object goes with its driver.
    virtual void WidgetDriverDeleted(QObject* Widget) = 0;
};
