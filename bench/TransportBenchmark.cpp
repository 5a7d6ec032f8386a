#include "TransportBenchmark.h"
#include "BenchTiming.h"

#include "BenchEcho.h"
#include "BenchProbe.h"

#include "TVNet/Core/RegistryRouter.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/SyscallThread.h"
#include "TVNet/Core/SystemMethods.h"
#include "TVNet/QT/ConnectionBase.h"
#include "TVNet/QT/NetworkConnection.h"
#include "TVNet/QT/TVNetTCPServer.h"

#include <QCoreApplication>
#include <QProcess>
#include <QSocketNotifier>
#include <algorithm>
#include <arpa/inet.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <net/if.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace
{
constexpr unsigned short RAW_ECHO_PORT = 51400;
constexpr unsigned short RAW_SINK_PORT = 51401;
// A parameter message carries one 16-bit value.
constexpr UWORD VALUE_LENGTH = 2;
constexpr std::size_t FRAME_SIZE = VALUE_LENGTH + cConnectionBase::TVNET_FRAME_OVERHEAD;
constexpr int WARM_UP_ROUND_TRIPS = 500;
constexpr int ROUND_TRIPS = 10000;
constexpr std::uint32_t ONE_WAY_MESSAGES = 200000;
constexpr int ONE_WAY_REPEATS = 5;
constexpr std::size_t BATCH_BYTES = 4096;
// No single wait of a run takes longer than this unless something is broken.
constexpr auto WAIT_LIMIT = std::chrono::seconds(30);
constexpr int PEER_START_LIMIT_MS = 10000;
const char* const ECHO_PATH = "127.0.0.1/Bench Echo";

// ---- Raw sockets: blocking, no Nagle delay, bounded by WAIT_LIMIT.

void SetSocketOptions(int socket)
{
    const int on = 1;
    ::setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof(on));
    timeval limit{};
    limit.tv_sec = std::chrono::duration_cast<std::chrono::seconds>(WAIT_LIMIT).count();
    ::setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof(limit));
    ::setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof(limit));
}

sockaddr_in LoopbackAddress(unsigned short port)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

int Listen(unsigned short port)
{
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    const int on = 1;
    ::setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on));
    const sockaddr_in address = LoopbackAddress(port);
    if (listener < 0 || ::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0 ||
        ::listen(listener, 4) != 0)
    {
        std::fprintf(stderr, "peer: cannot listen on %u: %s\n", unsigned(port), std::strerror(errno));
        return -1;
    }
    return listener;
}

int Connect(unsigned short port)
{
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in address = LoopbackAddress(port);
    if (socket < 0 || ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0)
    {
        std::printf("  cannot connect to 127.0.0.1:%u: %s\n", unsigned(port), std::strerror(errno));
        if (socket >= 0)
        {
            ::close(socket);
        }
        return -1;
    }
    SetSocketOptions(socket);
    return socket;
}

bool WriteAll(int socket, const void* data, std::size_t length)
{
    const char* bytes = static_cast<const char*>(data);
    while (length > 0)
    {
        const ssize_t written = ::write(socket, bytes, length);
        if (written <= 0)
        {
            return false;
        }
        bytes += written;
        length -= std::size_t(written);
    }
    return true;
}

bool ReadAll(int socket, void* data, std::size_t length)
{
    char* bytes = static_cast<char*>(data);
    while (length > 0)
    {
        const ssize_t received = ::read(socket, bytes, length);
        if (received <= 0)
        {
            return false;
        }
        bytes += received;
        length -= std::size_t(received);
    }
    return true;
}

// Peer side: sends back whatever arrives, one connection after another.
void ServeEcho(int listener)
{
    for (int socket; (socket = ::accept(listener, nullptr, nullptr)) >= 0;)
    {
        SetSocketOptions(socket);
        char buffer[BATCH_BYTES];
        for (ssize_t received; (received = ::read(socket, buffer, sizeof(buffer))) > 0;)
        {
            if (!WriteAll(socket, buffer, std::size_t(received)))
            {
                break;
            }
        }
        ::close(socket);
    }
}

// Peer side: each batch is its byte count (8 bytes) and that many bytes; the
// end of each is acknowledged with one byte.
void ServeSink(int listener)
{
    std::vector<char> buffer(1 << 16);
    for (int socket; (socket = ::accept(listener, nullptr, nullptr)) >= 0;)
    {
        SetSocketOptions(socket);
        std::uint64_t left = 0;
        while (ReadAll(socket, &left, sizeof(left)))
        {
            while (left > 0)
            {
                const ssize_t received = ::read(socket, buffer.data(), std::min<std::uint64_t>(left, buffer.size()));
                if (received <= 0)
                {
                    break;
                }
                left -= std::uint64_t(received);
            }
            const char done = 1;
            if (left > 0 || !WriteAll(socket, &done, 1))
            {
                break;
            }
        }
        ::close(socket);
    }
}

// ---- Measuring

// The main thread only waits, so it sleeps and leaves the cores to the
// threads being measured.
template <typename tCondition> bool WaitUntil(tCondition condition)
{
    const tClock::time_point deadline = tClock::now() + WAIT_LIMIT;
    while (!condition())
    {
        if (tClock::now() > deadline)
        {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(50));
    }
    return true;
}

struct sLatency
{
    bool mComplete = false;
    double mMedianUs = 0.0;
    double mP99Us = 0.0;
};

// Round trips in microseconds, the warm-up first.
sLatency Summarise(std::vector<double> times)
{
    if (times.size() != std::size_t(WARM_UP_ROUND_TRIPS + ROUND_TRIPS))
    {
        return sLatency{};
    }
    times.erase(times.begin(), times.begin() + WARM_UP_ROUND_TRIPS);
    std::sort(times.begin(), times.end());
    return sLatency{true, times[times.size() / 2], times[times.size() * 99 / 100]};
}

// The median rate of the runs; run sends one batch and waits for its end.
template <typename tRun> double MeasureRate(tRun run)
{
    std::vector<double> rates;
    for (int i = 0; i < ONE_WAY_REPEATS; ++i)
    {
        const tClock::time_point start = tClock::now();
        if (!run())
        {
            return 0.0;
        }
        rates.push_back(double(ONE_WAY_MESSAGES) / std::chrono::duration<double>(tClock::now() - start).count());
    }
    std::sort(rates.begin(), rates.end());
    return rates[rates.size() / 2];
}

cTVNetMessage ParameterMessage(UWORD destination, UWORD source, UWORD method, UWORD value, UWORD connectionId = 1)
{
    cTVNetMessage message(VALUE_LENGTH);
    message.mConnectionId = connectionId;
    message.mDestination = destination;
    message.mSource = source;
    message.mMethod = method;
    message.SetDataBufferUWORD(value, 0);
    return message;
}

// The frames the object network itself would write for the one-way runs.
std::vector<char> OneWayFrames()
{
    std::vector<char> frames(FRAME_SIZE * ONE_WAY_MESSAGES);
    const cTVNetMessage message = ParameterMessage(1, 1, cBenchEcho::ONE_WAY, 0);
    for (std::uint32_t i = 0; i < ONE_WAY_MESSAGES; ++i)
    {
        cConnectionBase::WriteTVNetFrame(message, reinterpret_cast<unsigned char*>(&frames[i * FRAME_SIZE]));
    }
    return frames;
}

sLatency RawRoundTrips(const std::vector<char>& frames)
{
    const int socket = Connect(RAW_ECHO_PORT);
    if (socket < 0)
    {
        return sLatency{};
    }
    char answer[FRAME_SIZE];
    std::vector<double> times;
    for (int i = 0; i < WARM_UP_ROUND_TRIPS + ROUND_TRIPS; ++i)
    {
        const tClock::time_point start = tClock::now();
        if (!WriteAll(socket, frames.data(), FRAME_SIZE) || !ReadAll(socket, answer, FRAME_SIZE))
        {
            break;
        }
        times.push_back(std::chrono::duration<double, std::micro>(tClock::now() - start).count());
    }
    ::close(socket);
    return Summarise(times);
}

double RawOneWayRate(const std::vector<char>& frames, std::size_t writeSize)
{
    const int socket = Connect(RAW_SINK_PORT);
    if (socket < 0)
    {
        return 0.0;
    }
    const double rate = MeasureRate(
        [&]
        {
            const std::uint64_t total = frames.size();
            if (!WriteAll(socket, &total, sizeof(total)))
            {
                return false;
            }
            for (std::size_t offset = 0; offset < frames.size(); offset += writeSize)
            {
                if (!WriteAll(socket, &frames[offset], std::min(writeSize, frames.size() - offset)))
                {
                    return false;
                }
            }
            char done = 0;
            return ReadAll(socket, &done, 1);
        });
    ::close(socket);
    return rate;
}

sLatency NetworkRoundTrips(cBenchProbe& probe, UWORD echo)
{
    {
        cSyscallLocker lock;
        probe.StartRoundTrips(ParameterMessage(echo, probe.GetHandle(), cBenchEcho::PING, 0x1234),
                              WARM_UP_ROUND_TRIPS + ROUND_TRIPS);
    }
    if (!WaitUntil([&] { return probe.RoundTripsDone(); }))
    {
        return sLatency{};
    }
    return Summarise(probe.RoundTrips());
}

double NetworkOneWayRate(cBenchProbe& probe, UWORD echo)
{
    const cTVNetMessage message = ParameterMessage(echo, probe.GetHandle(), cBenchEcho::ONE_WAY, 0);
    const cTVNetMessage last = ParameterMessage(echo, probe.GetHandle(), cBenchEcho::ONE_WAY, 1);
    return MeasureRate(
        [&]
        {
            const std::uint64_t before = probe.BatchesCounted();
            for (std::uint32_t i = 1; i < ONE_WAY_MESSAGES; ++i)
            {
                SyscallSendMessage(message);
            }
            SyscallSendMessage(last);
            if (!WaitUntil([&] { return probe.BatchesCounted() > before; }))
            {
                return false;
            }
            if (probe.LastBatchCount() != ONE_WAY_MESSAGES)
            {
                std::printf("  the echo counted %u of %u messages\n", unsigned(probe.LastBatchCount()),
                            unsigned(ONE_WAY_MESSAGES));
                return false;
            }
            return true;
        });
}

// Finds the echo through the connection the seek opens; INVALID_HANDLE if not.
UWORD SeekEcho(cBenchProbe& probe)
{
    cTVNetMessage seek;
    seek.mConnectionId = LOCAL_CONNECTION_ID;
    seek.mDestination = REGISTRY_HANDLE;
    seek.mSource = probe.GetHandle();
    seek.mMethod = M_REG_FIND_OBJECT;
    seek.SetLength(UWORD(std::strlen(ECHO_PATH) + 1));
    seek.SetDataBufferString(ECHO_PATH, 0);
    SyscallSendMessage(seek);
    WaitUntil([&] { return probe.FoundHandle() != INVALID_HANDLE; });
    return probe.FoundHandle();
}

bool StartPeer(QProcess& peer)
{
    peer.start(QCoreApplication::applicationFilePath(), {TRANSPORT_PEER_ARGUMENT});
    const tClock::time_point deadline = tClock::now() + std::chrono::milliseconds(PEER_START_LIMIT_MS);
    while (peer.waitForReadyRead(PEER_START_LIMIT_MS) || peer.state() == QProcess::Running)
    {
        if (peer.canReadLine() && peer.readLine().trimmed() == "ready")
        {
            return true;
        }
        if (tClock::now() > deadline)
        {
            break;
        }
    }
    std::printf("  the peer did not start (its errors are above)\n");
    return false;
}

void StopPeer(QProcess& peer)
{
    // The end of its input ends the peer; it closes its connections politely.
    peer.closeWriteChannel();
    if (!peer.waitForFinished(PEER_START_LIMIT_MS))
    {
        peer.kill();
        peer.waitForFinished(PEER_START_LIMIT_MS);
    }
}

const char* Verdict(bool met)
{
    return met ? "met" : "not met";
}
} // namespace

bool EnterPrivateNetworkNamespace()
{
    const char* inNamespace = std::getenv("CZ_IN_NETNS");
    if (inNamespace && std::strcmp(inNamespace, "1") == 0)
    {
        return true;
    }
    if (::unshare(CLONE_NEWNET) != 0)
    {
        return false;
    }
    const int socket = ::socket(AF_INET, SOCK_DGRAM, 0);
    ifreq request{};
    std::strncpy(request.ifr_name, "lo", IFNAMSIZ - 1);
    bool up = socket >= 0 && ::ioctl(socket, SIOCGIFFLAGS, &request) == 0;
    request.ifr_flags = short(request.ifr_flags | IFF_UP);
    up = up && ::ioctl(socket, SIOCSIFFLAGS, &request) == 0;
    if (socket >= 0)
    {
        ::close(socket);
    }
    return up;
}

bool RunTransportBenchmark()
{
    std::printf("\nObject network between two processes on 127.0.0.1 against raw TCP (TCP_NODELAY), "
                "%zu-byte frames\n",
                FRAME_SIZE);
    QProcess peer;
    // Straight through, so the peer never waits on a full pipe while this side spins.
    peer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    if (!StartPeer(peer))
    {
        return false;
    }
    InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eAbandonUnitLinks, false);
    cNetworkConnection::Instance()->InitialiseLostComms();
    std::unique_ptr<cBenchProbe> probe;
    {
        cSyscallLocker lock;
        probe = std::make_unique<cBenchProbe>();
    }
    auto dispatcher = std::make_unique<cSyscallThread>();
    dispatcher->StartSyscall();

    bool complete = false;
    // The connection is opened here, not by the seek on the dispatcher.
    const UWORD echo = NetworkFindConnection("127.0.0.1") == 1 ? SeekEcho(*probe) : INVALID_HANDLE;
    if (echo == INVALID_HANDLE)
    {
        std::printf("  no connection to the peer's \"Bench Echo\"\n");
    }
    else
    {
        const std::vector<char> frames = OneWayFrames();
        const sLatency network = NetworkRoundTrips(*probe, echo);
        const sLatency raw = RawRoundTrips(frames);
        const double networkRate = NetworkOneWayRate(*probe, echo);
        const double floorRate = RawOneWayRate(frames, FRAME_SIZE);
        const double ceilingRate = RawOneWayRate(frames, BATCH_BYTES);
        complete = network.mComplete && raw.mComplete && networkRate > 0 && floorRate > 0 && ceilingRate > 0;

        std::printf("\nRound trip of a parameter message, %d after %d to warm up   median us      p99 us\n",
                    ROUND_TRIPS, WARM_UP_ROUND_TRIPS);
        std::printf("  object network (echoed by the peer's network object) %12.1f %11.1f\n", network.mMedianUs,
                    network.mP99Us);
        std::printf("  raw TCP ping-pong                                     %12.1f %11.1f\n", raw.mMedianUs,
                    raw.mP99Us);
        const double latencyRatio = raw.mMedianUs > 0 ? network.mMedianUs / raw.mMedianUs : 0.0;
        std::printf("  ratio %.2f; target (median within twice the raw one): %s\n", latencyRatio,
                    Verdict(complete && latencyRatio <= 2.0));

        std::printf("\nOne-way parameter messages, median of %d runs of %u          msg/s\n", ONE_WAY_REPEATS,
                    unsigned(ONE_WAY_MESSAGES));
        std::printf("  object network (counted by the peer's network object) %12.0f\n", networkRate);
        std::printf("  raw TCP, one write per frame (floor)                  %12.0f\n", floorRate);
        std::printf("  raw TCP, %zu-byte writes (ceiling)                   %12.0f\n", BATCH_BYTES, ceilingRate);
        const double rateRatio = floorRate > 0 ? networkRate / floorRate : 0.0;
        std::printf("  %.2f times the floor, %.2f of the ceiling; target (at least five times the floor): %s\n",
                    rateRatio, ceilingRate > 0 ? networkRate / ceilingRate : 0.0, Verdict(complete && rateRatio >= 5));
    }

    StopPeer(peer);
    dispatcher->QuitSyscallAndWait();
    dispatcher.reset();
    cNetworkConnection::Instance()->UninitialiseLostComms();
    cNetworkConnection::DeleteInstance();
    {
        cSyscallLocker lock;
        probe.reset();
    }
    UninitialiseSyscall();
    return complete;
}

int RunTransportPeer()
{
    cNetworkConnection::AllowInstanceOf(true);
    InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eAbandonUnitLinks, false);
    cNetworkConnection::Instance()->InitialiseLostComms();
    auto server = std::make_unique<cTVNetTCPServer>(nullptr);
    const int echoListener = Listen(RAW_ECHO_PORT);
    const int sinkListener = Listen(RAW_SINK_PORT);
    if (!server->isListening() || echoListener < 0 || sinkListener < 0)
    {
        std::fprintf(stderr, "peer: cannot listen on 51321, %u and %u\n", unsigned(RAW_ECHO_PORT),
                     unsigned(RAW_SINK_PORT));
        return 1;
    }
    std::thread echoServer(ServeEcho, echoListener);
    std::thread sinkServer(ServeSink, sinkListener);

    std::unique_ptr<cBenchEcho> echo;
    {
        cSyscallLocker lock;
        echo = std::make_unique<cBenchEcho>();
    }
    auto dispatcher = std::make_unique<cSyscallThread>();
    dispatcher->StartSyscall();

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated,
                     [&input]
                     {
                         char buffer[64];
                         if (::read(STDIN_FILENO, buffer, sizeof(buffer)) <= 0)
                         {
                             input.setEnabled(false);
                             QCoreApplication::quit();
                         }
                     });
    std::printf("ready\n");
    std::fflush(stdout);
    const int result = QCoreApplication::exec();

    // Shutting the listeners down ends the accept calls of the raw servers.
    ::shutdown(echoListener, SHUT_RDWR);
    ::shutdown(sinkListener, SHUT_RDWR);
    echoServer.join();
    sinkServer.join();
    ::close(echoListener);
    ::close(sinkListener);
    server.reset();
    cNetworkConnection::Instance()->UninitialiseLostComms();
    cNetworkConnection::DeleteInstance();
    dispatcher->QuitSyscallAndWait();
    dispatcher.reset();
    {
        cSyscallLocker lock;
        echo.reset();
    }
    cNetworkConnection::AllowInstanceOf(false);
    UninitialiseSyscall();
    return result;
}
