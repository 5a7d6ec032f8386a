#include "QtGUIComponents/QmlBackEnds/QMLContinuousControllerBackend.h"
#include "QtGUIComponents/QmlBackEnds/QMLListBoxBackend.h"
#include "QtGUIComponents/QmlBackEnds/QQmlVariantListModel.h"
#include "RecordingBuilder.h"
#include "RouterFixture.h"
#include "TVNet/Core/ControlProbe.h"
#include "TVNet/Core/RegistryRouter.h"
#include "TestExternalControllerManager.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QSignalSpy>
#include <memory>

class tst_QmlBackEnds : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void touchesConnectThenDisconnectTheEncoder();
    void highlightRequestsFollowTheControlFlags_data();
    void highlightRequestsFollowTheControlFlags();
    void zeroValueIsThePlaceOfTheCentre_data();
    void zeroValueIsThePlaceOfTheCentre();
    void aDestroyedDriverLeavesTheBackEndInert();
    void listBoxShowsTheValueAndItsText();
    void listBoxTakesTheEncoderAsDeltas();
    void listBoxTextBeyondTheModelIsTraced();
    void withoutAManagerNothingConnects();

private:
    static UWORD HandleOf(const char* name);

    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cRecordingBuilder> mBuilder;
    std::unique_ptr<cTestExternalControllerManager> mManager;
    cControlData::cControlDataInternal mRecord{};
    cControlData::cControlDataInternal mPlainRecord{};
};

UWORD tst_QmlBackEnds::HandleOf(const char* name)
{
    const cNetObject* object = gRegistryRouter->FindLocalObject(name);
    return object ? object->GetHandle() : UWORD(0xFFFF);
}

void tst_QmlBackEnds::init()
{
    mTraces = std::make_unique<cTraceCapture>();
    mRouter = std::make_unique<cRouterFixture>();
    mBuilder = std::make_unique<cRecordingBuilder>();
    gSystemBuilder = mBuilder.get();
    mManager = std::make_unique<cTestExternalControllerManager>();
    mRecord = {mManager.get(), cControlData::CONTROL_FLAG_EXTERNAL_CONTROL, PROCESSING_SCREEN, nullptr};
    mPlainRecord = {mManager.get(), 0, PROCESSING_SCREEN, nullptr};
}

void tst_QmlBackEnds::cleanup()
{
    mManager.reset();
    gSystemBuilder = nullptr;
    mBuilder.reset();
    mRouter.reset();
    mTraces.reset();
}

void tst_QmlBackEnds::touchesConnectThenDisconnectTheEncoder()
{
    cQMLContinuousControllerBackend fader("QML Fader", cControlData(&mRecord), 0, 0xFFFF, false);
    QSignalSpy connection(&fader, &cQMLContinuousControllerBackend::ConnectionChanged);
    fader.requestToggleExternalControl();
    QVERIFY(fader.IsConnected());
    QVERIFY(fader.IsDisplayedAsConnected());
    QCOMPARE(connection.size(), 1);
    QCOMPARE(connection.at(0).at(0).toBool(), true);
    QCOMPARE(mManager->GetCurrentWidget(), &fader);
    QCOMPARE(mBuilder->Links().last(), Describe("QML Fader", 0x1000, cTestExternalControllerManager::ENCODER_NAME,
                                                0x1000, true, true, false));

    fader.requestToggleExternalControl();
    QVERIFY(!fader.IsConnected());
    QVERIFY(!fader.IsDisplayedAsConnected());
    QCOMPARE(connection.size(), 2);
    QCOMPARE(mManager->GetCurrentWidget(), nullptr);
}

void tst_QmlBackEnds::highlightRequestsFollowTheControlFlags_data()
{
    QTest::addColumn<bool>("external");
    QTest::addColumn<bool>("shown");
    QTest::newRow("may take the encoder: shows its real state") << true << false;
    QTest::newRow("may not: shows the highlight") << false << true;
}

void tst_QmlBackEnds::highlightRequestsFollowTheControlFlags()
{
    QFETCH(bool, external);
    QFETCH(bool, shown);
    cQMLContinuousControllerBackend fader("QML Fader", cControlData(external ? &mRecord : &mPlainRecord), 0, 100,
                                          false);
    QSignalSpy highlight(&fader, &cQMLContinuousControllerBackend::displayAsConnectedChanged);
    fader.requstDisplayAsConnectedToExternalControl();
    fader.requstDisplayAsConnectedToExternalControl();
    QCOMPARE(fader.IsDisplayedAsConnected(), shown);
    QCOMPARE(highlight.size(), shown ? 1 : 0);
    fader.requstDisplayAsDisconnectedFromExternalControl();
    QVERIFY(!fader.IsDisplayedAsConnected());
    // The public requests go out only for a control that may take the encoder.
    QSignalSpy toggle(&fader, &cQMLUserControl::ToggleConnection);
    fader.PublicToggleConnection();
    QCOMPARE(toggle.size(), external ? 1 : 0);
}

void tst_QmlBackEnds::zeroValueIsThePlaceOfTheCentre_data()
{
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<double>("zero");
    QTest::newRow("full range") << 0 << 0xFFFF << 0x8000 / double(0xFFFF);
    QTest::newRow("upper half") << 0x8000 << 0xFFFF << 0.0;
    QTest::newRow("lower half") << 0 << 0x8000 << 1.0;
}

void tst_QmlBackEnds::zeroValueIsThePlaceOfTheCentre()
{
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(double, zero);
    cQMLContinuousControllerBackend pan("QML Pan", cControlData(&mRecord), UWORD(minimum), UWORD(maximum), false);
    QVERIFY(qAbs(pan.zeroValue() - zero) < 1e-6);
}

void tst_QmlBackEnds::aDestroyedDriverLeavesTheBackEndInert()
{
    cQMLContinuousControllerBackend fader("QML Fader", cControlData(&mRecord), 0, 100, false);
    fader.SetNetworkValue(40);
    QCOMPARE(fader.NetworkValue(), 40);
    QVERIFY(qAbs(fader.Value() - 0.4) < 1e-6);
    fader.DestroyDriver();
    QCOMPARE(HandleOf("QML Fader"), UWORD(0xFFFF));
    QCOMPARE(fader.Value(), 0.0);
    QCOMPARE(fader.NetworkValue(), 0);
    QCOMPARE(fader.zeroValue(), 0.0);
    fader.SetValue(0.5);
    fader.Link("Mixer", 0x1000, 0, true);
    fader.requestToggleExternalControl();
    QVERIFY(mBuilder->Links().isEmpty());
    QVERIFY(!fader.IsConnected());
}

void tst_QmlBackEnds::listBoxShowsTheValueAndItsText()
{
    cQMLListBoxBackend list("QML List", {"Five", "Seven", "Nine"}, {5, 7, 9}, cControlData(&mRecord), nullptr);
    QCOMPARE(list.GetDescriptions()->count(), 3);
    QSignalSpy description(&list, &cQMLListBoxBackend::currentDescriptionChanged);
    list.setCurrentIndex(1);
    QCOMPARE(list.GetValue(), 7);
    QCOMPARE(list.GetCurrentDescription(), QStringLiteral("Seven"));
    QCOMPARE(description.size(), 1);

    // A value from the network that is not in the list.
    cControlProbe probe("Probe");
    probe.Send(HandleOf("QML List"), 0x1000, Byte(8));
    mRouter->DeliverPending();
    QCOMPARE(list.GetCurrentIndex(), -1);
    QCOMPARE(list.GetCurrentDescription(), QString());
    QCOMPARE(description.last().at(0).toString(), QString());

    list.AddItem(11, "Eleven");
    list.setValue(11);
    QCOMPARE(list.GetCurrentDescription(), QStringLiteral("Eleven"));
    list.Clear();
    QCOMPARE(list.GetDescriptions()->count(), 0);
}

void tst_QmlBackEnds::listBoxTakesTheEncoderAsDeltas()
{
    cQMLListBoxBackend list("QML List", {"Five", "Seven", "Nine"}, {5, 7, 9}, cControlData(&mRecord), nullptr);
    list.setCurrentIndex(1);
    list.requestToggleExternalControl();
    QVERIFY(list.IsConnected());
    QCOMPARE(mBuilder->Links().last(), Describe("QML List", 0x1001, cTestExternalControllerManager::ENCODER_NAME,
                                                0x1004, false, true, false));
    // The encoder's turn arrives on the delta parameter: +1 is six of the
    // 256 units between entries, so the list stays on its entry.
    cControlProbe probe("Probe");
    probe.Send(HandleOf("QML List"), 0x1001, Word(1));
    mRouter->DeliverPending();
    QCOMPARE(list.GetCurrentIndex(), 1);
    list.requestDisconnectExternalControl();
    QVERIFY(!list.IsConnected());
}

void tst_QmlBackEnds::listBoxTextBeyondTheModelIsTraced()
{
    cQMLListBoxBackend list("QML List", {"Five"}, {5, 7}, cControlData(&mRecord), nullptr);
    list.setCurrentIndex(1);
    QCOMPARE(list.GetCurrentDescription(), QString());
    QVERIFY(mTraces->CountErrors("List box index out of range") > 0);
}

void tst_QmlBackEnds::withoutAManagerNothingConnects()
{
    cControlData::cControlDataInternal record = {nullptr, cControlData::CONTROL_FLAG_EXTERNAL_CONTROL,
                                                 PROCESSING_SCREEN, nullptr};
    cQMLContinuousControllerBackend fader("QML Fader", cControlData(&record), 0, 100, false);
    fader.requestToggleExternalControl();
    QVERIFY(!fader.IsConnected());
    QVERIFY(mBuilder->Links().isEmpty());
}

CZ_TEST_MAIN(tst_QmlBackEnds)
#include "tst_QmlBackEnds.moc"
