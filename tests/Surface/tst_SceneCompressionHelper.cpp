#include "Surface/Core/ShowManagement/SceneCompressionHelper.h"

#include "ArchiveContents.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

namespace
{
// The helper's state as seen by an event queued between two requests.
struct sSnapshot
{
    int mHandled;
    bool mAllCompressed;
    QStringList mFiles;
};
} // namespace

// The helper packs on its own thread's events, so these tests let the event
// loop run and wait for the outcome; events queued by the test between the
// requests show the state at each point of the run.
class tst_SceneCompressionHelper : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void packsEachFileInRequestOrder();
    void abortIsHandledAfterTheRequestsBeforeIt();
    void allScenesAreCompressedAtFiveHundredAndOne_data();
    void allScenesAreCompressedAtFiveHundredAndOne();
    void failedPackingKeepsTheSceneFile();
    void requestsFromAnotherThreadArePacked();

private:
    static bool WriteFile(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }

    static QByteArray ReadFile(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QString Path(const QString& name) const { return mFolder->filePath(name); }
    QStringList Files() const { return QDir(mFolder->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot); }
    void QueueSnapshot()
    {
        QMetaObject::invokeMethod(
            this,
            [this] {
                mSnapshots.append({mHelper->GetHandledCount(), mHelper->AreAllScenesCompressed(), Files()});
            },
            Qt::QueuedConnection);
    }
    // The archive beside the file holds it alone, with the bytes it had.
    void CheckPacked(const QString& name, const QByteArray& bytes)
    {
        const sArchiveContents contents = ReadArchive(Path(QString(name).replace(".dat", ".tar.gz")));
        QVERIFY(contents.mComplete);
        QCOMPARE(contents.mFilter, int(ARCHIVE_FILTER_GZIP));
        QCOMPARE(contents.mEntries.size(), 1);
        QCOMPARE(contents.mEntries[0].mName, name);
        QCOMPARE(contents.mEntries[0].mBytes, bytes);
        QVERIFY(!QFile::exists(Path(name)));
    }

    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<QTemporaryDir> mFolder;
    std::unique_ptr<cSceneCompressionHelper> mHelper;
    QVector<sSnapshot> mSnapshots;
};

void tst_SceneCompressionHelper::init()
{
    mTraces = std::make_unique<cTraceCapture>();
    mFolder = std::make_unique<QTemporaryDir>();
    mHelper = std::make_unique<cSceneCompressionHelper>();
    mSnapshots.clear();
}

void tst_SceneCompressionHelper::cleanup()
{
    mHelper.reset();
    mFolder.reset();
    mTraces.reset();
}

void tst_SceneCompressionHelper::packsEachFileInRequestOrder()
{
    const QStringList names = {"SurfaceScene001.dat", "SurfaceScene002.dat", "SurfaceScene65535.dat"};
    for (const QString& name : names)
    {
        QVERIFY(WriteFile(Path(name), name.toUtf8().repeated(500)));
    }
    mHelper->PrepareToCompressScenes();

    for (const QString& name : names)
    {
        mHelper->RequestCompressScene(Path(name));
        QueueSnapshot();
    }
    // Nothing is packed on the requesting call itself.
    QCOMPARE(mHelper->GetHandledCount(), UWORD(0));
    QCOMPARE(Files().size(), 3);

    QTRY_COMPARE_WITH_TIMEOUT(mSnapshots.size(), 3, 20000);
    QCOMPARE(mSnapshots[0].mHandled, 1);
    QCOMPARE(mSnapshots[0].mFiles,
             QStringList({"SurfaceScene001.tar.gz", "SurfaceScene002.dat", "SurfaceScene65535.dat"}));
    QCOMPARE(mSnapshots[1].mHandled, 2);
    QCOMPARE(mSnapshots[1].mFiles,
             QStringList({"SurfaceScene001.tar.gz", "SurfaceScene002.tar.gz", "SurfaceScene65535.dat"}));
    QCOMPARE(mSnapshots[2].mHandled, 3);
    QVERIFY(!mSnapshots[2].mAllCompressed);
    for (const QString& name : names)
    {
        CheckPacked(name, name.toUtf8().repeated(500));
    }
    QVERIFY(mTraces->Errors().isEmpty());
}

void tst_SceneCompressionHelper::abortIsHandledAfterTheRequestsBeforeIt()
{
    QVERIFY(WriteFile(Path("ReridOdoScene001.dat"), "first"));
    QVERIFY(WriteFile(Path("ReridOdoScene002.dat"), "second"));
    mHelper->PrepareToCompressScenes();

    mHelper->RequestCompressScene(Path("ReridOdoScene001.dat"));
    mHelper->RequestCompressScene(Path("ReridOdoScene002.dat"));
    QueueSnapshot();
    mHelper->AbortCompressingScenes();
    QueueSnapshot();

    QTRY_COMPARE_WITH_TIMEOUT(mSnapshots.size(), 2, 20000);
    QCOMPARE(mSnapshots[0].mHandled, 2);
    QVERIFY(!mSnapshots[0].mAllCompressed);
    QCOMPARE(mSnapshots[0].mFiles, QStringList({"ReridOdoScene001.tar.gz", "ReridOdoScene002.tar.gz"}));
    QCOMPARE(mSnapshots[1].mHandled, 501);
    QVERIFY(mSnapshots[1].mAllCompressed);
    CheckPacked("ReridOdoScene001.dat", "first");
    CheckPacked("ReridOdoScene002.dat", "second");

    // The next store starts from nothing again.
    mHelper->PrepareToCompressScenes();
    QCOMPARE(mHelper->GetHandledCount(), UWORD(0));
    QVERIFY(!mHelper->AreAllScenesCompressed());
}

void tst_SceneCompressionHelper::allScenesAreCompressedAtFiveHundredAndOne_data()
{
    QTest::addColumn<int>("requests");
    QTest::addColumn<bool>("allCompressed");
    QTest::newRow("one short") << 500 << false;
    QTest::newRow("a whole side") << 501 << true;
}

void tst_SceneCompressionHelper::allScenesAreCompressedAtFiveHundredAndOne()
{
    QFETCH(int, requests);
    QFETCH(bool, allCompressed);
    mHelper->PrepareToCompressScenes();

    // Files gone by the time their turn comes are reported and still counted.
    for (int request = 0; request < requests; ++request)
    {
        mHelper->RequestCompressScene(Path(QStringLiteral("Gone%1.dat").arg(request)));
    }
    QueueSnapshot();

    QTRY_COMPARE_WITH_TIMEOUT(mSnapshots.size(), 1, 20000);
    QCOMPARE(mSnapshots[0].mHandled, requests);
    QCOMPARE(mSnapshots[0].mAllCompressed, allCompressed);
    QCOMPARE(mTraces->CountErrors("File not found: " + Path("Gone")), requests);
    QVERIFY(Files().isEmpty());
}

void tst_SceneCompressionHelper::failedPackingKeepsTheSceneFile()
{
    QVERIFY(WriteFile(Path("SurfaceScene001.dat"), "kept"));
    QVERIFY(WriteFile(Path("SurfaceScene002.dat"), "packed"));
    // A folder where the first archive belongs makes its packing fail.
    QVERIFY(QDir().mkpath(Path("SurfaceScene001.tar.gz/Inside")));
    mHelper->PrepareToCompressScenes();

    mHelper->RequestCompressScene(Path("SurfaceScene001.dat"));
    mHelper->RequestCompressScene(Path("SurfaceScene002.dat"));

    QTRY_COMPARE_WITH_TIMEOUT(mHelper->GetHandledCount(), UWORD(2), 20000);
    QCOMPARE(ReadFile(Path("SurfaceScene001.dat")), QByteArray("kept"));
    QCOMPARE(mTraces->CountErrors("Could not compress scene file " + Path("SurfaceScene001.dat")), 1);
    QVERIFY(QFileInfo(Path("SurfaceScene001.tar.gz/Inside")).isDir());
    CheckPacked("SurfaceScene002.dat", "packed");
    QCOMPARE(Files(), QStringList({"SurfaceScene001.dat", "SurfaceScene001.tar.gz", "SurfaceScene002.tar.gz"}));
}

void tst_SceneCompressionHelper::requestsFromAnotherThreadArePacked()
{
    QVERIFY(WriteFile(Path("ReridOdoScene001.dat"), "from the dispatcher"));
    mHelper->PrepareToCompressScenes();
    std::unique_ptr<QThread> dispatcher(QThread::create(
        [this]
        {
            mHelper->RequestCompressScene(Path("ReridOdoScene001.dat"));
            mHelper->AbortCompressingScenes();
        }));

    dispatcher->start();
    QVERIFY(dispatcher->wait(20000));

    QTRY_VERIFY_WITH_TIMEOUT(mHelper->AreAllScenesCompressed(), 20000);
    CheckPacked("ReridOdoScene001.dat", "from the dispatcher");
}

CZ_TEST_GUILESS_MAIN(tst_SceneCompressionHelper)
#include "tst_SceneCompressionHelper.moc"
