#include "QZTCommon/FileLocations.h"
#include "QZTCommon/QZTDefines.h"
#include "QZTCommon/Users/Encryption.h"
#include "ReridOdo/Core/UserProfileManager.h"

#include "RackTestObjects.h"
#include "RouterFixture.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

namespace
{
QStringList ReadLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
    {
        return {};
    }
    QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
    {
        lines.removeLast();
    }
    return lines;
}

void WriteLines(const QString& path, const QStringList& lines)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text));
    file.write((lines.join('\n') + '\n').toUtf8());
}

const ULONG SECRET_HASH = cEncryption::EncryptPassword("secret          ");
} // namespace

class tst_UserProfileManager : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void emptyFolderGetsTenDefaultFiles();
    void adminMessageChangesOnlyPasswordCommentAndLoginScene();
    void userMessageIsStoredWrittenAndPassedOn();
    void malformedMessageChangesNothing_data();
    void malformedMessageChangesNothing();
    void badFileIsReplacedByDefaults();
    void shortFileGrantsTheMissingPermissions();
    void longCommentIsCutInFileAndMessage();
    void restartResetsAdminButKeepsOtherUsers();
    void newSubscriberGetsTheProfile();
    void removingAllFilesLeavesForeignFilesAndLinkTargets();

private:
    static QByteArray Packed(const cUserProfile& profile)
    {
        cTVNetMessage message;
        profile.PackTVNetMessage(message);
        return QByteArray(reinterpret_cast<const char*>(message.GetData()), message.GetLength());
    }

    QScopedPointer<QTemporaryDir> mDataRoot;
    QScopedPointer<cRouterFixture> mRouter;
};

void tst_UserProfileManager::init()
{
    mDataRoot.reset(new QTemporaryDir);
    QVERIFY(mDataRoot->isValid());
    cFileLocations::SetDataRoot(mDataRoot->path());
    mRouter.reset(new cRouterFixture);
}

void tst_UserProfileManager::cleanup()
{
    mRouter.reset();
    cFileLocations::SetDataRoot(QString());
    mDataRoot.reset();
}

void tst_UserProfileManager::emptyFolderGetsTenDefaultFiles()
{
    cUserProfileManager manager;
    const QStringList files = QDir(cFileLocations::UserProfilesDirectory()).entryList(QDir::Files, QDir::Name);
    QStringList expected{"Admin.prof"};
    for (int n = 2; n <= 10; ++n)
    {
        expected << QStringLiteral("User %1.prof").arg(n, 3, 10, QLatin1Char('0'));
    }
    QCOMPARE(files, expected);
    for (UWORD id = 0; id < cUserProfileManager::NUMBER_OF_USERS; ++id)
    {
        QCOMPARE(ReadLines(cUserProfileManager::GetUserProfileFilePath(id)).size(), 60);
    }
    const QStringList user2 = ReadLines(cUserProfileManager::GetUserProfileFilePath(1));
    QCOMPARE(user2[0], QStringLiteral("1"));
    QCOMPARE(user2[1], QStringLiteral("User 2"));
    QCOMPARE(user2[2], QString::number(BLANK_PASSWORD_HASH));
    QCOMPARE(user2[3], QStringLiteral("0"));
    QCOMPARE(user2[5], QStringLiteral("65535"));
    QCOMPARE(ReadLines(cUserProfileManager::GetUserProfileFilePath(0))[1], QStringLiteral("Admin"));
    QCOMPARE(manager.GetUserProfile(1).GetName(), QStringLiteral("User 2"));
    QVERIFY(manager.GetUserProfile(0).IsActive());
    QVERIFY(!manager.GetUserProfile(9).IsActive());
}

void tst_UserProfileManager::adminMessageChangesOnlyPasswordCommentAndLoginScene()
{
    cUserProfileManager manager;
    cMessageRecorder sender("Sender");
    cUserProfile intruder(QStringLiteral("Boss"), SECRET_HASH);
    intruder.SetActive(false);
    intruder.SetComment("front of house");
    intruder.SetLoginScene(12);
    for (int i = 0; i < NUMBER_OF_USER_PERMISSIONS; ++i)
    {
        intruder.SetPermission(false, i);
    }
    sender.Send(manager, PARAMETER_BASE + 0, Packed(intruder));
    mRouter->DeliverPending();

    const cUserProfile admin = manager.GetUserProfile(0);
    QCOMPARE(admin.GetName(), QStringLiteral("Admin"));
    QVERIFY(admin.IsActive());
    QVERIFY(admin.HasPermission(USER_PERMISSION_SEL_KEYS));
    QVERIFY(admin.HasPermission(NUMBER_OF_USER_PERMISSIONS - 1));
    QCOMPARE(admin.GetPasswordHash(), SECRET_HASH);
    QCOMPARE(QString(admin.GetComment()), QStringLiteral("front of house"));
    QCOMPARE(admin.GetLoginScene(), UWORD(12));
    const QStringList file = ReadLines(cUserProfileManager::GetUserProfileFilePath(0));
    QCOMPARE(file[1], QStringLiteral("Admin"));
    QCOMPARE(file[2], QString::number(SECRET_HASH));
    QCOMPARE(file[3], QStringLiteral("1"));
    QCOMPARE(file[4], QStringLiteral("front of house"));
    QCOMPARE(file[5], QStringLiteral("12"));
}

void tst_UserProfileManager::userMessageIsStoredWrittenAndPassedOn()
{
    cUserProfileManager manager;
    cMessageRecorder sender("Sender");
    cMessageRecorder listener("Listener");
    listener.Subscribe(manager, PARAMETER_BASE + 4, false);
    mRouter->DeliverPending();
    cUserProfile engineer(QStringLiteral("Engineer"), SECRET_HASH);
    engineer.SetActive(true);
    engineer.SetPermission(false, USER_PERMISSION_SEL_KEYS);
    sender.Send(manager, PARAMETER_BASE + 4, Packed(engineer));
    mRouter->DeliverPending();

    QVERIFY(manager.GetUserProfile(4) == engineer);
    QCOMPARE(listener.Received(PARAMETER_BASE + 4), QVector<QByteArray>{Packed(engineer)});
    QVERIFY(sender.Received(PARAMETER_BASE + 4).isEmpty());
    const QStringList file = ReadLines(cUserProfileManager::GetUserProfileFilePath(4));
    QCOMPARE(file[1], QStringLiteral("Engineer"));
    QCOMPARE(file[6 + USER_PERMISSION_SEL_KEYS], QStringLiteral("0"));
}

void tst_UserProfileManager::malformedMessageChangesNothing_data()
{
    QTest::addColumn<QByteArray>("data");
    cUserProfile profile(QStringLiteral("Engineer"), SECRET_HASH);
    const QByteArray whole = Packed(profile);
    QByteArray otherVersion = whole;
    otherVersion[0] = 2;
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("version 2") << otherVersion;
    QTest::newRow("one permission short") << whole.left(whole.size() - 1);
    QTest::newRow("name without end") << QByteArray("\x01"
                                                    "Engineer",
                                                    9);
}

void tst_UserProfileManager::malformedMessageChangesNothing()
{
    QFETCH(QByteArray, data);
    cTraceCapture traces;
    cUserProfileManager manager;
    cMessageRecorder sender("Sender");
    cMessageRecorder listener("Listener");
    listener.Subscribe(manager, PARAMETER_BASE + 2, false);
    mRouter->DeliverPending();
    const cUserProfile before = manager.GetUserProfile(2);
    const QStringList fileBefore = ReadLines(cUserProfileManager::GetUserProfileFilePath(2));
    sender.Send(manager, PARAMETER_BASE + 2, data);
    mRouter->DeliverPending();
    QVERIFY(manager.GetUserProfile(2) == before);
    QCOMPARE(ReadLines(cUserProfileManager::GetUserProfileFilePath(2)), fileBefore);
    QVERIFY(listener.Received(PARAMETER_BASE + 2).isEmpty());
    QCOMPARE(traces.Errors().size(), 1);
}

void tst_UserProfileManager::badFileIsReplacedByDefaults()
{
    QVERIFY(QDir().mkpath(cFileLocations::UserProfilesDirectory()));
    QStringList lines = {"2", "Ghost", "7", "1", "", "3"};
    WriteLines(cUserProfileManager::GetUserProfileFilePath(3), lines);
    cTraceCapture traces;
    cUserProfileManager manager;
    QCOMPARE(traces.CountErrors("Bad version number 2. User profile file is corrupt"), 1);
    QCOMPARE(manager.GetUserProfile(3).GetName(), QStringLiteral("User 4"));
    const QStringList file = ReadLines(cUserProfileManager::GetUserProfileFilePath(3));
    QCOMPARE(file.size(), 60);
    QCOMPARE(file[1], QStringLiteral("User 4"));
}

void tst_UserProfileManager::shortFileGrantsTheMissingPermissions()
{
    QVERIFY(QDir().mkpath(cFileLocations::UserProfilesDirectory()));
    WriteLines(cUserProfileManager::GetUserProfileFilePath(5),
               {"1", "Old", QString::number(SECRET_HASH), "1", "kept", "x", "0", "0", "0", "0"});
    cUserProfileManager manager;
    const cUserProfile old = manager.GetUserProfile(5);
    QCOMPARE(old.GetName(), QStringLiteral("Old"));
    QCOMPARE(old.GetPasswordHash(), SECRET_HASH);
    QVERIFY(old.IsActive());
    // A number that does not parse reads as 0.
    QCOMPARE(old.GetLoginScene(), UWORD(0));
    for (int i = 0; i < NUMBER_OF_USER_PERMISSIONS; ++i)
    {
        QCOMPARE(old.HasPermission(i), i >= 4);
    }
}

void tst_UserProfileManager::longCommentIsCutInFileAndMessage()
{
    cUserProfileManager manager;
    cMessageRecorder sender("Sender");
    cUserProfile profile(QStringLiteral("A name far longer than sixteen"), SECRET_HASH);
    profile.SetComment(QByteArray(200, 'c').constData());
    QCOMPARE(int(strlen(profile.GetComment())), cUserProfile::COMMENT_LENGTH);
    QCOMPARE(profile.GetName().size(), cUserProfile::NAME_LENGTH);
    // A peer may send longer texts than this system packs.
    QByteArray data = Packed(profile);
    data.replace(QByteArray(154, 'c'), QByteArray(200, 'c'));
    sender.Send(manager, PARAMETER_BASE + 6, data);
    mRouter->DeliverPending();
    QCOMPARE(QByteArray(manager.GetUserProfile(6).GetComment()), QByteArray(154, 'c'));
    QCOMPARE(ReadLines(cUserProfileManager::GetUserProfileFilePath(6))[4], QString(154, 'c'));
}

void tst_UserProfileManager::restartResetsAdminButKeepsOtherUsers()
{
    {
        cUserProfileManager manager;
        cMessageRecorder sender("Sender");
        cUserProfile admin = cUserProfile::CreateAdminProfile();
        admin.SetPasswordHash(SECRET_HASH);
        cUserProfile user5(QStringLiteral("User 6"), SECRET_HASH);
        sender.Send(manager, PARAMETER_BASE + 0, Packed(admin));
        sender.Send(manager, PARAMETER_BASE + 5, Packed(user5));
        mRouter->DeliverPending();
        QCOMPARE(manager.GetUserProfile(0).GetPasswordHash(), SECRET_HASH);
    }
    cTraceCapture traces;
    cUserProfileManager manager;
    QCOMPARE(manager.GetUserProfile(0).GetPasswordHash(), BLANK_PASSWORD_HASH);
    QCOMPARE(manager.GetUserProfile(5).GetPasswordHash(), SECRET_HASH);
    QCOMPARE(traces.Histories().filter("Admin User Profile reset").size(), 1);
}

void tst_UserProfileManager::newSubscriberGetsTheProfile()
{
    cUserProfileManager manager;
    cMessageRecorder listener("Listener");
    listener.Subscribe(manager, PARAMETER_BASE + 9, true);
    mRouter->DeliverPending();
    QCOMPARE(listener.Received(PARAMETER_BASE + 9), QVector<QByteArray>{Packed(manager.GetUserProfile(9))});
}

void tst_UserProfileManager::removingAllFilesLeavesForeignFilesAndLinkTargets()
{
    {
        cUserProfileManager manager;
    }
    const QString folder = cFileLocations::UserProfilesDirectory();
    QTemporaryDir outside;
    const QString target = outside.filePath("precious.txt");
    WriteLines(target, {"keep me"});
    QVERIFY(QFile::remove(cUserProfileManager::GetUserProfileFilePath(7)));
    QVERIFY(QFile::link(target, cUserProfileManager::GetUserProfileFilePath(7)));
    WriteLines(folder + "notes.txt", {"mine"});

    cUserProfileManager::RemoveAllUserProfilesFiles();
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::System), QStringList{"notes.txt"});
    QCOMPARE(ReadLines(target), QStringList{"keep me"});

    QVERIFY(QFile::remove(folder + "notes.txt"));
    cUserProfileManager::RemoveAllUserProfilesFiles();
    QVERIFY(!QDir(folder).exists());
}

CZ_TEST_GUILESS_MAIN(tst_UserProfileManager)
#include "tst_UserProfileManager.moc"
