// A second unit for the channel mapper's two-process test: runs the message
// system and the object-network server on 51321 and hosts "Patch Peer", whose
// parameter 140 carries a local output patch table. Driven through stdin, one
// command a line:
//   patch <output> <source type> <source number>   announces a table with that
//                                                  output patched, the rest muted
//   status                                         asks the unit that subscribed
//                                                  last for its status, and sends
//                                                  it back with local output 7
//                                                  patched from rack input 9
//   quit                                           ends cleanly
// and reports on stdout, one line each:
//   ready                         the server is listening
//   subscribed <index>            a subscription to a parameter arrived
//   received <index> <hex data>   a parameter message came over the network
//   status <length> <version>     a status arrived, and went back changed
// End of stdin ends the peer too, so it never outlives its test.

#include "TVNet/Core/NetObject.h"
#include "TVNet/Core/RegistryRouter.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/SyscallThread.h"
#include "TVNet/Core/SystemMethods.h"
#include "TVNet/QT/NetworkConnection.h"
#include "TVNet/QT/TVNetTCPServer.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QStringList>
#include <atomic>
#include <cstdio>
#include <memory>
#include <unistd.h>

namespace
{
constexpr UWORD NUMBER_OF_PARAMETERS = 390;
constexpr int LOCAL_OUTPUT_PATCH = 140;
constexpr int NUMBER_OF_LOCAL_OUTPUTS = 32;
constexpr int MUTED_SOURCE = 20;
constexpr int HEARTBEAT_MS = 1000;
constexpr int STATUS_LOCAL_OUTPUT_7 = 6632 + 3 * 7;

void Report(const QString& line)
{
    std::fputs(qPrintable(line + '\n'), stdout);
    std::fflush(stdout);
}

class cPatchPeer : public cNetObject
{
public:
    cPatchPeer() : cNetObject("Patch Peer", NUMBER_OF_PARAMETERS) {}
    ~cPatchPeer() override { Unregister(); }

    void EntrypointMessage(cTVNetMessage& message) override
    {
        if (message.mMethod == M_OBJECT_ADD_TO_INFORM_LIST)
        {
            // The subscription request: subscriber's handle at 2, parameter method at 6.
            mSubscriberConnection = message.mConnectionId;
            mSubscriberHandle = message.GetDataBufferUWORD(2);
            Report(QString::asprintf("subscribed %d", int(message.GetDataBufferUWORD(6)) - PARAMETER_BASE));
        }
        if (message.mMethod == M_REPLY_OK)
        {
            ApplyStatus(message);
            return;
        }
        const int index = int(message.mMethod) - PARAMETER_BASE;
        if (!IsParameterIndex(index))
        {
            cNetObject::EntrypointMessage(message);
            return;
        }
        if (message.mConnectionId == LOCAL_CONNECTION_ID)
        {
            InformOtherObjects(message);
            return;
        }
        const QByteArray data(reinterpret_cast<const char*>(message.GetData()), message.GetLength());
        Report(QString::asprintf("received %d ", index) + QString::fromLatin1(data.toHex()));
    }

    void RequestStatus()
    {
        cTVNetMessage message(0);
        message.mConnectionId = mSubscriberConnection;
        message.mDestination = mSubscriberHandle;
        message.mSource = mHandle;
        message.mMethod = M_ALL_GET_CURRENT_STORE;
        SyscallSendMessage(message);
    }

    // A patch made on this unit; delivered on the dispatcher.
    void PostPatch(int output, int type, int number)
    {
        cTVNetMessage message(NUMBER_OF_LOCAL_OUTPUTS * 3);
        for (int i = 0; i < NUMBER_OF_LOCAL_OUTPUTS; ++i)
        {
            message.SetDataBufferUBYTE(UBYTE(i == output ? type : MUTED_SOURCE), UWORD(3 * i));
            message.SetDataBufferUWORD(UWORD(i == output ? number : 0), UWORD(3 * i + 1));
        }
        message.mConnectionId = LOCAL_CONNECTION_ID;
        message.mDestination = mHandle;
        message.mSource = REGISTRY_HANDLE;
        message.mMethod = UWORD(PARAMETER_BASE + LOCAL_OUTPUT_PATCH);
        SyscallSendMessage(message);
    }

private:
    void ApplyStatus(const cTVNetMessage& reply)
    {
        Report(QString::asprintf("status %d %d", reply.GetLength(), reply.GetDataBufferUBYTE(0)));
        cTVNetMessage status(reply);
        status.SetDataBufferUBYTE(0, STATUS_LOCAL_OUTPUT_7);
        status.SetDataBufferUWORD(9, STATUS_LOCAL_OUTPUT_7 + 1);
        status.mConnectionId = reply.mConnectionId;
        status.mDestination = reply.mSource;
        status.mSource = mHandle;
        status.mMethod = M_ALL_SET_CURRENT_STORE;
        SyscallSendMessage(status);
    }

    std::atomic<UWORD> mSubscriberConnection{0};
    std::atomic<UWORD> mSubscriberHandle{0};
};

// Reads whole lines from stdin as they come; the descriptor is a pipe.
class cCommandReader
{
public:
    explicit cCommandReader(cPatchPeer& peer) : mPeer(peer), mNotifier(STDIN_FILENO, QSocketNotifier::Read)
    {
        QObject::connect(&mNotifier, &QSocketNotifier::activated, [this] { ReadCommands(); });
    }

private:
    void ReadCommands()
    {
        char buffer[256];
        const ssize_t received = ::read(STDIN_FILENO, buffer, sizeof(buffer));
        if (received <= 0)
        {
            mNotifier.setEnabled(false);
            QCoreApplication::quit();
            return;
        }
        mPending.append(buffer, int(received));
        for (int end = mPending.indexOf('\n'); end >= 0; end = mPending.indexOf('\n'))
        {
            Execute(QString::fromUtf8(mPending.left(end)).split(' ', Qt::SkipEmptyParts));
            mPending.remove(0, end + 1);
        }
    }
    void Execute(const QStringList& words)
    {
        if (words.size() == 1 && words[0] == QLatin1String("quit"))
        {
            QCoreApplication::quit();
            return;
        }
        if (words.size() == 1 && words[0] == QLatin1String("status"))
        {
            mPeer.RequestStatus();
            return;
        }
        bool valid = words.size() == 4 && words[0] == QLatin1String("patch");
        int values[3] = {};
        for (int i = 0; valid && i < 3; ++i)
        {
            values[i] = words[i + 1].toInt(&valid);
        }
        if (valid && values[0] >= 0 && values[0] < NUMBER_OF_LOCAL_OUTPUTS && values[1] >= 0 && values[1] <= 0xFF &&
            values[2] >= 0 && values[2] <= 0xFFFF)
        {
            mPeer.PostPatch(values[0], values[1], values[2]);
            return;
        }
        std::fprintf(stderr, "peer: unknown command \"%s\"\n", qPrintable(words.join(' ')));
    }

    cPatchPeer& mPeer;
    QSocketNotifier mNotifier;
    QByteArray mPending;
};
} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    cNetworkConnection::AllowInstanceOf(true);
    InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eAbandonUnitLinks, false);
    cNetworkConnection::Instance()->InitialiseLostComms(HEARTBEAT_MS);
    auto server = std::make_unique<cTVNetTCPServer>(nullptr);
    if (!server->isListening())
    {
        std::fprintf(stderr, "peer: cannot listen on 51321\n");
        return 1;
    }
    std::unique_ptr<cPatchPeer> peer;
    {
        cSyscallLocker lock;
        peer = std::make_unique<cPatchPeer>();
    }
    auto dispatcher = std::make_unique<cSyscallThread>();
    dispatcher->StartSyscall();
    cCommandReader reader(*peer);
    Report(QStringLiteral("ready"));

    const int result = application.exec();

    server.reset();
    // Objects are told of each connection that goes, so they go after it.
    cNetworkConnection::Instance()->UninitialiseLostComms();
    cNetworkConnection::DeleteInstance();
    dispatcher->QuitSyscallAndWait();
    dispatcher.reset();
    {
        cSyscallLocker lock;
        peer.reset();
    }
    cNetworkConnection::AllowInstanceOf(false);
    UninitialiseSyscall();
    return result;
}
