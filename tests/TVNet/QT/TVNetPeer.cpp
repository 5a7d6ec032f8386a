// A second unit for the two-process tests: runs the message system and the
// object-network server on 51321 and hosts one network object with two
// parameters. Driven through stdin, one command a line:
//   set <parameter index> <value>   changes a parameter as a control would
//   quit                            ends cleanly (every connection gets BYE)
// and reports on stdout, one line each:
//   ready                           the server is listening
//   value <index> <value>           a parameter changed, from anywhere
//   subscribed <index> <datagram>   a subscription to a parameter arrived
// Arguments: the object's name, the heartbeat period in milliseconds.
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
#include <cstdio>
#include <memory>
#include <unistd.h>
#include <vector>

namespace
{
constexpr UWORD NUMBER_OF_PARAMETERS = 2;

void Report(const QString& line)
{
    std::fputs(qPrintable(line + '\n'), stdout);
    std::fflush(stdout);
}

class cPeerObject : public cNetObject
{
public:
    explicit cPeerObject(const char* name) : cNetObject(name, NUMBER_OF_PARAMETERS), mValues(NUMBER_OF_PARAMETERS, 0) {}
    ~cPeerObject() override { Unregister(); }

    void EntrypointMessage(cTVNetMessage& message) override
    {
        if (message.mMethod == M_OBJECT_ADD_TO_INFORM_LIST)
        {
            // The subscription request: parameter method at 6, datagram flag at 8.
            Report(QString::asprintf("subscribed %d %d", int(message.GetDataBufferUWORD(6)) - PARAMETER_BASE,
                                     int(message.GetDataBufferUBYTE(8))));
        }
        const int index = int(message.mMethod) - PARAMETER_BASE;
        if (!IsParameterIndex(index))
        {
            cNetObject::EntrypointMessage(message);
            return;
        }
        mValues[index] = message.GetDataBufferUWORD(0);
        Report(QString::asprintf("value %d %d", index, int(mValues[index])));
        InformOtherObjects(message);
    }

    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod) override
    {
        const int index = int(sourceMethod) - PARAMETER_BASE;
        if (!IsParameterIndex(index))
        {
            return;
        }
        mReplyMessage.mConnectionId = connectionId;
        mReplyMessage.mDestination = handle;
        mReplyMessage.mSource = mHandle;
        mReplyMessage.mMethod = method;
        mReplyMessage.SetLength(2);
        mReplyMessage.SetDataBufferUWORD(mValues[index], 0);
        SyscallSendMessage(mReplyMessage);
    }

    // A change from outside the object network; delivered on the dispatcher.
    void PostChange(int index, UWORD value)
    {
        cTVNetMessage message(2);
        message.mConnectionId = LOCAL_CONNECTION_ID;
        message.mDestination = mHandle;
        message.mSource = REGISTRY_HANDLE;
        message.mMethod = UWORD(PARAMETER_BASE + index);
        message.SetDataBufferUWORD(value, 0);
        SyscallSendMessage(message);
    }

private:
    std::vector<UWORD> mValues;
};

// Reads whole lines from stdin as they come; the descriptor is a pipe.
class cCommandReader
{
public:
    explicit cCommandReader(cPeerObject& object) : mObject(object), mNotifier(STDIN_FILENO, QSocketNotifier::Read)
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
        bool indexOk = false;
        bool valueOk = false;
        const int index = words.size() == 3 ? words[1].toInt(&indexOk) : -1;
        const uint value = words.size() == 3 ? words[2].toUInt(&valueOk) : 0;
        if (words.size() == 3 && words[0] == QLatin1String("set") && indexOk && valueOk && index >= 0 &&
            index < NUMBER_OF_PARAMETERS && value <= 0xFFFF)
        {
            mObject.PostChange(index, UWORD(value));
            return;
        }
        std::fprintf(stderr, "peer: unknown command \"%s\"\n", qPrintable(words.join(' ')));
    }

    cPeerObject& mObject;
    QSocketNotifier mNotifier;
    QByteArray mPending;
};
} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 3 || arguments[2].toInt() <= 0)
    {
        std::fprintf(stderr, "usage: TVNetPeer <object name> <heartbeat period ms>\n");
        return 2;
    }

    cNetworkConnection::AllowInstanceOf(true);
    InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eAbandonUnitLinks, false);
    cNetworkConnection::Instance()->InitialiseLostComms(arguments[2].toInt());
    auto server = std::make_unique<cTVNetTCPServer>(nullptr);
    if (!server->isListening())
    {
        std::fprintf(stderr, "peer: cannot listen on 51321\n");
        return 1;
    }

    const QByteArray name = arguments[1].toUtf8();
    std::unique_ptr<cPeerObject> object;
    {
        cSyscallLocker lock;
        object = std::make_unique<cPeerObject>(name.constData());
    }
    auto dispatcher = std::make_unique<cSyscallThread>();
    dispatcher->StartSyscall();
    cCommandReader reader(*object);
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
        object.reset();
    }
    cNetworkConnection::AllowInstanceOf(false);
    UninitialiseSyscall();
    return result;
}
