#include "ConnectionLoadBenchmark.h"
#include "BenchTiming.h"

#include "LoopbackPeer.h"
#include "ProcessUsage.h"

#include "TVNet/Core/NetObject.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/SyscallThread.h"
#include "TVNet/Core/SystemMethods.h"
#include "TVNet/QT/ConnectionBase.h"
#include "TVNet/QT/NetworkConnection.h"
#include "TVNet/QT/TCPConnection.h"
#include "TVNet/QT/TVNetTCPServer.h"

#include <QCoreApplication>
#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace
{
constexpr std::uint32_t BURST_MESSAGES = 5000000;
// Resident memory may grow this much during the burst: the router's pools
// exist before it starts, and the reader holds no more than the high-water
// mark of messages, so what grows is the router's ring and the socket buffers.
constexpr long BURST_GROWTH_BOUND_KIB = 64 * 1024;
constexpr int CONNECTION_CYCLES = 1000;

// Counts numbered messages on the dispatcher thread and checks their order.
class cSequenceSink : public cNetObject
{
public:
    cSequenceSink() : cNetObject("Burst Sink", 1) {}
    ~cSequenceSink() override { Unregister(); }

    void EntrypointMessage(cTVNetMessage& message) override
    {
        const std::uint32_t number =
            (std::uint32_t(message.GetDataBufferUWORD(0)) << 16) | message.GetDataBufferUWORD(2);
        const std::uint32_t received = mReceived.load(std::memory_order_relaxed);
        if (number != received)
        {
            mOutOfOrder.fetch_add(1, std::memory_order_relaxed);
        }
        mReceived.store(received + 1, std::memory_order_release);
    }

    std::atomic<std::uint32_t> mReceived{0};
    std::atomic<std::uint32_t> mOutOfOrder{0};
};

bool SendAll(int descriptor, const char* data, std::size_t length)
{
    while (length > 0)
    {
        const ssize_t written = ::send(descriptor, data, length, MSG_NOSIGNAL);
        if (written <= 0)
        {
            return false;
        }
        data += written;
        length -= std::size_t(written);
    }
    return true;
}

QByteArray UtilFrame(const QByteArray& data)
{
    QByteArray frame(int(data.size() + cConnectionBase::UTIL_FRAME_OVERHEAD), 0);
    cConnectionBase::WriteUtilFrame(reinterpret_cast<const unsigned char*>(data.constData()), UWORD(data.size()),
                                    reinterpret_cast<unsigned char*>(frame.data()));
    return frame;
}

// Writes every numbered frame as fast as the socket takes it, 4 KiB a write.
void WriteBurst(UWORD destination, std::atomic<bool>& failed)
{
    const int descriptor = ConnectRawPeerToServer();
    if (descriptor < 0)
    {
        failed = true;
        return;
    }
    cTVNetMessage message(4);
    message.mDestination = destination;
    message.mMethod = PARAMETER_BASE;
    constexpr std::size_t FRAME = 4 + cConnectionBase::TVNET_FRAME_OVERHEAD;
    std::vector<char> batch(4096 / FRAME * FRAME);
    for (std::uint32_t number = 0; number < BURST_MESSAGES && !failed;)
    {
        std::size_t used = 0;
        for (; used < batch.size() && number < BURST_MESSAGES; used += FRAME, ++number)
        {
            message.SetDataBufferUWORD(UWORD(number >> 16), 0);
            message.SetDataBufferUWORD(UWORD(number), 2);
            cConnectionBase::WriteTVNetFrame(message, reinterpret_cast<unsigned char*>(&batch[used]));
        }
        failed = failed || !SendAll(descriptor, batch.data(), used);
    }
    const QByteArray bye = UtilFrame("BYE");
    SendAll(descriptor, bye.constData(), std::size_t(bye.size()));
    char rest[256];
    while (::recv(descriptor, rest, sizeof(rest), 0) > 0)
    {
    }
    ::close(descriptor);
}

// Connects, greets, waits for the answer, says BYE and waits for the close.
bool RunOneCycle()
{
    const int descriptor = ConnectRawPeerToServer();
    if (descriptor < 0)
    {
        return false;
    }
    // HELLO with UDP port 0: the server answers, no datagram is ever sent.
    const QByteArray hello = UtilFrame(QByteArray("\x01\x03\x00\x00", 4));
    bool ok = SendAll(descriptor, hello.constData(), std::size_t(hello.size()));
    char answer[8];
    std::size_t have = 0;
    while (ok && have < sizeof(answer))
    {
        const ssize_t got = ::recv(descriptor, answer + have, sizeof(answer) - have, 0);
        ok = got > 0;
        have += ok ? std::size_t(got) : 0;
    }
    ok = ok && answer[3] == 2;
    const QByteArray bye = UtilFrame("BYE");
    ok = ok && SendAll(descriptor, bye.constData(), std::size_t(bye.size()));
    char rest[256];
    while (::recv(descriptor, rest, sizeof(rest), 0) > 0)
    {
    }
    ::close(descriptor);
    return ok;
}

template <typename tCondition> bool RunEventsUntil(tCondition condition)
{
    constexpr auto WAIT_LIMIT = std::chrono::seconds(300);

    const tClock::time_point deadline = tClock::now() + WAIT_LIMIT;
    while (!condition() && tClock::now() < deadline)
    {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return condition();
}

bool RunBurst()
{
    std::unique_ptr<cSequenceSink> sink;
    {
        cSyscallLocker lock;
        sink = std::make_unique<cSequenceSink>();
    }
    const long residentBefore = cProcessUsage::ResidentKiB();
    const bool peakReset = cProcessUsage::ResetPeakResident();
    std::atomic<bool> failed{false};
    const tClock::time_point start = tClock::now();
    std::thread writer(WriteBurst, sink->GetHandle(), std::ref(failed));
    const bool arrived = RunEventsUntil([&] { return failed || sink->mReceived.load() >= BURST_MESSAGES; });
    const double seconds = std::chrono::duration<double>(tClock::now() - start).count();
    if (!arrived)
    {
        failed = true;
    }
    writer.join();
    RunEventsUntil([] { return NetworkGetNumberOfConnections() == 0; });
    const long peak = peakReset ? cProcessUsage::PeakResidentKiB() : cProcessUsage::ResidentKiB();
    const std::uint32_t received = sink->mReceived.load();
    const std::uint32_t outOfOrder = sink->mOutOfOrder.load();
    {
        cSyscallLocker lock;
        sink.reset();
    }
    const bool met = arrived && !failed && received == BURST_MESSAGES && outOfOrder == 0 &&
                     peak - residentBefore < BURST_GROWTH_BOUND_KIB;
    std::printf("\nBurst: one peer writes %u 16-byte messages as fast as it can\n", unsigned(BURST_MESSAGES));
    std::printf("  delivered %u, out of order %u, %.0f msg/s\n", unsigned(received), unsigned(outOfOrder),
                seconds > 0 ? received / seconds : 0.0);
    std::printf("  resident memory %ld KiB before, peak %ld KiB%s (growth %ld KiB, bound %ld KiB)\n", residentBefore,
                peak, peakReset ? "" : " (no peak reset; now)", peak - residentBefore, BURST_GROWTH_BOUND_KIB);
    std::printf("  target (all delivered in order, growth within the bound): %s\n", met ? "met" : "not met");
    return met;
}

bool RunCycles()
{
    const long descriptorsBefore = cProcessUsage::OpenDescriptors();
    const long threadsBefore = cProcessUsage::Threads();
    long residentBefore = 0;
    std::atomic<int> done{0};
    std::atomic<bool> failed{false};
    const tClock::time_point start = tClock::now();
    std::thread client(
        [&]
        {
            for (int cycle = 0; cycle < CONNECTION_CYCLES && !failed; ++cycle)
            {
                failed = failed || !RunOneCycle();
                done = cycle + 1;
            }
        });
    // Memory is compared from after the first cycles, which fill caches that stay.
    RunEventsUntil([&] { return failed || done >= 10; });
    residentBefore = cProcessUsage::ResidentKiB();
    RunEventsUntil([&] { return failed || done >= CONNECTION_CYCLES; });
    const double seconds = std::chrono::duration<double>(tClock::now() - start).count();
    client.join();
    RunEventsUntil([&] { return NetworkGetNumberOfConnections() == 0 && cProcessUsage::Threads() == threadsBefore; });
    RunEventsUntil([&] { return cProcessUsage::OpenDescriptors() == descriptorsBefore; });
    const long descriptors = cProcessUsage::OpenDescriptors();
    const long threads = cProcessUsage::Threads();
    const long resident = cProcessUsage::ResidentKiB();
    const int connections = NetworkGetNumberOfConnections();
    const bool met = !failed && done == CONNECTION_CYCLES && connections == 0 && descriptors == descriptorsBefore &&
                     threads == threadsBefore && resident <= residentBefore + residentBefore / 100;
    std::printf("\nConnection cycles: %d times connect, HELLO, BYE (%.0f cycles/s)%s\n", int(done),
                seconds > 0 ? done / seconds : 0.0, failed ? ", a cycle failed" : "");
    std::printf("  descriptors %ld -> %ld, threads %ld -> %ld, resident %ld -> %ld KiB, connections %d\n",
                descriptorsBefore, descriptors, threadsBefore, threads, residentBefore, resident, connections);
    std::printf("  target (all back, memory within 1 %%): %s\n", met ? "met" : "not met");
    return met;
}
} // namespace

bool RunConnectionLoadBenchmark()
{
    InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eAbandonUnitLinks, false);
    cNetworkConnection::Instance();
    auto server = std::make_unique<cTVNetTCPServer>(nullptr);
    auto dispatcher = std::make_unique<cSyscallThread>();
    dispatcher->StartSyscall();
    bool met = server->isListening();
    if (!met)
    {
        std::printf("\nConnection load: cannot listen on %u\n", unsigned(cTCPConnection::TVNET_TCP_PORT));
    }
    else
    {
        met = RunBurst();
        met = RunCycles() && met;
    }
    server.reset();
    cNetworkConnection::DeleteInstance();
    dispatcher->QuitSyscallAndWait();
    dispatcher.reset();
    UninitialiseSyscall();
    return met;
}
