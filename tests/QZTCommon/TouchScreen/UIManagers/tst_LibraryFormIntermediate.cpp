#include "QZTCommon/TouchScreen/UIManagers/LibraryFormIntermediate.h"

#include "ReridOdo/RackTestObjects.h"
#include "RouterFixture.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QSignalSpy>

#include <memory>

namespace
{
// The surface's Libraries switch: its state is parameter 0.
class cFakeLibrariesSwitch : public cMessageRecorder
{
public:
    cFakeLibrariesSwitch() : cMessageRecorder("Control Surface Libraries Switch") {}

    void Press(bool on)
    {
        cTVNetMessage message(1);
        message.SetDataBufferUBYTE(on ? 1 : 0, 0);
        message.mConnectionId = INVALID_CONNECTION_ID;
        message.mDestination = INVALID_HANDLE;
        message.mSource = mHandle;
        message.mMethod = PARAMETER_BASE;
        InformOtherObjects(message);
    }
    QVector<QByteArray> States() const { return Received(PARAMETER_BASE); }
};
} // namespace

class tst_LibraryFormIntermediate : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void disabledIntermediateTurnsAPressBack();
    void otherScreenTypesChangeNothing();
    void shownLibraryLightsTheSwitch_data();
    void shownLibraryLightsTheSwitch();
    void enabledPressReachesTheFormsAndOtherSubscribers();
    void shortSwitchMessageIsDropped();

private:
    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cFakeLibrariesSwitch> mSwitch;
    std::unique_ptr<cLibraryFormIntermediate> mIntermediate;
};

void tst_LibraryFormIntermediate::init()
{
    mTraces = std::make_unique<cTraceCapture>();
    mRouter = std::make_unique<cRouterFixture>(true);
    mSwitch = std::make_unique<cFakeLibrariesSwitch>();
    mIntermediate = std::make_unique<cLibraryFormIntermediate>();
    mRouter->DeliverPending();
    // Not synchronised: linking sends the switch nothing.
    QVERIFY(mSwitch->States().isEmpty());
}

void tst_LibraryFormIntermediate::cleanup()
{
    mIntermediate.reset();
    mSwitch.reset();
    mRouter.reset();
    mTraces.reset();
}

void tst_LibraryFormIntermediate::disabledIntermediateTurnsAPressBack()
{
    QSignalSpy status(mIntermediate.get(), &cLibraryFormIntermediate::LibrarySwitchStatusChanged);
    QSignalSpy closeHelp(mIntermediate.get(), &cLibraryFormIntermediate::LibrarySwitchToCloseHelp);
    mSwitch->Press(true);
    mRouter->DeliverPending();
    QCOMPARE(mSwitch->States(), QVector<QByteArray>{QByteArray(1, 0)});
    QCOMPARE(status.count(), 1);
    QCOMPARE(status.at(0).at(0).toBool(), false);
    QCOMPARE(closeHelp.count(), 0);
}

void tst_LibraryFormIntermediate::otherScreenTypesChangeNothing()
{
    mIntermediate->SetLibrarySwitchDisabled(SETTINGS_SCREEN, false, true);
    mIntermediate->SetLibrarySwitchDisabled(EXTERNAL_SCREEN, false, true);
    mRouter->DeliverPending();
    QVERIFY(mSwitch->States().isEmpty());
    // Still disabled: a press is turned back.
    mSwitch->Press(true);
    mRouter->DeliverPending();
    QCOMPARE(mSwitch->States(), QVector<QByteArray>{QByteArray(1, 0)});
}

void tst_LibraryFormIntermediate::shownLibraryLightsTheSwitch_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("disabled");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<int>("light");
    QTest::newRow("processing shown") << int(PROCESSING_SCREEN) << false << true << 1;
    QTest::newRow("unified shown") << int(UNIFIED_SCREEN) << false << true << 1;
    QTest::newRow("processing hidden") << int(PROCESSING_SCREEN) << false << false << 0;
    QTest::newRow("disabled though shown") << int(UNIFIED_SCREEN) << true << true << 0;
}

void tst_LibraryFormIntermediate::shownLibraryLightsTheSwitch()
{
    QFETCH(int, type);
    QFETCH(bool, disabled);
    QFETCH(bool, shown);
    QFETCH(int, light);
    mIntermediate->SetLibrarySwitchDisabled(eTouchScreenType(type), disabled, shown);
    mRouter->DeliverPending();
    QCOMPARE(mSwitch->States(), QVector<QByteArray>{QByteArray(1, char(light))});
}

void tst_LibraryFormIntermediate::enabledPressReachesTheFormsAndOtherSubscribers()
{
    cMessageRecorder other("Other Library Listener");
    other.Subscribe(*mIntermediate, PARAMETER_BASE, false);
    mIntermediate->SetLibrarySwitchDisabled(PROCESSING_SCREEN, false, false);
    mRouter->DeliverPending();
    QSignalSpy status(mIntermediate.get(), &cLibraryFormIntermediate::LibrarySwitchStatusChanged);
    QSignalSpy closeHelp(mIntermediate.get(), &cLibraryFormIntermediate::LibrarySwitchToCloseHelp);
    mSwitch->Press(true);
    mRouter->DeliverPending();
    QCOMPARE(status.count(), 1);
    QCOMPARE(status.at(0).at(0).toBool(), true);
    QCOMPARE(closeHelp.count(), 1);
    QCOMPARE(closeHelp.at(0).at(0).toBool(), true);
    // The switch's own press is not sent back to it; the listener hears both
    // the earlier "off" and the press.
    QCOMPARE(mSwitch->States(), QVector<QByteArray>{QByteArray(1, 0)});
    QCOMPARE(other.Received(PARAMETER_BASE), (QVector<QByteArray>{QByteArray(1, 0), QByteArray(1, 1)}));
}

void tst_LibraryFormIntermediate::shortSwitchMessageIsDropped()
{
    QSignalSpy status(mIntermediate.get(), &cLibraryFormIntermediate::LibrarySwitchStatusChanged);
    mSwitch->Send(*mIntermediate, PARAMETER_BASE, QByteArray());
    mSwitch->Send(*mIntermediate, cLibraryFormIntermediate::SET_SWITCH_PARAMETER, QByteArray());
    mRouter->DeliverPending();
    QCOMPARE(mTraces->CountErrors("Short parameter message dropped"), 2);
    QCOMPARE(status.count(), 0);
    QVERIFY(mSwitch->States().isEmpty());
}

CZ_TEST_GUILESS_MAIN(tst_LibraryFormIntermediate)
#include "tst_LibraryFormIntermediate.moc"
