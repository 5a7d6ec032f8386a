#include "ReridOdo/Core/AbstractMIDISendReceiver.h"
#include "ReridOdo/Core/MIDIManager.h"

#include "../RouterFixture.h"
#include "../TraceCapture.h"
#include "RackTestObjects.h"
#include "TestMain.h"

#include <QStringList>
#include <memory>

namespace
{
// A port whose received bytes the test queues and whose sent bytes it reads.
class cFakePort : public cAbstractMIDISendReceiver
{
public:
    UWORD GetData(UBYTE* buffer) override
    {
        const int count = std::min(mIn.size(), int(MAX_BYTES_PER_READ));
        std::copy(mIn.constBegin(), mIn.constBegin() + count, buffer);
        mIn.remove(0, count);
        return UWORD(count);
    }
    void SendData(UBYTE* data, UWORD length) override { mOut.append(reinterpret_cast<const char*>(data), length); }

    QByteArray mIn;
    QByteArray mOut;
};

// A manager that logs every message offered to it and consumes only what the
// test asks it to.
class cLoggingManager : public cMIDIManager
{
public:
    cLoggingManager(cAbstractMIDISendReceiver* port) : cMIDIManager("Logging MIDI Manager", port, 3) {}
    ~cLoggingManager() override { Unregister(); }

    QStringList mLog;
    bool mConsume = false;

protected:
    bool Log(const QString& entry)
    {
        mLog.append(entry);
        return mConsume;
    }
    bool ProcessNoteOn(UBYTE channel, UBYTE note, UBYTE velocity) override
    {
        return Log(QString("on %1 %2 %3").arg(channel).arg(note, 2, 16).arg(velocity, 2, 16));
    }
    bool ProcessControlChange(UBYTE channel, UBYTE controller, UBYTE value, bool offNode) override
    {
        return Log(QString("cc %1 %2 %3 %4").arg(channel).arg(controller).arg(value).arg(offNode));
    }
    bool ProcessProgramChange(UBYTE program) override { return Log(QString("pc %1").arg(program)); }
    bool ProcessSongPositionPointer(UBYTE lsb, UBYTE msb) override
    {
        return Log(QString("spp %1 %2").arg(lsb).arg(msb));
    }
    bool TuneRequest() override { return Log("tune"); }
    bool SystemRealtime(UBYTE status) override { return Log(QString("rt %1").arg(status, 2, 16)); }
    bool ProcessSysex() override
    {
        const QByteArray sysex(reinterpret_cast<const char*>(GetSysExBuffer()), GetSysExLength());
        return Log("sysex " + sysex.toHex());
    }
};
} // namespace

// The MIDI byte-stream parser: bytes from a port, off-node MIDI from other
// managers, and what each passes on.
class tst_MIDIManager : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void portStreamIsOfferedAndEchoedOffNode_data();
    void portStreamIsOfferedAndEchoedOffNode();
    void clockInsideANoteGoesOutAtOnce();
    void consumedMessagesAreNotEchoed();
    void overlongSysexFromThePortIsAbandonedWithinItsBuffer();
    void offNodeMessagesAreOfferedAndTransmitted_data();
    void offNodeMessagesAreOfferedAndTransmitted();
    void offNodeInvalidStatusStopsTheMessageWithAnEvent();
    void overlongOffNodeSysexPassesThroughUnoffered();
    void offNodeMIDIIsPassedOnToTheOtherSubscribers();
    void disabledManagerReadsNothing();

private:
    void Tick()
    {
        mManager->ActionTick();
        mRouter->DeliverPending();
    }
    void SendOffNode(const QByteArray& bytes, UWORD method = cMIDIManager::PARAMETER_MIDI_DATA)
    {
        mRecorder->Send(*mManager, method, bytes);
        mRouter->DeliverPending();
    }
    QVector<QByteArray> OffNode() const { return mRecorder->Received(cMIDIManager::PARAMETER_MIDI_DATA); }

    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cFakePort> mPort;
    std::unique_ptr<cLoggingManager> mManager;
    std::unique_ptr<cMessageRecorder> mRecorder;
};

void tst_MIDIManager::init()
{
    mTraces = std::make_unique<cTraceCapture>();
    mRouter = std::make_unique<cRouterFixture>();
    mPort = std::make_unique<cFakePort>();
    mManager = std::make_unique<cLoggingManager>(mPort.get());
    mManager->SetMIDIChannel(0);
    mRecorder = std::make_unique<cMessageRecorder>("Recorder");
    mRouter->DeliverPending();
    mRecorder->Subscribe(*mManager, cMIDIManager::PARAMETER_MIDI_DATA, false);
    mRouter->DeliverPending();
    mRecorder->mReceived.clear();
}

void tst_MIDIManager::cleanup()
{
    mRecorder.reset();
    mManager.reset();
    mPort.reset();
    mRouter.reset();
    mTraces.reset();
}

void tst_MIDIManager::portStreamIsOfferedAndEchoedOffNode_data()
{
    QTest::addColumn<QByteArray>("in");
    QTest::addColumn<QStringList>("log");
    QTest::addColumn<QByteArray>("offNode");

    QTest::newRow("running status expands")
        << QByteArray::fromHex("903c7f3c00") << QStringList{"on 0 3c 7f", "on 0 3c  0"}
        << QByteArray::fromHex("903c7f903c00");
    QTest::newRow("sysex") << QByteArray::fromHex("f07e7f0901f7") << QStringList{"sysex f07e7f0901f7"}
                           << QByteArray::fromHex("f07e7f0901f7");
    QTest::newRow("tune request goes off-node unoffered")
        << QByteArray::fromHex("f6") << QStringList{} << QByteArray::fromHex("f6");
    QTest::newRow("song position") << QByteArray::fromHex("f20102") << QStringList{"spp 1 2"}
                                   << QByteArray::fromHex("f20102");
    QTest::newRow("program change of another channel is not offered")
        << QByteArray::fromHex("c105c005") << QStringList{"pc 5"} << QByteArray::fromHex("c105c005");
    QTest::newRow("other channels are not offered") << QByteArray::fromHex("9340 40b0 0701").replace(' ', "")
                                                    << QStringList{"cc 0 7 1 0"} << QByteArray::fromHex("934040b00701");
    QTest::newRow("data before any status is ignored")
        << QByteArray::fromHex("3c7f903c7f") << QStringList{"on 0 3c 7f"} << QByteArray::fromHex("903c7f");
}

void tst_MIDIManager::portStreamIsOfferedAndEchoedOffNode()
{
    QFETCH(QByteArray, in);
    QFETCH(QStringList, log);
    QFETCH(QByteArray, offNode);
    mPort->mIn = in;
    Tick();
    QCOMPARE(mManager->mLog, log);
    // Everything unconsumed in one tick goes out as one message.
    QCOMPARE(OffNode(), QVector<QByteArray>{offNode});
    QVERIFY(mPort->mOut.isEmpty());
}

void tst_MIDIManager::clockInsideANoteGoesOutAtOnce()
{
    mPort->mIn = QByteArray::fromHex("90f83c7f");
    mManager->ActionTick();
    mRouter->DeliverPending();
    QCOMPARE(mManager->mLog, (QStringList{"rt f8", "on 0 3c 7f"}));
    QCOMPARE(OffNode(), (QVector<QByteArray>{QByteArray::fromHex("f8"), QByteArray::fromHex("903c7f")}));
}

void tst_MIDIManager::consumedMessagesAreNotEchoed()
{
    mManager->mConsume = true;
    mPort->mIn = QByteArray::fromHex("903c7ff8");
    Tick();
    QCOMPARE(mManager->mLog.size(), 2);
    QVERIFY(OffNode().isEmpty());
    // A later tick with nothing to read sends nothing either; the next
    // unconsumed message is the positive event we wait for.
    mManager->mConsume = false;
    Tick();
    mPort->mIn = QByteArray::fromHex("903c01");
    Tick();
    QCOMPARE(OffNode(), QVector<QByteArray>{QByteArray::fromHex("903c01")});
}

void tst_MIDIManager::overlongSysexFromThePortIsAbandonedWithinItsBuffer()
{
    // Far more bytes than the message buffer holds, then its end and a note.
    QByteArray in = QByteArray::fromHex("f0") + QByteArray(3000, char(0x11)) + QByteArray::fromHex("f7903c7f");
    mPort->mIn = in;
    for (int tick = 0; tick < 4; ++tick)
    {
        Tick();
    }
    QCOMPARE(mManager->mLog, QStringList{"on 0 3c 7f"});
    QCOMPARE(OffNode(), QVector<QByteArray>{QByteArray::fromHex("903c7f")});
    QCOMPARE(mTraces->CountErrors("too long"), 1);
}

void tst_MIDIManager::offNodeMessagesAreOfferedAndTransmitted_data()
{
    QTest::addColumn<QByteArray>("in");
    QTest::addColumn<QStringList>("log");
    QTest::addColumn<QByteArray>("transmitted");

    QTest::newRow("clock then note") << QByteArray::fromHex("f8903c7f") << QStringList{"rt f8", "on 0 3c 7f"}
                                     << QByteArray::fromHex("f8903c7f");
    QTest::newRow("running status keeps its form")
        << QByteArray::fromHex("b0077f0a40") << QStringList{"cc 0 7 127 1", "cc 0 10 64 1"}
        << QByteArray::fromHex("b0077f0a40");
    QTest::newRow("missing data byte") << QByteArray::fromHex("903c") << QStringList{} << QByteArray();
    QTest::newRow("data without status") << QByteArray::fromHex("3c7f") << QStringList{} << QByteArray();
    QTest::newRow("sysex") << QByteArray::fromHex("f0010203f7") << QStringList{"sysex f0010203f7"}
                           << QByteArray::fromHex("f0010203f7");
    QTest::newRow("sysex cut by a status is dropped")
        << QByteArray::fromHex("f00102903c7f") << QStringList{"on 0 3c 7f"} << QByteArray::fromHex("903c7f");
    QTest::newRow("unfinished sysex is transmitted")
        << QByteArray::fromHex("f00102") << QStringList{} << QByteArray::fromHex("f00102");
    QTest::newRow("tune request") << QByteArray::fromHex("f6") << QStringList{"tune"} << QByteArray::fromHex("f6");
    QTest::newRow("lone end of exclusive") << QByteArray::fromHex("f7") << QStringList{} << QByteArray();
}

void tst_MIDIManager::offNodeMessagesAreOfferedAndTransmitted()
{
    QFETCH(QByteArray, in);
    QFETCH(QStringList, log);
    QFETCH(QByteArray, transmitted);
    SendOffNode(in);
    QCOMPARE(mManager->mLog, log);
    QCOMPARE(mPort->mOut, transmitted);
}

void tst_MIDIManager::offNodeInvalidStatusStopsTheMessageWithAnEvent()
{
    SendOffNode(QByteArray::fromHex("903c7ff4903c00"));
    QCOMPARE(mManager->mLog, QStringList{"on 0 3c 7f"});
    QCOMPARE(mPort->mOut, QByteArray::fromHex("903c7f"));
    QCOMPARE(mTraces->CountErrors("Invalid MIDI status byte: 0xF4"), 1);
}

void tst_MIDIManager::overlongOffNodeSysexPassesThroughUnoffered()
{
    const QByteArray sysex = QByteArray::fromHex("f0") + QByteArray(2000, char(0x22)) + QByteArray::fromHex("f7");
    SendOffNode(sysex + QByteArray::fromHex("903c7f"));
    QCOMPARE(mManager->mLog, QStringList{"on 0 3c 7f"});
    QCOMPARE(mPort->mOut, sysex + QByteArray::fromHex("903c7f"));
}

void tst_MIDIManager::offNodeMIDIIsPassedOnToTheOtherSubscribers()
{
    cMessageRecorder other("Other Recorder");
    other.Subscribe(*mManager, cMIDIManager::PARAMETER_MIDI_DATA, false);
    mRouter->DeliverPending();
    mManager->mConsume = true;
    // The direct parameter bypasses nothing in the base class; both reach the
    // others unchanged, never the sender.
    SendOffNode(QByteArray::fromHex("903c7f"));
    SendOffNode(QByteArray::fromHex("903c00"), cMIDIManager::PARAMETER_MIDI_DATA_DIRECT);
    QCOMPARE(other.Received(cMIDIManager::PARAMETER_MIDI_DATA).size(), 1);
    QVERIFY(OffNode().isEmpty());
    QCOMPARE(mManager->mLog.size(), 2);
}

void tst_MIDIManager::disabledManagerReadsNothing()
{
    mManager->SetDisabled(true);
    mPort->mIn = QByteArray::fromHex("903c7f");
    Tick();
    SendOffNode(QByteArray::fromHex("903c7f"));
    QVERIFY(mManager->mLog.isEmpty());
    QCOMPARE(mPort->mIn.size(), 3);
    mManager->SetDisabled(false);
    Tick();
    QCOMPARE(mManager->mLog, QStringList{"on 0 3c 7f"});
}

CZ_TEST_GUILESS_MAIN(tst_MIDIManager)
#include "tst_MIDIManager.moc"
