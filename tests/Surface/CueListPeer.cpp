// Another surface for tst_CueListSyncOverTCP: runs the message system with its
// action ticks, the object-network server on 51321 and "Scene Manager
// Intermediate" over a data tree of its own. It says "ready <scenes folder>"
// on stdout once the server listens. Each line "save <name> <scene>..." on
// stdin sets its working cue list and saves it under the name, as its touch
// screen would, and is answered "saved"; it ends at "quit" or at the end of
// stdin, so it never outlives its test.

#include "Common/Qt/NonVolatileStorageManager.h"
#include "QZTCommon/FileLocations.h"
#include "Surface/Core/SceneManagerIntermediate.h"
#include "TVNet/Core/ActionTickDriver.h"
#include "TVNet/Core/NetObject.h"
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

namespace
{
class cPeerScreen : public cNetObject
{
public:
    cPeerScreen() : cNetObject("Peer Scene Screen", 1) {}
    ~cPeerScreen() override { Unregister(); }

    void Send(const cNetObject& manager, UWORD method, const QByteArray& data)
    {
        cTVNetMessage message(UWORD(data.size()));
        for (int index = 0; index < data.size(); ++index)
        {
            message.SetDataBufferUBYTE(UBYTE(data[index]), index);
        }
        message.mConnectionId = 0;
        message.mDestination = manager.GetHandle();
        message.mSource = GetHandle();
        message.mMethod = method;
        SyscallSendMessage(message);
    }
};

void SaveList(cPeerScreen& screen, const cSceneManagerIntermediate& manager, const QList<QByteArray>& words)
{
    QByteArray list;
    for (int index = 2; index < words.size() && index < 2 + cSceneManagerIntermediate::CUE_LIST_SIZE; ++index)
    {
        const UWORD scene = UWORD(words[index].toUInt());
        list.append(char(scene >> 8)).append(char(scene & 0xFF));
    }
    list.append(QByteArray(2 * cSceneManagerIntermediate::CUE_LIST_SIZE - list.size(), char(0xFF)));
    screen.Send(manager, cSceneManagerIntermediate::M_SET_CUE_LIST, list);
    screen.Send(manager, cSceneManagerIntermediate::M_SAVE_CUE_LIST, words[1] + QByteArray(1, 0));
}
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
    std::unique_ptr<cPeerScreen> screen;
    std::unique_ptr<cActionTickDriver> tickDriver;
    {
        cSyscallLocker lock;
        gSystemBusyStatusNode = new cSystemBusyStatusNode(SYSTEM_BUSY_DEVICE_EDITOR);
        manager = std::make_unique<cSceneManagerIntermediate>(*image);
        screen = std::make_unique<cPeerScreen>();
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
                       if (words.value(0) == "save" && words.size() >= 2)
                       {
                           {
                               cSyscallLocker lock;
                               SaveList(*screen, *manager, words);
                           }
                           std::fprintf(stdout, "saved\n");
                           std::fflush(stdout);
                       }
                   });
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
        screen.reset();
        manager.reset();
        delete gSystemBusyStatusNode;
    }
    image.reset();
    cNetworkConnection::AllowInstanceOf(false);
    UninitialiseSyscall();
    cFileLocations::SetDataRoot(QString());
    return result;
}
