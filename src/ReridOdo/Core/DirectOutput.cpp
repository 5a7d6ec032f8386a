#include "ReridOdo/Core/DirectOutput.h"

#include "AES-Standards/Convert.h"
#include "Common/Qt/NonVolatileStorageManager.h"
#include "ReridOdo/Core/KRIdentification.h"
#include "TVNet/Core/ControlMessages.h"
#include "TVNet/Core/Syscall.h"

namespace
{
constexpr UWORD FIRST_SENTINEL = 55709;
constexpr UWORD SECOND_SENTINEL = 47685;

template <typename T> T* Allocate(cNonVolatileStorageManager& storage)
{
    return static_cast<T*>(storage.AllocateBBSRAM(sizeof(T)));
}

bool IsPairStereo(UBYTE channel)
{
    return gKRIdentification &&
           gKRIdentification->GetInputConfiguration().mIPStereoConfigurationData.IsStereo(channel / 2);
}
} // namespace

cDirectOutput::cDirectOutput(const char* name, cDirectOutputDriver* driver, UBYTE channel,
                             cNonVolatileStorageManager& storage)
    : cAudioObject(name, NUMBER_OF_PARAMETERS, false), mDriver(driver), mChannel(channel),
      mFirstSentinel(Allocate<UWORD>(storage)), mTrim(Allocate<SWORD>(storage)),
      mSecondSentinel(Allocate<UWORD>(storage))
{
    if (!storage.AreSentinelsCorrect(mFirstSentinel, FIRST_SENTINEL, mSecondSentinel, SECOND_SENTINEL, name))
    {
        Reset();
        *mFirstSentinel = FIRST_SENTINEL;
        *mSecondSentinel = SECOND_SENTINEL;
    }
    mStereo = IsPairStereo(channel);
    CreateAssignments(false);
}

cDirectOutput::~cDirectOutput()
{
    Unregister();
}

void cDirectOutput::EntrypointMessage(cTVNetMessage& message)
{
    if (message.mMethod != M_TRIM)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (HasParameterData(message, 2, GetName()))
    {
        *mTrim = UWORDToGain(message.GetDataBufferUWORD(0));
        InformOtherObjects(message);
    }
}

void cDirectOutput::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod)
{
    if (sourceMethod != M_TRIM)
    {
        cNetObject::UpdateNewObject(connectionId, handle, method, sourceMethod);
        return;
    }
    PrepareSyncReply(mReplyMessage, connectionId, handle, method, 2);
    mReplyMessage.SetDataBufferUWORD(GainToUWORD(*mTrim), 0);
    SyscallSendMessage(mReplyMessage);
}

void cDirectOutput::Reset()
{
    *mTrim = 0;
    InformTrim();
}

void cDirectOutput::InformTrim()
{
    cTVNetMessage message;
    PrepareInformMessage(message, M_TRIM, 2);
    message.SetDataBufferUWORD(GainToUWORD(*mTrim), 0);
    InformOtherObjects(message);
}

void cDirectOutput::NewInputStereoConfiguration()
{
    const bool stereo = IsPairStereo(mChannel);
    if (stereo != mStereo)
    {
        CreateAssignments(true);
        mStereo = stereo;
        CreateAssignments(false);
    }
}
