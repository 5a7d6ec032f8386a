#include "Common/Qt/NonVolatileStorageManager.h"
#include "QZTCommon/Discovery.h"
#include "RecordingBuilder.h"
#include "ReridOdo/RackTestObjects.h"
#include "RouterFixture.h"
#include "Surface/Core/SurfaceRoleManager.h"
#include "TVNet/Core/SystemMethods.h"

#include "TestMain.h"
#include "TraceCapture.h"

#include <QTemporaryDir>

#include <memory>

namespace
{
constexpr UWORD ROLE = cSurfaceRoleManager::ROLE_PARAMETER;
constexpr UWORD PROFILE = cSurfaceRoleManager::PROFILE_PARAMETER;
// The role byte follows the first sentinel word at the start of the image.
constexpr int ROLE_BYTE_IN_IMAGE = 2;

QByteArray ProfileBytes(UWORD first, UWORD last, const QByteArray& name)
{
    QByteArray bytes;
    bytes.append(char(first >> 8)).append(char(first & 0xFF)).append(char(last >> 8)).append(char(last & 0xFF));
    return bytes + name + QByteArray(1, 0);
}

QString RoleLink(int role, bool remove)
{
    return Describe("Role Manager", UWORD(0x1000 + role), "Surface Role Manager", 0x1001, true, false, remove);
}
} // namespace

class tst_SurfaceRoleManager : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void initLinksTheStoredRolesProfile();
    void sceneRangeFollowsTheRolesProfile_data();
    void sceneRangeFollowsTheRolesProfile();
    void profileWithoutItsNameEndIsDropped();
    void roleChangeMovesTheLinkAndIsPassedOn();
    void roleThatDoesNotExistIsRefused_data();
    void roleThatDoesNotExistIsRefused();
    void restartKeepsTheRoleAndAStoredBadRoleLoadsAsNone();
    void statusRoundTripAndBadVersion();
    void forceNoRoleTellsOnlyOnAChange();
    void onlyRolesOneToFourAddSafes();

private:
    static constexpr long long IMAGE_SIZE = 1024;

    void Restart();

    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<cRouterFixture> mRouter;
    cRecordingBuilder* mBuilder = nullptr;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cSurfaceRoleManager> mManager;
    std::unique_ptr<cMessageRecorder> mPeer;
};

void tst_SurfaceRoleManager::init()
{
    mDir = std::make_unique<QTemporaryDir>();
    mRouter = std::make_unique<cRouterFixture>();
    mBuilder = new cRecordingBuilder();
    SetSystemBuilder(mBuilder);
    Restart();
    mPeer = std::make_unique<cMessageRecorder>("Peer");
}

void tst_SurfaceRoleManager::cleanup()
{
    mPeer.reset();
    mManager.reset();
    mStorage.reset();
    // The links ask the discovery for the rack's prefix, which makes it.
    cDiscovery::DeleteInstance();
    mRouter.reset();
    mBuilder = nullptr;
    mDir.reset();
}

void tst_SurfaceRoleManager::Restart()
{
    mManager.reset();
    mStorage.reset();
    mStorage = std::make_unique<cNonVolatileStorageManager>(mDir->filePath("sram.bin"), IMAGE_SIZE, false, false);
    mManager = std::make_unique<cSurfaceRoleManager>(nullptr, *mStorage);
}

void tst_SurfaceRoleManager::initLinksTheStoredRolesProfile()
{
    QVERIFY(mBuilder->mCommands.isEmpty());
    mManager->Init();
    QCOMPARE(mBuilder->Links(), QStringList{RoleLink(0, false)});
}

void tst_SurfaceRoleManager::sceneRangeFollowsTheRolesProfile_data()
{
    QTest::addColumn<int>("scene");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("below") << 9 << false;
    QTest::newRow("first") << 10 << true;
    QTest::newRow("last") << 20 << true;
    QTest::newRow("above") << 21 << false;
    QTest::newRow("last scene of the list") << 499 << false;
    QTest::newRow("beyond the list") << 500 << true;
    QTest::newRow("none") << 0xFFFF << true;
}

void tst_SurfaceRoleManager::sceneRangeFollowsTheRolesProfile()
{
    QFETCH(int, scene);
    QFETCH(bool, allowed);
    QVERIFY(mManager->IsSceneAllowed(499));
    mPeer->Send(*mManager, ROLE, QByteArray(1, 2));
    mPeer->Send(*mManager, PROFILE, ProfileBytes(10, 20, "Band"));
    mRouter->DeliverPending();
    QCOMPARE(mManager->GetCurrentRoleID(), UWORD(2));
    QCOMPARE(mManager->IsSceneAllowed(UWORD(scene)), allowed);
    QCOMPARE(QByteArray(mManager->GetCurrentRoleProfile().mRoleName), QByteArray("Band"));
}

void tst_SurfaceRoleManager::profileWithoutItsNameEndIsDropped()
{
    cMessageRecorder listener("Listener");
    listener.Subscribe(*mManager, PROFILE, false);
    mRouter->DeliverPending();
    mPeer->Send(*mManager, PROFILE, ProfileBytes(10, 20, "Band"));
    mPeer->Send(*mManager, PROFILE, ProfileBytes(30, 40, "Choir").left(8));
    mPeer->Send(*mManager, PROFILE, QByteArray(4, 0));
    cTraceCapture traces;
    mRouter->DeliverPending();
    QCOMPARE(traces.CountErrors("Role profile message too short"), 2);
    QCOMPARE(listener.Received(PROFILE), QVector<QByteArray>{ProfileBytes(10, 20, "Band")});
    QCOMPARE(mManager->GetCurrentRoleProfile().mFirstAllowedScene, UWORD(10));
}

void tst_SurfaceRoleManager::roleChangeMovesTheLinkAndIsPassedOn()
{
    cMessageRecorder listener("Listener");
    listener.Subscribe(*mManager, ROLE, false);
    listener.Subscribe(*mManager, PROFILE, false);
    mRouter->DeliverPending();
    mManager->Init();
    mPeer->Send(*mManager, ROLE, QByteArray(1, 3));
    mPeer->Send(*mManager, ROLE, QByteArray(1, 3));
    mPeer->Send(*mManager, PROFILE, ProfileBytes(0, 499, ""));
    mRouter->DeliverPending();
    QCOMPARE(mBuilder->Links(), (QStringList{RoleLink(0, false), RoleLink(0, true), RoleLink(3, false)}));
    // Changed or not, both parameters are passed on.
    QCOMPARE(listener.Received(ROLE), (QVector<QByteArray>{QByteArray(1, 3), QByteArray(1, 3)}));
    QCOMPARE(listener.Received(PROFILE).size(), 1);
}

void tst_SurfaceRoleManager::roleThatDoesNotExistIsRefused_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::newRow("role 5") << QByteArray(1, 5);
    QTest::newRow("role 255") << QByteArray(1, char(255));
    QTest::newRow("empty") << QByteArray();
}

void tst_SurfaceRoleManager::roleThatDoesNotExistIsRefused()
{
    QFETCH(QByteArray, data);
    cTraceCapture traces;
    cMessageRecorder listener("Listener");
    listener.Subscribe(*mManager, ROLE, false);
    mRouter->DeliverPending();
    mManager->Init();
    mPeer->Send(*mManager, ROLE, data);
    mPeer->Send(*mManager, M_ALL_SET_CURRENT_STORE, QByteArray(1, 1) + data);
    mRouter->DeliverPending();
    QCOMPARE(mManager->GetCurrentRoleID(), UWORD(0));
    QCOMPARE(mBuilder->Links(), QStringList{RoleLink(0, false)});
    QVERIFY(listener.Received(ROLE).isEmpty());
    QCOMPARE(traces.Errors().size(), 2);
    QVERIFY(!mManager->SetCurrentRoleID(5));
}

void tst_SurfaceRoleManager::restartKeepsTheRoleAndAStoredBadRoleLoadsAsNone()
{
    mPeer->Send(*mManager, ROLE, QByteArray(1, 4));
    mRouter->DeliverPending();
    mPeer.reset();
    Restart();
    QCOMPARE(mManager->GetCurrentRoleID(), UWORD(4));

    mManager.reset();
    mStorage.reset();
    {
        QFile image(mDir->filePath("sram.bin"));
        QVERIFY(image.open(QIODevice::ReadWrite));
        QVERIFY(image.seek(ROLE_BYTE_IN_IMAGE));
        QCOMPARE(image.read(1), QByteArray(1, 4));
        QVERIFY(image.seek(ROLE_BYTE_IN_IMAGE));
        image.write(QByteArray(1, 7));
    }
    cTraceCapture traces;
    Restart();
    QCOMPARE(mManager->GetCurrentRoleID(), UWORD(0));
    QCOMPARE(traces.CountErrors("Stored role 7 does not exist"), 1);
    const int before = mBuilder->mCommands.size();
    mManager->Init();
    QCOMPARE(mBuilder->Links(before), QStringList{RoleLink(0, false)});
}

void tst_SurfaceRoleManager::statusRoundTripAndBadVersion()
{
    cMessageRecorder listener("Listener");
    listener.Subscribe(*mManager, ROLE, false);
    mRouter->DeliverPending();
    const QByteArray status = QByteArray(1, 1) + QByteArray(1, 2);
    mPeer->Send(*mManager, M_ALL_SET_CURRENT_STORE, status);
    mPeer->Send(*mManager, M_ALL_GET_CURRENT_STORE, QByteArray());
    mRouter->DeliverPending();
    QCOMPARE(mPeer->Received(M_REPLY_OK), QVector<QByteArray>{status});
    QCOMPARE(listener.Received(ROLE), QVector<QByteArray>{QByteArray(1, 2)});

    cTraceCapture traces;
    mPeer->Send(*mManager, M_ALL_SET_CURRENT_STORE, QByteArray(1, 2) + QByteArray(1, 3));
    mRouter->DeliverPending();
    QCOMPARE(mManager->GetCurrentRoleID(), UWORD(2));
    QCOMPARE(traces.CountErrors("Bad version number in cSurfaceRoleManager message, Version = 2"), 1);
}

void tst_SurfaceRoleManager::forceNoRoleTellsOnlyOnAChange()
{
    cMessageRecorder listener("Listener");
    listener.Subscribe(*mManager, ROLE, false);
    mRouter->DeliverPending();
    mManager->ForceNoRole();
    mRouter->DeliverPending();
    QVERIFY(listener.Received(ROLE).isEmpty());
    QVERIFY(mBuilder->mCommands.isEmpty());

    mManager->SetCurrentRoleID(1);
    mManager->ForceNoRole();
    mRouter->DeliverPending();
    QCOMPARE(mManager->GetCurrentRoleID(), UWORD(0));
    QCOMPARE(listener.Received(ROLE), QVector<QByteArray>{QByteArray(1, 0)});
    QCOMPARE(mBuilder->Links(),
             (QStringList{RoleLink(0, true), RoleLink(1, false), RoleLink(1, true), RoleLink(0, false)}));
}

void tst_SurfaceRoleManager::onlyRolesOneToFourAddSafes()
{
    QVERIFY(!mManager->GetRoleSafesFilter(0));
    QVERIFY(!mManager->GetRoleSafesFilter(5));
    for (UBYTE role = 1; role < 5; ++role)
    {
        QVERIFY(mManager->GetRoleSafesFilter(role));
    }
    QVERIFY(mManager->GetRoleSafesFilter(1) != mManager->GetRoleSafesFilter(2));
}

CZ_TEST_GUILESS_MAIN(tst_SurfaceRoleManager)
#include "tst_SurfaceRoleManager.moc"
