#include "ReridOdo/Core/SendSourceSelectDriver.h"

#include "Common/Qt/NonVolatileStorageManager.h"
#include "ReridOdo/Core/InputMixerDriver.h"
#include "ReridOdo/Core/SendSourceSelect.h"
#include "TVNet/Core/Trace.h"

cSendSourceSelectDriver::cSendSourceSelectDriver(const char* name, UBYTE mixNumber, cNonVolatileStorageManager& storage,
                                                 cInputMixerDriver* inputMixer, bool noWrite)
    : mMixNumber(mixNumber), mInputMixer(inputMixer)
{
    if (mixNumber >= NUMBER_OF_MIXES)
    {
        TRACE_ERROR("MixNumber out of range: %d", mixNumber);
    }
    mSelect = new cSendSourceSelect(name, this, storage, noWrite);
}

cSendSourceSelectDriver::~cSendSourceSelectDriver()
{
    delete mSelect;
}

bool cSendSourceSelectDriver::IsFiller() const
{
    return mSelect->IsNoWrite();
}

const char* cSendSourceSelectDriver::GetName() const
{
    return mSelect->GetName();
}

void cSendSourceSelectDriver::SetTapPoint(UBYTE point)
{
    mSelect->SetSource(eInputChannelSourcePoint(point));
}

UBYTE cSendSourceSelectDriver::GetTapPoint() const
{
    return UBYTE(mSelect->GetSource());
}

void cSendSourceSelectDriver::SetRecallFilter(bool filter)
{
    mSelect->SetRecallFilter(filter);
}

bool cSendSourceSelectDriver::GetRecallFilter() const
{
    return mSelect->GetRecallFilter();
}

void cSendSourceSelectDriver::Reset()
{
    mSelect->Reset();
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
    const eInputMixSendSourceIndex index = GetSendSourceIndex(point);
    if (!mInputMixer || mMixNumber >= NUMBER_OF_MIXES)
    {
        return;
    }
    // The input mixer driver writes the mix's 128 send gains again, which
    // carry the new code.
    if (automaticMicMixer)
    {
        mInputMixer->SetAMMSendSourcePoint(mMixNumber, index);
    }
    else
    {
        mInputMixer->SetSendSourcePoint(mMixNumber, index);
    }
}
