#include "TVNet/Core/ContinuousControllerWithDelta.h"

#include "TVNet/Core/ContinuousControllerWithDeltaDriver.h"
#include "TVNet/Core/ControlMessages.h"

cContinuousControllerWithDelta::cContinuousControllerWithDelta(const char* name,
                                                               cContinuousControllerWithDeltaDriver* driver,
                                                               UWORD numberOfParameters)
    : cContinuousController(name, driver, numberOfParameters), mDeltaDriver(driver)
{
}

void cContinuousControllerWithDelta::ContinuousControllerDelta(cTVNetMessage* message)
{
    mDeltaDriver->WriteControllerDelta(message->GetDataBufferSWORD(0));
}

void cContinuousControllerWithDelta::EntrypointMessage(cTVNetMessage& message)
{
    if (message.mMethod != M_CONTINUOUS_CONTROLLER_DELTA)
    {
        cContinuousController::EntrypointMessage(message);
        return;
    }
    if (HasParameterData(message, 2, GetName()))
    {
        ContinuousControllerDelta(&message);
        InformOtherObjects(message);
    }
}

void cContinuousControllerWithDelta::ActionTick()
{
    SlowDeltaGeneration();
    cContinuousController::ActionTick();
}

void cContinuousControllerWithDelta::InformObjectsOfDelta(UWORD delta)
{
    PrepareInformMessage(mReplyMessage, M_CONTINUOUS_CONTROLLER_DELTA, 2);
    mReplyMessage.SetDataBufferUWORD(delta, 0);
    InformOtherObjects(mReplyMessage);
}

void cContinuousControllerWithDelta::SlowDeltaGeneration()
{
    const UWORD delta = UWORD(mDeltaDriver->ReadControllerDelta());
    if (!mSlowDeltaGeneration)
    {
        if (delta != 0)
        {
            InformObjectsOfDelta(delta);
        }
        return;
    }
    if (!mHolding)
    {
        if (delta != 0)
        {
            mHeldDelta = delta;
            mHolding = true;
        }
        return;
    }
    mHolding = false;
    const UWORD sum = UWORD(mHeldDelta + delta);
    if (sum != 0)
    {
        InformObjectsOfDelta(sum);
    }
}
