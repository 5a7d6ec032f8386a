#include "QZTCommon/Users/UserProfile.h"

#include "QZTCommon/QZTDefines.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/TVNetMessage.h"
#include "TVNet/Core/Trace.h"

#include <QTextStream>

#include <algorithm>
#include <cstring>

namespace
{
// Copies at most the field's characters and always terminates.
template <size_t N> void CopyField(char (&field)[N], const char* text)
{
    strlcpy(field, text ? text : "", N);
}
} // namespace

cUserProfile::cUserProfile() : mPasswordHash(BLANK_PASSWORD_HASH)
{
    std::fill(std::begin(mPermissions), std::end(mPermissions), true);
}

cUserProfile::cUserProfile(const QString& name, ULONG passwordHash) : cUserProfile()
{
    SetName(name.toUtf8().constData());
    mPasswordHash = passwordHash;
}

cUserProfile cUserProfile::CreateAdminProfile()
{
    cUserProfile admin;
    admin.SetName("Admin");
    admin.mActive = true;
    return admin;
}

void cUserProfile::SetName(const char* name)
{
    CopyField(mName, name);
}

void cUserProfile::SetComment(const char* comment)
{
    CopyField(mComment, comment);
}

bool cUserProfile::HasPermission(int permission) const
{
    if (!IsPermission(permission))
    {
        TRACE_ERROR("Unknown permission %d", permission);
        return false;
    }
    return mPermissions[permission];
}

void cUserProfile::SetPermission(bool granted, int permission)
{
    if (!IsPermission(permission))
    {
        TRACE_ERROR("Unknown permission %d", permission);
        return;
    }
    mPermissions[permission] = granted;
}

void cUserProfile::CopyPermissions(const cUserProfile& other)
{
    std::copy(std::begin(other.mPermissions), std::end(other.mPermissions), std::begin(mPermissions));
}

void cUserProfile::PackTVNetMessage(cTVNetMessage& message) const
{
    const int nameSize = int(strlen(mName)) + 1;
    const int commentSize = int(strlen(mComment)) + 1;
    message.SetLength(UWORD(1 + nameSize + 4 + 1 + commentSize + 2 + NUMBER_OF_USER_PERMISSIONS));
    int index = 0;
    message.SetDataBufferUBYTE(MESSAGE_VERSION, index++);
    message.SetDataBufferString(mName, index);
    index += nameSize;
    message.SetDataBufferULONG(mPasswordHash, index);
    index += 4;
    message.SetDataBufferUBYTE(mActive ? 1 : 0, index++);
    message.SetDataBufferString(mComment, index);
    index += commentSize;
    message.SetDataBufferUWORD(mLoginScene, index);
    index += 2;
    for (const bool permission : mPermissions)
    {
        message.SetDataBufferUBYTE(permission ? 1 : 0, index++);
    }
}

bool cUserProfile::UnpackTVNetMessage(const cTVNetMessage& message)
{
    *this = cUserProfile();
    const UBYTE version = message.GetDataBufferUBYTE(0);
    if (version != MESSAGE_VERSION)
    {
        TRACE_ERROR("Version mismatch %d", version);
        return false;
    }
    // The strings run to their NUL, so the fixed fields follow them; a message
    // cut short anywhere is refused whole rather than read half.
    int index = 1;
    const char* name = message.GetDataBufferString(index);
    index += int(strlen(name)) + 1;
    const int hashIndex = index;
    index += 5;
    const char* comment = message.GetDataBufferString(index);
    index += int(strlen(comment)) + 1;
    const int sceneIndex = index;
    index += 2;
    if (message.GetLength() < index + NUMBER_OF_USER_PERMISSIONS)
    {
        TRACE_ERROR("User profile message too short: %d bytes", message.GetLength());
        return false;
    }
    SetName(name);
    mPasswordHash = message.GetDataBufferULONG(hashIndex);
    mActive = message.GetDataBufferUBYTE(hashIndex + 4) != 0;
    SetComment(comment);
    mLoginScene = message.GetDataBufferUWORD(sceneIndex);
    for (int i = 0; i < NUMBER_OF_USER_PERMISSIONS; ++i)
    {
        mPermissions[i] = message.GetDataBufferUBYTE(index + i) != 0;
    }
    return true;
}

bool cUserProfile::HasExactMessageLayout(const cTVNetMessage& message)
{
    const int length = message.GetLength();
    const char* data = reinterpret_cast<const char*>(message.GetData());
    if (length < 1)
    {
        return false;
    }
    const void* nameEnd = std::memchr(data + 1, 0, size_t(std::min(length - 1, NAME_LENGTH + 1)));
    if (nameEnd == nullptr)
    {
        return false;
    }
    const int nameLength = int(static_cast<const char*>(nameEnd) - (data + 1));
    const int commentStart = nameLength + 7;
    if (length < commentStart)
    {
        return false;
    }
    const void* commentEnd =
        std::memchr(data + commentStart, 0, size_t(std::min(length - commentStart, COMMENT_LENGTH + 1)));
    if (commentEnd == nullptr)
    {
        return false;
    }
    const int commentLength = int(static_cast<const char*>(commentEnd) - (data + commentStart));
    return length == nameLength + commentLength + 10 + NUMBER_OF_USER_PERMISSIONS;
}

bool cUserProfile::operator==(const cUserProfile& other) const
{
    return std::equal(std::begin(mPermissions), std::end(mPermissions), std::begin(other.mPermissions)) &&
           strcmp(mName, other.mName) == 0 && mPasswordHash == other.mPasswordHash && mActive == other.mActive &&
           strcmp(mComment, other.mComment) == 0 && mLoginScene == other.mLoginScene;
}

QTextStream& operator<<(QTextStream& stream, const cUserProfile& profile)
{
    stream << int(cUserProfile::MESSAGE_VERSION) << endl;
    stream << QString::fromUtf8(profile.GetNameText()) << endl;
    stream << profile.GetPasswordHash() << endl;
    stream << (profile.IsActive() ? 1 : 0) << endl;
    stream << QString::fromUtf8(profile.GetComment()) << endl;
    stream << profile.GetLoginScene() << endl;
    for (int i = 0; i < NUMBER_OF_USER_PERMISSIONS; ++i)
    {
        stream << (profile.HasPermission(i) ? 1 : 0) << endl;
    }
    return stream;
}
