// A surface in a process of its own for the enquiry tests: runs the message
// system with its action ticks, the object-network server on 51321 and
// "Surface Identification" over a data tree of its own. It says "ready" on
// stdout once the server listens, and ends at "quit" or at the end of stdin,
// so it never outlives its test.

#include "QZTCommon/FileLocations.h"
#include "QZTCommon/SurfaceIdentification.h"
#include "QZTCommon/SurfaceIdentificationParent.h"
#include "TVNet/Core/ActionTickDriver.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/SyscallThread.h"
#include "TVNet/QT/NetworkConnection.h"
#include "TVNet/QT/TVNetTCPServer.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>
#include <unistd.h>

namespace
{
// The surface application's side of the identification; the enquiry never
// reaches it.
class cPeerSurfaceParent : public cSurfaceIdentificationParent
{
public:
    void ShutDownRequested(bool) override {}
    void ReridodoConnectionCancelRequested() override {}
    void SetSurfaceLock(bool) override {}
    cQSnakeDeviceManager* GetSurfaceQSnakeDeviceManager() override { return nullptr; }
    void RearmTouchScreenWatch() override {}
};
} // namespace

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

    cNetworkConnection::AllowInstanceOf(true);
    InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eAbandonUnitLinks, false);
    cNetworkConnection::Instance()->InitialiseLostComms();
    auto server = std::make_unique<cTVNetTCPServer>(nullptr);
    if (!server->isListening())
    {
        std::fprintf(stderr, "peer: cannot listen on 51321\n");
        return 1;
    }

    cPeerSurfaceParent parent;
    std::unique_ptr<cSurfaceIdentification> identification;
    std::unique_ptr<cActionTickDriver> tickDriver;
    {
        cSyscallLocker lock;
        identification = std::make_unique<cSurfaceIdentification>(&parent, UNIT_TYPE_KS1);
        tickDriver = std::make_unique<cActionTickDriver>(nullptr);
    }
    auto dispatcher = std::make_unique<cSyscallThread>();
    dispatcher->StartSyscall();
    tickDriver->StartTimer();
    SyscallSetStartTicks(true);

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated,
                     [&input]
                     {
                         char buffer[64];
                         const ssize_t received = ::read(STDIN_FILENO, buffer, sizeof(buffer));
                         if (received <= 0 || QByteArray(buffer, int(received)).contains("quit"))
                         {
                             input.setEnabled(false);
                             QCoreApplication::quit();
                         }
                     });
    std::fputs("ready\n", stdout);
    std::fflush(stdout);

    const int result = application.exec();

    SyscallSetStartTicks(false);
    tickDriver.reset();
    server.reset();
    // Objects are told of each connection that goes, so they go after it.
    cNetworkConnection::Instance()->UninitialiseLostComms();
    cNetworkConnection::DeleteInstance();
    dispatcher->QuitSyscallAndWait();
    dispatcher.reset();
    {
        cSyscallLocker lock;
        identification.reset();
    }
    cNetworkConnection::AllowInstanceOf(false);
    UninitialiseSyscall();
    return result;
}
