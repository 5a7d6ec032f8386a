#include "Common/Qt/NonVolatileStorageManager.h"
#include "Surface/Core/SceneSelectNetObject.h"
#include "Surface/Core/SurfaceSceneSafeManager.h"
#include "TVNet/Core/SystemMethods.h"

#include "RecordingBuilder.h"
#include "ReridOdo/RackTestObjects.h"
#include "RouterFixture.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QTemporaryDir>
#include <memory>

class tst_SurfaceSceneSafeManager : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void midiStripSafeAnnouncesTheSetAndIsRelayed();
    void singleFlagsSetTheirByte_data();
    void singleFlagsSetTheirByte();
    void statusAnswersVersionAndSet();
    void statusOfAnotherVersionChangesNothing();
    void statusAnnouncesChangedAllSafeOnce();
    void allSettingsAnnounceOnlyChangedFlags();
    void shortMessagesAreRefused_data();
    void shortMessagesAreRefused();
    void safesSurviveARestart();
    void newSubscriberGetsTheValue();
    void sceneSelectRelaysToTheOtherSide();
    void sceneSelectLinksTheKeys();

private:
    static constexpr long long IMAGE_SIZE = 4096;
    static constexpr int SET_LENGTH = 576;

    static QByteArray Set(std::initializer_list<int> flags)
    {
        QByteArray set(SET_LENGTH, 0);
        for (int flag : flags)
        {
            set[flag] = 1;
        }
        return set;
    }

    static QByteArray Status(UBYTE version, const QByteArray& set) { return QByteArray(1, char(version)) + set; }

    void Create()
    {
        mStorage = std::make_unique<cNonVolatileStorageManager>(mDir->filePath("sram.bin"), IMAGE_SIZE, false, false);
        mManager = std::make_unique<cSurfaceSceneSafeManager>("Surface Scene Safe Manager", *mStorage);
    }
    void Send(cMessageRecorder& sender, cNetObject& target, UWORD method, const QByteArray& data)
    {
        sender.Send(target, method, data);
        mRouter->DeliverPending();
    }
    void Subscribe(cMessageRecorder& recorder, cNetObject& target, UWORD method, bool sync = false)
    {
        recorder.Subscribe(target, method, sync);
        mRouter->DeliverPending();
    }

    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cSurfaceSceneSafeManager> mManager;
    std::unique_ptr<cMessageRecorder> mScreen;
    std::unique_ptr<cMessageRecorder> mListener;
};

void tst_SurfaceSceneSafeManager::init()
{
    mDir = std::make_unique<QTemporaryDir>();
    QVERIFY(mDir->isValid());
    mRouter = std::make_unique<cRouterFixture>();
    mTraces = std::make_unique<cTraceCapture>();
    mScreen = std::make_unique<cMessageRecorder>("Test Safes Screen");
    mListener = std::make_unique<cMessageRecorder>("Test Safes Listener");
    Create();
}

void tst_SurfaceSceneSafeManager::cleanup()
{
    mManager.reset();
    mStorage.reset();
    mListener.reset();
    mScreen.reset();
    mTraces.reset();
    mRouter.reset();
    mDir.reset();
}

void tst_SurfaceSceneSafeManager::midiStripSafeAnnouncesTheSetAndIsRelayed()
{
    Subscribe(*mListener, *mManager, cSurfaceSceneSafeManager::P_ALL_SETTINGS);
    Subscribe(*mListener, *mManager, 0x1003);
    Subscribe(*mScreen, *mManager, 0x1003);

    Send(*mScreen, *mManager, 0x1003, QByteArray(1, 1));

    QCOMPARE(mListener->Received(cSurfaceSceneSafeManager::P_ALL_SETTINGS), QVector<QByteArray>{Set({40, 41})});
    QCOMPARE(mListener->Received(0x1003), QVector<QByteArray>{QByteArray(1, 1)});
    QVERIFY(mScreen->Received(0x1003).isEmpty());
}

void tst_SurfaceSceneSafeManager::singleFlagsSetTheirByte_data()
{
    QTest::addColumn<int>("parameter");
    QTest::addColumn<int>("flag");
    QTest::newRow("preamp 0") << 0x1020 << 98;
    QTest::newRow("preamp 7") << 0x1027 << 105;
    QTest::newRow("qsnake 31") << 0x1047 << 137;
    QTest::newRow("port b 0") << 0x1048 << 138;
    QTest::newRow("port b 255") << 0x1147 << 393;
}

void tst_SurfaceSceneSafeManager::singleFlagsSetTheirByte()
{
    QFETCH(int, parameter);
    QFETCH(int, flag);
    Subscribe(*mListener, *mManager, cSurfaceSceneSafeManager::P_ALL_SETTINGS);

    Send(*mScreen, *mManager, UWORD(parameter), QByteArray(1, 5));

    QCOMPARE(mListener->Received(cSurfaceSceneSafeManager::P_ALL_SETTINGS), QVector<QByteArray>{Set({flag})});
    QVERIFY(mManager->GetGlobalSafesFilter().GetFlag(flag));
}

void tst_SurfaceSceneSafeManager::statusAnswersVersionAndSet()
{
    Send(*mScreen, *mManager, 0x1005, QByteArray(1, 1));
    Send(*mScreen, *mManager, M_ALL_GET_CURRENT_STORE, QByteArray());

    const QVector<QByteArray> replies = mScreen->Received(M_REPLY_OK);
    QCOMPARE(replies.size(), 1);
    QCOMPARE(replies[0].size(), 577);
    QCOMPARE(replies[0], Status(1, Set({44, 45})));
}

void tst_SurfaceSceneSafeManager::statusOfAnotherVersionChangesNothing()
{
    Subscribe(*mListener, *mManager, cSurfaceSceneSafeManager::P_ALL_SETTINGS);
    Send(*mScreen, *mManager, M_ALL_SET_CURRENT_STORE, Status(2, Set({98})));

    QCOMPARE(mTraces->CountErrors("Version mismatch"), 1);
    QVERIFY(!mManager->GetGlobalSafesFilter().GetFlag(98));
    // The next status answer shows the set unchanged.
    Send(*mScreen, *mManager, M_ALL_GET_CURRENT_STORE, QByteArray());
    QCOMPARE(mScreen->Received(M_REPLY_OK).value(0), Status(1, Set({})));
    QVERIFY(mListener->Received(cSurfaceSceneSafeManager::P_ALL_SETTINGS).isEmpty());
}

void tst_SurfaceSceneSafeManager::statusAnnouncesChangedAllSafeOnce()
{
    Subscribe(*mListener, *mManager, 0x1000);
    Subscribe(*mListener, *mManager, cSurfaceSceneSafeManager::P_ALL_SETTINGS);

    Send(*mScreen, *mManager, M_ALL_SET_CURRENT_STORE, Status(1, Set({34, 35})));
    Send(*mScreen, *mManager, M_ALL_SET_CURRENT_STORE, Status(1, Set({34, 35})));

    QCOMPARE(mListener->Received(0x1000), QVector<QByteArray>{QByteArray(1, 1)});
    QCOMPARE(mListener->Received(cSurfaceSceneSafeManager::P_ALL_SETTINGS).size(), 2);
}

void tst_SurfaceSceneSafeManager::allSettingsAnnounceOnlyChangedFlags()
{
    Subscribe(*mListener, *mManager, 0x1022);
    Subscribe(*mListener, *mManager, 0x1023);
    Subscribe(*mListener, *mManager, 0x1048);
    Subscribe(*mListener, *mManager, cSurfaceSceneSafeManager::P_ALL_SETTINGS);
    Subscribe(*mScreen, *mManager, cSurfaceSceneSafeManager::P_ALL_SETTINGS);

    Send(*mScreen, *mManager, cSurfaceSceneSafeManager::P_ALL_SETTINGS, Set({100, 138}));
    Send(*mScreen, *mManager, cSurfaceSceneSafeManager::P_ALL_SETTINGS, Set({100, 138}));

    QCOMPARE(mListener->Received(0x1022), QVector<QByteArray>{QByteArray(1, 1)});
    QCOMPARE(mListener->Received(0x1048), QVector<QByteArray>{QByteArray(1, 1)});
    QVERIFY(mListener->Received(0x1023).isEmpty());
    QCOMPARE(mListener->Received(cSurfaceSceneSafeManager::P_ALL_SETTINGS).size(), 2);
    QVERIFY(mScreen->Received(cSurfaceSceneSafeManager::P_ALL_SETTINGS).isEmpty());
}

void tst_SurfaceSceneSafeManager::shortMessagesAreRefused_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("failReply");
    QTest::newRow("set 575 bytes") << int(cSurfaceSceneSafeManager::P_ALL_SETTINGS) << Set({100}).left(575) << false;
    QTest::newRow("status 576 bytes") << int(M_ALL_SET_CURRENT_STORE) << Status(1, Set({100})).left(576) << true;
}

void tst_SurfaceSceneSafeManager::shortMessagesAreRefused()
{
    QFETCH(int, method);
    QFETCH(QByteArray, data);
    QFETCH(bool, failReply);

    Send(*mScreen, *mManager, UWORD(method), data);

    QVERIFY(!mManager->GetGlobalSafesFilter().GetFlag(100));
    QCOMPARE(mTraces->CountErrors("too short"), 1);
    QCOMPARE(mScreen->Received(M_REPLY_FAIL).size(), failReply ? 1 : 0);
}

void tst_SurfaceSceneSafeManager::safesSurviveARestart()
{
    Send(*mScreen, *mManager, 0x1021, QByteArray(1, 1));
    mManager.reset();
    Create();
    QVERIFY(mManager->GetGlobalSafesFilter().GetFlag(99));

    // Broken sentinels reset the set.
    mManager.reset();
    mStorage.reset();
    {
        QFile image(mDir->filePath("sram.bin"));
        QVERIFY(image.open(QIODevice::ReadWrite));
        image.write(QByteArray(2, 0));
    }
    Create();
    QVERIFY(!mManager->GetGlobalSafesFilter().GetFlag(99));
}

void tst_SurfaceSceneSafeManager::newSubscriberGetsTheValue()
{
    Send(*mScreen, *mManager, M_ALL_SET_CURRENT_STORE, Status(1, Set({34, 35, 106})));
    Subscribe(*mListener, *mManager, 0x1000, true);
    Subscribe(*mListener, *mManager, 0x1028, true);
    Subscribe(*mListener, *mManager, 0x1029, true);
    Subscribe(*mListener, *mManager, cSurfaceSceneSafeManager::P_ALL_SETTINGS, true);

    QCOMPARE(mListener->Received(0x1000), QVector<QByteArray>{QByteArray(1, 1)});
    QCOMPARE(mListener->Received(0x1028), QVector<QByteArray>{QByteArray(1, 1)});
    QCOMPARE(mListener->Received(0x1029), QVector<QByteArray>{QByteArray(1, 0)});
    QCOMPARE(mListener->Received(cSurfaceSceneSafeManager::P_ALL_SETTINGS), QVector<QByteArray>{Set({34, 35, 106})});
}

void tst_SurfaceSceneSafeManager::sceneSelectRelaysToTheOtherSide()
{
    cSceneSelectNetObject select;
    Subscribe(*mScreen, select, cSceneSelectNetObject::P_RESET);
    Subscribe(*mListener, select, cSceneSelectNetObject::P_RESET);

    Send(*mScreen, select, cSceneSelectNetObject::P_RESET, QByteArray(1, 1));
    Send(*mListener, select, cSceneSelectNetObject::P_RESET, QByteArray(1, 0));

    QCOMPARE(mListener->Received(cSceneSelectNetObject::P_RESET), QVector<QByteArray>{QByteArray(1, 1)});
    QCOMPARE(mScreen->Received(cSceneSelectNetObject::P_RESET), QVector<QByteArray>{QByteArray(1, 0)});
}

void tst_SurfaceSceneSafeManager::sceneSelectLinksTheKeys()
{
    auto* builder = new cRecordingBuilder();
    SetSystemBuilder(builder);
    cSceneSelectNetObject select;
    select.CreateAssignments();

    const QStringList links = builder->Links();
    QCOMPARE(links.size(), 8);
    QVERIFY(links.contains(
        Describe("Control Surface Go Switch", 0x1000, "Surface Scene Select", 0x1000, false, false, false)));
    QVERIFY(
        links.contains(Describe("Surface Switch Manager", 0x1004, "Surface Scene Select", 0x1005, false, true, false)));
    QVERIFY(links.contains(
        Describe("Surface Scene Select", 0x1007, "Control Surface Auto LED", 0x1000, false, false, false)));
}

CZ_TEST_GUILESS_MAIN(tst_SurfaceSceneSafeManager)
#include "tst_SurfaceSceneSafeManager.moc"
