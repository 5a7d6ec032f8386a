// A surface in a process of its own for the soft rotary relay's test: runs
// the object-network server on 51321, "Surface Identification" for the
// enquiry, and plays the settings screen's soft rotaries, their LEDs and
// keys and the soft rotaries control manager (whose settings page starts at
// 2). Driven through stdin, one command a line:
//   change <index> <method> <hex data>   the surface changes a parameter of
//                                        object <index> (see OBJECT_NAMES)
//   quit                                 ends cleanly
// and reports on stdout, one line each:
//   ready                                the server is listening
//   subscribed <index> <method>          a subscription to a parameter was made
//   received <index> <method> <hex data> a message came over the network
// End of stdin ends the peer too, so it never outlives its test.

#include "QZTCommon/FileLocations.h"
#include "QZTCommon/SurfaceIdentification.h"
#include "QZTCommon/SurfaceIdentificationParent.h"
#include "TVNet/Core/ActionTickDriver.h"
#include "TVNet/Core/NetObject.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/SyscallThread.h"
#include "TVNet/Core/SystemMethods.h"
#include "TVNet/QT/NetworkConnection.h"
#include "TVNet/QT/TVNetTCPServer.h"

#include "PeerCommands.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>
#include <vector>

namespace
{
const char* const OBJECT_NAMES[] = {
    "Soft Rotaries Control Manager",
    "Control Surface Settings Soft Upper 1 Rotary",
    "Control Surface Settings Soft Upper 2 Rotary",
    "Control Surface Settings Soft Upper 3 Rotary",
    "Control Surface Settings Soft Upper 1 Rotary LED",
    "Control Surface Settings Soft Upper 2 Rotary LED",
    "Control Surface Settings Soft Upper 3 Rotary LED",
    "Control Surface Settings Soft Upper In Switch",
    "Control Surface Settings Soft Upper In LED",
    "Control Surface Settings Soft Upper Peak LED",
    "Control Surface Settings Soft Lower 1 Rotary",
    "Control Surface Settings Soft Lower 2 Rotary",
    "Control Surface Settings Soft Lower 3 Rotary",
    "Control Surface Settings Soft Lower 1 Rotary LED",
    "Control Surface Settings Soft Lower 2 Rotary LED",
    "Control Surface Settings Soft Lower 3 Rotary LED",
    "Control Surface Settings Soft Lower In Switch",
    "Control Surface Settings Soft Lower In LED",
    "Control Surface Settings Soft Lower Peak LED",
};
constexpr UWORD NUMBER_OF_PARAMETERS = 8;
constexpr UWORD SETTINGS_PAGE = 0x1007;
constexpr UBYTE FIRST_SETTINGS_PAGE = 2;

void Report(const QString& line)
{
    std::fputs(qPrintable(line + '\n'), stdout);
    std::fflush(stdout);
}

class cPeerSurfaceParent : public cSurfaceIdentificationParent
{
public:
    void ShutDownRequested(bool) override {}
    void ReridodoConnectionCancelRequested() override {}
    void SetSurfaceLock(bool) override {}
    cQSnakeDeviceManager* GetSurfaceQSnakeDeviceManager() override { return nullptr; }
    void RearmTouchScreenWatch() override {}
};

// One surface object: reports what the touch screen does with it and
// answers a synchronised subscriber with the byte it holds.
class cPeerControl : public cNetObject
{
public:
    cPeerControl(int index) : cNetObject(OBJECT_NAMES[index], NUMBER_OF_PARAMETERS), mIndex(index)
    {
        mValues[SETTINGS_PAGE - PARAMETER_BASE] = index == 0 ? FIRST_SETTINGS_PAGE : 0;
    }
    ~cPeerControl() override { Unregister(); }

    void EntrypointMessage(cTVNetMessage& message) override
    {
        if (message.mMethod < PARAMETER_BASE)
        {
            cNetObject::EntrypointMessage(message);
            if (message.mMethod == M_OBJECT_ADD_TO_INFORM_LIST && message.GetLength() >= 8)
            {
                Report(QString::asprintf("subscribed %d %d", mIndex, int(message.GetDataBufferUWORD(6))));
            }
            return;
        }
        if (message.mConnectionId == LOCAL_CONNECTION_ID)
        {
            InformOtherObjects(message);
            return;
        }
        const QByteArray data(reinterpret_cast<const char*>(message.GetData()), message.GetLength());
        Report(QString::asprintf("received %d %d ", mIndex, int(message.mMethod)) + QString::fromLatin1(data.toHex()));
    }

    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod) override
    {
        cTVNetMessage reply(1);
        reply.mConnectionId = connectionId;
        reply.mDestination = handle;
        reply.mSource = mHandle;
        reply.mMethod = method;
        const int index = sourceMethod - PARAMETER_BASE;
        reply.SetDataBufferUBYTE(index >= 0 && index < NUMBER_OF_PARAMETERS ? mValues[index] : 0, 0);
        SyscallSendMessage(reply);
    }

    // A change made on this surface; delivered on the dispatcher and passed on.
    void Post(UWORD method, const QByteArray& data)
    {
        cTVNetMessage message{UWORD(data.size())};
        for (int i = 0; i < data.size(); ++i)
        {
            message.SetDataBufferUBYTE(UBYTE(data[i]), i);
        }
        message.mConnectionId = LOCAL_CONNECTION_ID;
        message.mDestination = mHandle;
        message.mSource = REGISTRY_HANDLE;
        message.mMethod = method;
        SyscallSendMessage(message);
    }

private:
    int mIndex;
    UBYTE mValues[NUMBER_OF_PARAMETERS] = {};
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
    std::vector<std::unique_ptr<cPeerControl>> controls;
    {
        cSyscallLocker lock;
        identification = std::make_unique<cSurfaceIdentification>(&parent, UNIT_TYPE_KS1);
        tickDriver = std::make_unique<cActionTickDriver>(nullptr);
        for (int index = 0; index < int(std::size(OBJECT_NAMES)); ++index)
        {
            controls.push_back(std::make_unique<cPeerControl>(index));
        }
    }
    auto dispatcher = std::make_unique<cSyscallThread>();
    dispatcher->StartSyscall();
    tickDriver->StartTimer();
    SyscallSetStartTicks(true);

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    OnPeerCommands(input,
                   [&controls](const QList<QByteArray>& words)
                   {
                       bool indexValid = false;
                       bool methodValid = false;
                       const int index = words.value(1).toInt(&indexValid);
                       const int method = words.value(2).toInt(&methodValid, 0);
                       if (words.value(0) == "change" && words.size() == 4 && indexValid && methodValid && index >= 0 &&
                           index < int(controls.size()))
                       {
                           // Commands come on the main thread; the dispatcher may be delivering.
                           cSyscallLocker lock;
                           controls[std::size_t(index)]->Post(UWORD(method), QByteArray::fromHex(words[3]));
                       }
                       else
                       {
                           std::fprintf(stderr, "peer: unknown command \"%s\"\n", words.join(' ').constData());
                       }
                   });
    Report(QStringLiteral("ready"));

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
        controls.clear();
        identification.reset();
    }
    cNetworkConnection::AllowInstanceOf(false);
    UninitialiseSyscall();
    return result;
}
