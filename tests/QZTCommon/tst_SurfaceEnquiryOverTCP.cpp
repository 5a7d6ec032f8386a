#include "QZTCommon/ApplicationSurfaceInterface.h"
#include "QZTCommon/SurfaceDiscovery.h"
#include "QZTCommon/SurfaceDiscoveryObject.h"
#include "TVNet/Core/FirmwareVersion.h"
#include "TVNet/Core/NetObject.h"
#include "TVNet/Core/SystemMethods.h"
#include "TVNet/QT/NetworkConnection.h"
#include "TVNet/QT/NetworkConnectionCounter.h"

#include "RouterFixture.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QSignalSpy>
#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>

// The editor's surface enquiry against a surface in a process of its own
// (SurfaceIdentificationPeer), in this test's network namespace. Only the
// peer runs the object-network server: two servers cannot both bind 51321.
namespace
{
class cRecordingApplication : public cApplicationSurfaceInterface
{
public:
    void SurfaceConnectionTimeout(cSurfaceDiscoveryObjectBase*) override { ++mOtherReports; }
    void SurfaceUnitTypeInvalid(cSurfaceDiscoveryObjectBase*) override { ++mOtherReports; }
    void SurfaceVersionMissmatch(cSurfaceDiscoveryObjectBase*) override { ++mOtherReports; }
    void SurfaceInitialEnquiryComplete() override { ++mComplete; }
    void SurfacesConnectionState(eSurfaceApplicationState, eSurfaceConnectionFailedSubTypes) override {}
    void SurfacePAFLNumberChanged(UBYTE) override {}

    int mComplete = 0;
    int mOtherReports = 0;
};

// Counts the answers to its seeks. The peer answers in order, so the answer to
// a seek comes after the answers to everything sent to the peer before it.
class cSeekingObject : public cNetObject
{
public:
    cSeekingObject() : cNetObject("Seeking Object", 0) {}
    ~cSeekingObject() override { Unregister(); }

    void Seek(const char* path)
    {
        cTVNetMessage seek;
        seek.mConnectionId = LOCAL_CONNECTION_ID;
        seek.mDestination = REGISTRY_HANDLE;
        seek.mSource = GetHandle();
        seek.mMethod = M_REG_FIND_OBJECT;
        seek.SetLength(UWORD(std::strlen(path) + 1));
        seek.SetDataBufferString(path, 0);
        SyscallSendMessage(seek);
    }
    void EntrypointMessage(cTVNetMessage& message) override
    {
        if (message.mMethod == M_REPLY_OK || message.mMethod == M_REPLY_FAIL)
        {
            ++mAnswers;
            return;
        }
        cNetObject::EntrypointMessage(message);
    }

    int mAnswers = 0;
};
} // namespace

class tst_SurfaceEnquiryOverTCP : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void enquiryCompletesAndCounterReportsOneConnection();

private:
    static constexpr int WAIT_MS = 15000;

    // Runs the engine as its tick and dispatcher would, every 20 ms, until
    // the condition holds or the wait is over.
    bool RunUntil(const std::function<bool()>& condition, int waitMs = WAIT_MS);
    // One action tick, and the messages waiting are delivered.
    void Tick();

    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cRouterFixture> mRouter;
    // Its QProcess kills the peer when it goes, also after a failed init().
    std::unique_ptr<QProcess> mPeer;
    std::unique_ptr<cNetworkConnectionCounter> mCounter;
    cRecordingApplication mApplication;
};

void tst_SurfaceEnquiryOverTCP::init()
{
    mTraces = std::make_unique<cTraceCapture>();
    mRouter = std::make_unique<cRouterFixture>(true);
    QVERIFY(cNetworkConnection::Instance());
    cNetworkConnection::Instance()->InitialiseLostComms();

    mPeer = std::make_unique<QProcess>();
    mPeer->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    mPeer->start(QCoreApplication::applicationDirPath() + "/SurfaceIdentificationPeer", QStringList());
    QVERIFY2(mPeer->waitForStarted(WAIT_MS), qPrintable(mPeer->errorString()));
    QByteArray said;
    QElapsedTimer timer;
    timer.start();
    while (!said.contains("ready\n") && mPeer->state() == QProcess::Running && !timer.hasExpired(WAIT_MS))
    {
        mPeer->waitForReadyRead(100);
        said += mPeer->readAllStandardOutput();
    }
    QVERIFY2(said.contains("ready\n"), "the peer did not start its server");
}

void tst_SurfaceEnquiryOverTCP::cleanup()
{
    mCounter.reset();
    cSurfaceDiscovery::DeleteInstance();
    // Asked to quit, the peer removes its data tree; killed, it would leave it behind.
    if (mPeer && mPeer->state() != QProcess::NotRunning)
    {
        mPeer->write("quit\n");
        mPeer->closeWriteChannel();
        if (!mPeer->waitForFinished(WAIT_MS))
        {
            mPeer->kill();
            mPeer->waitForFinished(WAIT_MS);
        }
    }
    mPeer.reset();
    if (cNetworkConnection* network = cNetworkConnection::Instance())
    {
        network->UninitialiseLostComms();
    }
    cNetworkConnection::DeleteInstance();
    mRouter.reset();
    mTraces.reset();
}

bool tst_SurfaceEnquiryOverTCP::RunUntil(const std::function<bool()>& condition, int waitMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!timer.hasExpired(waitMs))
    {
        Tick();
        if (condition())
        {
            return true;
        }
        QTest::qWait(20);
    }
    return false;
}

void tst_SurfaceEnquiryOverTCP::Tick()
{
    cTVNetMessage tick(0);
    tick.mConnectionId = LOCAL_CONNECTION_ID;
    tick.mDestination = REGISTRY_HANDLE;
    tick.mSource = 0xFFFF;
    tick.mMethod = M_REG_TICK;
    SyscallSendMessage(tick);
    mRouter->DeliverPending();
}

void tst_SurfaceEnquiryOverTCP::enquiryCompletesAndCounterReportsOneConnection()
{
    cSurfaceDiscovery::Instance()->Connect("127.0.0.1", &mApplication);
    cSurfaceDiscoveryObject* surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
    QVERIFY(surface);
    QCOMPARE(QByteArray(surface->GetUnitPrefix()), QByteArray("127.0.0.1/"));

    QVERIFY(RunUntil([this] { return mApplication.mComplete + mApplication.mOtherReports > 0; }));
    QCOMPARE(mApplication.mComplete, 1);
    QCOMPARE(mApplication.mOtherReports, 0);
    QCOMPARE(surface->GetUnitType(), UNIT_TYPE_KS1);
    QCOMPARE(QByteArray(surface->GetVersionString()), QByteArray(FIRMWARE_VERSION_TEXT));
    QCOMPARE(QByteArray(surface->GetUnitName()), QByteArray("QZT Editor"));
    QCOMPARE(surface->GetBootStatus(), ULONG(16));
    QCOMPARE(NetworkGetNumberOfConnections(), UBYTE(1));

    // The count comes from the peer's identification, sent on the peer's ticks.
    mCounter = std::make_unique<cNetworkConnectionCounter>(surface, "Surface Connection Counter");
    QSignalSpy reports(mCounter.get(), &cNetworkConnectionCounter::NumberOfConnectionsChanged);
    QVERIFY(RunUntil([&reports] { return !reports.isEmpty() && reports.last().at(0).value<UBYTE>() == 1; }));
    QCOMPARE(mCounter->GetNumberOfConnections(), UBYTE(1));

    // A finished enquiry reports nothing more: not on its ticks past the time
    // a request waits for its answer, nor on a late answer from the peer.
    for (int tick = 0; tick <= cSurfaceDiscoveryObjectBase::REQUEST_RETRY_TICKS; ++tick)
    {
        Tick();
    }
    cSeekingObject seeker;
    seeker.Seek("127.0.0.1/Surface Identification");
    QVERIFY(RunUntil([&seeker] { return seeker.mAnswers > 0; }));
    QCOMPARE(mApplication.mComplete, 1);
    QCOMPARE(mApplication.mOtherReports, 0);
    // An ordinary user may not give the heartbeat sender its real-time priority;
    // the program says so, and that is no fault of the enquiry. A peer slower
    // than the find's retry (a sanitizer build) answers the repeated finds after
    // the first, and those answers are rightly ignored with a trace.
    QStringList errors = mTraces->Errors();
    errors.erase(std::remove_if(errors.begin(), errors.end(),
                                [](const QString& error)
                                {
                                    return error.contains("Unable to set LostCommsSender priority") ||
                                           error.contains(QRegularExpression("reply from 1/0 ignored, the "
                                                                             "identification is 1/[1-9]"));
                                }),
                 errors.end());
    QCOMPARE(errors, QStringList());
}

CZ_TEST_GUILESS_MAIN(tst_SurfaceEnquiryOverTCP)
#include "tst_SurfaceEnquiryOverTCP.moc"
