#include "QZTCommon/TouchScreen/UIManagers/UIUserProfileManager.h"

#include "QZTCommon/Discovery.h"
#include "QZTCommon/SurfaceDiscovery.h"
#include "QZTCommon/TouchScreen/UIManagers/NotificationPopupProxy.h"
#include "QZTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QZTCommon/TouchScreen/UIManagers/UserLoginListener.h"
#include "TVNet/Core/ControlMessages.h"
#include "TVNet/Core/LinkCommandQueue.h"
#include "TVNet/Core/Trace.h"

#include <QMutexLocker>

namespace
{
constexpr int PERMISSION_BLOCKED_POPUP_MSEC = 2500;
constexpr int PERMISSION_BLOCKED_POPUP_ID = 1;
} // namespace

cUIUserProfileManager::cUIUserProfileManager(const char* RackPrefix)
    : QObject(nullptr), cNetObject(OBJECT_NAME, NUMBER_OF_PARAMETERS, true)
{
    qRegisterMetaType<UWORD>("UWORD");
    qRegisterMetaType<eUserPermissions>("eUserPermissions");
    mProfiles[0] = cUserProfile::CreateAdminProfile();
    connect(this, &cUIUserProfileManager::SurfacePermissionBlockedSignal, this,
            &cUIUserProfileManager::SurfacePermissionBlocked, Qt::QueuedConnection);
    if (RackPrefix != nullptr)
    {
        CreateStaticAssignments(RackPrefix);
    }
}

cUIUserProfileManager::~cUIUserProfileManager()
{
    Unregister();
}

void cUIUserProfileManager::CreateStaticAssignments(const char* RackPrefix)
{
    mUnitLinks.MoveTo(QByteArray(RackPrefix != nullptr ? RackPrefix : ""), cSurfaceDiscovery::GetSurfacePrefix());
}

void cUIUserProfileManager::LinkEngineObjects(const QByteArray& rackPrefix, const QByteArray& surfacePrefix,
                                              bool remove)
{
    const QByteArray surface = surfacePrefix + SURFACE_USER_IDENTIFICATION_NAME;
    const QByteArray rack = rackPrefix + RACK_USER_PROFILE_MANAGER_NAME;
    QueueLinkCommand(surface.constData(), CURRENT_USER_PARAMETER, GetName(), CURRENT_USER_PARAMETER, remove, !remove,
                     true);
    QueueLinkCommand(surface.constData(), PREVIOUS_USER_PARAMETER, GetName(), PREVIOUS_USER_PARAMETER, remove, !remove,
                     false);
    QueueLinkCommand(surface.constData(), SURFACE_PERMISSION_BLOCKED_PARAMETER, GetName(), PERMISSION_BLOCKED_PARAMETER,
                     remove, false, false);
    for (UWORD user = 0; user < NUMBER_OF_USERS; ++user)
    {
        QueueLinkCommand(rack.constData(), UWORD(RACK_FIRST_PROFILE_PARAMETER + user), GetName(),
                         UWORD(FIRST_PROFILE_PARAMETER + user), remove, !remove, true);
    }
}

void cUIUserProfileManager::EntrypointMessage(cTVNetMessage& message)
{
    const UWORD profileParameter = UWORD(message.mMethod - FIRST_PROFILE_PARAMETER);
    if (message.mMethod >= FIRST_PROFILE_PARAMETER && IsUserID(profileParameter))
    {
        NewUserProfileMessage(message, profileParameter);
        return;
    }
    switch (message.mMethod)
    {
    case CURRENT_USER_PARAMETER:
        NewUserIDMessage(message);
        return;
    case PREVIOUS_USER_PARAMETER:
        if (HasParameterData(message, 2, GetName()))
        {
            mPreviousUserID = message.GetDataBufferUWORD(0);
        }
        return;
    case PERMISSION_BLOCKED_PARAMETER:
        emit SurfacePermissionBlockedSignal();
        return;
    default:
        cNetObject::EntrypointMessage(message);
        return;
    }
}

void cUIUserProfileManager::NewUserIDMessage(const cTVNetMessage& message)
{
    if (!HasParameterData(message, 2, GetName()))
    {
        return;
    }
    const UWORD userID = message.GetDataBufferUWORD(0);
    if (userID != NO_USER && !IsUserID(userID))
    {
        TRACE_ERROR("Unknown User ID %d", userID);
    }
    else
    {
        UWORD previous;
        {
            QMutexLocker lock(&mCacheMutex);
            previous = mCurrentUserID;
            mCurrentUserID = userID;
        }
        if (userID != NO_USER)
        {
            emit UserLogin(userID);
            if (previous == NO_USER)
            {
                emit InitialLogin();
            }
        }
        if (userID != previous)
        {
            ChangedCurrentUserID(previous);
        }
        InformOtherObjects(message);
    }
    mUserIDReceived = true;
    UpdateInquiryComplete();
}

void cUIUserProfileManager::NewUserProfileMessage(const cTVNetMessage& message, UWORD UserID)
{
    // A profile read at the wrong offsets would hand out wrong permissions:
    // the cached one stays and the message goes no further.
    const UBYTE version = message.GetDataBufferUBYTE(0);
    if (version != cUserProfile::MESSAGE_VERSION)
    {
        TRACE_ERROR("Version mismatch %d", version);
        ProfileReceived(UserID);
        return;
    }
    if (!cUserProfile::HasExactMessageLayout(message))
    {
        TRACE_ERROR("Malformed profile of user %d: %d bytes", UserID, message.GetLength());
        ProfileReceived(UserID);
        return;
    }
    cUserProfile profile;
    profile.UnpackTVNetMessage(message);
    cUserProfile old;
    bool current;
    {
        QMutexLocker lock(&mCacheMutex);
        old = mProfiles[UserID];
        mProfiles[UserID] = profile;
        current = mCurrentUserID == UserID;
    }
    if (profile != old)
    {
        emit UserProfileChanged(UserID);
        if (current)
        {
            EmitChangedPermissions(&old, &profile);
        }
    }
    if (profile.IsActive() != old.IsActive())
    {
        emit NumberOfActiveUsersChanged();
    }
    InformOtherObjects(message);
    ProfileReceived(UserID);
}

void cUIUserProfileManager::ProfileReceived(UWORD UserID)
{
    mProfileReceived[UserID] = true;
    UpdateInquiryComplete();
}

void cUIUserProfileManager::UpdateInquiryComplete()
{
    if (mInquiryComplete || !mUserIDReceived)
    {
        return;
    }
    for (const bool received : mProfileReceived)
    {
        if (!received)
        {
            return;
        }
    }
    mInquiryComplete = true;
    emit UserProfileInquiryComplete();
}

bool cUIUserProfileManager::LoginUser(UWORD UserID, ULONG PasswordHash, cUserLoginListener* Listener)
{
    bool success = false;
    if (!IsUserID(UserID))
    {
        TRACE_ERROR("Unknown User ID %d", UserID);
    }
    else
    {
        QMutexLocker lock(&mCacheMutex);
        success = mProfiles[UserID].IsActive() && mProfiles[UserID].GetPasswordHash() == PasswordHash;
    }
    if (Listener != nullptr)
    {
        Listener->LoginResult(UserID, success);
    }
    if (!success)
    {
        return false;
    }
    UWORD previous;
    {
        QMutexLocker lock(&mCacheMutex);
        previous = mCurrentUserID;
        if (UserID != previous)
        {
            mCurrentUserID = UserID;
            SignalCurrentUserIDChangesToNetwork(UserID);
        }
    }
    if (previous == NO_USER)
    {
        emit InitialLogin();
    }
    emit UserLogin(UserID);
    if (UserID != previous)
    {
        ChangedCurrentUserID(previous);
    }
    return true;
}

bool cUIUserProfileManager::LoginWillCauseSceneRecall(UWORD UserID) const
{
    if (!IsUserID(UserID))
    {
        TRACE_ERROR("Unknown User ID %d", UserID);
        return false;
    }
    const UWORD previous = mPreviousUserID;
    QMutexLocker lock(&mCacheMutex);
    if (mCurrentUserID == NO_USER ? UserID == previous || previous == NO_USER : UserID == mCurrentUserID)
    {
        return false;
    }
    return mProfiles[UserID].GetLoginScene() != cUserProfile::NO_LOGIN_SCENE;
}

bool cUIUserProfileManager::CurrentUserNeedsLogin() const
{
    return GetCurrentUserID() == NO_USER;
}

UWORD cUIUserProfileManager::GetCurrentUserID() const
{
    QMutexLocker lock(&mCacheMutex);
    return mCurrentUserID;
}

const cUserProfile& cUIUserProfileManager::ProfileOf(UWORD UserID) const
{
    return IsUserID(UserID) ? mProfiles[UserID] : mNoUserProfile;
}

const cUserProfile& cUIUserProfileManager::GetUserProfile(UWORD UserID) const
{
    if (UserID != NO_USER && !IsUserID(UserID))
    {
        TRACE_ERROR("Unknown User ID %d", UserID);
        return mProfiles[0];
    }
    return ProfileOf(UserID);
}

const cUserProfile& cUIUserProfileManager::GetCurrentUserProfile() const
{
    QMutexLocker lock(&mCacheMutex);
    return ProfileOf(mCurrentUserID);
}

bool cUIUserProfileManager::GetCurrentUserPermission(eUserPermissions Permission) const
{
    QMutexLocker lock(&mCacheMutex);
    return ProfileOf(mCurrentUserID).HasPermission(Permission);
}

void cUIUserProfileManager::SetUserProfile(UWORD UserID, const cUserProfile& Profile)
{
    if (!IsUserID(UserID))
    {
        TRACE_ERROR("Unknown User ID %d", UserID);
        return;
    }
    bool activeChanged;
    {
        QMutexLocker lock(&mCacheMutex);
        if (Profile == mProfiles[UserID])
        {
            return;
        }
        activeChanged = Profile.IsActive() != mProfiles[UserID].IsActive();
        mProfiles[UserID] = Profile;
        SignalUserProfileChangesToNetwork(UserID);
    }
    emit UserProfileChanged(UserID);
    if (activeChanged)
    {
        emit NumberOfActiveUsersChanged();
    }
}

void cUIUserProfileManager::SignalCurrentUserIDChangesToNetwork(UWORD UserID)
{
    if (!IsUserID(UserID))
    {
        TRACE_ERROR("Unknown User ID %d", UserID);
        return;
    }
    QMutexLocker lock(&mSendMutex);
    mCurrentUserIDToSend = true;
    mPending = true;
}

void cUIUserProfileManager::SignalUserProfileChangesToNetwork(UWORD UserID)
{
    if (!IsUserID(UserID))
    {
        TRACE_ERROR("Unknown User ID %d", UserID);
        return;
    }
    QMutexLocker lock(&mSendMutex);
    mProfileToSend[UserID] = true;
    mPending = true;
}

void cUIUserProfileManager::ActionTick()
{
    // The GUI thread holds these only briefly: a busy one waits for the next tick.
    if (!mSendMutex.tryLock())
    {
        return;
    }
    if (mPending && mCacheMutex.tryLock())
    {
        if (mCurrentUserIDToSend)
        {
            SendUserIDMessage(mCurrentUserID);
            mCurrentUserIDToSend = false;
        }
        for (UWORD user = 0; user < NUMBER_OF_USERS; ++user)
        {
            if (mProfileToSend[user])
            {
                SendUserProfileMessage(user);
                mProfileToSend[user] = false;
            }
        }
        mPending = false;
        mCacheMutex.unlock();
    }
    mSendMutex.unlock();
}

void cUIUserProfileManager::SendUserIDMessage(UWORD UserID)
{
    if (!IsUserID(UserID))
    {
        TRACE_ERROR("Unknown User ID %d", UserID);
        return;
    }
    cTVNetMessage message;
    PrepareInformMessage(message, CURRENT_USER_PARAMETER, 2);
    message.SetDataBufferUWORD(UserID, 0);
    InformOtherObjects(message);
}

void cUIUserProfileManager::SendUserProfileMessage(UWORD UserID)
{
    if (!IsUserID(UserID))
    {
        TRACE_ERROR("Unknown User ID %d", UserID);
        return;
    }
    cTVNetMessage message;
    mProfiles[UserID].PackTVNetMessage(message);
    PrepareInformMessage(message, UWORD(FIRST_PROFILE_PARAMETER + UserID), message.GetLength());
    InformOtherObjects(message);
}

void cUIUserProfileManager::ChangedCurrentUserID(UWORD PreviousUserID)
{
    UWORD current;
    cUserProfile oldProfile;
    cUserProfile newProfile;
    {
        QMutexLocker lock(&mCacheMutex);
        current = mCurrentUserID;
        oldProfile = ProfileOf(PreviousUserID);
        newProfile = ProfileOf(current);
    }
    emit CurrentUserChanged(current);
    EmitChangedPermissions(IsUserID(PreviousUserID) ? &oldProfile : nullptr, &newProfile);
}

void cUIUserProfileManager::EmitChangedPermissions(const cUserProfile* OldProfile, const cUserProfile* NewProfile)
{
    if (NewProfile == nullptr)
    {
        TRACE_ERROR("New user profile null");
        return;
    }
    for (int permission = 0; permission < NUMBER_OF_USER_PERMISSIONS; ++permission)
    {
        const bool held = NewProfile->HasPermission(permission);
        if (OldProfile == nullptr || OldProfile->HasPermission(permission) != held)
        {
            emit PermissionChanged(held, eUserPermissions(permission));
        }
    }
}

void cUIUserProfileManager::SurfacePermissionBlocked()
{
    const cUIManagerHolder* holder = cUIManagerHolder::Instance();
    cNotificationPopupProxy* popups = holder != nullptr ? holder->GetNotificationPopupProxy() : nullptr;
    if (popups == nullptr)
    {
        TRACE_ERROR("No notification popups for a blocked control");
        return;
    }
    emit popups->NewTimedPopup(tr("Current user does not have permission to use these controls"),
                               PERMISSION_BLOCKED_POPUP_MSEC, PERMISSION_BLOCKED_POPUP_ID);
}
