#include "ReridOdo/Core/DirectOutputGlobal.h"

#include "AES-Standards/Convert.h"
#include "Common/Qt/NonVolatileStorageManager.h"
#include "ReridOdo/Core/DirectOutput.h"
#include "ReridOdo/Core/UnitIntermediate.h"
#include "TVNet/Core/ControlMessages.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/SystemBuilder.h"
#include "TVNet/Core/SystemMethods.h"
#include "TVNet/Core/Trace.h"

#include <cstdio>

namespace
{
struct sDirectOutputLink
{
    UWORD mFrom;
    UWORD mTo;
};
// In the order they are made.
constexpr sDirectOutputLink LINKS[] = {{cDirectOutputGlobal::SOURCE_POINT, cDirectOutput::SOURCE_POINT},
                                       {cDirectOutputGlobal::FOLLOW_FADER, cDirectOutput::FOLLOW_FADER},
                                       {cDirectOutputGlobal::FOLLOW_TOTAL_GAIN, cDirectOutput::FOLLOW_TOTAL_GAIN},
                                       {cDirectOutputGlobal::FOLLOW_MUTE, cDirectOutput::FOLLOW_MUTE},
                                       {cDirectOutputGlobal::PREAMP_COMPENSATION, cDirectOutput::PREAMP_COMPENSATION}};
} // namespace

cDirectOutputGlobal::cDirectOutputGlobal(cNonVolatileStorageManager& storage)
    : cNetObject(NAME, NUMBER_OF_PARAMETERS), mStorage(static_cast<sStorage*>(storage.AllocateBBSRAM(sizeof(sStorage))))
{
    if (!storage.AreSentinelsCorrect(&mStorage->mFirstSentinel, FIRST_SENTINEL, &mStorage->mSecondSentinel,
                                     SECOND_SENTINEL, NAME))
    {
        mStorage->mSourcePoint = INPUT_SOURCE_POST_GATE;
        mStorage->mFollowMute = 0;
        mStorage->mFollowFader = 0;
        mStorage->mPreampCompensation = 0;
        mStorage->mFollowTotalGain = 0;
        mStorage->mFirstSentinel = FIRST_SENTINEL;
        mStorage->mSecondSentinel = SECOND_SENTINEL;
    }
    CreateAssignments();
}

cDirectOutputGlobal::~cDirectOutputGlobal()
{
    Unregister();
}

void cDirectOutputGlobal::CreateAssignments()
{
    if (!gSystemBuilder)
    {
        return;
    }
    for (int input = 1; input <= NUMBER_OF_INPUTS; ++input)
    {
        char name[64];
        snprintf(name, sizeof(name), "Direct Output, Input Channel %02d", input);
        for (const sDirectOutputLink& link : LINKS)
        {
            cUnitIntermediate::QueueLink(NAME, link.mFrom, name, link.mTo, false, false);
        }
    }
}

UBYTE* cDirectOutputGlobal::SwitchOf(UWORD method) const
{
    switch (method)
    {
    case FOLLOW_FADER:
        return &mStorage->mFollowFader;
    case FOLLOW_MUTE:
        return &mStorage->mFollowMute;
    case PREAMP_COMPENSATION:
        return &mStorage->mPreampCompensation;
    case FOLLOW_TOTAL_GAIN:
        return &mStorage->mFollowTotalGain;
    default:
        return nullptr;
    }
}

bool cDirectOutputGlobal::GetSwitch(UWORD method) const
{
    const UBYTE* value = SwitchOf(method);
    return value && *value != 0;
}

bool cDirectOutputGlobal::SetGlobalSource(ULONG point)
{
    const bool differed = point != mStorage->mSourcePoint;
    mStorage->mSourcePoint = point;
    mChangeTracking.MarkChanged();
    return differed;
}

void cDirectOutputGlobal::SetStatus(const cTVNetMessage& message)
{
    const UBYTE version = message.GetLength() > 0 ? message.GetDataBufferUBYTE(0) : 0;
    if (version != 1 && version != STATUS_VERSION)
    {
        TRACE_ERROR("Version number mismatch");
        return;
    }
    if (message.GetLength() < (version == 1 ? STATUS_LENGTH - 1 : STATUS_LENGTH))
    {
        TRACE_ERROR("%s - status of %d bytes dropped", NAME, message.GetLength());
        return;
    }
    mChangeTracking.MarkChanged();
    const UBYTE point = message.GetDataBufferUBYTE(1);
    const bool pointDiffered = point != mStorage->mSourcePoint;
    mStorage->mSourcePoint = point;
    cTVNetMessage inform;
    if (pointDiffered)
    {
        PrepareInformMessage(inform, SOURCE_POINT, 1);
        inform.SetDataBufferUBYTE(point, 0);
        InformOtherObjects(inform);
    }
    const UWORD last = version == 1 ? PREAMP_COMPENSATION : FOLLOW_TOTAL_GAIN;
    for (UWORD method = FOLLOW_FADER; method <= last; ++method)
    {
        const UBYTE value = BoolToUBYTE(message.GetDataBufferUBYTE(UWORD(method - SOURCE_POINT + 1)) != 0);
        UBYTE* stored = SwitchOf(method);
        if (*stored != value)
        {
            *stored = value;
            PrepareInformMessage(inform, method, 1);
            inform.SetDataBufferUBYTE(value, 0);
            InformOtherObjects(inform);
        }
    }
}

void cDirectOutputGlobal::ReplyStatus(const cTVNetMessage& request)
{
    PrepareSyncReply(mReplyMessage, request.mConnectionId, request.mSource, M_REPLY_OK, STATUS_LENGTH);
    mReplyMessage.SetDataBufferUBYTE(STATUS_VERSION, 0);
    mReplyMessage.SetDataBufferUBYTE(UBYTE(mStorage->mSourcePoint), 1);
    mReplyMessage.SetDataBufferUBYTE(mStorage->mFollowFader, 2);
    mReplyMessage.SetDataBufferUBYTE(mStorage->mFollowMute, 3);
    mReplyMessage.SetDataBufferUBYTE(mStorage->mPreampCompensation, 4);
    mReplyMessage.SetDataBufferUBYTE(mStorage->mFollowTotalGain, 5);
    SyscallSendMessage(mReplyMessage);
}

void cDirectOutputGlobal::EntrypointMessage(cTVNetMessage& message)
{
    switch (message.mMethod)
    {
    case SOURCE_POINT:
        if (HasParameterData(message, 1, NAME) && SetGlobalSource(message.GetDataBufferUBYTE(0)))
        {
            InformOtherObjects(message);
        }
        return;
    case FOLLOW_FADER:
    case FOLLOW_MUTE:
    case PREAMP_COMPENSATION:
    case FOLLOW_TOTAL_GAIN:
    {
        if (!HasParameterData(message, 1, NAME))
        {
            return;
        }
        UBYTE* stored = SwitchOf(message.mMethod);
        const UBYTE value = BoolToUBYTE(UBYTEToBool(message.GetDataBufferUBYTE(0)));
        mChangeTracking.MarkChanged();
        if (*stored != value)
        {
            *stored = value;
            InformOtherObjects(message);
        }
        return;
    }
    default:
        break;
    }
    if (!mChangeTracking.HandleStoreMethod(
            message, mReplyMessage, mRecallSafe, [&] { SetStatus(message); }, [&] { ReplyStatus(message); }))
    {
        cNetObject::EntrypointMessage(message);
    }
}

void cDirectOutputGlobal::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod)
{
    if (sourceMethod < SOURCE_POINT || sourceMethod > FOLLOW_TOTAL_GAIN)
    {
        cNetObject::UpdateNewObject(connectionId, handle, method, sourceMethod);
        return;
    }
    PrepareSyncReply(mReplyMessage, connectionId, handle, method, 1);
    mReplyMessage.SetDataBufferUBYTE(
        sourceMethod == SOURCE_POINT ? UBYTE(mStorage->mSourcePoint) : BoolToUBYTE(GetSwitch(sourceMethod)), 0);
    SyscallSendMessage(mReplyMessage);
}
