#include "ReridOdo/Core/DigitalAttenuator.h"

#include "AES-Standards/Convert.h"
#include "Common/Qt/NonVolatileStorageManager.h"
#include "TVNet/Core/ControlMessages.h"
#include "TVNet/Core/Syscall.h"

namespace
{
constexpr UWORD FIRST_SENTINEL = 0x4441;
constexpr UWORD SECOND_SENTINEL = 0x4144;
} // namespace

cDigitalAttenuator::cDigitalAttenuator(const char* name, cNonVolatileStorageManager& storage, bool loadDefaults)
    : cAudioObject(name, NUMBER_OF_PARAMETERS, false),
      mStorage(static_cast<sStorage*>(storage.AllocateBBSRAM(sizeof(sStorage))))
{
    if (!storage.AreSentinelsCorrect(&mStorage->mFirstSentinel, FIRST_SENTINEL, &mStorage->mSecondSentinel,
                                     SECOND_SENTINEL, name) ||
        loadDefaults)
    {
        Reset();
    }
}

void cDigitalAttenuator::Reset()
{
    mStorage->mGain = DEFAULT_GAIN;
    mStorage->mMute = 0;
    mStorage->mPolarity = 0;
    mStorage->mSetting = 0;
    mStorage->mSpare = 0;
    mStorage->mFirstSentinel = FIRST_SENTINEL;
    mStorage->mSecondSentinel = SECOND_SENTINEL;
}

void cDigitalAttenuator::EntrypointMessage(cTVNetMessage& message)
{
    const int parameter = int(message.mMethod) - PARAMETER_BASE;
    if (!IsParameterIndex(parameter))
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (!HasParameterData(message, parameter == 0 ? 2 : 1, GetName()))
    {
        return;
    }
    switch (parameter)
    {
    case 0:
        mStorage->mGain = SWORD(UWORDToGain(message.GetDataBufferUWORD(0)));
        break;
    case 1:
        mStorage->mPolarity = BoolToUBYTE(message.GetDataBufferUBYTE(0) != 0);
        break;
    case 2:
        mStorage->mMute = BoolToUBYTE(UBYTEToBool(message.GetDataBufferUBYTE(0)));
        break;
    default:
        mStorage->mSetting = BoolToUBYTE(UBYTEToBool(message.GetDataBufferUBYTE(0)));
        break;
    }
    InformOtherObjects(message);
}

void cDigitalAttenuator::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod)
{
    switch (int(sourceMethod) - PARAMETER_BASE)
    {
    case 0:
        PrepareSyncReply(mReplyMessage, connectionId, handle, method, 2);
        mReplyMessage.SetDataBufferUWORD(GainToUWORD(mStorage->mGain), 0);
        break;
    case 1:
    case 2:
    case 3:
    {
        const UBYTE values[] = {mStorage->mPolarity, mStorage->mMute, mStorage->mSetting};
        PrepareSyncReply(mReplyMessage, connectionId, handle, method, 1);
        mReplyMessage.SetDataBufferUBYTE(values[sourceMethod - PARAMETER_BASE - 1], 0);
        break;
    }
    default:
        cNetObject::UpdateNewObject(connectionId, handle, method, sourceMethod);
        return;
    }
    SyscallSendMessage(mReplyMessage);
}
