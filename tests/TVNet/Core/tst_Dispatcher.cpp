#include "TVNet/Core/ActionTickDriver.h"
#include "TVNet/Core/ActionTickParent.h"
#include "TVNet/Core/RegistryRouter.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/SyscallThread.h"

#include "RouterFixture.h"
#include "TestObjects.h"
#include "TestMain.h"

#include <atomic>
#include <chrono>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

namespace
{
class cCountingParent : public cActionTickParent
{
public:
    void TickEvent() override { ++mTickEvents; }
    std::atomic<int> mTickEvents{0};
};

// Counts parameter messages; safe to read from the test thread.
class cCountingObject : public cNetObject
{
public:
    explicit cCountingObject(const char* name) : cNetObject(name, 1, true) {}
    ~cCountingObject() override { Unregister(); }
    void EntrypointMessage(cTVNetMessage& message) override
    {
        if (message.mMethod == PARAMETER_BASE)
        {
            ++mReceived;
            return;
        }
        cNetObject::EntrypointMessage(message);
    }
    void ActionTick() override { ++mTicks; }
    std::atomic<int> mReceived{0};
    std::atomic<int> mTicks{0};
};

void QueueUndeliverable(int count)
{
    cTVNetMessage message(0);
    message.mConnectionId = 0;
    message.mDestination = 59000; // no object: dropped silently when delivered
    message.mMethod = PARAMETER_BASE;
    for (int i = 0; i < count; ++i)
    {
        gRegistryRouter->AddMessageToMessageBuffer(message);
    }
}
} // namespace

class tst_Dispatcher : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        mRouter = std::make_unique<cRouterFixture>();
        SyscallSetStartTicks(false);
    }
    void cleanup()
    {
        SyscallSetStartTicks(false);
        mRouter.reset();
    }

    void messagesFromOtherThreadsAreAllDelivered();
    void messagesArriveOneByOneAtAnyPace_data();
    void messagesArriveOneByOneAtAnyPace();
    void stoppedDispatcherLeavesMessagesBuffered();
    void tickDriverTicksObjectsWhenStarted();
    void withoutStartTicksOnlyTheParentIsTicked();
    void tickIsSkippedWhileTheBufferIsBackedUp_data();
    void tickIsSkippedWhileTheBufferIsBackedUp();
    void atMostTwoTicksAreInFlight();
    void strlcpyAndStrlcatFollowBsd_data();
    void strlcpyAndStrlcatFollowBsd();

private:
    std::unique_ptr<cRouterFixture> mRouter;
};

void tst_Dispatcher::messagesFromOtherThreadsAreAllDelivered()
{
    cCountingObject target("Target");
    cSyscallThread dispatcher;
    dispatcher.StartSyscall();

    constexpr int PRODUCERS = 4;
    constexpr int PER_PRODUCER = 5000;
    std::vector<std::thread> producers;
    for (int p = 0; p < PRODUCERS; ++p)
    {
        producers.emplace_back([&target] {
            cTVNetMessage message(2);
            message.mConnectionId = 0;
            message.mDestination = target.GetHandle();
            message.mMethod = PARAMETER_BASE;
            for (int i = 0; i < PER_PRODUCER; ++i)
            {
                SyscallSendMessage(message);
            }
        });
    }
    for (std::thread& producer : producers)
    {
        producer.join();
    }
    QTRY_COMPARE_WITH_TIMEOUT(target.mReceived.load(), PRODUCERS * PER_PRODUCER, 10000);
    dispatcher.QuitSyscallAndWait();
}

void tst_Dispatcher::messagesArriveOneByOneAtAnyPace_data()
{
    QTest::addColumn<int>("gapUs");
    // Back to back; inside the dispatcher's look-ahead; dense but past it; sparse.
    QTest::newRow("no gap") << 0;
    QTest::newRow("50 us") << 50;
    QTest::newRow("400 us") << 400;
    QTest::newRow("3 ms") << 3000;
}

// Each message waits for the one before it to be delivered, as a request waits
// for its answer: whether the dispatcher is looking for work or asleep when a
// message comes, it must be delivered.
void tst_Dispatcher::messagesArriveOneByOneAtAnyPace()
{
    QFETCH(int, gapUs);
    cCountingObject target("Target");
    cSyscallThread dispatcher;
    dispatcher.StartSyscall();

    cTVNetMessage message(2);
    message.mConnectionId = 0;
    message.mDestination = target.GetHandle();
    message.mMethod = PARAMETER_BASE;
    constexpr int MESSAGES = 150;
    for (int i = 1; i <= MESSAGES; ++i)
    {
        SyscallSendMessage(message);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (target.mReceived.load() < i && std::chrono::steady_clock::now() < deadline)
        {
            std::this_thread::sleep_for(std::chrono::microseconds(20));
        }
        QCOMPARE(target.mReceived.load(), i);
        std::this_thread::sleep_for(std::chrono::microseconds(gapUs));
    }
    dispatcher.QuitSyscallAndWait();
    QVERIFY(dispatcher.isFinished());
}

void tst_Dispatcher::stoppedDispatcherLeavesMessagesBuffered()
{
    cCountingObject target("Target");
    auto dispatcher = std::make_unique<cSyscallThread>();
    dispatcher->StartSyscall();
    dispatcher->QuitSyscallAndWait();
    QVERIFY(dispatcher->isFinished());

    cTVNetMessage message(0);
    message.mConnectionId = 0;
    message.mDestination = target.GetHandle();
    message.mMethod = PARAMETER_BASE;
    SyscallSendMessage(message);
    QTest::qWait(50);
    QCOMPARE(mRouter->Buffered(), ULONG(1));
    QCOMPARE(target.mReceived.load(), 0);
}

void tst_Dispatcher::tickDriverTicksObjectsWhenStarted()
{
    // Real threads and the real 20 ms timer: ticks keep arriving once started.
    cCountingObject ticked("Ticked");
    cCountingParent parent;
    cSyscallThread dispatcher;
    std::unique_ptr<cActionTickDriver> driver;
    {
        cSyscallLocker lock;
        driver = std::make_unique<cActionTickDriver>(&parent);
    }
    dispatcher.StartSyscall();
    driver->StartTimer();
    SyscallSetStartTicks(true);
    QTRY_VERIFY_WITH_TIMEOUT(ticked.mTicks.load() >= 10, 10000);
    QVERIFY(parent.mTickEvents.load() >= 9);
    SyscallSetStartTicks(false);
    driver.reset();
    dispatcher.QuitSyscallAndWait();
}

void tst_Dispatcher::withoutStartTicksOnlyTheParentIsTicked()
{
    cCountingObject ticked("Ticked");
    cCountingParent parent;
    cActionTickDriver driver(&parent);
    QCOMPARE(mRouter->Buffered(), ULONG(1)); // the first tick is queued at once
    mRouter->DeliverPending();
    QCOMPARE(ticked.mTicks.load(), 1);

    for (int i = 0; i < 3; ++i)
    {
        driver.TickMe();
    }
    QCOMPARE(parent.mTickEvents.load(), 3);
    QCOMPARE(mRouter->Buffered(), ULONG(0));
}

void tst_Dispatcher::tickIsSkippedWhileTheBufferIsBackedUp_data()
{
    QTest::addColumn<int>("buffered");
    QTest::addColumn<bool>("ticks");
    QTest::newRow("4999") << 4999 << true;
    QTest::newRow("5000") << 5000 << false;
}

void tst_Dispatcher::tickIsSkippedWhileTheBufferIsBackedUp()
{
    QFETCH(int, buffered);
    QFETCH(bool, ticks);
    cCountingObject ticked("Ticked");
    cActionTickDriver driver(nullptr);
    mRouter->DeliverPending();
    QCOMPARE(driver.GetTicksInFlight(), 0);

    SyscallSetStartTicks(true);
    QueueUndeliverable(buffered);
    driver.TickMe();
    QCOMPARE(driver.GetTicksInFlight(), ticks ? 1 : 0);
    mRouter->DeliverPending();
    QCOMPARE(ticked.mTicks.load(), ticks ? 2 : 1);
}

void tst_Dispatcher::atMostTwoTicksAreInFlight()
{
    cActionTickDriver driver(nullptr);
    SyscallSetStartTicks(true);
    QCOMPARE(driver.GetTicksInFlight(), 1);
    driver.TickMe();
    QCOMPARE(driver.GetTicksInFlight(), 2);
    driver.TickMe();
    QCOMPARE(driver.GetTicksInFlight(), 2);
    QCOMPARE(mRouter->Buffered(), ULONG(2));

    mRouter->DeliverPending();
    QCOMPARE(driver.GetTicksInFlight(), 0);
    driver.TickMe();
    QCOMPARE(driver.GetTicksInFlight(), 1);
    mRouter->DeliverPending();
}

void tst_Dispatcher::strlcpyAndStrlcatFollowBsd_data()
{
    QTest::addColumn<QByteArray>("start");
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("concatenate");
    QTest::addColumn<QByteArray>("result");
    QTest::addColumn<int>("returned");
    QTest::newRow("copy cut") << QByteArray() << QByteArray("abcdef") << 4 << false << QByteArray("abc") << 6;
    QTest::newRow("copy fits") << QByteArray() << QByteArray("ab") << 4 << false << QByteArray("ab") << 2;
    QTest::newRow("cat cut") << QByteArray("ab") << QByteArray("cdef") << 5 << true << QByteArray("abcd") << 6;
    QTest::newRow("cat full") << QByteArray("abcd") << QByteArray("xy") << 5 << true << QByteArray("abcd") << 6;
}

void tst_Dispatcher::strlcpyAndStrlcatFollowBsd()
{
    QFETCH(QByteArray, start);
    QFETCH(QByteArray, source);
    QFETCH(int, size);
    QFETCH(bool, concatenate);
    char buffer[16];
    std::memset(buffer, 'Z', sizeof(buffer));
    std::memcpy(buffer, start.constData(), size_t(start.size()) + 1);
    const size_t returned = concatenate ? strlcat(buffer, source.constData(), unsigned(size))
                                        : strlcpy(buffer, source.constData(), unsigned(size));
    QTEST(QByteArray(buffer), "result");
    QTEST(int(returned), "returned");
    QCOMPARE(buffer[size], 'Z'); // nothing written past the size
}

CZ_TEST_GUILESS_MAIN(tst_Dispatcher)
#include "tst_Dispatcher.moc"
