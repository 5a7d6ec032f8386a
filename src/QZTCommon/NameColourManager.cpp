#include "QZTCommon/NameColourManager.h"

#include "Common/Qt/NonVolatileStorageManager.h"
#include "QZTCommon/ChannelNameMIDISender.h"
#include "TVNet/Core/ControlMessages.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/SystemMethods.h"
#include "TVNet/Core/Trace.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace
{
// Copies at most NAME_LENGTH characters of the text that starts at the offset,
// never reading past the message, and terminates the copy.
void ReadName(const cTVNetMessage& message, int offset, char* name)
{
    const int available = std::max(0, std::min<int>(cNameColourManager::NAME_LENGTH, message.GetLength() - offset));
    int length = 0;
    while (length < available && message.GetData()[offset + length] != 0)
    {
        name[length] = char(message.GetData()[offset + length]);
        ++length;
    }
    name[length] = '\0';
}

bool IsColour(UBYTE colour)
{
    return colour <= LCD_BACKLIGHT_WHITE;
}
} // namespace

cNameColourManager::cNameColourManager(const char* name, UBYTE channels, eLCDBacklightColours defaultColour,
                                       const char* defaultNamePrefix, cNonVolatileStorageManager& storage,
                                       eChannelStripType stripType, UBYTE firstChannelNumber)
    : cNetObject(name, UWORD(2 * channels)), mNumberOfChannels(channels), mStripType(stripType),
      mRecallFilters(channels), mNameChanged(channels), mColourChanged(channels), mSceneUpdateFilters(channels),
      mCopyNames(size_t(NAME_SIZE) * channels), mCopyColours(channels)
{
    // One block, so the names and colours sit right between the sentinels.
    auto* block = static_cast<unsigned char*>(storage.AllocateBBSRAM(2 * sizeof(UWORD) + (NAME_SIZE + 1) * channels));
    mStartSentinel = reinterpret_cast<UWORD*>(block);
    mNames = reinterpret_cast<char*>(block + sizeof(UWORD));
    mColours = block + sizeof(UWORD) + NAME_SIZE * channels;
    mEndSentinel = reinterpret_cast<UWORD*>(mColours + channels);
    if (!storage.AreSentinelsCorrect(mStartSentinel, START_SENTINEL, mEndSentinel, END_SENTINEL, name))
    {
        Reset(defaultColour, defaultNamePrefix, firstChannelNumber);
        *mStartSentinel = START_SENTINEL;
        *mEndSentinel = END_SENTINEL;
    }
}

cNameColourManager::~cNameColourManager()
{
    Unregister();
}

void cNameColourManager::Reset(eLCDBacklightColours colour, const char* prefix, UBYTE firstChannelNumber)
{
    for (int channel = 0; channel < mNumberOfChannels; ++channel)
    {
        char* name = Name(mNames, channel);
        std::memset(name, 0, NAME_SIZE);
        std::snprintf(name, NAME_SIZE, "%s%d", prefix ? prefix : "", channel + firstChannelNumber);
        mColours[channel] = UBYTE(colour);
    }
}

void cNameColourManager::EntrypointMessage(cTVNetMessage& message)
{
    const int parameter = message.mMethod - PARAMETER_BASE;
    if (message.mMethod >= PARAMETER_BASE && parameter < 2 * mNumberOfChannels)
    {
        if (parameter < mNumberOfChannels)
        {
            ReceiveName(UBYTE(parameter), message);
        }
        else
        {
            ReceiveColour(UBYTE(parameter - mNumberOfChannels), message);
        }
        return;
    }
    switch (message.mMethod)
    {
    case M_ALL_SET_CURRENT_STORE:
        SetStatus(message, mNames, mColours, true, false);
        break;
    case M_ALL_GET_CURRENT_STORE:
        ReplyWithStatus(message, mNames, mColours);
        break;
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        SetStatus(message, mNames, mColours, false, false);
        break;
    case M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE:
        UpdateCurrentStore(message);
        break;
    case M_CURRENT_STORE_TRACKING_CHANGES:
        SetTrackingChanges(message);
        break;
    default:
        cNetObject::EntrypointMessage(message);
        break;
    }
}

void cNameColourManager::ReceiveName(UBYTE channel, cTVNetMessage& message)
{
    char name[NAME_SIZE];
    ReadName(message, 0, name);
    mNameChanged[channel] = true;
    WriteName(channel, name);
    InformOtherObjects(message);
}

void cNameColourManager::ReceiveColour(UBYTE channel, cTVNetMessage& message)
{
    if (!HasParameterData(message, 1, GetName()))
    {
        return;
    }
    const UBYTE colour = message.GetDataBufferUBYTE(0);
    if (!IsColour(colour))
    {
        TRACE_ERROR("%s: colour %d for channel %d is no strip colour", GetName(), colour, channel);
        return;
    }
    mColourChanged[channel] = true;
    mColours[channel] = colour;
    InformOtherObjects(message);
}

void cNameColourManager::WriteName(UBYTE channel, const char* name)
{
    char* stored = Name(mNames, channel);
    std::memset(stored, 0, NAME_SIZE);
    std::strncpy(stored, name, NAME_LENGTH);
    if (mMIDIManager)
    {
        mMIDIManager->SendChannelName(getChannelStripKey(channel), stored);
    }
}

const char* cNameColourManager::GetChannelName(UBYTE channel) const
{
    return IsChannel(channel) ? mNames + NAME_SIZE * channel : nullptr;
}

UBYTE cNameColourManager::GetChannelColour(UBYTE channel) const
{
    return IsChannel(channel) ? mColours[channel] : UBYTE(LCD_BACKLIGHT_NO_COLOUR);
}

void cNameColourManager::SetChannelName(UBYTE channel, const char* name)
{
    if (!IsChannel(channel) || !name || std::strncmp(Name(mNames, channel), name, NAME_LENGTH) == 0)
    {
        return;
    }
    mNameChanged[channel] = true;
    WriteName(channel, name);
    InformOtherObjectsOfNewName(channel);
}

void cNameColourManager::SetChannelColour(UBYTE channel, UBYTE colour)
{
    if (!IsChannel(channel) || !IsColour(colour) || mColours[channel] == colour)
    {
        return;
    }
    mColourChanged[channel] = true;
    mColours[channel] = colour;
    InformOtherObjectsOfNewColour(channel);
}

void cNameColourManager::StoreChannelName(UBYTE channel, const char* name)
{
    if (IsChannel(channel) && name)
    {
        mNameChanged[channel] = true;
        WriteName(channel, name);
    }
}

void cNameColourManager::StoreChannelColour(UBYTE channel, UBYTE colour)
{
    if (IsChannel(channel) && IsColour(colour))
    {
        mColourChanged[channel] = true;
        mColours[channel] = colour;
    }
}

void cNameColourManager::InformOtherObjectsOfNewName(UBYTE channel)
{
    if (!IsChannel(channel))
    {
        return;
    }
    PrepareInformMessage(mInformMessage, NameParameter(channel), NAME_SIZE);
    std::memcpy(mInformMessage.GetData(), Name(mNames, channel), NAME_SIZE);
    InformOtherObjects(mInformMessage);
}

void cNameColourManager::InformOtherObjectsOfNewColour(UBYTE channel)
{
    if (!IsChannel(channel))
    {
        return;
    }
    PrepareInformMessage(mInformMessage, ColourParameter(channel), 1);
    mInformMessage.SetDataBufferUBYTE(mColours[channel], 0);
    InformOtherObjects(mInformMessage);
}

void cNameColourManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod)
{
    const int parameter = sourceMethod - PARAMETER_BASE;
    if (sourceMethod < PARAMETER_BASE || parameter >= 2 * mNumberOfChannels)
    {
        TRACE_ERROR("Method undefined at this level");
        return;
    }
    if (parameter < mNumberOfChannels)
    {
        PrepareSyncReply(mReplyMessage, connectionId, handle, method, NAME_SIZE);
        std::memcpy(mReplyMessage.GetData(), Name(mNames, parameter), NAME_SIZE);
    }
    else
    {
        PrepareSyncReply(mReplyMessage, connectionId, handle, method, 1);
        mReplyMessage.SetDataBufferUBYTE(mColours[parameter - mNumberOfChannels], 0);
    }
    SyscallSendMessage(mReplyMessage);
}

void cNameColourManager::SetChannelRecallFilter(UBYTE channel, bool filter)
{
    if (IsChannel(channel))
    {
        mRecallFilters[channel] = filter;
    }
}

void cNameColourManager::SetSceneUpdateFilter(UBYTE channel, bool filter)
{
    if (!IsChannel(channel))
    {
        TRACE_ERROR("Invalid Channel Number %d", channel);
        return;
    }
    mSceneUpdateFilters[channel] = filter;
}

void cNameColourManager::ResetUpdateFilters()
{
    std::fill(mSceneUpdateFilters.begin(), mSceneUpdateFilters.end(), false);
}

bool cNameColourManager::GetChannelNameFilter(UBYTE kind, UBYTE channel) const
{
    if (!IsChannel(channel))
    {
        return false;
    }
    if (kind == RECALL_FILTER)
    {
        return mRecallFilters[channel];
    }
    return mTrackingChanges ? mNameChanged[channel] : mSceneUpdateFilters[channel];
}

bool cNameColourManager::GetChannelColourFilter(UBYTE kind, UBYTE channel) const
{
    if (!IsChannel(channel))
    {
        return false;
    }
    if (kind == RECALL_FILTER)
    {
        return mRecallFilters[channel];
    }
    return mTrackingChanges ? mColourChanged[channel] : mSceneUpdateFilters[channel];
}

bool cNameColourManager::GetDirty() const
{
    const auto set = [](bool flag) { return flag; };
    return std::any_of(mNameChanged.begin(), mNameChanged.end(), set) ||
           std::any_of(mColourChanged.begin(), mColourChanged.end(), set);
}

void cNameColourManager::SetTrackingChanges(const cTVNetMessage& message)
{
    if (!HasParameterData(message, 1, GetName()))
    {
        return;
    }
    mTrackingChanges = message.GetDataBufferUBYTE(0) != 0;
    ClearChangedFlags();
}

void cNameColourManager::ClearChangedFlags()
{
    std::fill(mNameChanged.begin(), mNameChanged.end(), false);
    std::fill(mColourChanged.begin(), mColourChanged.end(), false);
}

void cNameColourManager::FillStatus(cTVNetMessage& message, const char* names, const UBYTE* colours) const
{
    message.SetDataBufferUBYTE(STATUS_VERSION, 0);
    std::memcpy(message.GetData() + 1, names, size_t(NAME_SIZE) * mNumberOfChannels);
    std::memcpy(message.GetData() + 1 + NAME_SIZE * mNumberOfChannels, colours, mNumberOfChannels);
}

void cNameColourManager::ReplyWithStatus(const cTVNetMessage& request, const char* names, const UBYTE* colours)
{
    PrepareSyncReply(mReplyMessage, request.mConnectionId, request.mSource, M_REPLY_OK, GetStatusLength());
    FillStatus(mReplyMessage, names, colours);
    SyscallSendMessage(mReplyMessage);
}

bool cNameColourManager::SetStatus(const cTVNetMessage& message, char* names, UBYTE* colours, bool ignoreFilters,
                                   bool intoCopy)
{
    if (message.GetLength() < 1)
    {
        TRACE_ERROR("%s: empty status", GetName());
        return false;
    }
    const UBYTE version = message.GetDataBufferUBYTE(0);
    if (version != STATUS_VERSION)
    {
        TRACE_ERROR("Bad version number in NameColourManager message, Version = %d", version);
        return false;
    }
    if (message.GetLength() < GetStatusLength())
    {
        TRACE_ERROR("%s: status of %d bytes, %d needed", GetName(), message.GetLength(), GetStatusLength());
        return false;
    }
    for (int channel = 0; channel < mNumberOfChannels; ++channel)
    {
        const bool guarded = intoCopy ? (mTrackingChanges ? mNameChanged[channel] : mSceneUpdateFilters[channel])
                                      : mRecallFilters[channel];
        if (!ignoreFilters && guarded)
        {
            continue;
        }
        char name[NAME_SIZE];
        ReadName(message, 1 + NAME_SIZE * channel, name);
        char* target = Name(names, channel);
        if (std::strncmp(target, name, NAME_LENGTH) == 0)
        {
            continue;
        }
        std::memset(target, 0, NAME_SIZE);
        std::strncpy(target, name, NAME_LENGTH);
        if (!intoCopy)
        {
            mNameChanged[channel] = true;
            InformOtherObjectsOfNewName(UBYTE(channel));
        }
    }
    const int colourOffset = 1 + NAME_SIZE * mNumberOfChannels;
    for (int channel = 0; channel < mNumberOfChannels; ++channel)
    {
        const bool guarded = intoCopy ? (mTrackingChanges ? mColourChanged[channel] : mSceneUpdateFilters[channel])
                                      : mRecallFilters[channel];
        const UBYTE colour = message.GetDataBufferUBYTE(colourOffset + channel);
        if ((!ignoreFilters && guarded) || colours[channel] == colour)
        {
            continue;
        }
        if (!IsColour(colour))
        {
            TRACE_ERROR("%s: colour %d for channel %d is no strip colour", GetName(), colour, channel);
            continue;
        }
        colours[channel] = colour;
        if (!intoCopy)
        {
            mColourChanged[channel] = true;
            InformOtherObjectsOfNewColour(UBYTE(channel));
        }
    }
    return true;
}

void cNameColourManager::UpdateCurrentStore(const cTVNetMessage& message)
{
    if (mTrackingChanges && !GetDirty())
    {
        SendEmptyReply(message.mConnectionId, message.mSource, M_REPLY_FAIL);
        return;
    }
    std::memcpy(mCopyNames.data(), mNames, mCopyNames.size());
    std::memcpy(mCopyColours.data(), mColours, mCopyColours.size());
    if (!SetStatus(message, mCopyNames.data(), mCopyColours.data(), false, true))
    {
        SendEmptyReply(message.mConnectionId, message.mSource, M_REPLY_FAIL);
        return;
    }
    ReplyWithStatus(message, mCopyNames.data(), mCopyColours.data());
}
