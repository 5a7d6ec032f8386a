// The live system for tst_ShowRecallOverTCP: runs the message system with its
// action ticks, the object-network server on 51321, "System Busy Status
// Manager" and "Show Recall Activation Manager". It says "ready" on stdout once
// the server listens and ends at "quit" or at the end of stdin, so it never
// outlives its test.

#include "QZTCommon/ShowRecallActivationManager.h"
#include "QZTCommon/SystemBusyStatusManager.h"
#include "TVNet/Core/ActionTickDriver.h"
#include "TVNet/Core/RegistryRouter.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/SyscallThread.h"
#include "TVNet/QT/NetworkConnection.h"
#include "TVNet/QT/TVNetTCPServer.h"

#include "PeerCommands.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <cstdio>
#include <memory>
#include <unistd.h>

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    cNetworkConnection::AllowInstanceOf(true);
    InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eAbandonUnitLinks, true);
    cNetworkConnection::Instance()->InitialiseLostComms();
    auto server = std::make_unique<cTVNetTCPServer>(nullptr);
    if (!server->isListening())
    {
        std::fprintf(stderr, "peer: cannot listen on 51321\n");
        return 1;
    }
    std::unique_ptr<cSystemBusyStatusManager> busy;
    std::unique_ptr<cShowRecallActivationManager> manager;
    std::unique_ptr<cActionTickDriver> tickDriver;
    {
        cSyscallLocker lock;
        busy = std::make_unique<cSystemBusyStatusManager>();
        manager = std::make_unique<cShowRecallActivationManager>(busy.get());
        tickDriver = std::make_unique<cActionTickDriver>(nullptr);
    }
    auto dispatcher = std::make_unique<cSyscallThread>();
    dispatcher->StartSyscall();
    tickDriver->StartTimer();
    SyscallSetStartTicks(true);

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    OnPeerCommands(input, [](const QList<QByteArray>&) {});
    std::fprintf(stdout, "ready\n");
    std::fflush(stdout);

    const int result = application.exec();

    SyscallSetStartTicks(false);
    tickDriver.reset();
    server.reset();
    cNetworkConnection::Instance()->UninitialiseLostComms();
    cNetworkConnection::DeleteInstance();
    dispatcher->QuitSyscallAndWait();
    dispatcher.reset();
    {
        cSyscallLocker lock;
        manager.reset();
        busy.reset();
    }
    cNetworkConnection::AllowInstanceOf(false);
    UninitialiseSyscall();
    return result;
}
