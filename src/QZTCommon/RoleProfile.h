#pragma once

#include "TVNet/Core/TVNetTypes.h"

class cTVNetMessage;

// One role's short name and the contiguous range of scenes it may use.
struct sRoleProfile
{
    static constexpr int NAME_LENGTH = 8;
    static constexpr UWORD LAST_SCENE = 499;
    // First and last scene and a name of at most NAME_LENGTH characters and its NUL.
    static constexpr int MAXIMUM_MESSAGE_LENGTH = 4 + NAME_LENGTH + 1;

    sRoleProfile() { Reset(); }
    sRoleProfile(const sRoleProfile& other) { *this = other; }
    sRoleProfile& operator=(const sRoleProfile& other);

    void Reset();
    void SetRoleName(const char* name);
    bool operator==(const sRoleProfile& other) const;
    bool operator!=(const sRoleProfile& other) const { return !(*this == other); }

    // The message form at offset: first, last, name and NUL; returns the bytes written.
    int Pack(cTVNetMessage& message, int offset) const;
    // Reads the message form at offset and returns the bytes it took, the whole
    // name included however long; 0 when the entry does not fit in the message.
    int Unpack(const cTVNetMessage& message, int offset);

    UWORD mFirstAllowedScene;
    UWORD mLastAllowedScene;
    char mRoleName[NAME_LENGTH + 1];
};
