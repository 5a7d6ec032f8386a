#include "Common/Qt/NonVolatileStorageManager.h"
#include "QZTCommon/Discovery.h"
#include "RecordingBuilder.h"
#include "RouterFixture.h"
#include "Surface/Core/ShowManagement/ShowFileManager.h"
#include "Surface/Core/SurfaceRoleManager.h"
#include "TVNet/Core/ControlProbe.h"
#include "TraceCapture.h"

#include "TestMain.h"

#include <QTemporaryDir>

#include <memory>

class tst_ShowFileManager : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void assignmentsLinkTheRackManagers();
    void restoreDropsTheRoleOnlyWhenAsked();
    void currentShowNameComesFromTheRackAndRecalls_data();
    void currentShowNameComesFromTheRackAndRecalls();
    void currentShowIsAnnouncedToTheOthers();

private:
    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<cRouterFixture> mRouter;
    cRecordingBuilder* mBuilder = nullptr;
};

void tst_ShowFileManager::init()
{
    mDir = std::make_unique<QTemporaryDir>();
    mRouter = std::make_unique<cRouterFixture>();
    mBuilder = new cRecordingBuilder();
    SetSystemBuilder(mBuilder);
}

void tst_ShowFileManager::cleanup()
{
    // The role links ask the discovery for the rack's prefix, which makes it.
    cDiscovery::DeleteInstance();
    mRouter.reset();
    mBuilder = nullptr;
    mDir.reset();
}

void tst_ShowFileManager::assignmentsLinkTheRackManagers()
{
    cShowFileManager manager;
    manager.CreateAssignments("Rack/");
    const QString lastShow = "Rack/Last Show Recalled Manager";
    const QString activation = "Rack/Show Recall Activation Manager";
    const QString self = "Show File Manager";
    QCOMPARE(mBuilder->Links(), (QStringList{
                                    Describe(lastShow, 0x1000, self, 0x1004, false, true, false),
                                    Describe(lastShow, 0x1001, self, 0x1005, true, false, false),
                                    Describe(activation, 0x1001, self, 0x100A, false, false, false),
                                    Describe(self, 0x1009, activation, 0x1000, false, false, false),
                                    Describe(self, 0x100B, activation, 0x1003, false, false, false),
                                }));
}

void tst_ShowFileManager::restoreDropsTheRoleOnlyWhenAsked()
{
    cNonVolatileStorageManager storage(mDir->filePath("sram.bin"), 1024, false, false);
    cSurfaceRoleManager roles(nullptr, storage);
    cShowFileManager manager(&roles);
    QVERIFY(roles.SetCurrentRoleID(2));
    manager.RestoreComplete(false);
    QCOMPARE(roles.GetCurrentRoleID(), UWORD(2));
    manager.RestoreComplete(true);
    QCOMPARE(roles.GetCurrentRoleID(), UWORD(0));
}

void tst_ShowFileManager::currentShowNameComesFromTheRackAndRecalls_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QByteArray>("name");
    QTest::newRow("last show") << 0x1005 << QByteArray("Matinee\0", 8) << QByteArray("Matinee");
    QTest::newRow("recall finished") << 0x1004 << QByteArray("\0Evening\0", 9) << QByteArray("Evening");
    QTest::newRow("no terminator") << 0x1005 << QByteArray("Dress") << QByteArray("Dress");
    QTest::newRow("longer than a show name") << 0x1005 << QByteArray("ABCDEFGHIJKLMNOPQRST")
                                             << QByteArray("ABCDEFGHIJKLMNOP");
    QTest::newRow("empty") << 0x1005 << QByteArray() << QByteArray();
}

void tst_ShowFileManager::currentShowNameComesFromTheRackAndRecalls()
{
    QFETCH(int, method);
    QFETCH(QByteArray, data);
    QFETCH(QByteArray, name);
    cTraceCapture traces;
    cShowFileManager manager;
    cControlProbe rack("Rack Last Show");
    rack.Send(manager.GetHandle(), UWORD(method), data);
    mRouter->DeliverPending();
    QCOMPARE(manager.GetCurrentShowName(), name);
    QCOMPARE(traces.CountErrors("Unknown Method"), 0);
}

void tst_ShowFileManager::currentShowIsAnnouncedToTheOthers()
{
    cTraceCapture traces;
    cShowFileManager manager;
    cControlProbe rack("Rack Last Show");
    cControlProbe client("Show Client");
    rack.Subscribe(manager.GetHandle(), 0x1004, 0x1004, false);
    client.Subscribe(manager.GetHandle(), 0x1004, 0x1004, false);
    mRouter->DeliverPending();
    rack.Send(manager.GetHandle(), 0x1004, QByteArray("\0Matinee\0", 9));
    mRouter->DeliverPending();
    QCOMPARE(client.Take().size(), 1);
    QVERIFY(rack.Take().isEmpty());
    // The rack's name alone is not announced, and a recall report without its
    // result byte is refused.
    rack.Send(manager.GetHandle(), 0x1005, QByteArray("Evening\0", 8));
    rack.Send(manager.GetHandle(), 0x1004, QByteArray());
    mRouter->DeliverPending();
    QVERIFY(client.Take().isEmpty());
    QCOMPARE(manager.GetCurrentShowName(), QByteArray("Evening"));
    QCOMPARE(traces.Errors().size(), 1);
}

CZ_TEST_GUILESS_MAIN(tst_ShowFileManager)
#include "tst_ShowFileManager.moc"
