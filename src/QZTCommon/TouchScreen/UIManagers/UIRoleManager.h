#pragma once

#include "QZTCommon/TouchScreen/UIManagers/UnitLinks.h"
#include "QZTCommon/RoleProfile.h"
#include "TVNet/Core/NetObject.h"

#include <QMutex>
#include <QObject>

// The touch screen's mirror of the surface's current role and of the rack's
// five role profiles: which scenes the operator may store and recall, and
// the roles panel's way to edit them. Role 0 always allows every scene.
//
// Only the dispatcher thread changes the state; the GUI thread reads it under
// the mutex and changes it by posting messages to the manager.
class cUIRoleManager : public QObject, public cNetObject
{
    Q_OBJECT

public:
    static constexpr const char* OBJECT_NAME = "UI Role Manager";
    static constexpr const char* SURFACE_ROLE_MANAGER_NAME = "Surface Role Manager";
    static constexpr const char* RACK_ROLE_MANAGER_NAME = "Role Manager";
    static constexpr UBYTE NUMBER_OF_ROLES = 5;
    static constexpr UWORD NUMBER_OF_SCENES = 500;
    static constexpr UWORD ROLE_PARAMETER = PARAMETER_BASE + 0;
    // The current role's range, scenes numbered from 1 as the roles panel shows them.
    static constexpr UWORD START_SCENE_PARAMETER = PARAMETER_BASE + 1;
    static constexpr UWORD END_SCENE_PARAMETER = PARAMETER_BASE + 2;
    static constexpr UWORD FIRST_PROFILE_PARAMETER = PARAMETER_BASE + 3;
    static constexpr UWORD NUMBER_OF_PARAMETERS = 8;
    static constexpr UWORD SURFACE_ROLE_PARAMETER = PARAMETER_BASE + 0;
    static constexpr UWORD RACK_FIRST_PROFILE_PARAMETER = PARAMETER_BASE + 0;

    // Links to the role manager of the rack with this name prefix and to the
    // current surface's; without a prefix the links wait for
    // CreateStaticAssignments.
    explicit cUIRoleManager(const char* RackPrefix);
    ~cUIRoleManager() override;

    // Links to the rack of this prefix and the current surface, dropping the
    // links to the units before.
    void CreateStaticAssignments(const char* RackPrefix);

    void EntrypointMessage(cTVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod) override;

    UBYTE GetCurrentRoleID() const;
    // Another role is traced and answered for role 0.
    sRoleProfile GetRoleProfile(UBYTE RoleID) const;
    sRoleProfile GetCurrentRoleProfile() const;
    // Scenes numbered from 0.
    UWORD GetRoleAllowedScenesStartNumber(UBYTE RoleID) const { return GetRoleProfile(RoleID).mFirstAllowedScene; }
    UWORD GetRoleAllowedScenesEndNumber(UBYTE RoleID) const { return GetRoleProfile(RoleID).mLastAllowedScene; }
    UWORD GetCurrentRoleAllowedScenesStartNumber() const { return GetCurrentRoleProfile().mFirstAllowedScene; }
    UWORD GetCurrentRoleAllowedScenesEndNumber() const { return GetCurrentRoleProfile().mLastAllowedScene; }
    // Scenes from 500 up are not restricted by roles.
    bool IsSceneAllowed(UWORD Scene) const;

    // GUI thread: handled on the dispatcher thread as if from the network.
    void PostCurrentRoleID(UBYTE RoleID);
    void PostRoleProfile(UBYTE RoleID, const sRoleProfile& Profile);

signals:
    void CurrentRoleIDChanged(UBYTE CurrentRoleID);
    void RoleProfileChanged(UBYTE RoleID);

private:
    static bool IsRoleID(UBYTE RoleID);
    void LinkEngineObjects(const QByteArray& rackPrefix, const QByteArray& surfacePrefix, bool remove);
    void PostToSelf(cTVNetMessage& message, UWORD method);
    // False for a message too short to read; it goes no further.
    bool NewRoleIDMessage(const cTVNetMessage& message);
    // One end of the current role's range; it may move the other end.
    bool NewRoleSceneMessage(const cTVNetMessage& message, bool end);
    bool NewRoleProfileMessage(const cTVNetMessage& message, UBYTE RoleID);
    // Scene numbered from 0, sent numbered from 1.
    void SendSceneMessage(UWORD Parameter, UWORD Scene);
    void SendSceneRange(const sRoleProfile& Profile);
    void SendRoleProfileMessage(UBYTE RoleID);

    mutable QMutex mMutex;
    UBYTE mCurrentRoleID = 0;
    sRoleProfile mProfiles[NUMBER_OF_ROLES];
    cUnitLinks mUnitLinks{[this](const QByteArray& rack, const QByteArray& surface, bool remove)
                          { LinkEngineObjects(rack, surface, remove); }};
};
