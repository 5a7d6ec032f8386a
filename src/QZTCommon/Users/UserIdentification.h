#pragma once

#include "QZTCommon/Users/UserProfile.h"
#include "TVNet/Core/NetObject.h"

#include <QMutex>

#include <optional>

// The current user of one unit. It mirrors the rack's ten user profiles,
// answers permission queries for the logged-in user and carries the scene
// recall of a login and the notice of a refused action.
//
// Messages and ticks arrive on the dispatcher thread, but the GUI thread also
// asks for the current user: it reads a copy that the dispatcher thread
// replaces under a mutex, never the profiles being written.
class cUserIdentification : public cNetObject
{
public:
    static constexpr UWORD NUMBER_OF_USERS = 10;
    static constexpr UWORD NO_USER = 0xFFFF;
    static constexpr UWORD CURRENT_USER_PARAMETER = PARAMETER_BASE + 0;
    static constexpr UWORD PREVIOUS_USER_PARAMETER = PARAMETER_BASE + 1;
    static constexpr UWORD FIRST_PROFILE_PARAMETER = PARAMETER_BASE + 2;
    static constexpr UWORD SCENE_RECALL_PARAMETER = PARAMETER_BASE + 0x0C;
    static constexpr UWORD PERMISSION_BLOCKED_PARAMETER = PARAMETER_BASE + 0x0D;
    static constexpr UWORD NUMBER_OF_PARAMETERS = 14;

    cUserIdentification(const char* name, const char* profileManagerPath, UWORD parameters);
    ~cUserIdentification() override;

    void EntrypointMessage(cTVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod) override;

    void Init();
    void CreateAssignments();

    // Any thread. False while nobody is logged in or the profiles are not all in.
    bool GetCurrentUserPermission(eUserPermissions permission) const;
    // Any thread: a copy of the current user's profile, none under the same conditions.
    std::optional<cUserProfile> GetCurrentUserProfile() const;

    virtual void PermissionBlocked();
    void UpdateCurrentUserID(UWORD id);

    UWORD GetCurrentUserID() const { return mCurrentUserID; }
    UWORD GetPreviousUserID() const { return mPreviousUserID; }
    UWORD GetSavedUserID() const { return mSavedUserID; }
    bool IsInquiryComplete() const { return mInquiryComplete; }
    const char* GetProfileManagerPath() const { return mProfileManagerPath; }

protected:
    virtual UWORD LoadSavedUserID() { return 0; }
    virtual void SaveUserID(UWORD) {}
    virtual void UserIDChanged(UWORD, bool) {}
    virtual void UserValidityChanged(bool) {}
    virtual void UserProfileUpdated(UWORD) {}
    virtual void InitialInquiryComplete();

    const cUserProfile& GetProfile(UWORD id) const { return mProfiles[id]; }
    void InformParameter(cTVNetMessage& message, UWORD parameter);

private:
    static bool IsUserID(int id) { return id >= 0 && id < NUMBER_OF_USERS; }
    void NewUserProfileMessage(cTVNetMessage& message, UWORD id);
    void UpdateInitialInquiryComplete();
    void SendUserID(UWORD connectionId, UWORD handle, UWORD method, UWORD id);
    void UpdateSnapshot();

    UWORD mSavedUserID = 0;
    UWORD mCurrentUserID = NO_USER;
    UWORD mPreviousUserID = NO_USER;
    bool mReceived[NUMBER_OF_USERS] = {};
    bool mInquiryComplete = false;
    bool mFirstLoginPending = true;
    char mProfileManagerPath[128] = {};
    cUserProfile mProfiles[NUMBER_OF_USERS];

    mutable QMutex mSnapshotMutex;
    std::optional<cUserProfile> mSnapshot;
};
