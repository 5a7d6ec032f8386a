#include "Common/Qt/NonVolatileStorageManager.h"
#include "QZTCommon/Discovery.h"
#include "RecordingBuilder.h"
#include "RouterFixture.h"
#include "Surface/Core/ShowManagement/ShowFileManager.h"
#include "Surface/Core/SurfaceRoleManager.h"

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

CZ_TEST_GUILESS_MAIN(tst_ShowFileManager)
#include "tst_ShowFileManager.moc"
