#pragma once

#include "QZTCommon/RoleProfile.h"
#include "TVNet/Core/NetObject.h"

class cSurface;
class cNonVolatileStorageManager;
class cSurfaceSceneSafeManager;
class cSurfaceSceneSafesOrRecallFilter;

// "Surface Role Manager": the surface's current role, kept over restarts.
// Parameter 0x1001 follows the rack's profile of that role through a link,
// which decides the scenes the surface may use; each role has its own safes.
class cSurfaceRoleManager : public cNetObject
{
public:
    static constexpr const char* OBJECT_NAME = "Surface Role Manager";
    static constexpr const char* RACK_ROLE_MANAGER_NAME = "Role Manager";
    static constexpr int NUMBER_OF_ROLES = 5;
    static constexpr UWORD ROLE_PARAMETER = PARAMETER_BASE + 0;
    static constexpr UWORD PROFILE_PARAMETER = PARAMETER_BASE + 1;
    static constexpr UBYTE STATUS_VERSION = 1;

    cSurfaceRoleManager(cSurface* surface, cNonVolatileStorageManager& storage);
    ~cSurfaceRoleManager() override;

    void EntrypointMessage(cTVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod) override;

    void Init();
    void ChangeLink(UBYTE role, bool remove);
    void CreateLink(UBYTE role) { ChangeLink(role, false); }
    void BreakLink(UBYTE role) { ChangeLink(role, true); }

    UWORD GetCurrentRoleID() const { return *mCurrentRole; }
    const sRoleProfile& GetCurrentRoleProfile() const { return mCurrentProfile; }
    bool IsSceneAllowed(UWORD scene) const;
    // Returns whether the role changed; a role that does not exist is refused.
    bool SetCurrentRoleID(UBYTE role);
    void ForceNoRole();
    void SendRoleIDMessage();
    // Returns false, changing nothing, for a message that holds no profile.
    bool SetCurrentRoleProfile(const cTVNetMessage& message);
    void SetStatus(const cTVNetMessage& message);
    void GetStatus(const cTVNetMessage& message);

    // The safes a role adds to a surface recall; none for role 0 or a role that does not exist.
    const cSurfaceSceneSafesOrRecallFilter* GetRoleSafesFilter(UBYTE role) const;

private:
    static bool IsRole(int role) { return role >= 0 && role < NUMBER_OF_ROLES; }

    static constexpr UWORD FIRST_SENTINEL = 0x12C3;
    static constexpr UWORD SECOND_SENTINEL = 0x14AE;

    cSurface* mSurface;
    sRoleProfile mCurrentProfile;
    UWORD* mFirstSentinel;
    UBYTE* mCurrentRole;
    UWORD* mSecondSentinel;
    cSurfaceSceneSafeManager* mSafeManagers[NUMBER_OF_ROLES] = {};
};
