#include "QZTCommon/TouchScreen/UIManagers/VirtualSoundCheckRangeNetObject.h"

#include "QZTCommon/Discovery.h"
#include "TVNet/Core/ParameterLinkingCommand.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/SystemBuilder.h"
#include "TVNet/Core/Trace.h"

#include <cstdio>

namespace
{
constexpr UWORD START_METHOD = PARAMETER_BASE + 0;
constexpr UWORD END_METHOD = PARAMETER_BASE + 1;
constexpr UWORD MAPPER_START_METHOD = 0x1006;
constexpr UWORD MAPPER_END_METHOD = 0x1007;
} // namespace

cVirtualSoundCheckRangeNetObject::cVirtualSoundCheckRangeNetObject() : cNetObject(NAME, NUMBER_OF_PARAMETERS)
{
    CreateAssignments();
}

cVirtualSoundCheckRangeNetObject::~cVirtualSoundCheckRangeNetObject()
{
    Unregister();
}

void cVirtualSoundCheckRangeNetObject::CreateAssignments()
{
    CreateAssignments(cDiscovery::GetRackPrefix());
}

void cVirtualSoundCheckRangeNetObject::CreateAssignments(const char* rackPrefix)
{
    QueueAssignments(rackPrefix, false);
}

void cVirtualSoundCheckRangeNetObject::RemoveAssignments(const char* rackPrefix)
{
    QueueAssignments(rackPrefix, true);
}

void cVirtualSoundCheckRangeNetObject::QueueAssignments(const char* rackPrefix, bool remove)
{
    if (gSystemBuilder == nullptr)
    {
        return;
    }
    sParameterLinkingCommand command;
    command.mRemove = remove;
    std::snprintf(command.mSourcePath, sizeof(command.mSourcePath), "%sChannel Mapper", rackPrefix);
    std::snprintf(command.mDestinationPath, sizeof(command.mDestinationPath), "%s", GetName());
    command.mSync = true;
    command.mSourceParam = MAPPER_START_METHOD;
    command.mDestParam = START_METHOD;
    gSystemBuilder->AddLinkCommandToList(command, true);
    command.mSourceParam = MAPPER_END_METHOD;
    command.mDestParam = END_METHOD;
    gSystemBuilder->AddLinkCommandToList(command, true);
}

void cVirtualSoundCheckRangeNetObject::setStart(int start)
{
    if (start != mStart)
    {
        mStart = start;
        emit startChanged(start + 1);
        emit rangeChanged();
    }
}

void cVirtualSoundCheckRangeNetObject::setEnd(int end)
{
    if (end != mEnd)
    {
        mEnd = end;
        emit endChanged(end);
        emit rangeChanged();
    }
}

bool cVirtualSoundCheckRangeNetObject::inRange(int InputNumber) const
{
    return mStart <= InputNumber && InputNumber < mEnd;
}

void cVirtualSoundCheckRangeNetObject::EntrypointMessage(cTVNetMessage& message)
{
    if (message.mMethod != START_METHOD && message.mMethod != END_METHOD)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (message.GetLength() < 2)
    {
        TRACE_ERROR("Short virtual sound check range message: method 0x%04X, %d bytes", int(message.mMethod),
                    int(message.GetLength()));
        return;
    }
    const int value = message.GetDataBufferUWORD(0);
    if (message.mMethod == START_METHOD)
    {
        setStart(value - 1);
    }
    else
    {
        setEnd(value);
    }
    InformOtherObjects(message);
}
