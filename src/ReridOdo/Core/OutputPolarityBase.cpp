#include "ReridOdo/Core/OutputPolarityBase.h"

#include "AES-Standards/Convert.h"
#include "Common/Qt/NonVolatileStorageManager.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/SystemMethods.h"
#include "TVNet/Core/Trace.h"

namespace
{
UWORD CountEntries(const cOutputPolarityBase::sLayout& layout)
{
    int count = 0;
    for (int group = 0; group < layout.mNumberOfGroups; ++group)
    {
        count += layout.mGroupSizes[group];
    }
    return UWORD(count);
}
} // namespace

cOutputPolarityBase::cOutputPolarityBase(const char* name, cNonVolatileStorageManager& storage, const sLayout& layout)
    : cNetObject(name, CountEntries(layout)), mLayout(layout),
      mHeadSentinel(static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD))))
{
    int start = 0;
    for (int group = 0; group < layout.mNumberOfGroups; ++group)
    {
        mGroupStarts.push_back(start);
        mGroups.push_back(static_cast<UBYTE*>(storage.AllocateBBSRAM(layout.mGroupSizes[group])));
        start += layout.mGroupSizes[group];
        if (group + 1 == layout.mNumberOfLocalGroups)
        {
            mLocalEntries = start;
        }
    }
    mTailSentinel = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    mRecallFilter.assign(size_t(start), 0);
    mDirty.assign(size_t(start), 0);
    if (!storage.AreSentinelsCorrect(mHeadSentinel, layout.mHeadSentinel, mTailSentinel, layout.mTailSentinel, name))
    {
        for (int index = 0; index < start; ++index)
        {
            Entry(index) = 0;
        }
        *mHeadSentinel = layout.mHeadSentinel;
        *mTailSentinel = layout.mTailSentinel;
    }
}

cOutputPolarityBase::~cOutputPolarityBase()
{
    Unregister();
}

void cOutputPolarityBase::EntrypointMessage(cTVNetMessage& message)
{
    switch (message.mMethod)
    {
    case M_ALL_SET_CURRENT_STORE:
        SetStatus(message, false);
        break;
    case M_ALL_GET_CURRENT_STORE:
        GetStatus(message);
        break;
    case M_ALL_COPY_DEFAULT_TO_CURRENT_STORE:
        Reset();
        break;
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        SetStatus(message, true);
        break;
    case M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE:
        UpdateCurrentStore(message);
        break;
    case M_CURRENT_STORE_TRACKING_CHANGES:
        SetTrackingChanges(message);
        break;
    default:
        if (message.mMethod >= PARAMETER_BASE && IsParameterIndex(message.mMethod - PARAMETER_BASE))
        {
            SetParameter(message);
        }
        else
        {
            cNetObject::EntrypointMessage(message);
        }
        break;
    }
}

void cOutputPolarityBase::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod)
{
    if (sourceMethod < PARAMETER_BASE || !IsParameterIndex(sourceMethod - PARAMETER_BASE))
    {
        cNetObject::UpdateNewObject(connectionId, handle, method, sourceMethod);
        return;
    }
    mReplyMessage.SetLength(sizeof(UBYTE));
    mReplyMessage.SetDataBufferUBYTE(Entry(sourceMethod - PARAMETER_BASE), 0);
    mReplyMessage.mConnectionId = connectionId;
    mReplyMessage.mDestination = handle;
    mReplyMessage.mMethod = method;
    SyscallSendMessage(mReplyMessage);
}

void cOutputPolarityBase::SetRecallFilter(bool filter)
{
    mRecallFilter.assign(mRecallFilter.size(), filter ? 1 : 0);
}

bool cOutputPolarityBase::GetDirty() const
{
    for (UBYTE dirty : mDirty)
    {
        if (dirty)
        {
            return true;
        }
    }
    return false;
}

bool cOutputPolarityBase::GetPolarity(int group, int output) const
{
    int index = 0;
    return FindEntry(group, output, index) && Entry(index) != 0;
}

void cOutputPolarityBase::SetPolarity(int group, int output, bool inverted)
{
    int index = 0;
    if (!FindEntry(group, output, index))
    {
        return;
    }
    Entry(index) = BoolToUBYTE(inverted);
    mDirty[size_t(index)] = 1;
    NewPolarity(group, output);
}

bool cOutputPolarityBase::FindEntry(int group, int output, int& index) const
{
    if (group < 0 || group >= mLayout.mNumberOfGroups || output < 0 || output >= mLayout.mGroupSizes[group])
    {
        TRACE_ERROR("No output %d in polarity group %d of \"%s\"", output, group, GetName());
        return false;
    }
    index = mGroupStarts[size_t(group)] + output;
    return true;
}

void cOutputPolarityBase::LocateEntry(int index, int& group, int& output) const
{
    group = mLayout.mNumberOfGroups - 1;
    while (group > 0 && index < mGroupStarts[size_t(group)])
    {
        --group;
    }
    output = index - mGroupStarts[size_t(group)];
}

UBYTE& cOutputPolarityBase::Entry(int index) const
{
    int group = 0;
    int output = 0;
    LocateEntry(index, group, output);
    return mGroups[size_t(group)][output];
}

int cOutputPolarityBase::DecodeStatus(const cTVNetMessage& message, std::vector<UBYTE>& entries) const
{
    const UBYTE version = message.GetDataBufferUBYTE(0);
    int count = 0;
    if (version == mLayout.mSentVersion)
    {
        count = GetNumberOfEntries();
    }
    else if (version == mLayout.mShortVersion)
    {
        count = mLocalEntries;
    }
    else if (mLayout.mClearingVersion != 0 && version == mLayout.mClearingVersion)
    {
        entries.assign(size_t(GetNumberOfEntries()), 0);
        return GetNumberOfEntries();
    }
    else
    {
        if (mLayout.mTraceUnknownVersion)
        {
            TRACE_ERROR("Version number mismatch");
        }
        return -1;
    }
    if (message.GetLength() < 1 + count)
    {
        TRACE_ERROR("Short status (%d bytes) for \"%s\"", message.GetLength(), GetName());
        return -1;
    }
    entries.resize(size_t(count));
    for (int index = 0; index < count; ++index)
    {
        entries[size_t(index)] = message.GetDataBufferUBYTE(1 + index);
    }
    return count;
}

void cOutputPolarityBase::SetStatus(const cTVNetMessage& message, bool honourRecallFilters)
{
    std::vector<UBYTE> entries;
    const int count = DecodeStatus(message, entries);
    for (int index = 0; index < count; ++index)
    {
        const UBYTE statusByte = entries[size_t(index)];
        const bool inverted = UBYTEToBool(statusByte);
        if (inverted == (Entry(index) != 0) || (honourRecallFilters && mRecallFilter[size_t(index)]))
        {
            continue;
        }
        Entry(index) = BoolToUBYTE(inverted);
        mDirty[size_t(index)] = 1;
        ApplyEntry(index, statusByte);
    }
}

void cOutputPolarityBase::ApplyEntry(int index, UBYTE statusByte)
{
    int group = 0;
    int output = 0;
    LocateEntry(index, group, output);
    NewPolarity(group, output);
    SendEntry(index, statusByte);
}

void cOutputPolarityBase::SendEntry(int index, UBYTE value)
{
    cTVNetMessage message(sizeof(UBYTE));
    message.SetDataBufferUBYTE(value, 0);
    message.mMethod = UWORD(PARAMETER_BASE + index);
    // No subscriber has this address, so every one of them gets the change.
    message.mConnectionId = INVALID_CONNECTION_ID;
    message.mSource = INVALID_HANDLE;
    InformOtherObjects(message);
}

void cOutputPolarityBase::GetStatus(const cTVNetMessage& request)
{
    std::vector<UBYTE> entries(static_cast<size_t>(GetNumberOfEntries()));
    for (int index = 0; index < GetNumberOfEntries(); ++index)
    {
        entries[size_t(index)] = Entry(index);
    }
    ReplyStatus(request, entries);
}

void cOutputPolarityBase::ReplyStatus(const cTVNetMessage& request, const std::vector<UBYTE>& entries)
{
    mReplyMessage.SetLength(UWORD(1 + entries.size()));
    mReplyMessage.SetDataBufferUBYTE(mLayout.mSentVersion, 0);
    for (size_t index = 0; index < entries.size(); ++index)
    {
        mReplyMessage.SetDataBufferUBYTE(entries[index], int(1 + index));
    }
    mReplyMessage.mConnectionId = request.mConnectionId;
    mReplyMessage.mDestination = request.mSource;
    mReplyMessage.mMethod = M_REPLY_OK;
    SyscallSendMessage(mReplyMessage);
}

// The I/O-slot outputs are all rewritten, inverted or not, so a slot card
// that came in since is patched too.
void cOutputPolarityBase::Reset()
{
    for (int index = 0; index < GetNumberOfEntries(); ++index)
    {
        if (index < mLocalEntries && Entry(index) == 0)
        {
            continue;
        }
        Entry(index) = 0;
        ApplyEntry(index, 0);
    }
}

void cOutputPolarityBase::UpdateCurrentStore(const cTVNetMessage& request)
{
    if (!mChangeTracking.WantsStatus(request, mReplyMessage, GetDirty()))
    {
        return;
    }
    if (!mChangeTracking.IsTracking())
    {
        GetStatus(request);
        return;
    }
    std::vector<UBYTE> scratch(static_cast<size_t>(GetNumberOfEntries()));
    for (int index = 0; index < GetNumberOfEntries(); ++index)
    {
        scratch[size_t(index)] = Entry(index);
    }
    std::vector<UBYTE> entries;
    const int count = DecodeStatus(request, entries);
    for (int index = 0; index < count; ++index)
    {
        if (!mDirty[size_t(index)])
        {
            scratch[size_t(index)] = BoolToUBYTE(UBYTEToBool(entries[size_t(index)]));
        }
    }
    ReplyStatus(request, scratch);
}

void cOutputPolarityBase::SetTrackingChanges(const cTVNetMessage& message)
{
    if (message.GetLength() < 1)
    {
        TRACE_ERROR("Short tracking request for \"%s\"", GetName());
        return;
    }
    mChangeTracking.SetTracking(message);
    mDirty.assign(mDirty.size(), 0);
}

void cOutputPolarityBase::SetParameter(const cTVNetMessage& message)
{
    if (message.GetLength() < 1)
    {
        TRACE_ERROR("Short polarity message (method 0x%X) for \"%s\"", message.mMethod, GetName());
        return;
    }
    const int index = message.mMethod - PARAMETER_BASE;
    Entry(index) = BoolToUBYTE(UBYTEToBool(message.GetDataBufferUBYTE(0)));
    mDirty[size_t(index)] = 1;
    int group = 0;
    int output = 0;
    LocateEntry(index, group, output);
    NewPolarity(group, output);
    InformOtherObjects(message);
}
