#include "Surface/Core/MCAActivationManager.h"

#include "Common/Qt/NonVolatileStorageManager.h"
#include "TVNet/Core/ControlMessages.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/SystemMethods.h"
#include "TVNet/Core/Trace.h"

#include <cstring>

namespace
{
constexpr UWORD START_SENTINEL = 0x6147;
constexpr UWORD END_SENTINEL = 0x2055;
constexpr int STATUS_FLAGS_OFFSET = 1;
constexpr int STATUS_STATE_OFFSET = 25;
} // namespace

cMCAActivationManager::cMCAActivationManager(cNonVolatileStorageManager& storage)
    : cNetObject(OBJECT_NAME, NUMBER_OF_PARAMETERS)
{
    mStartSentinel = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    mFlags = static_cast<UBYTE*>(storage.AllocateBBSRAM(NUMBER_OF_DCAS));
    mState = static_cast<ULONG*>(storage.AllocateBBSRAM(sizeof(ULONG)));
    mEndSentinel = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    if (!storage.AreSentinelsCorrect(mStartSentinel, START_SENTINEL, mEndSentinel, END_SENTINEL, OBJECT_NAME))
    {
        LoadDefaults();
        *mStartSentinel = START_SENTINEL;
        *mEndSentinel = END_SENTINEL;
    }
    // A state the image cannot have come from this object is taken as off.
    if (*mState > MCA_ACTIVATION_FORCED_ON_MIX)
    {
        *mState = MCA_ACTIVATION_OFF;
    }
}

cMCAActivationManager::~cMCAActivationManager()
{
    Unregister();
}

void cMCAActivationManager::LoadDefaults()
{
    std::memset(mFlags, 0, NUMBER_OF_DCAS);
    *mState = MCA_ACTIVATION_OFF;
}

void cMCAActivationManager::EntrypointMessage(cTVNetMessage& message)
{
    const UWORD method = message.mMethod;
    switch (method)
    {
    case M_ALL_SET_CURRENT_STORE:
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        SetStatus(message);
        return;
    case M_ALL_GET_CURRENT_STORE:
        GetStatus(message);
        return;
    case M_ALL_COPY_DEFAULT_TO_CURRENT_STORE:
        LoadDefaults();
        return;
    default:
        break;
    }
    if (method < P_FIRST_MCA_MODE || method > P_ACTIVATION_STATE)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (!HasParameterData(message, 1, GetName()))
    {
        return;
    }
    const UBYTE value = message.GetDataBufferUBYTE(0);
    if (method <= P_LAST_MCA_MODE)
    {
        SetMCAMode(method - P_FIRST_MCA_MODE, value != 0);
    }
    else if (method == P_MCA_ALLOWED)
    {
        StoreState(value != 0 ? MCA_ACTIVATION_ALLOWED : MCA_ACTIVATION_OFF);
        AnnounceUBYTE(P_MCA_FORCED_ON_MIX, 0);
        AnnounceUBYTE(P_ACTIVATION_STATE, UBYTE(*mState));
    }
    else if (method == P_MCA_FORCED_ON_MIX)
    {
        StoreState(value != 0 ? MCA_ACTIVATION_FORCED_ON_MIX : MCA_ACTIVATION_OFF);
        AnnounceUBYTE(P_MCA_ALLOWED, 0);
        AnnounceUBYTE(P_ACTIVATION_STATE, UBYTE(*mState));
    }
    else
    {
        if (value > MCA_ACTIVATION_FORCED_ON_MIX)
        {
            TRACE_ERROR("Invalid MCA activation state: %d", value);
            return;
        }
        SetMCAActivationState(eMCAActivationState(value));
    }
    InformOtherObjects(message);
}

void cMCAActivationManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod)
{
    UBYTE value = 0;
    if (sourceMethod >= P_FIRST_MCA_MODE && sourceMethod <= P_LAST_MCA_MODE)
    {
        value = mFlags[sourceMethod - P_FIRST_MCA_MODE] ? 1 : 0;
    }
    else if (sourceMethod == P_MCA_ALLOWED)
    {
        value = *mState == MCA_ACTIVATION_ALLOWED ? 1 : 0;
    }
    else if (sourceMethod == P_MCA_FORCED_ON_MIX)
    {
        value = *mState == MCA_ACTIVATION_FORCED_ON_MIX ? 1 : 0;
    }
    else if (sourceMethod == P_ACTIVATION_STATE)
    {
        value = UBYTE(*mState);
    }
    else
    {
        cNetObject::UpdateNewObject(connectionId, handle, method, sourceMethod);
        return;
    }
    PrepareSyncReply(mReplyMessage, connectionId, handle, method, 1);
    mReplyMessage.SetDataBufferUBYTE(value, 0);
    SyscallSendMessage(mReplyMessage);
}

void cMCAActivationManager::SetMCAMode(int dca, bool flag)
{
    if (dca < 0 || dca >= NUMBER_OF_DCAS)
    {
        TRACE_ERROR("DCA out of range: %d", dca);
        return;
    }
    mFlags[dca] = flag ? 1 : 0;
    if (flag && *mState != MCA_ACTIVATION_ALLOWED)
    {
        // The flag has no effect until MCAs are allowed: whoever listens may tell the user.
        PrepareInformMessage(mInformMessage, P_NOTICE, 2);
        mInformMessage.SetDataBufferUWORD(NOTICE_FLAG_NEEDS_ALLOWED, 0);
        InformOtherObjects(mInformMessage);
    }
}

void cMCAActivationManager::SetMCAAllowed(bool flag)
{
    StoreState(flag ? MCA_ACTIVATION_ALLOWED : MCA_ACTIVATION_OFF);
    AnnounceUBYTE(P_MCA_FORCED_ON_MIX, 0);
    AnnounceUBYTE(P_ACTIVATION_STATE, UBYTE(*mState));
}

void cMCAActivationManager::SetForceMCAOnMix(bool flag)
{
    StoreState(flag ? MCA_ACTIVATION_FORCED_ON_MIX : MCA_ACTIVATION_OFF);
    AnnounceUBYTE(P_MCA_ALLOWED, 0);
    AnnounceUBYTE(P_ACTIVATION_STATE, UBYTE(*mState));
}

void cMCAActivationManager::SetMCAActivationState(eMCAActivationState state)
{
    if (state == *mState)
    {
        return;
    }
    StoreState(state);
    AnnounceStateFlags();
}

void cMCAActivationManager::GetStatus(const cTVNetMessage& request)
{
    PrepareSyncReply(mReplyMessage, request.mConnectionId, request.mSource, M_REPLY_OK, STATUS_LENGTH);
    mReplyMessage.SetDataBufferUBYTE(STATUS_VERSION, 0);
    for (int dca = 0; dca < NUMBER_OF_DCAS; ++dca)
    {
        mReplyMessage.SetDataBufferUBYTE(mFlags[dca] ? 1 : 0, STATUS_FLAGS_OFFSET + dca);
    }
    mReplyMessage.SetDataBufferUBYTE(UBYTE(*mState), STATUS_STATE_OFFSET);
    SyscallSendMessage(mReplyMessage);
}

void cMCAActivationManager::SetStatus(const cTVNetMessage& message)
{
    if (message.GetLength() < STATUS_LENGTH)
    {
        TRACE_ERROR("Status too short: %d", message.GetLength());
        return;
    }
    const UBYTE version = message.GetDataBufferUBYTE(0);
    if (version > STATUS_VERSION)
    {
        TRACE_ERROR("Invalid version number: %d", version);
        return;
    }
    const UBYTE state = message.GetDataBufferUBYTE(STATUS_STATE_OFFSET);
    if (state > MCA_ACTIVATION_FORCED_ON_MIX)
    {
        TRACE_ERROR("Invalid MCA activation state: %d", state);
        return;
    }
    for (int dca = 0; dca < NUMBER_OF_DCAS; ++dca)
    {
        const UBYTE flag = message.GetDataBufferUBYTE(STATUS_FLAGS_OFFSET + dca) != 0 ? 1 : 0;
        if (flag != mFlags[dca])
        {
            mFlags[dca] = flag;
            AnnounceUBYTE(UWORD(P_FIRST_MCA_MODE + dca), flag);
        }
    }
    if (state != *mState)
    {
        StoreState(state);
        AnnounceStateFlags();
        AnnounceUBYTE(P_ACTIVATION_STATE, state);
    }
}

void cMCAActivationManager::StoreState(ULONG state)
{
    *mState = state;
}

void cMCAActivationManager::AnnounceStateFlags()
{
    AnnounceUBYTE(P_MCA_ALLOWED, *mState == MCA_ACTIVATION_ALLOWED ? 1 : 0);
    AnnounceUBYTE(P_MCA_FORCED_ON_MIX, *mState == MCA_ACTIVATION_FORCED_ON_MIX ? 1 : 0);
}

void cMCAActivationManager::AnnounceUBYTE(UWORD method, UBYTE value)
{
    PrepareInformMessage(mInformMessage, method, 1);
    mInformMessage.SetDataBufferUBYTE(value, 0);
    InformOtherObjects(mInformMessage);
}
