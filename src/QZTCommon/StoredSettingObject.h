#pragma once

#include "Common/Qt/NonVolatileStorageManager.h"
#include "TVNet/Core/ControlMessages.h"
#include "TVNet/Core/NetObject.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/SystemMethods.h"

// A one-byte hardware setting kept in storage between two sentinels (stored as
// tValue, so each object keeps its own block size). Its one parameter sets it
// and is passed on, the current store carries it behind a version byte, and a
// new subscriber is told it. Concrete classes drive the hardware and call
// Unregister() first in their destructors.
template <typename tValue> class cStoredSettingObject : public cNetObject
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 1;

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
        case M_SETTING:
            if (HasParameterData(message, 1, GetName()))
            {
                ApplySetting(message.GetDataBufferUBYTE(0));
                InformOtherObjects(message);
            }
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

    void GetStatus(const cTVNetMessage& message)
    {
        PrepareSyncReply(mReplyMessage, message.mConnectionId, message.mSource, M_REPLY_OK, STATUS_LENGTH);
        mReplyMessage.SetDataBufferUBYTE(mStatusVersion, 0);
        mReplyMessage.SetDataBufferUBYTE(UBYTE(*mSetting), 1);
        SyscallSendMessage(mReplyMessage);
    }

    void SetStatus(const cTVNetMessage& message)
    {
        if (!HasParameterData(message, STATUS_LENGTH, GetName()) ||
            !IsStatusVersionAccepted(message.GetDataBufferUBYTE(0)))
        {
            return;
        }
        RecallSetting(message.GetDataBufferUBYTE(1));
    }

protected:
    static constexpr UWORD M_SETTING = PARAMETER_BASE;

    // A block whose sentinels are broken gets the default and new sentinels.
    cStoredSettingObject(const char* name, UBYTE statusVersion, cNonVolatileStorageManager& storage,
                         UWORD firstSentinel, UWORD secondSentinel, tValue defaultSetting)
        : cNetObject(name, NUMBER_OF_PARAMETERS), mStatusVersion(statusVersion)
    {
        mFirstSentinel = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
        mSetting = static_cast<tValue*>(storage.AllocateBBSRAM(sizeof(tValue)));
        mSecondSentinel = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
        if (!storage.AreSentinelsCorrect(mFirstSentinel, firstSentinel, mSecondSentinel, secondSentinel, name))
        {
            *mSetting = defaultSetting;
            *mFirstSentinel = firstSentinel;
            *mSecondSentinel = secondSentinel;
        }
    }

    // Stores the setting and drives the hardware with it.
    virtual void ApplySetting(UBYTE setting) = 0;
    // False, with the object's own trace, for a status it cannot read.
    virtual bool IsStatusVersionAccepted(UBYTE version) const = 0;

    // A recalled setting that is already in place is passed over.
    virtual void RecallSetting(UBYTE setting)
    {
        if (setting != *mSetting)
        {
            ApplyAndInform(setting);
        }
    }

    void ApplyAndInform(UBYTE setting)
    {
        ApplySetting(setting);
        PrepareInformMessage(mInformMessage, M_SETTING, 1);
        mInformMessage.SetDataBufferUBYTE(UBYTE(*mSetting), 0);
        InformOtherObjects(mInformMessage);
    }

    tValue* mSetting;

private:
    static constexpr UWORD STATUS_LENGTH = 2;

    UBYTE mStatusVersion;
    UWORD* mFirstSentinel;
    UWORD* mSecondSentinel;
};
