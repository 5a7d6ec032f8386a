#include "QZTCommon/FileLocations.h"
#include "QZTCommon/QZTDefines.h"
#include "QZTCommon/TouchScreen/UIManagers/NotificationPopupProxy.h"
#include "QZTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QZTCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QZTCommon/TouchScreen/UIManagers/UserLoginListener.h"
#include "QZTCommon/Users/Encryption.h"
#include "QZTCommon/Users/UserIdentification.h"
#include "ReridOdo/Core/UserProfileManager.h"

#include "MessageBytes.h"
#include "RouterFixture.h"
#include "TVNet/Core/ControlProbe.h"
#include "TestMain.h"
#include "TraceCapture.h"
#include "UserProfileFeed.h"

#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>

namespace
{
const ULONG SECRET_HASH = cEncryption::EncryptPassword("secret          ");
constexpr UWORD NO_USER = cUIUserProfileManager::NO_USER;

// The surface's user identification as the surface has it, except that it
// does not log its saved user in by itself: the tests log users in.
class cWaitingUserIdentification : public cUserIdentification
{
public:
    cWaitingUserIdentification()
        : cUserIdentification(cUIUserProfileManager::SURFACE_USER_IDENTIFICATION_NAME,
                              cUIUserProfileManager::RACK_USER_PROFILE_MANAGER_NAME, NUMBER_OF_PARAMETERS)
    {
        CreateAssignments();
    }

protected:
    void InitialInquiryComplete() override {}
};

class cRecordingListener : public cUserLoginListener
{
public:
    void LoginResult(UWORD UserID, bool Success) override { mResults.append({UserID, Success}); }
    QList<QPair<UWORD, bool>> mResults;
};

// Every signal of the manager, in order, as text.
class cSignalLog
{
public:
    explicit cSignalLog(cUIUserProfileManager& manager)
    {
        QObject::connect(&manager, &cUIUserProfileManager::InitialLogin, [this] { mLog << "InitialLogin"; });
        QObject::connect(&manager, &cUIUserProfileManager::UserLogin,
                         [this](UWORD user) { mLog << QStringLiteral("UserLogin %1").arg(user); });
        QObject::connect(&manager, &cUIUserProfileManager::CurrentUserChanged,
                         [this](UWORD user) { mLog << QStringLiteral("CurrentUserChanged %1").arg(user); });
        QObject::connect(&manager, &cUIUserProfileManager::PermissionChanged,
                         [this](bool held, eUserPermissions permission)
                         { mLog << QStringLiteral("PermissionChanged %1 %2").arg(held).arg(int(permission)); });
        QObject::connect(&manager, &cUIUserProfileManager::UserProfileChanged,
                         [this](UWORD user) { mLog << QStringLiteral("UserProfileChanged %1").arg(user); });
        QObject::connect(&manager, &cUIUserProfileManager::NumberOfActiveUsersChanged,
                         [this] { mLog << "NumberOfActiveUsersChanged"; });
        QObject::connect(&manager, &cUIUserProfileManager::UserProfileInquiryComplete,
                         [this] { mLog << "UserProfileInquiryComplete"; });
    }
    QStringList mLog;
};

cUserProfile ActiveProfile(const char* name, ULONG hash)
{
    cUserProfile profile(QString::fromLatin1(name), hash);
    profile.SetActive(true);
    return profile;
}

QByteArray Packed(const cUserProfile& profile)
{
    cTVNetMessage message;
    profile.PackTVNetMessage(message);
    return QByteArray(reinterpret_cast<const char*>(message.GetData()), message.GetLength());
}
} // namespace

// The manager against the rack's real "User Profile Manager" and the real
// user identification of the surface, linked by the real link builder; or,
// unlinked, against probes that play them with their message layout.
class tst_UIUserProfileManager : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void freshManagerLogsTheAdministratorIn();
    void loginGoesToTheSurfaceAtTheNextTick();
    void refusedLoginChangesNothing_data();
    void refusedLoginChangesNothing();
    void sameUserAgainIsOnlyALogin();
    void rackProfileWithdrawingAPermissionOfTheCurrentUser();
    void localEditReachesTheRack();
    void inquiryCompletesOnceAfterTheEleventhMessage_data();
    void inquiryCompletesOnceAfterTheEleventhMessage();
    void malformedProfileKeepsTheCachedOne_data();
    void malformedProfileKeepsTheCachedOne();
    void unknownOrShortUserIDIsDropped_data();
    void unknownOrShortUserIDIsDropped();
    void loginSceneRecall_data();
    void loginSceneRecall();
    void blockedControlShowsOnePopup();

private:
    // Makes the manager, linked to the rack and the surface when asked, and
    // lets the links and their first values arrive.
    void Create(bool linked);
    void Tick();

    std::unique_ptr<QTemporaryDir> mDataRoot;
    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cUserProfileManager> mRack;
    std::unique_ptr<cWaitingUserIdentification> mSurface;
    std::unique_ptr<cUIUserProfileManager> mManager;
};

void tst_UIUserProfileManager::init()
{
    mDataRoot = std::make_unique<QTemporaryDir>();
    QVERIFY(mDataRoot->isValid());
    cFileLocations::SetDataRoot(mDataRoot->path());
    mTraces = std::make_unique<cTraceCapture>();
    mRouter = std::make_unique<cRouterFixture>(true);
}

void tst_UIUserProfileManager::cleanup()
{
    mManager.reset();
    mSurface.reset();
    mRack.reset();
    mRouter.reset();
    mTraces.reset();
    cFileLocations::SetDataRoot(QString());
    mDataRoot.reset();
}

void tst_UIUserProfileManager::Create(bool linked)
{
    if (!linked)
    {
        mManager = std::make_unique<cUIUserProfileManager>(nullptr);
        return;
    }
    mRack = std::make_unique<cUserProfileManager>();
    mSurface = std::make_unique<cWaitingUserIdentification>();
    mManager = std::make_unique<cUIUserProfileManager>("");
    QVERIFY(mRouter->TickUntil([this] { return mManager->IsUserProfileInquiryComplete(); }, 10000));
    QVERIFY(mSurface->IsInquiryComplete());
    QCOMPARE(mTraces->Errors(), QStringList());
}

void tst_UIUserProfileManager::Tick()
{
    mRouter->TickUntil([] { return true; }, 0);
    mRouter->DeliverPending();
}

void tst_UIUserProfileManager::freshManagerLogsTheAdministratorIn()
{
    Create(false);
    cControlProbe surface("Surface User Identification Probe", 14);
    surface.Subscribe(mManager->GetHandle(), cUIUserProfileManager::CURRENT_USER_PARAMETER, PARAMETER_BASE, false);
    mRouter->DeliverPending();
    QVERIFY(mManager->CurrentUserNeedsLogin());
    for (int permission = 0; permission < NUMBER_OF_USER_PERMISSIONS; ++permission)
    {
        QVERIFY(mManager->GetCurrentUserPermission(eUserPermissions(permission)));
    }
    cSignalLog log(*mManager);
    cRecordingListener listener;
    // The listener hears the result before anything changes.
    QObject::connect(mManager.get(), &cUIUserProfileManager::InitialLogin,
                     [&listener] { QCOMPARE(listener.mResults.size(), 1); });

    QVERIFY(mManager->LoginUser(0, BLANK_PASSWORD_HASH, &listener));

    QCOMPARE(listener.mResults, (QList<QPair<UWORD, bool>>{{0, true}}));
    QStringList expected{"InitialLogin", "UserLogin 0", "CurrentUserChanged 0"};
    for (int permission = 0; permission < NUMBER_OF_USER_PERMISSIONS; ++permission)
    {
        expected << QStringLiteral("PermissionChanged 1 %1").arg(permission);
    }
    QCOMPARE(log.mLog, expected);
    QVERIFY(!mManager->CurrentUserNeedsLogin());
    QCOMPARE(mManager->GetCurrentUserProfile().GetName(), QStringLiteral("Admin"));
    mRouter->DeliverPending();
    QVERIFY(surface.Take().isEmpty());
    Tick();
    const QList<cControlProbe::sReceived> sent = surface.Take();
    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent[0].mData, Bytes({0x00, 0x00}));
    Tick();
    QVERIFY(surface.Take().isEmpty());
}

void tst_UIUserProfileManager::loginGoesToTheSurfaceAtTheNextTick()
{
    Create(true);
    QCOMPARE(mManager->GetCurrentUserID(), NO_USER);
    QSignalSpy logins(mManager.get(), &cUIUserProfileManager::UserLogin);
    QVERIFY(mManager->LoginUser(0, BLANK_PASSWORD_HASH));
    QCOMPARE(mSurface->GetCurrentUserID(), NO_USER);
    Tick();
    QCOMPARE(mSurface->GetCurrentUserID(), UWORD(0));
    // The surface does not echo the login back.
    QCOMPARE(logins.count(), 1);
    QCOMPARE(mTraces->Errors(), QStringList());
}

void tst_UIUserProfileManager::refusedLoginChangesNothing_data()
{
    QTest::addColumn<int>("user");
    QTest::addColumn<quint32>("hash");
    QTest::addColumn<QString>("error");
    QTest::newRow("wrong password") << 0 << quint32(SECRET_HASH) << QString();
    QTest::newRow("inactive user") << 4 << quint32(BLANK_PASSWORD_HASH) << QString();
    QTest::newRow("user 10") << 10 << quint32(SECRET_HASH) << QStringLiteral("Unknown User ID 10");
    QTest::newRow("no user") << int(NO_USER) << quint32(SECRET_HASH) << QStringLiteral("Unknown User ID 65535");
}

void tst_UIUserProfileManager::refusedLoginChangesNothing()
{
    QFETCH(int, user);
    QFETCH(quint32, hash);
    QFETCH(QString, error);
    Create(true);
    cSignalLog log(*mManager);
    cRecordingListener listener;
    QVERIFY(!mManager->LoginUser(UWORD(user), ULONG(hash), &listener));
    QCOMPARE(listener.mResults, (QList<QPair<UWORD, bool>>{{UWORD(user), false}}));
    QCOMPARE(log.mLog, QStringList());
    QVERIFY(mManager->CurrentUserNeedsLogin());
    Tick();
    QCOMPARE(mSurface->GetCurrentUserID(), NO_USER);
    const QStringList errors = mTraces->Errors();
    QCOMPARE(errors.size(), error.isEmpty() ? 0 : 1);
    QCOMPARE(mTraces->CountErrors(error), errors.size());
    // The password hash never reaches a trace.
    QCOMPARE(errors.filter(QString::number(hash)).size() + errors.filter(QString::number(hash, 16)).size(), 0);
}

void tst_UIUserProfileManager::sameUserAgainIsOnlyALogin()
{
    Create(true);
    QVERIFY(mManager->LoginUser(0, BLANK_PASSWORD_HASH));
    Tick();
    cSignalLog log(*mManager);
    QVERIFY(mManager->LoginUser(0, BLANK_PASSWORD_HASH));
    QCOMPARE(log.mLog, QStringList{"UserLogin 0"});
    // The surface repeating the same user is a login too.
    cControlProbe peer("Peer", 1);
    peer.Send(mManager->GetHandle(), cUIUserProfileManager::CURRENT_USER_PARAMETER, Word(0));
    mRouter->DeliverPending();
    QCOMPARE(log.mLog, (QStringList{"UserLogin 0", "UserLogin 0"}));
}

void tst_UIUserProfileManager::rackProfileWithdrawingAPermissionOfTheCurrentUser()
{
    Create(true);
    cControlProbe editor("Profile Editor", 1);
    cUserProfile monitors = ActiveProfile("Monitors", SECRET_HASH);
    editor.Send(mRack->GetHandle(), PARAMETER_BASE + 3, Packed(monitors));
    mRouter->DeliverPending();
    QVERIFY(mManager->GetUserProfile(3) == monitors);
    QVERIFY(mManager->LoginUser(3, SECRET_HASH));
    Tick();
    QCOMPARE(mSurface->GetCurrentUserID(), UWORD(3));

    cSignalLog log(*mManager);
    monitors.SetPermission(false, USER_PERMISSION_SCENE_STORE);
    editor.Send(mRack->GetHandle(), PARAMETER_BASE + 3, Packed(monitors));
    mRouter->DeliverPending();
    QCOMPARE(log.mLog, (QStringList{"UserProfileChanged 3", "PermissionChanged 0 34"}));
    QVERIFY(!mManager->GetCurrentUserPermission(USER_PERMISSION_SCENE_STORE));

    // The same profile again changes nothing here.
    editor.Send(mRack->GetHandle(), PARAMETER_BASE + 3, Packed(monitors));
    mRouter->DeliverPending();
    QCOMPARE(log.mLog.size(), 2);
    QCOMPARE(mTraces->Errors(), QStringList());
}

void tst_UIUserProfileManager::localEditReachesTheRack()
{
    Create(true);
    cSignalLog log(*mManager);
    cUserProfile edited = mManager->GetUserProfile(5);
    edited.SetActive(true);
    edited.SetComment("Front of house, main engineer: Ada");
    mManager->SetUserProfile(5, edited);
    QCOMPARE(log.mLog, (QStringList{"UserProfileChanged 5", "NumberOfActiveUsersChanged"}));
    // Only the twentieth character differs.
    cUserProfile again = edited;
    again.SetComment("Front of house, maIn engineer: Ada");
    QVERIFY(again != edited);
    mManager->SetUserProfile(5, again);
    mManager->SetUserProfile(5, again);
    QCOMPARE(log.mLog.size(), 3);
    QVERIFY(!(mRack->GetUserProfile(5) == again));
    Tick();
    QVERIFY(mRack->GetUserProfile(5) == again);
    QVERIFY(mManager->LoginUser(5, BLANK_PASSWORD_HASH));
    Tick();
    // The surface heard the edit from the rack, so it takes the login.
    QCOMPARE(mSurface->GetCurrentUserID(), UWORD(5));
    QCOMPARE(mTraces->Errors(), QStringList());
}

void tst_UIUserProfileManager::inquiryCompletesOnceAfterTheEleventhMessage_data()
{
    QTest::addColumn<bool>("userFirst");
    QTest::newRow("user first") << true;
    QTest::newRow("user last") << false;
}

void tst_UIUserProfileManager::inquiryCompletesOnceAfterTheEleventhMessage()
{
    QFETCH(bool, userFirst);
    Create(false);
    QSignalSpy complete(mManager.get(), &cUIUserProfileManager::UserProfileInquiryComplete);
    if (userFirst)
    {
        DeliverUserID(*mManager, NO_USER);
    }
    for (UWORD user = 9; user >= 1; --user)
    {
        DeliverUserProfile(*mManager, user, cUserProfile());
    }
    QCOMPARE(complete.count(), 0);
    if (!userFirst)
    {
        DeliverUserID(*mManager, NO_USER);
        QCOMPARE(complete.count(), 0);
    }
    // The previous user does not count.
    DeliverUserID(*mManager, 2, cUIUserProfileManager::PREVIOUS_USER_PARAMETER);
    QCOMPARE(complete.count(), 0);
    QVERIFY(!mManager->IsUserProfileInquiryComplete());
    DeliverUserProfile(*mManager, 0, cUserProfile::CreateAdminProfile());
    QCOMPARE(complete.count(), 1);
    QVERIFY(mManager->IsUserProfileInquiryComplete());
    DeliverInitialInquiry(*mManager);
    QCOMPARE(complete.count(), 1);
}

void tst_UIUserProfileManager::malformedProfileKeepsTheCachedOne_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("error");
    const QByteArray good = Packed(ActiveProfile("Guest", SECRET_HASH));
    QByteArray otherVersion = good;
    otherVersion[0] = 2;
    // A name of 17 characters moves the hash and the flags: as this system packs
    // it, but with one more name character.
    QByteArray longName = good;
    longName.insert(1, QByteArray(12, 'x'));
    QByteArray longComment = Packed(ActiveProfile("Guest", SECRET_HASH));
    const int comment = 1 + 5 + 1 + 4 + 1;
    longComment.insert(comment, QByteArray(155, 'c'));
    QByteArray noNameEnd = good;
    noNameEnd[6] = 'x';
    QTest::newRow("version 2") << otherVersion << "Version mismatch 2";
    QTest::newRow("empty") << QByteArray() << "Version mismatch 0";
    QTest::newRow("name of 17") << longName << "Malformed profile of user 4";
    QTest::newRow("comment of 155") << longComment << "Malformed profile of user 4";
    QTest::newRow("name without end") << noNameEnd << "Malformed profile of user 4";
    QTest::newRow("one byte short") << good.left(good.size() - 1) << "Malformed profile of user 4";
    QTest::newRow("one byte long") << good + Byte(1) << "Malformed profile of user 4";
}

void tst_UIUserProfileManager::malformedProfileKeepsTheCachedOne()
{
    QFETCH(QByteArray, data);
    QFETCH(QString, error);
    Create(false);
    cControlProbe rack("User Profile Manager Probe", 10);
    cControlProbe listener("Listener", 1);
    listener.Subscribe(mManager->GetHandle(), cUIUserProfileManager::FIRST_PROFILE_PARAMETER + 4, PARAMETER_BASE,
                       false);
    mRouter->DeliverPending();
    const cUserProfile before = mManager->GetUserProfile(4);
    QSignalSpy complete(mManager.get(), &cUIUserProfileManager::UserProfileInquiryComplete);
    for (UWORD user = 0; user < cUIUserProfileManager::NUMBER_OF_USERS; ++user)
    {
        if (user != 4)
        {
            DeliverUserProfile(*mManager, user, cUserProfile());
        }
    }
    DeliverUserID(*mManager, NO_USER);
    cSignalLog log(*mManager);

    rack.Send(mManager->GetHandle(), cUIUserProfileManager::FIRST_PROFILE_PARAMETER + 4, data);
    mRouter->DeliverPending();

    QVERIFY(mManager->GetUserProfile(4) == before);
    QVERIFY(!mManager->GetUserProfile(4).IsActive());
    QVERIFY(listener.Take().isEmpty());
    QCOMPARE(mTraces->Errors().size(), 1);
    QCOMPARE(mTraces->CountErrors(error), 1);
    // It still counts as the user's profile having arrived.
    QCOMPARE(log.mLog, QStringList{"UserProfileInquiryComplete"});
    QCOMPARE(complete.count(), 1);
}

void tst_UIUserProfileManager::unknownOrShortUserIDIsDropped_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("error");
    QTest::addColumn<bool>("received");
    QTest::newRow("user 10") << Word(10) << "Unknown User ID 10" << true;
    QTest::newRow("one byte") << Byte(0) << "" << false;
    QTest::newRow("empty") << QByteArray() << "" << false;
}

void tst_UIUserProfileManager::unknownOrShortUserIDIsDropped()
{
    QFETCH(QByteArray, data);
    QFETCH(QString, error);
    QFETCH(bool, received);
    Create(false);
    cControlProbe surface("Surface Probe", 14);
    cControlProbe listener("Listener", 1);
    listener.Subscribe(mManager->GetHandle(), cUIUserProfileManager::CURRENT_USER_PARAMETER, PARAMETER_BASE, false);
    for (UWORD user = 0; user < cUIUserProfileManager::NUMBER_OF_USERS; ++user)
    {
        DeliverUserProfile(*mManager, user, cUserProfile());
    }
    mRouter->DeliverPending();
    cSignalLog log(*mManager);
    surface.Send(mManager->GetHandle(), cUIUserProfileManager::CURRENT_USER_PARAMETER, data);
    mRouter->DeliverPending();
    QVERIFY(mManager->CurrentUserNeedsLogin());
    QVERIFY(listener.Take().isEmpty());
    QCOMPARE(mTraces->Errors().size(), 1);
    QCOMPARE(mTraces->CountErrors(error), 1);
    QCOMPARE(mManager->IsUserProfileInquiryComplete(), received);
    QCOMPARE(log.mLog, received ? QStringList{"UserProfileInquiryComplete"} : QStringList());
}

void tst_UIUserProfileManager::loginSceneRecall_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("previous");
    QTest::addColumn<int>("user");
    QTest::addColumn<bool>("recall");
    QTest::newRow("the previous user again") << int(NO_USER) << 3 << 3 << false;
    QTest::newRow("another user with a scene") << int(NO_USER) << 3 << 4 << true;
    QTest::newRow("another user without a scene") << int(NO_USER) << 3 << 5 << false;
    QTest::newRow("first login ever") << int(NO_USER) << int(NO_USER) << 4 << false;
    QTest::newRow("the current user") << 4 << 3 << 4 << false;
    QTest::newRow("the previous user while logged in") << 4 << 3 << 3 << true;
}

void tst_UIUserProfileManager::loginSceneRecall()
{
    QFETCH(int, current);
    QFETCH(int, previous);
    QFETCH(int, user);
    QFETCH(bool, recall);
    Create(false);
    for (const UWORD id : {3, 4, 5})
    {
        cUserProfile profile = ActiveProfile("Band", BLANK_PASSWORD_HASH);
        profile.SetLoginScene(id == 5 ? cUserProfile::NO_LOGIN_SCENE : UWORD(10 + id));
        DeliverUserProfile(*mManager, id, profile);
    }
    DeliverUserID(*mManager, UWORD(previous), cUIUserProfileManager::PREVIOUS_USER_PARAMETER);
    DeliverUserID(*mManager, UWORD(current));
    QCOMPARE(mManager->LoginWillCauseSceneRecall(UWORD(user)), recall);
}

void tst_UIUserProfileManager::blockedControlShowsOnePopup()
{
    cUIManagerHolder::CreateInstance();
    cUIUserProfileManager* manager = cUIManagerHolder::Instance()->GetUIUserProfileManager();
    QSignalSpy popups(cUIManagerHolder::Instance()->GetNotificationPopupProxy(),
                      &cNotificationPopupProxy::NewTimedPopup);
    cControlProbe surface("Surface Probe", 14);
    surface.Send(manager->GetHandle(), cUIUserProfileManager::PERMISSION_BLOCKED_PARAMETER, QByteArray());
    mRouter->DeliverPending();
    // Shown on the GUI thread, after the message.
    QCOMPARE(popups.count(), 0);
    QTRY_COMPARE(popups.count(), 1);
    QCOMPARE(popups[0][0].toString(), QStringLiteral("Current user does not have permission to use these controls"));
    QCOMPARE(popups[0][1].toInt(), 2500);
    QCOMPARE(popups[0][2].toInt(), 1);
    cUIManagerHolder::DeleteInstance();
}

CZ_TEST_MAIN(tst_UIUserProfileManager)
#include "tst_UIUserProfileManager.moc"
