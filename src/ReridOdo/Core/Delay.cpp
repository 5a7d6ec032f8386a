#include "ReridOdo/Core/Delay.h"

#include "AES-Standards/Convert.h"
#include "Common/Qt/NonVolatileStorageManager.h"
#include "ReridOdo/Core/DelayDriver.h"
#include "TVNet/Core/ControlMessages.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/SystemMethods.h"
#include "TVNet/Core/Trace.h"

cDelay::cDelay(const char* name, cDelayDriver* driver, cNonVolatileStorageManager& storage, bool loadDefaults)
    : cAudioObject(name, NUMBER_OF_PARAMETERS, true), mDriver(driver),
      mFirstSentinel(static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)))),
      mAmount(static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)))),
      mBypass(static_cast<UBYTE*>(storage.AllocateBBSRAM(sizeof(UBYTE)))),
      mSecondSentinel(static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD))))
{
    if (!storage.AreSentinelsCorrect(mFirstSentinel, FIRST_SENTINEL, mSecondSentinel, SECOND_SENTINEL, name) ||
        loadDefaults)
    {
        LoadDefaults();
        *mFirstSentinel = FIRST_SENTINEL;
        *mSecondSentinel = SECOND_SENTINEL;
    }
    else
    {
        // An image from before the line's limit was kept, or a damaged one.
        UWORD amount = *mAmount;
        ApplyAmount(amount);
        *mBypass = *mBypass != 0 ? 1 : 0;
    }
    // The stored amount reaches the line on the second tick.
    mDelayChanged = true;
    mWriteState = WRITE_PENDING;
    mMuteCountdown = MUTE_COUNTDOWN;
    mChangeTracking.Reset();
}

cDelay::~cDelay()
{
    Unregister();
}

bool cDelay::ApplyAmount(UWORD& amount)
{
    bool clamped = false;
    const ULONG maximum = mDriver->GetMaximumAmount();
    if (amount > maximum)
    {
        TRACE_ERROR("%s: delay %d above the line's %d samples", GetName(), amount, int(maximum));
        amount = UWORD(maximum);
        clamped = true;
    }
    mChangeTracking.MarkChanged();
    if (amount != *mAmount)
    {
        *mAmount = amount;
        mWriteState = WRITE_PENDING;
        mMuteCountdown = MUTE_COUNTDOWN;
        mDelayChanged = true;
    }
    return clamped;
}

void cDelay::ApplyBypass(bool bypass)
{
    mChangeTracking.MarkChanged();
    const UBYTE value = bypass ? 1 : 0;
    if (value != *mBypass)
    {
        *mBypass = value;
        mWriteState = WRITE_PENDING;
        mMuteCountdown = MUTE_COUNTDOWN;
        mBypassChanged = true;
    }
}

void cDelay::SetDelay(UWORD amount)
{
    ApplyAmount(amount);
}

void cDelay::SetBypass(bool bypass)
{
    ApplyBypass(bypass);
}

void cDelay::SetDelayAndInformOthers(UWORD amount)
{
    SetDelay(amount);
    InformParameter(AMOUNT_PARAMETER);
}

void cDelay::SetBypassAndInformOthers(bool bypass)
{
    SetBypass(bypass);
    InformParameter(BYPASS_PARAMETER);
}

void cDelay::LoadDefaults()
{
    SetBypass(false);
    SetDelay(0);
    InformParameter(BYPASS_PARAMETER);
    InformParameter(AMOUNT_PARAMETER);
}

void cDelay::EntrypointMessage(cTVNetMessage& message)
{
    switch (message.mMethod)
    {
    case M_ALL_SET_CURRENT_STORE:
        SetStatus(message);
        break;
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        if (!mRecallSafe)
        {
            SetStatus(message);
        }
        break;
    case M_ALL_GET_CURRENT_STORE:
        ReplyWithStatus(message, M_REPLY_OK);
        break;
    case M_ALL_COPY_DEFAULT_TO_CURRENT_STORE:
        LoadDefaults();
        break;
    case M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE:
        if (mChangeTracking.WantsStatus(message, mReplyMessage))
        {
            ReplyWithStatus(message, M_REPLY_OK);
        }
        break;
    case M_CURRENT_STORE_TRACKING_CHANGES:
        if (HasParameterData(message, 1, GetName()))
        {
            mChangeTracking.SetTracking(message);
        }
        break;
    case AMOUNT_PARAMETER:
        if (HasParameterData(message, 2, GetName()))
        {
            UWORD amount = message.GetDataBufferUWORD(0);
            if (ApplyAmount(amount))
            {
                // The sender sees the amount the line takes, like everyone else.
                message.SetDataBufferUWORD(amount, 0);
                message.mConnectionId = INVALID_CONNECTION_ID;
            }
            InformOtherObjects(message);
        }
        break;
    case BYPASS_PARAMETER:
        if (HasParameterData(message, 1, GetName()))
        {
            ApplyBypass(UBYTEToBool(message.GetDataBufferUBYTE(0)));
            InformOtherObjects(message);
        }
        break;
    case MUTE_WHILE_CHANGING_PARAMETER:
        if (HasParameterData(message, 1, GetName()))
        {
            mMuteWhileChanging = UBYTEToBool(message.GetDataBufferUBYTE(0));
            InformOtherObjects(message);
        }
        break;
    default:
        cNetObject::EntrypointMessage(message);
        break;
    }
}

void cDelay::ActionTick()
{
    if (!mDelayChanged && !mBypassChanged)
    {
        return;
    }
    switch (mWriteState)
    {
    case WRITE_NOW:
        mDelayChanged = false;
        mBypassChanged = false;
        mWriteState = WRITE_IDLE;
        mDriver->SetDelay(GetBypass() ? 0 : *mAmount);
        mDriver->UnMuteDelay();
        break;
    case WRITE_PENDING:
        if (!mMuteWhileChanging)
        {
            mWriteState = WRITE_NOW;
            break;
        }
        if (mMuteCountdown == MUTE_COUNTDOWN)
        {
            mDriver->MuteDelay(cDelayDriver::MUTE_LEVEL);
        }
        if (--mMuteCountdown == 0)
        {
            mWriteState = WRITE_NOW;
        }
        break;
    case WRITE_IDLE:
        break;
    }
}

bool cDelay::FillParameter(UWORD method, cTVNetMessage& message) const
{
    switch (method)
    {
    case AMOUNT_PARAMETER:
        message.SetLength(2);
        message.SetDataBufferUWORD(*mAmount, 0);
        return true;
    case BYPASS_PARAMETER:
        message.SetLength(1);
        message.SetDataBufferUBYTE(BoolToUBYTE(GetBypass()), 0);
        return true;
    case MUTE_WHILE_CHANGING_PARAMETER:
        message.SetLength(1);
        message.SetDataBufferUBYTE(BoolToUBYTE(mMuteWhileChanging), 0);
        return true;
    default:
        return false;
    }
}

void cDelay::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod)
{
    if (!FillParameter(sourceMethod, mReplyMessage))
    {
        cNetObject::UpdateNewObject(connectionId, handle, method, sourceMethod);
        return;
    }
    mReplyMessage.mConnectionId = connectionId;
    mReplyMessage.mDestination = handle;
    mReplyMessage.mMethod = method;
    SyscallSendMessage(mReplyMessage);
}

void cDelay::InformParameter(UWORD method)
{
    PrepareInformMessage(mInformMessage, method, 0);
    FillParameter(method, mInformMessage);
    mInformMessage.mSource = mHandle;
    InformOtherObjects(mInformMessage);
}

void cDelay::SetStatus(const cTVNetMessage& message)
{
    if (!HasParameterData(message, 1, GetName()))
    {
        return;
    }
    if (message.GetDataBufferUBYTE(0) > STATUS_VERSION)
    {
        TRACE_ERROR("Invalid version number");
        return;
    }
    if (!HasParameterData(message, STATUS_LENGTH, GetName()))
    {
        return;
    }
    UWORD amount = message.GetDataBufferUWORD(1);
    ApplyAmount(amount);
    InformParameter(AMOUNT_PARAMETER);
    ApplyBypass(UBYTEToBool(message.GetDataBufferUBYTE(3)));
    InformParameter(BYPASS_PARAMETER);
}

void cDelay::ReplyWithStatus(const cTVNetMessage& request, UWORD method)
{
    PrepareSyncReply(mReplyMessage, request.mConnectionId, request.mSource, method, STATUS_LENGTH);
    mReplyMessage.SetDataBufferUBYTE(STATUS_VERSION, 0);
    mReplyMessage.SetDataBufferUWORD(*mAmount, 1);
    mReplyMessage.SetDataBufferUBYTE(BoolToUBYTE(GetBypass()), 3);
    SyscallSendMessage(mReplyMessage);
}
