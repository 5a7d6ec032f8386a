#include "ReridOdo/Core/MeteringSourcesGlobal.h"

#include "Common/Qt/NonVolatileStorageManager.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/SystemMethods.h"
#include "TVNet/Core/Trace.h"

namespace
{
// An input point no longer offered; the next one replaces it.
constexpr ULONG RETIRED_INPUT_METER_POINT = 1;
constexpr ULONG REPLACING_INPUT_METER_POINT = 2;
constexpr UWORD STATUS_LENGTH = 4;
// Version, input and mix points; version 3 adds the automatic mic mixer's.
constexpr UWORD SHORTEST_STATUS_LENGTH = 3;
constexpr int INPUT_POINT = 0;
constexpr int MIX_POINT = 1;
constexpr int AUTO_MIC_MIXER_POINT = 2;
} // namespace

cMeteringSourcesGlobal::cMeteringSourcesGlobal(cNonVolatileStorageManager& storage)
    : cNetObject("Global Metering Sources", NUMBER_OF_PARAMETERS),
      mFirstSentinel(static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD))))
{
    for (ULONG*& point : mMeterPoints)
    {
        point = static_cast<ULONG*>(storage.AllocateBBSRAM(sizeof(ULONG)));
    }
    mSecondSentinel = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    if (!storage.AreSentinelsCorrect(mFirstSentinel, FIRST_SENTINEL, mSecondSentinel, SECOND_SENTINEL,
                                     "Global Metering Sources"))
    {
        *mMeterPoints[INPUT_POINT] = DEFAULT_INPUT_METER_POINT;
        *mMeterPoints[MIX_POINT] = DEFAULT_MIX_METER_POINT;
        *mMeterPoints[AUTO_MIC_MIXER_POINT] = DEFAULT_AUTO_MIC_MIXER_METER_POINT;
        *mFirstSentinel = FIRST_SENTINEL;
        *mSecondSentinel = SECOND_SENTINEL;
    }
    if (*mMeterPoints[INPUT_POINT] == RETIRED_INPUT_METER_POINT)
    {
        *mMeterPoints[INPUT_POINT] = REPLACING_INPUT_METER_POINT;
    }
}

cMeteringSourcesGlobal::~cMeteringSourcesGlobal()
{
    Unregister();
}

void cMeteringSourcesGlobal::EntrypointMessage(cTVNetMessage& message)
{
    const int index = int(message.mMethod) - PARAMETER_BASE;
    if (message.mMethod == M_ALL_SET_CURRENT_STORE || message.mMethod == M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED)
    {
        SetStatus(message);
    }
    else if (message.mMethod == M_ALL_GET_CURRENT_STORE)
    {
        GetStatus(message);
    }
    else if (IsParameterIndex(index))
    {
        if (message.GetLength() < 1)
        {
            TRACE_ERROR("Global Metering Sources parameter %d message too short", index);
            return;
        }
        *mMeterPoints[index] = message.GetDataBufferUBYTE(0);
        InformOtherObjects(message);
    }
    else
    {
        cNetObject::EntrypointMessage(message);
    }
}

void cMeteringSourcesGlobal::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod)
{
    const int index = int(sourceMethod) - PARAMETER_BASE;
    if (!IsParameterIndex(index))
    {
        cNetObject::UpdateNewObject(connectionId, handle, method, sourceMethod);
        return;
    }
    mReplyMessage.mConnectionId = connectionId;
    mReplyMessage.mDestination = handle;
    mReplyMessage.mMethod = method;
    mReplyMessage.SetLength(1);
    mReplyMessage.SetDataBufferUBYTE(UBYTE(*mMeterPoints[index]), 0);
    SyscallSendMessage(mReplyMessage);
}

void cMeteringSourcesGlobal::GetStatus(const cTVNetMessage& message)
{
    mReplyMessage.mConnectionId = message.mConnectionId;
    mReplyMessage.mDestination = message.mSource;
    mReplyMessage.mMethod = M_REPLY_OK;
    mReplyMessage.SetLength(STATUS_LENGTH);
    mReplyMessage.SetDataBufferUBYTE(METERING_SOURCES_GLOBAL_CURRENT_VERSION, 0);
    for (int index = 0; index < NUMBER_OF_PARAMETERS; ++index)
    {
        mReplyMessage.SetDataBufferUBYTE(UBYTE(*mMeterPoints[index]), index + 1);
    }
    SyscallSendMessage(mReplyMessage);
}

void cMeteringSourcesGlobal::SetStatus(const cTVNetMessage& message)
{
    const UBYTE version = message.GetDataBufferUBYTE(0);
    if (version > METERING_SOURCES_GLOBAL_CURRENT_VERSION)
    {
        TRACE_ERROR("Metering sources global version mismatch");
        return;
    }
    const UWORD needed = version == METERING_SOURCES_GLOBAL_VERSION3 ? STATUS_LENGTH : SHORTEST_STATUS_LENGTH;
    if (message.GetLength() < needed)
    {
        TRACE_ERROR("Metering sources global status too short: %d bytes for version %d", message.GetLength(), version);
        return;
    }
    ULONG inputPoint = message.GetDataBufferUBYTE(1);
    if (version == METERING_SOURCES_GLOBAL_VERSION1 && inputPoint == RETIRED_INPUT_METER_POINT)
    {
        inputPoint = REPLACING_INPUT_METER_POINT;
    }
    UpdateMeterPoint(INPUT_POINT, inputPoint);
    UpdateMeterPoint(MIX_POINT, message.GetDataBufferUBYTE(2));
    if (version == METERING_SOURCES_GLOBAL_VERSION3)
    {
        UpdateMeterPoint(AUTO_MIC_MIXER_POINT, message.GetDataBufferUBYTE(3));
    }
}

ULONG cMeteringSourcesGlobal::GetMeterPoint(int index) const
{
    return IsParameterIndex(index) ? *mMeterPoints[index] : 0;
}

void cMeteringSourcesGlobal::UpdateMeterPoint(int index, ULONG point)
{
    if (*mMeterPoints[index] == point)
    {
        return;
    }
    *mMeterPoints[index] = point;
    // No connection id 0xFFFF subscribes, so no subscriber is taken for the sender.
    mReplyMessage.mConnectionId = 0xFFFF;
    mReplyMessage.mMethod = UWORD(PARAMETER_BASE + index);
    mReplyMessage.SetLength(1);
    mReplyMessage.SetDataBufferUBYTE(UBYTE(point), 0);
    InformOtherObjects(mReplyMessage);
}
