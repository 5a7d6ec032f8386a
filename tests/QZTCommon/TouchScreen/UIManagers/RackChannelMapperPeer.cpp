// A live rack for the touch screen's mixer-model test: runs the object
// network's server on 51321 and hosts "Channel Mapper", which answers the
// point manager's synchronisation with unpatched tables and records what it
// is sent. Driven through stdin, one command a line:
//   table <method> <entry> <source type> <source number>
//                          announces a patch table (0x1000 to 0x1003, 0x1005,
//                          0x108C) with one entry patched, the rest muted
//   active <input> <source>  announces the active sources (0x1004), one input set
//   quit                   ends cleanly
// and reports on stdout, one line each:
//   ready                          the server is listening
//   subscribed <method>            a subscription to a parameter was made
//   received <method> <length> <hex data>   a message came over the network
// End of stdin ends the peer too, so it never outlives its test.

#include "TVNet/Core/NetObject.h"
#include "TVNet/Core/RegistryRouter.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/SyscallThread.h"
#include "TVNet/Core/SystemMethods.h"
#include "TVNet/QT/NetworkConnection.h"
#include "TVNet/QT/TVNetTCPServer.h"

#include "PeerCommands.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <cstdio>
#include <memory>

namespace
{
constexpr UWORD NUMBER_OF_PARAMETERS = 0x200;
constexpr int HEARTBEAT_MS = 1000;
constexpr int INPUTS = 128;
constexpr UBYTE MUTED = 20;
constexpr UWORD ACTIVE_SOURCES = 0x1004;
constexpr UWORD VIRTUAL_PATCH = 0x1005;
constexpr UWORD RACK_OUTPUTS = 0x108C;

void Report(const QString& line)
{
    std::fputs(qPrintable(line + '\n'), stdout);
    std::fflush(stdout);
}

// How long the value of a parameter is; 0 for those this peer does not keep.
int LengthOf(UWORD method)
{
    if (method >= 0x1000 && method <= 0x1003)
    {
        return INPUTS * 3;
    }
    switch (method)
    {
    case ACTIVE_SOURCES:
        return INPUTS;
    case VIRTUAL_PATCH:
        return 2 * INPUTS * 3;
    case RACK_OUTPUTS:
        return 32 * 3;
    default:
        return 0;
    }
}

cTVNetMessage Value(UWORD method, int entry = -1, int type = MUTED, int number = 0)
{
    const int length = LengthOf(method);
    cTVNetMessage message{UWORD(length)};
    for (int i = 0; i < length; ++i)
    {
        message.SetDataBufferUBYTE(0, i);
    }
    if (method != ACTIVE_SOURCES)
    {
        for (int i = 0; i < length / 3; ++i)
        {
            message.SetDataBufferUBYTE(UBYTE(i == entry ? type : MUTED), 3 * i);
            message.SetDataBufferUWORD(UWORD(i == entry ? number : 0), 3 * i + 1);
        }
    }
    else if (entry >= 0 && entry < INPUTS)
    {
        message.SetDataBufferUBYTE(UBYTE(type), entry);
    }
    message.mMethod = method;
    return message;
}

class cChannelMapperPeer : public cNetObject
{
public:
    cChannelMapperPeer() : cNetObject("Channel Mapper", NUMBER_OF_PARAMETERS) {}
    ~cChannelMapperPeer() override { Unregister(); }

    void EntrypointMessage(cTVNetMessage& message) override
    {
        if (message.mMethod < PARAMETER_BASE)
        {
            cNetObject::EntrypointMessage(message);
            // Reported once made, so a test may rely on it.
            if (message.mMethod == M_OBJECT_ADD_TO_INFORM_LIST && message.GetLength() >= 8)
            {
                Report(QString::asprintf("subscribed %d", int(message.GetDataBufferUWORD(6))));
            }
            return;
        }
        if (message.mConnectionId == LOCAL_CONNECTION_ID)
        {
            InformOtherObjects(message);
            return;
        }
        const QByteArray data(reinterpret_cast<const char*>(message.GetData()), message.GetLength());
        Report(QString::asprintf("received %d %d ", int(message.mMethod), int(message.GetLength())) +
               QString::fromLatin1(data.toHex()));
    }

    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod) override
    {
        if (LengthOf(sourceMethod) == 0)
        {
            return;
        }
        cTVNetMessage message = Value(sourceMethod);
        message.mConnectionId = connectionId;
        message.mDestination = handle;
        message.mSource = mHandle;
        message.mMethod = method;
        SyscallSendMessage(message);
    }

    // A change made on this rack; delivered on the dispatcher and passed on.
    void Post(UWORD method, int entry, int type, int number)
    {
        cTVNetMessage message = Value(method, entry, type, number);
        message.mConnectionId = LOCAL_CONNECTION_ID;
        message.mDestination = mHandle;
        message.mSource = REGISTRY_HANDLE;
        SyscallSendMessage(message);
    }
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
    std::unique_ptr<cChannelMapperPeer> peer;
    {
        cSyscallLocker lock;
        peer = std::make_unique<cChannelMapperPeer>();
    }
    auto dispatcher = std::make_unique<cSyscallThread>();
    dispatcher->StartSyscall();
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    OnPeerCommands(input,
                   [&peer](const QList<QByteArray>& words)
                   {
                       bool valid = true;
                       QList<int> values;
                       for (int i = 1; i < words.size() && valid; ++i)
                       {
                           values.append(words[i].toInt(&valid, 0));
                       }
                       // Commands come on the main thread; the dispatcher may be delivering.
                       cSyscallLocker lock;
                       if (valid && words.value(0) == "table" && values.size() == 4 && LengthOf(UWORD(values[0])) &&
                           values[0] != ACTIVE_SOURCES)
                       {
                           peer->Post(UWORD(values[0]), values[1], values[2], values[3]);
                       }
                       else if (valid && words.value(0) == "active" && values.size() == 2)
                       {
                           peer->Post(ACTIVE_SOURCES, values[0], values[1], 0);
                       }
                       else
                       {
                           std::fprintf(stderr, "peer: unknown command \"%s\"\n", words.join(' ').constData());
                       }
                   });
    Report(QStringLiteral("ready"));

    const int result = application.exec();

    server.reset();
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
