// A rack's input mixer in a process of its own for tst_InputMixerOverTCP: runs
// the message system with its action ticks, the object-network server on 51321
// and "Input Mixer" over a storage image of its own, with input 5 at -600.
// Each line "gain <word>" on stdin moves input 5's fader from a local control,
// as another client would. It says "ready" on stdout once the server listens,
// and ends at "quit" or at the end of stdin, so it never outlives its test.

#include "Common/Qt/NonVolatileStorageManager.h"
#include "ReridOdo/Core/FPGAMixer.h"
#include "ReridOdo/Core/InputMixer.h"
#include "ReridOdo/Core/InputMixerDriver.h"
#include "QZTCommon/ReridOdo/ReridOdoSceneSafesOrRecallFilter.h"
#include "ReridOdo/Core/USBDriverFDSP.h"
#include "TVNet/Core/ActionTickDriver.h"
#include "TVNet/Core/RegistryRouter.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/SyscallThread.h"
#include "TVNet/QT/NetworkConnection.h"
#include "TVNet/QT/TVNetTCPServer.h"

#include "PeerCommands.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>
#include <unistd.h>

namespace
{
constexpr UBYTE INPUT = 5;

// The local control that moves the fader.
class cPeerFader : public cNetObject
{
public:
    cPeerFader() : cNetObject("Peer Fader", 1) {}
    ~cPeerFader() override { Unregister(); }

    void Move(const cNetObject& mixer, UWORD word)
    {
        cTVNetMessage message(2);
        message.SetDataBufferUWORD(word, 0);
        message.mConnectionId = 0;
        message.mDestination = mixer.GetHandle();
        message.mSource = GetHandle();
        message.mMethod = UWORD(cInputMixer::MAIN_GAIN + INPUT);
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

    cReridOdoSceneSafesOrRecallFilter filter;
    auto storage = std::make_unique<cNonVolatileStorageManager>(dataRoot.filePath("sram.bin"), 0x80000, false, true);
    auto fdsp = std::make_unique<cUSBDriverFDSP>(nullptr);
    auto fpgaMixer = std::make_unique<cFPGAMixer>(fdsp.get());
    std::unique_ptr<cInputMixerDriver> driver;
    std::unique_ptr<cPeerFader> fader;
    std::unique_ptr<cActionTickDriver> tickDriver;
    {
        cSyscallLocker lock;
        driver = std::make_unique<cInputMixerDriver>(*storage, nullptr, nullptr, nullptr, filter, filter,
                                                     fpgaMixer.get(), nullptr);
        driver->GetInputMixer()->SetMainGain(INPUT, -600, 0);
        fader = std::make_unique<cPeerFader>();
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
                       if (words.value(0) == "gain" && words.size() == 2)
                       {
                           fader->Move(*driver->GetInputMixer(), UWORD(words[1].toUInt()));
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
        fader.reset();
        driver.reset();
    }
    cNetworkConnection::AllowInstanceOf(false);
    UninitialiseSyscall();
    return result;
}
