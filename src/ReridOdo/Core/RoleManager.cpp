#include "ReridOdo/Core/RoleManager.h"

#include "Common/Qt/NonVolatileStorageManager.h"
#include "ReridOdo/Core/SceneSafeManager.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/SystemMethods.h"
#include "TVNet/Core/Trace.h"

#include <cstring>

cRoleManager::cRoleManager(cNonVolatileStorageManager& storage) : cNetObject(OBJECT_NAME, NUMBER_OF_ROLES)
{
    mFirstSentinel = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    mStoredProfiles =
        static_cast<sStoredRoleProfile*>(storage.AllocateBBSRAM(NUMBER_OF_ROLES * sizeof(sStoredRoleProfile)));
    mSecondSentinel = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    if (storage.AreSentinelsCorrect(mFirstSentinel, FIRST_SENTINEL, mSecondSentinel, SECOND_SENTINEL, OBJECT_NAME))
    {
        StoreProfile(0, sRoleProfile());
    }
    else
    {
        for (UBYTE role = 0; role < NUMBER_OF_ROLES; ++role)
        {
            StoreProfile(role, sRoleProfile());
        }
        *mFirstSentinel = FIRST_SENTINEL;
        *mSecondSentinel = SECOND_SENTINEL;
    }
    for (int n = 1; n <= NUMBER_OF_ROLES; ++n)
    {
        char name[64];
        std::snprintf(name, sizeof(name), "Role Scene Safe Manager %d", n);
        mSafeManagers[n - 1] = new cSceneSafeManager(name, storage);
    }
}

cRoleManager::~cRoleManager()
{
    Unregister();
    for (cSceneSafeManager*& manager : mSafeManagers)
    {
        delete manager;
        manager = nullptr;
    }
}

void cRoleManager::NewMixerConfiguration()
{
    for (cSceneSafeManager* manager : mSafeManagers)
    {
        manager->NewMixerConfiguration();
    }
}

void cRoleManager::EntrypointMessage(cTVNetMessage& message)
{
    switch (message.mMethod)
    {
    case M_ALL_SET_CURRENT_STORE:
        SetStatus(message);
        return;
    case M_ALL_GET_CURRENT_STORE:
        GetStatus(message);
        return;
    default:
        break;
    }
    if (message.mMethod >= PARAMETER_BASE && message.mMethod < PARAMETER_BASE + NUMBER_OF_ROLES)
    {
        SetRoleProfile(UBYTE(message.mMethod & 0xFF), message);
        return;
    }
    cNetObject::EntrypointMessage(message);
}

void cRoleManager::SetRoleProfile(UBYTE role, const cTVNetMessage& message)
{
    if (!IsRole(role))
    {
        TRACE_ERROR("Invalid RoleID = %d", role);
        return;
    }
    if (role == 0)
    {
        return;
    }
    sRoleProfile profile;
    if (profile.Unpack(message, 0) == 0)
    {
        TRACE_ERROR("Role profile message too short: %d bytes", message.GetLength());
        return;
    }
    if (profile != GetRoleProfile(role))
    {
        StoreProfile(role, profile);
        InformOtherObjects(message);
    }
}

void cRoleManager::SetStatus(const cTVNetMessage& message)
{
    const UBYTE version = message.GetDataBufferUBYTE(0);
    if (version != STATUS_VERSION)
    {
        TRACE_ERROR("Bad version number in cRoleManager message, Version = %d", version);
        return;
    }
    // Every entry is read before any is stored, so a status cut short changes nothing.
    sRoleProfile profiles[NUMBER_OF_ROLES];
    int offset = 1;
    for (sRoleProfile& profile : profiles)
    {
        const int size = profile.Unpack(message, offset);
        if (size == 0)
        {
            TRACE_ERROR("cRoleManager status too short: %d bytes", message.GetLength());
            return;
        }
        offset += size;
    }
    for (UBYTE role = 1; role < NUMBER_OF_ROLES; ++role)
    {
        StoreProfile(role, profiles[role]);
    }
    for (UBYTE role = 0; role < NUMBER_OF_ROLES; ++role)
    {
        InformProfile(role);
    }
}

void cRoleManager::GetStatus(const cTVNetMessage& message)
{
    // The length is fixed; what the entries leave is zero, never old bytes.
    mReplyMessage.SetLength(STATUS_LENGTH);
    std::memset(mReplyMessage.GetData(), 0, STATUS_LENGTH);
    mReplyMessage.SetDataBufferUBYTE(STATUS_VERSION, 0);
    int offset = 1;
    for (UBYTE role = 0; role < NUMBER_OF_ROLES; ++role)
    {
        offset += GetRoleProfile(role).Pack(mReplyMessage, offset);
    }
    mReplyMessage.mConnectionId = message.mConnectionId;
    mReplyMessage.mDestination = message.mSource;
    mReplyMessage.mSource = mHandle;
    mReplyMessage.mMethod = M_REPLY_OK;
    SyscallSendMessage(mReplyMessage);
}

void cRoleManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod)
{
    const int role = int(sourceMethod) - PARAMETER_BASE;
    if (!IsRole(role))
    {
        cNetObject::UpdateNewObject(connectionId, handle, method, sourceMethod);
        return;
    }
    mReplyMessage.SetLength(sRoleProfile::MAXIMUM_MESSAGE_LENGTH);
    mReplyMessage.SetLength(UWORD(GetRoleProfile(UBYTE(role)).Pack(mReplyMessage, 0)));
    mReplyMessage.mConnectionId = connectionId;
    mReplyMessage.mDestination = handle;
    mReplyMessage.mSource = mHandle;
    mReplyMessage.mMethod = method;
    SyscallSendMessage(mReplyMessage);
}

void cRoleManager::InformProfile(UBYTE role)
{
    cTVNetMessage message(sRoleProfile::MAXIMUM_MESSAGE_LENGTH);
    message.SetLength(UWORD(GetRoleProfile(role).Pack(message, 0)));
    message.mConnectionId = INVALID_CONNECTION_ID;
    message.mDestination = INVALID_HANDLE;
    message.mSource = mHandle;
    message.mMethod = UWORD(PARAMETER_BASE + role);
    InformOtherObjects(message);
}

sRoleProfile cRoleManager::GetRoleProfile(UBYTE role) const
{
    sRoleProfile profile;
    if (!IsRole(role))
    {
        return profile;
    }
    const sStoredRoleProfile& stored = mStoredProfiles[role];
    profile.mFirstAllowedScene = stored.mFirstAllowedScene;
    profile.mLastAllowedScene = stored.mLastAllowedScene;
    char name[sRoleProfile::NAME_LENGTH + 1] = {};
    std::memcpy(name, stored.mRoleName, sRoleProfile::NAME_LENGTH);
    profile.SetRoleName(name);
    return profile;
}

void cRoleManager::StoreProfile(UBYTE role, const sRoleProfile& profile)
{
    sStoredRoleProfile& stored = mStoredProfiles[role];
    std::memset(&stored, 0, sizeof(stored));
    stored.mFirstAllowedScene = profile.mFirstAllowedScene;
    stored.mLastAllowedScene = profile.mLastAllowedScene;
    std::memcpy(stored.mRoleName, profile.mRoleName, sizeof(stored.mRoleName));
}

const cReridOdoSceneSafesOrRecallFilter* cRoleManager::GetRoleProfileRecallFilter(UBYTE role) const
{
    return IsRole(role) && role != 0 ? &mSafeManagers[role]->GetSceneSafes() : nullptr;
}

void cRoleManager::SetRoleProfileRecallFilter(UBYTE role, const cReridOdoSceneSafesOrRecallFilter& filter)
{
    if (IsRole(role))
    {
        mSafeManagers[role]->SetSceneSafes(filter);
    }
}

cSceneSafeManager* cRoleManager::GetRoleSceneSafeManager(UBYTE role) const
{
    return IsRole(role) ? mSafeManagers[role] : nullptr;
}
