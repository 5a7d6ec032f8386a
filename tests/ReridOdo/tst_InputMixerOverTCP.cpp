#include "AES-Standards/Convert.h"
#include "ReridOdo/Core/InputMixer.h"
#include "TVNet/Core/ParameterLinkingCommand.h"
#include "TVNet/Core/SystemBuilder.h"
#include "TVNet/Core/SystemMethods.h"
#include "TVNet/QT/NetworkConnection.h"

#include "../RouterFixture.h"
#include "../TraceCapture.h"
#include "RackTestObjects.h"
#include "TestMain.h"

#include <QElapsedTimer>
#include <QProcess>
#include <cstring>
#include <functional>
#include <memory>

namespace
{
constexpr UWORD MAIN_GAIN = cInputMixer::MAIN_GAIN + 5;
constexpr UWORD TOTAL_GAIN = cInputMixer::TOTAL_MAIN_GAIN + 5;
} // namespace

// A subscriber of "Input Mixer" in another process (InputMixerPeer), over
// the object network's TCP on loopback, in this test's network namespace.
class tst_InputMixerOverTCP : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void subscriberGetsTheValueAndOthersChangesButNotItsOwn();

private:
    static constexpr int WAIT_MS = 10000;

    // Delivers and ticks as the engine would until the condition holds.
    bool RunUntil(const std::function<bool()>& condition);
    void Link(UWORD method);

    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<QProcess> mPeer;
    std::unique_ptr<cMessageRecorder> mRecorder;
};

void tst_InputMixerOverTCP::init()
{
    mTraces = std::make_unique<cTraceCapture>();
    mRouter = std::make_unique<cRouterFixture>(true);
    QVERIFY(cNetworkConnection::Instance());
    cNetworkConnection::Instance()->InitialiseLostComms();
    mRecorder = std::make_unique<cMessageRecorder>("Remote Fader");

    mPeer = std::make_unique<QProcess>();
    mPeer->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    mPeer->start(QCoreApplication::applicationDirPath() + "/InputMixerPeer", QStringList());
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

void tst_InputMixerOverTCP::cleanup()
{
    mRecorder.reset();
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

bool tst_InputMixerOverTCP::RunUntil(const std::function<bool()>& condition)
{
    return mRouter->TickUntil(condition, WAIT_MS);
}

void tst_InputMixerOverTCP::Link(UWORD method)
{
    sParameterLinkingCommand command;
    std::strncpy(command.mSourcePath, "127.0.0.1/Input Mixer", sizeof(command.mSourcePath) - 1);
    std::strncpy(command.mDestinationPath, "Remote Fader", sizeof(command.mDestinationPath) - 1);
    command.mSourceParam = method;
    command.mDestParam = method;
    command.mSync = true;
    gSystemBuilder->AddLinkCommandToList(command, false);
}

void tst_InputMixerOverTCP::subscriberGetsTheValueAndOthersChangesButNotItsOwn()
{
    Link(MAIN_GAIN);
    Link(TOTAL_GAIN);
    QVERIFY(RunUntil([this] { return !mRecorder->Received(MAIN_GAIN).isEmpty(); }));
    QCOMPARE(mRecorder->Received(MAIN_GAIN), QVector<QByteArray>{Word(GainToUWORD(-600))});

    // Its own move: applied by the mixer, seen on the total gain, not echoed.
    cTVNetMessage answer;
    for (const cTVNetMessage& message : mRecorder->mReceived)
    {
        if (message.mMethod == MAIN_GAIN)
        {
            answer = message;
        }
    }
    cTVNetMessage move(2);
    move.SetDataBufferUWORD(GainToUWORD(-1200), 0);
    move.mConnectionId = answer.mConnectionId;
    move.mDestination = answer.mSource;
    move.mSource = mRecorder->GetHandle();
    move.mMethod = MAIN_GAIN;
    SyscallSendMessage(move);
    QVERIFY(RunUntil([this] { return mRecorder->Received(TOTAL_GAIN).contains(Word(GainToUWORD(-1200))); }));

    // Another client's move reaches it.
    mPeer->write(QByteArray("gain ") + QByteArray::number(GainToUWORD(-300)) + "\n");
    QVERIFY(RunUntil([this] { return mRecorder->Received(MAIN_GAIN).size() >= 2; }));
    QCOMPARE(mRecorder->Received(MAIN_GAIN), (QVector<QByteArray>{Word(GainToUWORD(-600)), Word(GainToUWORD(-300))}));
}

CZ_TEST_GUILESS_MAIN(tst_InputMixerOverTCP)
#include "tst_InputMixerOverTCP.moc"
