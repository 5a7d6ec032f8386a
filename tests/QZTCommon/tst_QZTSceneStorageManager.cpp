#include "QZTCommon/QZTSceneStorageManager.h"

#include "QZTCommon/FileLocations.h"
#include "QZTCommon/Surface/SurfaceScene.h"

#include "TestMain.h"
#include "TraceCapture.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

// Scene files in a fresh data tree per case: the byte layout, the round trip and
// every way a file can be damaged.
class tst_QZTSceneStorageManager : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void locationsPickTheirFolders();
    void sceneFileHasItsLayout();
    void emptySceneWritesEmptySections();
    void twentyByteNameIsWrittenWithoutTerminator();
    void storeLoadStoreGivesTheSameBytes();
    void sceneNumbersNameTheirFiles_data();
    void sceneNumbersNameTheirFiles();
    void memoryScenesAreNotSaved();
    void missingFileLoadsAnEmptyScene();
    void damagedFileDoesNotPassForTheSceneBefore_data();
    void damagedFileDoesNotPassForTheSceneBefore();
    void badSentinelsStillLoad();
    void headerAloneIsRead();
    void sceneWithoutDataReadsHeaderAndFilter_data();
    void sceneWithoutDataReadsHeaderAndFilter();
    void damagedHeaderFileIsReportedAndReset();
    void deleteRemovesTheFile();

private:
    static void Fill(cSurfaceScene& scene);
    QByteArray FileBytes(UWORD scene) const;
    void WriteFile(UWORD scene, const QByteArray& bytes) const;

    std::unique_ptr<QTemporaryDir> mRoot;
    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cQZTSceneStorageManager> mStorage;
};

namespace
{
// Scene version, header version, two empty texts, cross-fade, flags, sentinel.
QByteArray EmptyHeaderBytes()
{
    return QByteArray("\x01\x01", 2) + QByteArray(326, '\0') + QByteArray(1, ';');
}

QByteArray SurfaceFilterBytes()
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    buffer << cSurfaceSceneSafesOrRecallFilter();
    return buffer.data();
}
} // namespace

void tst_QZTSceneStorageManager::init()
{
    mRoot = std::make_unique<QTemporaryDir>();
    cFileLocations::SetDataRoot(mRoot->path());
    mTraces = std::make_unique<cTraceCapture>();
    mStorage = std::make_unique<cQZTSceneStorageManager>(cQZTSceneStorageManager::RERIDODO_SCENES);
}

void tst_QZTSceneStorageManager::cleanup()
{
    mStorage.reset();
    mTraces.reset();
    cFileLocations::SetDataRoot(QString());
    mRoot.reset();
}

void tst_QZTSceneStorageManager::Fill(cSurfaceScene& scene)
{
    scene.GetHeader().SetName("Scene 5");
    scene.GetHeader().SetDescription("Second half");
    scene.GetHeader().mCrossFadeTime = 0x0102;
    scene.GetHeader().mHasData = true;
    scene.GetHeader().mHasFilters = true;
    const UBYTE status[] = {9, 8, 7};
    QVERIFY(scene.GetData().AppendRecord("Bank 1", status, 3));
    QVERIFY(scene.GetData().AppendRecord("Bank 2", status, 2));
    scene.GetRecallFilter().SetFlag(cSurfaceSceneSafesOrRecallFilter::LED_BRIGHTNESS, true);
    scene.GetRecallFilter().SetFlag(cSurfaceSceneSafesOrRecallFilter::GPIO_CONTROLLERS_FIRST + 127, true);
}

QByteArray tst_QZTSceneStorageManager::FileBytes(UWORD scene) const
{
    QFile file(mStorage->SceneFilePath(scene));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void tst_QZTSceneStorageManager::WriteFile(UWORD scene, const QByteArray& bytes) const
{
    QFile file(mStorage->SceneFilePath(scene));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

void tst_QZTSceneStorageManager::locationsPickTheirFolders()
{
    QCOMPARE(mStorage->GetFolder(), cFileLocations::ReridOdoScenesDirectory());
    QVERIFY(QDir(mStorage->GetFolder()).exists());
    const cQZTSceneStorageManager surface(cQZTSceneStorageManager::SURFACE_SCENES);
    QCOMPARE(surface.GetFolder(), cFileLocations::SurfaceScenesDirectory());
    QVERIFY(surface.GetFolder().endsWith(QDir::toNativeSeparators("Scenes/Surface/")));
    QVERIFY(mStorage->GetFolder().endsWith(QDir::toNativeSeparators("Scenes/ReridOdo/")));
    const cQZTSceneStorageManager import(cQZTSceneStorageManager::IMPORT_SCENES);
    QCOMPARE(import.GetFolder(), cFileLocations::SceneImportScenesDirectory());
}

void tst_QZTSceneStorageManager::sceneFileHasItsLayout()
{
    cSurfaceScene scene;
    Fill(scene);
    QVERIFY(mStorage->SaveScene(4, scene));
    const QByteArray bytes = FileBytes(4);
    QVERIFY(mStorage->SceneFilePath(4).endsWith("Scene 5.dat"));
    QCOMPARE(bytes.left(2), QByteArray("\x01\x01", 2));
    QCOMPARE(bytes.mid(2, 20), QByteArray("Scene 5") + QByteArray(13, '\0'));
    QCOMPARE(bytes.mid(22, 11), QByteArray("Second half"));
    QCOMPARE(bytes.mid(322, 6), QByteArray("\x01\x02\x00\x01\x01\x00", 6));
    QCOMPARE(bytes.at(328), ';');
    const int filterSize = SurfaceFilterBytes().size();
    QCOMPARE(filterSize, 578);
    QCOMPARE(bytes.at(329), char(9));
    QCOMPARE(bytes.at(329 + filterSize), char(1));
    QCOMPARE(bytes.mid(330 + filterSize, 4), QByteArray("\x00\x00\x00\x17", 4));
    QCOMPARE(bytes.size(), 334 + filterSize + 23 + 1);
    QCOMPARE(bytes.at(bytes.size() - 1), 'I');
}

void tst_QZTSceneStorageManager::emptySceneWritesEmptySections()
{
    cSurfaceScene scene;
    QVERIFY(mStorage->SaveScene(0, scene));
    QCOMPARE(FileBytes(0), EmptyHeaderBytes() + SurfaceFilterBytes() + QByteArray("\x01\0\0\0\0I", 6));
}

void tst_QZTSceneStorageManager::twentyByteNameIsWrittenWithoutTerminator()
{
    cSurfaceScene scene;
    scene.GetHeader().SetName("ABCDEFGHIJKLMNOPQRST");
    QVERIFY(mStorage->SaveScene(1, scene));
    QCOMPARE(FileBytes(1).mid(2, 21), QByteArray("ABCDEFGHIJKLMNOPQRST\0", 21));
    cSurfaceScene read;
    QCOMPARE(mStorage->LoadScene(1, read), cSceneStorageManagerBase::SCENE_LOADED);
    QCOMPARE(read.GetHeader().GetName(), QByteArray("ABCDEFGHIJKLMNOPQRST"));
}

void tst_QZTSceneStorageManager::storeLoadStoreGivesTheSameBytes()
{
    cSurfaceScene scene;
    Fill(scene);
    QVERIFY(mStorage->SaveScene(7, scene));
    cSurfaceScene read;
    QCOMPARE(mStorage->LoadScene(7, read), cSceneStorageManagerBase::SCENE_LOADED);
    QVERIFY(read.GetHeader() == scene.GetHeader());
    QVERIFY(read.GetData() == scene.GetData());
    QVERIFY(read.GetRecallFilter() == scene.GetRecallFilter());
    QVERIFY(mStorage->SaveScene(8, read));
    QCOMPARE(FileBytes(8), FileBytes(7));
    QVERIFY(mTraces->Errors().isEmpty());
}

void tst_QZTSceneStorageManager::sceneNumbersNameTheirFiles_data()
{
    QTest::addColumn<int>("scene");
    QTest::addColumn<QString>("file");
    QTest::newRow("first") << 0 << "Scene 1.dat";
    QTest::newRow("last user scene") << 499 << "Scene 500.dat";
    QTest::newRow("loopback target") << 501 << "Scene 502.dat";
    QTest::newRow("copy buffer") << 0xFFFC << "Scene 65533.dat";
}

void tst_QZTSceneStorageManager::sceneNumbersNameTheirFiles()
{
    QFETCH(int, scene);
    QFETCH(QString, file);
    cSurfaceScene contents;
    QVERIFY(mStorage->SaveScene(UWORD(scene), contents));
    QVERIFY(QFile::exists(mStorage->GetFolder() + file));
}

void tst_QZTSceneStorageManager::memoryScenesAreNotSaved()
{
    cSurfaceScene scene;
    for (UWORD memoryScene : {0xFFFA, 0xFFFB, 0xFFFD, 0xFFFE})
    {
        QVERIFY(!mStorage->SaveScene(memoryScene, scene));
        QVERIFY(!QFile::exists(mStorage->SceneFilePath(memoryScene)));
    }
    QVERIFY(mTraces->Errors().isEmpty());
    QVERIFY(!mStorage->SaveScene(500, scene));
    QVERIFY(!QFile::exists(mStorage->SceneFilePath(500)));
    QCOMPARE(mTraces->CountErrors("SaveScene called with unhandled scene number: 500"), 1);
}

void tst_QZTSceneStorageManager::missingFileLoadsAnEmptyScene()
{
    cSurfaceScene scene;
    Fill(scene);
    QCOMPARE(mStorage->LoadScene(3, scene), cSceneStorageManagerBase::SCENE_MISSING);
    QVERIFY(scene.GetHeader() == cSceneHeader());
    QCOMPARE(scene.GetData().GetLength(), ULONG(0));
    QVERIFY(!scene.GetRecallFilter().AreAnyFiltersSet());
}

// The scene held before must not survive under the new number, and nothing after
// a wrong version may be read from the wrong bytes.
void tst_QZTSceneStorageManager::damagedFileDoesNotPassForTheSceneBefore_data()
{
    QTest::addColumn<int>("cut");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QByteArray>("patch");
    QTest::addColumn<QString>("trace");
    QTest::newRow("scene version 2") << -1 << 0 << QByteArray(1, 2) << "Invalid Scene Version: 2";
    QTest::newRow("header version 2") << -1 << 1 << QByteArray(1, 2) << "Invalid Scene Header Version: 2";
    QTest::newRow("filter version 10") << -1 << 329 << QByteArray(1, 10)
                                       << "Invalid Surface Scene Safes Or Recall Filter Version: 10";
    QTest::newRow("data version 0") << -1 << 907 << QByteArray(1, 0) << "Invalid Scene Data Version: 0";
    QTest::newRow("data over the scene size")
        << -1 << 908 << QByteArray("\x00\x06\xDD\xD1", 4) << "exceeds the scene size";
    QTest::newRow("cut in the header") << 200 << 0 << QByteArray() << "Truncated Scene Header";
    QTest::newRow("cut in the data") << 920 << 0 << QByteArray() << "Truncated Scene Required 23 Actual 8";
    QTest::newRow("empty file") << 0 << 0 << QByteArray() << "Invalid Scene Version: 0";
}

void tst_QZTSceneStorageManager::damagedFileDoesNotPassForTheSceneBefore()
{
    QFETCH(int, cut);
    QFETCH(int, offset);
    QFETCH(QByteArray, patch);
    QFETCH(QString, trace);
    cSurfaceScene scene;
    Fill(scene);
    QVERIFY(mStorage->SaveScene(2, scene));
    QByteArray bytes = FileBytes(2);
    QCOMPARE(bytes.at(907), char(1));
    bytes.replace(offset, patch.size(), patch);
    if (cut >= 0)
    {
        bytes.truncate(cut);
    }
    WriteFile(2, bytes);

    cSurfaceScene earlier;
    Fill(earlier);
    QCOMPARE(mStorage->LoadScene(2, earlier), cSceneStorageManagerBase::SCENE_UNREADABLE);
    QVERIFY(earlier.GetHeader() == cSceneHeader());
    QCOMPARE(earlier.GetData().GetLength(), ULONG(0));
    QVERIFY(!earlier.GetRecallFilter().AreAnyFiltersSet());
    QCOMPARE(mTraces->CountErrors(trace), 1);
}

void tst_QZTSceneStorageManager::badSentinelsStillLoad()
{
    cSurfaceScene scene;
    Fill(scene);
    QVERIFY(mStorage->SaveScene(2, scene));
    QByteArray bytes = FileBytes(2);
    bytes[328] = 'x';
    bytes[bytes.size() - 1] = 0;
    WriteFile(2, bytes);
    cSurfaceScene read;
    QCOMPARE(mStorage->LoadScene(2, read), cSceneStorageManagerBase::SCENE_LOADED);
    QCOMPARE(read.GetHeader().GetName(), QByteArray("Scene 5"));
    QVERIFY(read.GetRecallFilter() == scene.GetRecallFilter());
    QCOMPARE(read.GetData().GetLength(), ULONG(0));
    QCOMPARE(mTraces->CountErrors("Unexpected SceneHeader Data sentinel: 120"), 1);
    QCOMPARE(mTraces->CountErrors("Invalid Scene SentinelData: 0, Bytes: 23"), 1);
}

void tst_QZTSceneStorageManager::headerAloneIsRead()
{
    cSurfaceScene scene;
    Fill(scene);
    QVERIFY(mStorage->SaveScene(9, scene));
    cSceneHeader header;
    QCOMPARE(mStorage->LoadSceneHeader(9, header), cSceneStorageManagerBase::SCENE_LOADED);
    QVERIFY(header == scene.GetHeader());
    QCOMPARE(mStorage->LoadSceneHeader(10, header), cSceneStorageManagerBase::SCENE_MISSING);
    QVERIFY(header == cSceneHeader());
}

void tst_QZTSceneStorageManager::sceneWithoutDataReadsHeaderAndFilter_data()
{
    QTest::addColumn<int>("cut");
    QTest::addColumn<int>("result");
    // A damaged data section is for the full read to find.
    QTest::newRow("whole file") << -1 << int(cSceneStorageManagerBase::SCENE_LOADED);
    QTest::newRow("cut in the data") << 920 << int(cSceneStorageManagerBase::SCENE_LOADED);
    QTest::newRow("cut in the filter") << 500 << int(cSceneStorageManagerBase::SCENE_UNREADABLE);
    QTest::newRow("empty file") << 0 << int(cSceneStorageManagerBase::SCENE_UNREADABLE);
}

void tst_QZTSceneStorageManager::sceneWithoutDataReadsHeaderAndFilter()
{
    QFETCH(int, cut);
    QFETCH(int, result);
    cSurfaceScene scene;
    Fill(scene);
    QVERIFY(mStorage->SaveScene(2, scene));
    if (cut >= 0)
    {
        WriteFile(2, FileBytes(2).left(cut));
    }
    cSurfaceScene earlier;
    Fill(earlier);
    QCOMPARE(int(mStorage->LoadSceneWithoutData(2, earlier)), result);
    QCOMPARE(earlier.GetData().GetLength(), ULONG(0));
    if (result == cSceneStorageManagerBase::SCENE_LOADED)
    {
        QVERIFY(earlier.GetHeader() == scene.GetHeader());
        QVERIFY(earlier.GetRecallFilter() == scene.GetRecallFilter());
    }
    else
    {
        QVERIFY(earlier.GetHeader() == cSceneHeader());
        QVERIFY(!earlier.GetRecallFilter().AreAnyFiltersSet());
    }
    QCOMPARE(mStorage->LoadSceneWithoutData(3, earlier), cSceneStorageManagerBase::SCENE_MISSING);
}

void tst_QZTSceneStorageManager::damagedHeaderFileIsReportedAndReset()
{
    WriteFile(11, QByteArray("\x02\x01", 2));
    cSceneHeader header;
    header.SetName("Before");
    QCOMPARE(mStorage->LoadSceneHeader(11, header), cSceneStorageManagerBase::SCENE_UNREADABLE);
    QVERIFY(header == cSceneHeader());
    QCOMPARE(mTraces->CountErrors("Invalid Scene Version: 2, Num: 11"), 1);
}

void tst_QZTSceneStorageManager::deleteRemovesTheFile()
{
    cSurfaceScene scene;
    QVERIFY(mStorage->SaveScene(12, scene));
    mStorage->DeleteScene(12);
    QVERIFY(!QFile::exists(mStorage->SceneFilePath(12)));
    mStorage->DeleteScene(12);
    QVERIFY(mTraces->Errors().isEmpty());
}

CZ_TEST_GUILESS_MAIN(tst_QZTSceneStorageManager)
#include "tst_QZTSceneStorageManager.moc"
