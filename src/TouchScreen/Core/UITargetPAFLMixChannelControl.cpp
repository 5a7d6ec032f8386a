#include "TouchScreen/Core/UITargetPAFLMixChannelControl.h"

#include "QZTCommon/Discovery.h"
#include "TVNet/Core/LinkCommandQueue.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/Trace.h"

#include <cstdio>

namespace
{
const char* const MAIN_PAFL_GAINS = "Main PAFL Gains";
const sChannelStripKey MAIN_TARGET(MAIN_CHANNEL, 0);

bool IsBus(UBYTE bus)
{
    return bus < cUITargetPAFLMixChannelControl::NUMBER_OF_PAFL_BUSES;
}
} // namespace

cUITargetPAFLMixChannelControl::cUITargetPAFLMixChannelControl(const char* name)
    : cNetObject(name, NUMBER_OF_PAFL_BUSES)
{
    setObjectName(QString::fromUtf8(name));
    qRegisterMetaType<sChannelStripKey>("sChannelStripKey");
    mTargets.fill(MAIN_TARGET);
    connect(this, &cUITargetPAFLMixChannelControl::PrivateTargetPAFLMixChannelUpdated, this,
            &cUITargetPAFLMixChannelControl::SetTargetPAFLMixChannel, Qt::QueuedConnection);
    char rack[128];
    std::snprintf(rack, sizeof(rack), "%s%s", cDiscovery::GetRackPrefix(), MAIN_PAFL_GAINS);
    for (UWORD bus = 0; bus < NUMBER_OF_PAFL_BUSES; ++bus)
    {
        QueueLinkCommand(rack, PARAMETER_BASE + bus, GetName(), PARAMETER_BASE + bus, false, true, true);
    }
}

cUITargetPAFLMixChannelControl::~cUITargetPAFLMixChannelControl()
{
    Unregister();
}

sChannelStripKey cUITargetPAFLMixChannelControl::GetTargetPAFLMixChannel(UBYTE bus) const
{
    if (!IsBus(bus))
    {
        TRACE_ERROR("PAFLNumber out of range!: %d", int(bus));
        return sChannelStripKey();
    }
    return mTargets[bus];
}

void cUITargetPAFLMixChannelControl::SetTargetPAFLMixChannel(UBYTE bus, sChannelStripKey target)
{
    if (IsBus(bus) && mTargets[bus] != target)
    {
        mTargets[bus] = target;
        emit TargetPAFLMixChannelChanged(bus);
    }
}

void cUITargetPAFLMixChannelControl::PostTargetPAFLMixChannel(UBYTE bus, sChannelStripKey target)
{
    if (!IsBus(bus))
    {
        TRACE_ERROR("PAFLNumber out of range!: %d", int(bus));
        return;
    }
    UBYTE number = target.mChannelStripTypeNumber;
    switch (target.mChannelStripType)
    {
    case MONO_GROUP_CHANNEL:
    case STEREO_GROUP_CHANNEL:
    case MONO_AUX_CHANNEL:
    case STEREO_AUX_CHANNEL:
    case MONO_MATRIX_CHANNEL:
    case STEREO_MATRIX_CHANNEL:
        break;
    case MAIN_CHANNEL:
        number = 0;
        break;
    default:
        TRACE_ERROR("Unhandled TargetPAFLMixChannel: %d - %d:%d", int(bus), int(target.mChannelStripType),
                    int(target.mChannelStripTypeNumber));
        return;
    }
    cTVNetMessage message(2);
    message.SetDataBufferUBYTE(UBYTE(target.mChannelStripType), 0);
    message.SetDataBufferUBYTE(number, 1);
    message.mConnectionId = LOCAL_CONNECTION_ID;
    message.mDestination = GetHandle();
    message.mSource = GetHandle();
    message.mMethod = UWORD(PARAMETER_BASE + bus);
    SyscallSendMessage(message);
}

void cUITargetPAFLMixChannelControl::EntrypointMessage(cTVNetMessage& message)
{
    const int bus = int(message.mMethod) - PARAMETER_BASE;
    if (bus < 0 || bus >= NUMBER_OF_PAFL_BUSES)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (message.GetLength() < 2)
    {
        TRACE_ERROR("PAFL target message 0x%04X too short", message.mMethod);
        return;
    }
    emit PrivateTargetPAFLMixChannelUpdated(
        UBYTE(bus), sChannelStripKey(eChannelStripType(message.GetDataBufferUBYTE(0)), message.GetDataBufferUBYTE(1)));
    InformOtherObjects(message);
}
