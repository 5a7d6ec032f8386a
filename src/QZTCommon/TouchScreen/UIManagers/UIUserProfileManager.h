#pragma once

#include "QZTCommon/TouchScreen/UIManagers/UnitLinks.h"
#include "QZTCommon/Users/UserProfile.h"
#include "TVNet/Core/NetObject.h"

#include <QByteArray>
#include <QMutex>
#include <QObject>

#include <atomic>

class cUserLoginListener;

// The touch screen's mirror of the rack's ten user profiles and of the
// surface's current and previous user: it logs users in, answers permission
// queries and announces user and permission changes.
//
// Messages and ticks arrive on the dispatcher thread, logins, edits and
// queries come from the GUI thread. The cache lock guards the current user and
// the profiles, the send lock what waits to be sent; a thread that needs both
// takes the cache lock first, and the tick only tries them.
class cUIUserProfileManager : public QObject, public cNetObject
{
    Q_OBJECT

public:
    static constexpr const char* OBJECT_NAME = "UI User Profile Manager";
    static constexpr const char* SURFACE_USER_IDENTIFICATION_NAME = "Surface User Identification";
    static constexpr const char* RACK_USER_PROFILE_MANAGER_NAME = "User Profile Manager";
    static constexpr UWORD NUMBER_OF_USERS = 10;
    static constexpr UWORD NO_USER = 0xFFFF;
    static constexpr UWORD CURRENT_USER_PARAMETER = PARAMETER_BASE + 0;
    static constexpr UWORD PREVIOUS_USER_PARAMETER = PARAMETER_BASE + 1;
    static constexpr UWORD FIRST_PROFILE_PARAMETER = PARAMETER_BASE + 2;
    static constexpr UWORD PERMISSION_BLOCKED_PARAMETER = PARAMETER_BASE + 12;
    static constexpr UWORD NUMBER_OF_PARAMETERS = 13;
    // The engine objects' parameters that the links start from.
    static constexpr UWORD SURFACE_PERMISSION_BLOCKED_PARAMETER = PARAMETER_BASE + 13;
    static constexpr UWORD RACK_FIRST_PROFILE_PARAMETER = PARAMETER_BASE + 0;

    // Links to the user profile manager of the rack with this name prefix and
    // to the current surface; without a prefix the links wait for
    // CreateStaticAssignments.
    explicit cUIUserProfileManager(const char* RackPrefix);
    ~cUIUserProfileManager() override;

    void EntrypointMessage(cTVNetMessage& message) override;
    void ActionTick() override;

    // Links to the rack of this prefix and the current surface, dropping the
    // links to the units before.
    void CreateStaticAssignments(const char* RackPrefix);

    // Compares the scrambled password with the user's; the listener hears the
    // result first. The new user is sent to the surface at the next tick.
    bool LoginUser(UWORD UserID, ULONG PasswordHash, cUserLoginListener* Listener = nullptr);
    // Whether the surface will recall the user's login scene on a login.
    bool LoginWillCauseSceneRecall(UWORD UserID) const;
    bool CurrentUserNeedsLogin() const;
    UWORD GetCurrentUserID() const;
    UWORD GetPreviousUserID() const { return mPreviousUserID; }
    // NO_USER gives the profile that holds every permission; another unknown
    // id is traced and gives user 0's.
    const cUserProfile& GetUserProfile(UWORD UserID) const;
    const cUserProfile& GetCurrentUserProfile() const;
    bool GetCurrentUserPermission(eUserPermissions Permission) const;
    // A local edit: stored and sent to the rack at the next tick.
    void SetUserProfile(UWORD UserID, const cUserProfile& Profile);
    // The current user and all ten profiles have arrived.
    bool IsUserProfileInquiryComplete() const { return mInquiryComplete; }

signals:
    void UserProfileChanged(UWORD UserID);
    void NumberOfActiveUsersChanged();
    void UserLogin(UWORD UserID);
    void CurrentUserChanged(UWORD UserID);
    void PermissionChanged(bool Active, eUserPermissions Permission);
    void InitialLogin();
    void SurfacePermissionBlockedSignal();
    void UserProfileInquiryComplete();

public slots:
    void SurfacePermissionBlocked();

private:
    static bool IsUserID(UWORD UserID) { return UserID < NUMBER_OF_USERS; }
    // Under the cache lock.
    const cUserProfile& ProfileOf(UWORD UserID) const;
    void LinkEngineObjects(const QByteArray& rackPrefix, const QByteArray& surfacePrefix, bool remove);
    void NewUserIDMessage(const cTVNetMessage& message);
    void NewUserProfileMessage(const cTVNetMessage& message, UWORD UserID);
    void ProfileReceived(UWORD UserID);
    // Under the cache lock; they take the send lock.
    void SignalCurrentUserIDChangesToNetwork(UWORD UserID);
    void SignalUserProfileChangesToNetwork(UWORD UserID);
    // Under both locks, on the dispatcher thread.
    void SendUserIDMessage(UWORD UserID);
    void SendUserProfileMessage(UWORD UserID);
    void ChangedCurrentUserID(UWORD PreviousUserID);
    void EmitChangedPermissions(const cUserProfile* OldProfile, const cUserProfile* NewProfile);
    void UpdateInquiryComplete();

    QMutex mSendMutex;
    bool mPending = false;
    bool mCurrentUserIDToSend = false;
    bool mProfileToSend[NUMBER_OF_USERS] = {};

    mutable QMutex mCacheMutex;
    std::atomic<UWORD> mPreviousUserID{NO_USER};
    UWORD mCurrentUserID = NO_USER;
    const cUserProfile mNoUserProfile;
    cUserProfile mProfiles[NUMBER_OF_USERS];

    // Dispatcher thread only.
    bool mUserIDReceived = false;
    bool mProfileReceived[NUMBER_OF_USERS] = {};
    std::atomic<bool> mInquiryComplete{false};

    cUnitLinks mUnitLinks{[this](const QByteArray& rack, const QByteArray& surface, bool remove)
                          { LinkEngineObjects(rack, surface, remove); }};
};
