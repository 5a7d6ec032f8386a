// Another surface for tst_CueListSyncOverTCP: runs the message system with its
// action ticks, the object-network server on 51321 and "Scene Manager
// Intermediate" over a data tree of its own. It says "ready <scenes folder>"
// on stdout once the server listens, and ends at "quit" or at the end of
// stdin, so it never outlives its test.

#include "Common/Qt/NonVolatileStorageManager.h"
#include "QZTCommon/FileLocations.h"
#include "Surface/Core/SceneManagerIntermediate.h"
#include "TVNet/Core/ActionTickDriver.h"
#include "TVNet/Core/RegistryRouter.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/SyscallThread.h"
#include "TVNet/Core/SystemBusyStatusNode.h"
#include "TVNet/QT/NetworkConnection.h"
#include "TVNet/QT/TVNetTCPServer.h"

#include "PeerCommands.h"

#include <QCoreApplication>
#include <QDir>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>
#include <unistd.h>

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    QTemporaryDir dataRoot;
    if (!dataRoot.isValid())
    {
        std::fprintf(stderr, "peer: no temporary data tree\n");
        return 1;
    }
    cFileLocations::SetDataRoot(dataRoot.path());
    QDir().mkpath(cFileLocations::ScenesDirectory());

    cNetworkConnection::AllowInstanceOf(true);
    InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eAbandonUnitLinks, true);
    cNetworkConnection::Instance()->InitialiseLostComms();
    auto server = std::make_unique<cTVNetTCPServer>(nullptr);
    if (!server->isListening())
    {
        std::fprintf(stderr, "peer: cannot listen on 51321\n");
        return 1;
    }

    auto image = std::make_unique<cNonVolatileStorageManager>(dataRoot.filePath("sram.bin"), 4096, false, false);
    std::unique_ptr<cSceneManagerIntermediate> manager;
    std::unique_ptr<cActionTickDriver> tickDriver;
    {
        cSyscallLocker lock;
        gSystemBusyStatusNode = new cSystemBusyStatusNode(SYSTEM_BUSY_DEVICE_EDITOR);
        manager = std::make_unique<cSceneManagerIntermediate>(*image);
        tickDriver = std::make_unique<cActionTickDriver>(nullptr);
    }
    auto dispatcher = std::make_unique<cSyscallThread>();
    dispatcher->StartSyscall();
    tickDriver->StartTimer();
    SyscallSetStartTicks(true);

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    OnPeerCommands(input, [](const QList<QByteArray>&) {});
    std::fprintf(stdout, "ready %s\n", qPrintable(cFileLocations::ScenesDirectory()));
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
        delete gSystemBusyStatusNode;
    }
    image.reset();
    cNetworkConnection::AllowInstanceOf(false);
    UninitialiseSyscall();
    cFileLocations::SetDataRoot(QString());
    return result;
}
