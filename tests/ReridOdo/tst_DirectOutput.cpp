#include "AES-Standards/Convert.h"
#include "Common/Qt/NonVolatileStorageManager.h"
#include "ReridOdo/Core/CoeffLookup.h"
#include "ReridOdo/Core/DirectOutput.h"
#include "ReridOdo/Core/DirectOutputDriver.h"
#include "ReridOdo/Core/DirectOutputGlobal.h"
#include "ReridOdo/Core/InputChannel.h"
#include "TVNet/Core/ControlMessages.h"
#include "TVNet/Core/SystemMethods.h"

#include "AudioCoreFixture.h"
#include "EqualiserTestTools.h"
#include "InputProcessorProbe.h"
#include "RackTestObjects.h"
#include "RouterFixture.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QTemporaryDir>
#include <memory>

namespace
{
constexpr int INPUT = 9;
constexpr int COEFFICIENT = INPUT * 128 + 120;
constexpr int SOURCE_REGISTER = 0xE03A;

// Stands in for the input mixer, whose fader, mute and total gain of each
// input the direct outputs follow.
class cInputMixerStandIn : public cNetObject
{
public:
    cInputMixerStandIn() : cNetObject("Input Mixer", 0xE2C2) {}
    ~cInputMixerStandIn() override { Unregister(); }

    void Tell(UWORD method, const QByteArray& data)
    {
        PrepareInformMessage(mInformMessage, method, UWORD(data.size()));
        for (int i = 0; i < data.size(); ++i)
        {
            mInformMessage.SetDataBufferUBYTE(UBYTE(data[i]), UWORD(i));
        }
        InformOtherObjects(mInformMessage);
    }
};
} // namespace

// An input's direct output: its follow rules, preamp compensation, source
// point, status and the global settings that reach every one of them.
class tst_DirectOutput : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void nothingIsWrittenUntilFollowMuteArrives();
    void followRulesPickTheGain_data();
    void followRulesPickTheGain();
    void compensationMakesUpForThePreamp();
    void compensationHoldsItsRangeWithoutWrapping_data();
    void compensationHoldsItsRangeWithoutWrapping();
    void preampOffIsNeitherCompensatedNorRecorded();
    void sourcePointWritesTheSharedRegister_data();
    void sourcePointWritesTheSharedRegister();
    void statusRoundTripsAndVersionsAreChecked();
    void shortMessagesAreDropped_data();
    void shortMessagesAreDropped();
    void globalSettingsReachEveryDirectOutputInTheRack();
    void globalStatusVersionOneKeepsFollowTotalGain();

private:
    static constexpr long long IMAGE_SIZE = 1 << 16;

    static UWORD GainWord(int gain) { return GainToUWORD(GAIN(gain)); }

    static ULONG S3d24(int gain) { return COEFF_LOOKUP.GetCoeffS3d24(SWORD(gain), false) & 0xFFFFFFF0; }

    cDirectOutput* Create();
    void Send(cNetObject& target, UWORD method, const QByteArray& data)
    {
        mView->Send(target, method, data);
        mRouter->DeliverPending();
    }
    void Send(UWORD method, const QByteArray& data) { Send(*mDriver->GetDirectOutput(), method, data); }
    // Global defaults: follow nothing, active.
    void Activate();

    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cInputProcessorProbe> mProbe;
    std::unique_ptr<cInputMixerStandIn> mInputMixer;
    std::unique_ptr<cMessageRecorder> mView;
    std::unique_ptr<cDirectOutputDriver> mDriver;
};

void tst_DirectOutput::init()
{
    mDir = std::make_unique<QTemporaryDir>();
    mRouter = std::make_unique<cRouterFixture>(true);
    mTraces = std::make_unique<cTraceCapture>();
    mStorage = std::make_unique<cNonVolatileStorageManager>(mDir->filePath("sram.bin"), IMAGE_SIZE, false, true);
    mProbe = std::make_unique<cInputProcessorProbe>();
    mInputMixer = std::make_unique<cInputMixerStandIn>();
    mView = std::make_unique<cMessageRecorder>("View");
}

void tst_DirectOutput::cleanup()
{
    mDriver.reset();
    mView.reset();
    mInputMixer.reset();
    mProbe.reset();
    mStorage.reset();
    mTraces.reset();
    mRouter.reset();
    mDir.reset();
}

cDirectOutput* tst_DirectOutput::Create()
{
    mDriver = std::make_unique<cDirectOutputDriver>("Direct Output, Input Channel 10", UBYTE(INPUT), *mStorage,
                                                    mProbe->Processor(), COEFFICIENT);
    if (!BuildLinks(*mRouter))
    {
        qWarning("links not built");
    }
    return mDriver->GetDirectOutput();
}

void tst_DirectOutput::Activate()
{
    Send(cDirectOutput::FOLLOW_FADER, Byte(0));
    Send(cDirectOutput::FOLLOW_MUTE, Byte(0));
}

void tst_DirectOutput::nothingIsWrittenUntilFollowMuteArrives()
{
    cDirectOutput* output = Create();
    QCOMPARE(mProbe->At(COEFFICIENT), QVector<ULONG>{0});
    QCOMPARE(mProbe->At(SOURCE_REGISTER), QVector<ULONG>{992});
    mProbe->Clear();
    Send(cDirectOutput::M_TRIM, Word(GainWord(-1536)));
    Send(cDirectOutput::FOLLOW_FADER, Byte(0));
    QVERIFY(mProbe->At(COEFFICIENT).isEmpty());
    QVERIFY(!output->IsActive());
    Send(cDirectOutput::FOLLOW_MUTE, Byte(0));
    QCOMPARE(mProbe->At(COEFFICIENT), QVector<ULONG>{S3d24(-1536)});
    // A trim within 0.2 dB of unity is written as unity.
    Send(cDirectOutput::M_TRIM, Word(GainWord(30)));
    QCOMPARE(mProbe->At(COEFFICIENT).last(), S3d24(0));
}

void tst_DirectOutput::followRulesPickTheGain_data()
{
    QTest::addColumn<bool>("followFader");
    QTest::addColumn<bool>("followMute");
    QTest::addColumn<bool>("followTotal");
    QTest::addColumn<int>("fader");
    QTest::addColumn<bool>("muted");
    QTest::addColumn<int>("total");
    QTest::addColumn<ULONG>("word");
    // The trim is -6 dB throughout.
    QTest::newRow("fader -10 dB") << true << false << false << -2560 << false << 0 << S3d24(-4096);
    QTest::newRow("fader off") << true << false << false << int(GAIN(0x8001)) << false << 0 << ULONG(0);
    QTest::newRow("fader, channel muted, mute not followed")
        << true << false << false << -2560 << true << 0 << S3d24(-4096);
    QTest::newRow("mute followed") << true << true << false << -2560 << true << 0 << ULONG(0);
    QTest::newRow("total gain") << false << false << true << 0 << false << -1024 << S3d24(-2560);
    QTest::newRow("total gain, muted, mute not followed") << false << false << true << 0 << true << -1024 << ULONG(0);
    QTest::newRow("total gain off") << false << false << true << 0 << false << int(GAIN(0x8001)) << ULONG(0);
    QTest::newRow("nothing followed") << false << false << false << -2560 << true << -1024 << S3d24(-1536);
    QTest::newRow("a sum below the range") << true << false << false << -32000 << false << 0 << ULONG(0);
}

void tst_DirectOutput::followRulesPickTheGain()
{
    QFETCH(bool, followFader);
    QFETCH(bool, followMute);
    QFETCH(bool, followTotal);
    QFETCH(int, fader);
    QFETCH(bool, muted);
    QFETCH(int, total);
    QFETCH(ULONG, word);
    Create();
    Send(cDirectOutput::M_TRIM, Word(GainWord(-1536)));
    Send(cDirectOutput::FOLLOW_FADER, Byte(followFader));
    Send(cDirectOutput::FOLLOW_TOTAL_GAIN, Byte(followTotal));
    Send(cDirectOutput::FOLLOW_MUTE, Byte(followMute));
    // The channel's values come over the links from the input mixer.
    mInputMixer->Tell(UWORD(0x3000 + INPUT), Word(GainWord(fader)));
    mInputMixer->Tell(UWORD(0x3180 + INPUT), Byte(muted));
    mInputMixer->Tell(UWORD(0xF140 + INPUT), Word(GainWord(total)));
    mRouter->DeliverPending();
    QCOMPARE(mProbe->At(COEFFICIENT).last(), word);
}

void tst_DirectOutput::compensationMakesUpForThePreamp()
{
    cDirectOutput* output = Create();
    cMessageRecorder other("Other");
    other.Subscribe(*output, cDirectOutput::M_TRIM, false);
    Activate();
    Send(cDirectOutput::PREAMP_COMPENSATION, Byte(1));
    // The first preamp gain after start-up is only recorded.
    Send(cDirectOutput::PREAMP_GAIN, Word(GainWord(5120)));
    QCOMPARE(int(output->GetTrim()), 0);
    Send(cDirectOutput::PREAMP_GAIN, Word(GainWord(7680)));
    QCOMPARE(int(output->GetTrim()), -2560);
    QCOMPARE(other.Received(cDirectOutput::M_TRIM), QVector<QByteArray>{Word(GainWord(-2560))});
    QCOMPARE(mProbe->At(COEFFICIENT).last(), S3d24(-2560));
    // +8 dB and the preamp 6 dB lower: held at +10 dB.
    Send(cDirectOutput::M_TRIM, Word(GainWord(2048)));
    Send(cDirectOutput::PREAMP_GAIN, Word(GainWord(7680 - 1536)));
    QCOMPARE(int(output->GetTrim()), 2560);
}

// The arithmetic is wide enough that a trim at either end of its range only
// ever meets the clamp.
void tst_DirectOutput::compensationHoldsItsRangeWithoutWrapping_data()
{
    QTest::addColumn<int>("trim");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("result");
    QTest::newRow("-100 dB, preamp up 60 dB") << -25600 << -7680 << 7680 << -25600;
    QTest::newRow("+10 dB, preamp down 60 dB") << 2560 << 7680 << -7680 << 2560;
    QTest::newRow("lowest trim word, preamp up") << -32767 << 0 << 2560 << -25600;
}

void tst_DirectOutput::compensationHoldsItsRangeWithoutWrapping()
{
    QFETCH(int, trim);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, result);
    cDirectOutput* output = Create();
    Activate();
    Send(cDirectOutput::PREAMP_COMPENSATION, Byte(1));
    Send(cDirectOutput::M_TRIM, Word(UWORD(GAIN(trim)) ^ 0x8000));
    Send(cDirectOutput::PREAMP_GAIN, Word(GainWord(from)));
    Send(cDirectOutput::PREAMP_GAIN, Word(GainWord(to)));
    QCOMPARE(int(output->GetTrim()), result);
}

void tst_DirectOutput::preampOffIsNeitherCompensatedNorRecorded()
{
    cDirectOutput* output = Create();
    Activate();
    Send(cDirectOutput::PREAMP_COMPENSATION, Byte(1));
    Send(cDirectOutput::PREAMP_GAIN, Word(GainWord(5120)));
    Send(cDirectOutput::PREAMP_GAIN, Word(0));
    QCOMPARE(int(output->GetTrim()), 0);
    // Back from off, the change is counted from the last real gain.
    Send(cDirectOutput::PREAMP_GAIN, Word(GainWord(6144)));
    QCOMPARE(int(output->GetTrim()), -1024);
}

void tst_DirectOutput::sourcePointWritesTheSharedRegister_data()
{
    QTest::addColumn<int>("point");
    QTest::addColumn<ULONG>("word");
    QTest::addColumn<int>("errors");
    QTest::newRow("post preamp") << 0 << ULONG(96) << 0;
    QTest::newRow("post comp") << 5 << ULONG(1712) << 0;
    QTest::newRow("post delay") << 7 << ULONG(16) << 0;
    QTest::newRow("beyond the last") << 8 << ULONG(0) << 1;
    QTest::newRow("far beyond") << 255 << ULONG(0) << 1;
}

void tst_DirectOutput::sourcePointWritesTheSharedRegister()
{
    QFETCH(int, point);
    QFETCH(ULONG, word);
    QFETCH(int, errors);
    cDirectOutput* output = Create();
    mProbe->Clear();
    Send(cDirectOutput::SOURCE_POINT, Byte(point));
    QCOMPARE(mProbe->At(SOURCE_REGISTER), QVector<ULONG>{word});
    QCOMPARE(mTraces->CountErrors("Unknown Direct Output Source"), errors);
    cMessageRecorder other("Other");
    other.Subscribe(*output, cDirectOutput::SOURCE_POINT, true);
    mRouter->DeliverPending();
    QCOMPARE(other.Received(cDirectOutput::SOURCE_POINT), QVector<QByteArray>{Byte(point)});
}

void tst_DirectOutput::statusRoundTripsAndVersionsAreChecked()
{
    cDirectOutput* output = Create();
    Activate();
    Send(M_CURRENT_STORE_TRACKING_CHANGES, Byte(1));
    mView->mReceived.clear();
    Send(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, QByteArray());
    QCOMPARE(mView->Received(M_REPLY_FAIL).size(), 1);
    Send(M_ALL_SET_CURRENT_STORE, Byte(1) + Word(UWORD(GAIN(-768))));
    QCOMPARE(int(output->GetTrim()), -768);
    QCOMPARE(mProbe->At(COEFFICIENT).last(), S3d24(-768));
    mView->mReceived.clear();
    Send(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, QByteArray());
    QCOMPARE(mView->Received(M_REPLY_OK), QVector<QByteArray>{Byte(1) + Word(UWORD(GAIN(-768)))});

    Send(M_ALL_SET_CURRENT_STORE, Byte(2) + Word(0));
    QCOMPARE(mTraces->CountErrors("Direct output version mismatch"), 1);
    Send(M_ALL_SET_CURRENT_STORE, Byte(1) + Byte(0));
    QCOMPARE(mTraces->CountErrors("status of 2 bytes dropped"), 1);
    output->SetRecallSafe(true);
    Send(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, Byte(1) + Word(0));
    QCOMPARE(int(output->GetTrim()), -768);
}

void tst_DirectOutput::shortMessagesAreDropped_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<QByteArray>("data");
    QTest::newRow("trim of one byte") << int(cDirectOutput::M_TRIM) << Byte(0x80);
    QTest::newRow("empty follow mute") << int(cDirectOutput::FOLLOW_MUTE) << QByteArray();
    QTest::newRow("fader of one byte") << int(cDirectOutput::FADER_GAIN) << Byte(0x80);
    QTest::newRow("preamp gain of one byte") << int(cDirectOutput::PREAMP_GAIN) << Byte(0x80);
    QTest::newRow("empty source point") << int(cDirectOutput::SOURCE_POINT) << QByteArray();
}

void tst_DirectOutput::shortMessagesAreDropped()
{
    QFETCH(int, method);
    QFETCH(QByteArray, data);
    cDirectOutput* output = Create();
    mProbe->Clear();
    Send(UWORD(method), data);
    QCOMPARE(mTraces->CountErrors("Short parameter message dropped"), 1);
    QVERIFY(!output->IsActive());
    QCOMPARE(int(output->GetTrim()), 0);
    QVERIFY(mProbe->Writes().isEmpty());
}

void tst_DirectOutput::globalSettingsReachEveryDirectOutputInTheRack()
{
    mInputMixer.reset();
    cAudioCoreFixture rack(mDir->filePath("rack.bin"));
    QVERIFY(BuildLinks(*mRouter));
    cUSBDriverFDSP& usb = *rack.mCore->GetFDSPDriver();
    cDirectOutput* output = rack.mCore->GetInputChannel(INPUT)->GetDirectOutputDriver()->GetDirectOutput();
    QVERIFY(output->IsActive());
    int from = QueuedCount(usb, FPGA_INPUT_PROCESSOR);
    Send(*output, cDirectOutput::M_TRIM, Word(GainWord(-1536)));
    QVector<sQueuedCommand> commands = QueuedCommands(usb, FPGA_INPUT_PROCESSOR, from);
    QCOMPARE(commands.size(), 1);
    QCOMPARE(commands[0].mAddress, COEFFICIENT);
    QCOMPARE(commands[0].mWords, QVector<ULONG>{S3d24(-1536)});

    from = QueuedCount(usb, FPGA_INPUT_PROCESSOR);
    Send(*rack.mCore->GetDirectOutputGlobal(), cDirectOutputGlobal::SOURCE_POINT, Byte(5));
    commands = QueuedCommands(usb, FPGA_INPUT_PROCESSOR, from);
    QCOMPARE(commands.size(), 128);
    for (const sQueuedCommand& command : commands)
    {
        QCOMPARE(command.mAddress, SOURCE_REGISTER);
        QCOMPARE(command.mWords, QVector<ULONG>{1712});
    }
    // The same point again is not passed on.
    from = QueuedCount(usb, FPGA_INPUT_PROCESSOR);
    Send(*rack.mCore->GetDirectOutputGlobal(), cDirectOutputGlobal::SOURCE_POINT, Byte(5));
    Send(*output, cDirectOutput::M_TRIM, Word(GainWord(-1024)));
    QCOMPARE(QueuedCommands(usb, FPGA_INPUT_PROCESSOR, from).size(), 1);
    mView.reset();
}

void tst_DirectOutput::globalStatusVersionOneKeepsFollowTotalGain()
{
    cDirectOutputGlobal global(*mStorage);
    cMessageRecorder other("Other");
    for (UWORD method = cDirectOutputGlobal::SOURCE_POINT; method <= cDirectOutputGlobal::FOLLOW_TOTAL_GAIN; ++method)
    {
        other.Subscribe(global, method, false);
    }
    Send(global, cDirectOutputGlobal::FOLLOW_TOTAL_GAIN, Byte(1));
    other.mReceived.clear();
    Send(global, M_ALL_SET_CURRENT_STORE, Byte(1) + Byte(4) + Byte(1) + Byte(0) + Byte(0));
    QVERIFY(global.GetSwitch(cDirectOutputGlobal::FOLLOW_TOTAL_GAIN));
    QCOMPARE(int(global.GetSourcePoint()), 4);
    QCOMPARE(other.Received(cDirectOutputGlobal::SOURCE_POINT), QVector<QByteArray>{Byte(4)});
    QCOMPARE(other.Received(cDirectOutputGlobal::FOLLOW_FADER), QVector<QByteArray>{Byte(1)});
    QVERIFY(other.Received(cDirectOutputGlobal::FOLLOW_MUTE).isEmpty());
    mView->mReceived.clear();
    Send(global, M_ALL_GET_CURRENT_STORE, QByteArray());
    QCOMPARE(mView->Received(M_REPLY_OK),
             QVector<QByteArray>{Byte(2) + Byte(4) + Byte(1) + Byte(0) + Byte(0) + Byte(1)});
    Send(global, M_ALL_SET_CURRENT_STORE, Byte(3) + Byte(4) + Byte(1) + Byte(0) + Byte(0) + Byte(0));
    QCOMPARE(mTraces->CountErrors("Version number mismatch"), 1);
    Send(global, M_ALL_SET_CURRENT_STORE, Byte(2) + Byte(4) + Byte(1));
    QCOMPARE(mTraces->CountErrors("status of 3 bytes dropped"), 1);
    QVERIFY(global.GetSwitch(cDirectOutputGlobal::FOLLOW_TOTAL_GAIN));
}

CZ_TEST_GUILESS_MAIN(tst_DirectOutput)
#include "tst_DirectOutput.moc"
