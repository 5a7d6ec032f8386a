#include "TouchScreen/Core/UISceneCustomMIDI.h"

#include "QZTCommon/Discovery.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/SystemMethods.h"
#include "TVNet/Core/Trace.h"

#include <cstdio>
#include <cstring>

namespace
{
const char SCENE_CUSTOM_MIDI[] = "Scene Custom MIDI";
const char* const SCENE_MANAGER = "ReridOdo Scene Manager";
constexpr UWORD M_REQUEST = PARAMETER_BASE + 0x0;
constexpr UWORD M_SET = PARAMETER_BASE + 0x1;
// Object commands of the rack's scene objects.
constexpr UWORD M_SET_OBJECT_STATE = 0x100;
constexpr UWORD M_DOWNLOAD_FROM_SCENE = 0x106;
constexpr UBYTE STATE_VERSION = 1;
constexpr int OBJECT_NAME_LENGTH = sizeof(SCENE_CUSTOM_MIDI) - 1;
// Scene number, name length, name.
constexpr int REQUEST_LENGTH = 2 + 1 + OBJECT_NAME_LENGTH;
// Scene number, name with its zero, two zero bytes.
constexpr int STORE_LENGTH = 2 + OBJECT_NAME_LENGTH + 1 + 2;

void Seek(cSeekObject& object, const char* name)
{
    char path[cSeekObject::PATH_SIZE];
    std::snprintf(path, sizeof(path), "%s%s", cDiscovery::GetRackPrefix(), name);
    object.SeekObject(path);
}
} // namespace

cUISceneCustomMIDI::cUISceneCustomMIDI(const char* name) : cSeekObject(name, 2, false, SEEK_CACHE_SIZE)
{
    qRegisterMetaType<std::vector<UBYTE>>("std::vector<UBYTE>");
    Seek(*this, SCENE_CUSTOM_MIDI);
}

cUISceneCustomMIDI::~cUISceneCustomMIDI()
{
    Unregister();
}

void cUISceneCustomMIDI::FindSceneCustomMIDISyscall()
{
    if (mState != STATE_IDLE)
    {
        TRACE_ERROR("cUISceneCustomMIDI::FindSceneCustomMIDI(..) - mState != DEFAULT - Unexpected State");
        return;
    }
    mState = STATE_SEEKING_SCENE_CUSTOM_MIDI;
    Seek(*this, SCENE_CUSTOM_MIDI);
}

void cUISceneCustomMIDI::FindReridodoManagerSyscall()
{
    mState = STATE_SEEKING_SCENE_MANAGER;
    Seek(*this, SCENE_MANAGER);
}

void cUISceneCustomMIDI::FoundObject(const char*, UWORD connectionId, UWORD handle)
{
    const sFound found{handle != 0xFFFF, connectionId, handle};
    if (mState == STATE_SEEKING_SCENE_CUSTOM_MIDI)
    {
        mSceneCustomMIDI = found;
        FindReridodoManagerSyscall();
    }
    else if (mState == STATE_SEEKING_SCENE_MANAGER)
    {
        mSceneManager = found;
        mState = STATE_IDLE;
    }
}

void cUISceneCustomMIDI::SendToSelf(cTVNetMessage& message)
{
    cSyscallLocker lock;
    message.mConnectionId = LOCAL_CONNECTION_ID;
    message.mDestination = GetHandle();
    message.mSource = GetHandle();
    SyscallSendMessage(message);
}

void cUISceneCustomMIDI::RequestMIDIString(UWORD scene)
{
    cTVNetMessage message(REQUEST_LENGTH);
    message.SetDataBufferUWORD(scene, 0);
    message.SetDataBufferUBYTE(OBJECT_NAME_LENGTH, 2);
    std::memcpy(message.GetData() + 3, SCENE_CUSTOM_MIDI, OBJECT_NAME_LENGTH);
    message.mMethod = M_REQUEST;
    SendToSelf(message);
}

void cUISceneCustomMIDI::SetMIDIString(UWORD scene, const std::vector<UBYTE>& bytes)
{
    // The rack refuses a longer string, and the scene would store none.
    if (int(bytes.size()) > MAX_STRING_LENGTH)
    {
        TRACE_ERROR("Scene custom MIDI string of %d bytes refused: at most %d", int(bytes.size()), MAX_STRING_LENGTH);
        return;
    }
    const auto length = UBYTE(bytes.size());
    cTVNetMessage message(UWORD(length + 3));
    message.SetDataBufferUBYTE(length, 0);
    if (length > 0)
    {
        std::memcpy(message.GetData() + 1, bytes.data(), length);
    }
    message.SetDataBufferUWORD(scene, length + 1);
    message.mMethod = M_SET;
    SendToSelf(message);
}

void cUISceneCustomMIDI::EntrypointMessage(cTVNetMessage& message)
{
    switch (message.mMethod)
    {
    case M_REQUEST:
        Request(message);
        return;
    case M_SET:
        Set(message);
        return;
    case M_REPLY_OK:
    case M_REPLY_FAIL:
        if (mState == STATE_WAITING_FOR_STRING)
        {
            Reply(message);
            return;
        }
        break;
    default:
        break;
    }
    cSeekObject::EntrypointMessage(message);
}

void cUISceneCustomMIDI::Forward(cTVNetMessage& message, const sFound& target, UWORD method)
{
    message.mConnectionId = target.mConnectionId;
    message.mDestination = target.mHandle;
    message.mSource = GetHandle();
    message.mMethod = method;
    SyscallSendMessage(message);
}

void cUISceneCustomMIDI::Request(cTVNetMessage& message)
{
    if (!mSceneManager.mFound)
    {
        TRACE_ERROR("cUISceneCustomMIDI::RequestMIDIString(..) - Missing Connection with SceneManager");
        return;
    }
    if (mState != STATE_IDLE)
    {
        TRACE_ERROR("cUISceneCustomMIDI::RequestMIDIString(..) - mState != DEFAULT - Unexpectedly Busy");
        return;
    }
    mState = STATE_WAITING_FOR_STRING;
    Forward(message, mSceneManager, M_DOWNLOAD_FROM_SCENE);
}

void cUISceneCustomMIDI::Set(cTVNetMessage& message)
{
    if (message.GetLength() < 1 || message.GetLength() < message.GetDataBufferUBYTE(0) + 3)
    {
        TRACE_ERROR("Scene custom MIDI set message too short: %d", message.GetLength());
        return;
    }
    if (!mSceneCustomMIDI.mFound || !mSceneManager.mFound)
    {
        TRACE_ERROR("cUISceneCustomMIDI::SetMIDIString(..) - Missing Connection with SceneManager");
        return;
    }
    const UWORD scene = message.GetDataBufferUWORD(message.GetDataBufferUBYTE(0) + 1);
    Forward(message, mSceneCustomMIDI, M_SET_OBJECT_STATE);
    cTVNetMessage store(STORE_LENGTH);
    store.SetDataBufferUWORD(scene, 0);
    std::memcpy(store.GetData() + 2, SCENE_CUSTOM_MIDI, OBJECT_NAME_LENGTH + 1);
    Forward(store, mSceneManager, M_SET_OBJECT_STATE);
}

void cUISceneCustomMIDI::Reply(const cTVNetMessage& message)
{
    mString.clear();
    if (message.mMethod == M_REPLY_OK)
    {
        const int version = message.GetLength() >= 1 ? message.GetDataBufferUBYTE(0) : -1;
        const int length = message.GetLength() >= 2 ? message.GetDataBufferUBYTE(1) : 0;
        if (version != STATE_VERSION)
        {
            TRACE_ERROR("cUISceneCustomMIDI::SetStatus() - Mismatched version numbers: %d", version);
        }
        else if (length > MAX_STORED_LENGTH)
        {
            TRACE_ERROR("Length %d greater max allowed MIDI string length", length);
        }
        else if (message.GetLength() < 2 + length)
        {
            TRACE_ERROR("Scene custom MIDI reply too short: %d", message.GetLength());
        }
        else
        {
            mString.assign(message.GetData() + 2, message.GetData() + 2 + length);
        }
    }
    mState = STATE_IDLE;
    emit MIDIStringSetFromScene(mString);
}
