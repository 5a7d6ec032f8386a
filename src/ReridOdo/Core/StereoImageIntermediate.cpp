#include "ReridOdo/Core/StereoImageIntermediate.h"

#include "ReridOdo/Core/StereoImage.h"
#include "TVNet/Core/ControlMessages.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/Trace.h"

#include <cstdio>

cStereoImageIntermediate::cStereoImageIntermediate(const char* name, UBYTE input)
    : cUnitIntermediate(name, NUMBER_OF_PARAMETERS, 0, nullptr, nullptr), mInput(input)
{
    CreateAssignments();
}

void cStereoImageIntermediate::CreateAssignments()
{
    char left[64];
    char right[64];
    snprintf(left, sizeof(left), "Stereo Image Input Channel %02d", mInput + 1);
    snprintf(right, sizeof(right), "Stereo Image Input Channel %02d", mInput + 2);
    QueueLink(left, cStereoImage::M_WIDTH, GetName(), M_LEFT_WIDTH, false, true);
    QueueLink(left, cStereoImage::M_MODE, GetName(), M_LEFT_MODE, false, true);
    QueueLink(right, cStereoImage::M_WIDTH, GetName(), M_RIGHT_WIDTH, false, true);
    QueueLink(right, cStereoImage::M_MODE, GetName(), M_RIGHT_MODE, false, true);
}

void cStereoImageIntermediate::EntrypointMessage(cTVNetMessage& message)
{
    const bool width =
        message.mMethod == M_WIDTH || message.mMethod == M_LEFT_WIDTH || message.mMethod == M_RIGHT_WIDTH;
    const bool mode = message.mMethod == M_MODE || message.mMethod == M_LEFT_MODE || message.mMethod == M_RIGHT_MODE;
    if (!width && !mode)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (!HasParameterData(message, width ? 2 : 1, GetName()))
    {
        return;
    }
    switch (message.mMethod)
    {
    case M_WIDTH:
        NewWidth(message);
        break;
    case M_LEFT_WIDTH:
        NewLeftWidth(message);
        break;
    case M_RIGHT_WIDTH:
        NewRightWidth(message);
        break;
    case M_MODE:
        NewMode(message);
        break;
    case M_LEFT_MODE:
        NewLeftMode(message);
        break;
    default:
        NewRightMode(message);
        break;
    }
    InformOtherObjects(message);
}

void cStereoImageIntermediate::InformWidth(UWORD method)
{
    cTVNetMessage message;
    PrepareInformMessage(message, method, 2);
    message.SetDataBufferUWORD(mWidth, 0);
    InformOtherObjects(message);
}

void cStereoImageIntermediate::InformMode(UWORD method)
{
    cTVNetMessage message;
    PrepareInformMessage(message, method, 1);
    message.SetDataBufferUBYTE(UBYTE(mMode), 0);
    InformOtherObjects(message);
}

void cStereoImageIntermediate::NewWidth(const cTVNetMessage& message)
{
    mWidth = message.GetDataBufferUWORD(0);
    InformWidth(M_LEFT_WIDTH);
    InformWidth(M_RIGHT_WIDTH);
}

void cStereoImageIntermediate::NewLeftWidth(const cTVNetMessage& message)
{
    mWidth = message.GetDataBufferUWORD(0);
    InformWidth(M_WIDTH);
    InformWidth(M_RIGHT_WIDTH);
}

void cStereoImageIntermediate::NewRightWidth(const cTVNetMessage& message)
{
    if (message.GetDataBufferUWORD(0) != mWidth)
    {
        InformWidth(M_RIGHT_WIDTH);
    }
}

void cStereoImageIntermediate::NewMode(const cTVNetMessage& message)
{
    mMode = message.GetDataBufferUBYTE(0);
    InformMode(M_LEFT_MODE);
    InformMode(M_RIGHT_MODE);
}

void cStereoImageIntermediate::NewLeftMode(const cTVNetMessage& message)
{
    mMode = message.GetDataBufferUBYTE(0);
    InformMode(M_MODE);
    InformMode(M_RIGHT_MODE);
}

void cStereoImageIntermediate::NewRightMode(const cTVNetMessage& message)
{
    if (message.GetDataBufferUBYTE(0) != mMode)
    {
        InformMode(M_RIGHT_MODE);
    }
}

void cStereoImageIntermediate::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod)
{
    switch (sourceMethod)
    {
    case M_MODE:
        PrepareSyncReply(mReplyMessage, connectionId, handle, method, 1);
        mReplyMessage.SetDataBufferUBYTE(UBYTE(mMode), 0);
        break;
    case M_WIDTH:
        PrepareSyncReply(mReplyMessage, connectionId, handle, method, 2);
        mReplyMessage.SetDataBufferUWORD(mWidth, 0);
        break;
    case M_LEFT_WIDTH:
    case M_LEFT_MODE:
    case M_RIGHT_WIDTH:
    case M_RIGHT_MODE:
        TRACE_ERROR("No one should sync to this parameter");
        return;
    default:
        cNetObject::UpdateNewObject(connectionId, handle, method, sourceMethod);
        return;
    }
    SyscallSendMessage(mReplyMessage);
}
