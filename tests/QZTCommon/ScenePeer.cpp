// Another unit for tst_SceneSyncOverTCP: runs the message system with its
// action ticks, the object-network server on 51321 and "Surface Scene Manager"
// over a scene folder of its own. It says "ready <folder>" on stdout once the
// server listens. Each line "rename <scene> <name>" on stdin renames a scene as
// a local client would; it ends at "quit" or at the end of stdin, so it never
// outlives its test.

#include "QZTCommon/QZTSceneStorageManager.h"
#include "TVNet/Core/ActionTickDriver.h"
#include "TVNet/Core/RegistryRouter.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/SyscallThread.h"
#include "TVNet/Core/SystemBusyStatusNode.h"
#include "TVNet/QT/NetworkConnection.h"
#include "TVNet/QT/TVNetTCPServer.h"

#include "ScenePeerUnit.h"

#include "PeerCommands.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>
#include <memory>
#include <unistd.h>

namespace
{
class cPeerClient : public cNetObject
{
public:
    cPeerClient() : cNetObject("Peer Scene Client", 1) {}
    ~cPeerClient() override { Unregister(); }

    void Rename(const cNetObject& manager, UWORD scene, const QByteArray& name)
    {
        cTVNetMessage message(UWORD(2 + name.size() + 1));
        message.SetDataBufferUWORD(scene, 0);
        std::memcpy(message.GetData() + 2, name.constData(), size_t(name.size()) + 1);
        message.mConnectionId = 0;
        message.mDestination = manager.GetHandle();
        message.mSource = GetHandle();
        message.mMethod = cSceneManager::SET_SCENE_NAME;
        SyscallSendMessage(message);
    }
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

    cNetworkConnection::AllowInstanceOf(true);
    InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eAbandonUnitLinks, false);
    cNetworkConnection::Instance()->InitialiseLostComms();
    auto server = std::make_unique<cTVNetTCPServer>(nullptr);
    if (!server->isListening())
    {
        std::fprintf(stderr, "peer: cannot listen on 51321\n");
        return 1;
    }

    const QString folder = dataRoot.path() + "/Scenes/Surface/";
    auto storage = std::make_unique<cQZTSceneStorageManager>(folder);
    std::unique_ptr<cScenePeerManager> manager;
    std::unique_ptr<cPeerClient> client;
    std::unique_ptr<cActionTickDriver> tickDriver;
    {
        cSyscallLocker lock;
        gSystemBusyStatusNode = new cSystemBusyStatusNode(SYSTEM_BUSY_DEVICE_EDITOR);
        manager = std::make_unique<cScenePeerManager>(storage.get());
        client = std::make_unique<cPeerClient>();
        tickDriver = std::make_unique<cActionTickDriver>(nullptr);
    }
    auto dispatcher = std::make_unique<cSyscallThread>();
    dispatcher->StartSyscall();
    tickDriver->StartTimer();
    SyscallSetStartTicks(true);

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    OnPeerCommands(input,
                   [&](const QList<QByteArray>& words)
                   {
                       if (words.value(0) == "rename" && words.size() == 3)
                       {
                           cSyscallLocker lock;
                           client->Rename(*manager, UWORD(words[1].toUInt()), words[2]);
                       }
                   });
    std::fprintf(stdout, "ready %s\n", qPrintable(folder));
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
        client.reset();
        manager.reset();
        delete gSystemBusyStatusNode;
    }
    cNetworkConnection::AllowInstanceOf(false);
    UninitialiseSyscall();
    return result;
}
