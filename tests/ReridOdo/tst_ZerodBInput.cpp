#include "ReridOdo/Core/VirtualSoundCheckIntermediate.h"
#include "ReridOdo/Core/ZerodBInput.h"
#include "TVNet/Core/SystemBuilder.h"

#include "RackTestObjects.h"
#include "RouterFixture.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <memory>

namespace
{
// Stands in for the patch bay: publishes the virtual sound check state of
// every input on 0x100A + input.
class cFakeChannelMapper : public cNetObject
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 0x100;

    cFakeChannelMapper() : cNetObject("Channel Mapper", NUMBER_OF_PARAMETERS) {}
    ~cFakeChannelMapper() override { Unregister(); }

    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD parameter) override
    {
        mReplyMessage.SetLength(1);
        mReplyMessage.SetDataBufferUBYTE(mActive[parameter - 0x100A] ? 1 : 0, 0);
        mReplyMessage.mConnectionId = connectionId;
        mReplyMessage.mDestination = handle;
        mReplyMessage.mMethod = method;
        SyscallSendMessage(mReplyMessage);
    }

    void SetActive(int input, bool active)
    {
        mActive[input] = active;
        cTVNetMessage message(1);
        message.SetDataBufferUBYTE(active ? 1 : 0, 0);
        message.mMethod = UWORD(0x100A + input);
        message.mConnectionId = INVALID_CONNECTION_ID;
        message.mSource = INVALID_HANDLE;
        InformOtherObjects(message);
    }

    bool mActive[128] = {};
};

} // namespace

class tst_ZerodBInput : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void newSubscriberGetsTheFixedValue_data();
    void newSubscriberGetsTheFixedValue();
    void otherValueIsSetBackForEverySubscriber_data();
    void otherValueIsSetBackForEverySubscriber();
    void fixedValueChangesNothing_data();
    void fixedValueChangesNothing();
    void shortMessageIsDropped();
    void activeLeftChannelIsSentOnBothParameters();
    void rightChannelFollowsTheLeft();
    void newSubscriberOfActiveGetsTheFlagOnly();
    void badBooleanIsTracedAndReadAsTrue();
    void proxyLearnsItsStateFromTheChannelMapper();
    void linksOfADeletedProxyDoNotHoldTheBuilder();

private:
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cTraceCapture> mTraces;
};

void tst_ZerodBInput::init()
{
    mRouter = std::make_unique<cRouterFixture>(true);
    mTraces = std::make_unique<cTraceCapture>();
}

void tst_ZerodBInput::cleanup()
{
    mTraces.reset();
    mRouter.reset();
}

void tst_ZerodBInput::newSubscriberGetsTheFixedValue_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<QByteArray>("value");
    QTest::newRow("gain +20 dB") << 0x1000 << Word(0x9400);
    QTest::newRow("false") << 0x1001 << QByteArray(1, '\0');
    QTest::newRow("true") << 0x1002 << QByteArray(1, '\1');
    QTest::newRow("gain 0 dB") << 0x1003 << Word(0x8000);
    QTest::newRow("gain off") << 0x1004 << Word(0);
}

void tst_ZerodBInput::newSubscriberGetsTheFixedValue()
{
    QFETCH(int, method);
    QFETCH(QByteArray, value);
    cZerodBInput input("Zero dB Mic-Pre");
    cMessageRecorder subscriber("Subscriber");
    subscriber.Subscribe(input, UWORD(method));
    mRouter->DeliverPending();
    QCOMPARE(subscriber.Received(UWORD(method)), QVector<QByteArray>{value});
}

void tst_ZerodBInput::otherValueIsSetBackForEverySubscriber_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<QByteArray>("sent");
    QTest::addColumn<QByteArray>("fixed");
    QTest::newRow("gain") << 0x1000 << Word(0x9000) << Word(0x9400);
    QTest::newRow("false set to 1") << 0x1001 << QByteArray(1, '\1') << QByteArray(1, '\0');
    QTest::newRow("true set to 2") << 0x1002 << QByteArray(1, '\2') << QByteArray(1, '\1');
    QTest::newRow("0 dB") << 0x1003 << Word(0x8001) << Word(0x8000);
    QTest::newRow("off") << 0x1004 << Word(5) << Word(0);
}

void tst_ZerodBInput::otherValueIsSetBackForEverySubscriber()
{
    QFETCH(int, method);
    QFETCH(QByteArray, sent);
    QFETCH(QByteArray, fixed);
    cZerodBInput input("Surace Zero dB Input");
    cMessageRecorder sender("Sender");
    cMessageRecorder other("Other");
    sender.Subscribe(input, UWORD(method), false);
    other.Subscribe(input, UWORD(method), false);
    mRouter->DeliverPending();
    sender.Send(input, UWORD(method), sent);
    mRouter->DeliverPending();
    QCOMPARE(sender.Received(UWORD(method)), QVector<QByteArray>{fixed});
    QCOMPARE(other.Received(UWORD(method)), QVector<QByteArray>{fixed});
}

void tst_ZerodBInput::fixedValueChangesNothing_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<QByteArray>("sent");
    QTest::newRow("gain") << 0x1000 << Word(0x9400);
    QTest::newRow("true") << 0x1002 << QByteArray(1, '\1');
    QTest::newRow("off") << 0x1004 << Word(0);
}

void tst_ZerodBInput::fixedValueChangesNothing()
{
    QFETCH(int, method);
    QFETCH(QByteArray, sent);
    cZerodBInput input("Zero dB Mic-Pre");
    cMessageRecorder sender("Sender");
    sender.Subscribe(input, UWORD(method), false);
    mRouter->DeliverPending();
    sender.Send(input, UWORD(method), sent);
    mRouter->DeliverPending();
    QCOMPARE(sender.Received(UWORD(method)).size(), 0);
}

void tst_ZerodBInput::shortMessageIsDropped()
{
    cZerodBInput input("Zero dB Mic-Pre");
    cMessageRecorder sender("Sender");
    sender.Subscribe(input, 0x1003, false);
    mRouter->DeliverPending();
    sender.Send(input, 0x1003, QByteArray(1, '\x80'));
    mRouter->DeliverPending();
    QCOMPARE(sender.Received(0x1003).size(), 0);
    QCOMPARE(mTraces->CountErrors("short message on 0x1003"), 1);
}

void tst_ZerodBInput::activeLeftChannelIsSentOnBothParameters()
{
    cVirtualSoundCheckIntermediate proxy("Virtual Sound Check Input Channel 03 - Intermediate", 2, true);
    cMessageRecorder subscriber("Subscriber");
    cMessageRecorder sender("Sender");
    subscriber.Subscribe(proxy, cVirtualSoundCheckIntermediate::ACTIVE, false);
    subscriber.Subscribe(proxy, cVirtualSoundCheckIntermediate::RIGHT_ACTIVE, false);
    mRouter->DeliverPending();
    sender.Send(proxy, cVirtualSoundCheckIntermediate::ACTIVE, QByteArray(1, '\1'));
    mRouter->DeliverPending();
    QVERIFY(proxy.IsActive());
    QCOMPARE(subscriber.Received(cVirtualSoundCheckIntermediate::ACTIVE), QVector<QByteArray>{QByteArray(1, '\1')});
    QCOMPARE(subscriber.Received(cVirtualSoundCheckIntermediate::RIGHT_ACTIVE),
             QVector<QByteArray>{QByteArray(1, '\1')});
    // The same state again changes nothing.
    sender.Send(proxy, cVirtualSoundCheckIntermediate::ACTIVE, QByteArray(1, '\1'));
    mRouter->DeliverPending();
    QCOMPARE(subscriber.Received(cVirtualSoundCheckIntermediate::ACTIVE).size(), 1);
}

void tst_ZerodBInput::rightChannelFollowsTheLeft()
{
    cVirtualSoundCheckIntermediate proxy("Virtual Sound Check Input Channel 01 - Intermediate", 0, true);
    cMessageRecorder sender("Sender");
    sender.Subscribe(proxy, cVirtualSoundCheckIntermediate::RIGHT_ACTIVE, false);
    mRouter->DeliverPending();
    sender.Send(proxy, cVirtualSoundCheckIntermediate::ACTIVE, QByteArray(1, '\1'));
    mRouter->DeliverPending();
    sender.mReceived.clear();
    sender.Send(proxy, cVirtualSoundCheckIntermediate::RIGHT_ACTIVE, QByteArray(1, '\0'));
    mRouter->DeliverPending();
    QCOMPARE(sender.Received(cVirtualSoundCheckIntermediate::RIGHT_ACTIVE), QVector<QByteArray>{QByteArray(1, '\1')});
    QVERIFY(proxy.IsActive());
}

void tst_ZerodBInput::newSubscriberOfActiveGetsTheFlagOnly()
{
    // The proxy's links name the mapper, which a missing one would show as an error.
    cFakeChannelMapper mapper;
    cVirtualSoundCheckIntermediate proxy("Virtual Sound Check Input Channel 05 - Intermediate", 4, true);
    cMessageRecorder subscriber("Subscriber");
    subscriber.Subscribe(proxy, cVirtualSoundCheckIntermediate::ACTIVE);
    subscriber.Subscribe(proxy, cVirtualSoundCheckIntermediate::RIGHT_ACTIVE);
    mRouter->DeliverPending();
    QCOMPARE(subscriber.Received(cVirtualSoundCheckIntermediate::ACTIVE), QVector<QByteArray>{QByteArray(1, '\0')});
    QCOMPARE(subscriber.Received(cVirtualSoundCheckIntermediate::RIGHT_ACTIVE).size(), 0);
    QCOMPARE(mTraces->Errors().size(), 0);
}

void tst_ZerodBInput::badBooleanIsTracedAndReadAsTrue()
{
    cVirtualSoundCheckIntermediate proxy("Virtual Sound Check Input Channel 07 - Intermediate", 6, false);
    cMessageRecorder sender("Sender");
    sender.Send(proxy, cVirtualSoundCheckIntermediate::ACTIVE, QByteArray(1, '\7'));
    mRouter->DeliverPending();
    QVERIFY(proxy.IsActive());
    QCOMPARE(mTraces->CountErrors("Bad conversion to boolean for UBYTE with value 0x7"), 1);
}

void tst_ZerodBInput::proxyLearnsItsStateFromTheChannelMapper()
{
    cFakeChannelMapper mapper;
    mapper.mActive[3] = true;
    mapper.mActive[4] = true;
    cVirtualSoundCheckIntermediate proxy("Virtual Sound Check Input Channel 04 - Intermediate", 3, true);
    cMessageRecorder subscriber("Subscriber");
    subscriber.Subscribe(proxy, cVirtualSoundCheckIntermediate::RIGHT_ACTIVE, false);
    QCOMPARE(int(gSystemBuilder->GetQueued()), 2);
    for (int round = 0; round < 1000 && gSystemBuilder->GetQueued() > 0; ++round)
    {
        gSystemBuilder->ActionTick();
        mRouter->DeliverPending();
    }
    mRouter->DeliverPending();
    QCOMPARE(int(gSystemBuilder->GetQueued()), 0);
    QVERIFY(proxy.IsActive());
    // The right input's state only ever echoes the left's.
    mapper.SetActive(4, false);
    mRouter->DeliverPending();
    QVERIFY(proxy.IsActive());
    mapper.SetActive(3, false);
    mRouter->DeliverPending();
    QVERIFY(!proxy.IsActive());
    QCOMPARE(subscriber.Received(cVirtualSoundCheckIntermediate::RIGHT_ACTIVE).last(), QByteArray(1, '\0'));
}

// A configuration change deletes proxies whose links may still be queued.
void tst_ZerodBInput::linksOfADeletedProxyDoNotHoldTheBuilder()
{
    cFakeChannelMapper mapper;
    mapper.mActive[1] = true;
    delete new cVirtualSoundCheckIntermediate("Virtual Sound Check Input Channel 01 - Intermediate", 0, true);
    cVirtualSoundCheckIntermediate later("Virtual Sound Check Input Channel 02 - Intermediate", 1, false);
    QCOMPARE(int(gSystemBuilder->GetQueued()), 3);
    for (int round = 0; round < 1000 && gSystemBuilder->GetQueued() > 0; ++round)
    {
        gSystemBuilder->ActionTick();
        mRouter->DeliverPending();
    }
    QCOMPARE(int(gSystemBuilder->GetQueued()), 0);
    QVERIFY(later.IsActive());
}

CZ_TEST_GUILESS_MAIN(tst_ZerodBInput)
#include "tst_ZerodBInput.moc"
