#include "QZTCommon/TouchScreen/QSnakeDeviceStatus.h"
#include "QZTCommon/TouchScreen/TouchScreenQSnakeStatusManager.h"
#include "QZTCommon/TouchScreen/UIManagers/SocketManager.h"
#include "TVNet/Core/TVNetMessage.h"

#include "RecordingBuilder.h"
#include "RouterFixture.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QSignalSpy>

#include <memory>

namespace
{
const QList<cSocket::eSocketLocation> RACK_LINK = {cSocket::LOC_MIXRACK_Q_SNAKE_12, cSocket::LOC_MIXRACK_Q_SNAKE_34};

struct sDeviceReport
{
    UBYTE mDevice;
    bool mPresent;
    QVector<UBYTE> mCards;
    UBYTE mProductType;
    UBYTE mInputStart = 0;
    UBYTE mOutputStart = 0;
};

cTVNetMessage RedundancyMessage(int length, UBYTE state)
{
    cTVNetMessage message{UWORD(length)};
    message.mMethod = cTouchScreenQSnakeStatusManager::REDUNDANCY_METHOD;
    message.SetDataBufferUBYTE(state, 0);
    return message;
}

// Counts every change the status manager could make to a socket.
int CountSocketChanges(const QList<cSocket*>& sockets, QList<std::shared_ptr<QSignalSpy>>& spies)
{
    if (spies.isEmpty())
    {
        for (cSocket* socket : sockets)
        {
            spies << std::make_shared<QSignalSpy>(socket, &cSocket::ExistsChanged)
                  << std::make_shared<QSignalSpy>(socket, &cSocket::OtherTypeFittedChanged)
                  << std::make_shared<QSignalSpy>(socket, &cSocket::SlotTypeChanged);
        }
    }
    int count = 0;
    for (const auto& spy : spies)
    {
        count += spy->count();
    }
    return count;
}
} // namespace

class tst_TouchScreenQSnakeStatusManager : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        mTraces = std::make_unique<cTraceCapture>();
        mRouter = std::make_unique<cRouterFixture>();
        mSockets = std::make_unique<cSocketManager>(nullptr, nullptr);
        mManager = std::make_unique<cTouchScreenQSnakeStatusManager>(nullptr, cQSnakeStatusManager::MIXRACK_QSNAKE,
                                                                     "TouchScreen ReridOdo QSnake Status Manager",
                                                                     RACK_LINK, mSockets.get());
    }
    void cleanup()
    {
        mManager.reset();
        mSockets.reset();
        mRouter.reset();
        mTraces.reset();
    }

    void theSocketListRunsLocationByLocation()
    {
        const QList<cSocket*> inputs = mManager->GetSockets(cSocket::Input);
        QCOMPARE(inputs.size(), 64);
        QCOMPARE(inputs[32], mSockets->GetSockets(cSocket::LOC_MIXRACK_Q_SNAKE_34, cSocket::Input).first());
        QCOMPARE(mManager->GetSockets(cSocket::Output).size(), 64);
    }

    // Card slot 0 holds an analogue input card, slot 1 a digital output card:
    // each half of the device's range shows which card it sits on.
    void anEX168TakesItsSocketRangeCardByCard()
    {
        const QList<cSocket*> inputs = mManager->GetSockets(cSocket::Input);
        const QList<cSocket*> outputs = mManager->GetSockets(cSocket::Output);
        const QString outside = States({inputs[15], inputs[32], outputs[8]});
        Report({0, true, {1, 4, 0, 0}, cQSnakeStatusManager::EX168, 16, 0});
        QTRY_COMPARE(inputs[16]->GetSlotType(), cSocket::QSnakeInputSlot);
        for (int k = 16; k < 24; ++k)
        {
            QVERIFY(inputs[k]->Exists());
            QCOMPARE(inputs[k]->GetSlotType(), cSocket::QSnakeInputSlot);
        }
        for (int k = 24; k < 32; ++k)
        {
            QVERIFY(!inputs[k]->Exists());
            QVERIFY(inputs[k]->IsOtherTypeFitted());
        }
        for (int k = 0; k < 4; ++k)
        {
            QVERIFY(outputs[k]->IsOtherTypeFitted());
        }
        for (int k = 4; k < 8; ++k)
        {
            QVERIFY(outputs[k]->Exists());
            QCOMPARE(outputs[k]->GetSocketType(), cSocket::SOCKET_AES);
        }
        QCOMPARE(States({inputs[15], inputs[32], outputs[8]}), outside);
    }

    void aDeviceThatGoesLeavesItsOldRange()
    {
        const QList<cSocket*> inputs = mManager->GetSockets(cSocket::Input);
        const QString outside = States({inputs[0]});
        Report({0, true, {1, 1, 0, 0}, cQSnakeStatusManager::EX168, 16, 0});
        QTRY_COMPARE(inputs[31]->GetSlotType(), cSocket::QSnakeInputSlot);
        // The record forgets the range with the device: only the old range
        // read before the change can reach these sockets.
        Report({0, false, {}, cQSnakeStatusManager::NO_AUDIO_RACK, 0, 0});
        QTRY_COMPARE(inputs[16]->GetSlotType(), cSocket::QSnakeEmptySlot);
        for (int k = 16; k < 32; ++k)
        {
            QCOMPARE(inputs[k]->GetSlotType(), cSocket::QSnakeEmptySlot);
            QVERIFY(!inputs[k]->Exists());
            QVERIFY(!inputs[k]->IsOtherTypeFitted());
        }
        QCOMPARE(States({inputs[0]}), outside);
    }

    void aHubAppearingTouchesNoSocket()
    {
        QList<std::shared_ptr<QSignalSpy>> spies;
        const QList<cSocket*> sockets = mManager->GetSockets(cSocket::Input) + mManager->GetSockets(cSocket::Output);
        CountSocketChanges(sockets, spies);
        QSignalSpy hubs(mManager.get(), &cTouchScreenQSnakeStatusManager::HasEXHubsConnectedChanged);
        QSignalSpy notify(mManager.get(), &cTouchScreenQSnakeStatusManager::NotifyGigaVNXOptionCardTxFormatChanged);
        Report({8, true, {}, cQSnakeStatusManager::EX_HUB, 0, 0});
        QCOMPARE(hubs.count(), 1);
        QVERIFY(notify.count() >= 1);
        QVERIFY(mManager->HasEXHubsConnected());
        // A queued marker runs after every call the report queued.
        bool done = false;
        QMetaObject::invokeMethod(
            mManager.get(), [&done]() { done = true; }, Qt::QueuedConnection);
        QTRY_VERIFY(done);
        QCOMPARE(CountSocketChanges(sockets, spies), 0);
    }

    void aliasesFollowAnHX4816_data()
    {
        QTest::addColumn<bool>("hx");
        QTest::addColumn<QString>("device6");
        QTest::addColumn<QString>("device4");
        QTest::newRow("with") << true << "EX 2 Primary"
                              << "EX 1/2 Primary";
        QTest::newRow("without") << false << "EX 4 Primary"
                                 << "EX 3/4 Primary";
    }
    void aliasesFollowAnHX4816()
    {
        QFETCH(bool, hx);
        Report({8, true, {}, UBYTE(hx ? cQSnakeStatusManager::HX4816 : cQSnakeStatusManager::EX_HUB), 0, 0});
        QCOMPARE(mManager->HasHX48Connected(), hx);
        QTEST(mManager->GetDevice(6)->GetAlias(), "device6");
        QTEST(mManager->GetDevice(4)->GetAlias(), "device4");
    }

    void deviceSignalsCarryTheNewValues()
    {
        cQSnakeDeviceStatus* device = mManager->GetDevice(2);
        QSignalSpy present(device, &cQSnakeDeviceStatus::PresentChanged);
        QSignalSpy board(device, &cQSnakeDeviceStatus::BoardIdChanged);
        QSignalSpy cards(device, &cQSnakeDeviceStatus::IOCardsChanged);
        QSignalSpy alias(device, &cQSnakeDeviceStatus::AliasChanged);
        Report({2, true, {9, 13, 0, 0}, cQSnakeStatusManager::EX168, 0, 0});
        QCOMPARE(present.count(), 1);
        QCOMPARE(present.first().first().toBool(), true);
        QCOMPARE(board.count(), 1);
        QCOMPARE(board.first().first().value<cQSnakeStatusManager::eAudioRackProductType>(),
                 cQSnakeStatusManager::EX168);
        QCOMPARE(cards.count(), 1);
        QCOMPARE(cards.first().first().value<QList<UBYTE>>(), QList<UBYTE>({9, 13, 0, 0}));
        QCOMPARE(alias.count(), 1);
    }

    void redundancyReachesTheExpandersOnce()
    {
        QList<std::shared_ptr<QSignalSpy>> spies;
        for (int device = 0; device < cQSnakeStatusManager::NUMBER_OF_DEVICES; ++device)
        {
            spies << std::make_shared<QSignalSpy>(mManager->GetDevice(UBYTE(device)),
                                                  &cQSnakeDeviceStatus::RedundantModeChanged);
        }
        for (int i = 0; i < 2; ++i)
        {
            cTVNetMessage message = RedundancyMessage(1, 1);
            mManager->EntrypointMessage(message);
        }
        QVERIFY(mManager->IsRedundant());
        for (int device = 0; device < cQSnakeStatusManager::NUMBER_OF_DEVICES; ++device)
        {
            QCOMPARE(spies[device]->count(), device < 8 ? 1 : 0);
        }
        QCOMPARE(spies[0]->first().first().toBool(), true);
    }

    void anEmptyRedundancyMessageIsDropped()
    {
        cTVNetMessage message = RedundancyMessage(0, 1);
        mManager->EntrypointMessage(message);
        QVERIFY(!mManager->IsRedundant());
        QCOMPARE(mTraces->CountErrors("Empty QSnake redundancy state"), 1);
    }

    // A start socket from the link beyond the location's sockets.
    void aStartBeyondTheSocketsInformsNone()
    {
        QList<std::shared_ptr<QSignalSpy>> spies;
        const QList<cSocket*> sockets = mManager->GetSockets(cSocket::Input) + mManager->GetSockets(cSocket::Output);
        CountSocketChanges(sockets, spies);
        Report({1, true, {1, 1, 1, 1}, cQSnakeStatusManager::EX32, 250, 250});
        bool done = false;
        QMetaObject::invokeMethod(
            mManager.get(), [&done]() { done = true; }, Qt::QueuedConnection);
        QTRY_VERIFY(done);
        QCOMPARE(CountSocketChanges(sockets, spies), 0);
    }

    void reSyncClearsEverySocketThenInformsAgain()
    {
        Report({0, true, {1, 1, 1, 1}, cQSnakeStatusManager::EX32, 0, 0});
        const QList<cSocket*> inputs = mManager->GetSockets(cSocket::Input);
        QTRY_COMPARE(inputs[0]->GetSlotType(), cSocket::QSnakeInputSlot);
        inputs[40]->setExists(true);
        mManager->ReSyncAllDevices();
        QCOMPARE(inputs[0]->GetSlotType(), cSocket::QSnakeInputSlot);
        QVERIFY(inputs[31]->Exists());
        QVERIFY(!inputs[40]->Exists());
    }

    void redundancyLinksOnlyForAnEXLinkCard_data()
    {
        QTest::addColumn<int>("location");
        QTest::addColumn<int>("cardType");
        QTest::addColumn<QStringList>("links");
        QTest::newRow("rack port 2") << int(cQSnakeStatusManager::MIXRACK_PORTB_2) << 15
                                     << QStringList({Describe("Port B Plus EX Link Option Card, 02", 0x1001,
                                                              "Status Under Test", 0x100A, true, false, false)});
        QTest::newRow("surface port 5") << int(cQSnakeStatusManager::SURFACE_PORTB_2) << 15
                                        << QStringList({Describe("Port B Plus EX Link Option Card, 05", 0x1001,
                                                                 "Status Under Test", 0x100A, true, false, false)});
        QTest::newRow("gigabit card") << int(cQSnakeStatusManager::MIXRACK_PORTB_1) << 7 << QStringList();
        QTest::newRow("surface link") << int(cQSnakeStatusManager::SURFACE_QSNAKE) << 15 << QStringList();
    }
    void redundancyLinksOnlyForAnEXLinkCard()
    {
        QFETCH(int, location);
        QFETCH(int, cardType);
        cRecordingBuilder builder;
        cSystemBuilder* previous = gSystemBuilder;
        gSystemBuilder = &builder;
        int fitted = 0;
        {
            cTouchScreenQSnakeStatusManager manager(nullptr, eQSnakeLocation(location), "Status Under Test", {},
                                                    mSockets.get(), nullptr, [&fitted](UBYTE) { return fitted; });
            QVERIFY(builder.Links().isEmpty());
            // A card fitted later gets its link when its port reports it.
            fitted = cardType;
            manager.PortBCardIDDiscovered(location == cQSnakeStatusManager::SURFACE_PORTB_2 ? 4 : 1);
        }
        gSystemBuilder = previous;
        QTEST(builder.Links(), "links");
    }

private:
    static cTVNetMessage StatusMessage(const sDeviceReport& report)
    {
        cTVNetMessage message(cQSnakeStatusManager::DEVICE_STATUS_MESSAGE_LENGTH);
        for (int i = 0; i < cQSnakeStatusManager::DEVICE_STATUS_MESSAGE_LENGTH; ++i)
        {
            message.SetDataBufferUBYTE(0, i);
        }
        message.mMethod = UWORD(cQSnakeStatusManager::FIRST_DEVICE_STATUS_METHOD + report.mDevice);
        message.SetDataBufferUBYTE(report.mDevice, 0);
        message.SetDataBufferUBYTE(report.mPresent ? 1 : 0, 9);
        message.SetDataBufferUBYTE(report.mPresent ? 0x04 : 0xFF, 10);
        for (int card = 0; card < report.mCards.size(); ++card)
        {
            message.SetDataBufferUBYTE(report.mCards[card], 22 + card);
        }
        message.SetDataBufferUBYTE(report.mInputStart, 29);
        message.SetDataBufferUBYTE(report.mOutputStart, 30);
        message.SetDataBufferUBYTE(report.mProductType, 31);
        return message;
    }

    static QString States(const QList<cSocket*>& sockets)
    {
        QStringList states;
        for (const cSocket* socket : sockets)
        {
            states << QString("%1 %2 %3 %4")
                          .arg(socket->Exists())
                          .arg(socket->IsOtherTypeFitted())
                          .arg(socket->GetSlotType())
                          .arg(socket->GetSocketType());
        }
        return states.join(',');
    }

    void Report(const sDeviceReport& report)
    {
        cTVNetMessage message = StatusMessage(report);
        mManager->EntrypointMessage(message);
    }

    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cSocketManager> mSockets;
    std::unique_ptr<cTouchScreenQSnakeStatusManager> mManager;
};

CZ_TEST_MAIN(tst_TouchScreenQSnakeStatusManager)
#include "tst_TouchScreenQSnakeStatusManager.moc"
