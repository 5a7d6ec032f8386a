#include "ReridOdo/Core/SourceSelectorController.h"

#include "AES-Standards/Convert.h"
#include "Common/Qt/NonVolatileStorageManager.h"
#include "ReridOdo/Core/KRIdentification.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/SystemBuilder.h"
#include "TVNet/Core/SystemMethods.h"
#include "TVNet/Core/Trace.h"

#include <cstdio>
#include <cstring>

namespace
{
constexpr UBYTE RAMP_TICKS = 4;
constexpr UBYTE NO_BUS = 255;
constexpr UBYTE NO_INPUT = 255;
constexpr int STATUS_OUTPUT_OFFSET = 1;
constexpr int STATUS_SOURCES_OFFSET = 3;
constexpr int STATUS_LEVELS_OFFSET = 43;
constexpr int STATUS_FADE_IN_OFFSET = 83;
constexpr int STATUS_FADE_OUT_OFFSET = 85;
constexpr int STATUS_CURRENT_OFFSET = 87;
constexpr int STATUS_NAMES_OFFSET = 88;
constexpr int STATUS_COLOURS_OFFSET = 268;
constexpr UWORD SOURCES_LENGTH = 2 * cSourceSelectorController::NUMBER_OF_SOURCES;

bool IsAux(eChannelStripType type)
{
    return type == MONO_AUX_CHANNEL || type == STEREO_AUX_CHANNEL;
}
} // namespace

bool cSourceSelectorController::IsMatrix(eChannelStripType type)
{
    return type == MONO_MATRIX_CHANNEL || type == STEREO_MATRIX_CHANNEL;
}

cSourceSelectorController::cSourceSelectorController(const char* name, cNonVolatileStorageManager& storage)
    : cNetObject(name, NUMBER_OF_PARAMETERS, true),
      mFirstSentinel(static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)))),
      mOutputChannel(static_cast<sChannelStripKey*>(storage.AllocateBBSRAM(sizeof(sChannelStripKey)))),
      mSources(static_cast<sChannelStripKey*>(storage.AllocateBBSRAM(NUMBER_OF_SOURCES * sizeof(sChannelStripKey)))),
      mLevels(static_cast<GAIN*>(storage.AllocateBBSRAM(NUMBER_OF_SOURCES * sizeof(GAIN)))),
      mFadeInTime(static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)))),
      mFadeOutTime(static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)))),
      mCurrentSource(static_cast<UBYTE*>(storage.AllocateBBSRAM(sizeof(UBYTE))))
{
    for (int position = 0; position < NUMBER_OF_SOURCES; ++position)
    {
        mNames[position] = static_cast<char*>(storage.AllocateBBSRAM(NAME_SIZE));
        mColours[position] = static_cast<UBYTE*>(storage.AllocateBBSRAM(sizeof(UBYTE)));
    }
    mSecondSentinel = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    if (!storage.AreSentinelsCorrect(mFirstSentinel, FIRST_SENTINEL, mSecondSentinel, SECOND_SENTINEL, name))
    {
        LoadDefaults();
    }
    for (char* sourceName : mNames)
    {
        sourceName[NAME_SIZE - 1] = '\0';
    }
    if (!IsSourcePosition(*mCurrentSource))
    {
        TRACE_ERROR("%s: stored source %d out of range", name, *mCurrentSource);
        *mCurrentSource = 0;
    }
    mMixerConfiguration =
        gKRIdentification ? gKRIdentification->GetMixerConfiguration() : cKRIdentification::DefaultMixerConfiguration();
    if (gKRIdentification)
    {
        mIPStereoConfiguration = gKRIdentification->GetInputConfiguration().mIPStereoConfigurationData;
    }
    UpdateNumberOfSources();
    for (int position = 0; position < NUMBER_OF_SOURCES; ++position)
    {
        const GAIN gain = position == *mCurrentSource ? mLevels[position] : sGainXFade::OFF;
        mLiveGains[position] = {gain, gain, 0};
    }
    mChangeTracking.Reset();
    CreateAssignments(MAKE_LINKS);
}

cSourceSelectorController::~cSourceSelectorController()
{
    Unregister();
}

void cSourceSelectorController::LoadDefaults()
{
    *mOutputChannel = sChannelStripKey();
    for (int position = 0; position < NUMBER_OF_SOURCES; ++position)
    {
        mSources[position] = sChannelStripKey();
        mLevels[position] = 0;
        snprintf(mNames[position], NAME_SIZE, "Source%d", position);
        *mColours[position] = 0;
    }
    *mFadeInTime = 0;
    *mFadeOutTime = 0;
    *mCurrentSource = 0;
    *mFirstSentinel = FIRST_SENTINEL;
    *mSecondSentinel = SECOND_SENTINEL;
}

sChannelStripKey cSourceSelectorController::GetSourceEntry(int position) const
{
    return IsSourcePosition(position) ? mSources[position] : sChannelStripKey();
}

const char* cSourceSelectorController::GetSourceName(int position) const
{
    return IsSourcePosition(position) ? mNames[position] : "";
}

GAIN cSourceSelectorController::GetStoredLevel(int position) const
{
    return IsSourcePosition(position) ? mLevels[position] : sGainXFade::OFF;
}

GAIN cSourceSelectorController::GetLiveGain(int position) const
{
    return IsSourcePosition(position) ? mLiveGains[position].mCurrent : sGainXFade::OFF;
}

GAIN cSourceSelectorController::GetLiveTarget(int position) const
{
    return IsSourcePosition(position) ? mLiveGains[position].mTarget : sGainXFade::OFF;
}

bool cSourceSelectorController::IsLongEnough(const cTVNetMessage& message, UWORD length) const
{
    if (message.GetLength() >= length)
    {
        return true;
    }
    TRACE_ERROR("%s: method 0x%X needs %d bytes, got %d", GetName(), message.mMethod, length, message.GetLength());
    return false;
}

void cSourceSelectorController::EntrypointMessage(cTVNetMessage& message)
{
    const int method = message.mMethod;
    if (method == M_ALL_SET_CURRENT_STORE || method == M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED)
    {
        if (method == M_ALL_SET_CURRENT_STORE || !mRecallSafe)
        {
            SetStatus(message);
        }
    }
    else if (method == M_ALL_GET_CURRENT_STORE)
    {
        ReplyWithStatus(message);
    }
    else if (method == M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE)
    {
        if (mChangeTracking.WantsStatus(message, mReplyMessage))
        {
            ReplyWithStatus(message);
        }
    }
    else if (method == M_CURRENT_STORE_TRACKING_CHANGES)
    {
        // A short message is traced and leaves tracking as it was.
        if (IsLongEnough(message, 1))
        {
            mChangeTracking.SetTracking(message);
        }
    }
    else if (method == SOURCES_PARAMETER)
    {
        if (IsLongEnough(message, SOURCES_LENGTH))
        {
            SetSourceSelectSources(message);
            InformParameterExceptSender(SOURCES_PARAMETER, message);
        }
    }
    else if (method == OUTPUT_CHANNEL_PARAMETER)
    {
        if (IsLongEnough(message, 2))
        {
            SetSourceSelectOutputChannel(message);
            InformParameterExceptSender(OUTPUT_CHANNEL_PARAMETER, message);
        }
    }
    else if (method >= LEVEL_PARAMETER && method < LEVEL_PARAMETER + NUMBER_OF_SOURCES)
    {
        if (IsLongEnough(message, 2))
        {
            const int position = method - LEVEL_PARAMETER;
            mLevels[position] = UWORDToGain(message.GetDataBufferUWORD(0));
            if (position == *mCurrentSource)
            {
                // The target is left as it was: a running fade still ends where it aimed.
                mLiveGains[position].mCurrent = mLevels[position];
                SendLevel(UBYTE(position));
            }
            mChangeTracking.MarkChanged();
            InformParameterExceptSender(UWORD(method), message);
        }
    }
    else if (method >= NAME_PARAMETER && method < NAME_PARAMETER + NUMBER_OF_SOURCES)
    {
        if (IsLongEnough(message, 1))
        {
            ReadName(message, 0, method - NAME_PARAMETER);
            mChangeTracking.MarkChanged();
            InformParameterExceptSender(UWORD(method), message);
        }
    }
    else if (method >= COLOUR_PARAMETER && method < COLOUR_PARAMETER + NUMBER_OF_SOURCES)
    {
        if (IsLongEnough(message, 1))
        {
            StoreChannelColour(UBYTE(method - COLOUR_PARAMETER), message.GetDataBufferUBYTE(0));
            InformParameterExceptSender(UWORD(method), message);
        }
    }
    else if (method == FADE_IN_PARAMETER || method == FADE_OUT_PARAMETER)
    {
        if (IsLongEnough(message, 2))
        {
            *(method == FADE_IN_PARAMETER ? mFadeInTime : mFadeOutTime) = message.GetDataBufferUWORD(0);
            mChangeTracking.MarkChanged();
            InformParameterExceptSender(UWORD(method), message);
        }
    }
    else if (method == CURRENT_SOURCE_PARAMETER)
    {
        if (IsLongEnough(message, 1))
        {
            const UBYTE position = message.GetDataBufferUBYTE(0);
            if (position < mNumberOfSources && position != *mCurrentSource)
            {
                SetSource(position);
                InformParameterExceptSender(CURRENT_SOURCE_PARAMETER, message);
            }
        }
    }
    else if (method >= LIVE_GAIN_PARAMETER && method < LIVE_GAIN_PARAMETER + NUMBER_OF_SOURCES)
    {
        if (IsLongEnough(message, 2))
        {
            mLiveGains[method - LIVE_GAIN_PARAMETER].mCurrent = UWORDToGain(message.GetDataBufferUWORD(0));
        }
    }
    else
    {
        cNetObject::EntrypointMessage(message);
    }
}

void cSourceSelectorController::ActionTick()
{
    if (!mFading || --mTickCountdown > 0)
    {
        return;
    }
    mTickCountdown = RAMP_TICKS;
    bool moved = false;
    for (int position = 0; position < NUMBER_OF_SOURCES; ++position)
    {
        sGainXFade& gain = mLiveGains[position];
        if (gain.mCurrent != gain.mTarget)
        {
            gain.RampGain();
            SendLevel(UBYTE(position));
            moved = true;
        }
    }
    mFading = moved;
}

void cSourceSelectorController::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod)
{
    if (!FillParameter(sourceMethod, mReplyMessage))
    {
        cNetObject::UpdateNewObject(connectionId, handle, method, sourceMethod);
        return;
    }
    mReplyMessage.mConnectionId = connectionId;
    mReplyMessage.mDestination = handle;
    mReplyMessage.mMethod = method;
    SyscallSendMessage(mReplyMessage);
}

void cSourceSelectorController::SetSource(UBYTE position)
{
    if (!IsSourcePosition(position))
    {
        TRACE_ERROR("%s: source %d out of range", GetName(), position);
        return;
    }
    mChangeTracking.MarkChanged();
    *mCurrentSource = position;
    for (int p = 0; p < NUMBER_OF_SOURCES; ++p)
    {
        sGainXFade& gain = mLiveGains[p];
        gain.mTarget = p == position ? mLevels[p] : sGainXFade::OFF;
        const UWORD fadeTime = p == position ? *mFadeInTime : *mFadeOutTime;
        // Under one frame (times 1 to 5) is an immediate change, not a division by zero.
        const UWORD frames = UWORD(ULONG(fadeTime) * 50 / 256);
        if (frames == 0)
        {
            gain.mCurrent = gain.mTarget;
            SendLevel(UBYTE(p));
        }
        else
        {
            mFading = true;
            gain.CalculateFrameDelta(frames);
        }
    }
}

void cSourceSelectorController::UpdateNumberOfSources()
{
    mChangeTracking.MarkChanged();
    UBYTE count = 0;
    for (int position = 0; position < NUMBER_OF_SOURCES; ++position)
    {
        if (mSources[position].mChannelStripType != NO_CHANNEL)
        {
            ++count;
        }
    }
    mNumberOfSources = count;
    if (count >= 1 && *mCurrentSource >= count)
    {
        SetSource(0);
        InformParameter(CURRENT_SOURCE_PARAMETER);
    }
    InformParameter(NUMBER_OF_SOURCES_PARAMETER);
}

void cSourceSelectorController::CreateAssignments(UBYTE remove)
{
    const eChannelStripType outputType = mOutputChannel->mChannelStripType;
    if (outputType == NO_CHANNEL)
    {
        return;
    }
    const UBYTE bus = mMixerConfiguration.GetNumberOfMixChannel(*mOutputChannel);
    if (bus >= NUMBER_OF_BUSES)
    {
        return;
    }
    for (int position = 0; position < NUMBER_OF_SOURCES; ++position)
    {
        LinkSource(position, bus, remove != MAKE_LINKS);
    }
}

void cSourceSelectorController::LinkSource(int position, UBYTE bus, bool remove) const
{
    const eChannelStripType outputType = mOutputChannel->mChannelStripType;
    const sChannelStripKey& source = mSources[position];
    const eChannelStripType type = source.mChannelStripType;
    const char* destination = nullptr;
    int parameter = 0;
    if (type == INPUT_CHANNEL)
    {
        const int input = source.mChannelStripTypeNumber;
        if (input == NO_INPUT || input >= NUMBER_OF_INPUTS)
        {
            return;
        }
        if ((input & 1) != 0 && mIPStereoConfiguration.IsStereo(input / 2))
        {
            return;
        }
        if (IsAux(outputType))
        {
            destination = "Input Mixer";
            parameter = 0x9F00 + 64 * input + bus;
        }
        else if (IsMatrix(outputType))
        {
            destination = "Input to Matrix Proxy";
            parameter = 0x5000 + 64 * input + bus;
        }
    }
    else
    {
        const bool groupSource = type == MONO_GROUP_CHANNEL || type == STEREO_GROUP_CHANNEL;
        const bool mixSource =
            groupSource || type == MONO_AUX_CHANNEL || type == STEREO_AUX_CHANNEL || type == MAIN_CHANNEL;
        int base = 0;
        if (groupSource && IsAux(outputType))
        {
            base = 0x4280;
        }
        else if (mixSource && IsMatrix(outputType))
        {
            base = 0x8280;
        }
        if (base == 0)
        {
            return;
        }
        const UBYTE sourceBus = mMixerConfiguration.GetNumberOfMixChannel(source);
        if (sourceBus >= NUMBER_OF_BUSES)
        {
            return;
        }
        destination = "Mix Mixer";
        parameter = base + 64 * sourceBus + bus;
    }
    if (!destination)
    {
        return;
    }
    if (!gSystemBuilder)
    {
        TRACE_ERROR("%s: no system builder to link to \"%s\"", GetName(), destination);
        return;
    }
    sParameterLinkingCommand command;
    strlcpy(command.mSourcePath, GetName(), sizeof(command.mSourcePath));
    strlcpy(command.mDestinationPath, destination, sizeof(command.mDestinationPath));
    command.mSourceParam = UWORD(LIVE_GAIN_PARAMETER + position);
    command.mDestParam = UWORD(parameter);
    command.mRemove = remove;
    gSystemBuilder->AddLinkCommandToList(command, false);
}

void cSourceSelectorController::NewMixerConfiguration()
{
    CreateAssignments(REMOVE_LINKS);
    mMixerConfiguration =
        gKRIdentification ? gKRIdentification->GetMixerConfiguration() : cKRIdentification::DefaultMixerConfiguration();
    CreateAssignments(MAKE_LINKS);
}

void cSourceSelectorController::NewInputStereoConfiguration()
{
    CreateAssignments(REMOVE_LINKS);
    if (gKRIdentification)
    {
        mIPStereoConfiguration = gKRIdentification->GetInputConfiguration().mIPStereoConfigurationData;
    }
    if (CheckForAndRemoveStereoRHS())
    {
        UpdateNumberOfSources();
        InformParameter(SOURCES_PARAMETER);
        InformParameterRange(NAME_PARAMETER);
        InformParameterRange(COLOUR_PARAMETER);
    }
    CreateAssignments(MAKE_LINKS);
}

bool cSourceSelectorController::CheckForAndRemoveStereoRHS()
{
    bool removed = false;
    for (int position = 0; position < NUMBER_OF_SOURCES;)
    {
        const sChannelStripKey& source = mSources[position];
        const int input = source.mChannelStripTypeNumber;
        if (source.mChannelStripType == INPUT_CHANNEL && input != NO_INPUT && (input & 1) != 0 &&
            mIPStereoConfiguration.IsStereo(input / 2))
        {
            // The entry that moves into this place is looked at too, so two
            // neighbouring right-hand inputs both go in one walk.
            RemoveSource(position);
            removed = true;
            continue;
        }
        ++position;
    }
    return removed;
}

void cSourceSelectorController::RemoveSource(int position)
{
    // Levels belong to list positions, so they stay where they are.
    for (int p = position; p + 1 < NUMBER_OF_SOURCES; ++p)
    {
        mSources[p] = mSources[p + 1];
        std::memcpy(mNames[p], mNames[p + 1], NAME_SIZE);
        *mColours[p] = *mColours[p + 1];
    }
    mSources[NUMBER_OF_SOURCES - 1] = sChannelStripKey();
}

void cSourceSelectorController::ReadSources(const cTVNetMessage& message, int offset)
{
    for (int position = 0; position < NUMBER_OF_SOURCES; ++position)
    {
        mSources[position] = sChannelStripKey(eChannelStripType(message.GetDataBufferUBYTE(offset + 2 * position)),
                                              message.GetDataBufferUBYTE(offset + 2 * position + 1));
    }
}

bool cSourceSelectorController::ReadName(const cTVNetMessage& message, int offset, int position)
{
    char name[NAME_SIZE] = {};
    for (int i = 0; i < NAME_SIZE - 1 && offset + i < message.GetLength(); ++i)
    {
        name[i] = char(message.GetDataBufferUBYTE(offset + i));
        if (name[i] == '\0')
        {
            break;
        }
    }
    if (std::strcmp(name, mNames[position]) == 0)
    {
        return false;
    }
    std::memcpy(mNames[position], name, NAME_SIZE);
    return true;
}

void cSourceSelectorController::SetSourceSelectSources(const cTVNetMessage& message)
{
    if (!IsLongEnough(message, SOURCES_LENGTH))
    {
        return;
    }
    CreateAssignments(REMOVE_LINKS);
    ReadSources(message, 0);
    CreateAssignments(MAKE_LINKS);
    UpdateNumberOfSources();
}

void cSourceSelectorController::SetSourceSelectOutputChannel(const cTVNetMessage& message)
{
    if (!IsLongEnough(message, 2))
    {
        return;
    }
    CreateAssignments(REMOVE_LINKS);
    *mOutputChannel = sChannelStripKey(eChannelStripType(message.GetDataBufferUBYTE(0)), message.GetDataBufferUBYTE(1));
    mChangeTracking.MarkChanged();
    CreateAssignments(MAKE_LINKS);
}

void cSourceSelectorController::StoreChannelName(UBYTE position, const char* text)
{
    if (!IsSourcePosition(position) || !text)
    {
        return;
    }
    strlcpy(mNames[position], text, NAME_SIZE);
    mChangeTracking.MarkChanged();
}

void cSourceSelectorController::StoreChannelColour(UBYTE position, UBYTE colour)
{
    if (!IsSourcePosition(position))
    {
        return;
    }
    *mColours[position] = colour;
    mChangeTracking.MarkChanged();
}

void cSourceSelectorController::SendLevel(UBYTE position)
{
    InformParameter(UWORD(LIVE_GAIN_PARAMETER + position));
}

void cSourceSelectorController::ReplyWithStatus(const cTVNetMessage& request)
{
    GetStatus(mReplyMessage);
    mReplyMessage.mConnectionId = request.mConnectionId;
    mReplyMessage.mDestination = request.mSource;
    mReplyMessage.mMethod = M_REPLY_OK;
    SyscallSendMessage(mReplyMessage);
}

void cSourceSelectorController::GetStatus(cTVNetMessage& message) const
{
    message.SetLength(STATUS_LENGTH);
    message.SetDataBufferUBYTE(SOURCE_SELECTOR_CONTROLLER_VERSION, 0);
    message.SetDataBufferUBYTE(UBYTE(mOutputChannel->mChannelStripType), STATUS_OUTPUT_OFFSET);
    message.SetDataBufferUBYTE(mOutputChannel->mChannelStripTypeNumber, STATUS_OUTPUT_OFFSET + 1);
    for (int position = 0; position < NUMBER_OF_SOURCES; ++position)
    {
        message.SetDataBufferUBYTE(UBYTE(mSources[position].mChannelStripType), STATUS_SOURCES_OFFSET + 2 * position);
        message.SetDataBufferUBYTE(mSources[position].mChannelStripTypeNumber,
                                   STATUS_SOURCES_OFFSET + 2 * position + 1);
        message.SetDataBufferSWORD(mLevels[position], STATUS_LEVELS_OFFSET + 2 * position);
        for (int i = 0; i < NAME_SIZE; ++i)
        {
            message.SetDataBufferUBYTE(UBYTE(mNames[position][i]), STATUS_NAMES_OFFSET + NAME_SIZE * position + i);
        }
        message.SetDataBufferUBYTE(*mColours[position], STATUS_COLOURS_OFFSET + position);
    }
    message.SetDataBufferUWORD(*mFadeInTime, STATUS_FADE_IN_OFFSET);
    message.SetDataBufferUWORD(*mFadeOutTime, STATUS_FADE_OUT_OFFSET);
    message.SetDataBufferUBYTE(*mCurrentSource, STATUS_CURRENT_OFFSET);
}

void cSourceSelectorController::SetStatus(const cTVNetMessage& message)
{
    if (message.GetDataBufferUBYTE(0) != SOURCE_SELECTOR_CONTROLLER_VERSION)
    {
        TRACE_ERROR("Mismatch version numbers");
        return;
    }
    if (!IsLongEnough(message, STATUS_LENGTH))
    {
        return;
    }
    CreateAssignments(REMOVE_LINKS);
    const sChannelStripKey output(eChannelStripType(message.GetDataBufferUBYTE(STATUS_OUTPUT_OFFSET)),
                                  message.GetDataBufferUBYTE(STATUS_OUTPUT_OFFSET + 1));
    const bool outputChanged = output != *mOutputChannel;
    *mOutputChannel = output;
    sChannelStripKey oldSources[NUMBER_OF_SOURCES];
    std::copy(mSources, mSources + NUMBER_OF_SOURCES, oldSources);
    ReadSources(message, STATUS_SOURCES_OFFSET);
    bool sourcesChanged = !std::equal(mSources, mSources + NUMBER_OF_SOURCES, oldSources);
    bool namesChanged = false;
    bool coloursChanged = false;
    for (int position = 0; position < NUMBER_OF_SOURCES; ++position)
    {
        mLevels[position] = message.GetDataBufferSWORD(STATUS_LEVELS_OFFSET + 2 * position);
        namesChanged |= ReadName(message, STATUS_NAMES_OFFSET + NAME_SIZE * position, position);
        const UBYTE colour = message.GetDataBufferUBYTE(STATUS_COLOURS_OFFSET + position);
        coloursChanged |= colour != *mColours[position];
        *mColours[position] = colour;
    }
    *mFadeInTime = message.GetDataBufferUWORD(STATUS_FADE_IN_OFFSET);
    *mFadeOutTime = message.GetDataBufferUWORD(STATUS_FADE_OUT_OFFSET);
    const UBYTE current = message.GetDataBufferUBYTE(STATUS_CURRENT_OFFSET);
    if (IsSourcePosition(current))
    {
        *mCurrentSource = current;
    }
    else
    {
        TRACE_ERROR("%s: current source %d out of range, kept %d", GetName(), current, *mCurrentSource);
    }
    const bool removed = CheckForAndRemoveStereoRHS();
    sourcesChanged |= removed;
    CreateAssignments(MAKE_LINKS);
    UpdateNumberOfSources();
    if (outputChanged)
    {
        InformParameter(OUTPUT_CHANNEL_PARAMETER);
    }
    if (sourcesChanged)
    {
        InformParameter(SOURCES_PARAMETER);
    }
    InformParameterRange(LEVEL_PARAMETER);
    InformParameter(FADE_IN_PARAMETER);
    InformParameter(FADE_OUT_PARAMETER);
    InformParameter(CURRENT_SOURCE_PARAMETER);
    if (namesChanged || removed)
    {
        InformParameterRange(NAME_PARAMETER);
    }
    if (coloursChanged || removed)
    {
        InformParameterRange(COLOUR_PARAMETER);
    }
}

bool cSourceSelectorController::FillParameter(UWORD method, cTVNetMessage& message) const
{
    if (method == SOURCES_PARAMETER)
    {
        message.SetLength(SOURCES_LENGTH);
        for (int position = 0; position < NUMBER_OF_SOURCES; ++position)
        {
            message.SetDataBufferUBYTE(UBYTE(mSources[position].mChannelStripType), 2 * position);
            message.SetDataBufferUBYTE(mSources[position].mChannelStripTypeNumber, 2 * position + 1);
        }
    }
    else if (method == OUTPUT_CHANNEL_PARAMETER)
    {
        message.SetLength(2);
        message.SetDataBufferUBYTE(UBYTE(mOutputChannel->mChannelStripType), 0);
        message.SetDataBufferUBYTE(mOutputChannel->mChannelStripTypeNumber, 1);
    }
    else if (method >= LEVEL_PARAMETER && method < LEVEL_PARAMETER + NUMBER_OF_SOURCES)
    {
        message.SetLength(2);
        message.SetDataBufferUWORD(GainToUWORD(mLevels[method - LEVEL_PARAMETER]), 0);
    }
    else if (method >= NAME_PARAMETER && method < NAME_PARAMETER + NUMBER_OF_SOURCES)
    {
        message.SetLength(NAME_SIZE);
        for (int i = 0; i < NAME_SIZE; ++i)
        {
            message.SetDataBufferUBYTE(UBYTE(mNames[method - NAME_PARAMETER][i]), i);
        }
    }
    else if (method >= COLOUR_PARAMETER && method < COLOUR_PARAMETER + NUMBER_OF_SOURCES)
    {
        message.SetLength(1);
        message.SetDataBufferUBYTE(*mColours[method - COLOUR_PARAMETER], 0);
    }
    else if (method == FADE_IN_PARAMETER || method == FADE_OUT_PARAMETER)
    {
        message.SetLength(2);
        message.SetDataBufferUWORD(method == FADE_IN_PARAMETER ? *mFadeInTime : *mFadeOutTime, 0);
    }
    else if (method == NUMBER_OF_SOURCES_PARAMETER)
    {
        message.SetLength(1);
        message.SetDataBufferUBYTE(mNumberOfSources, 0);
    }
    else if (method == CURRENT_SOURCE_PARAMETER)
    {
        message.SetLength(1);
        message.SetDataBufferUBYTE(*mCurrentSource, 0);
    }
    else if (method >= LIVE_GAIN_PARAMETER && method < LIVE_GAIN_PARAMETER + NUMBER_OF_SOURCES)
    {
        message.SetLength(2);
        message.SetDataBufferUWORD(GainToUWORD(mLiveGains[method - LIVE_GAIN_PARAMETER].mCurrent), 0);
    }
    else
    {
        return false;
    }
    return true;
}

void cSourceSelectorController::InformParameter(UWORD method)
{
    cTVNetMessage self;
    self.mSource = mHandle;
    self.mConnectionId = LOCAL_CONNECTION_ID;
    InformParameterExceptSender(method, self);
}

void cSourceSelectorController::InformParameterExceptSender(UWORD method, const cTVNetMessage& cause)
{
    cTVNetMessage message;
    FillParameter(method, message);
    message.mMethod = method;
    message.mSource = cause.mSource;
    message.mConnectionId = cause.mConnectionId;
    InformOtherObjects(message);
}

void cSourceSelectorController::InformParameterRange(UWORD firstMethod)
{
    for (int position = 0; position < NUMBER_OF_SOURCES; ++position)
    {
        InformParameter(UWORD(firstMethod + position));
    }
}
