#include "Common/Qt/NonVolatileStorageManager.h"
#include "QZTCommon/Surface/SurfaceSceneSafesOrRecallFilter.h"
#include "RouterFixture.h"
#include "Surface/SoftControls/SoftRotaryControlManager.h"
#include "TVNet/Core/SystemMethods.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QTemporaryDir>

#include <memory>

namespace
{
// Plays a touch screen's relay: keeps the page messages it gets.
class cRelayProbe : public cNetObject
{
public:
    explicit cRelayProbe(const char* name) : cNetObject(name, 8) {}
    ~cRelayProbe() override { Unregister(); }

    void EntrypointMessage(cTVNetMessage& message) override
    {
        if (message.mMethod < PARAMETER_BASE)
        {
            cNetObject::EntrypointMessage(message);
            return;
        }
        mReceived.append(
            qMakePair(int(message.mMethod), message.GetLength() > 0 ? int(message.GetDataBufferUBYTE(0)) : -1));
    }

    void Subscribe(UWORD target, UWORD parameter, UWORD method, bool sync)
    {
        cTVNetMessage request(10);
        request.SetDataBufferUWORD(LOCAL_CONNECTION_ID, 0);
        request.SetDataBufferUWORD(GetHandle(), 2);
        request.SetDataBufferUWORD(method, 4);
        request.SetDataBufferUWORD(parameter, 6);
        request.SetDataBufferUBYTE(0, 8);
        request.SetDataBufferUBYTE(sync ? 1 : 0, 9);
        Send(target, M_OBJECT_ADD_TO_INFORM_LIST, request);
    }

    void SendPage(UWORD target, UWORD method, const QByteArray& data)
    {
        cTVNetMessage message(UWORD(data.size()));
        for (int i = 0; i < data.size(); ++i)
        {
            message.SetDataBufferUBYTE(UBYTE(data[i]), i);
        }
        Send(target, method, message);
    }

    QVector<QPair<int, int>> mReceived;

private:
    void Send(UWORD target, UWORD method, cTVNetMessage& message)
    {
        message.mConnectionId = LOCAL_CONNECTION_ID;
        message.mDestination = target;
        message.mSource = GetHandle();
        message.mMethod = method;
        gRegistryRouter->PostLocalMessage(message);
    }
};
} // namespace

class tst_SoftRotaryControlManager : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void pageNumbersAreKeptPassedOnAndAnsweredToNewSubscribers_data();
    void pageNumbersAreKeptPassedOnAndAnsweredToNewSubscribers();
    void shortPageMessageIsDropped();

private:
    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cRouterFixture> mRouter;
    QTemporaryDir mDir;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    cSurfaceSceneSafesOrRecallFilter mFilter;
    std::unique_ptr<cSoftRotaryControlManager> mManager;
};

void tst_SoftRotaryControlManager::init()
{
    mTraces = std::make_unique<cTraceCapture>();
    mRouter = std::make_unique<cRouterFixture>();
    mStorage = std::make_unique<cNonVolatileStorageManager>(mDir.filePath("sram.bin"), 4096, false, false);
    mManager = std::make_unique<cSoftRotaryControlManager>(*mStorage, mFilter);
}

void tst_SoftRotaryControlManager::cleanup()
{
    mManager.reset();
    mStorage.reset();
    mRouter.reset();
    mTraces.reset();
}

void tst_SoftRotaryControlManager::pageNumbersAreKeptPassedOnAndAnsweredToNewSubscribers_data()
{
    QTest::addColumn<int>("method");
    QTest::newRow("processing page") << int(cSoftRotaryControlManager::P_PROCESSING_PAGE);
    QTest::newRow("settings page") << int(cSoftRotaryControlManager::P_SETTINGS_PAGE);
}

void tst_SoftRotaryControlManager::pageNumbersAreKeptPassedOnAndAnsweredToNewSubscribers()
{
    QFETCH(int, method);
    QCOMPARE(QByteArray(mManager->GetName()), QByteArray("Soft Rotaries Control Manager"));
    cRelayProbe screen("Screen Relay");
    cRelayProbe other("Other Screen Relay");
    screen.Subscribe(mManager->GetHandle(), UWORD(method), 0x1003, true);
    other.Subscribe(mManager->GetHandle(), UWORD(method), 0x1003, false);
    mRouter->DeliverPending();
    QCOMPARE(screen.mReceived, (QVector<QPair<int, int>>{{0x1003, 0}}));

    screen.SendPage(mManager->GetHandle(), UWORD(method), QByteArray(1, 2));
    mRouter->DeliverPending();
    QCOMPARE(method == cSoftRotaryControlManager::P_PROCESSING_PAGE ? mManager->GetProcessingPage()
                                                                    : mManager->GetSettingsPage(),
             UBYTE(2));
    // Passed to the other subscribers, not back to the sender.
    QCOMPARE(other.mReceived, (QVector<QPair<int, int>>{{0x1003, 2}}));
    QCOMPARE(screen.mReceived.size(), 1);

    cRelayProbe late("Late Relay");
    late.Subscribe(mManager->GetHandle(), UWORD(method), 0x1006, true);
    mRouter->DeliverPending();
    QCOMPARE(late.mReceived, (QVector<QPair<int, int>>{{0x1006, 2}}));
    QCOMPARE(mTraces->Errors(), QStringList());
}

void tst_SoftRotaryControlManager::shortPageMessageIsDropped()
{
    cRelayProbe screen("Screen Relay");
    cRelayProbe other("Other Screen Relay");
    other.Subscribe(mManager->GetHandle(), cSoftRotaryControlManager::P_SETTINGS_PAGE, 0x1003, false);
    screen.SendPage(mManager->GetHandle(), cSoftRotaryControlManager::P_SETTINGS_PAGE, QByteArray());
    mRouter->DeliverPending();
    QVERIFY(other.mReceived.isEmpty());
    QCOMPARE(mManager->GetSettingsPage(), UBYTE(0));
    QCOMPARE(mTraces->CountErrors("Short parameter message dropped"), 1);
}

CZ_TEST_GUILESS_MAIN(tst_SoftRotaryControlManager)
#include "tst_SoftRotaryControlManager.moc"
