#include "QZTCommon/QSnakeDriverBase.h"
#include "QZTCommon/QSnakeStatusManager.h"
#include "QZTCommon/QSnakeStatusManagerParent.h"

#include "RecordingBuilder.h"
#include "RouterFixture.h"
#include "TVNet/Core/TVNetMessage.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <memory>

namespace
{
// Notes what the status manager tells its parent, in order.
class cRecordingQSnakeParent : public cQSnakeStatusManagerParent
{
public:
    void QSnakeDeviceStatusChanging(eQSnakeLocation location, sQSnakeDeviceStatus& status) override
    {
        mCalls << QString("changing %1 %2").arg(location).arg(status.mProductType);
    }
    void QSnakeDeviceStatusChanged(eQSnakeLocation location, sQSnakeDeviceStatus& status) override
    {
        mCalls << QString("changed %1 %2").arg(location).arg(status.mProductType);
    }

    QStringList mCalls;
};

// Notes the hooks, and the first card each changing and changed call sees.
class cRecordingStatusManager : public cQSnakeStatusManager
{
public:
    explicit cRecordingStatusManager(cQSnakeStatusManagerParent* parent)
        : cQSnakeStatusManager(parent, MIXRACK_QSNAKE, "Recording Status Manager", NUMBER_OF_PARAMETERS)
    {
    }

    QStringList mHooks;

protected:
    void InformPresentChanged(UBYTE device) override { Note("present", device); }
    void InformBoardIdChanged(UBYTE device) override { Note("board", device); }
    void InformLinkAChanged(UBYTE device) override { Note("linkA", device); }
    void InformIOCardsChanged(UBYTE device) override { Note("cards", device); }
    void InformRedundantModeChanged(UBYTE device) override { Note("redundant", device); }
    void InformStatusChanging(UBYTE device) override { Note("changing", device); }
    void InformStatusChanged(UBYTE device) override { Note("changed", device); }

private:
    void Note(const char* hook, UBYTE device)
    {
        mHooks << QString("%1 %2 card2=%3").arg(hook).arg(device).arg(GetDeviceStatus(device).mCardID[2]);
    }
};

// A device status message as the link's network object publishes it.
cTVNetMessage StatusMessage(UBYTE device, bool present, QVector<UBYTE> cards, UBYTE productType, bool linkA = false)
{
    cTVNetMessage message(cQSnakeStatusManager::DEVICE_STATUS_MESSAGE_LENGTH);
    for (int i = 0; i < cQSnakeStatusManager::DEVICE_STATUS_MESSAGE_LENGTH; ++i)
    {
        message.SetDataBufferUBYTE(0, i);
    }
    message.mMethod = UWORD(cQSnakeStatusManager::FIRST_DEVICE_STATUS_METHOD + device);
    message.SetDataBufferUBYTE(device, 0);
    message.SetDataBufferUBYTE(present ? 1 : 0, 9);
    message.SetDataBufferUBYTE(present ? 0x04 : 0xFF, 10);
    message.SetDataBufferUBYTE(linkA ? 1 : 0, 18);
    for (int card = 0; card < cards.size(); ++card)
    {
        message.SetDataBufferUBYTE(cards[card], 22 + card);
    }
    message.SetDataBufferUBYTE(productType, 31);
    return message;
}
} // namespace

class tst_QSnakeStatusManager : public QObject
{
    Q_OBJECT

private slots:
    void init() { mRouter = std::make_unique<cRouterFixture>(); }
    void cleanup() { mRouter.reset(); }

    void sourcesBelongToTheirLinkLocation_data()
    {
        QTest::addColumn<int>("location");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("number");
        QTest::addColumn<bool>("belongs");
        QTest::newRow("rack link 1") << int(cQSnakeStatusManager::MIXRACK_QSNAKE) << int(SOURCE_QSNAKE_1_INPUT) << 3
                                     << true;
        QTest::newRow("rack link 2") << int(cQSnakeStatusManager::MIXRACK_QSNAKE) << int(SOURCE_QSNAKE_2_INPUT) << 3
                                     << true;
        QTest::newRow("rack input") << int(cQSnakeStatusManager::MIXRACK_QSNAKE) << int(SOURCE_RERIDODO_INPUT) << 3
                                    << false;
        QTest::newRow("slot 1") << int(cQSnakeStatusManager::MIXRACK_PORTB_1) << int(SOURCE_IO_MODULE_1_INPUT) << 3
                                << true;
        QTest::newRow("slot 3") << int(cQSnakeStatusManager::MIXRACK_PORTB_3) << int(SOURCE_IO_MODULE_3_INPUT) << 3
                                << true;
        QTest::newRow("another slot") << int(cQSnakeStatusManager::MIXRACK_PORTB_2) << int(SOURCE_IO_MODULE_3_INPUT)
                                      << 3 << false;
        // The surface's own sockets, numbered as on its gigabit port.
        QTest::newRow("surface local input")
            << int(cQSnakeStatusManager::SURFACE_QSNAKE) << int(SOURCE_GVNX_INPUT) << 3 << false;
        QTest::newRow("surface link first")
            << int(cQSnakeStatusManager::SURFACE_QSNAKE) << int(SOURCE_GVNX_INPUT) << 12 << true;
        QTest::newRow("surface link last")
            << int(cQSnakeStatusManager::SURFACE_QSNAKE) << int(SOURCE_GVNX_INPUT) << 43 << true;
        QTest::newRow("surface link, rack numbering")
            << int(cQSnakeStatusManager::SURFACE_QSNAKE) << int(SOURCE_RERIDODO_INPUT) << 12 << false;
        QTest::newRow("surface slot 4 first")
            << int(cQSnakeStatusManager::SURFACE_PORTB_1) << int(SOURCE_GVNX_INPUT) << 44 << true;
        QTest::newRow("surface slot 4 last")
            << int(cQSnakeStatusManager::SURFACE_PORTB_1) << int(SOURCE_GVNX_INPUT) << 171 << true;
        QTest::newRow("surface slot 4, a slot 5 socket")
            << int(cQSnakeStatusManager::SURFACE_PORTB_1) << int(SOURCE_GVNX_INPUT) << 172 << false;
        QTest::newRow("surface slot 5 first")
            << int(cQSnakeStatusManager::SURFACE_PORTB_2) << int(SOURCE_GVNX_INPUT) << 172 << true;
        QTest::newRow("surface slot 5 last")
            << int(cQSnakeStatusManager::SURFACE_PORTB_2) << int(SOURCE_GVNX_INPUT) << 299 << true;
        QTest::newRow("surface USB") << int(cQSnakeStatusManager::SURFACE_PORTB_2) << int(SOURCE_GVNX_INPUT) << 300
                                     << false;
    }
    void sourcesBelongToTheirLinkLocation()
    {
        QFETCH(int, location);
        QFETCH(int, type);
        QFETCH(int, number);
        QFETCH(bool, belongs);
        const sAudioSource source{eAudioSourceType(type), UWORD(number)};
        QCOMPARE(cQSnakeStatusManager::IsAudioSourcedFromQSnakeLocation(eQSnakeLocation(location), source), belongs);
    }

    void deviceStatusReachesTheParentChangingThenChanged()
    {
        cRecordingQSnakeParent parent;
        cQSnakeStatusManager manager(&parent, cQSnakeStatusManager::MIXRACK_PORTB_2, "Status Under Test",
                                     cQSnakeStatusManager::NUMBER_OF_PARAMETERS);
        sQSnakeDeviceStatus status;
        status.mProductType = cQSnakeStatusManager::EX168;
        manager.ReportDeviceStatus(status);
        QCOMPARE(parent.mCalls, QStringList({"changing 2 1", "changed 2 1"}));
    }

    void aLinkAChangeCallsOnlyItsHook()
    {
        cRecordingQSnakeParent parent;
        cRecordingStatusManager manager(&parent);
        cTVNetMessage message = StatusMessage(3, false, {}, cQSnakeStatusManager::NO_AUDIO_RACK, true);
        manager.EntrypointMessage(message);
        QCOMPARE(manager.mHooks, QStringList({"linkA 3 card2=0"}));
        QVERIFY(parent.mCalls.isEmpty());
    }

    void aCardChangeIsWrappedWithTheOldCardsSeenFirst()
    {
        cRecordingQSnakeParent parent;
        cRecordingStatusManager manager(&parent);
        cTVNetMessage message = StatusMessage(2, true, {1, 1, 3, 0}, cQSnakeStatusManager::EX32);
        manager.EntrypointMessage(message);
        manager.mHooks.clear();
        parent.mCalls.clear();
        message = StatusMessage(2, true, {1, 1, 7, 0}, cQSnakeStatusManager::EX32);
        manager.EntrypointMessage(message);
        QCOMPARE(manager.mHooks, QStringList({"changing 2 card2=3", "cards 2 card2=7", "changed 2 card2=7"}));
        QCOMPARE(parent.mCalls, QStringList({"changing 0 0", "changed 0 0"}));
        QCOMPARE(manager.GetAudioRackProductType(2), cQSnakeStatusManager::EX32);
    }

    void withoutAParentNoChangeIsWrapped()
    {
        cRecordingStatusManager manager(nullptr);
        cTVNetMessage message = StatusMessage(1, true, {9}, cQSnakeStatusManager::EX168);
        manager.EntrypointMessage(message);
        QVERIFY(manager.mHooks.filter("chang").isEmpty());
        QVERIFY(manager.mHooks.contains("present 1 card2=0"));
    }

    void aShortStatusMessageIsDropped()
    {
        cTraceCapture traces;
        cRecordingQSnakeParent parent;
        cRecordingStatusManager manager(&parent);
        cTVNetMessage message = StatusMessage(4, true, {1}, cQSnakeStatusManager::EX32);
        message.SetLength(31);
        manager.EntrypointMessage(message);
        QVERIFY(manager.mHooks.isEmpty());
        QVERIFY(parent.mCalls.isEmpty());
        QCOMPARE(manager.GetAudioRackProductType(4), cQSnakeStatusManager::NO_AUDIO_RACK);
        QCOMPARE(traces.CountErrors("too short"), 1);
    }

    void absentDevicesReportNoProduct()
    {
        cTraceCapture traces;
        cRecordingStatusManager manager(nullptr);
        QCOMPARE(manager.GetAudioRackProductType(0), cQSnakeStatusManager::NO_AUDIO_RACK);
        QCOMPARE(manager.GetDeviceStatus(9).mBoardId, UBYTE(0xFF));
        QCOMPARE(manager.GetAudioRackProductType(10), cQSnakeStatusManager::NO_AUDIO_RACK);
        QCOMPARE(traces.CountErrors("Unknown Device 10"), 1);
    }

    // The engine's link without devices: each position answers a new
    // subscriber that nothing is there, and passes statuses on.
    void anEngineLinkWithoutDevicesAnswersAbsent()
    {
        cTraceCapture traces;
        cQSnakeDriverBase engine("Reridodo QSnake NetObject");
        cRecordingStatusManager manager(nullptr);
        cTVNetMessage present = StatusMessage(3, true, {1}, 1);
        manager.EntrypointMessage(present);
        QVERIFY(manager.GetDeviceStatus(3).mPresent);
        manager.mHooks.clear();

        engine.UpdateNewObject(LOCAL_CONNECTION_ID, manager.GetHandle(), 0x1003, 0x1018);
        mRouter->DeliverPending();

        QVERIFY(!manager.GetDeviceStatus(3).mPresent);
        QCOMPARE(manager.GetDeviceStatus(3).mBoardId, UBYTE(0xFF));
        QVERIFY(manager.mHooks.filter("present 3").size() == 1);
        QCOMPARE(traces.Errors(), QStringList());
    }

    void statusLinksAreMadeToTheNamedObject()
    {
        cRecordingBuilder builder;
        cSystemBuilder* previous = gSystemBuilder;
        gSystemBuilder = &builder;
        cRecordingStatusManager manager(nullptr);
        manager.CreateAssignments("host/Reridodo QSnake NetObject");
        gSystemBuilder = previous;
        const QStringList links = builder.Links();
        QCOMPARE(links.size(), 10);
        QCOMPARE(links.first(), Describe("host/Reridodo QSnake NetObject", 0x1015, "Recording Status Manager", 0x1000,
                                         true, false, false));
        QCOMPARE(links.last(), Describe("host/Reridodo QSnake NetObject", 0x101E, "Recording Status Manager", 0x1009,
                                        true, false, false));
    }

    void deviceTableRows_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("cards");
        QTest::addColumn<int>("inputs");
        QTest::addColumn<int>("outputs");
        QTest::addColumn<int>("perCard");
        QTest::addColumn<bool>("localIO");
        QTest::newRow("EX32") << 0 << "EX-32 Proto" << 4 << 32 << 32 << 8 << true;
        QTest::newRow("EX168") << 1 << "EX-1608" << 2 << 16 << 8 << 8 << true;
        QTest::newRow("EX164") << 2 << "EX-1604W" << 2 << 16 << 4 << 8 << true;
        QTest::newRow("hub") << 3 << "EX Hub Proto" << 0 << 128 << 128 << 0 << false;
        QTest::newRow("HX4816") << 4 << "HX-4816" << 4 << 48 << 16 << 12 << true;
        QTest::newRow("EX012") << 5 << "EX-012" << 1 << 0 << 16 << 0 << true;
        QTest::newRow("Y-1608") << 6 << "Y-1608" << 2 << 16 << 8 << 8 << true;
        QTest::newRow("Y-1604") << 7 << "Y-1604W" << 2 << 16 << 4 << 8 << true;
        QTest::newRow("Ystar") << 8 << "Ystar" << 0 << 128 << 128 << 0 << false;
    }
    void deviceTableRows()
    {
        QFETCH(int, type);
        const auto product = cQSnakeStatusManager::eAudioRackProductType(type);
        const sAudioRackDevice* row = cQSnakeStatusManager::GetAudioRackDevice(product);
        QVERIFY(row != nullptr);
        QTEST(QString(row->mName), "name");
        QTEST(int(row->mNumberOfIOCards), "cards");
        QTEST(int(row->mInputs), "inputs");
        QTEST(int(row->mOutputs), "outputs");
        QCOMPARE(int(row->mProductType), type);
        QTEST(int(cQSnakeStatusManager::GetNumberOfInputsPerCard(product)), "perCard");
        QTEST(cQSnakeStatusManager::HasLocalIO(product), "localIO");
    }

    void unknownTypesAndDevicesGiveNeutralAnswers()
    {
        cTraceCapture traces;
        QVERIFY(cQSnakeStatusManager::GetAudioRackDevice(cQSnakeStatusManager::NO_AUDIO_RACK) == nullptr);
        QCOMPARE(traces.Errors().size(), 0);
        QVERIFY(cQSnakeStatusManager::GetAudioRackDevice(cQSnakeStatusManager::eAudioRackProductType(12)) == nullptr);
        QCOMPARE(traces.CountErrors("Unhandled eAudioRackProductType 12"), 1);
        QCOMPARE(int(cQSnakeStatusManager::GetQSnakeDeviceIDFromDevice(cQSnakeStatusManager::eQSnakeDevice(7))), 7);
        QCOMPARE(int(cQSnakeStatusManager::GetQSnakeDeviceIDFromDevice(cQSnakeStatusManager::eQSnakeDevice(11))), 0);
        QCOMPARE(traces.CountErrors("Unknown Device 11"), 1);
        QCOMPARE(int(cQSnakeStatusManager::GetQSnakeDeviceFromDeviceID(9)), 9);
        QCOMPARE(cQSnakeStatusManager::GetQSnakeDeviceFromDeviceID(10), cQSnakeStatusManager::NO_QSNAKE_DEVICE);
        QCOMPARE(traces.CountErrors("Unknown Device ID 10"), 1);
    }

private:
    std::unique_ptr<cRouterFixture> mRouter;
};

CZ_TEST_GUILESS_MAIN(tst_QSnakeStatusManager)
#include "tst_QSnakeStatusManager.moc"
