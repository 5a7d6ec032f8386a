#pragma once

#include "QZTCommon/Users/UserProfile.h"
#include "TVNet/Core/NetObject.h"

#include <QString>

// The rack's ten user profiles, one text file each in the user-profiles
// folder, published as parameters 0x1000 + id. User 0 is the administrator:
// only its password, comment and login scene ever change, and its file is
// reset at every start.
class cUserProfileManager : public cNetObject
{
public:
    static constexpr const char* OBJECT_NAME = "User Profile Manager";
    static constexpr UWORD NUMBER_OF_USERS = 10;
    static constexpr UWORD ADMIN_USER_ID = 0;

    // The argument is kept for the rack root's call and has no effect.
    explicit cUserProfileManager(bool unused = false);
    ~cUserProfileManager() override;

    void EntrypointMessage(cTVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod) override;

    static void RemoveAdminUserProfileFile();
    void CreateMissingUserProfiles();
    void ReadAndStoreAllUserProfiles();
    void ReadAndStoreUserProfile(UWORD id);

    static QString GetUserProfileFilePath(UWORD id);
    static cUserProfile GetDefaultUserProfile(UWORD id);
    void WriteDefaultUserProfile(UWORD id);

    cUserProfile GetUserProfile(UWORD id) const;
    void SetUserProfile(const cUserProfile& profile, UWORD id);
    void SetDefaultUserProfile(UWORD id);
    void WriteUserProfile(UWORD id);
    static bool WriteUserProfile(const QString& path, const cUserProfile& profile);
    static bool ReadUserProfile(const QString& path, cUserProfile& profile);
    // Removes the ten profile files and then the folder if nothing else is in it.
    static void RemoveAllUserProfilesFiles();

private:
    static bool IsUserID(int id) { return id >= 0 && id < NUMBER_OF_USERS; }
    void StoreProfile(const cUserProfile& profile, UWORD id);
    void NewUserProfileMessage(cTVNetMessage& message, UWORD id);

    cUserProfile mProfiles[NUMBER_OF_USERS];
};
