#include "AES-Standards/Convert.h"
#include "Common/Qt/NonVolatileStorageManager.h"
#include "QZTCommon/InputConfigurationSettings.h"
#include "QZTCommon/MixerConfigurationSettings.h"
#include "ReridOdo/Core/AutoMicMixer.h"
#include "ReridOdo/Core/CoeffLookup.h"
#include "ReridOdo/Core/FPGAInputProc.h"
#include "ReridOdo/Core/USBManager.h"
#include "TVNet/Core/SystemMethods.h"

#include "../RouterFixture.h"
#include "../TraceCapture.h"
#include "FakeBoardDevice.h"
#include "InputProcessorProbe.h"
#include "RackTestObjects.h"
#include "TestMain.h"

#include <QTemporaryDir>
#include <memory>
#include <thread>

namespace
{
constexpr ULONG LOUD = 0x7FFF << 6;
constexpr ULONG QUIET = 0;
constexpr GAIN CLOSED = cAutoMicMixer::CLOSED_GAIN;

// 64 slot words: the given inputs from slot 0, the rest empty.
QByteArray Slots(std::initializer_list<UWORD> inputs)
{
    QByteArray data;
    int slot = 0;
    for (UWORD input : inputs)
    {
        data += Word(input);
        ++slot;
    }
    for (; slot < cAutoMicMixer::NUMBER_OF_SLOTS; ++slot)
    {
        data += Word(0xFFFF);
    }
    return data;
}

// One 770-byte meter reply: two alignment bytes, then per input three bytes
// of padding and the three-byte reading.
QByteArray MeterReply(const QMap<int, ULONG>& readings)
{
    QByteArray reply(cAutoMicMixer::AMM_METER_BUFFER_SIZE, '\0');
    for (auto it = readings.begin(); it != readings.end(); ++it)
    {
        const int at = 2 + 6 * it.key() + 3;
        reply[at] = char(it.value() >> 16);
        reply[at + 1] = char(it.value() >> 8);
        reply[at + 2] = char(it.value());
    }
    return reply;
}

// Coefficient words reach the processor with their low four bits cleared.
ULONG Written(ULONG coefficient)
{
    return coefficient & 0xFFFFFFF0;
}

UWORD StatusWord(const QByteArray& status, int offset)
{
    return UWORD((UBYTE(status[offset]) << 8) | UBYTE(status[offset + 1]));
}

// The mixer over its own storage image, input processor probe and a USB
// manager whose device plays the board that answers the meter reads.
class cMixerRig
{
public:
    explicit cMixerRig(const QString& image) : mStorage(new cNonVolatileStorageManager(image, 0x10000, false, true))
    {
        mManager.SetDevice(&mDevice);
        mMixer.reset(new cAutoMicMixer(*mStorage, mInput, mMixerConfig, mProbe.Processor(), &mManager));
        mProbe.Clear();
    }
    ~cMixerRig()
    {
        mMixer.reset();
        mManager.SetDevice(nullptr);
    }

    // One transfer cycle on a thread of its own, as the USB manager runs it.
    void Cycle(const QByteArray& gateReply, const QByteArray& levelReply)
    {
        mDevice.mAnswers = gateReply + levelReply;
        std::thread transfer(
            [this]
            {
                mMixer->SetKicked(true);
                if (!mMixer->USBSetup())
                {
                    mMixer->USBReturn();
                }
            });
        transfer.join();
    }
    void Cycle(const QMap<int, ULONG>& readings) { Cycle(MeterReply(readings), MeterReply(readings)); }

    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    sInputConfigurationSettings mInput;
    sMixerConfigurationSettings mMixerConfig;
    cInputProcessorProbe mProbe;
    cUSBManager mManager{"/dev/amm-test", "test"};
    cFakeBoardDevice mDevice;
    std::unique_ptr<cAutoMicMixer> mMixer;
};
} // namespace

// The automatic mic mixer: its settings and status, the assignment rules, the
// gain cycle on a second thread with the board's meter replies, and the
// broadcast of the output gains on the next tick.
class tst_AutoMicMixer : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void freshImageGivesTheDefaultStatus();
    void assigningASlotActivatesTheInput();
    void fourMixersKeepTheFirstSixteenOfEach();
    void invalidNumberOfMixersChangesNothing();
    void slotListWithOneInputTwiceAnswersTheActualSlots();
    void chairThresholdWordStoresTheIndex();
    void chairThresholdOutsideTheTableIsRefused_data();
    void chairThresholdOutsideTheTableIsRefused();
    void priorityNearZeroIsStoredAsZero();
    void statusRoundTripsAsAFixedPoint();
    void statusNamingValuesPastTheTablesIsRefused_data();
    void statusNamingValuesPastTheTablesIsRefused();
    void shortMessagesAreTracedAndDropped_data();
    void shortMessagesAreTracedAndDropped();
    void storedBlockPastTheTablesLoadsTheDefaults();
    void settingsSurviveARestart();
    void stereoPairLeavesItsMixer();
    void sideChainFilterIsWrittenWithItsFloor();
    void mutedInputGetsClosedInputGain();
    void openMicrophonesShareTheAttenuation_data();
    void openMicrophonesShareTheAttenuation();
    void soloOverridesTheGating();
    void openChairAttenuatesTheOthersButNotItself();
    void shareModeWeighsEqualInputsAlike();
    void bestMicStaysWithTheFirstOfEqualInputs();
    void mutedInputsCoefficientIsZero();
    void shortMeterReplyIsDroppedWithATrace();
    void gainsAreBroadcastAtTheNextTick();
    void messagesWhileTheCycleRunsAllArrive();

private:
    void Send(UWORD method, const QByteArray& data)
    {
        mRecorder->Send(*mRig->mMixer, method, data);
        mRouter->DeliverPending();
    }
    QByteArray Status()
    {
        mRecorder->mReceived.clear();
        Send(M_ALL_GET_CURRENT_STORE, QByteArray());
        const QVector<QByteArray> replies = mRecorder->Received(M_REPLY_OK);
        return replies.isEmpty() ? QByteArray() : replies.last();
    }
    UWORD SlotOf(const QByteArray& status, int slot) { return StatusWord(status, 138 + 2 * slot); }
    ULONG LastOutputCoefficient(int input)
    {
        const QVector<ULONG> values = mRig->mProbe.At(cFPGAInputProc::GetChannelBaseAddress(UBYTE(input)) +
                                                      cAutoMicMixer::OUTPUT_GAIN_ADDRESS_OFFSET);
        return values.isEmpty() ? 0xDEADBEEF : values.last();
    }
    // Best mic off, so every loud input opens, and the inputs in mixer 1.
    void AssignWithoutBestMic(std::initializer_list<UWORD> inputs)
    {
        Send(cAutoMicMixer::BMO, Bytes({0}));
        Send(cAutoMicMixer::AMM_CHANNELS, Slots(inputs));
    }

    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cMixerRig> mRig;
    std::unique_ptr<cMessageRecorder> mRecorder;
};

void tst_AutoMicMixer::init()
{
    mDir = std::make_unique<QTemporaryDir>();
    QVERIFY(mDir->isValid());
    mTraces = std::make_unique<cTraceCapture>();
    mRouter = std::make_unique<cRouterFixture>();
    mRig = std::make_unique<cMixerRig>(mDir->filePath("sram.bin"));
    mRecorder = std::make_unique<cMessageRecorder>("Recorder");
    mRouter->DeliverPending();
    mTraces->Clear();
}

void tst_AutoMicMixer::cleanup()
{
    mRecorder.reset();
    mRig.reset();
    mRouter.reset();
    mTraces.reset();
    mDir.reset();
}

void tst_AutoMicMixer::freshImageGivesTheDefaultStatus()
{
    const QByteArray status = Status();
    QCOMPARE(status.size(), 673);
    QCOMPARE(int(status[0]), 1);
    QCOMPARE(int(status[137]), 2);
    QCOMPARE(int(status[266]), 1);
    QCOMPARE(StatusWord(status, 267), UWORD(0x29CB));
    QCOMPARE(StatusWord(status, 269), UWORD(0xDD2E));
    QCOMPARE(UWORDToGain(StatusWord(status, 271)), SWORD(-10240));
    QCOMPARE(StatusWord(status, 273), UWORD(300));
    QCOMPARE(UWORDToGain(StatusWord(status, 660)), SWORD(-2560));
    QCOMPARE(status.mid(662, 4), Bytes({1, 1, 1, 1}));
    QCOMPARE(StatusWord(status, 666), UWORD(0x8050));
    QCOMPARE(status.mid(668, 4), Bytes({0, 0, 0, 0}));
    QCOMPARE(int(status[672]), 1);
    for (int slot = 0; slot < cAutoMicMixer::NUMBER_OF_SLOTS; ++slot)
    {
        QCOMPARE(SlotOf(status, slot), UWORD(0xFFFF));
    }
    for (int mixer = 0; mixer < 4; ++mixer)
    {
        QCOMPARE(SWORD(StatusWord(status, 129 + 2 * mixer)), SWORD(-1));
    }
}

void tst_AutoMicMixer::assigningASlotActivatesTheInput()
{
    cMessageRecorder surface("Set-up Screen");
    surface.Subscribe(*mRig->mMixer, cAutoMicMixer::ACTIVE_IPS + 10, false);
    mRouter->DeliverPending();
    Send(cAutoMicMixer::AMM_CHANNELS, Slots({10}));
    QCOMPARE(surface.Received(0x100B), QVector<QByteArray>({Bytes({1})}));
    const sAMMCrossThreadMembers& members = mRig->mMixer->GetSyscallMembers();
    QCOMPARE(int(members.mNumberOfActiveInputs[0]), 1);
    // A new input starts closed in an unbypassed mixer.
    QCOMPARE(int(members.mSendGain[10]), -32767);
    QCOMPARE(SlotOf(Status(), 0), UWORD(10));
}

void tst_AutoMicMixer::fourMixersKeepTheFirstSixteenOfEach()
{
    QByteArray slotWords = Slots({});
    for (int slot : {0, 15, 16, 32, 47, 48})
    {
        slotWords.replace(2 * slot, 2, Word(UWORD(slot + 1)));
    }
    Send(cAutoMicMixer::AMM_CHANNELS, slotWords);
    cMessageRecorder surface("Set-up Screen");
    surface.Subscribe(*mRig->mMixer, cAutoMicMixer::BYPASS + 2, false);
    surface.Subscribe(*mRig->mMixer, cAutoMicMixer::BMO + 3, false);
    mRouter->DeliverPending();

    Send(cAutoMicMixer::NUMBER_OF_AMMS, Bytes({4}));

    const QByteArray status = Status();
    QCOMPARE(int(status[137]), 4);
    QCOMPARE(SlotOf(status, 0), UWORD(1));
    QCOMPARE(SlotOf(status, 15), UWORD(16));
    QCOMPARE(SlotOf(status, 16), UWORD(33));
    QCOMPARE(SlotOf(status, 31), UWORD(48));
    for (int slot : {32, 47, 48})
    {
        QCOMPARE(SlotOf(status, slot), UWORD(0xFFFF));
    }
    QCOMPARE(int(mRig->mMixer->GetSyscallMembers().mInputToAMMNumber[33]), 1);
    QCOMPARE(int(mRig->mMixer->GetSyscallMembers().mInputToAMMNumber[17]), 4);
    QCOMPARE(surface.Received(cAutoMicMixer::BYPASS + 2), QVector<QByteArray>({Bytes({0})}));
    QCOMPARE(surface.Received(cAutoMicMixer::BMO + 3), QVector<QByteArray>({Bytes({1})}));
}

void tst_AutoMicMixer::invalidNumberOfMixersChangesNothing()
{
    Send(cAutoMicMixer::AMM_CHANNELS, Slots({3}));
    const QByteArray before = Status();
    Send(cAutoMicMixer::NUMBER_OF_AMMS, Bytes({3}));
    QCOMPARE(mTraces->CountErrors("Invalid number of AMMs: 3"), 1);
    QCOMPARE(Status(), before);
}

void tst_AutoMicMixer::slotListWithOneInputTwiceAnswersTheActualSlots()
{
    cMessageRecorder surface("Set-up Screen");
    surface.Subscribe(*mRig->mMixer, cAutoMicMixer::AMM_CHANNELS, false);
    mRouter->DeliverPending();
    Send(cAutoMicMixer::AMM_CHANNELS, Slots({7, 7}));
    const QVector<QByteArray> answers = surface.Received(cAutoMicMixer::AMM_CHANNELS);
    QCOMPARE(answers.size(), 1);
    QCOMPARE(answers.first(), Slots({7}));
}

void tst_AutoMicMixer::chairThresholdWordStoresTheIndex()
{
    Send(cAutoMicMixer::CHAIR_THRESHOLD, Word(0x8020));
    QCOMPARE(int(mRig->mMixer->GetSyscallMembers().mChairThreshold), -6400);
    Send(cAutoMicMixer::CHAIR_THRESHOLD, Word(0x8050));
    QCOMPARE(int(mRig->mMixer->GetSyscallMembers().mChairThreshold), -10240);
    QCOMPARE(StatusWord(Status(), 666), UWORD(0x8050));
}

void tst_AutoMicMixer::chairThresholdOutsideTheTableIsRefused_data()
{
    QTest::addColumn<int>("word");
    QTest::newRow("index 0") << 0x8000;
    QTest::newRow("index 11") << 0x80B0;
    QTest::newRow("negative index") << 0x7F00;
}

void tst_AutoMicMixer::chairThresholdOutsideTheTableIsRefused()
{
    QFETCH(int, word);
    mRecorder->Subscribe(*mRig->mMixer, cAutoMicMixer::CHAIR_THRESHOLD, false);
    mRouter->DeliverPending();
    Send(cAutoMicMixer::CHAIR_THRESHOLD, Word(UWORD(word)));
    QCOMPARE(mTraces->CountErrors("Invalid chair threshold index"), 1);
    QCOMPARE(mRecorder->Received(cAutoMicMixer::CHAIR_THRESHOLD), QVector<QByteArray>({Word(0x8050)}));
    QCOMPARE(int(mRig->mMixer->GetSyscallMembers().mChairThreshold), -10240);
}

void tst_AutoMicMixer::priorityNearZeroIsStoredAsZero()
{
    Send(cAutoMicMixer::PRIORITY_LEVEL + 4, Word(GainToUWORD(38)));
    QCOMPARE(StatusWord(Status(), 276 + 8), GainToUWORD(0));
    Send(cAutoMicMixer::PRIORITY_LEVEL + 4, Word(GainToUWORD(-256)));
    QCOMPARE(StatusWord(Status(), 276 + 8), GainToUWORD(-256));
}

void tst_AutoMicMixer::statusRoundTripsAsAFixedPoint()
{
    AssignWithoutBestMic({4, 9});
    Send(cAutoMicMixer::CHANNEL_SOLO + 9, Bytes({1}));
    Send(cAutoMicMixer::GATE_DEPTH, Word(GainToUWORD(-5000)));
    const QByteArray status = Status();
    Send(cAutoMicMixer::NUMBER_OF_AMMS, Bytes({1}));
    QVERIFY(Status() != status);
    Send(M_ALL_SET_CURRENT_STORE, status);
    QCOMPARE(Status(), status);
}

void tst_AutoMicMixer::statusNamingValuesPastTheTablesIsRefused_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QString>("trace");
    QTest::newRow("three mixers") << 137 << Bytes({3}) << "number of mixers";
    QTest::newRow("slot of input 200") << 138 << Word(200) << "channel slot";
    QTest::newRow("solo of input 300") << 129 << Word(300) << "solo";
    QTest::newRow("chair threshold index 12") << 666 << Word(0x80C0) << "chair threshold";
    QTest::newRow("version 2") << 0 << Bytes({2}) << "Mismatch version numbers";
}

void tst_AutoMicMixer::statusNamingValuesPastTheTablesIsRefused()
{
    QFETCH(int, offset);
    QFETCH(QByteArray, value);
    QFETCH(QString, trace);
    const QByteArray before = Status();
    QByteArray status = before;
    status.replace(offset, value.size(), value);
    Send(M_ALL_SET_CURRENT_STORE, status);
    QCOMPARE(mTraces->CountErrors(trace), 1);
    QCOMPARE(Status(), before);
}

void tst_AutoMicMixer::shortMessagesAreTracedAndDropped_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<QByteArray>("data");
    QTest::newRow("slots") << int(cAutoMicMixer::AMM_CHANNELS) << Word(4);
    QTest::newRow("gate depth") << int(cAutoMicMixer::GATE_DEPTH) << Bytes({1});
    QTest::newRow("status") << int(cAutoMicMixer::STATUS) << Bytes({1, 0, 0});
    QTest::newRow("number of mixers") << int(cAutoMicMixer::NUMBER_OF_AMMS) << QByteArray();
    QTest::newRow("fader gain") << int(cAutoMicMixer::AMM_FADER_GAIN + 2) << Bytes({0x80});
    QTest::newRow("side-chain high-pass") << int(cAutoMicMixer::HPF_FREQ) << Bytes({0x30});
}

void tst_AutoMicMixer::shortMessagesAreTracedAndDropped()
{
    QFETCH(int, method);
    QFETCH(QByteArray, data);
    const QByteArray before = Status();
    Send(UWORD(method), data);
    QCOMPARE(mTraces->CountErrors("AMM - Short message"), 1);
    QCOMPARE(Status(), before);
}

void tst_AutoMicMixer::storedBlockPastTheTablesLoadsTheDefaults()
{
    Send(cAutoMicMixer::AMM_CHANNELS, Slots({5}));
    mRecorder.reset();
    mRig.reset();
    {
        // The mixer's block is the image's first: its mixer count sits 673
        // bytes in.
        QFile image(mDir->filePath("sram.bin"));
        QVERIFY(image.open(QIODevice::ReadWrite));
        QVERIFY(image.seek(673));
        QCOMPARE(image.write("\x03", 1), qint64(1));
    }
    mRig = std::make_unique<cMixerRig>(mDir->filePath("sram.bin"));
    mRecorder = std::make_unique<cMessageRecorder>("Recorder");
    mRouter->DeliverPending();
    QCOMPARE(mTraces->CountErrors("AMM - Stored settings refused"), 1);
    const QByteArray status = Status();
    QCOMPARE(int(status[137]), 2);
    QCOMPARE(SlotOf(status, 0), UWORD(0xFFFF));
}

void tst_AutoMicMixer::settingsSurviveARestart()
{
    Send(cAutoMicMixer::AMM_CHANNELS, Slots({5, 6}));
    Send(cAutoMicMixer::HOLD_TIME, Word(100));
    const QByteArray status = Status();
    mRecorder.reset();
    mRig.reset();
    mRig = std::make_unique<cMixerRig>(mDir->filePath("sram.bin"));
    mRecorder = std::make_unique<cMessageRecorder>("Recorder");
    mRouter->DeliverPending();
    QCOMPARE(Status(), status);
    QCOMPARE(int(mRig->mMixer->GetSyscallMembers().mInputToAMMChannel[6]), 1);
    QCOMPARE(mTraces->Errors(), QStringList());
}

void tst_AutoMicMixer::stereoPairLeavesItsMixer()
{
    Send(cAutoMicMixer::AMM_CHANNELS, Slots({4, 6}));
    mRig->mInput.mIPStereoConfigurationData.mStereo[2] = 1;
    mRig->mMixer->NewInputStereoConfiguration();
    mRouter->DeliverPending();
    const QByteArray status = Status();
    QCOMPARE(SlotOf(status, 0), UWORD(0xFFFF));
    QCOMPARE(SlotOf(status, 1), UWORD(6));
    // And a stereo input cannot come back.
    mRecorder->Subscribe(*mRig->mMixer, cAutoMicMixer::ACTIVE_IPS + 5, false);
    mRouter->DeliverPending();
    Send(cAutoMicMixer::ACTIVE_IPS + 5, Bytes({1}));
    QCOMPARE(mRecorder->Received(cAutoMicMixer::ACTIVE_IPS + 5), QVector<QByteArray>({Bytes({0})}));
}

void tst_AutoMicMixer::sideChainFilterIsWrittenWithItsFloor()
{
    // A low-pass word below 40 Hz is kept as received but designed at 40 Hz.
    Send(cAutoMicMixer::LPF_FREQ, Word(FreqToUWORD(30.0)));
    QCOMPARE(mRig->mMixer->GetSCLPFFreq(), FreqToUWORD(30.0));
    const QVector<ULONG> at30 =
        mRig->mProbe.At(cFPGAAudioProc::CONSTANTS_MEMORY_BASE + cAutoMicMixer::SC_LPF_BASE_ADDRESS + 2);
    mRig->mProbe.Clear();
    Send(cAutoMicMixer::LPF_FREQ, Word(FreqToUWORD(40.0)));
    const QVector<ULONG> at40 =
        mRig->mProbe.At(cFPGAAudioProc::CONSTANTS_MEMORY_BASE + cAutoMicMixer::SC_LPF_BASE_ADDRESS + 2);
    QCOMPARE(at30.size(), 1);
    QCOMPARE(at40.size(), 1);
    QVERIFY(qAbs(qint64(at30.first()) - qint64(at40.first())) < 0x100);
    QVERIFY(at30.first() != 0);
}

void tst_AutoMicMixer::mutedInputGetsClosedInputGain()
{
    cMessageRecorder surface("Set-up Screen");
    surface.Subscribe(*mRig->mMixer, cAutoMicMixer::CHANNEL_MUTED + 3, false);
    mRouter->DeliverPending();
    Send(cAutoMicMixer::MAIN_MUTE + 3, Bytes({1}));
    const UWORD address = cFPGAInputProc::GetChannelBaseAddress(3) + cAutoMicMixer::INPUT_GAIN_ADDRESS_OFFSET;
    QCOMPARE(mRig->mProbe.At(address), QVector<ULONG>({Written(COEFF_LOOKUP.GetCoeffS3d24(CLOSED, false))}));
    QCOMPARE(surface.Received(cAutoMicMixer::CHANNEL_MUTED + 3), QVector<QByteArray>({Bytes({1})}));
    // Still muted by a DCA: unmuting the main mute changes nothing.
    Send(cAutoMicMixer::DCA_MUTE + 3, Bytes({1}));
    Send(cAutoMicMixer::MAIN_MUTE + 3, Bytes({0}));
    QCOMPARE(surface.Received(cAutoMicMixer::CHANNEL_MUTED + 3).size(), 1);
}

void tst_AutoMicMixer::openMicrophonesShareTheAttenuation_data()
{
    QTest::addColumn<int>("loud");
    QTest::addColumn<int>("gain");
    QTest::newRow("one open") << 1 << 0;
    QTest::newRow("two open") << 2 << -770;
    QTest::newRow("four open") << 4 << -1541;
}

void tst_AutoMicMixer::openMicrophonesShareTheAttenuation()
{
    QFETCH(int, loud);
    QFETCH(int, gain);
    AssignWithoutBestMic({10, 11, 12, 13, 14});
    QMap<int, ULONG> readings;
    for (int input = 10; input < 10 + loud; ++input)
    {
        readings[input] = LOUD;
    }
    mRig->Cycle(readings);
    for (int input = 10; input < 15; ++input)
    {
        QCOMPARE(int(mRig->mMixer->GetOutputGain(UBYTE(input))), input < 10 + loud ? gain : -10240);
    }
    QCOMPARE(LastOutputCoefficient(10), Written(COEFF_LOOKUP.GetCoeffS3d24(SWORD(gain), false)));
    // An input outside every mixer keeps unity.
    QCOMPARE(int(mRig->mMixer->GetOutputGain(20)), 0);
}

void tst_AutoMicMixer::soloOverridesTheGating()
{
    AssignWithoutBestMic({10, 11, 12});
    Send(cAutoMicMixer::CHANNEL_SOLO + 11, Bytes({1}));
    mRig->Cycle({{10, LOUD}, {11, QUIET}, {12, LOUD}});
    QCOMPARE(int(mRig->mMixer->GetOutputGain(11)), 0);
    QCOMPARE(int(mRig->mMixer->GetOutputGain(10)), int(CLOSED));
    QCOMPARE(int(mRig->mMixer->GetOutputGain(12)), int(CLOSED));
}

void tst_AutoMicMixer::openChairAttenuatesTheOthersButNotItself()
{
    AssignWithoutBestMic({10, 11});
    Send(cAutoMicMixer::CHAIR_CHANNEL + 10, Bytes({1}));
    mRig->Cycle({{10, LOUD}, {11, LOUD}});
    QCOMPARE(int(mRig->mMixer->GetOutputGain(10)), -770);
    QCOMPARE(int(mRig->mMixer->GetOutputGain(11)), -770 - 2560);
}

void tst_AutoMicMixer::shareModeWeighsEqualInputsAlike()
{
    Send(cAutoMicMixer::MODE, Bytes({0}));
    Send(cAutoMicMixer::AMM_CHANNELS, Slots({10, 11}));
    mRig->Cycle({{10, LOUD}, {11, LOUD}});
    QCOMPARE(int(mRig->mMixer->GetOutputGain(10)), -770);
    QCOMPARE(int(mRig->mMixer->GetOutputGain(11)), -770);
}

void tst_AutoMicMixer::bestMicStaysWithTheFirstOfEqualInputs()
{
    // Best mic on (the default): of two equal inputs only the first opens.
    Send(cAutoMicMixer::AMM_CHANNELS, Slots({10, 11}));
    mRig->Cycle({{10, LOUD}, {11, LOUD}});
    QCOMPARE(int(mRig->mMixer->GetOutputGain(10)), 0);
    QCOMPARE(int(mRig->mMixer->GetOutputGain(11)), -10240);
}

void tst_AutoMicMixer::mutedInputsCoefficientIsZero()
{
    AssignWithoutBestMic({10, 11});
    Send(cAutoMicMixer::MAIN_MUTE + 11, Bytes({1}));
    mRig->Cycle({{10, LOUD}, {11, LOUD}});
    QCOMPARE(LastOutputCoefficient(11), ULONG(0));
    QCOMPARE(int(mRig->mMixer->GetOutputGain(10)), 0);
}

void tst_AutoMicMixer::shortMeterReplyIsDroppedWithATrace()
{
    AssignWithoutBestMic({10});
    mRig->Cycle(MeterReply({{10, LOUD}}), MeterReply({{10, LOUD}}).left(700));
    QCOMPARE(mTraces->CountErrors("AMM - Short meter reply: 700 bytes of 770"), 1);
    QCOMPARE(LastOutputCoefficient(10), ULONG(0xDEADBEEF));
    // The next whole pair of replies is taken.
    mRig->Cycle({{10, LOUD}});
    QCOMPARE(int(mRig->mMixer->GetOutputGain(10)), 0);
}

void tst_AutoMicMixer::gainsAreBroadcastAtTheNextTick()
{
    AssignWithoutBestMic({10, 11});
    mRecorder->Subscribe(*mRig->mMixer, cAutoMicMixer::OUTPUT_GAINS);
    mRouter->DeliverPending();
    mRecorder->mReceived.clear();
    mRig->Cycle({{10, LOUD}, {11, LOUD}});
    mRig->mMixer->ActionTick();
    mRouter->DeliverPending();
    const QVector<QByteArray> broadcasts = mRecorder->Received(cAutoMicMixer::OUTPUT_GAINS);
    QCOMPARE(broadcasts.size(), 1);
    QCOMPARE(broadcasts.first().size(), 256);
    QCOMPARE(SWORD(StatusWord(broadcasts.first(), 20)), SWORD(-770));
    QCOMPARE(SWORD(StatusWord(broadcasts.first(), 22)), SWORD(-770));
    // Nothing new: the next tick sends nothing, the next cycle again.
    mRig->mMixer->ActionTick();
    mRig->Cycle({{10, LOUD}, {11, LOUD}});
    mRig->mMixer->ActionTick();
    mRouter->DeliverPending();
    QCOMPARE(mRecorder->Received(cAutoMicMixer::OUTPUT_GAINS).size(), 2);
}

void tst_AutoMicMixer::messagesWhileTheCycleRunsAllArrive()
{
    Send(cAutoMicMixer::BMO, Bytes({0}));
    std::atomic<bool> stop{false};
    std::thread transfer(
        [this, &stop]
        {
            for (int cycle = 0; cycle < 2000 && !stop; ++cycle)
            {
                mRig->mMixer->SetKicked(true);
                mRig->mMixer->USBSetup();
            }
        });
    for (int input = 0; input < 32; ++input)
    {
        QByteArray slotWords = Slots({});
        for (int slot = 0; slot <= input; ++slot)
        {
            slotWords.replace(2 * slot, 2, Word(UWORD(slot)));
        }
        Send(cAutoMicMixer::AMM_CHANNELS, slotWords);
        Send(cAutoMicMixer::PRIORITY_LEVEL + input, Word(GainToUWORD(SWORD(-256 * (input + 1)))));
    }
    stop = true;
    transfer.join();
    // The last cycle takes whatever the dispatcher side left flagged.
    mRig->Cycle({{0, LOUD}});
    const sAMMCrossThreadMembers& master = mRig->mMixer->GetSyscallMembers();
    QCOMPARE(int(master.mNumberOfInputsToProcess[0]), 32);
    QCOMPARE(int(master.mNumberOfActiveInputs[0]), 32);
    QCOMPARE(int(mRig->mMixer->GetOutputGain(0)), 0);
    for (int input = 1; input < 32; ++input)
    {
        QCOMPARE(int(mRig->mMixer->GetOutputGain(UBYTE(input))), -10240);
    }
}

CZ_TEST_GUILESS_MAIN(tst_AutoMicMixer)
#include "tst_AutoMicMixer.moc"
