#include "ReridOdo/Core/GlobalGainTrackingManager.h"

#include "QZTCommon/ChannelStripKey.h"
#include "ReridOdo/Core/KRIdentification.h"
#include "ReridOdo/Core/UnitIntermediate.h"
#include "TVNet/Core/ControlMessages.h"
#include "TVNet/Core/Trace.h"

#include <cstdio>

cGlobalGainTrackingManager::cGlobalGainTrackingManager() : cNetObject(OBJECT_NAME, NUMBER_OF_PARAMETERS)
{
    CreateAssignments();
}

cGlobalGainTrackingManager::~cGlobalGainTrackingManager()
{
    Unregister();
}

void cGlobalGainTrackingManager::CreateAssignments()
{
    for (int n = 0; n < NUMBER_OF_INPUTS; ++n)
    {
        char attenuator[64];
        snprintf(attenuator, sizeof(attenuator), "Digital Attenuator Input Channel %02d", n + 1);
        cUnitIntermediate::QueueLink(OBJECT_NAME, UWORD(PARAMETER_BASE + 1 + n), attenuator, ATTENUATOR_GAIN_TRACKING,
                                     false, false, false);
    }
}

void cGlobalGainTrackingManager::EntrypointMessage(cTVNetMessage& message)
{
    if (message.mMethod != M_GAIN_TRACKING)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (HasParameterData(message, COMMAND_SIZE, GetName()))
    {
        SetGainTrackingState(message);
    }
}

void cGlobalGainTrackingManager::SetGainTrackingState(const cTVNetMessage& message)
{
    const int stripType = message.GetDataBufferUBYTE(0);
    int first = message.GetDataBufferUBYTE(1);
    int last = message.GetDataBufferUBYTE(2);
    const UBYTE state = message.GetDataBufferUBYTE(3);
    if (first > last)
    {
        TRACE_ERROR("SetGainTrackingState First: %d, Last: %d, ChannelStripType: %d, first above last!", first, last,
                    stripType);
        return;
    }
    if (stripType != INPUT_CHANNEL)
    {
        TRACE_ERROR("SetGainTrackingState ChannelStripType: %d, NYI!", stripType);
        return;
    }
    // Checked before the widening, which reads the pair flag of each end.
    if (first >= NUMBER_OF_INPUTS || last >= NUMBER_OF_INPUTS)
    {
        TRACE_ERROR("SetGainTrackingState First: %d, Last: %d, ChannelStripType: %d, out of range!", first, last,
                    stripType);
        return;
    }
    if (first % 2 == 1 && IsInputPairStereo(first))
    {
        --first;
    }
    if (last % 2 == 0 && IsInputPairStereo(last))
    {
        ++last;
    }
    SendGainTrackingState(UWORD(PARAMETER_BASE + 1 + first), UWORD(PARAMETER_BASE + 1 + last), state);
}

void cGlobalGainTrackingManager::SendGainTrackingState(UWORD firstMethod, UWORD lastMethod, UBYTE state)
{
    cTVNetMessage message;
    for (int method = firstMethod; method <= lastMethod; ++method)
    {
        PrepareInformMessage(message, UWORD(method), 1);
        message.SetDataBufferUBYTE(state, 0);
        InformOtherObjects(message);
    }
}
