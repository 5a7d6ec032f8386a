#include "ReridOdo/Core/PSUStatusMonitor.h"

#include "AES-Standards/Convert.h"
#include "TVNet/Core/ControlMessages.h"
#include "TVNet/Core/Syscall.h"

cPSUStatusMonitor::cPSUStatusMonitor(cPSUStatusMonitorDriver*) : cPSUStatusMonitor(OBJECT_NAME, false, false) {}

cPSUStatusMonitor::cPSUStatusMonitor(const char* name, bool psu1, bool psu2)
    : cNetObject(name, NUMBER_OF_PARAMETERS, true), mPSUStates{BoolToUBYTE(psu1), BoolToUBYTE(psu2)}
{
}

cPSUStatusMonitor::~cPSUStatusMonitor()
{
    Unregister();
}

void cPSUStatusMonitor::EntrypointMessage(cTVNetMessage& message)
{
    const int index = int(message.mMethod) - M_PSU_1;
    if (!IsParameterIndex(index))
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (HasParameterData(message, 1, GetName()))
    {
        mPSUStates[index] = BoolToUBYTE(UBYTEToBool(message.GetDataBufferUBYTE(0)));
        InformOtherObjects(message);
    }
}

void cPSUStatusMonitor::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod)
{
    const int index = int(sourceMethod) - M_PSU_1;
    if (!IsParameterIndex(index))
    {
        cNetObject::UpdateNewObject(connectionId, handle, method, sourceMethod);
        return;
    }
    PrepareSyncReply(mReplyMessage, connectionId, handle, method, 1);
    mReplyMessage.SetDataBufferUBYTE(mPSUStates[index], 0);
    SyscallSendMessage(mReplyMessage);
}
