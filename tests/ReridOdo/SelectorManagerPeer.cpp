// A rack's channel selector manager in a process of its own for
// tst_ChannelSelectorManagerOverTCP: runs the message system with its action
// ticks, the object-network server on 51321 and "Channel Selector Manager".
// Each line "press <type> <number> <channel>" on stdin presses the select
// switch of selector 01 from a local control. It says "ready" on stdout once
// the server listens and "terminated" when a connection's slots are freed, and
// ends at "quit" or at the end of stdin, so it never outlives its test.
#include "ReridOdo/Core/ChannelSelector.h"
#include "ReridOdo/Core/ChannelSelectorManager.h"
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

namespace
{
class cReportingManager : public cChannelSelectorManager
{
public:
    cReportingManager() : cChannelSelectorManager(nullptr, nullptr, nullptr, nullptr, nullptr) {}
    void ConnectionTerminated(UWORD connectionId, bool flag) override
    {
        cChannelSelectorManager::ConnectionTerminated(connectionId, flag);
        std::fputs("terminated\n", stdout);
        std::fflush(stdout);
    }
};

class cPeerPanel : public cNetObject
{
public:
    cPeerPanel() : cNetObject("Peer Panel", 1) {}
    ~cPeerPanel() override { Unregister(); }

    void Press(const cNetObject& selector, UBYTE type, UBYTE number, UBYTE channel)
    {
        cTVNetMessage message(3);
        message.SetDataBufferUBYTE(type, 0);
        message.SetDataBufferUBYTE(number, 1);
        message.SetDataBufferUBYTE(channel, 2);
        message.mConnectionId = 0;
        message.mDestination = selector.GetHandle();
        message.mSource = GetHandle();
        message.mMethod = UWORD(PARAMETER_BASE + cChannelSelector::SELECT_SWITCH);
        SyscallSendMessage(message);
    }
};
} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    cNetworkConnection::AllowInstanceOf(true);
    InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eAbandonUnitLinks, false);
    cNetworkConnection::Instance()->InitialiseLostComms();
    auto server = std::make_unique<cTVNetTCPServer>(nullptr);
    if (!server->isListening())
    {
        std::fprintf(stderr, "peer: cannot listen on 51321\n");
        return 1;
    }
    std::unique_ptr<cReportingManager> manager;
    std::unique_ptr<cPeerPanel> panel;
    std::unique_ptr<cActionTickDriver> tickDriver;
    {
        cSyscallLocker lock;
        manager = std::make_unique<cReportingManager>();
        panel = std::make_unique<cPeerPanel>();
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
                       if (words.value(0) == "press" && words.size() == 4)
                       {
                           panel->Press(*manager->GetSelector(0), UBYTE(words[1].toUInt()), UBYTE(words[2].toUInt()),
                                        UBYTE(words[3].toUInt()));
                       }
                   });
    std::fputs("ready\n", stdout);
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
        panel.reset();
        manager.reset();
    }
    cNetworkConnection::AllowInstanceOf(false);
    UninitialiseSyscall();
    return result;
}
