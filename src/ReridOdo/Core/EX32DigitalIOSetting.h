#pragma once

#include "Common/Qt/NonVolatileStorageManager.h"
#include "TVNet/Core/ControlMessages.h"
#include "TVNet/Core/NetObject.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/SystemMethods.h"
#include "TVNet/Core/Trace.h"

// The one setting of a digital input or output pair (stored as tValue, so each
// keeps its own block size): kept in storage, recalled and stored with scenes,
// and handed to the driver that owns the pair. Concrete classes call
// Unregister() first in their destructors.
template <typename tValue> class cEX32DigitalIOSetting : public cNetObject
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 1;
    static constexpr UWORD M_SETTING = PARAMETER_BASE;
    static constexpr UWORD HEAD_SENTINEL = 0xABF0;
    static constexpr UWORD TAIL_SENTINEL = 0xBA12;
    static constexpr UBYTE STATUS_VERSION = 1;
    static constexpr UWORD STATUS_LENGTH = 2;

    void EntrypointMessage(cTVNetMessage& message) override
    {
        switch (message.mMethod)
        {
        case M_ALL_SET_CURRENT_STORE:
            SetStatus(message);
            break;
        case M_ALL_GET_CURRENT_STORE:
            GetStatus(message);
            break;
        case M_ALL_COPY_DEFAULT_TO_CURRENT_STORE:
            ResetStatus();
            break;
        case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
            if (!mRecallFilter)
            {
                SetStatus(message);
            }
            break;
        case M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE:
            UpdateCurrentStore(message);
            break;
        case M_CURRENT_STORE_TRACKING_CHANGES:
            SetTrackingChanges(message);
            break;
        case M_SETTING:
            SetSettingInParameter(message);
            break;
        default:
            cNetObject::EntrypointMessage(message);
            break;
        }
    }

    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod) override
    {
        if (sourceMethod != M_SETTING)
        {
            cNetObject::UpdateNewObject(connectionId, handle, method, sourceMethod);
            return;
        }
        PrepareSyncReply(mReplyMessage, connectionId, handle, method, 1);
        mReplyMessage.SetDataBufferUBYTE(UBYTE(*mSetting), 0);
        SyscallSendMessage(mReplyMessage);
    }

    void ResetStatus()
    {
        mChangedSinceStore = true;
        ApplySetting(mDefaultSetting);
        SendSetting();
    }

    void GetStatus(cTVNetMessage& message)
    {
        PrepareSyncReply(mReplyMessage, message.mConnectionId, message.mSource, M_REPLY_OK, STATUS_LENGTH);
        mReplyMessage.SetDataBufferUBYTE(STATUS_VERSION, 0);
        mReplyMessage.SetDataBufferUBYTE(UBYTE(*mSetting), 1);
        SyscallSendMessage(mReplyMessage);
    }

    void SetStatus(cTVNetMessage& message)
    {
        if (!HasLength(message, STATUS_LENGTH))
        {
            return;
        }
        if (message.GetDataBufferUBYTE(0) != STATUS_VERSION)
        {
            TRACE_ERROR("Mismatched version numbers");
            return;
        }
        if (mStatusAlwaysChanges)
        {
            mChangedSinceStore = true;
        }
        const tValue setting = FromUBYTE(message.GetDataBufferUBYTE(1));
        if (setting == *mSetting)
        {
            return;
        }
        ApplySetting(setting);
        SendSetting();
        mChangedSinceStore = true;
    }

    void SetTrackingChanges(cTVNetMessage& message)
    {
        if (!HasLength(message, 1))
        {
            return;
        }
        mTrackingChanges = message.GetDataBufferUBYTE(0) != 0;
        mChangedSinceStore = false;
    }

    void UpdateCurrentStore(cTVNetMessage& message)
    {
        if (mTrackingChanges && !mChangedSinceStore)
        {
            SendEmptyReply(message.mConnectionId, message.mSource, M_REPLY_FAIL);
            return;
        }
        GetStatus(message);
    }

    UWORD GetNumber() const { return mNumber; }
    void SetRecallFilter(bool filter) { mRecallFilter = filter; }
    bool GetRecallFilter() const { return mRecallFilter; }
    bool GetTrackingChanges() const { return mTrackingChanges; }
    bool GetChangedSinceStore() const { return mChangedSinceStore; }

protected:
    // A block whose sentinels are broken gets the default. statusAlwaysChanges:
    // a status of the right version counts as a change even when it changes
    // nothing.
    cEX32DigitalIOSetting(cNonVolatileStorageManager& storage, UWORD number, const char* name, tValue defaultSetting,
                          bool statusAlwaysChanges)
        : cNetObject(name, NUMBER_OF_PARAMETERS), mNumber(number), mDefaultSetting(defaultSetting),
          mStatusAlwaysChanges(statusAlwaysChanges)
    {
        mHeadSentinel = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
        mSetting = static_cast<tValue*>(storage.AllocateBBSRAM(sizeof(tValue)));
        mTailSentinel = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
        if (!storage.AreSentinelsCorrect(mHeadSentinel, HEAD_SENTINEL, mTailSentinel, TAIL_SENTINEL, GetName()))
        {
            *mSetting = defaultSetting;
            *mHeadSentinel = HEAD_SENTINEL;
            *mTailSentinel = TAIL_SENTINEL;
        }
    }

    // The setting a message byte stands for.
    virtual tValue FromUBYTE(UBYTE value) const = 0;
    // Hands the stored setting to the driver.
    virtual void DriveSetting() = 0;

    void ApplySetting(tValue setting)
    {
        *mSetting = setting;
        DriveSetting();
    }

    tValue* mSetting;

private:
    void SetSettingInParameter(cTVNetMessage& message)
    {
        if (!HasLength(message, 1))
        {
            return;
        }
        mChangedSinceStore = true;
        ApplySetting(FromUBYTE(message.GetDataBufferUBYTE(0)));
        InformOtherObjects(message);
    }

    // Tells every subscriber, none skipped as the sender.
    void SendSetting()
    {
        cTVNetMessage message(1);
        message.mConnectionId = 0xFFFF;
        message.mSource = 0xFFFF;
        message.mDestination = 0xFFFF;
        message.mMethod = M_SETTING;
        message.SetDataBufferUBYTE(UBYTE(*mSetting), 0);
        InformOtherObjects(message);
    }

    bool HasLength(const cTVNetMessage& message, int length) const
    {
        if (message.GetLength() < length)
        {
            TRACE_ERROR("Short message %d for \"%s\": %d bytes, %d needed", message.mMethod, GetName(),
                        message.GetLength(), length);
            return false;
        }
        return true;
    }

    UWORD mNumber;
    tValue mDefaultSetting;
    bool mStatusAlwaysChanges;
    UWORD* mHeadSentinel;
    UWORD* mTailSentinel;
    bool mRecallFilter = false;
    bool mTrackingChanges = false;
    bool mChangedSinceStore = false;
};
