#include "RouterFixture.h"
#include "Surface/Core/ScreenStateEcho.h"
#include "TVNet/Core/SystemMethods.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <memory>

namespace
{
// Plays one touch screen's screen state object: keeps the parameter messages it gets.
class cScreenProbe : public cNetObject
{
public:
    explicit cScreenProbe(const char* name) : cNetObject(name, 1) {}
    ~cScreenProbe() override { Unregister(); }

    void EntrypointMessage(cTVNetMessage& message) override
    {
        if (message.mMethod >= PARAMETER_BASE)
        {
            mReceived.append(message);
            return;
        }
        cNetObject::EntrypointMessage(message);
    }

    QVector<cTVNetMessage> mReceived;
};
} // namespace

class tst_ScreenStateEcho : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void registersUnderItsNameAndUnregisters();
    void screenStateReachesTheOtherScreenOnly_data();
    void screenStateReachesTheOtherScreenOnly();
    void otherMethodsAreNotRelayed();

private:
    void Subscribe(cScreenProbe& probe);
    void Send(cScreenProbe& sender, UWORD method, UBYTE state);

    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cScreenStateEcho> mEcho;
    std::unique_ptr<cScreenProbe> mProcessing;
    std::unique_ptr<cScreenProbe> mSettings;
};

void tst_ScreenStateEcho::init()
{
    mTraces = std::make_unique<cTraceCapture>();
    mRouter = std::make_unique<cRouterFixture>();
    mEcho = std::make_unique<cScreenStateEcho>();
    mProcessing = std::make_unique<cScreenProbe>("Processing Screen State NetObject");
    mSettings = std::make_unique<cScreenProbe>("Settings Screen State NetObject");
    Subscribe(*mProcessing);
    Subscribe(*mSettings);
}

void tst_ScreenStateEcho::cleanup()
{
    mSettings.reset();
    mProcessing.reset();
    mEcho.reset();
    mRouter.reset();
    mTraces.reset();
}

void tst_ScreenStateEcho::Subscribe(cScreenProbe& probe)
{
    cTVNetMessage request(10);
    request.SetDataBufferUWORD(LOCAL_CONNECTION_ID, 0);
    request.SetDataBufferUWORD(probe.GetHandle(), 2);
    request.SetDataBufferUWORD(PARAMETER_BASE, 4);
    request.SetDataBufferUWORD(cScreenStateEcho::SCREEN_STATE_PARAMETER, 6);
    request.SetDataBufferUBYTE(0, 8);
    request.SetDataBufferUBYTE(0, 9);
    request.mConnectionId = LOCAL_CONNECTION_ID;
    request.mDestination = mEcho->GetHandle();
    request.mSource = probe.GetHandle();
    request.mMethod = M_OBJECT_ADD_TO_INFORM_LIST;
    SyscallSendMessage(request);
    mRouter->DeliverPending();
}

void tst_ScreenStateEcho::Send(cScreenProbe& sender, UWORD method, UBYTE state)
{
    cTVNetMessage message(1);
    message.SetDataBufferUBYTE(state, 0);
    message.mConnectionId = LOCAL_CONNECTION_ID;
    message.mDestination = mEcho->GetHandle();
    message.mSource = sender.GetHandle();
    message.mMethod = method;
    SyscallSendMessage(message);
    mRouter->DeliverPending();
}

void tst_ScreenStateEcho::registersUnderItsNameAndUnregisters()
{
    {
        cSyscallLocker lock;
        QCOMPARE(gRegistryRouter->FindLocalObject("Surface Screen State Echo"), mEcho.get());
    }
    QCOMPARE(int(mEcho->GetNumberOfParameters()), 1);
    mEcho.reset();
    cSyscallLocker lock;
    QVERIFY(!gRegistryRouter->FindLocalObject("Surface Screen State Echo"));
}

void tst_ScreenStateEcho::screenStateReachesTheOtherScreenOnly_data()
{
    QTest::addColumn<bool>("fromProcessing");
    QTest::newRow("processing to settings") << true;
    QTest::newRow("settings to processing") << false;
}

void tst_ScreenStateEcho::screenStateReachesTheOtherScreenOnly()
{
    QFETCH(bool, fromProcessing);
    cScreenProbe& sender = fromProcessing ? *mProcessing : *mSettings;
    cScreenProbe& other = fromProcessing ? *mSettings : *mProcessing;

    Send(sender, cScreenStateEcho::SCREEN_STATE_PARAMETER, 7);

    QCOMPARE(sender.mReceived.size(), 0);
    QCOMPARE(other.mReceived.size(), 1);
    QCOMPARE(int(other.mReceived[0].mMethod), int(PARAMETER_BASE));
    QCOMPARE(int(other.mReceived[0].GetLength()), 1);
    QCOMPARE(int(other.mReceived[0].GetDataBufferUBYTE(0)), 7);
    QCOMPARE(mTraces->Errors(), QStringList());
}

void tst_ScreenStateEcho::otherMethodsAreNotRelayed()
{
    Send(*mProcessing, PARAMETER_BASE + 1, 3);
    QCOMPARE(mProcessing->mReceived.size(), 0);
    QCOMPARE(mSettings->mReceived.size(), 0);
}

CZ_TEST_GUILESS_MAIN(tst_ScreenStateEcho)
#include "tst_ScreenStateEcho.moc"
