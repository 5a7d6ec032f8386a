#include "TVNet/Core/ContinuousControllerWithDeltaAndInformWatch.h"

#include "TVNet/Core/ControlMessages.h"

cContinuousControllerWithDeltaAndInformWatch::cContinuousControllerWithDeltaAndInformWatch(
    const char* name, cContinuousControllerWithDeltaDriver* driver)
    : cContinuousControllerWithDelta(name, driver, 6)
{
}

void cContinuousControllerWithDeltaAndInformWatch::ActionTick()
{
    cContinuousControllerWithDelta::ActionTick();
    const UWORD count = UWORD(GetNumberOfInformListItems(M_CONTINUOUS_CONTROLLER_VALUE) +
                              GetNumberOfInformListItems(M_CONTINUOUS_CONTROLLER_DELTA));
    if (count == mWatchCount)
    {
        return;
    }
    mWatchCount = count;
    PrepareInformMessage(mReplyMessage, M_CONTINUOUS_CONTROLLER_WATCHED, 1);
    mReplyMessage.SetDataBufferUBYTE(count != 0 ? 1 : 0, 0);
    InformOtherObjects(mReplyMessage);
}
