#include "QZTCommon/TouchScreen/UIManagers/UISetupSwitchManager.h"
#include "RouterFixture.h"
#include "TVNet/Core/ControlProbe.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QSignalSpy>

#include <memory>

class tst_UISetupSwitchManager : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void keyWithoutOwnerReachesTheStrips_data();
    void keyWithoutOwnerReachesTheStrips();
    void ownedKeyStaysDarkAndPassesNothingOn();
    void oneModeAtATimeAndOnlyItsOwnerGivesItBack();
    void exitAsksTheOwnerOnly();
    void shortKeyMessageIsDropped();

private:
    // The surface's switch manager, linked both ways to the manager's parameter.
    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cUISetupSwitchManager> mManager;
    std::unique_ptr<cControlProbe> mSurface;
};

void tst_UISetupSwitchManager::init()
{
    mTraces = std::make_unique<cTraceCapture>();
    mRouter = std::make_unique<cRouterFixture>();
    mManager = std::make_unique<cUISetupSwitchManager>("Un TouchScreen Setup Switch Manager");
    mSurface = std::make_unique<cControlProbe>("Surface Switch Manager");
    mSurface->Subscribe(mManager->GetHandle(), cUISetupSwitchManager::P_SWITCH_STATE, 0x1000, false);
    mRouter->DeliverPending();
}

void tst_UISetupSwitchManager::cleanup()
{
    mSurface.reset();
    mManager.reset();
    mRouter.reset();
    mTraces.reset();
}

void tst_UISetupSwitchManager::keyWithoutOwnerReachesTheStrips_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("active");
    QTest::newRow("pressed") << 1 << true;
    QTest::newRow("released") << 0 << false;
    QTest::newRow("any non-zero byte") << 7 << true;
}

void tst_UISetupSwitchManager::keyWithoutOwnerReachesTheStrips()
{
    QFETCH(int, value);
    QFETCH(bool, active);
    QSignalSpy state(mManager.get(), &cUISetupSwitchManager::SetupSwitchState);
    mSurface->Send(mManager->GetHandle(), cUISetupSwitchManager::P_SWITCH_STATE, Byte(UBYTE(value)));
    mRouter->DeliverPending();
    QCOMPARE(state.count(), 1);
    QCOMPARE(state[0][0].toBool(), active);
    // Not sent back to the surface.
    QVERIFY(mSurface->Take().isEmpty());
}

void tst_UISetupSwitchManager::ownedKeyStaysDarkAndPassesNothingOn()
{
    QSignalSpy state(mManager.get(), &cUISetupSwitchManager::SetupSwitchState);
    QVERIFY(mManager->RequestSetupAccess(cUISetupSwitchManager::SETUP_MODE_SOUTH));
    QCOMPARE(state.count(), 1);
    QCOMPARE(state[0][0].toBool(), false);
    mRouter->DeliverPending();
    auto received = mSurface->Take();
    QCOMPARE(received.size(), 1);
    QCOMPARE(received[0].mData, Byte(0));

    mSurface->Send(mManager->GetHandle(), cUISetupSwitchManager::P_SWITCH_STATE, Byte(1));
    mRouter->DeliverPending();
    QCOMPARE(state.count(), 1);
    received = mSurface->Take();
    QCOMPARE(received.size(), 1);
    QCOMPARE(received[0].mData, Byte(0));
}

void tst_UISetupSwitchManager::oneModeAtATimeAndOnlyItsOwnerGivesItBack()
{
    QVERIFY(mManager->RequestSetupAccess(cUISetupSwitchManager::SETUP_MODE_EAST));
    QVERIFY(!mManager->RequestSetupAccess(cUISetupSwitchManager::SETUP_MODE_CONTEXT_MENU));
    QVERIFY(!mManager->RequestSetupAccess(cUISetupSwitchManager::SETUP_MODE_EAST));
    mManager->CancelSetupAccess(cUISetupSwitchManager::SETUP_MODE_CONTEXT_MENU);
    QCOMPARE(mTraces->CountErrors("CancelSetupAccess called for SetupMode: 4, but current mode is 1"), 1);
    QCOMPARE(mManager->GetSetupMode(), cUISetupSwitchManager::SETUP_MODE_EAST);
    mManager->CancelSetupAccess(cUISetupSwitchManager::SETUP_MODE_EAST);
    QCOMPARE(mManager->GetSetupMode(), cUISetupSwitchManager::SETUP_MODE_NONE);
    QVERIFY(mManager->RequestSetupAccess(cUISetupSwitchManager::SETUP_MODE_CONTEXT_MENU));
    QCOMPARE(mTraces->Errors().size(), 1);
}

void tst_UISetupSwitchManager::exitAsksTheOwnerOnly()
{
    QSignalSpy exit(mManager.get(), &cUISetupSwitchManager::ExitSetupState);
    mManager->ExitAnySetupState();
    QCOMPARE(exit.count(), 0);
    mManager->RequestSetupAccess(cUISetupSwitchManager::SETUP_MODE_CONTEXT_MENU);
    mManager->ExitAnySetupState();
    QCOMPARE(exit.count(), 1);
    // The owner gives the key back itself.
    QCOMPARE(mManager->GetSetupMode(), cUISetupSwitchManager::SETUP_MODE_CONTEXT_MENU);
}

void tst_UISetupSwitchManager::shortKeyMessageIsDropped()
{
    QSignalSpy state(mManager.get(), &cUISetupSwitchManager::SetupSwitchState);
    mSurface->Send(mManager->GetHandle(), cUISetupSwitchManager::P_SWITCH_STATE, QByteArray());
    mSurface->Send(mManager->GetHandle(), cUISetupSwitchManager::P_SWITCH_STATE, Byte(1));
    mRouter->DeliverPending();
    QCOMPARE(state.count(), 1);
    QCOMPARE(mTraces->CountErrors("Short parameter message dropped"), 1);
}

CZ_TEST_GUILESS_MAIN(tst_UISetupSwitchManager)
#include "tst_UISetupSwitchManager.moc"
