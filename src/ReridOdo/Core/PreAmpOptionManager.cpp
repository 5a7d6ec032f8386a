#include "ReridOdo/Core/PreAmpOptionManager.h"

#include "Common/Qt/NonVolatileStorageManager.h"
#include "TVNet/Core/ControlMessages.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/Trace.h"

#include <cstring>

cPreAmpOptionManager::cPreAmpOptionManager(cNonVolatileStorageManager& storage)
    : cNetObject(OBJECT_NAME, NUMBER_OF_INPUTS),
      mFirstSentinel(static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)))),
      mOptions(static_cast<UBYTE*>(storage.AllocateBBSRAM(NUMBER_OF_INPUTS))),
      mSecondSentinel(static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD))))
{
    if (!storage.AreSentinelsCorrect(mFirstSentinel, FIRST_SENTINEL, mSecondSentinel, SECOND_SENTINEL, OBJECT_NAME))
    {
        std::memset(mOptions, 0, NUMBER_OF_INPUTS);
        *mFirstSentinel = FIRST_SENTINEL;
        *mSecondSentinel = SECOND_SENTINEL;
    }
}

cPreAmpOptionManager::~cPreAmpOptionManager()
{
    Unregister();
}

void cPreAmpOptionManager::EntrypointMessage(cTVNetMessage& message)
{
    const int input = int(message.mMethod) - PARAMETER_BASE;
    const bool allInputs = message.mMethod == SET_ALL_METHOD || message.mMethod == CLEAR_ALL_METHOD;
    if (!IsParameterIndex(input) && !allInputs)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (message.GetLength() < 1)
    {
        TRACE_ERROR("PreAmp Option Manager: method 0x%X without data", message.mMethod);
        return;
    }
    const bool value = message.GetDataBufferUBYTE(0) != 0;
    if (allInputs)
    {
        // A zero byte asks for nothing.
        if (value)
        {
            SetAll(message.mMethod == SET_ALL_METHOD);
        }
        return;
    }
    mOptions[input] = value ? 1 : 0;
    InformOtherObjects(message);
}

void cPreAmpOptionManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod)
{
    const int input = int(sourceMethod) - PARAMETER_BASE;
    if (!IsParameterIndex(input))
    {
        cNetObject::UpdateNewObject(connectionId, handle, method, sourceMethod);
        return;
    }
    PrepareSyncReply(mReplyMessage, connectionId, handle, method, 1);
    mReplyMessage.SetDataBufferUBYTE(GetInputPreAmpTrimOnSurface(input) ? 1 : 0, 0);
    SyscallSendMessage(mReplyMessage);
}

bool cPreAmpOptionManager::GetInputPreAmpTrimOnSurface(int input) const
{
    return IsParameterIndex(input) && mOptions[input] != 0;
}

void cPreAmpOptionManager::ResetStereoPair(int firstInput)
{
    if (!IsParameterIndex(firstInput) || !IsParameterIndex(firstInput + 1))
    {
        TRACE_ERROR("PreAmp Option Manager: no stereo pair at input %d", firstInput);
        return;
    }
    SetOption(firstInput, false);
    SetOption(firstInput + 1, false);
}

void cPreAmpOptionManager::SetAll(bool value)
{
    for (int input = 0; input < NUMBER_OF_INPUTS; ++input)
    {
        if ((mOptions[input] != 0) != value)
        {
            SetOption(input, value);
        }
    }
}

void cPreAmpOptionManager::SetOption(int input, bool value)
{
    mOptions[input] = value ? 1 : 0;
    PrepareInformMessage(mInformMessage, UWORD(PARAMETER_BASE + input), 1);
    mInformMessage.SetDataBufferUBYTE(mOptions[input], 0);
    InformOtherObjects(mInformMessage);
}
