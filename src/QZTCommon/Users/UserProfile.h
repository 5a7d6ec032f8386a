#pragma once

#include "QZTCommon/Users/UserPermissions.h"
#include "TVNet/Core/TVNetTypes.h"

#include <QString>

class cTVNetMessage;
class QTextStream;

// One user of the system: name, password hash, login scene and permissions.
// Names and comments are kept in fixed fields so a profile travels and is
// stored the same way on every unit.
class cUserProfile
{
public:
    static constexpr int NAME_LENGTH = 16;
    static constexpr int COMMENT_LENGTH = 154;
    static constexpr UWORD NO_LOGIN_SCENE = 0xFFFF;
    static constexpr UBYTE MESSAGE_VERSION = 1;

    // Inactive, every permission, the blank password.
    cUserProfile();
    cUserProfile(const QString& name, ULONG passwordHash);

    static cUserProfile CreateAdminProfile();

    QString GetName() const { return QString::fromUtf8(mName); }
    const char* GetNameText() const { return mName; }
    void SetName(const char* name);
    ULONG GetPasswordHash() const { return mPasswordHash; }
    void SetPasswordHash(ULONG hash) { mPasswordHash = hash; }
    bool IsActive() const { return mActive; }
    void SetActive(bool active) { mActive = active; }
    const char* GetComment() const { return mComment; }
    void SetComment(const char* comment);
    UWORD GetLoginScene() const { return mLoginScene; }
    void SetLoginScene(UWORD scene) { mLoginScene = scene; }

    bool HasPermission(int permission) const;
    void SetPermission(bool granted, int permission);
    // The other profile's permissions; everything else stays.
    void CopyPermissions(const cUserProfile& other);

    // Version, name, hash, active, comment, login scene, one byte per permission.
    void PackTVNetMessage(cTVNetMessage& message) const;
    // A message of another version or one cut short leaves the default profile
    // and returns false.
    bool UnpackTVNetMessage(const cTVNetMessage& message);
    // Whether a version 1 message is laid out exactly as PackTVNetMessage lays
    // it: both texts terminated and within their fields, nothing more or less.
    static bool HasExactMessageLayout(const cTVNetMessage& message);

    bool operator==(const cUserProfile& other) const;
    bool operator!=(const cUserProfile& other) const { return !(*this == other); }

private:
    static bool IsPermission(int permission) { return permission >= 0 && permission < NUMBER_OF_USER_PERMISSIONS; }

    bool mPermissions[NUMBER_OF_USER_PERMISSIONS];
    char mName[NAME_LENGTH + 1] = {};
    ULONG mPasswordHash;
    bool mActive = false;
    char mComment[COMMENT_LENGTH + 1] = {};
    UWORD mLoginScene = NO_LOGIN_SCENE;
};

// The text form of a profile file: 60 lines, one value each.
QTextStream& operator<<(QTextStream& stream, const cUserProfile& profile);
