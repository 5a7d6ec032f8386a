#include "Surface/Core/ShowManagement/SceneArchiverRestorer.h"
#include "Surface/Core/ShowManagement/SceneCompressionHelper.h"

#include "SceneEngineFixture.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QDir>
#include <QFile>

namespace
{
QString SceneFile(UWORD scene)
{
    return QStringLiteral("Scene %1.dat").arg(int(scene) + 1);
}
} // namespace

// A show's scenes are fetched from, and set back into, the two scene engines
// through the surface scene manager's archive hook.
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
    cSceneManagerIntermediate& Manager() { return *mScenes->mManager; }

    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cSceneEngineFixture> mScenes;
    std::unique_ptr<QTemporaryDir> mShow;
    cSceneCompressionHelper mHelper;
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
    mHelper = cSceneCompressionHelper();
}

void tst_SceneArchiverRestorer::cleanup()
{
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
    cSceneArchiverRestorer archiver(eSceneDataTarget(target), Manager(), mHelper);
    const QDir folder(mShow->filePath("Scenes"));

    archiver.Archive(folder);
    QCOMPARE(Manager().GetSceneArchiverRestorer(eSceneDataTarget(target)), &archiver);
    QVERIFY(mScenes->RunUntil([&] { return archiver.IsFinished(); }));

    QCOMPARE(archiver.GetGetCounter(), UWORD(500));
    QCOMPARE(Manager().GetSceneArchiverRestorer(eSceneDataTarget(target)), nullptr);
    // Every file saved is handed on for packing, the current settings first.
    const QStringList packed = mHelper.GetPendingRequests();
    QCOMPARE(packed.size(), 501);
    QCOMPARE(packed.first(), folder.filePath("CurrentSettings.dat"));
    QCOMPARE(packed[1], folder.filePath(SceneFile(0)));
    QCOMPARE(packed.last(), folder.filePath(SceneFile(499)));
    QFile stored(folder.filePath(SceneFile(3)));
    QVERIFY(stored.open(QIODevice::ReadOnly));
    cSurfaceScene surfaceScene;
    cReridOdoScene reridOdoScene;
    cScene& scene = target == SURFACE_SCENE_DATA ? static_cast<cScene&>(surfaceScene) : reridOdoScene;
    QVERIFY(cQZTSceneStorageManager::LoadScene(stored, scene));
    QCOMPARE(scene.GetHeader().GetName(), name);
    QVERIFY(scene.GetHeader().mHasData);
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
    cSceneArchiverRestorer restorer(SURFACE_SCENE_DATA, Manager(), mHelper);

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
    cSceneArchiverRestorer archiver(SURFACE_SCENE_DATA, Manager(), mHelper);
    mHelper.RequestCompressScene("earlier.dat");
    archiver.Archive(QDir(mShow->path()));

    Manager().GetSceneFailed(SURFACE_SCENE_DATA);

    QCOMPARE(mTraces->CountErrors("GetScenesFailed"), 1);
    QCOMPARE(Manager().GetSceneArchiverRestorer(SURFACE_SCENE_DATA), nullptr);
    QVERIFY(mHelper.GetPendingRequests().isEmpty());
    QCOMPARE(mHelper.GetNumberOfAborts(), 1);
    // The scene still on its way goes to nobody.
    QVERIFY(mScenes->Settle());
    QCOMPARE(archiver.GetGetCounter(), UWORD(0xFFFE));
    QVERIFY(mHelper.GetPendingRequests().isEmpty());
}

void tst_SceneArchiverRestorer::failedSetEndsTheRestore()
{
    cSceneArchiverRestorer restorer(SURFACE_SCENE_DATA, Manager(), mHelper);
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
    cSceneArchiverRestorer archiver(SURFACE_SCENE_DATA, Manager(), mHelper);
    Manager().SetSceneArchiverRestorer(eSceneDataTarget(2), &archiver);
    QCOMPARE(mTraces->CountErrors("Unhandled Unit Type"), 1);
    Manager().SceneReceived(eSceneDataTarget(2));
    QCOMPARE(mTraces->CountErrors("Unhandled eSceneDataTarget: 2"), 1);
    QVERIFY(mHelper.GetPendingRequests().isEmpty());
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
