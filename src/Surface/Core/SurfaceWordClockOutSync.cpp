#include "Surface/Core/SurfaceWordClockOutSync.h"

#include "Surface/Core/RackObjectLink.h"
#include "Surface/Core/SurfaceWordClockOutSelectorDriver.h"
#include "TVNet/Core/ControlMessages.h"

namespace
{
constexpr UWORD M_RATE = PARAMETER_BASE;
} // namespace

cSurfaceWordClockOutSync::cSurfaceWordClockOutSync(cSurfaceWordClockOutSelectorDriver* driver)
    : cNetObject(OBJECT_NAME, NUMBER_OF_PARAMETERS), mDriver(driver)
{
    QueueSyncLinkFromRack(RACK_OBJECT_NAME, M_RATE, OBJECT_NAME, M_RATE);
}

cSurfaceWordClockOutSync::~cSurfaceWordClockOutSync()
{
    Unregister();
}

void cSurfaceWordClockOutSync::EntrypointMessage(cTVNetMessage& message)
{
    if (message.mMethod != M_RATE)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (HasParameterData(message, 1, GetName()))
    {
        mDriver->SetWordClkOutConfigByte(eWordClockOut(message.GetDataBufferUBYTE(0)));
    }
}
