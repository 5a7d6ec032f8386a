#include "QZTCommon/ChannelStripKey.h"
#include "ReridOdo/RackTestObjects.h"
#include "RouterFixture.h"
#include "TestMain.h"
#include "TouchScreen/Core/ProcessingOrderingNetObject.h"
#include "TouchScreen/Core/SideChainSelectQObject.h"
#include "TraceCapture.h"

#include <QSignalSpy>

#include <memory>

namespace
{
// The surface's channel selector: records what reaches its side-chain
// parameters and answers a synchronised link with its current source.
class cFakeChannelSelector : public cNetObject
{
public:
    cFakeChannelSelector() : cNetObject("Control Surface Channel Selector Lite", 118) {}
    ~cFakeChannelSelector() override { Unregister(); }

    void EntrypointMessage(cTVNetMessage& message) override
    {
        if (message.mMethod == cSideChainSelectQObject::COMPRESSOR_SOURCE_PARAMETER ||
            message.mMethod == cSideChainSelectQObject::GATE_SOURCE_PARAMETER)
        {
            mReceived.append(
                {message.mMethod, QByteArray(reinterpret_cast<const char*>(message.GetData()), message.GetLength())});
            return;
        }
        cNetObject::EntrypointMessage(message);
    }
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD) override
    {
        cTVNetMessage message(2);
        message.SetDataBufferUBYTE(INPUT_CHANNEL, 0);
        message.SetDataBufferUBYTE(7, 1);
        message.mConnectionId = connectionId;
        message.mDestination = handle;
        message.mSource = mHandle;
        message.mMethod = method;
        gRegistryRouter->PostLocalMessage(message);
    }

    QList<QPair<int, QByteArray>> mReceived;
};

sChannelStripKey KeyOf(const QSignalSpy& Spy, int Index)
{
    return *static_cast<const sChannelStripKey*>(Spy.at(Index).at(0).constData());
}
} // namespace

class tst_SideChainAndProcessingOrder : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void sideChainSourceGoesToTheSelectorsCompressorParameter_data();
    void sideChainSourceGoesToTheSelectorsCompressorParameter();
    void shortSideChainMessageIsDropped();
    void globalOrderIsStoredOnceAndPassedOn();
    void channelOrderFromTheNetworkUpdatesTheForm();

private:
    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cRouterFixture> mRouter;
};

void tst_SideChainAndProcessingOrder::init()
{
    mTraces = std::make_unique<cTraceCapture>();
    mRouter = std::make_unique<cRouterFixture>(true);
}

void tst_SideChainAndProcessingOrder::cleanup()
{
    mRouter.reset();
    mTraces.reset();
}

void tst_SideChainAndProcessingOrder::sideChainSourceGoesToTheSelectorsCompressorParameter_data()
{
    QTest::addColumn<bool>("compressor");
    QTest::addColumn<int>("parameter");
    QTest::newRow("compressor") << true << 0x1075;
    QTest::newRow("gate") << false << 0x102D;
}

void tst_SideChainAndProcessingOrder::sideChainSourceGoesToTheSelectorsCompressorParameter()
{
    QFETCH(bool, compressor);
    QFETCH(int, parameter);
    cFakeChannelSelector selector;
    cSideChainSelectQObject object(nullptr, "Comp Side Chain Select");
    QSignalSpy selected(&object, &cSideChainSelectQObject::NetworkSelectedSource);
    object.LinkToChannelSelector(compressor);
    mRouter->DeliverPending();
    // Synchronised: the selector's current source arrives at once.
    QCOMPARE(selected.count(), 1);
    QCOMPARE(KeyOf(selected, 0), sChannelStripKey(INPUT_CHANNEL, 7));

    object.SetChannel(sChannelStripKey(NO_CHANNEL, 5));
    mRouter->DeliverPending();
    QCOMPARE(selector.mReceived, (QList<QPair<int, QByteArray>>{{parameter, QByteArray::fromHex("0005")}}));
    QCOMPARE(selected.count(), 2);
    QCOMPARE(KeyOf(selected, 1), sChannelStripKey(NO_CHANNEL, 5));
}

void tst_SideChainAndProcessingOrder::shortSideChainMessageIsDropped()
{
    cSideChainSelectQObject object(nullptr, "Gate Side Chain Select");
    QSignalSpy selected(&object, &cSideChainSelectQObject::NetworkSelectedSource);
    cMessageRecorder sender("Short Sender");
    sender.Send(object, PARAMETER_BASE, QByteArray(1, 1));
    mRouter->DeliverPending();
    QCOMPARE(selected.count(), 0);
    QCOMPARE(mTraces->CountErrors("Short parameter message dropped"), 1);
}

void tst_SideChainAndProcessingOrder::globalOrderIsStoredOnceAndPassedOn()
{
    cProcessingOrderingNetObject object;
    QCOMPARE(QByteArray(object.GetName()), QByteArray("Processing Ordering NetObject"));
    cMessageRecorder inputs("Input Ordering Select");
    inputs.Subscribe(object, cProcessingOrderingNetObject::GLOBAL_PARAMETER, false);
    mRouter->DeliverPending();
    QSignalSpy changed(&object, &cProcessingOrderingNetObject::PEQCompOrderingChanged);
    object.SetGlobalPEQComp(true);
    object.SetGlobalPEQComp(true);
    object.SetGlobalPEQComp(false);
    mRouter->DeliverPending();
    QCOMPARE(inputs.Received(cProcessingOrderingNetObject::GLOBAL_PARAMETER),
             (QVector<QByteArray>{QByteArray(1, 1), QByteArray(1, 1), QByteArray(1, 0)}));
    // The stored order follows on the event loop; the repeat changes nothing.
    QTRY_COMPARE(changed.count(), 2);
    QCOMPARE(changed.at(0).at(0).toBool(), true);
    QCOMPARE(changed.at(1).at(0).toBool(), false);
    QVERIFY(!object.GetPEQComp());
}

void tst_SideChainAndProcessingOrder::channelOrderFromTheNetworkUpdatesTheForm()
{
    cProcessingOrderingNetObject object;
    cMessageRecorder channel("Channel Ordering Select");
    channel.Subscribe(object, cProcessingOrderingNetObject::CHANNEL_PARAMETER, false);
    mRouter->DeliverPending();
    QSignalSpy network(&object, &cProcessingOrderingNetObject::NetworkPEQCompOrderingChanged);
    QSignalSpy changed(&object, &cProcessingOrderingNetObject::PEQCompOrderingChanged);
    channel.Send(object, cProcessingOrderingNetObject::CHANNEL_PARAMETER, QByteArray(1, 1));
    channel.Send(object, cProcessingOrderingNetObject::CHANNEL_PARAMETER, QByteArray());
    mRouter->DeliverPending();
    QCOMPARE(network.count(), 1);
    QTRY_COMPARE(changed.count(), 1);
    QVERIFY(object.GetPEQComp());
    // The sender is not told its own change.
    QVERIFY(channel.Received(cProcessingOrderingNetObject::CHANNEL_PARAMETER).isEmpty());
    QCOMPARE(mTraces->CountErrors("Short parameter message dropped"), 1);
}

CZ_TEST_GUILESS_MAIN(tst_SideChainAndProcessingOrder)
#include "tst_SideChainAndProcessingOrder.moc"
