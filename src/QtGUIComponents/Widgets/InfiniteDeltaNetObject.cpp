#include "QtGUIComponents/Widgets/InfiniteDeltaNetObject.h"

#include "QtGUIComponents/Widgets/InfiniteDeltaDriver.h"
#include "TVNet/Core/ControlMessages.h"

cInfiniteDeltaNetObject::cInfiniteDeltaNetObject(const char* Name, cInfiniteDeltaDriver* Driver)
    : cNetObject(Name, 1, false), mDriver(Driver)
{
}

cInfiniteDeltaNetObject::~cInfiniteDeltaNetObject()
{
    Unregister();
}

void cInfiniteDeltaNetObject::EntrypointMessage(cTVNetMessage& message)
{
    if (message.mMethod != 0x1000)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (HasParameterData(message, 2, GetName()))
    {
        mDriver->WriteDelta(short(message.GetDataBufferSWORD(0)));
    }
}
