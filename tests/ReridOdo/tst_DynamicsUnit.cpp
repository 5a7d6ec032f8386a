#include "AES-Standards/Convert.h"
#include "Common/Qt/NonVolatileStorageManager.h"
#include "ReridOdo/Core/DynamicsUnit.h"
#include "ReridOdo/Core/FPGADynProc.h"
#include "ReridOdo/Core/USBDriverFDSP.h"
#include "TVNet/Core/SystemMethods.h"

#include "RackTestObjects.h"
#include "RouterFixture.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QMap>
#include <QTemporaryDir>
#include <cmath>
#include <memory>

namespace
{
constexpr UBYTE UNIT = 2;
using tUnit = cDynamicsUnit;
using tCommand = cUSBDriverFDSP::sFDSPCommand;

UWORD PointMethod(int point)
{
    return UWORD(tUnit::FIRST_POINT_PARAMETER + point);
}

// An 18-byte side-chain set-up: groups 0 and 1 as given, 2 and 3 as given.
QByteArray SideChain(const QVector<int>& flags, UBYTE keyType, UBYTE keyNumber)
{
    QByteArray data;
    for (int flag : flags)
    {
        data.append(char(flag));
    }
    return data.append(char(keyType)).append(char(keyNumber));
}
} // namespace

class tst_DynamicsUnit : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void freshImageLoadsTheFourBandDefaults();
    void firstTickWritesEveryGroup();
    void pointAboveItsRangeIsClampedAndToldToEverySubscriber();
    void pointInRangeReachesOthersButNotItsSender();
    void crossoversKeepTheirSpacing_data();
    void crossoversKeepTheirSpacing();
    void ratioIndexWritesItsTableWord_data();
    void ratioIndexWritesItsTableWord();
    void manyMessagesInOneTickWriteEachGroupOnce();
    void thresholdOfZeroDbWritesItsLevelWord();
    void softKneeWritesBandByBand();
    void autoOptoOnBandTwoWritesItsConstants();
    void allBandsOutPassTheSignalUnprocessed();
    void threeBandTypeHoldsBandThreeOutAndBackCopiesBandTwo();
    void dynamicEqCutWritesItsRatioByDirection();
    void fullBandKeyOnDynamicEqBandTwo();
    void firstOrderSectionsCarryNoSecondOrderTerms();
    void steepestSlopeRepeatsEachSection();
    void fullBandCompressorKeyPassesTheDetector();
    void narrowestWidthOnBandOneIsAFirstOrderAllpass();
    void fastReleaseOnBandThree();
    void dynamicEqBandsOut();
    void statusEqualToTheStoredOneStillWarnsAndInformsEveryValue();
    void unknownTypeIsTracedKeptAndToldBack_data();
    void unknownTypeIsTracedKeptAndToldBack();
    void statusReadsBackUnchangedWhenRecalledAgain();
    void recalledWordsOutOfRangeAreClamped();
    void recalledUnknownTypeIsTracedAndKept();
    void recallThatLiftsBypassHoldsItEighteenTicks();
    void statusOfAnotherVersionIsIgnored();
    void shortMessagesAreTracedAndDropped_data();
    void shortMessagesAreTracedAndDropped();
    void storedSettingsSurviveRestart();

private:
    static constexpr int BASE = 256 * UNIT;
    static constexpr ULONG UNITY = 0x10000000;
    static constexpr long long IMAGE_SIZE = 8192;

    void CreateUnit();
    void Tick(int count = 1);
    void Deliver() { mRouter->DeliverPending(); }
    void Send(UWORD method, const QByteArray& data) { mSender->Send(*mUnit, method, data); }
    // The latest word written at each offset of the unit's block since the last call.
    QMap<int, ULONG> Written();
    // The five-word sections written since the last call, by offset.
    QMap<int, tCommand> Sections();
    // How often each offset was written since the last call.
    QMap<int, int> WriteCounts();
    QByteArray Status();

    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cUSBDriverFDSP> mFDSP;
    std::unique_ptr<cFPGADynProc> mProcessor;
    std::unique_ptr<tUnit> mUnit;
    std::unique_ptr<cMessageRecorder> mSender;
    std::unique_ptr<cMessageRecorder> mOther;
    int mRead = 0;
};

void tst_DynamicsUnit::init()
{
    mDir = std::make_unique<QTemporaryDir>();
    QVERIFY(mDir->isValid());
    mTraces = std::make_unique<cTraceCapture>();
    mRouter = std::make_unique<cRouterFixture>();
    mFDSP = std::make_unique<cUSBDriverFDSP>(nullptr);
    mProcessor = std::make_unique<cFPGADynProc>(mFDSP.get());
    mSender = std::make_unique<cMessageRecorder>("Sender");
    mOther = std::make_unique<cMessageRecorder>("Other");
    CreateUnit();
}

void tst_DynamicsUnit::cleanup()
{
    mUnit.reset();
    mStorage.reset();
    mOther.reset();
    mSender.reset();
    mProcessor.reset();
    mFDSP.reset();
    mRouter.reset();
    mTraces.reset();
    mDir.reset();
}

void tst_DynamicsUnit::CreateUnit()
{
    mUnit.reset();
    mStorage.reset();
    mStorage = std::make_unique<cNonVolatileStorageManager>(mDir->filePath("sram.bin"), IMAGE_SIZE, false, true);
    mUnit = std::make_unique<tUnit>(UNIT, "Dynamics Unit 03", mProcessor.get(), nullptr, *mStorage);
    mRead = mFDSP->GetCommandBuffer(FPGA_DYNAMICS_PROCESSOR).GetWriteIndex();
}

void tst_DynamicsUnit::Tick(int count)
{
    for (int i = 0; i < count; ++i)
    {
        Deliver();
        mUnit->ActionTick();
    }
    Deliver();
}

QMap<int, ULONG> tst_DynamicsUnit::Written()
{
    QMap<int, ULONG> words;
    const cUSBDriverFDSP::cFDSPCommandBuffer& buffer = mFDSP->GetCommandBuffer(FPGA_DYNAMICS_PROCESSOR);
    for (int i = mRead; i < buffer.GetWriteIndex(); ++i)
    {
        const tCommand& command = buffer.GetEntry(UWORD(i));
        if (command.mCount == 1)
        {
            words[command.mAddress - BASE] = command.mWords[0];
        }
    }
    mRead = buffer.GetWriteIndex();
    return words;
}

QMap<int, tCommand> tst_DynamicsUnit::Sections()
{
    QMap<int, tCommand> sections;
    const cUSBDriverFDSP::cFDSPCommandBuffer& buffer = mFDSP->GetCommandBuffer(FPGA_DYNAMICS_PROCESSOR);
    for (int i = mRead; i < buffer.GetWriteIndex(); ++i)
    {
        const tCommand& command = buffer.GetEntry(UWORD(i));
        if (command.mCount == 5)
        {
            sections[command.mAddress - BASE] = command;
        }
    }
    mRead = buffer.GetWriteIndex();
    return sections;
}

QMap<int, int> tst_DynamicsUnit::WriteCounts()
{
    QMap<int, int> counts;
    const cUSBDriverFDSP::cFDSPCommandBuffer& buffer = mFDSP->GetCommandBuffer(FPGA_DYNAMICS_PROCESSOR);
    for (int i = mRead; i < buffer.GetWriteIndex(); ++i)
    {
        ++counts[buffer.GetEntry(UWORD(i)).mAddress - BASE];
    }
    mRead = buffer.GetWriteIndex();
    return counts;
}

QByteArray tst_DynamicsUnit::Status()
{
    mSender->mReceived.clear();
    Send(M_ALL_GET_CURRENT_STORE, QByteArray());
    Deliver();
    const QVector<QByteArray> replies = mSender->Received(M_REPLY_OK);
    return replies.isEmpty() ? QByteArray() : replies.last();
}

void tst_DynamicsUnit::freshImageLoadsTheFourBandDefaults()
{
    QCOMPARE(mUnit->GetZarelType(), DYNAMICS_TYPE_0);
    QCOMPARE(mUnit->GetPoint(17), UWORD(10699));
    QCOMPARE(mUnit->GetPoint(18), UWORD(29873));
    QCOMPARE(mUnit->GetPoint(19), UWORD(48617));
    QCOMPARE(mUnit->GetPoint(13), UWORD(33184));
    QCOMPARE(mUnit->GetPoint(43), UWORD(0x7E00));
    for (int band = 0; band < 4; ++band)
    {
        QVERIFY(mUnit->GetSideChainFlag(0, band));
        QVERIFY(mUnit->GetSideChainFlag(1, band));
        QVERIFY(!mUnit->GetSideChainFlag(2, band));
        QVERIFY(!mUnit->GetSideChainFlag(3, band));
    }
    QVERIFY(mTraces->Errors().isEmpty());
}

void tst_DynamicsUnit::firstTickWritesEveryGroup()
{
    Tick();
    const QMap<int, ULONG> words = Written();
    // Trim 0 dB, processing path in, bands in at 0 dB gain.
    QCOMPARE(words.value(185), UNITY);
    QCOMPARE(words.value(186), ULONG(0));
    QCOMPARE(words.value(187), UNITY);
    QCOMPARE(words.value(52), UNITY);
    QCOMPARE(words.value(56), ULONG(0));
    QCOMPARE(words.value(164), ULONG(0));
    for (int band = 0; band < 4; ++band)
    {
        QVERIFY(words.contains(16 + band));
        QVERIFY(words.contains(32 + band));
        QVERIFY(words.contains(76 + band));
    }
    // Nothing is dirty afterwards: the next tick writes nothing.
    Tick();
    QVERIFY(Written().isEmpty());
}

void tst_DynamicsUnit::pointAboveItsRangeIsClampedAndToldToEverySubscriber()
{
    mSender->Subscribe(*mUnit, PointMethod(1), false);
    mOther->Subscribe(*mUnit, PointMethod(1), false);
    Deliver();
    Send(PointMethod(1), Word(34000));
    Deliver();
    QCOMPARE(mUnit->GetPoint(1), UWORD(33344));
    QCOMPARE(mSender->Received(PointMethod(1)), QVector<QByteArray>{Word(33344)});
    QCOMPARE(mOther->Received(PointMethod(1)), QVector<QByteArray>{Word(33344)});
}

void tst_DynamicsUnit::pointInRangeReachesOthersButNotItsSender()
{
    mSender->Subscribe(*mUnit, PointMethod(1), false);
    mOther->Subscribe(*mUnit, PointMethod(1), false);
    Deliver();
    Send(PointMethod(1), Word(0x8100));
    Deliver();
    QCOMPARE(mUnit->GetPoint(1), UWORD(0x8100));
    QCOMPARE(mOther->Received(PointMethod(1)), QVector<QByteArray>{Word(0x8100)});
    QVERIFY(mSender->Received(PointMethod(1)).isEmpty());
}

void tst_DynamicsUnit::crossoversKeepTheirSpacing_data()
{
    QTest::addColumn<double>("f1");
    QTest::addColumn<double>("expectedF1");
    QTest::addColumn<double>("expectedF2");
    QTest::addColumn<double>("expectedF3");
    QTest::newRow("1 kHz pushes Freq 2 to 2.414 kHz") << 1000.0 << 1000.0 << 2414.0 << 6000.0;
    // Freq 3 stops at its maximum; the others are held below it.
    QTest::newRow("10 kHz meets the top") << 10000.0 << 0.414 * 0.414 * 18000.0 << 0.414 * 18000.0 << 18000.0;
}

void tst_DynamicsUnit::crossoversKeepTheirSpacing()
{
    QFETCH(double, f1);
    QFETCH(double, expectedF1);
    QFETCH(double, expectedF2);
    QFETCH(double, expectedF3);
    mOther->Subscribe(*mUnit, PointMethod(18), false);
    Deliver();
    Send(PointMethod(17), Word(FreqToUWORD(f1)));
    Deliver();
    // Within the 1/4608 octave resolution of a frequency word and the 0.414 barrier's rounding.
    QVERIFY2(std::fabs(UWORDToFreq(mUnit->GetPoint(17)) / expectedF1 - 1.0) < 0.002,
             qPrintable(QString::number(UWORDToFreq(mUnit->GetPoint(17)))));
    QVERIFY2(std::fabs(UWORDToFreq(mUnit->GetPoint(18)) / expectedF2 - 1.0) < 0.002,
             qPrintable(QString::number(UWORDToFreq(mUnit->GetPoint(18)))));
    QVERIFY2(std::fabs(UWORDToFreq(mUnit->GetPoint(19)) / expectedF3 - 1.0) < 0.002,
             qPrintable(QString::number(UWORDToFreq(mUnit->GetPoint(19)))));
    // The moved Freq 2 is announced.
    QCOMPARE(mOther->Received(PointMethod(18)).size(), 1);
    QCOMPARE(WordAt(mOther->Received(PointMethod(18)).last()), mUnit->GetPoint(18));
}

void tst_DynamicsUnit::ratioIndexWritesItsTableWord_data()
{
    QTest::addColumn<int>("band");
    QTest::addColumn<int>("index");
    QTest::addColumn<ULONG>("word");
    QTest::newRow("2:1 on band 1") << 0 << 22 << ULONG(0xF8000000);
    QTest::newRow("1:1 on band 3") << 2 << 0 << ULONG(0);
    QTest::newRow("20:1 on band 4") << 3 << 52 << (ULONG(SLONG(-255013683)) & 0xFFFFFFF0);
}

void tst_DynamicsUnit::ratioIndexWritesItsTableWord()
{
    QFETCH(int, band);
    QFETCH(int, index);
    QFETCH(ULONG, word);
    Tick();
    Written();
    Send(PointMethod(13 + band), Word(UWORD(0x8000 + 16 * index)));
    Tick();
    const QMap<int, ULONG> words = Written();
    QCOMPARE(words.size(), 1);
    QCOMPARE(words.value(32 + band), word);
}

void tst_DynamicsUnit::manyMessagesInOneTickWriteEachGroupOnce()
{
    Tick();
    Written();
    for (int i = 0; i < 100; ++i)
    {
        Send(PointMethod(1 + i % 2), Word(UWORD(0x8000 + i)));
        Send(PointMethod(35), Word(UWORD(20000 + 100 * i)));
    }
    Tick();
    const QMap<int, int> counts = WriteCounts();
    QCOMPARE(counts.value(16), 1);
    QCOMPARE(counts.value(17), 1);
    // The dynamic EQ band filter and its detector, one section each.
    QCOMPARE(counts.value(165), 1);
    QCOMPARE(counts.value(227), 1);
}

void tst_DynamicsUnit::thresholdOfZeroDbWritesItsLevelWord()
{
    Tick();
    QCOMPARE(Written().value(16), ULONG(0xFC8AA7F0));
}

void tst_DynamicsUnit::softKneeWritesBandByBand()
{
    Tick();
    Written();
    Send(PointMethod(22), Word(0x8010));
    Tick();
    const cUSBDriverFDSP::cFDSPCommandBuffer& buffer = mFDSP->GetCommandBuffer(FPGA_DYNAMICS_PROCESSOR);
    QVector<int> order;
    QVector<ULONG> values;
    for (int i = buffer.GetWriteIndex() - 12; i < buffer.GetWriteIndex(); ++i)
    {
        order.append(buffer.GetEntry(UWORD(i)).mAddress - BASE);
        values.append(buffer.GetEntry(UWORD(i)).mWords[0]);
    }
    QCOMPARE(order, (QVector<int>{20, 24, 28, 21, 25, 29, 22, 26, 30, 23, 27, 31}));
    QCOMPARE(values.mid(0, 3), (QVector<ULONG>{14123936, 155372240, 141328896}));
}

void tst_DynamicsUnit::autoOptoOnBandTwoWritesItsConstants()
{
    Tick();
    Written();
    Send(PointMethod(21), Word(0x8000 + 16 * 3));
    Tick();
    const QMap<int, ULONG> words = Written();
    QCOMPARE(words.value(9), ULONG(1312640));
    QCOMPARE(words.value(13), ULONG(1312640));
    QCOMPARE(words.value(5), ULONG(0x0FDE0220));
    QCOMPARE(words.value(1), ULONG(576));
    QCOMPARE(words.value(37), ULONG(37280));
    QCOMPARE(words.value(49), ULONG(0));
    QCOMPARE(words.value(41), ULONG(131520));
    QCOMPARE(words.value(45), ULONG(1593072));
}

void tst_DynamicsUnit::allBandsOutPassTheSignalUnprocessed()
{
    Tick();
    for (int band = 0; band < 4; ++band)
    {
        Send(PointMethod(5 + band), Word(0x8000));
    }
    Tick();
    QMap<int, ULONG> words = Written();
    for (int offset : {52, 53, 54, 55, 56, 57, 58, 59})
    {
        QCOMPARE(words.value(offset, 1), ULONG(0));
    }
    QCOMPARE(words.value(164), UNITY);
    Send(PointMethod(8), Word(0x8010));
    Tick();
    words = Written();
    QCOMPARE(words.value(55), UNITY);
    QCOMPARE(words.value(164, 1), ULONG(0));
}

void tst_DynamicsUnit::threeBandTypeHoldsBandThreeOutAndBackCopiesBandTwo()
{
    Send(PointMethod(10), Word(0x8050));
    Send(tUnit::TYPE_PARAMETER, QByteArray(1, char(1)));
    Deliver();
    QCOMPARE(mUnit->GetZarelType(), DYNAMICS_TYPE_1);
    QCOMPARE(mUnit->GetPoint(7), UWORD(0x8000));
    Written();
    // Band 3's switch cannot come back on in the three-band type.
    Send(PointMethod(7), Word(0x8010));
    Tick();
    QCOMPARE(mUnit->GetPoint(7), UWORD(0x8000));
    const QMap<int, ULONG> words = Written();
    QCOMPARE(words.value(54, 1), ULONG(0));
    QCOMPARE(words.value(58, 1), ULONG(0));

    Send(tUnit::TYPE_PARAMETER, QByteArray(1, char(0)));
    Deliver();
    QCOMPARE(mUnit->GetPoint(11), UWORD(0x8050));
    QCOMPARE(mUnit->GetPoint(7), UWORD(0x8010));
}

void tst_DynamicsUnit::dynamicEqCutWritesItsRatioByDirection()
{
    Tick();
    Written();
    Send(PointMethod(40), Word(0));
    Tick();
    QMap<int, ULONG> words = Written();
    QCOMPARE(words.value(81), ULONG(0xF0A3D700));
    QCOMPARE(words.value(85, 1), ULONG(0));
    Send(PointMethod(48), Word(0x8010));
    Tick();
    words = Written();
    QCOMPARE(words.value(81, 1), ULONG(0));
    QCOMPARE(words.value(85), ULONG(0x0F5C28F0));
}

void tst_DynamicsUnit::fullBandKeyOnDynamicEqBandTwo()
{
    Tick();
    Sections();
    QVector<int> flags(16, 1);
    for (int i = 8; i < 16; ++i)
    {
        flags[i] = 0;
    }
    flags[12 + 1] = 1;
    Send(tUnit::SIDE_CHAIN_PARAMETER, SideChain(flags, 0, 0));
    Deliver();
    const QMap<int, tCommand> sections = Sections();
    QVERIFY(sections.contains(232));
    const tCommand& detector = sections[232];
    const ULONG expected[5] = {1, 0, 0xF0000000, 0, 0};
    for (int i = 0; i < 5; ++i)
    {
        QCOMPARE(detector.mWords[i], expected[i]);
    }
    // The band filter itself keeps its band-pass section.
    QVERIFY(sections[237].mWords[2] != 0xF0000000);
}

void tst_DynamicsUnit::firstOrderSectionsCarryNoSecondOrderTerms()
{
    Tick();
    Sections();
    Written();
    // A slope change with crossover 1 below 200 Hz silences bands 1 and 2 and
    // leaves the crossovers to the tick eight frames on.
    Send(PointMethod(20), Word(0x8000));
    Tick();
    QVERIFY(mUnit->IsTempBandMuteOn());
    const QMap<int, ULONG> words = Written();
    QCOMPARE(words.value(52, 1), ULONG(0));
    QCOMPARE(words.value(53, 1), ULONG(0));
    QVERIFY(Sections().isEmpty());
    Tick(8);
    QVERIFY(Sections().isEmpty());
    Tick();
    const QMap<int, tCommand> sections = Sections();
    // Crossover 1's low-pass a is an RC section: b2 and a2 are 0.
    QVERIFY(sections.contains(104));
    QCOMPARE(sections[104].mWords[0], ULONG(1));
    QCOMPARE(sections[104].mWords[3], ULONG(0));
}

void tst_DynamicsUnit::steepestSlopeRepeatsEachSection()
{
    Tick();
    const QMap<int, tCommand> sections = Sections();
    for (int i = 0; i < 5; ++i)
    {
        QCOMPARE(sections[104].mWords[i], sections[109].mWords[i]);
        QCOMPARE(sections[114].mWords[i], sections[119].mWords[i]);
    }
    QVERIFY(sections[104].mWords[2] != sections[114].mWords[2]);
}

void tst_DynamicsUnit::fullBandCompressorKeyPassesTheDetector()
{
    Tick();
    Sections();
    QVector<int> flags(16, 1);
    for (int i = 8; i < 16; ++i)
    {
        flags[i] = 0;
    }
    // Band 1 takes its key full-band: detector section 0 passes it.
    flags[8] = 1;
    Send(tUnit::SIDE_CHAIN_PARAMETER, SideChain(flags, 0, 0));
    Deliver();
    const QMap<int, tCommand> sections = Sections();
    const ULONG expected[5] = {1, 0, UNITY, 0, 0};
    for (int i = 0; i < 5; ++i)
    {
        QCOMPARE(sections[197].mWords[i], expected[i]);
    }
    QVERIFY(sections[202].mWords[2] != UNITY);
}

void tst_DynamicsUnit::narrowestWidthOnBandOneIsAFirstOrderAllpass()
{
    Tick();
    Sections();
    Send(PointMethod(31), Word(0x8000));
    Send(PointMethod(32), Word(0x8000));
    Tick();
    const QMap<int, tCommand> sections = Sections();
    // First order: no b2 and no a2.
    QCOMPARE(sections[165].mWords[0], ULONG(1));
    QCOMPARE(sections[165].mWords[3], ULONG(0));
    // Band 2 keeps a band-pass section.
    QVERIFY(sections[170].mWords[0] != ULONG(1));
}

void tst_DynamicsUnit::fastReleaseOnBandThree()
{
    Tick();
    Written();
    Send(PointMethod(53), Word(0x8010));
    Tick();
    const QMap<int, ULONG> words = Written();
    QCOMPARE(words.value(62), ULONG(768));
    QCOMPARE(words.value(66), ULONG(0x0FAB8CA0));
    QCOMPARE(words.value(70, 1), ULONG(0));
    QCOMPARE(words.value(74, 1), ULONG(0));
}

void tst_DynamicsUnit::dynamicEqBandsOut()
{
    Tick();
    Written();
    for (int band = 0; band < 4; ++band)
    {
        Send(PointMethod(55 + band), Word(0x8000));
    }
    Tick();
    const QMap<int, ULONG> words = Written();
    for (int band = 0; band < 4; ++band)
    {
        QCOMPARE(words.value(96 + band, 1), ULONG(0));
        QCOMPARE(words.value(100 + band), UNITY);
    }
}

void tst_DynamicsUnit::statusEqualToTheStoredOneStillWarnsAndInformsEveryValue()
{
    mOther->Subscribe(*mUnit, tUnit::WARNING_PARAMETER, false);
    mOther->Subscribe(*mUnit, PointMethod(40), false);
    mOther->Subscribe(*mUnit, UWORD(tUnit::FIRST_RANGE_PARAMETER + 40), false);
    Deliver();
    Send(M_ALL_SET_CURRENT_STORE, Status());
    Deliver();
    QCOMPARE(mOther->Received(tUnit::WARNING_PARAMETER).size(), 1);
    QCOMPARE(mOther->Received(PointMethod(40)), QVector<QByteArray>{Word(54)});
    // The range record: minimum, maximum and a zero byte.
    QCOMPARE(mOther->Received(UWORD(tUnit::FIRST_RANGE_PARAMETER + 40)),
             QVector<QByteArray>{Word(0).append(Word(108)).append(char(0))});
}

void tst_DynamicsUnit::unknownTypeIsTracedKeptAndToldBack_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("2") << 2;
    QTest::newRow("255") << 255;
}

void tst_DynamicsUnit::unknownTypeIsTracedKeptAndToldBack()
{
    QFETCH(int, type);
    mSender->Subscribe(*mUnit, tUnit::TYPE_PARAMETER, false);
    Deliver();
    Send(tUnit::TYPE_PARAMETER, QByteArray(1, char(type)));
    Deliver();
    QCOMPARE(mUnit->GetZarelType(), DYNAMICS_TYPE_0);
    QCOMPARE(mTraces->CountErrors(QStringLiteral("Unhandled DynamicsType: %1").arg(type)), 1);
    QCOMPARE(mSender->Received(tUnit::TYPE_PARAMETER), QVector<QByteArray>{QByteArray(1, char(0))});
}

void tst_DynamicsUnit::statusReadsBackUnchangedWhenRecalledAgain()
{
    QByteArray status = Status();
    QCOMPARE(status.size(), int(tUnit::STATUS_LENGTH));
    QCOMPARE(int(status[0]), 1);
    // Ratio of band 2 to index 30, key from input 7 on compressor band 1.
    status[20 + 2 * 14] = char(0x81);
    status[20 + 2 * 14 + 1] = char(0xE0);
    status[2] = 0;
    status[18] = char(INPUT_CHANNEL);
    status[19] = 7;
    Send(M_ALL_SET_CURRENT_STORE, status);
    Deliver();
    QCOMPARE(mUnit->GetPoint(14), UWORD(0x81E0));
    const QByteArray recalled = Status();
    QCOMPARE(recalled, status);
    Send(M_ALL_SET_CURRENT_STORE, recalled);
    Deliver();
    QCOMPARE(Status(), recalled);
}

void tst_DynamicsUnit::recalledWordsOutOfRangeAreClamped()
{
    QByteArray status = Status();
    // Ratio of band 1 and width of dynamic EQ band 1 far beyond their tables.
    for (int point : {13, 31})
    {
        status[20 + 2 * point] = char(0xFF);
        status[20 + 2 * point + 1] = char(0xFF);
    }
    Tick();
    Written();
    Send(M_ALL_SET_CURRENT_STORE, status);
    Tick();
    QCOMPARE(mUnit->GetPoint(13), UWORD(33600));
    QCOMPARE(mUnit->GetPoint(31), UWORD(33280));
    QCOMPARE(Written().value(32), ULONG(SLONG(-255013683)) & 0xFFFFFFF0);
}

void tst_DynamicsUnit::recalledUnknownTypeIsTracedAndKept()
{
    QByteArray status = Status();
    status[1] = 7;
    Send(M_ALL_SET_CURRENT_STORE, status);
    Deliver();
    QCOMPARE(mUnit->GetZarelType(), DYNAMICS_TYPE_0);
    QCOMPARE(mTraces->CountErrors("Unhandled DynamicsType: 7"), 1);
}

void tst_DynamicsUnit::recallThatLiftsBypassHoldsItEighteenTicks()
{
    Send(PointMethod(59), Word(0x8010));
    Tick();
    QByteArray status = Status();
    status[20 + 2 * 59] = char(0x80);
    status[20 + 2 * 59 + 1] = 0;
    Written();
    Send(M_ALL_SET_CURRENT_STORE, status);
    Deliver();
    QVERIFY(mUnit->IsTempBypassOn());
    QCOMPARE(Written().value(186), UNITY);
    for (int tick = 1; tick <= 18; ++tick)
    {
        mUnit->ActionTick();
        QVERIFY2(mUnit->IsTempBypassOn(), qPrintable(QString::number(tick)));
        // The crossovers are rewritten after eight ticks.
        QCOMPARE(mUnit->IsCrossoverRewritePending(), tick <= 8);
    }
    Written();
    mUnit->ActionTick();
    QVERIFY(!mUnit->IsTempBypassOn());
    const QMap<int, ULONG> words = Written();
    QCOMPARE(words.value(186, 1), ULONG(0));
    QCOMPARE(words.value(187), UNITY);
}

void tst_DynamicsUnit::statusOfAnotherVersionIsIgnored()
{
    QByteArray status = Status();
    status[0] = 2;
    status[20 + 2 * 1] = 0x7A;
    Send(M_ALL_SET_CURRENT_STORE, status);
    Deliver();
    QCOMPARE(mUnit->GetPoint(1), UWORD(0x8000));
    QCOMPARE(mTraces->CountErrors("SetStatus unhandled version number: 2"), 1);
}

void tst_DynamicsUnit::shortMessagesAreTracedAndDropped_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<QByteArray>("data");
    QTest::newRow("point with one byte") << int(PointMethod(1)) << QByteArray(1, char(0x7A));
    QTest::newRow("side chain of 17 bytes") << int(tUnit::SIDE_CHAIN_PARAMETER) << QByteArray(17, char(0));
    QTest::newRow("type without data") << int(tUnit::TYPE_PARAMETER) << QByteArray();
    QTest::newRow("status of 139 bytes") << int(tUnit::STATUS_PARAMETER) << QByteArray(1, char(1)).append(138, char(0));
    QTest::newRow("recall of 20 bytes") << int(M_ALL_SET_CURRENT_STORE) << QByteArray(1, char(1)).append(19, char(0));
}

void tst_DynamicsUnit::shortMessagesAreTracedAndDropped()
{
    QFETCH(int, method);
    QFETCH(QByteArray, data);
    const QByteArray before = Status();
    if (method >= PARAMETER_BASE)
    {
        mOther->Subscribe(*mUnit, UWORD(method), false);
        Deliver();
    }
    Send(UWORD(method), data);
    Deliver();
    QCOMPARE(Status(), before);
    QVERIFY(mOther->Received(UWORD(method)).isEmpty());
    QCOMPARE(mTraces->CountErrors("Short parameter message dropped"), 1);
}

void tst_DynamicsUnit::storedSettingsSurviveRestart()
{
    Send(PointMethod(0), Word(0x8010));
    Send(tUnit::TYPE_PARAMETER, QByteArray(1, char(1)));
    Deliver();
    CreateUnit();
    QCOMPARE(mUnit->GetPoint(0), UWORD(0x8010));
    QCOMPARE(mUnit->GetZarelType(), DYNAMICS_TYPE_1);
    // Everything is written again on the first tick, the +1.6 dB trim among it.
    Tick();
    const QMap<int, ULONG> words = Written();
    QVERIFY(words.contains(185));
    QVERIFY(words.value(185) > UNITY);
}

CZ_TEST_GUILESS_MAIN(tst_DynamicsUnit)
#include "tst_DynamicsUnit.moc"
