#include "Surface/Core/SurfaceDigitalSampleRateController.h"

#include "Surface/Core/SurfaceAESSampleRateSelector.h"
#include "Surface/Core/SurfaceMicPreDriver.h"
#include "TVNet/Core/ControlMessages.h"
#include "TVNet/Core/LinkCommandQueue.h"

namespace
{
constexpr UWORD M_RATE = PARAMETER_BASE;
} // namespace

cSurfaceDigitalSampleRateController::cSurfaceDigitalSampleRateController(cSurfaceMicPreDriver* driver)
    : cNetObject(OBJECT_NAME, NUMBER_OF_PARAMETERS), mDriver(driver)
{
    CreateAssignments();
}

cSurfaceDigitalSampleRateController::~cSurfaceDigitalSampleRateController()
{
    Unregister();
}

void cSurfaceDigitalSampleRateController::CreateAssignments()
{
    QueueLinkCommand(cSurfaceAESSampleRateSelector::OBJECT_NAME, M_RATE, OBJECT_NAME, M_RATE, false, true, false);
}

void cSurfaceDigitalSampleRateController::EntrypointMessage(cTVNetMessage& message)
{
    if (message.mMethod != M_RATE)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (HasParameterData(message, 1, GetName()))
    {
        mDriver->EnableAESOutSRC(message.GetDataBufferUBYTE(0) != AES_SAMPLE_RATE_96K);
    }
}
