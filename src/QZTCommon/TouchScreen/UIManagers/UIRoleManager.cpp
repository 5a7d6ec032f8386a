#include "QZTCommon/TouchScreen/UIManagers/UIRoleManager.h"

#include "QZTCommon/SurfaceDiscovery.h"
#include "TVNet/Core/ControlMessages.h"
#include "TVNet/Core/LinkCommandQueue.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/Trace.h"

#include <QByteArray>
#include <QMutexLocker>

namespace
{
// Role 0 allows every scene and cannot be narrowed.
constexpr UWORD FIRST_SCENE = 0;
constexpr UWORD LAST_SCENE = sRoleProfile::LAST_SCENE;
} // namespace

cUIRoleManager::cUIRoleManager(const char* RackPrefix) : QObject(nullptr), cNetObject(OBJECT_NAME, NUMBER_OF_PARAMETERS)
{
    qRegisterMetaType<UBYTE>("UBYTE");
    if (RackPrefix != nullptr)
    {
        CreateStaticAssignments(RackPrefix);
    }
}

cUIRoleManager::~cUIRoleManager()
{
    Unregister();
}

void cUIRoleManager::CreateStaticAssignments(const char* RackPrefix)
{
    mUnitLinks.MoveTo(QByteArray(RackPrefix != nullptr ? RackPrefix : ""), cSurfaceDiscovery::GetSurfacePrefix());
}

void cUIRoleManager::LinkEngineObjects(const QByteArray& rackPrefix, const QByteArray& surfacePrefix, bool remove)
{
    const QByteArray surface = surfacePrefix + SURFACE_ROLE_MANAGER_NAME;
    const QByteArray rack = rackPrefix + RACK_ROLE_MANAGER_NAME;
    QueueLinkCommand(surface.constData(), SURFACE_ROLE_PARAMETER, GetName(), ROLE_PARAMETER, remove, !remove, true);
    for (UBYTE role = 0; role < NUMBER_OF_ROLES; ++role)
    {
        QueueLinkCommand(rack.constData(), UWORD(RACK_FIRST_PROFILE_PARAMETER + role), GetName(),
                         UWORD(FIRST_PROFILE_PARAMETER + role), remove, !remove, true);
    }
}

bool cUIRoleManager::IsRoleID(UBYTE RoleID)
{
    if (RoleID >= NUMBER_OF_ROLES)
    {
        TRACE_ERROR("Unknown Role ID %d", RoleID);
        return false;
    }
    return true;
}

void cUIRoleManager::EntrypointMessage(cTVNetMessage& message)
{
    bool readable;
    if (message.mMethod == ROLE_PARAMETER)
    {
        readable = NewRoleIDMessage(message);
    }
    else if (message.mMethod == START_SCENE_PARAMETER || message.mMethod == END_SCENE_PARAMETER)
    {
        readable = NewRoleSceneMessage(message, message.mMethod == END_SCENE_PARAMETER);
    }
    else if (message.mMethod >= FIRST_PROFILE_PARAMETER && message.mMethod < FIRST_PROFILE_PARAMETER + NUMBER_OF_ROLES)
    {
        readable = NewRoleProfileMessage(message, UBYTE(message.mMethod - FIRST_PROFILE_PARAMETER));
    }
    else
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    // A refused value still reaches the others, so the panel and the engine
    // hear what was asked; only a message too short to read stops here.
    if (readable)
    {
        InformOtherObjects(message);
    }
}

bool cUIRoleManager::NewRoleIDMessage(const cTVNetMessage& message)
{
    if (!HasParameterData(message, 1, GetName()))
    {
        return false;
    }
    const UBYTE role = message.GetDataBufferUBYTE(0);
    if (!IsRoleID(role))
    {
        return true;
    }
    sRoleProfile profile;
    {
        QMutexLocker lock(&mMutex);
        if (role == mCurrentRoleID)
        {
            return true;
        }
        mCurrentRoleID = role;
        profile = mProfiles[role];
    }
    SendSceneRange(profile);
    emit CurrentRoleIDChanged(role);
    return true;
}

bool cUIRoleManager::NewRoleSceneMessage(const cTVNetMessage& message, bool end)
{
    if (!HasParameterData(message, 2, GetName()))
    {
        return false;
    }
    const UWORD scene = UWORD(message.GetDataBufferUWORD(0) - 1);
    UBYTE role;
    sRoleProfile profile;
    bool otherEndMoved = false;
    {
        QMutexLocker lock(&mMutex);
        role = mCurrentRoleID;
        if (role == 0 && scene != (end ? LAST_SCENE : FIRST_SCENE))
        {
            TRACE_ERROR(end ? "Attempted to change role 0 end scene to %d"
                            : "Attempted to change role 0 start scene to %d",
                        scene);
            return true;
        }
        if (scene >= NUMBER_OF_SCENES)
        {
            TRACE_ERROR("Invalid Scene Number %d", scene);
            return true;
        }
        sRoleProfile& current = mProfiles[role];
        UWORD& changed = end ? current.mLastAllowedScene : current.mFirstAllowedScene;
        UWORD& other = end ? current.mFirstAllowedScene : current.mLastAllowedScene;
        if (scene == changed)
        {
            return true;
        }
        changed = scene;
        if (other < NUMBER_OF_SCENES && (end ? other > scene : other < scene))
        {
            other = scene;
            otherEndMoved = true;
        }
        profile = current;
    }
    if (otherEndMoved)
    {
        SendSceneRange(profile);
    }
    SendRoleProfileMessage(role);
    emit RoleProfileChanged(role);
    return true;
}

bool cUIRoleManager::NewRoleProfileMessage(const cTVNetMessage& message, UBYTE RoleID)
{
    if (!IsRoleID(RoleID))
    {
        return true;
    }
    sRoleProfile profile;
    if (profile.Unpack(message, 0) == 0)
    {
        TRACE_ERROR("Role profile message too short: %d bytes", message.GetLength());
        return false;
    }
    if (RoleID == 0 && (profile.mFirstAllowedScene != FIRST_SCENE || profile.mLastAllowedScene != LAST_SCENE))
    {
        if (profile.mFirstAllowedScene != FIRST_SCENE)
        {
            TRACE_ERROR("Attempted to change role 0 start scene to %d", profile.mFirstAllowedScene);
        }
        if (profile.mLastAllowedScene != LAST_SCENE)
        {
            TRACE_ERROR("Attempted to change role 0 end scene to %d", profile.mLastAllowedScene);
        }
        return true;
    }
    bool differs;
    bool current;
    {
        QMutexLocker lock(&mMutex);
        differs = profile != mProfiles[RoleID];
        mProfiles[RoleID] = profile;
        current = RoleID == mCurrentRoleID;
    }
    if (current)
    {
        SendSceneRange(profile);
    }
    if (differs)
    {
        emit RoleProfileChanged(RoleID);
    }
    return true;
}

void cUIRoleManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod)
{
    if (sourceMethod == ROLE_PARAMETER)
    {
        PrepareSyncReply(mReplyMessage, connectionId, handle, method, 1);
        mReplyMessage.SetDataBufferUBYTE(GetCurrentRoleID(), 0);
        SyscallSendMessage(mReplyMessage);
        return;
    }
    if (sourceMethod == START_SCENE_PARAMETER || sourceMethod == END_SCENE_PARAMETER)
    {
        const sRoleProfile profile = GetCurrentRoleProfile();
        const UWORD scene =
            sourceMethod == START_SCENE_PARAMETER ? profile.mFirstAllowedScene : profile.mLastAllowedScene;
        PrepareSyncReply(mReplyMessage, connectionId, handle, method, 2);
        mReplyMessage.SetDataBufferUWORD(UWORD(scene + 1), 0);
        SyscallSendMessage(mReplyMessage);
        return;
    }
    cNetObject::UpdateNewObject(connectionId, handle, method, sourceMethod);
}

UBYTE cUIRoleManager::GetCurrentRoleID() const
{
    QMutexLocker lock(&mMutex);
    return mCurrentRoleID;
}

sRoleProfile cUIRoleManager::GetRoleProfile(UBYTE RoleID) const
{
    const UBYTE role = IsRoleID(RoleID) ? RoleID : 0;
    QMutexLocker lock(&mMutex);
    return mProfiles[role];
}

sRoleProfile cUIRoleManager::GetCurrentRoleProfile() const
{
    QMutexLocker lock(&mMutex);
    return mProfiles[mCurrentRoleID];
}

bool cUIRoleManager::IsSceneAllowed(UWORD Scene) const
{
    if (Scene >= NUMBER_OF_SCENES)
    {
        return true;
    }
    const sRoleProfile profile = GetCurrentRoleProfile();
    return Scene >= profile.mFirstAllowedScene && Scene <= profile.mLastAllowedScene;
}

void cUIRoleManager::PostCurrentRoleID(UBYTE RoleID)
{
    if (!IsRoleID(RoleID))
    {
        return;
    }
    cTVNetMessage message(1);
    message.SetDataBufferUBYTE(RoleID, 0);
    PostToSelf(message, ROLE_PARAMETER);
}

void cUIRoleManager::PostRoleProfile(UBYTE RoleID, const sRoleProfile& Profile)
{
    if (!IsRoleID(RoleID))
    {
        return;
    }
    cTVNetMessage message(sRoleProfile::MAXIMUM_MESSAGE_LENGTH);
    message.SetLength(UWORD(Profile.Pack(message, 0)));
    PostToSelf(message, UWORD(FIRST_PROFILE_PARAMETER + RoleID));
}

void cUIRoleManager::PostToSelf(cTVNetMessage& message, UWORD method)
{
    message.mConnectionId = LOCAL_CONNECTION_ID;
    message.mDestination = mHandle;
    message.mSource = mHandle;
    message.mMethod = method;
    SyscallSendMessage(message);
}

void cUIRoleManager::SendSceneMessage(UWORD Parameter, UWORD Scene)
{
    // The panel's value widgets go from 1 to 500.
    cTVNetMessage message;
    PrepareInformMessage(message, Parameter, 2);
    message.SetDataBufferUWORD(UWORD(qMin(Scene, LAST_SCENE) + 1), 0);
    InformOtherObjects(message);
}

void cUIRoleManager::SendSceneRange(const sRoleProfile& Profile)
{
    SendSceneMessage(START_SCENE_PARAMETER, Profile.mFirstAllowedScene);
    SendSceneMessage(END_SCENE_PARAMETER, Profile.mLastAllowedScene);
}

void cUIRoleManager::SendRoleProfileMessage(UBYTE RoleID)
{
    if (!IsRoleID(RoleID))
    {
        return;
    }
    const sRoleProfile profile = GetRoleProfile(RoleID);
    cTVNetMessage message(sRoleProfile::MAXIMUM_MESSAGE_LENGTH);
    const int length = profile.Pack(message, 0);
    PrepareInformMessage(message, UWORD(FIRST_PROFILE_PARAMETER + RoleID), UWORD(length));
    InformOtherObjects(message);
}
