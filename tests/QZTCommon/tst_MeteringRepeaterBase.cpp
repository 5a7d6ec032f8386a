#include "QZTCommon/MeteringRepeaterBase.h"
#include "QZTCommon/MeteringUtility.h"
#include "TVNet/Core/ControlMessages.h"
#include "TVNet/Core/SystemBuilder.h"
#include "TVNet/Core/SystemMethods.h"

#include "ReridOdo/RackTestObjects.h"
#include "RouterFixture.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <memory>

namespace
{
using cRepeater = cMeteringRepeaterBase;

// The channel selection is the subclasses' business; the test plays one.
class cSelectingRepeater : public cMeteringRepeaterBase
{
public:
    cSelectingRepeater() : cMeteringRepeaterBase("Metering Repeater", true, NUMBER_OF_PARAMETERS) {}

    void SelectInput(UBYTE input, bool stereo) { SetSelectedChannel(SELECTED_INPUT, input, stereo); }
    void SelectMix(UBYTE mix, bool stereo) { SetSelectedChannel(SELECTED_MIX, mix, stereo); }
    void SelectFX(UBYTE side) { SetSelectedChannel(SELECTED_FX, side, false); }
};

// Plays the engine's metering sources: publishes a block on one of its
// parameters each time it measures. Played here rather than by the surface
// tests' control, whose byte helpers clash with the shared ones.
class cBlockSource : public cNetObject
{
public:
    explicit cBlockSource(const char* name) : cNetObject(name, 0x20) {}
    ~cBlockSource() override { Unregister(); }

    // Nothing measured yet, so nothing to offer a new subscriber.
    void UpdateNewObject(UWORD, UWORD, UWORD, UWORD) override {}

    void Publish(UWORD method, const QByteArray& data)
    {
        PrepareInformMessage(mInformMessage, method, UWORD(data.size()));
        for (int i = 0; i < data.size(); ++i)
        {
            mInformMessage.SetDataBufferUBYTE(UBYTE(data[i]), i);
        }
        InformOtherObjects(mInformMessage);
    }
};

// A block of meter words, all silent unless set.
class cBlock
{
public:
    explicit cBlock(int values, SWORD fill = cRepeater::SILENCE) : mWords(values, fill) {}
    cBlock& Set(int index, SWORD value)
    {
        mWords[index] = value;
        return *this;
    }
    QByteArray Bytes() const
    {
        QByteArray bytes;
        for (SWORD word : mWords)
        {
            bytes.append(char(UWORD(word) >> 8));
            bytes.append(char(UWORD(word) & 0xFF));
        }
        return bytes;
    }

private:
    QVector<SWORD> mWords;
};

constexpr int INPUT_1_WORDS = cRepeater::INPUT_1_VALUES * cRepeater::NUMBER_OF_INPUTS;
constexpr int INPUT_2_WORDS = cRepeater::INPUT_2_VALUES * cRepeater::NUMBER_OF_INPUTS;
constexpr int MIX_WORDS = cRepeater::MIX_VALUES * cRepeater::NUMBER_OF_MIXES;
constexpr int FX_BLOCK_WORDS = 32 + 128 + 160;
constexpr int DYNAMICS_1_WORDS = 640;
constexpr int DYNAMICS_2_WORDS = 512;
constexpr int MONITOR_PROCESSING_WORDS = 64;

QByteArray Meter(SWORD level, SWORD peak)
{
    return QByteArray() + char(UWORD(level) >> 8) + char(UWORD(level) & 0xFF) + char(UWORD(peak) >> 8) +
           char(UWORD(peak) & 0xFF);
}

QByteArray Raw(SWORD value)
{
    return Meter(value, 0).left(3);
}

SWORD Level(const QByteArray& meter)
{
    return SWORD(UWORD(UBYTE(meter[0]) << 8 | UBYTE(meter[1])));
}

SWORD Peak(const QByteArray& meter)
{
    return SWORD(UWORD(UBYTE(meter[2]) << 8 | UBYTE(meter[3])));
}
} // namespace

class tst_MeteringRepeaterBase : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void silentMeterRisesFortyDecibelsPerBlock();
    void levelFallsOneAndAHalfDecibelsPerBlock();
    void peakHoldsForTwentyFiveBlocksThenTakesTheValue();
    void peakHoldOfZeroKeepsThePeakUntilExceeded();
    void inputPeakLEDLightsAboveMinusThreeDecibels_data();
    void inputPeakLEDLightsAboveMinusThreeDecibels();
    void mixAndEffectPeakLEDsFollowTheirMeters();
    void overloadSkipsBlocksButPassesThemOn();
    void busyRouterOnTheFirstInputBlockSuspendsTheOthers();
    void paramPointsCarryTheirMeters_data();
    void paramPointsCarryTheirMeters();
    void paramPointOutOfRangeIsTracedAndReadsNumberZero();
    void unknownMeterTypeGivesNoParameter();
    void selectedStereoInputSendsItsPartner();
    void selectedIndexPastItsMetersIsNoMeter();
    void selectedEffectSidePastTheSixteenIsNotOver();
    void selectedMonoSideChainIsTheChannelsOwn();
    void rtaBlockIsRepeatedUnderItsOwnParameter();
    void shortBlockIsDroppedWithATrace();
    void statusRoundTripAndOtherVersionIsRefused();
    void stepsAgainstTheirDirectionAreRefused();
    void newSubscriberGetsLEDAndBallistics();
    void assignmentsLinkTheEnginesBlocks();

private:
    void SendBlock(UWORD method, const cBlock& block);
    QVector<QByteArray> Watched(UWORD method) const { return mWatcher->Received(method); }

    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cSelectingRepeater> mRepeater;
    std::unique_ptr<cMessageRecorder> mEngine;
    std::unique_ptr<cMessageRecorder> mWatcher;
};

void tst_MeteringRepeaterBase::init()
{
    mRouter = std::make_unique<cRouterFixture>(true);
    mTraces = std::make_unique<cTraceCapture>();
    mRepeater = std::make_unique<cSelectingRepeater>();
    mEngine = std::make_unique<cMessageRecorder>("Metering Sources");
    mWatcher = std::make_unique<cMessageRecorder>("Meter Widget");
}

void tst_MeteringRepeaterBase::cleanup()
{
    mWatcher.reset();
    mEngine.reset();
    mRepeater.reset();
    mTraces.reset();
    mRouter.reset();
}

void tst_MeteringRepeaterBase::SendBlock(UWORD method, const cBlock& block)
{
    mEngine->Send(*mRepeater, method, block.Bytes());
    mRouter->DeliverPending();
}

void tst_MeteringRepeaterBase::silentMeterRisesFortyDecibelsPerBlock()
{
    mWatcher->Subscribe(*mRepeater, 0x1009, false);
    mRouter->DeliverPending();
    for (int block = 0; block < 4; ++block)
    {
        SendBlock(cRepeater::P_INPUT_BLOCK_1, cBlock(INPUT_1_WORDS, 0));
    }
    QCOMPARE(Watched(0x1009), QVector<QByteArray>({Meter(-22527, 0), Meter(-12287, 0), Meter(-2047, 0), Meter(0, 0)}));
    QVERIFY(mTraces->Errors().isEmpty());
}

void tst_MeteringRepeaterBase::levelFallsOneAndAHalfDecibelsPerBlock()
{
    const UWORD postPEQ = cRepeater::InputParameter(2, 9);
    mWatcher->Subscribe(*mRepeater, postPEQ, false);
    mRouter->DeliverPending();
    for (int block = 0; block < 5; ++block)
    {
        SendBlock(cRepeater::P_INPUT_BLOCK_1, cBlock(INPUT_1_WORDS, 0));
    }
    SendBlock(cRepeater::P_INPUT_BLOCK_1, cBlock(INPUT_1_WORDS));
    SendBlock(cRepeater::P_INPUT_BLOCK_1, cBlock(INPUT_1_WORDS));
    const QVector<QByteArray> meters = Watched(postPEQ);
    QCOMPARE(meters.size(), 7);
    QCOMPARE(Level(meters[5]), SWORD(-384));
    QCOMPARE(Level(meters[6]), SWORD(-768));
}

void tst_MeteringRepeaterBase::peakHoldsForTwentyFiveBlocksThenTakesTheValue()
{
    const UWORD parameter = cRepeater::InputParameter(0, 0);
    mWatcher->Subscribe(*mRepeater, parameter, false);
    mRouter->DeliverPending();
    SendBlock(cRepeater::P_INPUT_BLOCK_1, cBlock(INPUT_1_WORDS).Set(0, 0));
    for (int block = 1; block <= 50; ++block)
    {
        SendBlock(cRepeater::P_INPUT_BLOCK_1, cBlock(INPUT_1_WORDS).Set(0, SWORD(-1000 - block)));
    }
    const QVector<QByteArray> meters = Watched(parameter);
    QCOMPARE(meters.size(), 51);
    QCOMPARE(Peak(meters[24]), SWORD(0));
    QCOMPARE(Peak(meters[25]), SWORD(-1025));
    QCOMPARE(Peak(meters[49]), SWORD(-1025));
    QCOMPARE(Peak(meters[50]), SWORD(-1050));
}

void tst_MeteringRepeaterBase::peakHoldOfZeroKeepsThePeakUntilExceeded()
{
    const UWORD parameter = cRepeater::InputParameter(0, 0);
    mWatcher->Subscribe(*mRepeater, parameter, false);
    mWatcher->Subscribe(*mRepeater, cRepeater::P_PEAK_HOLD, false);
    mRouter->DeliverPending();
    mEngine->Send(*mRepeater, cRepeater::P_PEAK_HOLD, QByteArray(2, '\0'));
    mRouter->DeliverPending();
    QCOMPARE(Watched(cRepeater::P_PEAK_HOLD), QVector<QByteArray>({QByteArray(2, '\0')}));
    SendBlock(cRepeater::P_INPUT_BLOCK_1, cBlock(INPUT_1_WORDS).Set(0, -500));
    for (int block = 0; block < 60; ++block)
    {
        SendBlock(cRepeater::P_INPUT_BLOCK_1, cBlock(INPUT_1_WORDS).Set(0, -4000));
    }
    SendBlock(cRepeater::P_INPUT_BLOCK_1, cBlock(INPUT_1_WORDS).Set(0, -200));
    const QVector<QByteArray> meters = Watched(parameter);
    QCOMPARE(Peak(meters[60]), SWORD(-500));
    QCOMPARE(Peak(meters[61]), SWORD(-200));
}

void tst_MeteringRepeaterBase::inputPeakLEDLightsAboveMinusThreeDecibels_data()
{
    QTest::addColumn<int>("peak");
    QTest::addColumn<QVector<QByteArray>>("led");
    QTest::newRow("-767 is over") << -767 << QVector<QByteArray>({QByteArray(1, '\1')});
    QTest::newRow("-768 is not") << -768 << QVector<QByteArray>();
}

void tst_MeteringRepeaterBase::inputPeakLEDLightsAboveMinusThreeDecibels()
{
    QFETCH(int, peak);
    QFETCH(QVector<QByteArray>, led);
    const int input = 17;
    mWatcher->Subscribe(*mRepeater, UWORD(cRepeater::P_INPUT_PEAK_LED + input), false);
    mWatcher->Subscribe(*mRepeater, cRepeater::P_SILENCE, false);
    mRouter->DeliverPending();
    // Post PEQ is the third value of each input.
    SendBlock(cRepeater::P_INPUT_BLOCK_1, cBlock(INPUT_1_WORDS).Set(input * 5 + 2, SWORD(peak)));
    QVERIFY(Watched(UWORD(cRepeater::P_INPUT_PEAK_LED + input)).isEmpty());
    SendBlock(cRepeater::P_INPUT_BLOCK_2, cBlock(INPUT_2_WORDS));
    // The mix block's silence meter comes after, so any LED message is in by then.
    SendBlock(cRepeater::P_MIX_BLOCK, cBlock(MIX_WORDS));
    QCOMPARE(Watched(cRepeater::P_SILENCE).size(), 1);
    QCOMPARE(Watched(UWORD(cRepeater::P_INPUT_PEAK_LED + input)), led);
}

void tst_MeteringRepeaterBase::mixAndEffectPeakLEDsFollowTheirMeters()
{
    const UWORD mixLED = cRepeater::P_MIX_PEAK_LED + 3;
    // Unit 2, right side: effect side 5. Value 4 is kind 2 right, value 13 kind 7 right.
    const UWORD fxInputLED = cRepeater::P_FX_INPUT_LED + 5;
    const UWORD fxOutputLED = cRepeater::P_FX_OUTPUT_LED + 5;
    for (UWORD parameter : {mixLED, fxInputLED, fxOutputLED})
    {
        mWatcher->Subscribe(*mRepeater, parameter, false);
    }
    mRouter->DeliverPending();
    // The post GEQ meter (value 3) of mix 3.
    SendBlock(cRepeater::P_MIX_BLOCK, cBlock(MIX_WORDS).Set(3 * 9 + 3, -100));
    QCOMPARE(Watched(mixLED), QVector<QByteArray>({QByteArray(1, '\1')}));
    SendBlock(cRepeater::P_MONITOR_DSP_AND_FX_BLOCK, cBlock(FX_BLOCK_WORDS).Set(32 + 2 * 16 + 4, -100));
    QCOMPARE(Watched(fxInputLED), QVector<QByteArray>({QByteArray(1, '\1')}));
    QVERIFY(Watched(fxOutputLED).isEmpty());
    SendBlock(cRepeater::P_MONITOR_DSP_AND_FX_BLOCK, cBlock(FX_BLOCK_WORDS).Set(32 + 2 * 16 + 13, -100));
    QCOMPARE(Watched(fxOutputLED), QVector<QByteArray>({QByteArray(1, '\1')}));
    // A peak reset puts the LEDs out with the next blocks.
    mEngine->Send(*mRepeater, cRepeater::P_PEAK_RESET, QByteArray());
    mRouter->DeliverPending();
    SendBlock(cRepeater::P_MIX_BLOCK, cBlock(MIX_WORDS));
    QCOMPARE(Watched(mixLED), QVector<QByteArray>({QByteArray(1, '\1'), QByteArray(1, '\0')}));
}

void tst_MeteringRepeaterBase::overloadSkipsBlocksButPassesThemOn()
{
    cMessageRecorder copy("Block Copy");
    copy.Subscribe(*mRepeater, cRepeater::P_INPUT_BLOCK_2, false);
    mWatcher->Subscribe(*mRepeater, cRepeater::Input2Parameter(0, 0), false);
    mRouter->DeliverPending();
    // Fill the router's buffer past the limit without delivering it.
    cMessageRecorder sink("Busy Sink");
    for (ULONG i = 0; i <= cRepeater::SKIP_THRESHOLD; ++i)
    {
        mEngine->Send(sink, PARAMETER_BASE, QByteArray(1, '\0'));
    }
    QCOMPARE(mRouter->Buffered(), cRepeater::SKIP_THRESHOLD + 1);
    cTVNetMessage block(INPUT_2_WORDS * 2);
    block.mConnectionId = 0;
    block.mSource = mEngine->GetHandle();
    block.mDestination = mRepeater->GetHandle();
    block.mMethod = cRepeater::P_INPUT_BLOCK_2;
    mRepeater->EntrypointMessage(block);
    QCOMPARE(mRepeater->GetNumberOfSkippedMessages(), ULONG(1));
    // Only the block itself went on.
    QCOMPARE(mRouter->Buffered(), cRepeater::SKIP_THRESHOLD + 2);
    mRouter->DeliverPending();
    QCOMPARE(copy.Received(cRepeater::P_INPUT_BLOCK_2).size(), 1);
    QVERIFY(Watched(cRepeater::Input2Parameter(0, 0)).isEmpty());

    // Once the buffer is empty the next block is repeated again.
    SendBlock(cRepeater::P_INPUT_BLOCK_2, cBlock(INPUT_2_WORDS));
    QCOMPARE(Watched(cRepeater::Input2Parameter(0, 0)).size(), 1);
    QCOMPARE(mRepeater->GetNumberOfSkippedMessages(), ULONG(1));
}

void tst_MeteringRepeaterBase::busyRouterOnTheFirstInputBlockSuspendsTheOthers()
{
    mWatcher->Subscribe(*mRepeater, cRepeater::MixParameter(0, 0), false);
    mRouter->DeliverPending();
    cMessageRecorder sink("Busy Sink");
    for (ULONG i = 0; i <= cRepeater::SUSPEND_THRESHOLD; ++i)
    {
        mEngine->Send(sink, PARAMETER_BASE, QByteArray(1, '\0'));
    }
    cTVNetMessage block(INPUT_1_WORDS * 2);
    block.mMethod = cRepeater::P_INPUT_BLOCK_1;
    block.mSource = mEngine->GetHandle();
    mRepeater->EntrypointMessage(block);
    QVERIFY(mRepeater->IsSuspended());
    mRouter->DeliverPending();
    // The buffer is empty now, but the rack stays suspended until the next first block.
    SendBlock(cRepeater::P_MIX_BLOCK, cBlock(MIX_WORDS));
    QVERIFY(Watched(cRepeater::MixParameter(0, 0)).isEmpty());
    QCOMPARE(mRepeater->GetNumberOfSkippedMessages(), ULONG(2));
    SendBlock(cRepeater::P_INPUT_BLOCK_1, cBlock(INPUT_1_WORDS));
    QVERIFY(!mRepeater->IsSuspended());
    SendBlock(cRepeater::P_MIX_BLOCK, cBlock(MIX_WORDS));
    QCOMPARE(Watched(cRepeater::MixParameter(0, 0)).size(), 1);
}

void tst_MeteringRepeaterBase::paramPointsCarryTheirMeters_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("block");
    QTest::addColumn<int>("words");
    QTest::addColumn<int>("word");
    QTest::addColumn<int>("parameter");
    QTest::newRow("input post preamp") << 2 << 5 << 0x1000 << INPUT_1_WORDS << 5 * 5 << 0x100E;
    QTest::newRow("input post attenuator") << 1 << 0 << 0x1000 << INPUT_1_WORDS << 1 << 0x1089;
    QTest::newRow("input post delay") << 5 << 127 << 0x1000 << INPUT_1_WORDS << 127 * 5 + 4 << 0x1288;
    QTest::newRow("input post comp side-chain") << 7 << 3 << 0x1001 << INPUT_2_WORDS << 3 * 4 + 1 << 0x130C;
    QTest::newRow("input comp GR") << 9 << 127 << 0x1001 << INPUT_2_WORDS << 127 * 4 + 3 << 0x1488;
    QTest::newRow("mix post fader") << 15 << 2 << 0x1002 << MIX_WORDS << 2 * 9 + 5 << 0x15CB;
    QTest::newRow("mix comp GR") << 18 << 63 << 0x1002 << MIX_WORDS << 63 * 9 + 8 << 0x16C8;
    QTest::newRow("FX kind 1, unit 1 right") << 24 << 3 << 0x1003 << FX_BLOCK_WORDS << 32 + 16 + 3 << 0x16FC;
    QTest::newRow("FX kind 7, unit 0 left") << 32 << 0 << 0x1003 << FX_BLOCK_WORDS << 32 + 11 << 0x16F4;
    QTest::newRow("FX output 1, unit 1") << 29 << 2 << 0x1003 << FX_BLOCK_WORDS << 32 + 128 + 20 << 0x177D;
    QTest::newRow("FX output 10, unit 7 right") << 41 << 15 << 0x1003 << FX_BLOCK_WORDS << 32 + 128 + 159 << 0x1808;
    QTest::newRow("dynamics 1, value 9") << 52 << 63 << 0x1004 << DYNAMICS_1_WORDS << 63 * 10 + 9 << 0x1A89;
    QTest::newRow("dynamics 1, raw value 4") << 47 << 1 << 0x1004 << DYNAMICS_1_WORDS << 14 << 0x190B;
    QTest::newRow("dynamics 2, value 0") << 53 << 0 << 0x1005 << DYNAMICS_2_WORDS << 0 << 0x1A8A;
    QTest::newRow("dynamics 2, value 7") << 60 << 2 << 0x1005 << DYNAMICS_2_WORDS << 2 * 8 + 7 << 0x1C4C;
    QTest::newRow("signal generator") << 23 << 1 << 0x1006 << MONITOR_PROCESSING_WORDS << 8 << 0x1C8B;
    QTest::newRow("talkback") << 22 << 0 << 0x1006 << MONITOR_PROCESSING_WORDS << 1 << 0x1C92;
    QTest::newRow("PAFL channel") << 21 << 2 << 0x1006 << MONITOR_PROCESSING_WORDS << 2 * 8 + 3 << 0x1CA4;
    QTest::newRow("PAFL right") << 62 << 7 << 0x1006 << MONITOR_PROCESSING_WORDS << 63 << 0x1CC9;
}

// The utility's parameter is where the repeater sends the meter.
void tst_MeteringRepeaterBase::paramPointsCarryTheirMeters()
{
    QFETCH(int, type);
    QFETCH(int, number);
    QFETCH(int, block);
    QFETCH(int, words);
    QFETCH(int, word);
    QFETCH(int, parameter);
    sMeterPoint point;
    point.mMeterType = eMeterType(type);
    point.mTypeNumber = UBYTE(number);
    QCOMPARE(int(cMeteringUtility::GetParamPoint(point)), parameter);
    mWatcher->Subscribe(*mRepeater, UWORD(parameter), false);
    mRouter->DeliverPending();
    // Raw meters and ballistic ones both carry a value just above silence at once.
    SendBlock(UWORD(block), cBlock(words).Set(word, -32000));
    const QVector<QByteArray> sent = Watched(UWORD(parameter));
    QCOMPARE(sent.size(), 1);
    QCOMPARE(Level(sent[0]), SWORD(-32000));
    QVERIFY(mTraces->Errors().isEmpty());
}

void tst_MeteringRepeaterBase::paramPointOutOfRangeIsTracedAndReadsNumberZero()
{
    QCOMPARE(cMeteringUtility::GetParamPoint(METER_TYPE_INPUT_POST_PEQ, 200), UWORD(0x1109));
    QCOMPARE(mTraces->CountErrors("TypeNumber out of range, eMeterType:3,  TypeNumber:200,  Max:128"), 1);
    QCOMPARE(cMeteringUtility::GetParamPoint(METER_TYPE_MIX_POST_PEQ, 64), UWORD(0x1509));
    QCOMPARE(mTraces->CountErrors("TypeNumber out of range"), 2);
}

void tst_MeteringRepeaterBase::unknownMeterTypeGivesNoParameter()
{
    QCOMPARE(cMeteringUtility::GetParamPoint(sMeterPoint()), UWORD(0));
    QVERIFY(mTraces->Errors().isEmpty());
    QCOMPARE(cMeteringUtility::GetParamPoint(eMeterType(63), 0), UWORD(0));
    QCOMPARE(mTraces->CountErrors("Unhandled eMeterType:63"), 1);
    QCOMPARE(cMeteringUtility::GetMixParamPoint(METER_TYPE_TALKBACK, 1), UWORD(0));
    QCOMPARE(mTraces->CountErrors("Unhandled eMeterType:22, MixNumber:1"), 1);
}

void tst_MeteringRepeaterBase::selectedStereoInputSendsItsPartner()
{
    for (UWORD parameter :
         {cRepeater::P_SELECTED_POST_DIGITAL_ATTENUATOR, UWORD(cRepeater::P_SELECTED_POST_DIGITAL_ATTENUATOR + 1),
          cRepeater::P_SELECTED_DIGITAL_ATTENUATOR_OVER})
    {
        mWatcher->Subscribe(*mRepeater, parameter, false);
    }
    mRouter->DeliverPending();
    // Input 8's partner, input 9, is over at its post digital attenuator.
    SendBlock(cRepeater::P_INPUT_BLOCK_1, cBlock(INPUT_1_WORDS).Set(8 * 5 + 1, -6000).Set(9 * 5 + 1, -100));
    mRepeater->SelectInput(8, false);
    SendBlock(cRepeater::P_DYNAMICS_BLOCK_2, cBlock(DYNAMICS_2_WORDS));
    QCOMPARE(Watched(cRepeater::P_SELECTED_POST_DIGITAL_ATTENUATOR).size(), 1);
    QVERIFY(Watched(cRepeater::P_SELECTED_POST_DIGITAL_ATTENUATOR + 1).isEmpty());
    QCOMPARE(Watched(cRepeater::P_SELECTED_DIGITAL_ATTENUATOR_OVER), QVector<QByteArray>({QByteArray(1, '\0')}));

    mRepeater->SelectInput(8, true);
    SendBlock(cRepeater::P_DYNAMICS_BLOCK_2, cBlock(DYNAMICS_2_WORDS));
    QCOMPARE(Peak(Watched(cRepeater::P_SELECTED_POST_DIGITAL_ATTENUATOR).last()), SWORD(-6000));
    QCOMPARE(Watched(cRepeater::P_SELECTED_POST_DIGITAL_ATTENUATOR + 1), QVector<QByteArray>({Meter(-22527, -100)}));
    QCOMPARE(Watched(cRepeater::P_SELECTED_DIGITAL_ATTENUATOR_OVER).last(), QByteArray(1, '\1'));
}

void tst_MeteringRepeaterBase::selectedIndexPastItsMetersIsNoMeter()
{
    for (UWORD parameter :
         {cRepeater::P_SELECTED_POST_PEQ, UWORD(cRepeater::P_SELECTED_POST_PEQ + 1), cRepeater::P_SELECTED_PEQ_OVER})
    {
        mWatcher->Subscribe(*mRepeater, parameter, false);
    }
    mRouter->DeliverPending();
    // The meters right behind the last mix and the last input are over.
    SendBlock(cRepeater::P_INPUT_BLOCK_1, cBlock(INPUT_1_WORDS, -100));
    SendBlock(cRepeater::P_MIX_BLOCK, cBlock(MIX_WORDS, -100));

    mRepeater->SelectMix(64, false);
    SendBlock(cRepeater::P_DYNAMICS_BLOCK_2, cBlock(DYNAMICS_2_WORDS));
    QVERIFY(Watched(cRepeater::P_SELECTED_POST_PEQ).isEmpty());
    QCOMPARE(Watched(cRepeater::P_SELECTED_PEQ_OVER), QVector<QByteArray>({QByteArray(1, '\0')}));

    // The last input's partner would be past the inputs: it reads as mono.
    mRepeater->SelectInput(127, true);
    SendBlock(cRepeater::P_DYNAMICS_BLOCK_2, cBlock(DYNAMICS_2_WORDS));
    QCOMPARE(Watched(cRepeater::P_SELECTED_POST_PEQ), QVector<QByteArray>({Meter(-22527, -100)}));
    QVERIFY(Watched(cRepeater::P_SELECTED_POST_PEQ + 1).isEmpty());
    QCOMPARE(Watched(cRepeater::P_SELECTED_PEQ_OVER).last(), QByteArray(1, '\1'));
}

void tst_MeteringRepeaterBase::selectedEffectSidePastTheSixteenIsNotOver()
{
    mWatcher->Subscribe(*mRepeater, cRepeater::P_SELECTED_PEQ_OVER, false);
    mRouter->DeliverPending();
    // Every effect meter is over, kind 6 and 7 of every side among them.
    SendBlock(cRepeater::P_MONITOR_DSP_AND_FX_BLOCK, cBlock(FX_BLOCK_WORDS, -100));
    mRepeater->SelectFX(15);
    SendBlock(cRepeater::P_DYNAMICS_BLOCK_2, cBlock(DYNAMICS_2_WORDS));
    mRepeater->SelectFX(16);
    SendBlock(cRepeater::P_DYNAMICS_BLOCK_2, cBlock(DYNAMICS_2_WORDS));
    QCOMPARE(Watched(cRepeater::P_SELECTED_PEQ_OVER), QVector<QByteArray>({QByteArray(1, '\1'), QByteArray(1, '\0')}));
}

void tst_MeteringRepeaterBase::selectedMonoSideChainIsTheChannelsOwn()
{
    mWatcher->Subscribe(*mRepeater, cRepeater::P_SELECTED_GATE_SIDECHAIN, false);
    mWatcher->Subscribe(*mRepeater, cRepeater::P_SELECTED_GATE_GAIN_REDUCTION, false);
    mRouter->DeliverPending();
    mRepeater->SelectInput(2, false);
    SendBlock(cRepeater::P_INPUT_BLOCK_2,
              cBlock(INPUT_2_WORDS).Set(2 * 4, -3000).Set(3 * 4, -1000).Set(2 * 4 + 2, -600));
    QCOMPARE(Watched(cRepeater::P_SELECTED_GATE_GAIN_REDUCTION), QVector<QByteArray>({Raw(-600)}));
    SendBlock(cRepeater::P_DYNAMICS_BLOCK_2, cBlock(DYNAMICS_2_WORDS));
    // One block from silence: the levels are still rising, the peaks are there.
    QCOMPARE(Watched(cRepeater::P_SELECTED_GATE_SIDECHAIN).last(), Meter(-22527, -3000));
    mRepeater->SelectInput(2, true);
    SendBlock(cRepeater::P_DYNAMICS_BLOCK_2, cBlock(DYNAMICS_2_WORDS));
    QCOMPARE(Watched(cRepeater::P_SELECTED_GATE_SIDECHAIN).last(), Meter(-22527, -1000));
}

void tst_MeteringRepeaterBase::rtaBlockIsRepeatedUnderItsOwnParameter()
{
    cMessageRecorder copy("RTA Copy");
    copy.Subscribe(*mRepeater, cRepeater::P_RTA_BLOCK, false);
    mWatcher->Subscribe(*mRepeater, cRepeater::P_RTA, false);
    mRouter->DeliverPending();
    const QByteArray data("spectrum");
    mEngine->Send(*mRepeater, cRepeater::P_RTA_BLOCK, data);
    mRouter->DeliverPending();
    QCOMPARE(Watched(cRepeater::P_RTA), QVector<QByteArray>({data}));
    QCOMPARE(mWatcher->mReceived.last().mSource, mRepeater->GetHandle());
    QCOMPARE(copy.Received(cRepeater::P_RTA_BLOCK), QVector<QByteArray>({data}));
}

void tst_MeteringRepeaterBase::shortBlockIsDroppedWithATrace()
{
    cMessageRecorder copy("Block Copy");
    copy.Subscribe(*mRepeater, cRepeater::P_MIX_BLOCK, false);
    mWatcher->Subscribe(*mRepeater, cRepeater::MixParameter(8, 63), false);
    mRouter->DeliverPending();
    SendBlock(cRepeater::P_MIX_BLOCK, cBlock(MIX_WORDS - 1));
    QCOMPARE(mTraces->CountErrors("meter block 0x1002 of 1150 bytes, 1152 expected"), 1);
    SendBlock(cRepeater::P_MIX_BLOCK, cBlock(MIX_WORDS));
    QCOMPARE(copy.Received(cRepeater::P_MIX_BLOCK).size(), 1);
    QCOMPARE(Watched(cRepeater::MixParameter(8, 63)).size(), 1);
}

void tst_MeteringRepeaterBase::statusRoundTripAndOtherVersionIsRefused()
{
    mEngine->Send(*mRepeater, M_ALL_GET_CURRENT_STORE, QByteArray());
    mRouter->DeliverPending();
    const QByteArray defaults = mEngine->Received(M_REPLY_OK).value(0);
    QCOMPARE(defaults, QByteArray::fromHex("01a8007e800019"));

    mWatcher->Subscribe(*mRepeater, cRepeater::P_FALL_STEP, false);
    mRouter->DeliverPending();
    mEngine->Send(*mRepeater, M_ALL_SET_CURRENT_STORE, QByteArray::fromHex("02a0007f000005"));
    mRouter->DeliverPending();
    QCOMPARE(mTraces->CountErrors("Surface Metering Repeater - Mismatch version numbers"), 1);
    QCOMPARE(mRepeater->GetAttackStep(), SWORD(10240));

    mEngine->Send(*mRepeater, M_ALL_SET_CURRENT_STORE, QByteArray::fromHex("01a0007f000005"));
    mRouter->DeliverPending();
    QCOMPARE(mRepeater->GetAttackStep(), SWORD(0x2000));
    QCOMPARE(mRepeater->GetReleaseStep(), SWORD(-256));
    QCOMPARE(mRepeater->GetPeakHoldTime(), UWORD(5));
    QCOMPARE(Watched(cRepeater::P_FALL_STEP), QVector<QByteArray>({QByteArray::fromHex("7f00")}));

    mEngine->Send(*mRepeater, M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, QByteArray());
    mRouter->DeliverPending();
    QCOMPARE(mRepeater->GetReleaseStep(), SWORD(-384));
    QCOMPARE(Watched(cRepeater::P_FALL_STEP).last(), QByteArray::fromHex("7e80"));
}

void tst_MeteringRepeaterBase::stepsAgainstTheirDirectionAreRefused()
{
    mEngine->Send(*mRepeater, cRepeater::P_RISE_STEP, QByteArray::fromHex("7f00"));
    mEngine->Send(*mRepeater, cRepeater::P_FALL_STEP, QByteArray::fromHex("8100"));
    mEngine->Send(*mRepeater, cRepeater::P_RISE_STEP, QByteArray(1, '\1'));
    mRouter->DeliverPending();
    QCOMPARE(mTraces->CountErrors("rise step -256 refused"), 1);
    QCOMPARE(mTraces->CountErrors("fall step 256 refused"), 1);
    QCOMPARE(mTraces->Errors().size(), 3);
    QCOMPARE(mRepeater->GetAttackStep(), SWORD(10240));
    QCOMPARE(mRepeater->GetReleaseStep(), SWORD(-384));
    // The instant steps are the largest a message can carry.
    mEngine->Send(*mRepeater, cRepeater::P_RISE_STEP, QByteArray::fromHex("ffff"));
    mRouter->DeliverPending();
    mWatcher->Subscribe(*mRepeater, 0x1009, false);
    mRouter->DeliverPending();
    SendBlock(cRepeater::P_INPUT_BLOCK_1, cBlock(INPUT_1_WORDS, 0));
    QCOMPARE(Watched(0x1009), QVector<QByteArray>({Meter(0, 0)}));
}

void tst_MeteringRepeaterBase::newSubscriberGetsLEDAndBallistics()
{
    SendBlock(cRepeater::P_INPUT_BLOCK_1, cBlock(INPUT_1_WORDS).Set(4 * 5, -10));
    SendBlock(cRepeater::P_INPUT_BLOCK_2, cBlock(INPUT_2_WORDS));
    mWatcher->Subscribe(*mRepeater, cRepeater::P_INPUT_PEAK_LED + 4, true);
    mWatcher->Subscribe(*mRepeater, cRepeater::P_INPUT_PEAK_LED + 5, true);
    mWatcher->Subscribe(*mRepeater, cRepeater::P_PEAK_HOLD, true);
    mRouter->DeliverPending();
    QCOMPARE(Watched(cRepeater::P_INPUT_PEAK_LED + 4), QVector<QByteArray>({QByteArray(1, '\1')}));
    QCOMPARE(Watched(cRepeater::P_INPUT_PEAK_LED + 5), QVector<QByteArray>({QByteArray(1, '\0')}));
    QCOMPARE(Watched(cRepeater::P_PEAK_HOLD), QVector<QByteArray>({QByteArray::fromHex("0019")}));
}

void tst_MeteringRepeaterBase::assignmentsLinkTheEnginesBlocks()
{
    cBlockSource sources("Bench Metering Sources");
    cBlockSource rta("Bench RTA Control Manager");
    mRepeater->CreateAssignments("Bench Metering Sources", false, false);
    mRepeater->CreateRTAAssignments("Bench RTA Control Manager", false, false);
    for (int round = 0; round < 1000 && gSystemBuilder->GetQueued() > 0; ++round)
    {
        gSystemBuilder->ActionTick();
        mRouter->DeliverPending();
    }
    QCOMPARE(int(gSystemBuilder->GetQueued()), 0);
    mWatcher->Subscribe(*mRepeater, 0x1009, false);
    mWatcher->Subscribe(*mRepeater, cRepeater::MonitorProcessingParameter(7, 7), false);
    mWatcher->Subscribe(*mRepeater, cRepeater::P_SONOGRAM, false);
    mRouter->DeliverPending();
    sources.Publish(0x1001, cBlock(INPUT_1_WORDS, 0).Bytes());
    sources.Publish(0x1007, cBlock(MONITOR_PROCESSING_WORDS, 0).Bytes());
    rta.Publish(0x1013, QByteArray("sonogram"));
    mRouter->DeliverPending();
    QCOMPARE(Watched(0x1009), QVector<QByteArray>({Meter(-22527, 0)}));
    QCOMPARE(Watched(cRepeater::MonitorProcessingParameter(7, 7)), QVector<QByteArray>({Meter(-22527, 0)}));
    QCOMPARE(Watched(cRepeater::P_SONOGRAM), QVector<QByteArray>({QByteArray("sonogram")}));
}

CZ_TEST_GUILESS_MAIN(tst_MeteringRepeaterBase)
#include "tst_MeteringRepeaterBase.moc"
