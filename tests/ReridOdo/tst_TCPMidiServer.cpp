#include "ReridOdo/Core/InputMixer.h"
#include "ReridOdo/Core/InputMixerDriver.h"
#include "ReridOdo/Core/ReridOdoMIDIManager.h"
#include "ReridOdo/Core/SocketMIDISendReceiver.h"
#include "ReridOdo/Core/TCPMidiServer.h"
#include "ReridOdo/Core/TCPMidiServerThread.h"
#include "TVNet/Core/RegistryRouter.h"
#include "TVNet/Core/SystemBuilder.h"

#include "../RouterFixture.h"
#include "../TraceCapture.h"
#include "AudioCoreFixture.h"
#include "RackTestObjects.h"
#include "TestMain.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <memory>
#include <vector>

namespace
{
constexpr int TIMEOUT_MS = 10000;
} // namespace

// MIDI over TCP with real clients on 127.0.0.1, the rack's MIDI manager over
// the audio core's input mixer, and a tick the test steps by hand.
class tst_TCPMidiServer : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void noteOnFromAClientMutesAndReachesTheOtherClient();
    void fifthClientIsClosedAndALeaverFreesItsSlot();
    void reportsReachEveryClient();
    void aLargeBurstArrivesWhole();
    void aClientThatDoesNotReadIsDisconnected();

private:
    static constexpr int N = 11;

    // Delivers messages, builds queued links and lets the clients' sockets run.
    void Pump()
    {
        QCoreApplication::processEvents();
        SyscallMessagesPollLock();
        mRouter->DeliverPending();
        for (int round = 0; round < 100 && gSystemBuilder->GetQueued() > 0; ++round)
        {
            gSystemBuilder->ActionTick();
            mRouter->DeliverPending();
        }
        SyscallMessagesPollUnLock();
    }
    void Tick()
    {
        Pump();
        SyscallMessagesPollLock();
        gRegistryRouter->RegistryTick();
        mRouter->DeliverPending();
        SyscallMessagesPollUnLock();
    }
    bool ObjectExists(const char* name)
    {
        SyscallMessagesPollLock();
        const bool exists = gRegistryRouter->FindLocalObject(name) != nullptr;
        SyscallMessagesPollUnLock();
        return exists;
    }
    // Connects a client and waits until its manager and links are in place.
    std::unique_ptr<QTcpSocket> Connect(const char* managerName)
    {
        auto client = std::make_unique<QTcpSocket>();
        client->connectToHost(QHostAddress::LocalHost, cTCPMidiServer::PORT);
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < TIMEOUT_MS && !(client->state() == QAbstractSocket::ConnectedState &&
                                                 ObjectExists(managerName) && gSystemBuilder->GetQueued() == 0))
        {
            Pump();
        }
        Pump();
        return client;
    }
    // Ticks until the client has read at least count bytes.
    QByteArray ReadAtLeast(QTcpSocket& client, int count)
    {
        QByteArray data;
        QElapsedTimer timer;
        timer.start();
        while (data.size() < count && timer.elapsed() < TIMEOUT_MS)
        {
            Tick();
            client.waitForReadyRead(10);
            data.append(client.readAll());
        }
        return data;
    }

    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cAudioCoreFixture> mRack;
    std::unique_ptr<cReridOdoMIDIManager> mMIDI;
    std::unique_ptr<cMessageRecorder> mRecorder;
    std::unique_ptr<cTCPMidiServerThread> mThread;
};

void tst_TCPMidiServer::init()
{
    mDir = std::make_unique<QTemporaryDir>();
    QVERIFY(mDir->isValid());
    mTraces = std::make_unique<cTraceCapture>();
    mRouter = std::make_unique<cRouterFixture>(true);
    mRack = std::make_unique<cAudioCoreFixture>(mDir->filePath("sram.bin"));
    mMIDI = std::make_unique<cReridOdoMIDIManager>("MIDI Manager", mRack->mCore.get(), *mRack->mStorage);
    mRecorder = std::make_unique<cMessageRecorder>("Recorder");
    mRouter->DeliverPending();
    mThread = std::make_unique<cTCPMidiServerThread>(false, nullptr);
    mThread->start();
    QTRY_COMPARE_WITH_TIMEOUT(mTraces->Events().filter("MIDI Listening on TCP 51325").size(), 1, TIMEOUT_MS);
}

void tst_TCPMidiServer::cleanup()
{
    mThread->quit();
    // The connections take the dispatcher lock to delete their managers.
    QVERIFY(mThread->wait(TIMEOUT_MS));
    mThread.reset();
    mRecorder.reset();
    mMIDI.reset();
    mRack.reset();
    mRouter.reset();
    mTraces.reset();
    mDir.reset();
}

void tst_TCPMidiServer::noteOnFromAClientMutesAndReachesTheOtherClient()
{
    cInputMixer& mixer = *mRack->mCore->GetInputMixer()->GetInputMixer();
    mRecorder->Subscribe(mixer, cInputMixer::MUTE + 5, false);
    std::unique_ptr<QTcpSocket> a = Connect("TCP MIDI Manager 00");
    std::unique_ptr<QTcpSocket> b = Connect("TCP MIDI Manager 01");
    a->write(Bytes({0x90 + N, 5, 0x7F}));
    QVERIFY(a->waitForBytesWritten(TIMEOUT_MS));
    QCOMPARE(ReadAtLeast(*b, 3), Bytes({0x90 + N, 5, 0x7F}));
    // The tick that brought the note to the rack recorded it; the next applies it.
    Tick();
    QCOMPARE(mRecorder->Received(cInputMixer::MUTE + 5).size(), 1);
    QCOMPARE(mRecorder->Received(cInputMixer::MUTE + 5)[0], Bytes({1}));
    QVERIFY(mixer.GetInputAttributes(5).mMute);
}

void tst_TCPMidiServer::fifthClientIsClosedAndALeaverFreesItsSlot()
{
    std::vector<std::unique_ptr<QTcpSocket>> clients;
    for (int slot = 0; slot < 4; ++slot)
    {
        const QByteArray name = "TCP MIDI Manager 0" + QByteArray::number(slot);
        clients.push_back(Connect(name.constData()));
        QVERIFY(ObjectExists(name.constData()));
    }
    QTcpSocket fifth;
    fifth.connectToHost(QHostAddress::LocalHost, cTCPMidiServer::PORT);
    QTRY_COMPARE_WITH_TIMEOUT(fifth.state(), QAbstractSocket::UnconnectedState, TIMEOUT_MS);
    QCOMPARE(mTraces->Events().filter("Connection refused from").size(), 1);

    // Slot 1 leaves: its manager stops, and the next client takes slot 1.
    clients[1]->disconnectFromHost();
    clients[1].reset();
    QTRY_COMPARE_WITH_TIMEOUT(mTraces->Events().filter("Disconnected (TCP_MIDI)").size(), 1, TIMEOUT_MS);
    const int made = mTraces->Events().filter("Connection made from").size();
    std::unique_ptr<QTcpSocket> next = Connect("TCP MIDI Manager 01");
    // Until the server takes the slot, the leaver's manager still answers to
    // the name: wait for the server to have made the new connection.
    QTRY_COMPARE_WITH_TIMEOUT(mTraces->Events().filter("Connection made from").size(), made + 1, TIMEOUT_MS);
    // The leaver's manager left the registry when its slot was taken.
    QCOMPARE(mTraces->CountErrors("should have been unregistered"), 0);
    QCOMPARE(next->state(), QAbstractSocket::ConnectedState);
    QVERIFY(ObjectExists("TCP MIDI Manager 01"));
    // The newcomer is served: what client 0 sends reaches it.
    clients[0]->write(Bytes({0x80 + N, 1, 2}));
    QCOMPARE(ReadAtLeast(*next, 3), Bytes({0x80 + N, 1, 2}));
}

void tst_TCPMidiServer::reportsReachEveryClient()
{
    std::unique_ptr<QTcpSocket> a = Connect("TCP MIDI Manager 00");
    std::unique_ptr<QTcpSocket> b = Connect("TCP MIDI Manager 01");
    cInputMixer& mixer = *mRack->mCore->GetInputMixer()->GetInputMixer();
    SyscallMessagesPollLock();
    mRecorder->Send(mixer, cInputMixer::MUTE + 9, Bytes({1}));
    mRouter->DeliverPending();
    SyscallMessagesPollUnLock();
    const QByteArray report = Bytes({0x90 + N, 9, 127, 9, 0});
    QCOMPARE(ReadAtLeast(*a, 5), report);
    QCOMPARE(ReadAtLeast(*b, 5), report);
}

void tst_TCPMidiServer::aLargeBurstArrivesWhole()
{
    // Far more than the receive bound: reading pauses and resumes, and the
    // other client gets every byte in order.
    std::unique_ptr<QTcpSocket> a = Connect("TCP MIDI Manager 00");
    std::unique_ptr<QTcpSocket> b = Connect("TCP MIDI Manager 01");
    QByteArray burst;
    for (int i = 0; burst.size() < 3 * cSocketMIDISendReceiver::MAX_RECEIVE_BUFFER; ++i)
    {
        burst.append(Bytes({0x80 + N - 1, i & 0x7F, (i >> 7) & 0x7F}));
    }
    a->write(burst);
    QByteArray received;
    QElapsedTimer timer;
    timer.start();
    while (received.size() < burst.size() && timer.elapsed() < 60000)
    {
        Tick();
        a->waitForBytesWritten(1);
        b->waitForReadyRead(1);
        received.append(b->readAll());
    }
    QCOMPARE(received.size(), burst.size());
    QVERIFY(received == burst);
}

void tst_TCPMidiServer::aClientThatDoesNotReadIsDisconnected()
{
    std::unique_ptr<QTcpSocket> a = Connect("TCP MIDI Manager 00");
    // The client takes no more than this from the kernel, so the rack's
    // output to it piles up on the server side.
    a->setReadBufferSize(1024);
    SyscallMessagesPollLock();
    auto* manager = dynamic_cast<cMIDIManager*>(gRegistryRouter->FindLocalObject("TCP MIDI Manager 00"));
    SyscallMessagesPollUnLock();
    QVERIFY(manager);
    QByteArray chunk;
    while (chunk.size() < 60000)
    {
        chunk.append(Bytes({0x90 + N - 1, 60, 100}));
    }
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < 4000 && timer.elapsed() < 60000 &&
                    mTraces->Events().filter("127.0.0.1 Disconnected (TCP_MIDI)").isEmpty();
         ++i)
    {
        SyscallMessagesPollLock();
        manager->TxMIDIData(reinterpret_cast<const unsigned char*>(chunk.constData()), UWORD(chunk.size()));
        SyscallMessagesPollUnLock();
        QCoreApplication::processEvents();
    }
    QTRY_COMPARE_WITH_TIMEOUT(mTraces->Events().filter("127.0.0.1 Disconnected (TCP_MIDI)").size(), 1, TIMEOUT_MS);
    // The client reads again and finds the connection closed.
    a->setReadBufferSize(0);
    timer.restart();
    while (a->state() != QAbstractSocket::UnconnectedState && timer.elapsed() < TIMEOUT_MS)
    {
        a->waitForReadyRead(10);
        a->readAll();
    }
    QCOMPARE(a->state(), QAbstractSocket::UnconnectedState);
}

CZ_TEST_GUILESS_MAIN(tst_TCPMidiServer)
#include "tst_TCPMidiServer.moc"
