// Another mix rack for tst_EmbeddedRecallOnAnotherRack, in a network namespace
// of its own: runs the message system and the object-network server on 51321,
// announces itself as a rack of this system ("QZT Find") under the unit name
// given as its first argument to the address given as its second (its
// namespace has no broadcast address of its own), and hosts a "ReridOdo Scene
// Manager" that reports every embedded recall it is sent, one line each:
//   ready                       the server is listening
//   recall <method> <scene>     an embedded recall arrived
// It ends at "quit" or at the end of stdin, so it never outlives its test.

#include "TVNet/Core/NetObject.h"
#include "TVNet/Core/RegistryRouter.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/SyscallThread.h"
#include "TVNet/QT/FindMe.h"
#include "TVNet/QT/NetworkConnection.h"
#include "TVNet/QT/TVNetTCPServer.h"

#include "PeerCommands.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <cstdio>
#include <memory>

namespace
{
constexpr UWORD EMBEDDED_RECALL_ROLE_0 = 0x1006;
constexpr UWORD NUMBER_OF_ROLES = 5;
constexpr UWORD NUMBER_OF_PARAMETERS = 40;

class cRecallReporter : public cNetObject
{
public:
    cRecallReporter() : cNetObject("ReridOdo Scene Manager", NUMBER_OF_PARAMETERS) {}
    ~cRecallReporter() override { Unregister(); }

    void EntrypointMessage(cTVNetMessage& message) override
    {
        if (message.mMethod >= EMBEDDED_RECALL_ROLE_0 && message.mMethod < EMBEDDED_RECALL_ROLE_0 + NUMBER_OF_ROLES)
        {
            const int scene = message.GetLength() >= 2 ? message.GetDataBufferUWORD(0) : -1;
            std::fprintf(stdout, "recall %d %d\n", int(message.mMethod), scene);
            std::fflush(stdout);
            return;
        }
        cNetObject::EntrypointMessage(message);
    }
};
} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    if (argc != 3)
    {
        std::fprintf(stderr, "usage: RackScenePeer <unit name> <address to announce to>\n");
        return 1;
    }
    cNetworkConnection::AllowInstanceOf(true);
    InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eAbandonUnitLinks, false);
    cNetworkConnection::Instance()->InitialiseLostComms();
    auto server = std::make_unique<cTVNetTCPServer>(nullptr);
    if (!server->isListening())
    {
        std::fprintf(stderr, "peer: cannot listen on 51321\n");
        return 1;
    }
    std::unique_ptr<cRecallReporter> reporter;
    {
        cSyscallLocker lock;
        reporter = std::make_unique<cRecallReporter>();
    }
    auto dispatcher = std::make_unique<cSyscallThread>();
    dispatcher->StartSyscall();
    cFindMe announcer(QStringLiteral("QZT Find"), QString::fromUtf8(argv[1]), QString(), nullptr, false);
    announcer.SetAnnouncementTargets({QHostAddress(QString::fromLatin1(argv[2]))});

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    OnPeerCommands(input, [](const QList<QByteArray>&) {});
    std::fprintf(stdout, "ready\n");
    std::fflush(stdout);

    const int result = application.exec();

    server.reset();
    cNetworkConnection::Instance()->UninitialiseLostComms();
    cNetworkConnection::DeleteInstance();
    dispatcher->QuitSyscallAndWait();
    dispatcher.reset();
    {
        cSyscallLocker lock;
        reporter.reset();
    }
    cNetworkConnection::AllowInstanceOf(false);
    UninitialiseSyscall();
    return result;
}
