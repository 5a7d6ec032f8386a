#pragma once

#include "TVNet/Core/TVNetTypes.h"

#include <QString>

// One user of the system as the touch screen sees it.
// Not finished: only the name and the password hash; roles, permissions and
// the stored record come with the users of the scene engine.
class cUserProfile
{
public:
    cUserProfile() = default;
    cUserProfile(const QString& Name, ULONG PasswordHash) : mName(Name), mPasswordHash(PasswordHash) {}

    const QString& GetName() const { return mName; }
    // The password scrambler's hash (cEncryption::EncryptPassword).
    ULONG GetPasswordHash() const { return mPasswordHash; }

private:
    QString mName;
    ULONG mPasswordHash = 0;
};
