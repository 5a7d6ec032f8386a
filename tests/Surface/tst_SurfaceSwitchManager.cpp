#include "QZTCommon/QZTDefines.h"
#include "Surface/Core/DiagnosticModeManager.h"
#include "Surface/Core/HomeKeyManager.h"
#include "Surface/Core/RadioSwitchManager.h"
#include "Surface/Core/SurfaceHardwareDiscovery.h"
#include "Surface/Core/SurfaceSwitchManager.h"
#include "Surface/Core/SurfaceUserIdentification.h"
#include "Surface/Core/SwitchDriver.h"
#include "Surface/Core/SwitchLEDUSBDriver.h"
#include "TVNet/Core/SystemBuilder.h"

#include "RouterFixture.h"
#include "SurfaceTestControls.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QSettings>
#include <memory>

class tst_SurfaceSwitchManager : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void safesWithResetHeldIsPassedOn();
    void heldKeysStayHeldAcrossOtherKeys();
    void newSubscriberLearnsTheHeldKey();
    void releaseCurrentSwitchesReleasesEveryHeldKey();
    void homeReturnsTheGroupsToTheirFirstKey();
    void encoderFunctionKeyNeedsThePermission();

private:
    using cManager = cSurfaceSwitchManager;

    void Settle();
    void Key(UWORD method, int value);

    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cSurfaceHardwareDiscovery> mHardware;
    std::unique_ptr<cDiagnosticModeManager> mDiagnostics;
    std::unique_ptr<cSwitchLEDUSBDriver> mDriver;
    std::unique_ptr<cManager> mManager;
    std::unique_ptr<cHomeKeyManager> mHome;
    std::unique_ptr<cTestControl> mKeys;
    std::unique_ptr<cTestControl> mWatcher;
};

void tst_SurfaceSwitchManager::init()
{
    QSettings().remove(SETTINGS_CONSOLE_ID);
    mRouter = std::make_unique<cRouterFixture>(true);
    mTraces = std::make_unique<cTraceCapture>();
    mHardware = std::make_unique<cSurfaceHardwareDiscovery>(nullptr);
    mDiagnostics = std::make_unique<cDiagnosticModeManager>("Diagnostic Mode Manager", *mHardware);
    mDriver = std::make_unique<cSwitchLEDUSBDriver>(*mHardware, nullptr, false, mDiagnostics.get());
    mManager = std::make_unique<cManager>("Surface Switch Manager");
    mHome = std::make_unique<cHomeKeyManager>();
    mHome->CreateAssignments();
    mKeys = std::make_unique<cTestControl>("Test Keys", 1);
    mWatcher = std::make_unique<cTestControl>("Test Watcher", 1);
    Settle();
    for (UWORD method = cManager::P_SETUP; method <= cManager::P_FREEZE_IN_LAYERS; ++method)
    {
        mWatcher->Subscribe(*mManager, method, false);
    }
    Settle();
}

void tst_SurfaceSwitchManager::cleanup()
{
    mWatcher.reset();
    mKeys.reset();
    mHome.reset();
    mManager.reset();
    mDriver.reset();
    mDiagnostics.reset();
    mHardware.reset();
    mTraces.reset();
    mRouter.reset();
}

void tst_SurfaceSwitchManager::Settle()
{
    for (int pass = 0; pass < 100; ++pass)
    {
        mRouter->DeliverPending();
        if (mRouter->Buffered() == 0 && !gSystemBuilder->IsBusy())
        {
            return;
        }
    }
    QFAIL("the builder did not settle");
}

void tst_SurfaceSwitchManager::Key(UWORD method, int value)
{
    mKeys->Send(*mManager, method, Bytes({value}));
    mRouter->DeliverPending();
}

void tst_SurfaceSwitchManager::safesWithResetHeldIsPassedOn()
{
    Key(cManager::P_RESET, 1);
    Key(cManager::P_SAFES, 1);
    QCOMPARE(mWatcher->Received(cManager::P_RESET), QVector<QByteArray>({Bytes({1})}));
    QCOMPARE(mWatcher->Received(cManager::P_SAFES), QVector<QByteArray>({Bytes({1})}));
    QVERIFY(mManager->GetKey(cManager::P_RESET));
    QVERIFY(mManager->GetKey(cManager::P_SAFES));
}

void tst_SurfaceSwitchManager::heldKeysStayHeldAcrossOtherKeys()
{
    Key(cManager::P_COPY, 1);
    // Paste means nothing while Copy is held: it is not passed on and Copy stays held.
    Key(cManager::P_PASTE, 1);
    Key(cManager::P_PASTE, 0);
    QVERIFY(mWatcher->Received(cManager::P_PASTE).isEmpty());
    QCOMPARE(mWatcher->Received(cManager::P_COPY), QVector<QByteArray>({Bytes({1})}));
    QVERIFY(mManager->GetKey(cManager::P_COPY));

    Key(cManager::P_COPY, 0);
    QCOMPARE(mWatcher->Received(cManager::P_COPY), QVector<QByteArray>({Bytes({1}), Bytes({0})}));
    // With nothing held the next key is passed on.
    Key(cManager::P_FREEZE_IN_LAYERS, 1);
    QCOMPARE(mWatcher->Received(cManager::P_FREEZE_IN_LAYERS), QVector<QByteArray>({Bytes({1})}));
}

void tst_SurfaceSwitchManager::newSubscriberLearnsTheHeldKey()
{
    Key(cManager::P_RESET, 1);
    cTestControl late("Test Late Subscriber", 1);
    late.Subscribe(*mManager, cManager::P_RESET, true);
    late.Subscribe(*mManager, cManager::P_COPY, true);
    mRouter->DeliverPending();
    QCOMPARE(late.Last(cManager::P_RESET), Bytes({1}));
    QCOMPARE(late.Last(cManager::P_COPY), Bytes({0}));
}

void tst_SurfaceSwitchManager::releaseCurrentSwitchesReleasesEveryHeldKey()
{
    Key(cManager::P_RESET, 1);
    Key(cManager::P_FREEZE_IN_LAYERS, 1);
    mManager->ReleaseCurrentSwitches();
    mRouter->DeliverPending();
    QCOMPARE(mWatcher->Last(cManager::P_RESET), Bytes({0}));
    QCOMPARE(mWatcher->Last(cManager::P_FREEZE_IN_LAYERS), Bytes({0}));
    QVERIFY(!mManager->GetKey(cManager::P_RESET));
    // An already released key is not released twice.
    Key(cManager::P_RESET, 0);
    QCOMPARE(mWatcher->Received(cManager::P_RESET).size(), 2);
}

void tst_SurfaceSwitchManager::homeReturnsTheGroupsToTheirFirstKey()
{
    auto* view =
        static_cast<cRadioSwitchManager*>(gRegistryRouter->FindLocalObject("Control Surface View Switch Manager"));
    auto* encoder = static_cast<cRadioSwitchManager*>(
        gRegistryRouter->FindLocalObject("Control Surface Encoder Function Switch Manager"));
    QVERIFY(view && encoder);
    mKeys->Send(*view, cRadioSwitchManager::P_CURRENT, Bytes({2}));
    mKeys->Send(*encoder, cRadioSwitchManager::P_CURRENT, Bytes({3}));
    cSwitchDriver* help = mDriver->FindSwitch("Control Surface Processing Help Switch");
    QVERIFY(help);
    help->WriteSwitch(1);
    Settle();
    QCOMPARE(int(view->GetCurrent()), 2);

    mKeys->Send(*mHome, cHomeKeyManager::P_HOME_KEY, Bytes({1}));
    Settle();
    QCOMPARE(int(view->GetCurrent()), 0);
    QCOMPARE(int(encoder->GetCurrent()), 0);
    QVERIFY(!help->GetValue());
    QVERIFY(mDriver->FindSwitch("Control Surface View 01 Switch")->GetValue());
}

void tst_SurfaceSwitchManager::encoderFunctionKeyNeedsThePermission()
{
    // No user profile has arrived, so no permission is granted.
    cSurfaceUserIdentification identification(nullptr, nullptr, "");
    mDriver->SetUserIdentification(&identification);
    mWatcher->Subscribe(identification, cUserIdentification::PERMISSION_BLOCKED_PARAMETER, false);
    auto* encoder = static_cast<cRadioSwitchManager*>(
        gRegistryRouter->FindLocalObject("Control Surface Encoder Function Switch Manager"));
    QVERIFY(encoder);
    cSwitchDriver* key = mDriver->FindSwitch("Control Surface Encoder Function 03 Switch");
    QVERIFY(key);
    mRouter->DeliverPending();

    key->WriteSwitch(1); // the latching key switched itself on
    mKeys->Send(*encoder, UWORD(cRadioSwitchManager::P_FIRST_KEY + 2), Bytes({1}));
    mRouter->DeliverPending();
    QCOMPARE(mWatcher->Received(cUserIdentification::PERMISSION_BLOCKED_PARAMETER).size(), 1);
    QVERIFY(!key->GetValue());
    QCOMPARE(int(encoder->GetCurrent()), 0);
    mDriver->SetUserIdentification(nullptr);
}

CZ_TEST_MAIN(tst_SurfaceSwitchManager)
#include "tst_SurfaceSwitchManager.moc"
