#include "ReridOdo/Core/MainPAFLGains.h"

#include "Common/Qt/NonVolatileStorageManager.h"
#include "TVNet/Core/ControlMessages.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/SystemMethods.h"
#include "TVNet/Core/Trace.h"

static_assert(sizeof(sChannelStripKey) == 8, "a stored target is 8 bytes");

cMainPAFLGains::cMainPAFLGains(cNonVolatileStorageManager& storage)
    : cNetObject(NAME, NUMBER_OF_PARAMETERS),
      mFirstSentinel(static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)))),
      mTargets(static_cast<sChannelStripKey*>(storage.AllocateBBSRAM(sizeof(sChannelStripKey) * NUMBER_OF_PAFL_BUSES))),
      mGains(static_cast<tGainArray*>(storage.AllocateBBSRAM(sizeof(tGainArray) * 2 * NUMBER_OF_GAINS))),
      mSecondSentinel(static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD))))
{
    if (!storage.AreSentinelsCorrect(mFirstSentinel, FIRST_SENTINEL, mSecondSentinel, SECOND_SENTINEL, NAME))
    {
        *mFirstSentinel = FIRST_SENTINEL;
        *mSecondSentinel = SECOND_SENTINEL;
        LoadDefaults();
    }
}

cMainPAFLGains::~cMainPAFLGains()
{
    Unregister();
}

void cMainPAFLGains::LoadDefaults()
{
    for (int b = 0; b < NUMBER_OF_PAFL_BUSES; ++b)
    {
        mTargets[b] = sChannelStripKey(MAIN_CHANNEL, 0);
        for (int g = 0; g < 2 * NUMBER_OF_GAINS; ++g)
        {
            mGains[g][b] = 0;
        }
    }
}

UWORD& cMainPAFLGains::GainOf(UWORD index) const
{
    // index is 10..129: left gains, then right gains, each 10 x gain + bus.
    const bool right = index >= RIGHT_GAIN_INDEX;
    const int within = index - (right ? RIGHT_GAIN_INDEX : LEFT_GAIN_INDEX);
    return mGains[2 * (within / NUMBER_OF_PAFL_BUSES) + (right ? 1 : 0)][within % NUMBER_OF_PAFL_BUSES];
}

void cMainPAFLGains::SetTargetPAFLMixChannel(UBYTE bus, const sChannelStripKey& target)
{
    if (bus < NUMBER_OF_PAFL_BUSES)
    {
        mTargets[bus] = target;
    }
}

void cMainPAFLGains::SetMainPAFLLeftGain(UBYTE bus, UBYTE gain, UWORD word)
{
    if (bus < NUMBER_OF_PAFL_BUSES && gain < NUMBER_OF_GAINS)
    {
        mGains[2 * gain][bus] = word;
    }
}

void cMainPAFLGains::SetMainPAFLRightGain(UBYTE bus, UBYTE gain, UWORD word)
{
    if (bus < NUMBER_OF_PAFL_BUSES && gain < NUMBER_OF_GAINS)
    {
        mGains[2 * gain + 1][bus] = word;
    }
}

void cMainPAFLGains::EntrypointMessage(cTVNetMessage& message)
{
    switch (message.mMethod)
    {
    case M_ALL_SET_CURRENT_STORE:
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        SetStatus(message);
        return;
    case M_ALL_GET_CURRENT_STORE:
        GetStatus(message);
        return;
    default:
        break;
    }
    const int index = int(message.mMethod) - PARAMETER_BASE;
    if (!IsParameterIndex(index))
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (!HasParameterData(message, 2, NAME))
    {
        return;
    }
    if (index < LEFT_GAIN_INDEX)
    {
        SetTargetPAFLMixChannel(UBYTE(index), sChannelStripKey(eChannelStripType(message.GetDataBufferUBYTE(0)),
                                                               message.GetDataBufferUBYTE(1)));
    }
    else
    {
        GainOf(UWORD(index)) = message.GetDataBufferUWORD(0);
    }
    InformOtherObjects(message);
}

void cMainPAFLGains::FillParameter(UWORD index, cTVNetMessage& message) const
{
    if (index < LEFT_GAIN_INDEX)
    {
        message.SetDataBufferUBYTE(UBYTE(mTargets[index].mChannelStripType), 0);
        message.SetDataBufferUBYTE(mTargets[index].mChannelStripTypeNumber, 1);
        return;
    }
    message.SetDataBufferUWORD(GainOf(index), 0);
}

void cMainPAFLGains::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod)
{
    const int index = int(sourceMethod) - PARAMETER_BASE;
    if (!IsParameterIndex(index))
    {
        cNetObject::UpdateNewObject(connectionId, handle, method, sourceMethod);
        return;
    }
    PrepareSyncReply(mReplyMessage, connectionId, handle, method, 2);
    FillParameter(UWORD(index), mReplyMessage);
    SyscallSendMessage(mReplyMessage);
}

void cMainPAFLGains::GetStatus(const cTVNetMessage& request)
{
    PrepareSyncReply(mStatusMessage, request.mConnectionId, request.mSource, M_REPLY_OK, STATUS_LENGTH);
    mStatusMessage.SetDataBufferUBYTE(STATUS_VERSION, 0);
    for (int b = 0; b < NUMBER_OF_PAFL_BUSES; ++b)
    {
        mStatusMessage.SetDataBufferUBYTE(UBYTE(mTargets[b].mChannelStripType), 1 + 2 * b);
        mStatusMessage.SetDataBufferUBYTE(mTargets[b].mChannelStripTypeNumber, 2 + 2 * b);
        for (int j = 0; j < NUMBER_OF_GAINS; ++j)
        {
            mStatusMessage.SetDataBufferUWORD(mGains[2 * j][b], 21 + 24 * b + 4 * j);
            mStatusMessage.SetDataBufferUWORD(mGains[2 * j + 1][b], 23 + 24 * b + 4 * j);
        }
    }
    SyscallSendMessage(mStatusMessage);
}

void cMainPAFLGains::SetStatus(const cTVNetMessage& message)
{
    if (message.GetLength() < 1)
    {
        TRACE_ERROR("Empty main PAFL gains status");
        return;
    }
    const UBYTE version = message.GetDataBufferUBYTE(0);
    if (version > STATUS_VERSION)
    {
        TRACE_ERROR("Version number mismatch: %d", int(version));
        return;
    }
    const bool hasTargets = version == STATUS_VERSION;
    if (message.GetLength() < (hasTargets ? STATUS_LENGTH : OLD_STATUS_LENGTH))
    {
        TRACE_ERROR("Short main PAFL gains status: %d bytes", int(message.GetLength()));
        return;
    }
    const int gains = hasTargets ? 21 : 1;
    for (int b = 0; b < NUMBER_OF_PAFL_BUSES; ++b)
    {
        mTargets[b] = hasTargets ? sChannelStripKey(eChannelStripType(message.GetDataBufferUBYTE(1 + 2 * b)),
                                                    message.GetDataBufferUBYTE(2 + 2 * b))
                                 : sChannelStripKey(MAIN_CHANNEL, 0);
        for (int j = 0; j < NUMBER_OF_GAINS; ++j)
        {
            mGains[2 * j][b] = message.GetDataBufferUWORD(gains + 24 * b + 4 * j);
            mGains[2 * j + 1][b] = message.GetDataBufferUWORD(gains + 24 * b + 4 * j + 2);
        }
    }
    InformObjectsOfNewSettings();
}

void cMainPAFLGains::InformObjectsOfNewSettings()
{
    for (UWORD b = 0; b < NUMBER_OF_PAFL_BUSES; ++b)
    {
        PrepareInformMessage(mInformMessage, UWORD(PARAMETER_BASE + TARGET_INDEX + b), 2);
        FillParameter(UWORD(TARGET_INDEX + b), mInformMessage);
        InformOtherObjects(mInformMessage);
    }
    for (UWORD b = 0; b < NUMBER_OF_PAFL_BUSES; ++b)
    {
        for (UWORD j = 0; j < NUMBER_OF_GAINS; ++j)
        {
            for (UWORD first : {LEFT_GAIN_INDEX, RIGHT_GAIN_INDEX})
            {
                const UWORD index = UWORD(first + NUMBER_OF_PAFL_BUSES * j + b);
                PrepareInformMessage(mInformMessage, UWORD(PARAMETER_BASE + index), 2);
                FillParameter(index, mInformMessage);
                InformOtherObjects(mInformMessage);
            }
        }
    }
}
