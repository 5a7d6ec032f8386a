#include "Common/Qt/UnixSignalManager.h"
#include "QZTCommon/QZTDefines.h"
#include "TVNet/Core/ActionTickDriver.h"
#include "TVNet/Core/RegistryRouter.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/SyscallThread.h"
#include "TVNet/Core/Trace.h"
#include "TVNet/QT/NetworkConnection.h"

#include <QApplication>
#include <memory>

// For now the editor brings the message system up, runs until it is told to
// stop, and takes the message system down again.
int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Tavrel"));
    InstallFontSubstitutions();

    cUnixSignalManager signalManager;
    cUnixSignalManager::SetUpUnixHandler();

    cNetworkConnection::AllowInstanceOf(true);
    InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eAbandonUnitLinks, false);

    auto dispatcher = std::make_unique<cSyscallThread>();
    std::unique_ptr<cActionTickDriver> tickDriver;
    {
        cSyscallLocker lock;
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
    dispatcher->QuitSyscallAndWait();
    dispatcher.reset();
    cNetworkConnection::DeleteInstance();
    cNetworkConnection::AllowInstanceOf(false);
    UninitialiseSyscall();
    return result;
}
