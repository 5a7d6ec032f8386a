#include "Common/Qt/UnixSignalManager.h"
#include "QZTCommon/QZTDefines.h"
#include "TVNet/Core/ActionTickDriver.h"
#include "TVNet/Core/RegistryRouter.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/SyscallThread.h"
#include "TVNet/Core/Trace.h"
#include "TVNet/QT/NetworkConnection.h"
#include "TVNet/QT/TVNetTCPServer.h"

#include <QApplication>
#include <memory>

// For now the editor brings the object network up (message system, heartbeat
// and the server on port 51321), runs until it is told to stop, and takes it
// down again in reverse order.
int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Tavrel"));
    InstallFontSubstitutions();

    cUnixSignalManager signalManager;
    cUnixSignalManager::SetUpUnixHandler();

    cNetworkConnection::AllowInstanceOf(true);
    InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eAbandonUnitLinks, false);
    cNetworkConnection::Instance()->InitialiseLostComms();

    std::unique_ptr<cSyscallThread> dispatcher;
    std::unique_ptr<cTVNetTCPServer> server;
    std::unique_ptr<cActionTickDriver> tickDriver;
    {
        cSyscallLocker lock;
        dispatcher = std::make_unique<cSyscallThread>();
        server = std::make_unique<cTVNetTCPServer>(nullptr);
        tickDriver = std::make_unique<cActionTickDriver>(nullptr);
    }
    dispatcher->StartSyscall();
    tickDriver->StartTimer();
    TRACE_NOTIFICATION("Message system started");

    SyscallSetStartTicks(true);
    const int result = application.exec();
    SyscallSetStartTicks(false);

    TRACE_NOTIFICATION("Message system stopping");
    tickDriver.reset();
    server.reset();
    dispatcher->QuitSyscallAndWait();
    dispatcher.reset();
    cNetworkConnection::Instance()->UninitialiseLostComms();
    cNetworkConnection::DeleteInstance();
    cNetworkConnection::AllowInstanceOf(false);
    UninitialiseSyscall();
    return result;
}
