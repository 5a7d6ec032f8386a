#include "QZTCommon/RoleProfile.h"

#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/TVNetMessage.h"

#include <cstring>

sRoleProfile& sRoleProfile::operator=(const sRoleProfile& other)
{
    mFirstAllowedScene = other.mFirstAllowedScene;
    mLastAllowedScene = other.mLastAllowedScene;
    SetRoleName(other.mRoleName);
    return *this;
}

void sRoleProfile::Reset()
{
    mFirstAllowedScene = 0;
    mLastAllowedScene = LAST_SCENE;
    std::memset(mRoleName, 0, sizeof(mRoleName));
}

void sRoleProfile::SetRoleName(const char* name)
{
    std::memset(mRoleName, 0, sizeof(mRoleName));
    strlcpy(mRoleName, name ? name : "", sizeof(mRoleName));
}

bool sRoleProfile::operator==(const sRoleProfile& other) const
{
    return std::strncmp(mRoleName, other.mRoleName, NAME_LENGTH) == 0 &&
           mFirstAllowedScene == other.mFirstAllowedScene && mLastAllowedScene == other.mLastAllowedScene;
}

int sRoleProfile::Pack(cTVNetMessage& message, int offset) const
{
    message.SetDataBufferUWORD(mFirstAllowedScene, offset);
    message.SetDataBufferUWORD(mLastAllowedScene, offset + 2);
    message.SetDataBufferString(mRoleName, offset + 4);
    return 4 + int(std::strlen(mRoleName)) + 1;
}

int sRoleProfile::Unpack(const cTVNetMessage& message, int offset)
{
    // GetDataBufferString gives "" for a name without its NUL inside the message.
    if (offset < 0 || offset + 5 > message.GetLength() ||
        !std::memchr(message.GetData() + offset + 4, 0, size_t(message.GetLength() - offset - 4)))
    {
        return 0;
    }
    const char* name = message.GetDataBufferString(offset + 4);
    mFirstAllowedScene = message.GetDataBufferUWORD(offset);
    mLastAllowedScene = message.GetDataBufferUWORD(offset + 2);
    SetRoleName(name);
    return 4 + int(std::strlen(name)) + 1;
}
