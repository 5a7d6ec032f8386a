#include "Surface/Core/ShowManagement/SceneArchiverRestorer.h"
#include "Surface/Core/ShowManagement/SceneCompressionHelper.h"

#include "ArchiveContents.h"
#include "SceneEngineFixture.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>

// A show's scenes are fetched from, and set back into, the two scene engines
// through the surface scene manager's archive hook. The stored files are packed
// by the compression helper's queued events, which run only when the test lets
// the event loop run.
class tst_SceneArchiverRestorer : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void archiveFetchesTheCurrentSettingsAndEveryScene_data();
    void archiveFetchesTheCurrentSettingsAndEveryScene();
    void restoreSetsEverySceneThenTheCurrentSettings();
    void failedFetchAbandonsTheArchive();
    void failedSetEndsTheRestore();
    void onlyTheTwoTargetsHaveSlots();
    void importedSceneReachesBothEnginesUnlessLocked();

private:
    static QString SceneFile(UWORD scene) { return QStringLiteral("Scene %1.dat").arg(int(scene) + 1); }

    static QByteArray ReadFile(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    cSceneManagerIntermediate& Manager() { return *mScenes->mManager; }

    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cSceneEngineFixture> mScenes;
    std::unique_ptr<QTemporaryDir> mShow;
    std::unique_ptr<cSceneCompressionHelper> mHelper;
};

void tst_SceneArchiverRestorer::init()
{
    mTraces = std::make_unique<cTraceCapture>();
    mScenes = std::make_unique<cSceneEngineFixture>();
    mScenes->StoreScene(3);
    mScenes->StoreScene(4);
    mScenes->StoreScene(8, true);
    QVERIFY(mScenes->Start());
    QVERIFY(mScenes->RunUntil([this] { return Manager().GetSceneLocked(8) && mScenes->Idle(); }));
    mShow = std::make_unique<QTemporaryDir>();
    mHelper = std::make_unique<cSceneCompressionHelper>();
}

void tst_SceneArchiverRestorer::cleanup()
{
    mHelper.reset();
    mShow.reset();
    mScenes.reset();
    mTraces.reset();
}

void tst_SceneArchiverRestorer::archiveFetchesTheCurrentSettingsAndEveryScene_data()
{
    QTest::addColumn<int>("target");
    QTest::addColumn<QByteArray>("name");
    QTest::newRow("rack") << int(RERIDODO_SCENE_DATA) << QByteArray("Rack 3");
    QTest::newRow("surface") << int(SURFACE_SCENE_DATA) << QByteArray("Surface 3");
}

void tst_SceneArchiverRestorer::archiveFetchesTheCurrentSettingsAndEveryScene()
{
    QFETCH(int, target);
    QFETCH(QByteArray, name);
    cSceneArchiverRestorer archiver(eSceneDataTarget(target), Manager(), *mHelper);
    QSignalSpy requests(mHelper.get(), &cSceneCompressionHelper::CompressScene);
    const QDir folder(mShow->filePath("Scenes"));

    archiver.Archive(folder);
    QCOMPARE(Manager().GetSceneArchiverRestorer(eSceneDataTarget(target)), &archiver);
    QVERIFY(mScenes->RunUntil([&] { return archiver.IsFinished(); }));

    QCOMPARE(archiver.GetGetCounter(), UWORD(500));
    QCOMPARE(Manager().GetSceneArchiverRestorer(eSceneDataTarget(target)), nullptr);
    // Every file saved is handed on for packing, the current settings first.
    QCOMPARE(requests.size(), 501);
    QCOMPARE(requests.first().at(0).toString(), folder.filePath("CurrentSettings.dat"));
    QCOMPARE(requests[1].at(0).toString(), folder.filePath(SceneFile(0)));
    QCOMPARE(requests.last().at(0).toString(), folder.filePath(SceneFile(499)));
    // The helper has not had its turn yet: the plain file is still there.
    const QByteArray bytes = ReadFile(folder.filePath(SceneFile(3)));
    QFile stored(folder.filePath(SceneFile(3)));
    QVERIFY(stored.open(QIODevice::ReadOnly));
    cSurfaceScene surfaceScene;
    cReridOdoScene reridOdoScene;
    cScene& scene = target == SURFACE_SCENE_DATA ? static_cast<cScene&>(surfaceScene) : reridOdoScene;
    QVERIFY(cQZTSceneStorageManager::LoadScene(stored, scene));
    QCOMPARE(scene.GetHeader().GetName(), name);
    QVERIFY(scene.GetHeader().mHasData);
    stored.close();

    // Each file ends up alone in an archive beside it, in its place.
    QTRY_VERIFY_WITH_TIMEOUT(mHelper->AreAllScenesCompressed(), 60000);
    QCOMPARE(folder.entryList({"*.tar.gz"}, QDir::Files).size(), 501);
    QCOMPARE(folder.entryList({"*.dat"}, QDir::Files), QStringList());
    QVERIFY(folder.exists("CurrentSettings.tar.gz"));
    const sArchiveContents contents = ReadArchive(folder.filePath("Scene 4.tar.gz"));
    QVERIFY(contents.mComplete);
    QCOMPARE(contents.mEntries.size(), 1);
    QCOMPARE(contents.mEntries[0].mName, SceneFile(3));
    QCOMPARE(contents.mEntries[0].mBytes, bytes);
    QCOMPARE(mTraces->Errors().filter("Could not").size(), 0);
}

void tst_SceneArchiverRestorer::restoreSetsEverySceneThenTheCurrentSettings()
{
    cQZTSceneStorageManager show(mShow->path() + "/");
    cSurfaceScene scene;
    scene.GetHeader().SetName("From the show");
    const UBYTE status[] = {9, 9};
    scene.GetData().AppendRecord("Test Surface Object", status, 2);
    scene.GetHeader().mHasData = true;
    QVERIFY(show.SaveScene(5, scene));
    cSceneArchiverRestorer restorer(SURFACE_SCENE_DATA, Manager(), *mHelper);

    restorer.Restore(QDir(mShow->path()));
    QCOMPARE(restorer.GetLoadCounter(), UWORD(1));
    QVERIFY(mScenes->RunUntil([&] { return restorer.IsFinished(); }));
    QVERIFY(mScenes->Settle());

    QCOMPARE(restorer.GetSetCounter(), UWORD(0xFFFE));
    QCOMPARE(restorer.GetLoadCounter(), UWORD(500));
    QCOMPARE(Manager().GetSceneArchiverRestorer(SURFACE_SCENE_DATA), nullptr);
    cSceneHeader header;
    QCOMPARE(mScenes->mSurfaceStorage->LoadSceneHeader(5, header), cSceneStorageManagerBase::SCENE_LOADED);
    QCOMPARE(header.GetName(), QByteArray("From the show"));
    QVERIFY(header.mHasData);
    QVERIFY(mScenes->RunUntil([this] { return Manager().GetSceneExistsWithData(5); }));
    QVERIFY(mTraces->Errors().filter("Set Scenes Failed").isEmpty());
}

void tst_SceneArchiverRestorer::failedFetchAbandonsTheArchive()
{
    cSceneArchiverRestorer archiver(SURFACE_SCENE_DATA, Manager(), *mHelper);
    QSignalSpy requests(mHelper.get(), &cSceneCompressionHelper::CompressScene);
    QFile earlier(mShow->filePath("earlier.dat"));
    QVERIFY(earlier.open(QIODevice::WriteOnly));
    earlier.write("an earlier scene");
    earlier.close();
    mHelper->RequestCompressScene(earlier.fileName());
    archiver.Archive(QDir(mShow->path()));

    Manager().GetSceneFailed(SURFACE_SCENE_DATA);

    QCOMPARE(mTraces->CountErrors("GetScenesFailed"), 1);
    QCOMPARE(Manager().GetSceneArchiverRestorer(SURFACE_SCENE_DATA), nullptr);
    // The scene still on its way goes to nobody.
    QVERIFY(mScenes->Settle());
    QCOMPARE(archiver.GetGetCounter(), UWORD(0xFFFE));
    QCOMPARE(requests.size(), 1);
    QVERIFY(!QFile::exists(mShow->filePath("CurrentSettings.dat")));
    // The abort ends the run, after the packing requested before it.
    QTRY_VERIFY_WITH_TIMEOUT(mHelper->AreAllScenesCompressed(), 20000);
    QCOMPARE(mHelper->GetHandledCount(), UWORD(501));
    QVERIFY(!earlier.exists());
    const sArchiveContents contents = ReadArchive(mShow->filePath("earlier.tar.gz"));
    QCOMPARE(contents.mEntries.size(), 1);
    QCOMPARE(contents.mEntries[0].mBytes, QByteArray("an earlier scene"));
}

void tst_SceneArchiverRestorer::failedSetEndsTheRestore()
{
    cSceneArchiverRestorer restorer(SURFACE_SCENE_DATA, Manager(), *mHelper);
    restorer.Restore(QDir(mShow->path()));

    Manager().SetSceneFailed(SURFACE_SCENE_DATA);

    QCOMPARE(mTraces->CountErrors("Set Scenes Failed"), 1);
    QVERIFY(restorer.IsFinished());
    QCOMPARE(Manager().GetSceneArchiverRestorer(SURFACE_SCENE_DATA), nullptr);
    // A finished restorer ignores a late success.
    restorer.SetSceneSuccessful();
    QCOMPARE(restorer.GetSetCounter(), UWORD(0));
}

void tst_SceneArchiverRestorer::onlyTheTwoTargetsHaveSlots()
{
    cSceneArchiverRestorer archiver(SURFACE_SCENE_DATA, Manager(), *mHelper);
    QSignalSpy requests(mHelper.get(), &cSceneCompressionHelper::CompressScene);
    Manager().SetSceneArchiverRestorer(eSceneDataTarget(2), &archiver);
    QCOMPARE(mTraces->CountErrors("Unhandled Unit Type"), 1);
    Manager().SceneReceived(eSceneDataTarget(2));
    QCOMPARE(mTraces->CountErrors("Unhandled eSceneDataTarget: 2"), 1);
    QVERIFY(requests.isEmpty());
}

void tst_SceneArchiverRestorer::importedSceneReachesBothEnginesUnlessLocked()
{
    cReridOdoScene rack;
    rack.GetHeader().SetName("Imported rack");
    cSurfaceScene surface;
    surface.GetHeader().SetName("Imported surface");

    Manager().ImportScene(6, rack, surface);
    QVERIFY(mScenes->Settle());

    cSceneHeader header;
    QCOMPARE(mScenes->mReridOdoStorage->LoadSceneHeader(6, header), cSceneStorageManagerBase::SCENE_LOADED);
    QCOMPARE(header.GetName(), QByteArray("Imported rack"));
    QCOMPARE(mScenes->mSurfaceStorage->LoadSceneHeader(6, header), cSceneStorageManagerBase::SCENE_LOADED);
    QCOMPARE(header.GetName(), QByteArray("Imported surface"));

    // A locked scene keeps what it holds.
    Manager().ImportScene(8, rack, surface);
    QVERIFY(mScenes->Settle());
    QCOMPARE(mScenes->mReridOdoStorage->LoadSceneHeader(8, header), cSceneStorageManagerBase::SCENE_LOADED);
    QCOMPARE(header.GetName(), QByteArray("Rack 8"));
    QCOMPARE(mScenes->mSurfaceStorage->LoadSceneHeader(8, header), cSceneStorageManagerBase::SCENE_LOADED);
    QCOMPARE(header.GetName(), QByteArray("Surface 8"));
}

CZ_TEST_GUILESS_MAIN(tst_SceneArchiverRestorer)
#include "tst_SceneArchiverRestorer.moc"
