#include "QZTCommon/FileLocations.h"
#include "QZTCommon/Surface/SouthConfig/SouthConfigDataBase.h"
#include "Surface/Core/SouthConfigManager.h"
#include "TVNet/Core/SystemMethods.h"

#include "ReridOdo/RackTestObjects.h"
#include "RouterFixture.h"
#include "SurfaceTestControls.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QDir>
#include <QFile>
#include <memory>

// "South Processing Config Manager" and "South Settings Config Manager": the
// bottom screen area's views, their file and their messages.
class tst_SouthConfigManager : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void missingFilesAreWrittenWithTheScreensDefaults_data();
    void missingFilesAreWrittenWithTheScreensDefaults();
    void versionLineAloneGivesAnEmptyList();
    void parameterMessageReplacesTheListAndTheFileAndReachesTheOthers();
    void currentStoreIsAnsweredToTheAskerAlone();
    void setStoreOfANewerVersionChangesNothing();
    void setStoreIsAnnouncedToEverySubscriber();
    void messageWithAnUnreadableViewKeepsTheListWhole_data();
    void messageWithAnUnreadableViewKeepsTheListWhole();
    void newerFileVersionIsReplacedByTheDefaults();
    void unreadableLinesAreLeftOut();
    void newSubscriberGetsTheList();

private:
    static constexpr UWORD P_CONFIGURATION = cSouthConfigManager::P_CONFIGURATION;

    static QString PathOf(eSouthScreen screen)
    {
        return cFileLocations::SouthConfigDirectory() + (screen == SOUTH_PROCESSING_SCREEN
                                                             ? cSouthConfigManager::PROCESSING_FILE_NAME
                                                             : cSouthConfigManager::SETTINGS_FILE_NAME);
    }

    static QByteArray ReadFile(eSouthScreen screen)
    {
        QFile file(PathOf(screen));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    static void WriteFile(eSouthScreen screen, const QByteArray& text)
    {
        QDir().mkpath(cFileLocations::SouthConfigDirectory());
        QFile file(PathOf(screen));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }

    void Create(eSouthScreen screen)
    {
        mManager = std::make_unique<cSouthConfigManager>(
            screen == SOUTH_PROCESSING_SCREEN ? "South Processing Config Manager" : "South Settings Config Manager",
            screen);
    }
    void Send(cMessageRecorder& sender, UWORD method, const QByteArray& data)
    {
        sender.Send(*mManager, method, data);
        mRouter->DeliverPending();
    }
    void RemoveFiles()
    {
        QFile::remove(PathOf(SOUTH_PROCESSING_SCREEN));
        QFile::remove(PathOf(SOUTH_SETTINGS_SCREEN));
    }

    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cSouthConfigManager> mManager;
    std::unique_ptr<cMessageRecorder> mEditor;
    std::unique_ptr<cMessageRecorder> mView;
};

void tst_SouthConfigManager::init()
{
    RemoveFiles();
    mRouter = std::make_unique<cRouterFixture>();
    mTraces = std::make_unique<cTraceCapture>();
    mEditor = std::make_unique<cMessageRecorder>("Test South Editor");
    mView = std::make_unique<cMessageRecorder>("Test South View");
}

void tst_SouthConfigManager::cleanup()
{
    mManager.reset();
    mView.reset();
    mEditor.reset();
    mTraces.reset();
    mRouter.reset();
    RemoveFiles();
}

void tst_SouthConfigManager::missingFilesAreWrittenWithTheScreensDefaults_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("status");

    QTest::newRow("processing") << int(SOUTH_PROCESSING_SCREEN) << QByteArray("3\n0,0,\n1,0,\n2,\n")
                                << Bytes({3, 0, 0, 1, 0, 2});
    QTest::newRow("settings") << int(SOUTH_SETTINGS_SCREEN) << QByteArray("3\n3,0,5,15,\n3,2,5,15,\n")
                              << Bytes({3, 3, 0, 5, 15, 3, 2, 5, 15});
}

void tst_SouthConfigManager::missingFilesAreWrittenWithTheScreensDefaults()
{
    QFETCH(int, screen);
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, status);

    Create(eSouthScreen(screen));
    QCOMPARE(ReadFile(eSouthScreen(screen)), file);
    Send(*mEditor, M_ALL_GET_CURRENT_STORE, QByteArray());
    QCOMPARE(mEditor->Received(M_REPLY_OK), QVector<QByteArray>{status});

    // A restart reads the same list back.
    mManager.reset();
    Create(eSouthScreen(screen));
    QCOMPARE(mManager->GetConfigurations().size(), screen == SOUTH_PROCESSING_SCREEN ? 3 : 2);
    QCOMPARE(ReadFile(eSouthScreen(screen)), file);
}

void tst_SouthConfigManager::versionLineAloneGivesAnEmptyList()
{
    WriteFile(SOUTH_PROCESSING_SCREEN, "3\n");
    Create(SOUTH_PROCESSING_SCREEN);
    QVERIFY(mManager->GetConfigurations().isEmpty());
    Send(*mEditor, M_ALL_GET_CURRENT_STORE, QByteArray());
    QCOMPARE(mEditor->Received(M_REPLY_OK), QVector<QByteArray>{Bytes({3})});
}

void tst_SouthConfigManager::parameterMessageReplacesTheListAndTheFileAndReachesTheOthers()
{
    Create(SOUTH_PROCESSING_SCREEN);
    mEditor->Subscribe(*mManager, P_CONFIGURATION, false);
    mView->Subscribe(*mManager, P_CONFIGURATION, false);
    mRouter->DeliverPending();

    const QByteArray list = Bytes({3, 5, 1, 2, 3, 6, 4, 2, 4, 2, 0, 2, 0, 9, 1, 44});
    Send(*mEditor, P_CONFIGURATION, list);

    QCOMPARE(ReadFile(SOUTH_PROCESSING_SCREEN), QByteArray("3\n5,1,2,\n3,6,4,2,\n4,2,2,9,300,\n"));
    QCOMPARE(mView->Received(P_CONFIGURATION), QVector<QByteArray>{list});
    QVERIFY(mEditor->Received(P_CONFIGURATION).isEmpty());
    QCOMPARE(mManager->GetConfigurations().size(), 3);
}

void tst_SouthConfigManager::currentStoreIsAnsweredToTheAskerAlone()
{
    Create(SOUTH_SETTINGS_SCREEN);
    mView->Subscribe(*mManager, P_CONFIGURATION, false);
    mRouter->DeliverPending();
    Send(*mEditor, M_ALL_GET_CURRENT_STORE, QByteArray());
    QCOMPARE(mEditor->Received(M_REPLY_OK).size(), 1);
    QVERIFY(mView->mReceived.isEmpty());
}

void tst_SouthConfigManager::setStoreOfANewerVersionChangesNothing()
{
    Create(SOUTH_SETTINGS_SCREEN);
    const QByteArray before = ReadFile(SOUTH_SETTINGS_SCREEN);
    Send(*mEditor, M_ALL_SET_CURRENT_STORE, Bytes({4, 2}));
    QCOMPARE(mTraces->CountErrors("Mismatched version numbers"), 1);
    QCOMPARE(ReadFile(SOUTH_SETTINGS_SCREEN), before);
    QCOMPARE(mManager->GetConfigurations().size(), 2);
}

void tst_SouthConfigManager::setStoreIsAnnouncedToEverySubscriber()
{
    Create(SOUTH_SETTINGS_SCREEN);
    mEditor->Subscribe(*mManager, P_CONFIGURATION, false);
    mView->Subscribe(*mManager, P_CONFIGURATION, false);
    mRouter->DeliverPending();
    Send(*mEditor, M_ALL_SET_CURRENT_STORE, Bytes({2, 7}));
    QCOMPARE(ReadFile(SOUTH_SETTINGS_SCREEN), QByteArray("3\n7,\n"));
    QCOMPARE(mView->Received(P_CONFIGURATION), QVector<QByteArray>{Bytes({3, 7})});
    QCOMPARE(mEditor->Received(P_CONFIGURATION), QVector<QByteArray>{Bytes({3, 7})});
}

void tst_SouthConfigManager::messageWithAnUnreadableViewKeepsTheListWhole_data()
{
    QTest::addColumn<QByteArray>("message");
    QTest::newRow("unknown view type after a good view") << Bytes({3, 2, 9});
    QTest::newRow("meter view cut short") << Bytes({3, 7, 3, 0, 5});
}

void tst_SouthConfigManager::messageWithAnUnreadableViewKeepsTheListWhole()
{
    QFETCH(QByteArray, message);
    Create(SOUTH_SETTINGS_SCREEN);
    mView->Subscribe(*mManager, P_CONFIGURATION, false);
    mRouter->DeliverPending();
    const QByteArray before = ReadFile(SOUTH_SETTINGS_SCREEN);

    Send(*mEditor, P_CONFIGURATION, message);
    Send(*mEditor, M_ALL_SET_CURRENT_STORE, message);

    QCOMPARE(mManager->GetConfigurations().size(), 2);
    QCOMPARE(ReadFile(SOUTH_SETTINGS_SCREEN), before);
    QVERIFY(mView->mReceived.isEmpty());
    QVERIFY(!mTraces->Errors().isEmpty());
}

void tst_SouthConfigManager::newerFileVersionIsReplacedByTheDefaults()
{
    WriteFile(SOUTH_PROCESSING_SCREEN, "4\n7,\n");
    Create(SOUTH_PROCESSING_SCREEN);
    QCOMPARE(mTraces->CountErrors("Mismatched version numbers"), 1);
    QCOMPARE(ReadFile(SOUTH_PROCESSING_SCREEN), QByteArray("3\n0,0,\n1,0,\n2,\n"));
}

void tst_SouthConfigManager::unreadableLinesAreLeftOut()
{
    WriteFile(SOUTH_SETTINGS_SCREEN, "2\n9,1,\n7,\n3,1,\n5,1,1,\n");
    Create(SOUTH_SETTINGS_SCREEN);
    QCOMPARE(mManager->GetConfigurations().size(), 2);
    QCOMPARE(int(mManager->GetConfigurations()[0]->GetViewType()), 7);
    QCOMPARE(int(mManager->GetConfigurations()[1]->GetViewType()), 5);
}

void tst_SouthConfigManager::newSubscriberGetsTheList()
{
    Create(SOUTH_SETTINGS_SCREEN);
    mView->Subscribe(*mManager, P_CONFIGURATION, true);
    mRouter->DeliverPending();
    QCOMPARE(mView->Received(P_CONFIGURATION), QVector<QByteArray>{Bytes({3, 3, 0, 5, 15, 3, 2, 5, 15})});
}

CZ_TEST_GUILESS_MAIN(tst_SouthConfigManager)
#include "tst_SouthConfigManager.moc"
