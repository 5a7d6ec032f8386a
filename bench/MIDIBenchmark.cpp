#include "MIDIBenchmark.h"
#include "BenchTiming.h"

#include "Common/Qt/NonVolatileStorageManager.h"
#include "ReridOdo/Core/AudioCoreRX.h"
#include "ReridOdo/Core/InputMixer.h"
#include "ReridOdo/Core/InputMixerDriver.h"
#include "ReridOdo/Core/KRIdentification.h"
#include "ReridOdo/Core/ReridOdoMIDIManager.h"
#include "ReridOdo/Core/TCPMidiServer.h"
#include "ReridOdo/Core/TCPMidiServerThread.h"
#include "TVNet/Core/NetObject.h"
#include "TVNet/Core/RegistryRouter.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/SystemBuilder.h"
#include "TVNet/Core/SystemMethods.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <memory>

namespace
{
constexpr int TICK_MS = 20;
constexpr int LATENCY_RUNS = 20;
constexpr int BURST_PASSES = 20;
constexpr int IDLE_PASSES = 200;
constexpr int THROUGHPUT_BYTES = 60000;
constexpr int WAIT_MS = 10000;

// Counts the input mixer's mute informs of one input.
class cMuteCounter : public cNetObject
{
public:
    cMuteCounter() : cNetObject("MIDI Benchmark Mute Counter", 1) {}
    ~cMuteCounter() override { Unregister(); }
    void EntrypointMessage(cTVNetMessage& message) override
    {
        if (message.mMethod >= PARAMETER_BASE)
        {
            ++mInforms;
            return;
        }
        cNetObject::EntrypointMessage(message);
    }
    void Subscribe(const cNetObject& publisher, UWORD parameter)
    {
        cTVNetMessage message(10);
        message.mConnectionId = 0;
        message.mDestination = publisher.GetHandle();
        message.mSource = mHandle;
        message.mMethod = M_OBJECT_ADD_TO_INFORM_LIST;
        message.SetDataBufferUWORD(0, 0);
        message.SetDataBufferUWORD(mHandle, 2);
        message.SetDataBufferUWORD(parameter, 4);
        message.SetDataBufferUWORD(parameter, 6);
        message.SetDataBufferUBYTE(0, 8);
        message.SetDataBufferUBYTE(0, 9);
        gRegistryRouter->PostLocalMessage(message);
    }
    int mInforms = 0;
};

// The dispatcher's work of one tick: messages, queued links, then the tick.
void RealTick()
{
    cSyscallLocker lock;
    gRegistryRouter->SyscallPoll();
    for (int round = 0; round < 100 && gSystemBuilder->GetQueued() > 0; ++round)
    {
        gSystemBuilder->ActionTick();
        gRegistryRouter->SyscallPoll();
    }
    gRegistryRouter->RegistryTick();
    gRegistryRouter->SyscallPoll();
}

// Runs ticks on the 20 ms grid until done() or the time-out; the ticks taken.
template <typename F> int TickUntil(F done)
{
    QElapsedTimer timer;
    timer.start();
    qint64 next = 0;
    int ticks = 0;
    while (!done() && timer.elapsed() < WAIT_MS)
    {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        if (timer.elapsed() >= next)
        {
            RealTick();
            ++ticks;
            next += TICK_MS;
        }
        else
        {
            QThread::usleep(200);
        }
    }
    return done() ? ticks : -1;
}

std::unique_ptr<QTcpSocket> ConnectToMIDIServer()
{
    auto client = std::make_unique<QTcpSocket>();
    for (int attempt = 0; attempt < 100 && client->state() != QAbstractSocket::ConnectedState; ++attempt)
    {
        client->abort();
        client->connectToHost(QHostAddress::LocalHost, cTCPMidiServer::PORT);
        client->waitForConnected(100);
    }
    return client;
}

void SendOffNode(cReridOdoMIDIManager& midi, const QByteArray& bytes)
{
    cTVNetMessage message(UWORD(bytes.size()));
    for (int i = 0; i < bytes.size(); ++i)
    {
        message.SetDataBufferUBYTE(UBYTE(bytes[i]), i);
    }
    message.mConnectionId = 0xFFFF;
    message.mSource = 0xFFFF;
    message.mMethod = cMIDIManager::PARAMETER_MIDI_DATA;
    midi.EntrypointMessage(message);
}
} // namespace

bool RunMIDIBenchmark()
{
    constexpr long long IMAGE_SIZE = 0x200000;

    QTemporaryDir folder;
    if (!folder.isValid())
    {
        std::printf("\nMIDI: no temporary folder for the rack's storage image\n");
        return false;
    }
    InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eAbandonUnitLinks, true);
    gRegistryRouter->SetSyscallPollCanRun(true);
    bool complete = true;
    int worstLatency = 0;
    double latencySum = 0.0;
    double bytesPerSecond = 0.0;
    double burstUs = 0.0;
    double idleUs = 0.0;
    {
        cNonVolatileStorageManager storage(folder.filePath("sram.bin"), IMAGE_SIZE, false, true);
        cKRIdentification identification(nullptr, storage);
        gKRIdentification = &identification;
        cReridOdoSceneSafesOrRecallFilter updateFilter;
        cQSnakeStatusManager* slotManagers[3] = {};
        std::unique_ptr<cAudioCoreRX> core(
            new cAudioCoreRX(nullptr, nullptr, storage, updateFilter, nullptr, nullptr, slotManagers, false, nullptr));
        identification.SetACDM(core.get());
        std::unique_ptr<cReridOdoMIDIManager> midi;
        std::unique_ptr<cMuteCounter> counter;
        {
            cSyscallLocker lock;
            midi = std::make_unique<cReridOdoMIDIManager>("MIDI Manager", core.get(), storage);
            counter = std::make_unique<cMuteCounter>();
            gRegistryRouter->SyscallPoll();
            counter->Subscribe(*core->GetInputMixer()->GetInputMixer(), cInputMixer::MUTE + 5);
            gRegistryRouter->SyscallPoll();
        }
        const char channel = char(midi->GetMIDIChannel());
        cTCPMidiServerThread server(false, nullptr);
        server.start();
        std::unique_ptr<QTcpSocket> a = ConnectToMIDIServer();
        std::unique_ptr<QTcpSocket> b = ConnectToMIDIServer();
        complete = a->state() == QAbstractSocket::ConnectedState && b->state() == QAbstractSocket::ConnectedState;
        // Both managers and their links in place.
        TickUntil([] { return gSystemBuilder->GetQueued() == 0; });
        int settle = 0;
        TickUntil([&] { return ++settle > 10; });

        for (int run = 0; complete && run < LATENCY_RUNS; ++run)
        {
            const int before = counter->mInforms;
            a->write(QByteArray(1, char(0x90 | channel)) + char(5) + char(run % 2 ? 0x40 : 0x7F));
            a->flush();
            const int ticks = TickUntil([&] { return counter->mInforms > before; });
            complete = ticks >= 0;
            worstLatency = std::max(worstLatency, ticks);
            latencySum += ticks;
        }

        // Throughput: one client's unmapped notes, forwarded to the other.
        b->readAll();
        QByteArray burst;
        for (int i = 0; burst.size() < THROUGHPUT_BYTES; ++i)
        {
            burst.append(char(0x80 | ((channel + 15) % 16))).append(char(i & 0x7F)).append(char(0x40));
        }
        int received = 0;
        QElapsedTimer timer;
        timer.start();
        a->write(burst);
        TickUntil(
            [&]
            {
                b->waitForReadyRead(0);
                received += int(b->readAll().size());
                return received >= burst.size();
            });
        complete = complete && received >= burst.size();
        bytesPerSecond = received * 1000.0 / std::max<qint64>(1, timer.elapsed());
        server.quit();
        server.wait();

        // The apply pass of a burst of every input's level and mute.
        for (int pass = 0; pass < BURST_PASSES; ++pass)
        {
            cSyscallLocker lock;
            QByteArray messages;
            for (int input = 0; input < cInputMixer::NUMBER_OF_INPUTS; ++input)
            {
                messages.append(char(0xB0 | channel)).append(char(0x63)).append(char(input));
                messages.append(char(0x62)).append(char(23)).append(char(0x06)).append(char(pass % 2 ? 100 : 90));
                messages.append(char(0x90 | channel)).append(char(input)).append(char(pass % 2 ? 0x7F : 0x3F));
            }
            SendOffNode(*midi, messages);
            const tClock::time_point start = tClock::now();
            midi->ActionTick();
            burstUs += Microseconds(tClock::now() - start);
            gRegistryRouter->SyscallPoll();
        }
        for (int pass = 0; pass < IDLE_PASSES; ++pass)
        {
            const tClock::time_point start = tClock::now();
            midi->ActionTick();
            idleUs += Microseconds(tClock::now() - start);
        }
        {
            cSyscallLocker lock;
            counter.reset();
            midi.reset();
        }
        identification.SetACDM(nullptr);
        core.reset();
        gKRIdentification = nullptr;
    }
    UninitialiseSyscall();
    burstUs /= BURST_PASSES;
    idleUs /= IDLE_PASSES;
    std::printf("\nMIDI control of the rack over TCP, real 20 ms tick\n");
    std::printf("%-52s %10.2f (worst %d)\n", "note on to mute inform, ticks", latencySum / LATENCY_RUNS, worstLatency);
    std::printf("%-52s %10.0f\n", "bytes per second one client pushes through", bytesPerSecond);
    std::printf("%-52s %10.1f us %6.2f%%\n", "tick applying every input's level and mute", burstUs,
                100.0 * burstUs / TICK_PERIOD_US);
    std::printf("%-52s %10.2f us %6.3f%%\n", "idle tick", idleUs, 100.0 * idleUs / TICK_PERIOD_US);
    const bool met = complete && worstLatency <= 2 && burstUs / TICK_PERIOD_US < 0.10 && idleUs / TICK_PERIOD_US < 0.01;
    std::printf("Targets (latency at most 2 ticks, burst under 10 %%, idle under 1 %% of the tick): %s\n",
                met ? "met" : "missed");
    return complete;
}
