#include "ReridOdo/Core/GateIntermediate.h"

#include "AES-Standards/Convert.h"
#include "ReridOdo/Core/Gate.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/Trace.h"

cGateIntermediate::cGateIntermediate(const char* name, const char* gateName)
    : cUnitIntermediate(name, NUMBER_OF_PARAMETERS, 0, gateName, nullptr)
{
    CreateAssignments(gateName);
}

void cGateIntermediate::CreateAssignments(const char* gateName)
{
    if (!gateName)
    {
        return;
    }
    QueueLink(gateName, cGate::GATE_TYPE, GetName(), cGate::GATE_TYPE, false, false);
    for (UWORD parameter :
         {cGate::THRESHOLD, cGate::UPPER_THRESHOLD, cGate::LOWER_THRESHOLD, cGate::DEPTH, cGate::ATTACK,
          cGate::RELEASE_TYPE, cGate::RELEASE, cGate::TIMING_SELECTION, cGate::HOLD, cGate::IN})
    {
        QueueLink(gateName, parameter, GetName(), parameter, false, true);
    }
}

bool cGateIntermediate::IsByteParameter(UWORD method)
{
    return method == cGate::RELEASE_TYPE || method == cGate::TIMING_SELECTION || method == cGate::GATE_TYPE ||
           method == cGate::IN;
}

void cGateIntermediate::EntrypointMessage(cTVNetMessage& message)
{
    const UWORD method = message.mMethod;
    if ((method >= cGate::RELEASE_TYPE && method <= cGate::IN) || method == cGate::GATE_TYPE)
    {
        if (message.GetLength() < (IsByteParameter(method) ? 1 : 2))
        {
            TRACE_ERROR("Short message for 0x%X: %d bytes", unsigned(method), int(message.GetLength()));
            return;
        }
        const UBYTE byte = message.GetDataBufferUBYTE(0);
        mHeld[method - PARAMETER_BASE] = method == cGate::IN       ? ULONG(UBYTEToBool(byte))
                                         : IsByteParameter(method) ? ULONG(byte)
                                                                   : ULONG(message.GetDataBufferUWORD(0));
        InformOtherObjects(message);
        return;
    }
    cNetObject::EntrypointMessage(message);
}

void cGateIntermediate::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod)
{
    if (!((sourceMethod >= cGate::RELEASE_TYPE && sourceMethod <= cGate::IN) || sourceMethod == cGate::GATE_TYPE))
    {
        cNetObject::UpdateNewObject(connectionId, handle, method, sourceMethod);
        return;
    }
    const ULONG held = mHeld[sourceMethod - PARAMETER_BASE];
    if (IsByteParameter(sourceMethod))
    {
        mOutgoing.SetLength(1);
        mOutgoing.SetDataBufferUBYTE(sourceMethod == cGate::IN ? BoolToUBYTE(held != 0) : UBYTE(held), 0);
    }
    else
    {
        mOutgoing.SetLength(2);
        mOutgoing.SetDataBufferUWORD(UWORD(held), 0);
    }
    mOutgoing.mConnectionId = connectionId;
    mOutgoing.mDestination = handle;
    mOutgoing.mSource = mHandle;
    mOutgoing.mMethod = method;
    SyscallSendMessage(mOutgoing);
}
