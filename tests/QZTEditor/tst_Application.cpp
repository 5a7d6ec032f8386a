#include "../RouterFixture.h"
#include "../TraceCapture.h"
#include "QZTCommon/FileLocations.h"
#include "QZTEditor/Application.h"
#include "TVNet/Core/FirmwareVersion.h"
#include "TestMain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

// The application object's own files and its singleton rules, without
// starting the system it builds.
class tst_Application : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void firmwareHistoryNamesTheVersionThatLastRan_data();
    void firmwareHistoryNamesTheVersionThatLastRan();
    void firmwareHistoryThatCannotBeOpenedIsTracedAndStartUpGoesOn();
    void surfaceHostNameIsTheFirstLineCutTo16Characters_data();
    void surfaceHostNameIsTheFirstLineCutTo16Characters();
    void missingSurfaceHostNameFileIsCreatedEmpty();
    void unreadableSurfaceHostNameFileKeepsTheName();
    void targetSurfaceIsWrittenAndEndsTheProgramSafely();
    void secondCreateInstanceKeepsTheFirst();
    void roleIsZeroWithoutASurface();
    void nobodyIsLoggedInWithoutASurface();

private:
    std::unique_ptr<QTemporaryDir> mRoot;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cTraceCapture> mTraces;
};

void tst_Application::init()
{
    mRoot = std::make_unique<QTemporaryDir>();
    QVERIFY(mRoot->isValid());
    cFileLocations::SetDataRoot(mRoot->path());
    mRouter = std::make_unique<cRouterFixture>();
    mTraces = std::make_unique<cTraceCapture>();
}

void tst_Application::cleanup()
{
    mTraces.reset();
    mRouter.reset();
    cFileLocations::SetDataRoot(QString());
    mRoot.reset();
}

void tst_Application::firmwareHistoryNamesTheVersionThatLastRan_data()
{
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    const QByteArray version(FIRMWARE_VERSION_TEXT);
    QTest::newRow("missing") << false << QByteArray() << version;
    QTest::newRow("empty") << true << QByteArray() << version;
    QTest::newRow("older version") << true << QByteArray("V1.10 - Rev. 00007") << version;
    QTest::newRow("longer text") << true << version + " and more" << version;
    QTest::newRow("same version") << true << version << version;
    // Only the text before the first zero byte counts, so this is left untouched.
    const QByteArray padded = version + QByteArray(1, '\0') + "tail";
    QTest::newRow("same version, zero-terminated") << true << padded << padded;
}

void tst_Application::firmwareHistoryNamesTheVersionThatLastRan()
{
    QFETCH(bool, exists);
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    const QString path = cFileLocations::FirmwareHistoryFilePath(cFileLocations::APP_TYPE_CADENZOR);
    if (exists)
    {
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(before);
    }
    cApplication application(cFileLocations::APP_TYPE_CADENZOR);
    application.CheckFirmwareVersionCompatibility();

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), after);
    QCOMPARE(mTraces->Errors().size(), 0);
}

void tst_Application::firmwareHistoryThatCannotBeOpenedIsTracedAndStartUpGoesOn()
{
    // A folder where the file should be cannot be opened as a file.
    QVERIFY(QDir().mkpath(cFileLocations::FirmwareHistoryFilePath(cFileLocations::APP_TYPE_CADENZOR)));
    cApplication application(cFileLocations::APP_TYPE_CADENZOR);
    application.CheckFirmwareVersionCompatibility();
    QCOMPARE(mTraces->CountErrors(QStringLiteral("Couldn't open firmware history: ")), 1);
}

void tst_Application::surfaceHostNameIsTheFirstLineCutTo16Characters_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("name");
    QTest::newRow("short") << QByteArray("Surface 1\nignored\n") << QStringLiteral("Surface 1");
    QTest::newRow("exactly 16") << QByteArray("ABCDEFGHIJKLMNOP") << QStringLiteral("ABCDEFGHIJKLMNOP");
    QTest::newRow("longer than 16") << QByteArray("ABCDEFGHIJKLMNOPQRSTUVWXYZ\nnext")
                                    << QStringLiteral("ABCDEFGHIJKLMNOP");
    QTest::newRow("empty") << QByteArray() << QString();
}

void tst_Application::surfaceHostNameIsTheFirstLineCutTo16Characters()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, name);
    const QString path = cFileLocations::SurfaceHostNameFilePath(cFileLocations::APP_TYPE_CADENZOR);
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();

    cApplication application(cFileLocations::APP_TYPE_CADENZOR);
    application.LoadSurfaceHostName();
    QCOMPARE(QString::fromLocal8Bit(application.GetSurfaceHostName()), name);
    QCOMPARE(application.GetTargetSurfaceHostName(), name);
}

void tst_Application::missingSurfaceHostNameFileIsCreatedEmpty()
{
    const QString path = cFileLocations::SurfaceHostNameFilePath(cFileLocations::APP_TYPE_CADENZOR);
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    cApplication application(cFileLocations::APP_TYPE_CADENZOR);
    application.LoadSurfaceHostName();
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray());
    QCOMPARE(QByteArray(application.GetSurfaceHostName()), QByteArray());
}

void tst_Application::unreadableSurfaceHostNameFileKeepsTheName()
{
    cApplication application(cFileLocations::APP_TYPE_CADENZOR);
    const QString path = cFileLocations::SurfaceHostNameFilePath(cFileLocations::APP_TYPE_CADENZOR);
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("Console A");
    }
    application.ReadSurfaceNameFromFile();
    QVERIFY(QFile::remove(path));
    QVERIFY(QDir().mkpath(path));

    application.ReadSurfaceNameFromFile();
    QCOMPARE(QByteArray(application.GetSurfaceHostName()), QByteArray("Console A"));
    application.WriteSurfaceHostNameToFile();
    QCOMPARE(mTraces->CountErrors(QStringLiteral("Could not open file ") + path), 2);
}

void tst_Application::targetSurfaceIsWrittenAndEndsTheProgramSafely()
{
    const QString path = cFileLocations::SurfaceHostNameFilePath(cFileLocations::APP_TYPE_CADENZOR);
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    cApplication application(cFileLocations::APP_TYPE_CADENZOR);
    cTouchScreenApplicationInterface::Instance()->SetTargetSurfaceHostName("A very long surface name");

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("A very long surf"));
    // The state requests are queued; the shutdown runs on the event loop.
    QVERIFY(!mTraces->Events().contains(QStringLiteral("System Shutdown")));
    QTRY_VERIFY_WITH_TIMEOUT(mTraces->Events().filter(QStringLiteral("System Shutdown")).size() == 1, 5000);
}

void tst_Application::secondCreateInstanceKeepsTheFirst()
{
    cApplication::CreateInstance();
    cApplication* first = cApplication::Instance();
    QVERIFY(first);
    QCOMPARE(cTouchScreenApplicationInterface::Instance(), static_cast<cTouchScreenApplicationInterface*>(first));
    cApplication::CreateInstance();
    QCOMPARE(cApplication::Instance(), first);
    QCOMPARE(mTraces->CountErrors(QStringLiteral("Application already created!")), 1);
    cApplication::DeleteInstance();
    QCOMPARE(cApplication::Instance(), nullptr);
    QCOMPARE(cTouchScreenApplicationInterface::Instance(), nullptr);
}

void tst_Application::roleIsZeroWithoutASurface()
{
    cApplication application(cFileLocations::APP_TYPE_CADENZOR);
    QCOMPARE(application.GetCurrentRoleID(), UWORD(0));
}

void tst_Application::nobodyIsLoggedInWithoutASurface()
{
    cApplication application(cFileLocations::APP_TYPE_CADENZOR);
    QVERIFY(!application.GetCurrentUserProfile());
    QVERIFY(!application.GetCurrentUserPermission(USER_PERMISSION_SEL_KEYS));
}

CZ_TEST_MAIN(tst_Application)
#include "tst_Application.moc"
