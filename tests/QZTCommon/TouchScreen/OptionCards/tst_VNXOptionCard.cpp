#include "QZTCommon/SurfaceDiscovery.h"
#include "QZTCommon/TouchScreen/OptionCards/VNXOptionCard.h"

#include "OptionCardTestObjects.h"
#include "QuietApplications.h"
#include "RecordingBuilder.h"
#include "RouterFixture.h"
#include "TVNet/Core/LinkCommandQueue.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QSignalSpy>

#include <memory>

Q_DECLARE_METATYPE(eVNXMode)

namespace
{
constexpr UWORD STATUS_REDUNDANCY = cVNXOptionCard::STATUS_REDUNDANCY_PARAMETER;
constexpr UWORD STATUS_ROUTING = cVNXOptionCard::STATUS_ROUTING_PARAMETER;
constexpr UWORD MODE = cVNXOptionCard::M_VNX_OPTION_CARD_MODE;
} // namespace

// The audio-network card model against a stand-in card status object of the
// rack, with a stand-in form subscribed to the card's mode.
class tst_VNXOptionCard : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void newCardFollowsTheStatusObjectAtOnce();
    void settingsFromTheStatusObjectSelectTheMode_data();
    void settingsFromTheStatusObjectSelectTheMode();
    void modeByteSetsBothSettings_data();
    void modeByteSetsBothSettings();
    void modeByteOutsideTheTableIsDropped_data();
    void modeByteOutsideTheTableIsDropped();
    void shortMessagesAreDropped_data();
    void shortMessagesAreDropped();
    void newSubscriberOfTheModeGetsItAndTheSettingsAreNotSynced();
    void modeTableRowsAreFixed();
    void surfaceCardLinksTheSurfacesStatusObject();

private:
    // Status values before the card links: redundancy, routing.
    void Build(UBYTE redundancy, UBYTE routing);
    void SendToCard(UWORD method, const QByteArray& bytes);
    QList<int> ModesSeenByForm() const;

    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cFakeCardStatusObject> mStatus;
    std::unique_ptr<cFakeCardStatusObject> mForm;
    std::unique_ptr<cVNXOptionCard> mCard;
};

void tst_VNXOptionCard::init()
{
    qRegisterMetaType<eVNXMode>("eVNXMode");
    mTraces = std::make_unique<cTraceCapture>();
    mRouter = std::make_unique<cRouterFixture>(true);
    mStatus = std::make_unique<cFakeCardStatusObject>("VNX Option Card Status. Option Card, 01", 5);
    mForm = std::make_unique<cFakeCardStatusObject>("VNX Mode Form", 1);
}

void tst_VNXOptionCard::cleanup()
{
    mCard.reset();
    mForm.reset();
    mStatus.reset();
    cSurfaceDiscovery::DeleteInstance();
    mRouter.reset();
    mTraces.reset();
}

void tst_VNXOptionCard::Build(UBYTE redundancy, UBYTE routing)
{
    mStatus->mValues[3] = char(redundancy);
    mStatus->mValues[4] = char(routing);
    mCard = std::make_unique<cVNXOptionCard>(0, "VNX Option Card, Port 1");
    QueueLinkCommand(mCard->GetName(), MODE, mForm->GetName(), PARAMETER_BASE, false, false, false);
    mRouter->DeliverPending();
    mStatus->mReceived.clear();
    mForm->mReceived.clear();
}

void tst_VNXOptionCard::SendToCard(UWORD method, const QByteArray& bytes)
{
    cTVNetMessage message(UWORD(bytes.size()));
    for (int i = 0; i < bytes.size(); ++i)
    {
        message.SetDataBufferUBYTE(UBYTE(bytes[i]), UWORD(i));
    }
    message.mConnectionId = LOCAL_CONNECTION_ID;
    message.mDestination = mCard->GetHandle();
    message.mSource = mForm->GetHandle();
    message.mMethod = method;
    SyscallSendMessage(message);
    mRouter->DeliverPending();
}

QList<int> tst_VNXOptionCard::ModesSeenByForm() const
{
    QList<int> modes;
    for (const auto& received : mForm->mReceived)
    {
        modes += received.second;
    }
    return modes;
}

void tst_VNXOptionCard::newCardFollowsTheStatusObjectAtOnce()
{
    Build(1, 0);
    QCOMPARE(mCard->GetType(), VNX_OPTION_CARD);
    QCOMPARE(mCard->GetNumberOfParameters(), UWORD(3));
    QCOMPARE(mCard->GetMode(), VNX_MODE_REDUNDANCY_ON);
    QVERIFY(mCard->GetRedundancy());
    QCOMPARE(mCard->GetRouting(), UBYTE(0));
}

void tst_VNXOptionCard::settingsFromTheStatusObjectSelectTheMode_data()
{
    QTest::addColumn<int>("redundancy");
    QTest::addColumn<int>("routing");
    QTest::addColumn<int>("method");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QList<int>>("informed");
    QTest::newRow("mode 0, redundancy off -> mode 1") << 1 << 0 << int(STATUS_REDUNDANCY) << 0 << 1 << QList<int>{1};
    QTest::newRow("mode 1, routing 1 -> mode 2") << 0 << 0 << int(STATUS_ROUTING) << 1 << 2 << QList<int>{2};
    QTest::newRow("mode 2, redundancy on with routing 1 matches no row")
        << 0 << 1 << int(STATUS_REDUNDANCY) << 1 << 2 << QList<int>{};
    // A setting that makes the same mode again still tells everyone.
    QTest::newRow("mode 0, redundancy on again") << 1 << 0 << int(STATUS_REDUNDANCY) << 1 << 0 << QList<int>{0};
    QTest::newRow("any non-zero byte is on") << 0 << 0 << int(STATUS_REDUNDANCY) << 7 << 0 << QList<int>{0};
}

void tst_VNXOptionCard::settingsFromTheStatusObjectSelectTheMode()
{
    QFETCH(int, redundancy);
    QFETCH(int, routing);
    QFETCH(int, method);
    QFETCH(int, value);
    QFETCH(QList<int>, informed);
    Build(UBYTE(redundancy), UBYTE(routing));
    QSignalSpy changed(mCard.get(), &cVNXOptionCard::ModeChanged);
    mStatus->Publish(UWORD(method), UBYTE(value));
    mRouter->DeliverPending();
    QTEST(int(mCard->GetMode()), "mode");
    QCOMPARE(ModesSeenByForm(), informed);
    QCOMPARE(changed.count(), informed.size());
    // The status object made the change; nothing goes back to it.
    QVERIFY(mStatus->mReceived.isEmpty());
}

void tst_VNXOptionCard::modeByteSetsBothSettings_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("redundancy");
    QTest::addColumn<int>("routing");
    QTest::newRow("0") << 0 << 1 << 0;
    QTest::newRow("1") << 1 << 0 << 0;
    QTest::newRow("2") << 2 << 0 << 1;
}

void tst_VNXOptionCard::modeByteSetsBothSettings()
{
    QFETCH(int, mode);
    QFETCH(int, redundancy);
    QFETCH(int, routing);
    Build(0, 1);
    QSignalSpy changed(mCard.get(), &cVNXOptionCard::ModeChanged);
    SendToCard(MODE, QByteArray(1, char(mode)));
    QCOMPARE(int(mCard->GetMode()), mode);
    QCOMPARE(int(mCard->GetRedundancy()), redundancy);
    QCOMPARE(int(mCard->GetRouting()), routing);
    const QList<QPair<UWORD, int>> expected{{STATUS_REDUNDANCY, redundancy}, {STATUS_ROUTING, routing}};
    QCOMPARE(mStatus->mReceived, expected);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).value<eVNXMode>(), eVNXMode(mode));
}

void tst_VNXOptionCard::modeByteOutsideTheTableIsDropped_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("3") << 3;
    QTest::newRow("255") << 255;
}

void tst_VNXOptionCard::modeByteOutsideTheTableIsDropped()
{
    QFETCH(int, mode);
    Build(1, 0);
    QSignalSpy changed(mCard.get(), &cVNXOptionCard::ModeChanged);
    SendToCard(MODE, QByteArray(1, char(mode)));
    QCOMPARE(mTraces->CountErrors(QStringLiteral("VNX mode %1 dropped").arg(mode)), 1);
    QCOMPARE(mCard->GetMode(), VNX_MODE_REDUNDANCY_ON);
    QVERIFY(mCard->GetRedundancy());
    QCOMPARE(mCard->GetRouting(), UBYTE(0));
    QVERIFY(mStatus->mReceived.isEmpty());
    QCOMPARE(changed.count(), 0);
    // The card still takes a good byte after a bad one.
    SendToCard(MODE, QByteArray(1, char(1)));
    QCOMPARE(mCard->GetMode(), VNX_MODE_REDUNDANCY_OFF_LINK_1);
}

void tst_VNXOptionCard::shortMessagesAreDropped_data()
{
    QTest::addColumn<int>("method");
    QTest::newRow("redundancy") << int(cVNXOptionCard::M_VNX_OPTION_CARD_ENABLE_REDUNDANT);
    QTest::newRow("routing") << int(cVNXOptionCard::M_VNX_OPTION_CARD_INPUT_ROUTING_MODE);
    QTest::newRow("mode") << int(MODE);
}

void tst_VNXOptionCard::shortMessagesAreDropped()
{
    QFETCH(int, method);
    Build(1, 0);
    QSignalSpy changed(mCard.get(), &cVNXOptionCard::ModeChanged);
    SendToCard(UWORD(method), QByteArray());
    QVERIFY(!mTraces->Errors().isEmpty());
    QCOMPARE(mCard->GetMode(), VNX_MODE_REDUNDANCY_ON);
    QVERIFY(mCard->GetRedundancy());
    QCOMPARE(changed.count(), 0);
    QVERIFY(mStatus->mReceived.isEmpty());
    QVERIFY(mForm->mReceived.isEmpty());
}

void tst_VNXOptionCard::newSubscriberOfTheModeGetsItAndTheSettingsAreNotSynced()
{
    Build(0, 0);
    cFakeCardStatusObject late("Late VNX Mode Form", 1);
    QueueLinkCommand(mCard->GetName(), MODE, late.GetName(), PARAMETER_BASE, false, true, false);
    mRouter->DeliverPending();
    const QList<QPair<UWORD, int>> expected{{PARAMETER_BASE, 1}};
    QCOMPARE(late.mReceived, expected);

    mCard->UpdateNewObject(LOCAL_CONNECTION_ID, late.GetHandle(), PARAMETER_BASE,
                           cVNXOptionCard::M_VNX_OPTION_CARD_ENABLE_REDUNDANT);
    mCard->UpdateNewObject(LOCAL_CONNECTION_ID, late.GetHandle(), PARAMETER_BASE,
                           cVNXOptionCard::M_VNX_OPTION_CARD_INPUT_ROUTING_MODE);
    QCOMPARE(mRouter->Buffered(), ULONG(0));
    QCOMPARE(mTraces->CountErrors("Cannot sync to source on M_VNX_OPTION_CARD_ENABLE_REDUNDANT"), 1);
    QCOMPARE(mTraces->CountErrors("Cannot sync to source on M_VNX_OPTION_CARD_INPUT_ROUTING_MODE"), 1);
}

void tst_VNXOptionCard::modeTableRowsAreFixed()
{
    Build(1, 0);
    const sVNXModeInfo current = mCard->GetCurrentModeInfo();
    QCOMPARE(current.mMode, VNX_MODE_REDUNDANCY_ON);
    QCOMPARE(current.mName, QStringLiteral("1- Redundancy On"));
    QVERIFY(current.mDescription.startsWith(QStringLiteral("Used for two cable redundant backup\nAuto switches")));
    const sVNXModeInfo split = cVNXOptionCard::GetModeInfo(VNX_MODE_REDUNDANCY_OFF_SPLIT);
    QCOMPARE(split.mName, QStringLiteral("3- Redundancy Off: In1-32 Link1, 33-64 Link2"));
    QVERIFY(!split.mRedundancy);
    QCOMPARE(split.mRouting, UBYTE(1));
    const sVNXModeInfo link1 = cVNXOptionCard::GetModeInfo(VNX_MODE_REDUNDANCY_OFF_LINK_1);
    QCOMPARE(link1.mName, QStringLiteral("2- Redundancy Off: In1-64 from Link1"));
    QVERIFY(link1.mDescription.endsWith(QStringLiteral("\n- Daisy chain 64 outputs to another VNX card")));
}

void tst_VNXOptionCard::surfaceCardLinksTheSurfacesStatusObject()
{
    cQuietSurfaceApplication application;
    cSurfaceDiscovery::Instance()->Connect("Surface1", &application);
    cRecordingBuilder builder;
    cSystemBuilder* previous = gSystemBuilder;
    gSystemBuilder = &builder;
    {
        const cVNXOptionCard surfaceCard(3, "VNX Option Card, Port 4");
        QCOMPARE(surfaceCard.GetMode(), VNX_MODE_REDUNDANCY_OFF_SPLIT);
        const cVNXOptionCard rackCard(1, "VNX Option Card, Port 2");
    }
    gSystemBuilder = previous;
    const QStringList expected{
        "Surface1/VNX Option Card Status. Option Card, 04 0x1003 -> VNX Option Card, Port 4 0x1000 sync two-way",
        "Surface1/VNX Option Card Status. Option Card, 04 0x1004 -> VNX Option Card, Port 4 0x1001 sync two-way",
        "VNX Option Card Status. Option Card, 02 0x1003 -> VNX Option Card, Port 2 0x1000 sync two-way",
        "VNX Option Card Status. Option Card, 02 0x1004 -> VNX Option Card, Port 2 0x1001 sync two-way",
    };
    QCOMPARE(builder.Links(), expected);
}

CZ_TEST_GUILESS_MAIN(tst_VNXOptionCard)
#include "tst_VNXOptionCard.moc"
