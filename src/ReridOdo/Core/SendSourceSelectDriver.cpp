#include "ReridOdo/Core/SendSourceSelectDriver.h"

#include "Common/Qt/NonVolatileStorageManager.h"
#include "ReridOdo/Core/InputMixerDriver.h"
#include "TVNet/Core/Trace.h"

namespace
{
constexpr UWORD FIRST_SENTINEL = 0x5353;
constexpr UWORD SECOND_SENTINEL = 0x3535;
} // namespace

cSendSourceSelectDriver::cSendSourceSelectDriver(const char* name, UBYTE mixNumber, cNonVolatileStorageManager& storage,
                                                 bool filler, cInputMixerDriver* inputMixer)
    : cNetObject(name, NUMBER_OF_PARAMETERS), mMixNumber(mixNumber), mInputMixer(inputMixer), mFiller(filler),
      mStorage(static_cast<sStorage*>(storage.AllocateBBSRAM(sizeof(sStorage))))
{
    if (mixNumber >= NUMBER_OF_MIXES)
    {
        TRACE_ERROR("MixNumber out of range: %d", mixNumber);
    }
    if (!storage.AreSentinelsCorrect(&mStorage->mFirstSentinel, FIRST_SENTINEL, &mStorage->mSecondSentinel,
                                     SECOND_SENTINEL, name))
    {
        Reset();
    }
}

cSendSourceSelectDriver::~cSendSourceSelectDriver()
{
    Unregister();
}

void cSendSourceSelectDriver::Reset()
{
    mStorage->mTapPoint = DEFAULT_TAP_POINT;
    mStorage->mSpare = 0;
    mStorage->mFirstSentinel = FIRST_SENTINEL;
    mStorage->mSecondSentinel = SECOND_SENTINEL;
    WriteIndex(INPUT_MIX_SEND_SOURCE_3, false);
    WriteIndex(INPUT_MIX_SEND_SOURCE_0, true);
}

eInputMixSendSourceIndex cSendSourceSelectDriver::GetSendSourceIndex(eInputChannelSourcePoint point)
{
    switch (point)
    {
    case INPUT_SOURCE_POST_PREAMP:
        return INPUT_MIX_SEND_SOURCE_0;
    case INPUT_SOURCE_POST_INSERT_A_RETURN:
        return INPUT_MIX_SEND_SOURCE_1;
    case INPUT_SOURCE_POST_PEQ:
        return INPUT_MIX_SEND_SOURCE_2;
    case INPUT_SOURCE_POST_COMP:
    case INPUT_SOURCE_POST_INSERT_B_RETURN:
        TRACE_ERROR("Invalid Mix Send Source - Source: %d. Setting to PostPEQ", int(point));
        return INPUT_MIX_SEND_SOURCE_2;
    case INPUT_SOURCE_POST_DELAY:
        return INPUT_MIX_SEND_SOURCE_3;
    case INPUT_SOURCE_POST_LPF:
    case INPUT_SOURCE_POST_GATE:
        TRACE_ERROR("Invalid Mix Send Source - Source: %d. Setting to PostPreamp", int(point));
        return INPUT_MIX_SEND_SOURCE_0;
    default:
        TRACE_ERROR("Unhandled Mix Send Source - Source: %d", int(point));
        return INPUT_MIX_SEND_SOURCE_3;
    }
}

void cSendSourceSelectDriver::SetSource(eInputChannelSourcePoint point, bool automaticMicMixer)
{
    WriteIndex(GetSendSourceIndex(point), automaticMicMixer);
}

void cSendSourceSelectDriver::WriteIndex(eInputMixSendSourceIndex index, bool automaticMicMixer)
{
    if (!mInputMixer || mMixNumber >= NUMBER_OF_MIXES)
    {
        return;
    }
    if (automaticMicMixer)
    {
        mInputMixer->SetAMMSendSourcePoint(mMixNumber, index);
    }
    else
    {
        mInputMixer->SetSendSourcePoint(mMixNumber, index);
    }
}
