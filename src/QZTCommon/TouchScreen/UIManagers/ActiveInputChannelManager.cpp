#include "QZTCommon/TouchScreen/UIManagers/ActiveInputChannelManager.h"

#include "QZTCommon/Discovery.h"
#include "TVNet/Core/ParameterLinkingCommand.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/SystemBuilder.h"
#include "TVNet/Core/Trace.h"

#include <algorithm>
#include <cstdio>

namespace
{
constexpr UWORD ARRAY_METHOD = PARAMETER_BASE + 0;
constexpr UWORD SET_ALL_METHOD = PARAMETER_BASE + 1;
constexpr UWORD SET_ONE_METHOD = PARAMETER_BASE + 2;
constexpr UWORD MAPPER_ARRAY_METHOD = 0x1004;
constexpr UWORD MAPPER_SET_ALL_METHOD = 0x1182;
constexpr UWORD MAPPER_SET_ONE_METHOD = 0x1183;
} // namespace

cActiveInputChannelManager::cActiveInputChannelManager(const char* name, QObject* parent)
    : QObject(parent), cNetObject(name, NUMBER_OF_PARAMETERS)
{
    qRegisterMetaType<eActiveInputSource>("eActiveInputSource");
    qRegisterMetaType<UBYTE>("UBYTE");
    connect(this, &cActiveInputChannelManager::NetworkUpdate, this, &cActiveInputChannelManager::NetworkSet,
            Qt::QueuedConnection);
}

cActiveInputChannelManager::~cActiveInputChannelManager()
{
    Unregister();
}

void cActiveInputChannelManager::CreateAssignments()
{
    CreateAssignments(cDiscovery::GetRackPrefix());
}

void cActiveInputChannelManager::CreateAssignments(const char* rackPrefix)
{
    QueueAssignments(rackPrefix, false);
}

void cActiveInputChannelManager::RemoveAssignments(const char* rackPrefix)
{
    QueueAssignments(rackPrefix, true);
}

void cActiveInputChannelManager::QueueAssignments(const char* rackPrefix, bool remove)
{
    char mapper[sParameterLinkingCommand::PATH_SIZE];
    std::snprintf(mapper, sizeof(mapper), "%sChannel Mapper", rackPrefix);

    sParameterLinkingCommand command;
    std::snprintf(command.mSourcePath, sizeof(command.mSourcePath), "%s", mapper);
    std::snprintf(command.mDestinationPath, sizeof(command.mDestinationPath), "%s", GetName());
    command.mSourceParam = MAPPER_ARRAY_METHOD;
    command.mDestParam = ARRAY_METHOD;
    command.mSync = true;
    command.mRemove = remove;
    gSystemBuilder->AddLinkCommandToList(command, true);

    // The two commands only go out to the rack.
    command.mSync = false;
    std::snprintf(command.mSourcePath, sizeof(command.mSourcePath), "%s", GetName());
    std::snprintf(command.mDestinationPath, sizeof(command.mDestinationPath), "%s", mapper);
    command.mSourceParam = SET_ALL_METHOD;
    command.mDestParam = MAPPER_SET_ALL_METHOD;
    gSystemBuilder->AddLinkCommandToList(command, false);
    command.mSourceParam = SET_ONE_METHOD;
    command.mDestParam = MAPPER_SET_ONE_METHOD;
    gSystemBuilder->AddLinkCommandToList(command, false);
}

eActiveInputSource cActiveInputChannelManager::GetActiveInputSource(UBYTE input) const
{
    if (input >= NUMBER_OF_INPUTS)
    {
        TRACE_ERROR("Input out of range: %d", int(input));
        return ACTIVE_INPUT_SOURCE_OFF;
    }
    return mActiveInputSource[input];
}

bool cActiveInputChannelManager::IsAnyABCDInputsActive() const
{
    return std::any_of(std::begin(mActiveInputSource), std::end(mActiveInputSource),
                       [](eActiveInputSource source) { return source != ACTIVE_INPUT_SOURCE_OFF; });
}

bool cActiveInputChannelManager::AreAllABCDInputsActive() const
{
    return std::all_of(std::begin(mActiveInputSource), std::end(mActiveInputSource),
                       [](eActiveInputSource source) { return source != ACTIVE_INPUT_SOURCE_OFF; });
}

void cActiveInputChannelManager::UIEnableAllActiveInputSource()
{
    UBYTE data[NUMBER_OF_INPUTS];
    for (int input = 0; input < NUMBER_OF_INPUTS; ++input)
    {
        const eActiveInputSource source = mActiveInputSource[input];
        data[input] = UBYTE(source == ACTIVE_INPUT_SOURCE_OFF ? ACTIVE_INPUT_SOURCE_A : source);
    }
    SendToSelf(ARRAY_METHOD, data, NUMBER_OF_INPUTS);
}

void cActiveInputChannelManager::UIDisableAllActiveInputSource()
{
    UISetAllActiveInputSource(ACTIVE_INPUT_SOURCE_OFF);
}

void cActiveInputChannelManager::UISetAllActiveInputSource(eActiveInputSource source)
{
    const UBYTE data[1] = {UBYTE(source)};
    SendToSelf(SET_ALL_METHOD, data, 1);
}

void cActiveInputChannelManager::UISetActiveInputSource(eActiveInputSource source, UBYTE input)
{
    const UBYTE data[2] = {input, UBYTE(source)};
    SendToSelf(SET_ONE_METHOD, data, 2);
}

void cActiveInputChannelManager::SendToSelf(UWORD method, const UBYTE* data, UWORD length)
{
    cTVNetMessage message(length);
    for (int i = 0; i < length; ++i)
    {
        message.SetDataBufferUBYTE(data[i], i);
    }
    message.mConnectionId = LOCAL_CONNECTION_ID;
    message.mDestination = mHandle;
    message.mSource = mHandle;
    message.mMethod = method;
    SyscallSendMessage(message);
}

void cActiveInputChannelManager::EntrypointMessage(cTVNetMessage& message)
{
    switch (message.mMethod)
    {
    case ARRAY_METHOD:
        if (message.GetLength() < NUMBER_OF_INPUTS)
        {
            TRACE_ERROR("Short active input sources: %d bytes", int(message.GetLength()));
            return;
        }
        ActiveInputChannelSources(message);
        InformOtherObjects(message);
        break;
    case SET_ALL_METHOD:
    case SET_ONE_METHOD:
        InformOtherObjects(message);
        break;
    default:
        cNetObject::EntrypointMessage(message);
        break;
    }
}

void cActiveInputChannelManager::ActiveInputChannelSources(cTVNetMessage& message)
{
    for (int input = 0; input < NUMBER_OF_INPUTS && input < message.GetLength(); ++input)
    {
        emit NetworkUpdate(UBYTE(input), eActiveInputSource(message.GetDataBufferUBYTE(input)));
    }
}

void cActiveInputChannelManager::NetworkSet(UBYTE InputChannel, eActiveInputSource ActiveInputSource)
{
    if (InputChannel >= NUMBER_OF_INPUTS || ActiveInputSource > ACTIVE_INPUT_SOURCE_D)
    {
        TRACE_ERROR("Active input source out of range: input %d, source %d", int(InputChannel), int(ActiveInputSource));
        return;
    }
    if (mActiveInputSource[InputChannel] == ActiveInputSource)
    {
        return;
    }
    const bool anyBefore = IsAnyABCDInputsActive();
    const bool allBefore = AreAllABCDInputsActive();
    const bool wasActive = mActiveInputSource[InputChannel] != ACTIVE_INPUT_SOURCE_OFF;
    mActiveInputSource[InputChannel] = ActiveInputSource;
    emit ActiveInputChannelUpdated(InputChannel, ActiveInputSource);
    const bool isActive = ActiveInputSource != ACTIVE_INPUT_SOURCE_OFF;
    if (wasActive != isActive)
    {
        emit InputABCDUpdate(InputChannel, isActive);
    }
    const bool anyAfter = IsAnyABCDInputsActive();
    if (anyAfter != anyBefore)
    {
        emit AnyInputABCDUpdate(anyAfter);
    }
    const bool allAfter = AreAllABCDInputsActive();
    if (allAfter != allBefore)
    {
        emit AllInputABCDUpdate(allAfter);
    }
}
