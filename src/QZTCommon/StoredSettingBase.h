#pragma once

#include "Common/Qt/NonVolatileStorageManager.h"
#include "TVNet/Core/ControlMessages.h"
#include "TVNet/Core/NetObject.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/SystemMethods.h"

// A setting of one byte on the wire, kept in storage between two sentinels
// (stored as tValue, so each object keeps its own block size), whose one
// parameter a new subscriber is told. Subclasses decide how it is set, recalled
// and stored.
template <typename tValue> class cStoredSettingBase : public cNetObject
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 1;
    static constexpr UWORD M_SETTING = PARAMETER_BASE;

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

protected:
    // The current store: a version byte, then the setting.
    static constexpr UWORD STATUS_LENGTH = 2;

    // A block whose sentinels are broken gets the default and new sentinels.
    cStoredSettingBase(const char* name, cNonVolatileStorageManager& storage, UWORD firstSentinel, UWORD secondSentinel,
                       tValue defaultSetting)
        : cNetObject(name, NUMBER_OF_PARAMETERS)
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

    void ReplyWithStatus(const cTVNetMessage& request, UBYTE statusVersion)
    {
        PrepareSyncReply(mReplyMessage, request.mConnectionId, request.mSource, M_REPLY_OK, STATUS_LENGTH);
        mReplyMessage.SetDataBufferUBYTE(statusVersion, 0);
        mReplyMessage.SetDataBufferUBYTE(UBYTE(*mSetting), 1);
        SyscallSendMessage(mReplyMessage);
    }

    tValue* mSetting;

private:
    UWORD* mFirstSentinel;
    UWORD* mSecondSentinel;
};
