#include "ReridOdo/Core/MIDIMMCMediatorNetObj.h"

#include "../RouterFixture.h"
#include "../TraceCapture.h"
#include "RackTestObjects.h"
#include "TestMain.h"

#include <memory>

namespace
{
using cMediator = cMIDIMMCMediatorNetObj;

} // namespace

// The transport keys' MMC commands and the device id.
class tst_MIDIMMCMediatorNetObj : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void pressedKeysSendTheirCommand_data();
    void pressedKeysSendTheirCommand();
    void releasedKeyIsOnlyPassedOn();
    void deviceIdIsRangeChecked();
    void inboundCommandMessageIsAnError();

private:
    void Send(UWORD method, const QByteArray& data)
    {
        mSender->Send(*mMediator, method, data);
        mRouter->DeliverPending();
    }

    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cMediator> mMediator;
    std::unique_ptr<cMessageRecorder> mSender;
    std::unique_ptr<cMessageRecorder> mRecorder;
};

void tst_MIDIMMCMediatorNetObj::init()
{
    mTraces = std::make_unique<cTraceCapture>();
    mRouter = std::make_unique<cRouterFixture>();
    mMediator = std::make_unique<cMediator>("MIDI MMC Mediator");
    mSender = std::make_unique<cMessageRecorder>("Sender");
    mRecorder = std::make_unique<cMessageRecorder>("Recorder");
    mRouter->DeliverPending();
    for (UWORD method = cMediator::M_PLAY; method <= cMediator::M_DEVICE_ID; ++method)
    {
        mRecorder->Subscribe(*mMediator, method, false);
    }
    mRouter->DeliverPending();
}

void tst_MIDIMMCMediatorNetObj::cleanup()
{
    mRecorder.reset();
    mSender.reset();
    mMediator.reset();
    mRouter.reset();
    mTraces.reset();
}

void tst_MIDIMMCMediatorNetObj::pressedKeysSendTheirCommand_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<int>("command");
    QTest::newRow("play") << int(cMediator::M_PLAY) << 0x02;
    QTest::newRow("pause") << int(cMediator::M_PAUSE) << 0x09;
    QTest::newRow("stop") << int(cMediator::M_STOP) << 0x01;
    QTest::newRow("fast forward") << int(cMediator::M_FAST_FORWARD) << 0x04;
    QTest::newRow("rewind") << int(cMediator::M_REWIND) << 0x05;
    QTest::newRow("record strobe") << int(cMediator::M_RECORD_STROBE) << 0x06;
}

void tst_MIDIMMCMediatorNetObj::pressedKeysSendTheirCommand()
{
    QFETCH(int, method);
    QFETCH(int, command);
    Send(cMediator::M_DEVICE_ID, Bytes({3}));
    Send(UWORD(method), Bytes({1}));
    QCOMPARE(mRecorder->Received(cMediator::M_OFF_NODE_MESSAGE),
             QVector<QByteArray>{Bytes({0xF0, 0x7F, 3, 0x06, command, 0xF7})});
    QCOMPARE(mRecorder->Received(UWORD(method)), QVector<QByteArray>{Bytes({1})});
}

void tst_MIDIMMCMediatorNetObj::releasedKeyIsOnlyPassedOn()
{
    Send(cMediator::M_PLAY, Bytes({0}));
    QCOMPARE(mRecorder->Received(cMediator::M_PLAY), QVector<QByteArray>{Bytes({0})});
    QVERIFY(mRecorder->Received(cMediator::M_OFF_NODE_MESSAGE).isEmpty());
}

void tst_MIDIMMCMediatorNetObj::deviceIdIsRangeChecked()
{
    Send(cMediator::M_DEVICE_ID, Bytes({15}));
    QCOMPARE(int(mMediator->GetMIDIChannelNumber()), 15);
    Send(cMediator::M_DEVICE_ID, Bytes({16}));
    QCOMPARE(int(mMediator->GetMIDIChannelNumber()), 0);
    QCOMPARE(mTraces->CountErrors("MIDI Channel Out of range"), 1);
    Send(cMediator::M_DEVICE_ID, QByteArray());
    QCOMPARE(mTraces->CountErrors("short device id"), 1);
    QCOMPARE(mRecorder->Received(cMediator::M_DEVICE_ID).size(), 2);
}

void tst_MIDIMMCMediatorNetObj::inboundCommandMessageIsAnError()
{
    Send(cMediator::M_OFF_NODE_MESSAGE, Bytes({0xF0, 0x7F, 0, 0x06, 0x02, 0xF7}));
    QCOMPARE(mTraces->CountErrors("EM - M_MIDI_MMC_MEDIATOR_OFF_NODE_MESSAGE should not come!"), 1);
    QVERIFY(mRecorder->Received(cMediator::M_OFF_NODE_MESSAGE).isEmpty());
}

CZ_TEST_GUILESS_MAIN(tst_MIDIMMCMediatorNetObj)
#include "tst_MIDIMMCMediatorNetObj.moc"
