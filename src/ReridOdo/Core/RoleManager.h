#pragma once

#include "QZTCommon/ReridOdo/ReridOdoSceneSafesOrRecallFilter.h"
#include "QZTCommon/RoleProfile.h"
#include "TVNet/Core/NetObject.h"

class cNonVolatileStorageManager;
class cSceneSafeManager;

// "Role Manager": the five roles of the rack, each with a profile (name and
// scene range) published as parameter 0x1000 + role, and each with its own
// scene safe manager. Role 0 stands for no role: it allows every scene and
// cannot be edited.
class cRoleManager : public cNetObject
{
public:
    static constexpr const char* OBJECT_NAME = "Role Manager";
    static constexpr int NUMBER_OF_ROLES = 5;
    static constexpr UBYTE STATUS_VERSION = 1;
    // Version byte and five entries of the longest form.
    static constexpr UWORD STATUS_LENGTH = 1 + NUMBER_OF_ROLES * sRoleProfile::MAXIMUM_MESSAGE_LENGTH;

    explicit cRoleManager(cNonVolatileStorageManager& storage);
    ~cRoleManager() override;

    void EntrypointMessage(cTVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod) override;

    void NewMixerConfiguration();
    void SetRoleProfile(UBYTE role, const cTVNetMessage& message);
    void SetStatus(const cTVNetMessage& message);
    void GetStatus(const cTVNetMessage& message);

    sRoleProfile GetRoleProfile(UBYTE role) const;
    // The role's safes; none for role 0, which adds no safes, or a role that does not exist.
    const cReridOdoSceneSafesOrRecallFilter* GetRoleProfileRecallFilter(UBYTE role) const;
    void SetRoleProfileRecallFilter(UBYTE role, const cReridOdoSceneSafesOrRecallFilter& filter);
    cSceneSafeManager* GetRoleSceneSafeManager(UBYTE role) const;

private:
    // One role as it lies in storage.
    struct sStoredRoleProfile
    {
        UWORD mFirstAllowedScene;
        UWORD mLastAllowedScene;
        char mRoleName[sRoleProfile::NAME_LENGTH + 1];
        UBYTE mPadding;
    };
    static_assert(sizeof(sStoredRoleProfile) == 14, "the stored record is 14 bytes");

    static bool IsRole(int role) { return role >= 0 && role < NUMBER_OF_ROLES; }
    void StoreProfile(UBYTE role, const sRoleProfile& profile);
    void InformProfile(UBYTE role);

    static constexpr UWORD FIRST_SENTINEL = 0x48D4;
    static constexpr UWORD SECOND_SENTINEL = 0x73F6;
    UWORD* mFirstSentinel;
    sStoredRoleProfile* mStoredProfiles;
    UWORD* mSecondSentinel;
    cSceneSafeManager* mSafeManagers[NUMBER_OF_ROLES] = {};
};
