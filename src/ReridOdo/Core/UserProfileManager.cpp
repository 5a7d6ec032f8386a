#include "ReridOdo/Core/UserProfileManager.h"

#include "QZTCommon/FileLocations.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/Trace.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextStream>

namespace
{
constexpr UWORD FIRST_PROFILE_PARAMETER = PARAMETER_BASE;
constexpr int FILE_VERSION = 1;
} // namespace

cUserProfileManager::cUserProfileManager(bool) : cNetObject(OBJECT_NAME, NUMBER_OF_USERS)
{
    mProfiles[ADMIN_USER_ID] = cUserProfile::CreateAdminProfile();
    RemoveAdminUserProfileFile();
    CreateMissingUserProfiles();
    ReadAndStoreAllUserProfiles();
}

cUserProfileManager::~cUserProfileManager()
{
    Unregister();
}

void cUserProfileManager::EntrypointMessage(cTVNetMessage& message)
{
    const int id = int(message.mMethod) - FIRST_PROFILE_PARAMETER;
    if (!IsUserID(id))
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    NewUserProfileMessage(message, UWORD(id));
}

void cUserProfileManager::NewUserProfileMessage(cTVNetMessage& message, UWORD id)
{
    cUserProfile profile;
    if (!profile.UnpackTVNetMessage(message))
    {
        return;
    }
    StoreProfile(profile, id);
    WriteUserProfile(id);
    InformOtherObjects(message);
}

void cUserProfileManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod)
{
    const int id = int(sourceMethod) - FIRST_PROFILE_PARAMETER;
    if (!IsUserID(id))
    {
        cNetObject::UpdateNewObject(connectionId, handle, method, sourceMethod);
        return;
    }
    mProfiles[id].PackTVNetMessage(mReplyMessage);
    mReplyMessage.mConnectionId = connectionId;
    mReplyMessage.mDestination = handle;
    mReplyMessage.mSource = mHandle;
    mReplyMessage.mMethod = method;
    SyscallSendMessage(mReplyMessage);
}

void cUserProfileManager::RemoveAdminUserProfileFile()
{
    const QString path = GetUserProfileFilePath(ADMIN_USER_ID);
    if (QFile::exists(path) && !QFile::remove(path))
    {
        TRACE_ERROR("Failed to delete file %s", qPrintable(path));
    }
    TRACE_HISTORY("Admin User Profile reset");
}

void cUserProfileManager::CreateMissingUserProfiles()
{
    const QString folder = cFileLocations::UserProfilesDirectory();
    if (!QDir().mkpath(folder))
    {
        TRACE_ERROR("Could not create directory %s", qPrintable(folder));
        return;
    }
    for (UWORD id = 0; id < NUMBER_OF_USERS; ++id)
    {
        if (!QFile::exists(GetUserProfileFilePath(id)))
        {
            WriteDefaultUserProfile(id);
            StoreProfile(GetDefaultUserProfile(id), id);
        }
    }
}

void cUserProfileManager::ReadAndStoreAllUserProfiles()
{
    for (UWORD id = 0; id < NUMBER_OF_USERS; ++id)
    {
        ReadAndStoreUserProfile(id);
    }
}

void cUserProfileManager::ReadAndStoreUserProfile(UWORD id)
{
    cUserProfile profile;
    if (ReadUserProfile(GetUserProfileFilePath(id), profile))
    {
        StoreProfile(profile, id);
        return;
    }
    WriteDefaultUserProfile(id);
    StoreProfile(GetDefaultUserProfile(id), id);
}

QString cUserProfileManager::GetUserProfileFilePath(UWORD id)
{
    const QString name =
        id == ADMIN_USER_ID ? QStringLiteral("Admin") : QStringLiteral("User %1").arg(id + 1, 3, 10, QLatin1Char('0'));
    QString path = cFileLocations::UserProfilesDirectory() + name + QStringLiteral(".prof");
    return path.replace(QLatin1Char('\\'), QLatin1Char('/'));
}

cUserProfile cUserProfileManager::GetDefaultUserProfile(UWORD id)
{
    if (id == ADMIN_USER_ID)
    {
        return cUserProfile::CreateAdminProfile();
    }
    cUserProfile profile;
    profile.SetName(QStringLiteral("User %1").arg(id + 1).toUtf8().constData());
    return profile;
}

void cUserProfileManager::WriteDefaultUserProfile(UWORD id)
{
    WriteUserProfile(GetUserProfileFilePath(id), GetDefaultUserProfile(id));
}

cUserProfile cUserProfileManager::GetUserProfile(UWORD id) const
{
    if (!IsUserID(id))
    {
        TRACE_ERROR("Invalid User ID %d", id);
        return cUserProfile();
    }
    return mProfiles[id];
}

void cUserProfileManager::SetUserProfile(const cUserProfile& profile, UWORD id)
{
    if (!IsUserID(id))
    {
        TRACE_ERROR("Invalid User ID %d", id);
        return;
    }
    StoreProfile(profile, id);
}

void cUserProfileManager::SetDefaultUserProfile(UWORD id)
{
    SetUserProfile(GetDefaultUserProfile(id), id);
}

void cUserProfileManager::WriteUserProfile(UWORD id)
{
    WriteUserProfile(GetUserProfileFilePath(id), GetUserProfile(id));
}

void cUserProfileManager::StoreProfile(const cUserProfile& profile, UWORD id)
{
    if (id != ADMIN_USER_ID)
    {
        mProfiles[id] = profile;
        return;
    }
    // Nobody may rename, deactivate or restrict the administrator.
    cUserProfile& admin = mProfiles[ADMIN_USER_ID];
    admin = cUserProfile::CreateAdminProfile();
    admin.SetPasswordHash(profile.GetPasswordHash());
    admin.SetLoginScene(profile.GetLoginScene());
    admin.SetComment(profile.GetComment());
}

bool cUserProfileManager::WriteUserProfile(const QString& path, const cUserProfile& profile)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
    {
        TRACE_ERROR("Could not open file %s", qPrintable(path));
        return false;
    }
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    stream << profile;
    stream.flush();
    if (!file.commit())
    {
        TRACE_ERROR("Could not open file %s", qPrintable(path));
        return false;
    }
    return true;
}

bool cUserProfileManager::ReadUserProfile(const QString& path, cUserProfile& profile)
{
    if (!QFile::exists(path))
    {
        return true;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
    {
        TRACE_ERROR("Could not open file %s", qPrintable(path));
        return false;
    }
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    const uint version = stream.readLine().toUInt();
    if (version != FILE_VERSION)
    {
        TRACE_ERROR("Bad version number %d. User profile file is corrupt", int(version));
        return false;
    }
    profile.SetName(stream.readLine().toUtf8().constData());
    profile.SetPasswordHash(ULONG(stream.readLine().toUInt()));
    profile.SetActive(stream.readLine().toUInt() != 0);
    profile.SetComment(stream.readLine().toUtf8().constData());
    profile.SetLoginScene(UWORD(stream.readLine().toUInt()));
    for (int i = 0; i < NUMBER_OF_USER_PERMISSIONS; ++i)
    {
        // Files from before a permission existed grant it.
        const QString line = stream.readLine();
        profile.SetPermission(line.isEmpty() || line.toUInt() != 0, i);
    }
    return true;
}

void cUserProfileManager::RemoveAllUserProfilesFiles()
{
    for (UWORD id = 0; id < NUMBER_OF_USERS; ++id)
    {
        const QString path = GetUserProfileFilePath(id);
        // A link is removed itself; what it points to is left alone.
        if (QFileInfo(path).exists() || QFileInfo(path).isSymLink())
        {
            QFile::remove(path);
        }
    }
    QDir().rmdir(cFileLocations::UserProfilesDirectory());
}
