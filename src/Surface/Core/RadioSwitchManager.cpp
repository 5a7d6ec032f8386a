#include "Surface/Core/RadioSwitchManager.h"

#include "TVNet/Core/ControlMessages.h"
#include "TVNet/Core/LinkCommandQueue.h"
#include "TVNet/Core/ParameterLinkingCommand.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/Trace.h"

#include <cstdio>

cRadioSwitchManager::cRadioSwitchManager(const char* name, const char* keyNameFormat, UBYTE keys)
    : cNetObject(name, UWORD(keys + 4)), mKeyNameFormat(keyNameFormat), mKeys(keys)
{
    CreateAssignments();
}

cRadioSwitchManager::~cRadioSwitchManager()
{
    Unregister();
}

void cRadioSwitchManager::CreateAssignments()
{
    char keyName[sParameterLinkingCommand::PATH_SIZE];
    for (int key = 0; key < mKeys; ++key)
    {
        std::snprintf(keyName, sizeof(keyName), mKeyNameFormat, key + 1);
        QueueLinkCommand(GetName(), UWORD(P_FIRST_KEY + key), keyName, 0x1000, false, true, true);
    }
}

void cRadioSwitchManager::Inform(UWORD method, UBYTE value)
{
    PrepareInformMessage(mInformMessage, method, 1);
    mInformMessage.SetDataBufferUBYTE(value, 0);
    InformOtherObjects(mInformMessage);
}

void cRadioSwitchManager::SetSwitchState(UBYTE key, UBYTE state)
{
    Inform(UWORD(P_FIRST_KEY + key), state);
}

void cRadioSwitchManager::EntrypointMessage(cTVNetMessage& message)
{
    if (message.mMethod == P_ALL_OFF)
    {
        if (HasParameterData(message, 1, GetName()))
        {
            mAllOff = message.GetDataBufferUBYTE(0) != 0;
            SetSwitchState(mCurrent, mAllOff ? 0 : 1);
            InformOtherObjects(message);
        }
    }
    else if (message.mMethod == P_CURRENT)
    {
        if (HasParameterData(message, 1, GetName()))
        {
            Select(message);
        }
    }
    else if (IsKeyMethod(message.mMethod))
    {
        if (HasParameterData(message, 1, GetName()))
        {
            const UBYTE key = UBYTE(message.mMethod - P_FIRST_KEY);
            if (message.GetDataBufferUBYTE(0) != 0)
            {
                KeyPressed(key);
            }
            else
            {
                KeyReleased(key);
            }
        }
    }
    else
    {
        cNetObject::EntrypointMessage(message);
    }
}

void cRadioSwitchManager::Select(cTVNetMessage& message)
{
    const UBYTE key = message.GetDataBufferUBYTE(0);
    if (key >= mKeys)
    {
        TRACE_ERROR("Radio Switch %s, Out-of-range, %d", GetName(), key);
        return;
    }
    if (key != mCurrent)
    {
        const UBYTE old = mCurrent;
        mCurrent = key;
        if (!mAllOff)
        {
            SetSwitchState(old, 0);
            SetSwitchState(key, 1);
        }
    }
    InformOtherObjects(message);
}

void cRadioSwitchManager::KeyPressed(UBYTE key)
{
    if (mAllOff)
    {
        // No key may light while every key is off.
        SetSwitchState(key, 0);
    }
    else if (key != mCurrent)
    {
        SetSwitchState(mCurrent, 0);
        mPrevious = mCurrent;
        mCurrent = key;
        SetSwitchState(key, 1);
        Inform(P_CURRENT, mCurrent);
    }
    Inform(P_PRESSED, key);
}

void cRadioSwitchManager::KeyReleased(UBYTE key)
{
    if (key == mCurrent && key != mPrevious)
    {
        mCurrent = mPrevious;
        mPrevious = key;
        SetSwitchState(mCurrent, 1);
        Inform(P_CURRENT, mCurrent);
    }
    else if (mCurrent == mPrevious)
    {
        SetSwitchState(mCurrent, 1);
    }
}

void cRadioSwitchManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod)
{
    UBYTE value = 0;
    if (sourceMethod == P_ALL_OFF)
    {
        value = mAllOff ? 1 : 0;
    }
    else if (sourceMethod == P_CURRENT)
    {
        value = mCurrent;
    }
    else if (IsKeyMethod(sourceMethod))
    {
        value = sourceMethod - P_FIRST_KEY == mCurrent ? 1 : 0;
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
