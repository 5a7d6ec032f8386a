#include "TouchScreen/Core/UIExternalScreenNetObject.h"

#include "QZTCommon/SurfaceDiscovery.h"
#include "TVNet/Core/LinkCommandQueue.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/Trace.h"

#include <QMutexLocker>
#include <cstdio>

namespace
{
const char* const EXTERNAL_SCREEN_SETTINGS = "External Screen Settings";
constexpr UWORD P_SETTINGS = PARAMETER_BASE + 0x0;
constexpr UWORD M_UPDATE_VIEWPORT = 0x100;
} // namespace

cUIExternalScreenNetObject::cUIExternalScreenNetObject(const char* name) : cSeekObject(name, 1, false, SEEK_CACHE_SIZE)
{
}

cUIExternalScreenNetObject::~cUIExternalScreenNetObject()
{
    Unregister();
}

void cUIExternalScreenNetObject::CreateStaticAssignments()
{
    char settings[PATH_SIZE];
    std::snprintf(settings, sizeof(settings), "%s%s", cSurfaceDiscovery::GetSurfacePrefix(), EXTERNAL_SCREEN_SETTINGS);
    SeekObject(settings);
    QueueLinkCommand(settings, P_SETTINGS, GetName(), P_SETTINGS, false, true, true);
}

void cUIExternalScreenNetObject::FoundObject(const char*, UWORD connectionId, UWORD handle)
{
    mFound = handle != 0xFFFF;
    mSettingsConnectionId = connectionId;
    mSettingsHandle = handle;
}

cUIExternalScreenNetObject::eViewPortOffset cUIExternalScreenNetObject::GetViewportOffset() const
{
    QMutexLocker lock(&mMutex);
    return mViewportOffset;
}

cUIExternalScreenNetObject::eExternalAppType cUIExternalScreenNetObject::GetExternalAppType() const
{
    QMutexLocker lock(&mMutex);
    return mExternalAppType;
}

bool cUIExternalScreenNetObject::Store(eViewPortOffset offset, eExternalAppType type)
{
    bool offsetChanged = false;
    bool typeChanged = false;
    {
        QMutexLocker lock(&mMutex);
        offsetChanged = offset != mViewportOffset;
        typeChanged = type != mExternalAppType;
        mViewportOffset = offset;
        mExternalAppType = type;
    }
    if (offsetChanged)
    {
        emit ViewportOffsetChanged();
    }
    if (typeChanged)
    {
        emit ExternalAppTypeChanged();
    }
    return offsetChanged || typeChanged;
}

void cUIExternalScreenNetObject::SetViewportOffsetAndAppType(eViewPortOffset offset, eExternalAppType type)
{
    if (!Store(offset, type))
    {
        return;
    }
    {
        cSyscallLocker lock;
        cTVNetMessage message(2);
        message.SetDataBufferUBYTE(UBYTE(offset), 0);
        message.SetDataBufferUBYTE(UBYTE(type), 1);
        message.mSource = GetHandle();
        message.mMethod = P_SETTINGS;
        InformOtherObjects(message);
    }
    emit ExternalScreenSettingsChanged();
}

void cUIExternalScreenNetObject::UpdateViewport()
{
    if (!mFound)
    {
        return;
    }
    cSyscallLocker lock;
    cTVNetMessage message(0);
    message.mConnectionId = mSettingsConnectionId;
    message.mDestination = mSettingsHandle;
    message.mSource = GetHandle();
    message.mMethod = M_UPDATE_VIEWPORT;
    SyscallSendMessage(message);
}

void cUIExternalScreenNetObject::EntrypointMessage(cTVNetMessage& message)
{
    if (message.mMethod != P_SETTINGS)
    {
        cSeekObject::EntrypointMessage(message);
        return;
    }
    if (message.GetLength() < 2)
    {
        TRACE_ERROR("External screen settings message too short: %d", message.GetLength());
        return;
    }
    int offset = message.GetDataBufferUBYTE(0);
    if (offset > VIEWPORT_OFFSET_2048)
    {
        TRACE_ERROR("Unknown offset type");
        offset = VIEWPORT_OFFSET_0;
    }
    int type = message.GetDataBufferUBYTE(1);
    if (type > EXTERNAL_APP_RTA_2)
    {
        TRACE_ERROR("Unknown app type");
        type = EXTERNAL_APP_METERING;
    }
    if (Store(eViewPortOffset(offset), eExternalAppType(type)))
    {
        emit ExternalScreenSettingsChanged();
    }
}
