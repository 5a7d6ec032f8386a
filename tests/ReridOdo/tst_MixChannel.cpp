#include "Common/Qt/NonVolatileStorageManager.h"
#include "ReridOdo/Core/CoeffLookup.h"
#include "ReridOdo/Core/Compressor.h"
#include "ReridOdo/Core/CompressorDriver.h"
#include "ReridOdo/Core/Delay.h"
#include "ReridOdo/Core/DigitalAttenuator.h"
#include "ReridOdo/Core/DigitalAttenuatorDriver.h"
#include "ReridOdo/Core/FPGADelayUnit.h"
#include "ReridOdo/Core/FPGAMixProc.h"
#include "ReridOdo/Core/GraphicEQDriver.h"
#include "ReridOdo/Core/GraphicEQUnit.h"
#include "ReridOdo/Core/InsertDriver.h"
#include "ReridOdo/Core/InsertNetObject.h"
#include "ReridOdo/Core/MixChannel.h"
#include "ReridOdo/Core/MixDelayDriver.h"
#include "ReridOdo/Core/ParametricEQDriver.h"
#include "ReridOdo/Core/ParametricEQUnit.h"
#include "ReridOdo/Core/SideChainSelect.h"
#include "ReridOdo/Core/SideChainSelectDriver.h"

#include "EqualiserTestTools.h"
#include "RackTestObjects.h"
#include "RouterFixture.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QTemporaryDir>
#include <memory>
#include <vector>

// A mix position's processing chain: the blocks' names, their places in the
// coefficient block, resets from the first changed position, recall filters.
class tst_MixChannel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void blocksSitInTheirPositionsCoefficientBlock();
    void stereoHalvesAreNamedAndPlacedApart();
    void delayWritesTheMixLineFrom128();
    void positionsFromTheFirstResetStartFromDefaults();
    void recallFilterReachesEachBlock_data();
    void recallFilterReachesEachBlock();
    void resetPutsEveryBlockBack();

private:
    static constexpr long long IMAGE_SIZE = 1 << 20;

    cMixChannel* Create(UBYTE bus, UBYTE number, const char* type, const char* side, UBYTE resetFrom = 64);
    QVector<sQueuedCommand> Commands(eFPGAProcessors processor) const
    {
        return QueuedCommands(*mUSB, processor, mMarks[processor]);
    }
    QVector<ULONG> At(eFPGAProcessors processor, int address) const;
    void Mark()
    {
        for (int p = 0; p < NUMBER_OF_FPGA_PROCESSORS; ++p)
        {
            mMarks[p] = QueuedCount(*mUSB, eFPGAProcessors(p));
        }
    }

    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cUSBDriverFDSP> mUSB;
    std::unique_ptr<cFPGAMixProc> mMixProc;
    std::unique_ptr<cFPGADelayUnit> mDelayUnit;
    std::unique_ptr<cMessageRecorder> mView;
    std::vector<std::unique_ptr<cMixChannel>> mChannels;
    int mMarks[NUMBER_OF_FPGA_PROCESSORS] = {};
};

void tst_MixChannel::init()
{
    mDir = std::make_unique<QTemporaryDir>();
    mRouter = std::make_unique<cRouterFixture>();
    mTraces = std::make_unique<cTraceCapture>();
    mStorage = std::make_unique<cNonVolatileStorageManager>(mDir->filePath("sram.bin"), IMAGE_SIZE, false, true);
    mUSB = std::make_unique<cUSBDriverFDSP>(nullptr);
    mMixProc = std::make_unique<cFPGAMixProc>(mUSB.get());
    mDelayUnit = std::make_unique<cFPGADelayUnit>(mUSB.get());
    mView = std::make_unique<cMessageRecorder>("View");
    Mark();
}

void tst_MixChannel::cleanup()
{
    mChannels.clear();
    mView.reset();
    mDelayUnit.reset();
    mMixProc.reset();
    mUSB.reset();
    mStorage.reset();
    mTraces.reset();
    mRouter.reset();
    mDir.reset();
}

cMixChannel* tst_MixChannel::Create(UBYTE bus, UBYTE number, const char* type, const char* side, UBYTE resetFrom)
{
    mChannels.push_back(std::make_unique<cMixChannel>(bus, nullptr, *mStorage, number, type, mMixProc.get(),
                                                      mDelayUnit.get(), nullptr, resetFrom, side));
    mRouter->DeliverPending();
    return mChannels.back().get();
}

QVector<ULONG> tst_MixChannel::At(eFPGAProcessors processor, int address) const
{
    QVector<ULONG> values;
    for (const sQueuedCommand& command : Commands(processor))
    {
        for (int w = 0; w < command.mWords.size(); ++w)
        {
            if (command.mAddress + w == address)
            {
                values.append(command.mWords[w]);
            }
        }
    }
    return values;
}

void tst_MixChannel::blocksSitInTheirPositionsCoefficientBlock()
{
    cMixChannel* mix = Create(5, 2, "Mono Aux", "", 0);
    QCOMPARE(int(mix->GetParametricEQUnit()->GetDriver()->GetCoefficientAddress()), 1283);
    // The graphic EQ is not bypassed by default: full level on its processed path.
    QCOMPARE(At(FPGA_MIX_PROCESSOR, 1444).last(), ULONG(0x10000000));
    QCOMPARE(At(FPGA_MIX_PROCESSOR, 1443).last(), ULONG(0));
    QVERIFY(!At(FPGA_MIX_PROCESSOR, 1445).isEmpty());
    QVERIFY(!At(FPGA_MIX_PROCESSOR, 5 * 256 + 23).isEmpty());
    QCOMPARE(At(FPGA_MIX_PROCESSOR, 5 * 256).last(), COEFF_LOOKUP.GetCoeffS3d24(-3082, false) & 0xFFFFFFF0);
    for (const char* name : {"Digital Attenuator, Mono Aux Channel 03 ", "Parametric EQ, Mono Aux Channel 03 ",
                             "Graphic EQ, Mono Aux Channel 03 ", "Compressor, Mono Aux Channel 03 ",
                             "Compressor side chain source, Mono Aux Channel 03 ", "Insert, Mono Aux Channel 03 ",
                             "Mix Delay, Mono Aux Channel 03 "})
    {
        QVERIFY2(gRegistryRouter->FindLocalObject(name), name);
    }
}

void tst_MixChannel::stereoHalvesAreNamedAndPlacedApart()
{
    cMixChannel* left = Create(10, 2, "Stereo Aux", "Left");
    cMixChannel* right = Create(11, 2, "Stereo Aux", "Right");
    QCOMPARE(QByteArray(left->GetDigitalAttenuator()->GetName()),
             QByteArray("Digital Attenuator, Stereo Aux Channel 03 Left"));
    QCOMPARE(QByteArray(right->GetDigitalAttenuator()->GetName()),
             QByteArray("Digital Attenuator, Stereo Aux Channel 03 Right"));
    Mark();
    mView->Send(*right->GetDigitalAttenuator(), cDigitalAttenuator::MUTE, Byte(1));
    mView->Send(*left->GetDigitalAttenuator(), cDigitalAttenuator::TRIM, Word(0x8000 - 1536));
    mRouter->DeliverPending();
    QCOMPARE(At(FPGA_MIX_PROCESSOR, 2816), QVector<ULONG>{0});
    QCOMPARE(At(FPGA_MIX_PROCESSOR, 2560),
             QVector<ULONG>{COEFF_LOOKUP.GetCoeffS3d24(-1536 - 3082, false) & 0xFFFFFFF0});
}

void tst_MixChannel::delayWritesTheMixLineFrom128()
{
    cMixChannel* mix = Create(40, 0, "Matrix", "");
    Mark();
    mView->Send(*mix->GetDelayDriver()->GetDelay(), cDelay::AMOUNT_PARAMETER, Word(480));
    mRouter->DeliverPending();
    for (int i = 0; i < 8; ++i)
    {
        mix->GetDelayDriver()->GetDelay()->ActionTick();
    }
    QCOMPARE(int(mix->GetDelayDriver()->GetLine()), 168);
    QCOMPARE(At(FPGA_DELAY_UNIT, cFPGADelayUnit::GetChannelAddress(168)).last(), ULONG(480));
}

void tst_MixChannel::positionsFromTheFirstResetStartFromDefaults()
{
    void* mark = mStorage->GetAllocationPosition();
    for (UBYTE bus = 10; bus < 14; ++bus)
    {
        cMixChannel* mix = Create(bus, bus, "Mono Group", "");
        mView->Send(*mix->GetDigitalAttenuator(), cDigitalAttenuator::TRIM, Word(0x8000 - 256 * bus));
        mView->Send(*mix->GetInsertDriver()->GetInsert(), cInsertNetObject::M_BYPASS, Byte(1));
    }
    mRouter->DeliverPending();
    mChannels.clear();
    mStorage->SetAllocationPosition(mark);
    for (UBYTE bus = 10; bus < 14; ++bus)
    {
        Create(bus, bus, "Mono Group", "", 12);
    }
    for (UBYTE bus = 10; bus < 14; ++bus)
    {
        const cMixChannel& mix = *mChannels[bus - 10];
        const bool kept = bus < 12;
        QCOMPARE(int(mix.GetDigitalAttenuator()->GetGain()), kept ? -256 * bus : 0);
        QCOMPARE(mix.GetInsertDriver()->GetInsert()->GetBypass(), kept);
    }
}

void tst_MixChannel::recallFilterReachesEachBlock_data()
{
    QTest::addColumn<int>("block");
    QTest::newRow("nothing safe") << -1;
    QTest::newRow("trim") << 0;
    QTest::newRow("insert") << 1;
    QTest::newRow("PEQ") << 2;
    QTest::newRow("compressor and side chain") << 3;
    QTest::newRow("GEQ") << 4;
    QTest::newRow("delay only") << 426;
}

void tst_MixChannel::recallFilterReachesEachBlock()
{
    QFETCH(int, block);
    cMixChannel* mix = Create(3, 3, "Mono Group", "");
    sMixSceneSafeRecallFilter filter;
    filter.mExternalInputTrim = block == 0;
    filter.mInsert = block == 1;
    filter.mPEQ = block == 2;
    filter.mComp = block == 3;
    filter.mGEQ = block == 4;
    filter.mDelay = block == 426;
    mix->RecallFilterChanged(filter);
    QCOMPARE(mix->GetDigitalAttenuator()->GetRecallSafe(), block == 0);
    QCOMPARE(mix->GetInsertDriver()->GetInsert()->GetRecallSafe(), block == 1);
    QCOMPARE(mix->GetParametricEQUnit()->GetRecallSafe(), block == 2);
    QCOMPARE(mix->GetCompressorDriver()->GetCompressor()->IsRecallSafe(), block == 3);
    QCOMPARE(mix->GetSideChainSelectDriver()->GetSelect()->GetRecallSafe(), block == 3);
    QCOMPARE(mix->GetGraphicEQDriver()->GetGraphicEQUnit()->GetRecallSafe(), block == 4);
    QCOMPARE(mix->GetDelayDriver()->GetDelay()->GetRecallSafe(), block == 426);
}

void tst_MixChannel::resetPutsEveryBlockBack()
{
    cMixChannel* mix = Create(7, 7, "Mono Group", "");
    mView->Send(*mix->GetDigitalAttenuator(), cDigitalAttenuator::TRIM, Word(0x8000 - 512));
    mView->Send(*mix->GetInsertDriver()->GetInsert(), cInsertNetObject::M_BYPASS, Byte(1));
    mView->Send(*mix->GetDelayDriver()->GetDelay(), cDelay::AMOUNT_PARAMETER, Word(96));
    mRouter->DeliverPending();
    mix->Reset();
    mRouter->DeliverPending();
    QCOMPARE(int(mix->GetDigitalAttenuator()->GetGain()), 0);
    QVERIFY(!mix->GetInsertDriver()->GetInsert()->GetBypass());
    QCOMPARE(int(mix->GetDelayDriver()->GetDelay()->GetDelay()), 0);
}

CZ_TEST_GUILESS_MAIN(tst_MixChannel)
#include "tst_MixChannel.moc"
