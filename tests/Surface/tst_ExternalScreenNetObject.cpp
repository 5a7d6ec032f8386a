#include "QZTCommon/FileLocations.h"
#include "Surface/Core/ExternalScreenNetObject.h"

#include "ReridOdo/RackTestObjects.h"
#include "RouterFixture.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QDir>
#include <QFile>
#include <memory>

// "External Screen Settings": the viewport offset and application type, their
// two files and their parameter.
class tst_ExternalScreenNetObject : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void missingFilesAreWrittenWithZero();
    void settingWritesBothFilesAndReachesTheOthers();
    void valuesOutOfRangeWriteNeitherFile_data();
    void valuesOutOfRangeWriteNeitherFile();
    void viewportFileIsReadInPixels_data();
    void viewportFileIsReadInPixels();
    void appTypeFileOutOfRangeReadsAsZero_data();
    void appTypeFileOutOfRangeReadsAsZero();
    void reloadInformsOnlyWhenAValueChanged();
    void newSubscriberGetsBothValues();

private:
    static constexpr UWORD P_SETTINGS = cExternalScreenNetObject::P_SETTINGS;

    static QByteArray ReadFile(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    static void WriteFile(const QString& path, const QByteArray& text)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }

    static QByteArray Bytes(int offset, int type) { return QByteArray(1, char(offset)) + QByteArray(1, char(type)); }

    void Create() { mObject = std::make_unique<cExternalScreenNetObject>(cExternalScreenNetObject::OBJECT_NAME); }
    void Send(cMessageRecorder& sender, UWORD method, const QByteArray& data)
    {
        sender.Send(*mObject, method, data);
        mRouter->DeliverPending();
    }
    static void RemoveFiles()
    {
        QFile::remove(cFileLocations::VGAViewportPositionPath());
        QFile::remove(cFileLocations::ExternalAppTypePath());
    }

    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cExternalScreenNetObject> mObject;
    std::unique_ptr<cMessageRecorder> mScreen;
    std::unique_ptr<cMessageRecorder> mOther;
};

void tst_ExternalScreenNetObject::init()
{
    RemoveFiles();
    mRouter = std::make_unique<cRouterFixture>();
    mTraces = std::make_unique<cTraceCapture>();
    mScreen = std::make_unique<cMessageRecorder>("Test External Screen Form");
    mOther = std::make_unique<cMessageRecorder>("Test External Screen Other");
}

void tst_ExternalScreenNetObject::cleanup()
{
    mObject.reset();
    mOther.reset();
    mScreen.reset();
    mTraces.reset();
    mRouter.reset();
    RemoveFiles();
}

void tst_ExternalScreenNetObject::missingFilesAreWrittenWithZero()
{
    Create();
    QCOMPARE(ReadFile(cFileLocations::VGAViewportPositionPath()), QByteArray("0"));
    QCOMPARE(ReadFile(cFileLocations::ExternalAppTypePath()), QByteArray("0"));
    QCOMPARE(mTraces->Errors(), QStringList());
}

void tst_ExternalScreenNetObject::settingWritesBothFilesAndReachesTheOthers()
{
    Create();
    mScreen->Subscribe(*mObject, P_SETTINGS, false);
    mOther->Subscribe(*mObject, P_SETTINGS, false);
    mRouter->DeliverPending();

    Send(*mScreen, P_SETTINGS, Bytes(2, 9));

    QCOMPARE(ReadFile(cFileLocations::VGAViewportPositionPath()), QByteArray("2048"));
    QCOMPARE(ReadFile(cFileLocations::ExternalAppTypePath()), QByteArray("9"));
    QCOMPARE(mOther->Received(P_SETTINGS), QVector<QByteArray>{Bytes(2, 9)});
    QVERIFY(mScreen->Received(P_SETTINGS).isEmpty());
    QCOMPARE(int(mObject->GetVGAViewportOffset()), 2);
    QCOMPARE(int(mObject->GetExternalAppType()), 9);

    mObject.reset();
    Create();
    QCOMPARE(int(mObject->GetVGAViewportOffset()), 2);
    QCOMPARE(int(mObject->GetExternalAppType()), 9);
}

void tst_ExternalScreenNetObject::valuesOutOfRangeWriteNeitherFile_data()
{
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<QString>("error");
    QTest::newRow("offset 3") << Bytes(3, 1) << "Unknown offset 3";
    QTest::newRow("type 11") << Bytes(1, 11) << "Unknown external app type 11";
    QTest::newRow("one byte") << QByteArray(1, 1) << "";
}

void tst_ExternalScreenNetObject::valuesOutOfRangeWriteNeitherFile()
{
    QFETCH(QByteArray, message);
    QFETCH(QString, error);
    Create();
    mOther->Subscribe(*mObject, P_SETTINGS, false);
    mRouter->DeliverPending();

    Send(*mScreen, P_SETTINGS, message);

    QCOMPARE(ReadFile(cFileLocations::VGAViewportPositionPath()), QByteArray("0"));
    QCOMPARE(ReadFile(cFileLocations::ExternalAppTypePath()), QByteArray("0"));
    QVERIFY(mOther->mReceived.isEmpty());
    QCOMPARE(mTraces->Errors().size(), 1);
    QCOMPARE(mTraces->CountErrors(error), 1);
}

void tst_ExternalScreenNetObject::viewportFileIsReadInPixels_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QString>("error");
    QTest::newRow("1024") << QByteArray("1024") << 1 << "";
    QTest::newRow("2048 and a line end") << QByteArray("2048\n") << 2 << "";
    QTest::newRow("512") << QByteArray("512") << 0 << "Unknown viewport x-offset 512";
    QTest::newRow("3072") << QByteArray("3072") << 0 << "Unknown viewport x-offset 3072";
    QTest::newRow("no number") << QByteArray("left") << 0 << "Unable to read viewport offset";
}

void tst_ExternalScreenNetObject::viewportFileIsReadInPixels()
{
    QFETCH(QByteArray, file);
    QFETCH(int, offset);
    QFETCH(QString, error);
    WriteFile(cFileLocations::VGAViewportPositionPath(), file);
    Create();
    QCOMPARE(int(mObject->GetVGAViewportOffset()), offset);
    QCOMPARE(mTraces->Errors().size(), error.isEmpty() ? 0 : 1);
    QCOMPARE(mTraces->CountErrors(error), error.isEmpty() ? 0 : 1);
}

void tst_ExternalScreenNetObject::appTypeFileOutOfRangeReadsAsZero_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("errors");
    QTest::newRow("10") << QByteArray("10") << 10 << 0;
    QTest::newRow("11") << QByteArray("11") << 0 << 1;
    QTest::newRow("-1") << QByteArray("-1") << 0 << 1;
    QTest::newRow("no number") << QByteArray("RTA") << 0 << 0;
}

void tst_ExternalScreenNetObject::appTypeFileOutOfRangeReadsAsZero()
{
    QFETCH(QByteArray, file);
    QFETCH(int, type);
    QFETCH(int, errors);
    WriteFile(cFileLocations::ExternalAppTypePath(), file);
    Create();
    QCOMPARE(int(mObject->GetExternalAppType()), type);
    QCOMPARE(mTraces->CountErrors("Unknown external app type. Using default..."), errors);
}

void tst_ExternalScreenNetObject::reloadInformsOnlyWhenAValueChanged()
{
    Create();
    Send(*mScreen, P_SETTINGS, Bytes(1, 4));
    mOther->Subscribe(*mObject, P_SETTINGS, false);
    mRouter->DeliverPending();

    mObject->ReloadVGAViewportOffsetAndAppType();
    WriteFile(cFileLocations::ExternalAppTypePath(), "7");
    mObject->ReloadVGAViewportOffsetAndAppType();
    mRouter->DeliverPending();

    QCOMPARE(mOther->Received(P_SETTINGS), QVector<QByteArray>{Bytes(1, 7)});
}

void tst_ExternalScreenNetObject::newSubscriberGetsBothValues()
{
    WriteFile(cFileLocations::VGAViewportPositionPath(), "1024");
    WriteFile(cFileLocations::ExternalAppTypePath(), "3");
    Create();
    mOther->Subscribe(*mObject, P_SETTINGS, true);
    mRouter->DeliverPending();
    QCOMPARE(mOther->Received(P_SETTINGS), QVector<QByteArray>{Bytes(1, 3)});
}

CZ_TEST_GUILESS_MAIN(tst_ExternalScreenNetObject)
#include "tst_ExternalScreenNetObject.moc"
