#include "TVNet/Core/RegistryRouter.h"

#include "RouterFixture.h"
#include "TestObjects.h"
#include "TraceCapture.h"
#include "TestMain.h"

#include <QFile>
#include <cstring>
#include <functional>
#include <memory>
#include <new>

namespace
{
cTVNetMessage Message(UWORD destination, UWORD method, UWORD source = 0, UWORD connection = 0)
{
    cTVNetMessage message(0);
    message.mConnectionId = connection;
    message.mDestination = destination;
    message.mSource = source;
    message.mMethod = method;
    return message;
}

cTVNetMessage FindRequest(const cNetObject& seeker, const char* path)
{
    cTVNetMessage message(UWORD(std::strlen(path) + 1));
    message.mConnectionId = 0;
    message.mDestination = REGISTRY_HANDLE;
    message.mSource = seeker.GetHandle();
    message.mMethod = M_REG_FIND_OBJECT;
    message.SetDataBufferString(path, 0);
    return message;
}
} // namespace

class tst_RegistryRouter : public QObject
{
    Q_OBJECT
private slots:
    void init() { mRouter = std::make_unique<cRouterFixture>(); }
    void cleanup() { mRouter.reset(); }

    void handlesAreGivenInRingOrder();
    void nameLengthIsLimited_data();
    void nameLengthIsLimited();
    void duplicateNameIsRefused();
    void fullRegistryRefusesAndTheLastHandleIsUsable();
    void releasingWithNoHandleOutIsRefused();
    void findAnswersWithTheHandle_data();
    void findAnswersWithTheHandle();
    void messageForAnUnregisteredHandleIsDroppedSilently();
    void messageForAnInvalidHandleIsDroppedWithATrace_data();
    void messageForAnInvalidHandleIsDroppedWithATrace();
    void tickRunsTickedObjectsThenOneTock();
    void tickFromAPeerIsIgnored();
    void messagesQueuedDuringAPassAreDeliveredInIt();
    void sendLocalMessageDeliversAtOnce();
    void connectionTerminatedReachesEveryObject();
    void unknownRouterMethodIsTraced();
    void messageDumpDescribesEachMessage();
    void objectLeavingTheTickListStopsBeingTicked();
    void objectsJoiningDuringATickWaitForTheNext();
    void newcomerAtARemovedObjectsAddressIsNotTickedInThatPass();
    void stopIsHonouredBetweenMessagesOfABatch();
    void undeliveredCountFollowsMessagesPutBackByAStop();
    void peerMayNotUseTheRoutersLocalMethods_data();
    void peerMayNotUseTheRoutersLocalMethods();
    void peerFaultsAreTracedAtMostOncePerSecondPerConnection();

private:
    std::unique_ptr<cRouterFixture> mRouter;
};

void tst_RegistryRouter::handlesAreGivenInRingOrder()
{
    cRecordingObject a("A", 0);
    auto b = std::make_unique<cRecordingObject>("B", 0);
    cRecordingObject c("C", 0);
    QCOMPARE(a.GetHandle(), UWORD(1));
    QCOMPARE(b->GetHandle(), UWORD(2));
    QCOMPARE(c.GetHandle(), UWORD(3));
    b.reset();
    cRecordingObject d("D", 0);
    QCOMPARE(d.GetHandle(), UWORD(4));
    QCOMPARE(QByteArray(gRegistryRouter->GetObjectName(4)), QByteArray("D"));
    cSyscallLocker lock;
    QCOMPARE(gRegistryRouter->FindLocalObject("B"), nullptr);
    QCOMPARE(gRegistryRouter->FindLocalObject("C"), &c);
}

void tst_RegistryRouter::nameLengthIsLimited_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("registered");
    QTest::newRow("63") << 63 << true;
    QTest::newRow("64") << 64 << false;
}

void tst_RegistryRouter::nameLengthIsLimited()
{
    QFETCH(int, length);
    cTraceCapture traces;
    const QByteArray name(length, 'n');
    cRecordingObject object(name.constData(), 0);
    QTEST(object.GetHandle() != INVALID_HANDLE, "registered");
    QCOMPARE(traces.CountErrors(QStringLiteral("ObjectName length too long: 64")), length == 64 ? 1 : 0);
}

void tst_RegistryRouter::duplicateNameIsRefused()
{
    cTraceCapture traces;
    cRecordingObject first("Twin", 0);
    cRecordingObject second("Twin", 0);
    QCOMPARE(second.GetHandle(), INVALID_HANDLE);
    QCOMPARE(traces.CountErrors(QStringLiteral("Net object name is not unique, Twin")), 1);
    cSyscallLocker lock;
    QCOMPARE(gRegistryRouter->FindLocalObject("Twin"), &first);
    // The refused object's handle went to the end of the ring, behind every unused one.
    cRecordingObject next("Next", 0);
    QCOMPARE(next.GetHandle(), UWORD(first.GetHandle() + 2));
}

void tst_RegistryRouter::fullRegistryRefusesAndTheLastHandleIsUsable()
{
    cTraceCapture traces;
    for (int i = 1; i < MAX_HANDLE; ++i)
    {
        QCOMPARE(gRegistryRouter->TakeHandle(), UWORD(i));
    }
    cRecordingObject refused("Refused", 1);
    QCOMPARE(refused.GetHandle(), INVALID_HANDLE);
    QCOMPARE(traces.CountErrors(QStringLiteral("Not enough handles available!")), 1);
    QCOMPARE(traces.CountErrors(QStringLiteral("Registry is full")), 1);

    // Once a handle comes back the ring reaches its last handle, 60,000.
    gRegistryRouter->ReleaseHandle(1);
    cRecordingObject last("Last", 1);
    QCOMPARE(last.GetHandle(), UWORD(MAX_HANDLE));
    cTVNetMessage message(2);
    message.mConnectionId = 0;
    message.mDestination = MAX_HANDLE;
    message.mMethod = PARAMETER_BASE;
    message.SetDataBufferUWORD(99, 0);
    gRegistryRouter->PostLocalMessage(message);
    mRouter->DeliverPending();
    QCOMPARE(last.Value(PARAMETER_BASE), UWORD(99));
}

void tst_RegistryRouter::releasingWithNoHandleOutIsRefused()
{
    cTraceCapture traces;
    gRegistryRouter->ReleaseHandle(5);
    QCOMPARE(traces.CountErrors(QStringLiteral("There are no used handles to release!")), 1);
    cRecordingObject first("First", 0);
    QCOMPARE(first.GetHandle(), UWORD(1));
}

void tst_RegistryRouter::findAnswersWithTheHandle_data()
{
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<int>("reply");
    QTest::addColumn<int>("length");
    QTest::newRow("registered") << QByteArray("Target Object") << int(M_REPLY_OK) << 2;
    QTest::newRow("unregistered") << QByteArray("Nobody") << int(M_REPLY_FAIL) << 0;
    QTest::newRow("unit without connection") << QByteArray("Far Unit/Target Object") << int(M_REPLY_FAIL) << 0;
}

void tst_RegistryRouter::findAnswersWithTheHandle()
{
    QFETCH(QByteArray, path);
    cRecordingObject seeker("Seeker", 0);
    cRecordingObject target("Target Object", 0);
    gRegistryRouter->PostLocalMessage(FindRequest(seeker, path.constData()));
    // A find on another unit is answered once the attempt to connect has ended.
    QTRY_VERIFY((mRouter->DeliverPending(), !seeker.mReceived.isEmpty()));
    QCOMPARE(seeker.mReceived.size(), 1);
    const cTVNetMessage& reply = seeker.mReceived.first();
    QTEST(int(reply.mMethod), "reply");
    QTEST(int(reply.GetLength()), "length");
    QCOMPARE(reply.mSource, UWORD(REGISTRY_HANDLE));
    if (reply.mMethod == M_REPLY_OK)
    {
        QCOMPARE(reply.GetData()[0], uchar(target.GetHandle() >> 8));
        QCOMPARE(reply.GetData()[1], uchar(target.GetHandle() & 0xFF));
    }
}

void tst_RegistryRouter::messageForAnUnregisteredHandleIsDroppedSilently()
{
    cTraceCapture traces;
    auto gone = std::make_unique<cRecordingObject>("Gone", 1);
    const UWORD handle = gone->GetHandle();
    gone.reset();
    gRegistryRouter->PostLocalMessage(Message(handle, PARAMETER_BASE));
    mRouter->DeliverPending();
    QCOMPARE(mRouter->Buffered(), ULONG(0));
    QVERIFY(traces.Errors().isEmpty());
}

void tst_RegistryRouter::messageForAnInvalidHandleIsDroppedWithATrace_data()
{
    QTest::addColumn<int>("destination");
    QTest::newRow("60001") << 60001;
    QTest::newRow("no handle") << 0xFFFF;
}

void tst_RegistryRouter::messageForAnInvalidHandleIsDroppedWithATrace()
{
    QFETCH(int, destination);
    cTraceCapture traces;
    gRegistryRouter->PostLocalMessage(Message(UWORD(destination), PARAMETER_BASE, 0, 2));
    mRouter->DeliverPending();
    QCOMPARE(mRouter->Buffered(), ULONG(0));
    QCOMPARE(traces.CountErrors(QStringLiteral("Message for invalid handle")), 1);
}

void tst_RegistryRouter::tickRunsTickedObjectsThenOneTock()
{
    cRecordingObject ticked("Ticked", 0, true, true);
    cRecordingObject notTicked("Not Ticked", 0);
    gRegistryRouter->PostLocalMessage(Message(REGISTRY_HANDLE, M_REG_TICK));
    QCOMPARE(mRouter->Buffered(), ULONG(1));
    mRouter->DeliverPending();
    QCOMPARE(ticked.mTicks, 1);
    QCOMPARE(ticked.mTocks, 1);
    QCOMPARE(notTicked.mTicks, 0);
    QCOMPARE(mRouter->Buffered(), ULONG(0));
}

void tst_RegistryRouter::tickFromAPeerIsIgnored()
{
    cTraceCapture traces;
    cRecordingObject ticked("Ticked", 0, true, true);
    gRegistryRouter->PostLocalMessage(Message(REGISTRY_HANDLE, M_REG_TICK, 0, 3));
    mRouter->DeliverPending();
    QCOMPARE(ticked.mTicks, 0);
    QCOMPARE(ticked.mTocks, 0);
    QCOMPARE(traces.CountErrors(QStringLiteral("Tick from connection 3 ignored")), 1);
}

namespace
{
// Forwards every parameter message it receives to the next object.
class cRelay : public cRecordingObject
{
public:
    cRelay(const char* name, UWORD next) : cRecordingObject(name, 1), mNext(next) {}
    void EntrypointMessage(cTVNetMessage& message) override
    {
        cRecordingObject::EntrypointMessage(message);
        Send(0, mNext, PARAMETER_BASE, message.GetDataBufferUWORD(0) + 1);
    }
    UWORD mNext;
};
} // namespace

void tst_RegistryRouter::messagesQueuedDuringAPassAreDeliveredInIt()
{
    cRecordingObject end("End", 1);
    cRelay relay("Relay", end.GetHandle());
    cTVNetMessage message(2);
    message.mConnectionId = 0;
    message.mDestination = relay.GetHandle();
    message.mMethod = PARAMETER_BASE;
    message.SetDataBufferUWORD(1, 0);
    gRegistryRouter->PostLocalMessage(message);
    mRouter->DeliverPending();
    QCOMPARE(end.Value(PARAMETER_BASE), UWORD(2));
}

void tst_RegistryRouter::sendLocalMessageDeliversAtOnce()
{
    cRecordingObject target("Target", 1);
    cTVNetMessage message(2);
    message.mConnectionId = 0;
    message.mDestination = target.GetHandle();
    message.mMethod = PARAMETER_BASE;
    message.SetDataBufferUWORD(3, 0);
    gRegistryRouter->SendLocalMessage(message);
    QCOMPARE(target.Value(PARAMETER_BASE), UWORD(3));
    QCOMPARE(mRouter->Buffered(), ULONG(0));
}

namespace
{
class cTerminationRecorder : public cNetObject
{
public:
    explicit cTerminationRecorder(const char* name) : cNetObject(name, 0) {}
    ~cTerminationRecorder() override { Unregister(); }
    void ConnectionTerminated(UWORD connectionId, bool flag) override
    {
        mTerminated.append(connectionId);
        cNetObject::ConnectionTerminated(connectionId, flag);
    }
    QVector<UWORD> mTerminated;
};
} // namespace

void tst_RegistryRouter::connectionTerminatedReachesEveryObject()
{
    cTerminationRecorder first("First");
    cTerminationRecorder second("Second");
    gRegistryRouter->ConnectionTerminated(5, true);
    QCOMPARE(first.mTerminated, QVector<UWORD>{5});
    QCOMPARE(second.mTerminated, QVector<UWORD>{5});
}

void tst_RegistryRouter::unknownRouterMethodIsTraced()
{
    cTraceCapture traces;
    gRegistryRouter->PostLocalMessage(Message(REGISTRY_HANDLE, 0x1234, 7, 0));
    mRouter->DeliverPending();
    QCOMPARE(traces.CountErrors(QStringLiteral(
                 "Reg EntrypointMessage unknown method 0x1234, Message->mSource = 0x7, Message->mConnectionId = 0x0")),
             1);
}

void tst_RegistryRouter::messageDumpDescribesEachMessage()
{
    QFile::remove(QStringLiteral("Messpools.txt"));
    cRecordingObject target("Dump Target", 8);
    gRegistryRouter->AddMessageToMessageBuffer(Message(target.GetHandle(), 0x1005, 0, 0));
    gRegistryRouter->AddMessageToMessageBuffer(Message(REGISTRY_HANDLE, M_REG_TICK, 4, 2));
    gRegistryRouter->PrintMesspools();

    QFile file(QStringLiteral("Messpools.txt"));
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 4);
    QVERIFY(lines[0].startsWith(QStringLiteral("-------------------Messpools Printout: ")));
    QCOMPARE(lines[1],
             QStringLiteral("Message - Connection ID: 0   RawMethod: 4101  Adjusted: 5  PARAMETER_BASE method   "
                            "Length: 0   Source: \"Registry\"   Destination: \"Dump Target\""));
    QCOMPARE(lines[2], QStringLiteral("Message - Connection ID: 2   RawMethod: 1  Adjusted: 1  Is: M_REG_TICK   "
                                      "Length: 0   Source: \"Remote Object - Handle 4\"   Destination: \"Registry\""));
    QVERIFY(lines[3].startsWith(QStringLiteral("----------------------------------End: ")));
    mRouter->DeliverPending();
}

namespace
{
// Leaves the tick list while being ticked, taking a later object with it.
class cQuitter : public cRecordingObject
{
public:
    cQuitter(const char* name, std::unique_ptr<cRecordingObject>& victim)
        : cRecordingObject(name, 0, true), mVictim(victim)
    {
    }
    void ActionTick() override
    {
        cRecordingObject::ActionTick();
        mVictim.reset();
    }
    std::unique_ptr<cRecordingObject>& mVictim;
};
} // namespace

void tst_RegistryRouter::objectLeavingTheTickListStopsBeingTicked()
{
    std::unique_ptr<cRecordingObject> victim;
    cQuitter quitter("Quitter", victim);
    victim = std::make_unique<cRecordingObject>("Victim", 0, true);
    gRegistryRouter->PostLocalMessage(Message(REGISTRY_HANDLE, M_REG_TICK));
    mRouter->DeliverPending();
    QCOMPARE(quitter.mTicks, 1);
    QVERIFY(!victim);
}

namespace
{
// Runs a piece of the test while it is ticked.
class cScripted : public cRecordingObject
{
public:
    cScripted(const char* name, std::function<void()> onTick) : cRecordingObject(name, 0, true), mOnTick(onTick) {}
    void ActionTick() override
    {
        cRecordingObject::ActionTick();
        mOnTick();
    }
    std::function<void()> mOnTick;
};

// Stops delivery when it receives its first message.
class cStopper : public cRecordingObject
{
public:
    cStopper() : cRecordingObject("Stopper", 1) {}
    void EntrypointMessage(cTVNetMessage& message) override
    {
        cRecordingObject::EntrypointMessage(message);
        if (mReceived.size() == 1)
        {
            gRegistryRouter->SetSyscallPollCanRun(false);
        }
    }
};

void Tick()
{
    gRegistryRouter->PostLocalMessage(Message(REGISTRY_HANDLE, M_REG_TICK));
}
} // namespace

void tst_RegistryRouter::objectsJoiningDuringATickWaitForTheNext()
{
    std::unique_ptr<cRecordingObject> leaver;
    std::unique_ptr<cRecordingObject> joiner;
    cScripted first("First",
                    [&]
                    {
                        leaver.reset();
                        if (!joiner)
                        {
                            joiner = std::make_unique<cRecordingObject>("Joiner", 0, true);
                        }
                    });
    leaver = std::make_unique<cRecordingObject>("Leaver", 0, true);
    cRecordingObject last("Last", 0, true);

    Tick();
    mRouter->DeliverPending();
    QVERIFY(!leaver);
    QCOMPARE(first.mTicks, 1);
    QCOMPARE(last.mTicks, 1);
    QCOMPARE(joiner->mTicks, 0);

    Tick();
    mRouter->DeliverPending();
    QCOMPARE(first.mTicks, 2);
    QCOMPARE(last.mTicks, 2);
    QCOMPARE(joiner->mTicks, 1);
}

// An object made where a removed one lived must not pass for it: it joined
// during the pass and waits for the next, like any other newcomer.
void tst_RegistryRouter::newcomerAtARemovedObjectsAddressIsNotTickedInThatPass()
{
    alignas(cRecordingObject) unsigned char place[sizeof(cRecordingObject)];
    cRecordingObject* occupant = nullptr;
    cScripted replacer("Replacer",
                       [&]
                       {
                           if (std::strcmp(occupant->GetName(), "Old Occupant") == 0)
                           {
                               occupant->~cRecordingObject();
                               occupant = new (place) cRecordingObject("New Occupant", 0, true);
                           }
                       });
    // After the replacer in the tick list.
    occupant = new (place) cRecordingObject("Old Occupant", 0, true);

    Tick();
    mRouter->DeliverPending();
    QCOMPARE(replacer.mTicks, 1);
    QCOMPARE(QByteArray(occupant->GetName()), QByteArray("New Occupant"));
    QCOMPARE(occupant->mTicks, 0);

    Tick();
    mRouter->DeliverPending();
    QCOMPARE(occupant->mTicks, 1);
    occupant->~cRecordingObject();
}

void tst_RegistryRouter::stopIsHonouredBetweenMessagesOfABatch()
{
    cStopper stopper;
    for (UWORD value = 0; value < 10; ++value)
    {
        cTVNetMessage message(2);
        message.mDestination = stopper.GetHandle();
        message.mMethod = PARAMETER_BASE;
        message.SetDataBufferUWORD(value, 0);
        gRegistryRouter->PostLocalMessage(message);
    }
    mRouter->DeliverPending();
    QCOMPARE(stopper.mReceived.size(), 1);
    // What was not delivered stays buffered, in order.
    QCOMPARE(mRouter->Buffered(), ULONG(9));

    gRegistryRouter->SetSyscallPollCanRun(true);
    mRouter->DeliverPending();
    QCOMPARE(stopper.mReceived.size(), 10);
    for (int i = 0; i < 10; ++i)
    {
        QCOMPARE(stopper.mReceived[i].GetDataBufferUWORD(0), UWORD(i));
    }
}

// The count that holds a connection's reading back must follow the messages a
// stop puts back, or it would fall below zero when they are delivered later.
void tst_RegistryRouter::undeliveredCountFollowsMessagesPutBackByAStop()
{
    cStopper stopper;
    for (UWORD value = 0; value < 10; ++value)
    {
        cTVNetMessage message(2);
        message.mConnectionId = 1;
        message.mDestination = stopper.GetHandle();
        message.mMethod = PARAMETER_BASE;
        message.SetDataBufferUWORD(value, 0);
        gRegistryRouter->PostLocalMessage(message);
    }
    QCOMPARE(gRegistryRouter->GetUndeliveredFrom(1), ULONG(10));
    mRouter->DeliverPending();
    QCOMPARE(gRegistryRouter->GetUndeliveredFrom(1), ULONG(9));

    gRegistryRouter->SetSyscallPollCanRun(true);
    mRouter->DeliverPending();
    QCOMPARE(stopper.mReceived.size(), 10);
    QCOMPARE(gRegistryRouter->GetUndeliveredFrom(1), ULONG(0));
}

void tst_RegistryRouter::peerMayNotUseTheRoutersLocalMethods_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<QString>("trace");
    QTest::newRow("tock") << int(M_REG_TOCK) << QByteArray() << "Tock from connection 3 ignored";
    QTest::newRow("message dump") << int(M_TEST_PRINT_MESS_POOLS) << QByteArray()
                                  << "Message dump from connection 3 ignored";
    // The router would connect to whatever address the peer names.
    QTest::newRow("find on another unit") << int(M_REG_FIND_OBJECT) << QByteArray("127.0.0.2/Tocked")
                                          << "Find of \"127.0.0.2/Tocked\" from connection 3 refused";
}

void tst_RegistryRouter::peerMayNotUseTheRoutersLocalMethods()
{
    QFETCH(int, method);
    QFETCH(QByteArray, path);
    QFETCH(QString, trace);
    cTraceCapture traces;
    cRecordingObject tocked("Tocked", 0, false, true);
    cTVNetMessage message(UWORD(path.isEmpty() ? 0 : path.size() + 1));
    message.mConnectionId = 3;
    message.mDestination = REGISTRY_HANDLE;
    message.mSource = 7;
    message.mMethod = UWORD(method);
    if (!path.isEmpty())
    {
        message.SetDataBufferString(path.constData(), 0);
    }
    gRegistryRouter->PostLocalMessage(message);
    mRouter->DeliverPending();
    QCOMPARE(tocked.mTocks, 0);
    QCOMPARE(traces.CountErrors(trace), 1);
    QCOMPARE(traces.Events().filter("Outgoing Remote Connection").size(), 0);
}

void tst_RegistryRouter::peerFaultsAreTracedAtMostOncePerSecondPerConnection()
{
    cTraceCapture traces;
    qint64 now = 0;
    gRegistryRouter->SetPeerTraceClock([&now] { return now; });
    const auto send = [](UWORD connection, int count)
    {
        for (int i = 0; i < count; ++i)
        {
            gRegistryRouter->PostLocalMessage(Message(0xFFFF, PARAMETER_BASE, 0, connection));
        }
    };
    const QString invalid = QStringLiteral("Message for invalid handle");

    send(3, 100);
    send(4, 1);
    mRouter->DeliverPending();
    QCOMPARE(traces.CountErrors(invalid), 2);

    now = 999;
    send(3, 1);
    mRouter->DeliverPending();
    QCOMPARE(traces.CountErrors(invalid), 2);

    now = 1000;
    send(3, 1);
    mRouter->DeliverPending();
    QCOMPARE(traces.CountErrors(invalid), 3);
    QCOMPARE(traces.CountErrors(QStringLiteral("100 further faults from connection 3 were not traced")), 1);

    // Local senders are not limited.
    gRegistryRouter->PostLocalMessage(Message(0xFFFF, PARAMETER_BASE));
    gRegistryRouter->PostLocalMessage(Message(0xFFFF, PARAMETER_BASE));
    mRouter->DeliverPending();
    QCOMPARE(traces.CountErrors(invalid), 5);
}

CZ_TEST_GUILESS_MAIN(tst_RegistryRouter)
#include "tst_RegistryRouter.moc"
