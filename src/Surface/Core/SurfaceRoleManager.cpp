#include "Surface/Core/SurfaceRoleManager.h"

#include "Common/Qt/NonVolatileStorageManager.h"
#include "Surface/Core/RackObjectLink.h"
#include "Surface/Core/Surface.h"
#include "Surface/Core/SurfaceSceneSafeManager.h"
#include "TVNet/Core/LinkCommandQueue.h"
#include "TVNet/Core/ParameterLinkingCommand.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/SystemMethods.h"
#include "TVNet/Core/Trace.h"

#include <cstdio>

cSurfaceRoleManager::cSurfaceRoleManager(cSurface* surface, cNonVolatileStorageManager& storage)
    : cNetObject(OBJECT_NAME, 2), mSurface(surface)
{
    mFirstSentinel = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    mCurrentRole = static_cast<UBYTE*>(storage.AllocateBBSRAM(sizeof(UBYTE)));
    mSecondSentinel = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    if (!storage.AreSentinelsCorrect(mFirstSentinel, FIRST_SENTINEL, mSecondSentinel, SECOND_SENTINEL, OBJECT_NAME))
    {
        *mCurrentRole = 0;
        *mFirstSentinel = FIRST_SENTINEL;
        *mSecondSentinel = SECOND_SENTINEL;
    }
    else if (!IsRole(*mCurrentRole))
    {
        TRACE_ERROR("Stored role %d does not exist; no role", *mCurrentRole);
        *mCurrentRole = 0;
    }
    for (int n = 1; n <= NUMBER_OF_ROLES; ++n)
    {
        char name[64];
        std::snprintf(name, sizeof(name), "Surface Role Scene Safe Manager %d", n);
        mSafeManagers[n - 1] = new cSurfaceSceneSafeManager(name, storage);
    }
}

cSurfaceRoleManager::~cSurfaceRoleManager()
{
    Unregister();
    for (cSurfaceSceneSafeManager*& manager : mSafeManagers)
    {
        delete manager;
        manager = nullptr;
    }
}

void cSurfaceRoleManager::Init()
{
    CreateLink(*mCurrentRole);
}

void cSurfaceRoleManager::ChangeLink(UBYTE role, bool remove)
{
    char source[sParameterLinkingCommand::PATH_SIZE];
    std::snprintf(source, sizeof(source), "%s%s", GetRackUnitPrefix(), RACK_ROLE_MANAGER_NAME);
    QueueLinkCommand(source, UWORD(PARAMETER_BASE + role), GetName(), PROFILE_PARAMETER, remove, true, false);
}

bool cSurfaceRoleManager::IsSceneAllowed(UWORD scene) const
{
    return scene > sRoleProfile::LAST_SCENE ||
           (scene >= mCurrentProfile.mFirstAllowedScene && scene <= mCurrentProfile.mLastAllowedScene);
}

bool cSurfaceRoleManager::SetCurrentRoleID(UBYTE role)
{
    // Another id would link a parameter the rack does not have and address a
    // recall parameter that is not a role's.
    if (!IsRole(role))
    {
        TRACE_ERROR("Invalid role %d refused", role);
        return false;
    }
    const UBYTE old = *mCurrentRole;
    if (role == old)
    {
        return false;
    }
    BreakLink(old);
    *mCurrentRole = role;
    CreateLink(role);
    if (mSurface)
    {
        mSurface->RoleChanged();
    }
    return true;
}

void cSurfaceRoleManager::ForceNoRole()
{
    if (SetCurrentRoleID(0))
    {
        SendRoleIDMessage();
    }
}

void cSurfaceRoleManager::SendRoleIDMessage()
{
    cTVNetMessage message(1);
    message.SetDataBufferUBYTE(*mCurrentRole, 0);
    message.mConnectionId = INVALID_CONNECTION_ID;
    message.mDestination = INVALID_HANDLE;
    message.mSource = mHandle;
    message.mMethod = ROLE_PARAMETER;
    InformOtherObjects(message);
}

bool cSurfaceRoleManager::SetCurrentRoleProfile(const cTVNetMessage& message)
{
    sRoleProfile profile;
    if (profile.Unpack(message, 0) == 0)
    {
        TRACE_ERROR("Role profile message too short: %d bytes", message.GetLength());
        return false;
    }
    if (profile != mCurrentProfile)
    {
        mCurrentProfile = profile;
        if (mSurface)
        {
            mSurface->CurrentRoleProfileChanged();
        }
    }
    return true;
}

void cSurfaceRoleManager::EntrypointMessage(cTVNetMessage& message)
{
    switch (message.mMethod)
    {
    case M_ALL_SET_CURRENT_STORE:
        SetStatus(message);
        return;
    case M_ALL_GET_CURRENT_STORE:
        GetStatus(message);
        return;
    case ROLE_PARAMETER:
        if (message.GetLength() < 1 || !IsRole(message.GetDataBufferUBYTE(0)))
        {
            TRACE_ERROR("Invalid role message refused: %d bytes, role %d", message.GetLength(),
                        message.GetDataBufferUBYTE(0));
            return;
        }
        SetCurrentRoleID(message.GetDataBufferUBYTE(0));
        InformOtherObjects(message);
        return;
    case PROFILE_PARAMETER:
        if (SetCurrentRoleProfile(message))
        {
            InformOtherObjects(message);
        }
        return;
    default:
        cNetObject::EntrypointMessage(message);
        return;
    }
}

void cSurfaceRoleManager::SetStatus(const cTVNetMessage& message)
{
    const UBYTE version = message.GetDataBufferUBYTE(0);
    if (version != STATUS_VERSION)
    {
        TRACE_ERROR("Bad version number in cSurfaceRoleManager message, Version = %d", version);
        return;
    }
    if (message.GetLength() < 2)
    {
        TRACE_ERROR("cSurfaceRoleManager status too short: %d bytes", message.GetLength());
        return;
    }
    if (SetCurrentRoleID(message.GetDataBufferUBYTE(1)))
    {
        SendRoleIDMessage();
    }
}

void cSurfaceRoleManager::GetStatus(const cTVNetMessage& message)
{
    mReplyMessage.SetLength(2);
    mReplyMessage.SetDataBufferUBYTE(STATUS_VERSION, 0);
    mReplyMessage.SetDataBufferUBYTE(*mCurrentRole, 1);
    mReplyMessage.mConnectionId = message.mConnectionId;
    mReplyMessage.mDestination = message.mSource;
    mReplyMessage.mSource = mHandle;
    mReplyMessage.mMethod = M_REPLY_OK;
    SyscallSendMessage(mReplyMessage);
}

void cSurfaceRoleManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod)
{
    if (sourceMethod != ROLE_PARAMETER)
    {
        cNetObject::UpdateNewObject(connectionId, handle, method, sourceMethod);
        return;
    }
    mReplyMessage.SetLength(1);
    mReplyMessage.SetDataBufferUBYTE(*mCurrentRole, 0);
    mReplyMessage.mConnectionId = connectionId;
    mReplyMessage.mDestination = handle;
    mReplyMessage.mSource = mHandle;
    mReplyMessage.mMethod = method;
    SyscallSendMessage(mReplyMessage);
}

const cSurfaceSceneSafesOrRecallFilter* cSurfaceRoleManager::GetRoleSafesFilter(UBYTE role) const
{
    return IsRole(role) && role != 0 ? &mSafeManagers[role]->GetGlobalSafesFilter() : nullptr;
}
