#include "Common/Qt/NonVolatileStorageManager.h"
#include "QZTCommon/QZTDefines.h"
#include "Surface/Core/SurfaceHardwareDiscovery.h"
#include "Surface/Core/SwitchLEDUSBDriver.h"
#include "Surface/Core/TalkbackSettings.h"

#include "RouterFixture.h"
#include "SurfaceTestControls.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QSettings>
#include <QTemporaryDir>
#include <memory>

class tst_TalkbackSettings : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void freshStoreLatchesAndAChangeSurvivesARestart();
    void changeIsPassedOnToTheOtherSubscribers();
    void shortMessageIsDropped();
    void withoutTheSwitchDriverItTraces();

private:
    void Start(cSwitchLEDUSBDriver* driver);

    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cSurfaceHardwareDiscovery> mHardware;
    std::unique_ptr<cSwitchLEDUSBDriver> mDriver;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cTalkbackSettings> mSettings;
    std::unique_ptr<cTestControl> mPeer;
};

void tst_TalkbackSettings::init()
{
    mDir = std::make_unique<QTemporaryDir>();
    QVERIFY(mDir->isValid());
    mRouter = std::make_unique<cRouterFixture>();
    mTraces = std::make_unique<cTraceCapture>();
    QSettings().remove(SETTINGS_CONSOLE_ID);
    mHardware = std::make_unique<cSurfaceHardwareDiscovery>(nullptr);
    mDriver =
        std::make_unique<cSwitchLEDUSBDriver>(*mHardware, nullptr, false, nullptr, cSwitchLEDUSBDriver::IMAGES_ONLY);
    mPeer = std::make_unique<cTestControl>("Talkback Key", 1);
    Start(mDriver.get());
}

void tst_TalkbackSettings::cleanup()
{
    mSettings.reset();
    mStorage.reset();
    mPeer.reset();
    mDriver.reset();
    mHardware.reset();
    mTraces.reset();
    mRouter.reset();
    mDir.reset();
}

void tst_TalkbackSettings::Start(cSwitchLEDUSBDriver* driver)
{
    mSettings.reset();
    mStorage.reset();
    mStorage = std::make_unique<cNonVolatileStorageManager>(mDir->filePath("sram.bin"), 1024, false, true);
    mSettings = std::make_unique<cTalkbackSettings>("Talkback Settings", driver, *mStorage);
}

void tst_TalkbackSettings::freshStoreLatchesAndAChangeSurvivesARestart()
{
    QVERIFY(mSettings->GetLatching());
    mPeer->Subscribe(*mSettings, cTalkbackSettings::P_LATCHING, true);
    mRouter->DeliverPending();
    QCOMPARE(mPeer->Received(cTalkbackSettings::P_LATCHING), QVector<QByteArray>({Bytes({1})}));
    mPeer->Send(*mSettings, cTalkbackSettings::P_LATCHING, Bytes({0}));
    mRouter->DeliverPending();
    QVERIFY(!mSettings->GetLatching());
    Start(mDriver.get());
    QVERIFY(!mSettings->GetLatching());
    QCOMPARE(mTraces->Errors(), QStringList());
}

void tst_TalkbackSettings::changeIsPassedOnToTheOtherSubscribers()
{
    cTestControl screen("Talkback Screen", 1);
    screen.Subscribe(*mSettings, cTalkbackSettings::P_LATCHING, false);
    mPeer->Subscribe(*mSettings, cTalkbackSettings::P_LATCHING, false);
    mRouter->DeliverPending();
    mPeer->Send(*mSettings, cTalkbackSettings::P_LATCHING, Bytes({7}));
    mRouter->DeliverPending();
    QCOMPARE(screen.Received(cTalkbackSettings::P_LATCHING), QVector<QByteArray>({Bytes({7})}));
    QVERIFY(mPeer->Received(cTalkbackSettings::P_LATCHING).isEmpty());
    QVERIFY(mSettings->GetLatching());
}

void tst_TalkbackSettings::shortMessageIsDropped()
{
    mPeer->Send(*mSettings, cTalkbackSettings::P_LATCHING, QByteArray());
    mRouter->DeliverPending();
    QCOMPARE(mTraces->CountErrors("Short parameter message dropped"), 1);
    QVERIFY(mSettings->GetLatching());
}

void tst_TalkbackSettings::withoutTheSwitchDriverItTraces()
{
    Start(nullptr);
    QCOMPARE(mTraces->CountErrors("mSwitchLEDUSBDriver is NULL"), 1);
    mPeer->Send(*mSettings, cTalkbackSettings::P_LATCHING, Bytes({0}));
    mRouter->DeliverPending();
    QCOMPARE(mTraces->CountErrors("mSwitchLEDUSBDriver is NULL"), 2);
    QVERIFY(!mSettings->GetLatching());
}

CZ_TEST_GUILESS_MAIN(tst_TalkbackSettings)
#include "tst_TalkbackSettings.moc"
