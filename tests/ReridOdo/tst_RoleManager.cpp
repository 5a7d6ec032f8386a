#include "Common/Qt/NonVolatileStorageManager.h"
#include "QZTCommon/RoleProfile.h"
#include "ReridOdo/Core/RoleManager.h"
#include "ReridOdo/Core/SceneSafeManager.h"
#include "TVNet/Core/SystemMethods.h"

#include "RackTestObjects.h"
#include "RouterFixture.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QTemporaryDir>

#include <memory>

namespace
{
QByteArray ProfileBytes(UWORD first, UWORD last, const QByteArray& name)
{
    QByteArray bytes;
    bytes.append(char(first >> 8)).append(char(first & 0xFF)).append(char(last >> 8)).append(char(last & 0xFF));
    return bytes + name + QByteArray(1, 0);
}
} // namespace

class tst_RoleManager : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void profileForRoleZeroIsIgnored();
    void onlyAChangedProfileIsStoredAndPassedOn();
    void longNameIsCut();
    void newSubscriberGetsTheRoleProfile();
    void statusRoundTripIsAFixedPointOfSixtySixBytes();
    void statusRestoresRolesOneToFourAndTellsEveryRole();
    void malformedStatusChangesNothing_data();
    void malformedStatusChangesNothing();
    void restartKeepsRolesOneToFourAndResetsRoleZero();
    void wrongSentinelsLoadTheDefaults();
    void eachRoleHasItsOwnSafes();

private:
    static constexpr long long IMAGE_SIZE = 4096;

    static QByteArray Status(const QVector<QByteArray>& entries)
    {
        QByteArray status(1, 1);
        for (const QByteArray& entry : entries)
        {
            status += entry;
        }
        return status;
    }

    void Restart();
    QByteArray RequestStatus();

    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cRoleManager> mManager;
    std::unique_ptr<cMessageRecorder> mPeer;
};

void tst_RoleManager::init()
{
    mDir = std::make_unique<QTemporaryDir>();
    mRouter = std::make_unique<cRouterFixture>();
    Restart();
    mPeer = std::make_unique<cMessageRecorder>("Peer");
}

void tst_RoleManager::cleanup()
{
    mPeer.reset();
    mManager.reset();
    mStorage.reset();
    mRouter.reset();
    mDir.reset();
}

void tst_RoleManager::Restart()
{
    mManager.reset();
    mStorage.reset();
    mStorage = std::make_unique<cNonVolatileStorageManager>(mDir->filePath("sram.bin"), IMAGE_SIZE, false, false);
    mManager = std::make_unique<cRoleManager>(*mStorage);
}

QByteArray tst_RoleManager::RequestStatus()
{
    mPeer->mReceived.clear();
    mPeer->Send(*mManager, M_ALL_GET_CURRENT_STORE, QByteArray());
    mRouter->DeliverPending();
    const QVector<QByteArray> replies = mPeer->Received(M_REPLY_OK);
    return replies.size() == 1 ? replies[0] : QByteArray();
}

void tst_RoleManager::profileForRoleZeroIsIgnored()
{
    cMessageRecorder listener("Listener");
    listener.Subscribe(*mManager, PARAMETER_BASE, false);
    mRouter->DeliverPending();
    mPeer->Send(*mManager, PARAMETER_BASE, ProfileBytes(10, 20, "Zero"));
    mRouter->DeliverPending();
    QCOMPARE(mManager->GetRoleProfile(0), sRoleProfile());
    QVERIFY(listener.Received(PARAMETER_BASE).isEmpty());
}

void tst_RoleManager::onlyAChangedProfileIsStoredAndPassedOn()
{
    cMessageRecorder listener("Listener");
    listener.Subscribe(*mManager, PARAMETER_BASE + 2, false);
    mRouter->DeliverPending();
    const QByteArray band = ProfileBytes(10, 20, "Band");
    mPeer->Send(*mManager, PARAMETER_BASE + 2, band);
    mPeer->Send(*mManager, PARAMETER_BASE + 2, band);
    mRouter->DeliverPending();
    QCOMPARE(listener.Received(PARAMETER_BASE + 2), QVector<QByteArray>{band});
    QVERIFY(mPeer->Received(PARAMETER_BASE + 2).isEmpty());
    const sRoleProfile stored = mManager->GetRoleProfile(2);
    QCOMPARE(stored.mFirstAllowedScene, UWORD(10));
    QCOMPARE(stored.mLastAllowedScene, UWORD(20));
    QCOMPARE(QByteArray(stored.mRoleName), QByteArray("Band"));

    mPeer->Send(*mManager, PARAMETER_BASE + 2, QByteArray(3, 0));
    cTraceCapture traces;
    mRouter->DeliverPending();
    QCOMPARE(mManager->GetRoleProfile(2), stored);
    QCOMPARE(traces.CountErrors("Role profile message too short"), 1);
}

void tst_RoleManager::longNameIsCut()
{
    mPeer->Send(*mManager, PARAMETER_BASE + 1, ProfileBytes(0, 499, "Orchestra pit"));
    mRouter->DeliverPending();
    QCOMPARE(QByteArray(mManager->GetRoleProfile(1).mRoleName), QByteArray("Orchestr"));
}

void tst_RoleManager::newSubscriberGetsTheRoleProfile()
{
    mPeer->Send(*mManager, PARAMETER_BASE + 4, ProfileBytes(100, 199, "Stage"));
    mRouter->DeliverPending();
    cMessageRecorder listener("Listener");
    listener.Subscribe(*mManager, PARAMETER_BASE + 4, true);
    listener.Subscribe(*mManager, PARAMETER_BASE, true);
    mRouter->DeliverPending();
    QCOMPARE(listener.Received(PARAMETER_BASE + 4), QVector<QByteArray>{ProfileBytes(100, 199, "Stage")});
    QCOMPARE(listener.Received(PARAMETER_BASE), QVector<QByteArray>{ProfileBytes(0, 499, "")});
}

void tst_RoleManager::statusRoundTripIsAFixedPointOfSixtySixBytes()
{
    // A long reply first leaves bytes behind in the reply buffer.
    for (UBYTE role = 1; role < 5; ++role)
    {
        mPeer->Send(*mManager, UWORD(PARAMETER_BASE + role), ProfileBytes(role, 400, "Longname"));
    }
    mRouter->DeliverPending();
    QCOMPARE(RequestStatus().size(), 66);
    mPeer->Send(*mManager, PARAMETER_BASE + 1, ProfileBytes(1, 2, "A"));
    for (UBYTE role = 2; role < 5; ++role)
    {
        mPeer->Send(*mManager, UWORD(PARAMETER_BASE + role), ProfileBytes(role, 400, ""));
    }
    mRouter->DeliverPending();

    const QByteArray status = RequestStatus();
    const QByteArray entries = Status({ProfileBytes(0, 499, ""), ProfileBytes(1, 2, "A"), ProfileBytes(2, 400, ""),
                                       ProfileBytes(3, 400, ""), ProfileBytes(4, 400, "")});
    QCOMPARE(status.size(), 66);
    QCOMPARE(status.left(entries.size()), entries);
    QCOMPARE(status.mid(entries.size()), QByteArray(66 - entries.size(), 0));

    mPeer->Send(*mManager, M_ALL_SET_CURRENT_STORE, status);
    mRouter->DeliverPending();
    QCOMPARE(RequestStatus(), status);
}

void tst_RoleManager::statusRestoresRolesOneToFourAndTellsEveryRole()
{
    cMessageRecorder listener("Listener");
    for (UBYTE role = 0; role < 5; ++role)
    {
        listener.Subscribe(*mManager, UWORD(PARAMETER_BASE + role), false);
    }
    mRouter->DeliverPending();
    mPeer->Send(*mManager, M_ALL_SET_CURRENT_STORE,
                Status({ProfileBytes(5, 6, "Zero"), ProfileBytes(10, 20, "Much too long"), ProfileBytes(30, 40, "B"),
                        ProfileBytes(50, 60, "C"), ProfileBytes(70, 80, "D")}));
    mRouter->DeliverPending();
    QCOMPARE(mManager->GetRoleProfile(0), sRoleProfile());
    QCOMPARE(QByteArray(mManager->GetRoleProfile(1).mRoleName), QByteArray("Much too"));
    QCOMPARE(mManager->GetRoleProfile(4).mFirstAllowedScene, UWORD(70));
    QCOMPARE(listener.mReceived.size(), 5);
    for (UBYTE role = 0; role < 5; ++role)
    {
        QCOMPARE(listener.mReceived[role].mMethod, UWORD(PARAMETER_BASE + role));
    }
    QCOMPARE(listener.Received(PARAMETER_BASE + 3), QVector<QByteArray>{ProfileBytes(50, 60, "C")});
}

void tst_RoleManager::malformedStatusChangesNothing_data()
{
    QTest::addColumn<QByteArray>("status");
    QTest::addColumn<QString>("trace");
    const QByteArray good = Status({ProfileBytes(0, 499, ""), ProfileBytes(1, 2, "A"), ProfileBytes(3, 4, "B"),
                                    ProfileBytes(5, 6, "C"), ProfileBytes(7, 8, "D")});
    QByteArray version2 = good;
    version2[0] = 2;
    QTest::newRow("version 2") << version2 << "Bad version number in cRoleManager message, Version = 2";
    QTest::newRow("last name cut") << good.left(good.size() - 1) << "cRoleManager status too short";
    QTest::newRow("fourth entry missing")
        << Status({ProfileBytes(0, 499, ""), ProfileBytes(1, 2, "A"), ProfileBytes(3, 4, "B")})
        << "cRoleManager status too short";
    QTest::newRow("version only") << QByteArray(1, 1) << "cRoleManager status too short";
}

void tst_RoleManager::malformedStatusChangesNothing()
{
    QFETCH(QByteArray, status);
    QFETCH(QString, trace);
    cTraceCapture traces;
    mPeer->Send(*mManager, PARAMETER_BASE + 1, ProfileBytes(100, 110, "Kept"));
    mRouter->DeliverPending();
    const QByteArray before = RequestStatus();
    mPeer->Send(*mManager, M_ALL_SET_CURRENT_STORE, status);
    mRouter->DeliverPending();
    QCOMPARE(RequestStatus(), before);
    QCOMPARE(traces.CountErrors(trace), 1);
}

void tst_RoleManager::restartKeepsRolesOneToFourAndResetsRoleZero()
{
    for (UBYTE role = 1; role < 5; ++role)
    {
        mPeer->Send(*mManager, UWORD(PARAMETER_BASE + role), ProfileBytes(UWORD(role * 10), UWORD(role * 10 + 5), "R"));
    }
    mRouter->DeliverPending();
    mPeer.reset();
    Restart();
    for (UBYTE role = 1; role < 5; ++role)
    {
        QCOMPARE(mManager->GetRoleProfile(role).mFirstAllowedScene, UWORD(role * 10));
        QCOMPARE(mManager->GetRoleProfile(role).mLastAllowedScene, UWORD(role * 10 + 5));
        QCOMPARE(QByteArray(mManager->GetRoleProfile(role).mRoleName), QByteArray("R"));
    }
    QCOMPARE(mManager->GetRoleProfile(0).mFirstAllowedScene, UWORD(0));
    QCOMPARE(mManager->GetRoleProfile(0).mLastAllowedScene, UWORD(499));
}

void tst_RoleManager::wrongSentinelsLoadTheDefaults()
{
    mPeer->Send(*mManager, PARAMETER_BASE + 3, ProfileBytes(1, 2, "X"));
    mRouter->DeliverPending();
    mManager.reset();
    mStorage.reset();
    {
        QFile image(mDir->filePath("sram.bin"));
        QVERIFY(image.open(QIODevice::ReadWrite));
        image.write(QByteArray(2, 0));
    }
    mStorage = std::make_unique<cNonVolatileStorageManager>(mDir->filePath("sram.bin"), IMAGE_SIZE, false, false);
    mManager = std::make_unique<cRoleManager>(*mStorage);
    QCOMPARE(mManager->GetRoleProfile(3), sRoleProfile());
}

void tst_RoleManager::eachRoleHasItsOwnSafes()
{
    cReridOdoSceneSafesOrRecallFilter safes;
    safes.mInput[2].mNameColour = 1;
    mManager->SetRoleProfileRecallFilter(3, safes);
    QVERIFY(!mManager->GetRoleProfileRecallFilter(0));
    QVERIFY(!mManager->GetRoleProfileRecallFilter(5));
    QVERIFY(mManager->GetRoleProfileRecallFilter(3)->mInput[2].mNameColour != 0);
    QVERIFY(mManager->GetRoleProfileRecallFilter(2)->mInput[2].mNameColour == 0);
    QCOMPARE(QByteArray(mManager->GetRoleSceneSafeManager(3)->GetName()), QByteArray("Role Scene Safe Manager 4"));
}

CZ_TEST_GUILESS_MAIN(tst_RoleManager)
#include "tst_RoleManager.moc"
