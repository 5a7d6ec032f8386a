#include "QZTCommon/Users/UserIdentification.h"

#include "QZTCommon/QZTDefines.h"
#include "TVNet/Core/LinkCommandQueue.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/Trace.h"

#include <QMutexLocker>

cUserIdentification::cUserIdentification(const char* name, const char* profileManagerPath, UWORD parameters)
    : cNetObject(name, parameters)
{
    strlcpy(mProfileManagerPath, profileManagerPath ? profileManagerPath : "", sizeof(mProfileManagerPath));
}

cUserIdentification::~cUserIdentification()
{
    Unregister();
}

void cUserIdentification::Init()
{
    mSavedUserID = LoadSavedUserID();
    mPreviousUserID = mSavedUserID;
    CreateAssignments();
}

void cUserIdentification::CreateAssignments()
{
    for (UWORD id = 0; id < NUMBER_OF_USERS; ++id)
    {
        QueueLinkCommand(mProfileManagerPath, UWORD(PARAMETER_BASE + id), GetName(),
                         UWORD(FIRST_PROFILE_PARAMETER + id), false, true, false);
    }
}

void cUserIdentification::EntrypointMessage(cTVNetMessage& message)
{
    const int profileId = int(message.mMethod) - FIRST_PROFILE_PARAMETER;
    if (message.mMethod == SCENE_RECALL_PARAMETER)
    {
        // The scene manager's side of the two-way link reflects our own recall.
        return;
    }
    if (message.mMethod == CURRENT_USER_PARAMETER)
    {
        if (message.GetLength() < 2)
        {
            TRACE_ERROR("Login message too short: %d bytes", message.GetLength());
            return;
        }
        UpdateCurrentUserID(message.GetDataBufferUWORD(0));
        InformOtherObjects(message);
        return;
    }
    if (IsUserID(profileId))
    {
        NewUserProfileMessage(message, UWORD(profileId));
        return;
    }
    cNetObject::EntrypointMessage(message);
}

void cUserIdentification::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod)
{
    switch (sourceMethod)
    {
    case CURRENT_USER_PARAMETER:
        SendUserID(connectionId, handle, method, mCurrentUserID);
        return;
    case PREVIOUS_USER_PARAMETER:
        SendUserID(connectionId, handle, method, mPreviousUserID);
        return;
    default:
        cNetObject::UpdateNewObject(connectionId, handle, method, sourceMethod);
        return;
    }
}

void cUserIdentification::SendUserID(UWORD connectionId, UWORD handle, UWORD method, UWORD id)
{
    mReplyMessage.SetLength(2);
    mReplyMessage.SetDataBufferUWORD(id, 0);
    mReplyMessage.mConnectionId = connectionId;
    mReplyMessage.mDestination = handle;
    mReplyMessage.mSource = mHandle;
    mReplyMessage.mMethod = method;
    SyscallSendMessage(mReplyMessage);
}

bool cUserIdentification::GetCurrentUserPermission(eUserPermissions permission) const
{
    QMutexLocker lock(&mSnapshotMutex);
    return mSnapshot && mSnapshot->HasPermission(permission);
}

std::optional<cUserProfile> cUserIdentification::GetCurrentUserProfile() const
{
    QMutexLocker lock(&mSnapshotMutex);
    return mSnapshot;
}

void cUserIdentification::UpdateSnapshot()
{
    std::optional<cUserProfile> current;
    if (mInquiryComplete && IsUserID(mCurrentUserID))
    {
        current = mProfiles[mCurrentUserID];
    }
    QMutexLocker lock(&mSnapshotMutex);
    mSnapshot = current;
}

void cUserIdentification::InformParameter(cTVNetMessage& message, UWORD parameter)
{
    message.mConnectionId = INVALID_CONNECTION_ID;
    message.mDestination = INVALID_HANDLE;
    message.mSource = mHandle;
    message.mMethod = parameter;
    InformOtherObjects(message);
}

void cUserIdentification::PermissionBlocked()
{
    cTVNetMessage message(0);
    InformParameter(message, PERMISSION_BLOCKED_PARAMETER);
}

void cUserIdentification::NewUserProfileMessage(cTVNetMessage& message, UWORD id)
{
    cUserProfile profile;
    if (!profile.UnpackTVNetMessage(message))
    {
        return;
    }
    mProfiles[id] = profile;
    mReceived[id] = true;
    if (mInquiryComplete)
    {
        UpdateSnapshot();
        UserProfileUpdated(id);
        return;
    }
    UpdateInitialInquiryComplete();
}

void cUserIdentification::UpdateInitialInquiryComplete()
{
    for (const bool received : mReceived)
    {
        if (!received)
        {
            return;
        }
    }
    mInquiryComplete = true;
    UpdateSnapshot();
    InitialInquiryComplete();
}

void cUserIdentification::InitialInquiryComplete()
{
    if (!IsUserID(mSavedUserID))
    {
        return;
    }
    const cUserProfile& saved = mProfiles[mSavedUserID];
    if (saved.IsActive() && saved.GetPasswordHash() == BLANK_PASSWORD_HASH)
    {
        UpdateCurrentUserID(mSavedUserID);
    }
}

void cUserIdentification::UpdateCurrentUserID(UWORD id)
{
    if (!IsUserID(id))
    {
        TRACE_ERROR("User ID %d is not valid", id);
        return;
    }
    if (!mProfiles[id].IsActive())
    {
        TRACE_ERROR("User ID %d Profile is not active", id);
        return;
    }
    const UWORD oldCurrent = mCurrentUserID;
    const bool changed = oldCurrent != NO_USER ? id != oldCurrent : mPreviousUserID != NO_USER && mPreviousUserID != id;
    mPreviousUserID = oldCurrent;
    mCurrentUserID = id;
    mSavedUserID = id;
    SaveUserID(id);
    UpdateSnapshot();
    if (changed)
    {
        mFirstLoginPending = false;
        UserIDChanged(id, false);
    }
    else if (mFirstLoginPending)
    {
        mFirstLoginPending = false;
        UserIDChanged(id, true);
    }
    if (oldCurrent == NO_USER)
    {
        UserValidityChanged(true);
    }
}
