#pragma once

#include "QZTCommon/RGBLEDColours.h"
#include "TVNet/Core/NetObject.h"

#include <QByteArray>

// The models a controller slot is for; also the holders' status groups.
enum eIPControllerManagerType : UBYTE
{
    IP_CONTROLLER_RC6 = 0,
    IP_CONTROLLER_RC8 = 1,
    IP_CONTROLLER_RC1 = 2,
    IP_CONTROLLER_RCG8 = 3
};

// The part of a remote controller or GPIO unit manager that deals with the
// unit itself.
// Not finished: registers under its name with its parameters and keeps its
// model and slot; the stored target host name, finding and connecting to the
// unit, the model check, the firmware update, the unit name and network
// settings and their parameters come with the network remote controllers.
class cIPCtlrManagerBase : public cNetObject
{
public:
    cIPCtlrManagerBase(const char* name, eIPControllerManagerType type, UWORD slot, UWORD numberOfParameters);

    eIPControllerManagerType GetManagerType() const { return mManagerType; }
    UBYTE GetSlot() const { return mSlot; }

protected:
    // The key functions a manager's defaults use.
    static constexpr UBYTE SOFT_FUNCTION_UNUSED = 0;
    static constexpr UBYTE SOFT_FUNCTION_LCD_VIEW = 20;

    // A key setting without fields of its own (unused, LCD view) in its
    // message form, as the managers' whole-object status carries it.
    static void AppendPlainSoftSetting(QByteArray& status, UBYTE function, eRGBLEDColours colour);

private:
    eIPControllerManagerType mManagerType;
    UBYTE mSlot;
};
