#include "TVNet/Core/ControlMessages.h"

#include "TVNet/Core/TVNetMessage.h"
#include "TVNet/Core/Trace.h"

bool HasParameterData(const cTVNetMessage& message, int bytes, const char* objectName)
{
    if (message.GetLength() >= bytes)
    {
        return true;
    }
    TRACE_ERROR("Short parameter message dropped: method 0x%X has %d bytes, needs %d, \"%s\"", message.mMethod,
                message.GetLength(), bytes, objectName ? objectName : "");
    return false;
}

void PrepareInformMessage(cTVNetMessage& message, UWORD method, UWORD length)
{
    // No subscriber has connection id 0xFFFF, so InformOtherObjects skips nobody.
    message.mConnectionId = INVALID_CONNECTION_ID;
    message.mDestination = INVALID_HANDLE;
    message.mMethod = method;
    message.SetLength(length);
}

void PrepareSyncReply(cTVNetMessage& message, UWORD connectionId, UWORD handle, UWORD method, UWORD length)
{
    message.mConnectionId = connectionId;
    message.mDestination = handle;
    message.mMethod = method;
    message.SetLength(length);
}
