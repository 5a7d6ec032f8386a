#include "Surface/Core/SurfaceRTAControlNetObject.h"

#include "TVNet/Core/ControlMessages.h"
#include "TVNet/Core/Syscall.h"

namespace
{
// The full status of a first start: version 1, then the stored table's defaults.
const QByteArray DEFAULT_STATUS = QByteArray::fromHex("010000000000000000440092008a0044009200004601010000ffff010101010101");
constexpr UBYTE OLDEST_STATUS_VERSION = 0;
constexpr UBYTE STATUS_VERSION = 1;
} // namespace

cSurfaceRTAControlNetObject::cSurfaceRTAControlNetObject(const char* name, cNonVolatileStorageManager&)
    : cNetObject(name, NUMBER_OF_PARAMETERS), mStatus(DEFAULT_STATUS, OLDEST_STATUS_VERSION, STATUS_VERSION)
{
}

cSurfaceRTAControlNetObject::~cSurfaceRTAControlNetObject()
{
    Unregister();
}

void cSurfaceRTAControlNetObject::EntrypointMessage(cTVNetMessage& message)
{
    if (mStatus.HandleMessage(*this, message))
    {
        return;
    }
    if (!IsFollowFlag(message.mMethod))
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (HasParameterData(message, 1, GetName()))
    {
        mFollowFlags[message.mMethod - P_FIRST_FOLLOW_FLAG] = message.GetDataBufferUBYTE(0) != 0;
        InformOtherObjects(message);
    }
}

void cSurfaceRTAControlNetObject::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod)
{
    if (!IsFollowFlag(sourceMethod))
    {
        cNetObject::UpdateNewObject(connectionId, handle, method, sourceMethod);
        return;
    }
    PrepareSyncReply(mReplyMessage, connectionId, handle, method, 1);
    mReplyMessage.SetDataBufferUBYTE(mFollowFlags[sourceMethod - P_FIRST_FOLLOW_FLAG] ? 1 : 0, 0);
    SyscallSendMessage(mReplyMessage);
}
