#include "Surface/Core/SurfaceClockSourceSync.h"

#include "ReridOdo/Core/ClockSource.h"
#include "Surface/Core/RackObjectLink.h"
#include "Surface/Core/SurfaceClockSourceSelectorDriver.h"
#include "TVNet/Core/ControlMessages.h"

namespace
{
constexpr UWORD M_CLOCK_SOURCE = PARAMETER_BASE;
} // namespace

cSurfaceClockSourceSync::cSurfaceClockSourceSync(cSurfaceClockSourceSelectorDriver* driver)
    : cNetObject(OBJECT_NAME, NUMBER_OF_PARAMETERS), mDriver(driver)
{
    QueueSyncLinkFromRack(RACK_OBJECT_NAME, M_CLOCK_SOURCE, OBJECT_NAME, M_CLOCK_SOURCE);
}

cSurfaceClockSourceSync::~cSurfaceClockSourceSync()
{
    Unregister();
}

void cSurfaceClockSourceSync::EntrypointMessage(cTVNetMessage& message)
{
    if (message.mMethod != M_CLOCK_SOURCE)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (HasParameterData(message, 1, GetName()))
    {
        mDriver->SetClkConfigByte(eClockSource(message.GetDataBufferUBYTE(0)));
    }
}
