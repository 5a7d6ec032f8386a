#include "QZTCommon/FileLocations.h"
#include "Surface/Core/DiagnosticModeManager.h"
#include "Surface/Core/PreferencesManager.h"
#include "Surface/Core/SurfaceHardwareDiscovery.h"
#include "Surface/Core/SwitchLEDUSBDriver.h"

#include "ReridOdo/RackTestObjects.h"
#include "RouterFixture.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QDir>
#include <QFile>
#include <QTextStream>
#include <memory>

namespace
{
using ePreference = cPreferencesManager::eParameter;

// The defaults as the file holds them, line 2 onwards.
const QStringList DEFAULT_LINES{"false", "false", "true", "false", "false", "true",  "true", "false", "false",
                                "false", "false", "true", "false", "false", "false", "true", "false", "false",
                                "true",  "false", "true", "false", "0",     "true",  "true", "true"};

QStringList ReadLines()
{
    QFile file(cFileLocations::PreferencesFilePath());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
    {
        return {};
    }
    return QString::fromUtf8(file.readAll()).split('\n');
}

void WriteText(const QString& text)
{
    QDir().mkpath(cFileLocations::PreferencesDirectory());
    QFile file(cFileLocations::PreferencesFilePath());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text.toUtf8());
}

QString Version6(const QStringList& values)
{
    return "6\n" + values.join('\n') + '\n';
}
} // namespace

class tst_PreferencesManager : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void emptyDataTreeIsWrittenWithTheDefaults();
    void subscriberChangeRewritesItsLineAndReachesTheOthers();
    void newSubscriberGetsTheStoredValue();
    void filesAreReadByTheirVersion_data();
    void filesAreReadByTheirVersion();
    void resetAfterAnInvalidFileIsInformed();
    void peqWidthLatchAlwaysReachesTheDriver();
    void controlBlockedIsAnnouncedEmptyAndStoresNothing();
    void shortMessageIsDropped();
    void unwritableFolderKeepsTheValuesInMemory();
    void showFileIsLoadedAndWrittenLocally();

private:
    // The last byte each recorded message of the method carried, in order.
    static QVector<int> Values(const cMessageRecorder& recorder, UWORD method)
    {
        QVector<int> values;
        for (const QByteArray& data : recorder.Received(method))
        {
            values.append(data.isEmpty() ? -1 : int(UBYTE(data[0])));
        }
        return values;
    }

    void Create() { mManager = std::make_unique<cPreferencesManager>(mSwitchLEDs.get()); }
    void Send(cMessageRecorder& sender, UWORD method, const QByteArray& data)
    {
        sender.Send(*mManager, method, data);
        mRouter->DeliverPending();
    }

    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cSurfaceHardwareDiscovery> mHardware;
    std::unique_ptr<cDiagnosticModeManager> mDiagnostics;
    std::unique_ptr<cSwitchLEDUSBDriver> mSwitchLEDs;
    std::unique_ptr<cPreferencesManager> mManager;
    std::unique_ptr<cMessageRecorder> mScreen;
    std::unique_ptr<cMessageRecorder> mSceneManager;
};

void tst_PreferencesManager::init()
{
    QDir(cFileLocations::PreferencesDirectory()).removeRecursively();
    mRouter = std::make_unique<cRouterFixture>();
    mTraces = std::make_unique<cTraceCapture>();
    mHardware = std::make_unique<cSurfaceHardwareDiscovery>(nullptr);
    mDiagnostics = std::make_unique<cDiagnosticModeManager>("Diagnostic Mode Manager", *mHardware);
    mSwitchLEDs = std::make_unique<cSwitchLEDUSBDriver>(*mHardware, nullptr, false, mDiagnostics.get());
    mScreen = std::make_unique<cMessageRecorder>("Test Preferences Screen");
    mSceneManager = std::make_unique<cMessageRecorder>("Test Preferences Scene Manager");
}

void tst_PreferencesManager::cleanup()
{
    mManager.reset();
    mSceneManager.reset();
    mScreen.reset();
    mSwitchLEDs.reset();
    mDiagnostics.reset();
    mHardware.reset();
    mTraces.reset();
    mRouter.reset();
    QDir(cFileLocations::PreferencesDirectory()).removeRecursively();
}

void tst_PreferencesManager::emptyDataTreeIsWrittenWithTheDefaults()
{
    Create();
    QCOMPARE(ReadLines(), QStringList{"6"} + DEFAULT_LINES + QStringList{""});
    QVERIFY(mManager->GetFlag(ePreference::P_SCENE_AUTO_INCREMENT));
    QVERIFY(!mManager->GetFlag(ePreference::P_SCENE_AUTO_UPDATE));
}

void tst_PreferencesManager::subscriberChangeRewritesItsLineAndReachesTheOthers()
{
    Create();
    mScreen->Subscribe(*mManager, ePreference::P_SCENE_AUTO_UPDATE, false);
    mSceneManager->Subscribe(*mManager, ePreference::P_SCENE_AUTO_UPDATE, false);
    mRouter->DeliverPending();

    Send(*mScreen, ePreference::P_SCENE_AUTO_UPDATE, QByteArray(1, 1));

    QCOMPARE(ReadLines().value(11), QString("true"));
    QCOMPARE(Values(*mSceneManager, ePreference::P_SCENE_AUTO_UPDATE), QVector<int>{1});
    QVERIFY(mScreen->Received(ePreference::P_SCENE_AUTO_UPDATE).isEmpty());
    QVERIFY(mManager->GetFlag(ePreference::P_SCENE_AUTO_UPDATE));

    // The same value again is no change: nobody hears of it.
    Send(*mScreen, ePreference::P_SCENE_AUTO_UPDATE, QByteArray(1, 1));
    Send(*mScreen, ePreference::P_SCENE_AUTO_UPDATE, QByteArray(1, 0));
    QCOMPARE(Values(*mSceneManager, ePreference::P_SCENE_AUTO_UPDATE), (QVector<int>{1, 0}));
}

void tst_PreferencesManager::newSubscriberGetsTheStoredValue()
{
    Create();
    mScreen->Subscribe(*mManager, ePreference::P_RF_DEVICE_LIST_SORT_MODE, false);
    mRouter->DeliverPending();
    Send(*mScreen, ePreference::P_RF_DEVICE_LIST_SORT_MODE, QByteArray(1, 3));
    QCOMPARE(ReadLines().value(23), QString("3"));

    mSceneManager->Subscribe(*mManager, ePreference::P_RF_DEVICE_LIST_SORT_MODE, true);
    mSceneManager->Subscribe(*mManager, ePreference::P_SCENE_AUTO_INCREMENT, true);
    mRouter->DeliverPending();
    QCOMPARE(Values(*mSceneManager, ePreference::P_RF_DEVICE_LIST_SORT_MODE), QVector<int>{3});
    QCOMPARE(Values(*mSceneManager, ePreference::P_SCENE_AUTO_INCREMENT), QVector<int>{1});
}

void tst_PreferencesManager::filesAreReadByTheirVersion_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("parameter");
    QTest::addColumn<int>("expected");
    QTest::addColumn<bool>("resetToDefaults");

    QStringList autoUpdateOn = DEFAULT_LINES;
    autoUpdateOn[10] = "true";
    QTest::newRow("version 6 value") << Version6(autoUpdateOn) << int(ePreference::P_SCENE_AUTO_UPDATE) << 1 << false;
    QStringList capitalised = autoUpdateOn;
    capitalised[10] = "True";
    QTest::newRow("True is false") << Version6(capitalised) << int(ePreference::P_SCENE_AUTO_UPDATE) << 0 << false;
    QTest::newRow("version 7") << Version6(autoUpdateOn).replace(0, 1, "7") << int(ePreference::P_SCENE_AUTO_UPDATE)
                               << 0 << true;
    QTest::newRow("twelve value lines") << "6\n" + autoUpdateOn.mid(0, 12).join('\n') + '\n'
                                        << int(ePreference::P_SCENE_AUTO_UPDATE) << 0 << true;
    QTest::newRow("empty line") << Version6(QStringList(autoUpdateOn).replaceInStrings(QRegExp("^0$"), ""))
                                << int(ePreference::P_SCENE_AUTO_UPDATE) << 0 << true;
    QStringList badNumber = autoUpdateOn;
    badNumber[22] = "many";
    QTest::newRow("bad number") << Version6(badNumber) << int(ePreference::P_SCENE_AUTO_UPDATE) << 0 << true;
    QStringList sortMode = DEFAULT_LINES;
    sortMode[22] = "258";
    QTest::newRow("number low byte") << Version6(sortMode) << int(ePreference::P_RF_DEVICE_LIST_SORT_MODE) << 2
                                     << false;
    QTest::newRow("empty file") << QString() << int(ePreference::P_SCENE_AUTO_INCREMENT) << 1 << true;

    // Version 1: 0x1000-0x1007, 0x100A-0x100D, 0x1011, 0x1012, 0x1014, 0x1015.
    const QString version1 = "1\nfalse\nfalse\nfalse\nfalse\nfalse\nfalse\nfalse\ntrue\n"
                             "false\nfalse\nfalse\nfalse\nfalse\nfalse\nfalse\nfalse\n";
    QTest::newRow("version 1 recall follows store")
        << version1 << int(ePreference::P_SCENE_RECALL_CONFIRMATION) << 1 << false;
    QTest::newRow("version 1 auto increment line")
        << version1 << int(ePreference::P_SCENE_AUTO_INCREMENT) << 0 << false;
    // Version 4: 0x1000-0x100F, 0x1011, 0x1012, 0x1014, 0x1015, 0x1017.
    const QString version4 = "4\n" + QVector<QString>(20, "false").toList().join('\n') + "\ntrue\n";
    QTest::newRow("version 4 latch") << version4 << int(ePreference::P_PEQ_WIDTH_LATCH) << 1 << false;
    QTest::newRow("version 4 keeps custom names")
        << version4 << int(ePreference::P_IO_CUSTOM_NAME_ENABLED) << 1 << false;
    QTest::newRow("version 4 keeps auto tracking")
        << version4 << int(ePreference::P_SCENE_AUTO_TRACKING_CONFIRMATION) << 1 << false;
}

void tst_PreferencesManager::filesAreReadByTheirVersion()
{
    QFETCH(QString, text);
    QFETCH(int, parameter);
    QFETCH(int, expected);
    QFETCH(bool, resetToDefaults);

    WriteText(text);
    Create();

    QCOMPARE(int(mManager->GetPreference(UWORD(parameter))), expected);
    if (!resetToDefaults)
    {
        // A readable file of an older version stays until the next write makes it version 6.
        QCOMPARE(ReadLines().value(0), text.section('\n', 0, 0));
        QVERIFY(mManager->WriteFile());
    }
    const QStringList lines = ReadLines();
    QCOMPARE(lines.value(0), QString("6"));
    QCOMPARE(lines.size(), 28);
    if (resetToDefaults)
    {
        QCOMPARE(lines.mid(1, 26), DEFAULT_LINES);
        QCOMPARE(mTraces->Events().filter("Saved preferences file invalid or missing. Resetting.").size(), 1);
    }
}

void tst_PreferencesManager::resetAfterAnInvalidFileIsInformed()
{
    Create();
    mSceneManager->Subscribe(*mManager, ePreference::P_SCENE_AUTO_UPDATE, false);
    mRouter->DeliverPending();
    QStringList autoUpdateOn = DEFAULT_LINES;
    autoUpdateOn[10] = "true";
    QString text = "6\n" + autoUpdateOn.mid(0, 15).join('\n') + '\n';
    QTextStream stream(&text);

    mManager->ReadFile(stream);
    mRouter->DeliverPending();

    // The subscriber must end with the value in force, not the one read before the reset.
    QCOMPARE(Values(*mSceneManager, ePreference::P_SCENE_AUTO_UPDATE), (QVector<int>{1, 0}));
    QVERIFY(!mManager->GetFlag(ePreference::P_SCENE_AUTO_UPDATE));
}

void tst_PreferencesManager::peqWidthLatchAlwaysReachesTheDriver()
{
    Create();
    QVERIFY(!mSwitchLEDs->GetPEQWidthSwitchDriverLatching());
    mSwitchLEDs->SetPEQWidthSwitchDriverLatching(true);
    QVERIFY(QFile::remove(cFileLocations::PreferencesFilePath()));

    Send(*mScreen, ePreference::P_PEQ_WIDTH_LATCH, QByteArray(1, 0));

    QVERIFY(!mSwitchLEDs->GetPEQWidthSwitchDriverLatching());
    QVERIFY(!QFile::exists(cFileLocations::PreferencesFilePath()));

    Send(*mScreen, ePreference::P_PEQ_WIDTH_LATCH, QByteArray(1, 1));
    QVERIFY(mSwitchLEDs->GetPEQWidthSwitchDriverLatching());
    QCOMPARE(ReadLines().value(22), QString("true"));
}

void tst_PreferencesManager::controlBlockedIsAnnouncedEmptyAndStoresNothing()
{
    Create();
    mScreen->Subscribe(*mManager, ePreference::P_CONTROL_BLOCKED, false);
    mRouter->DeliverPending();
    QVERIFY(QFile::remove(cFileLocations::PreferencesFilePath()));

    mManager->ControlBlocked();
    mRouter->DeliverPending();

    QCOMPARE(mScreen->Received(ePreference::P_CONTROL_BLOCKED), QVector<QByteArray>{QByteArray()});
    QCOMPARE(int(mManager->GetPreference(ePreference::P_CONTROL_BLOCKED)), 0);
    QVERIFY(!QFile::exists(cFileLocations::PreferencesFilePath()));
}

void tst_PreferencesManager::shortMessageIsDropped()
{
    Create();
    mSceneManager->Subscribe(*mManager, ePreference::P_SCENE_AUTO_INCREMENT, false);
    mRouter->DeliverPending();

    Send(*mScreen, ePreference::P_SCENE_AUTO_INCREMENT, QByteArray());

    QVERIFY(mManager->GetFlag(ePreference::P_SCENE_AUTO_INCREMENT));
    QCOMPARE(mTraces->Errors().filter("Short parameter message").size(), 1);
    QVERIFY(mSceneManager->Received(ePreference::P_SCENE_AUTO_INCREMENT).isEmpty());
}

void tst_PreferencesManager::unwritableFolderKeepsTheValuesInMemory()
{
    // A file where the folder should be: the folder cannot be made.
    const QString folder = QDir::cleanPath(cFileLocations::PreferencesDirectory());
    QDir().mkpath(QFileInfo(folder).path());
    {
        QFile blocker(folder);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    }
    Create();
    Send(*mScreen, ePreference::P_SCENE_GO_ON_TOUCH, QByteArray(1, 1));

    QVERIFY(mManager->GetFlag(ePreference::P_SCENE_GO_ON_TOUCH));
    QVERIFY(!mTraces->Errors().filter("Unable to create path").isEmpty());
    QVERIFY(QFile::remove(folder));
}

void tst_PreferencesManager::showFileIsLoadedAndWrittenLocally()
{
    Create();
    QStringList show = DEFAULT_LINES;
    show[21] = "true";
    QString text = Version6(show);
    QTextStream stream(&text);

    mManager->LoadFromShowFile(stream);

    QVERIFY(mSwitchLEDs->GetPEQWidthSwitchDriverLatching());
    QCOMPARE(ReadLines().mid(1, 26), show);

    // A restart reads back what the show set.
    mManager.reset();
    mSwitchLEDs->SetPEQWidthSwitchDriverLatching(false);
    Create();
    QVERIFY(mManager->GetFlag(ePreference::P_PEQ_WIDTH_LATCH));
    QVERIFY(mSwitchLEDs->GetPEQWidthSwitchDriverLatching());
}

CZ_TEST_GUILESS_MAIN(tst_PreferencesManager)
#include "tst_PreferencesManager.moc"
