#include "ReridOdo/Core/CoeffLookup.h"
#include "ReridOdo/Core/Delay.h"
#include "ReridOdo/Core/DigitalAttenuator.h"
#include "ReridOdo/Core/Gate.h"
#include "ReridOdo/Core/GateDriver.h"
#include "ReridOdo/Core/HighPassFilter.h"
#include "ReridOdo/Core/InputChannel.h"
#include "ReridOdo/Core/InputDelayDriver.h"
#include "ReridOdo/Core/InsertDriver.h"
#include "ReridOdo/Core/ParametricEQUnit.h"
#include "ReridOdo/Core/PreAmpOptionManager.h"
#include "ReridOdo/Core/PreampModelDriver.h"
#include "ReridOdo/Core/ProcessingOrderingSelectDriver.h"
#include "ReridOdo/Core/SideChainPEQDriver.h"
#include "ReridOdo/Core/SideChainPEQNetObject.h"
#include "ReridOdo/Core/SideChainSelectDriver.h"
#include "ReridOdo/Core/StereoImageDriver.h"

#include "AudioCoreFixture.h"
#include "EqualiserTestTools.h"
#include "RackTestObjects.h"
#include "RouterFixture.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QTemporaryDir>
#include <memory>

namespace
{
// The sixteen units of a channel, in the order they are built.
const char* const UNIT_NAMES[] = {"Preamp Model Input Channel %1",
                                  "Stereo Image Input Channel %1",
                                  "Digital Attenuator Input Channel %1",
                                  "Highpass Filter Input Channel %1",
                                  "Lowpass Filter Input Channel %1",
                                  "SCF Gate, Input Channel %1",
                                  "Gate, Input Channel %1",
                                  "Parametric EQ, Input Channel %1",
                                  "Compressor, Input Channel %1",
                                  "Direct Output, Input Channel %1",
                                  "Insert 1, Input Channel %1",
                                  "Insert 2, Input Channel %1",
                                  "Gate side chain source, Input Channel %1",
                                  "Compressor side chain source, Input Channel %1",
                                  "Processing Ordering Select, Input Channel %1",
                                  "Delay, Input Channel %1"};

QByteArray Name(const char* format, int input)
{
    return QString(format).arg(input + 1, 2, 10, QChar('0')).toLatin1();
}
} // namespace

class tst_InputChannel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void everyChannelHasItsSixteenUnits();
    void lastChannelWritesFromItsOwnBase();
    void secondStartKeepsEveryUnitsStoredState();
    void rightHalfOfAPairInformsNobody();
    void pairBecomingStereoResetsBothChannels();
    void resetLeavesTheFollowingGateAlone();
    void gateFlagMakesOnlyTheGateUnitsRecallSafe();
    void stereoModeWithTheCurrentValueChangesNothing();
    void delayWithoutADelayUnitWritesNothing();

private:
    void CreateRack();
    cInputChannel* Channel(int input) const { return mRack->mCore->GetInputChannel(input); }
    void Send(cNetObject& target, UWORD method, const QByteArray& data);

    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cAudioCoreFixture> mRack;
    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cMessageRecorder> mView;
};

void tst_InputChannel::init()
{
    mDir = std::make_unique<QTemporaryDir>();
    mRouter = std::make_unique<cRouterFixture>(true);
    mView = std::make_unique<cMessageRecorder>("View");
    CreateRack();
}

void tst_InputChannel::cleanup()
{
    mTraces.reset();
    mRack.reset();
    mView.reset();
    mRouter.reset();
    mDir.reset();
}

void tst_InputChannel::CreateRack()
{
    mTraces.reset();
    mRack.reset();
    mRack = std::make_unique<cAudioCoreFixture>(mDir->filePath("rack"));
    // A rack without FX DSPs reports its FX return equalisers at start-up.
    mRouter->DeliverPending();
    mTraces = std::make_unique<cTraceCapture>();
}

void tst_InputChannel::Send(cNetObject& target, UWORD method, const QByteArray& data)
{
    mView->Send(target, method, data);
    mRouter->DeliverPending();
}

void tst_InputChannel::everyChannelHasItsSixteenUnits()
{
    for (int input = 0; input < cAudioCoreRX::NUMBER_OF_INPUTS; ++input)
    {
        for (const char* format : UNIT_NAMES)
        {
            const QByteArray name = Name(format, input);
            QVERIFY2(gRegistryRouter->FindLocalObject(name.constData()), name.constData());
        }
        QCOMPARE(Channel(input)->IsLeftOfPair(), input % 2 == 0);
    }
    QVERIFY(gRegistryRouter->FindLocalObject("Delay, Input Channel 128"));
    QVERIFY(!gRegistryRouter->FindLocalObject("Delay, Input Channel 129"));
    // Every proxy finds its units.
    QVERIFY(BuildLinks(*mRouter));
    QCOMPARE(mTraces->CountErrors("Can't find"), 0);
}

void tst_InputChannel::lastChannelWritesFromItsOwnBase()
{
    QCOMPARE(int(cFPGAInputProc::GetChannelBaseAddress(127)), 16256);
    const cUSBDriverFDSP& fdsp = *mRack->mCore->GetFDSPDriver();
    const int before = QueuedCount(fdsp, FPGA_INPUT_PROCESSOR);
    mRack->mCore->AssignInputInsert1(127, true, false);
    cInsertNetObject* insert = Channel(127)->GetInsert1Driver()->GetInsert();
    insert->ActionTick();
    const ULONG muted = COEFF_LOOKUP.GetCoeffS3d24(-16384, false) & 0xFFFFFFF0;
    QVector<sQueuedCommand> commands = QueuedCommands(fdsp, FPGA_INPUT_PROCESSOR, before);
    QCOMPARE(commands.size(), 2);
    QCOMPARE(commands[0].mAddress, 16256 + 61);
    QCOMPARE(commands[0].mWords, QVector<ULONG>{muted});
    QCOMPARE(commands[1].mAddress, 16256 + 62);
    const int middle = QueuedCount(fdsp, FPGA_INPUT_PROCESSOR);
    for (int tick = 0; tick < 3; ++tick)
    {
        insert->ActionTick();
    }
    commands = QueuedCommands(fdsp, FPGA_INPUT_PROCESSOR, middle);
    QCOMPARE(commands.size(), 3);
    QCOMPARE(commands[0].mAddress, 16256 + 61);
    QCOMPARE(commands[0].mWords, QVector<ULONG>{0x04000000});
    QCOMPARE(commands[1].mAddress, 16256 + 116);
    QCOMPARE(commands[1].mWords, QVector<ULONG>{0x40000000});
    QCOMPARE(commands[2].mAddress, 16256 + 62);
    QCOMPARE(commands[2].mWords, QVector<ULONG>{0});
}

void tst_InputChannel::secondStartKeepsEveryUnitsStoredState()
{
    const int input = 77;
    cInputChannel* channel = Channel(input);
    Send(*channel->GetPreampModelDriver()->GetPreampModel(), PARAMETER_BASE + cPreampModel::MODE, Byte(2));
    Send(*channel->GetStereoImageDriver()->GetStereoImage(), cStereoImage::M_MODE, Byte(6));
    Send(*channel->GetHPFUnit(), cHighPassFilter::M_FREQUENCY, Word(30000));
    Send(*channel->GetInsert2Driver()->GetInsert(), cInsertNetObject::M_LEVEL_MODE, Byte(1));
    Send(*channel->GetGateSideChainSourceDriver()->GetSelect(), cSideChainSelect::M_SOURCE, QByteArray("\x01\x03", 2));
    Send(*channel->GetCompressorSideChainSourceDriver()->GetSelect(), cSideChainSelect::M_SOURCE,
         QByteArray("\x02\x01", 2));
    Send(*channel->GetProcessingOrderingSelectDriver()->GetSelect(), cProcessingOrderingSelect::M_PEQ_COMP, Byte(0));
    Send(*channel->GetDelayDriver()->GetDelay(), cDelay::BYPASS_PARAMETER, Byte(1));

    // Every block lies where it lay: a moved one would fail its sentinels and
    // start from its defaults.
    CreateRack();
    channel = Channel(input);
    QCOMPARE(channel->GetPreampModelDriver()->GetPreampModel()->GetValue(cPreampModel::MODE), UWORD(2));
    QCOMPARE(channel->GetStereoImageDriver()->GetStereoImage()->GetMode(), UBYTE(6));
    QCOMPARE(channel->GetHPFUnit()->GetFrequency(), UWORD(30000));
    QCOMPARE(channel->GetInsert2Driver()->GetInsert()->GetLevelMode(), INSERT_LEVEL_ANALOGUE);
    QCOMPARE(channel->GetGateSideChainSourceDriver()->GetSelect()->GetSource(), sChannelStripKey(INPUT_CHANNEL, 3));
    QCOMPARE(channel->GetCompressorSideChainSourceDriver()->GetSelect()->GetSource(),
             sChannelStripKey(MONO_GROUP_CHANNEL, 1));
    QVERIFY(!channel->GetProcessingOrderingSelectDriver()->GetSelect()->GetPEQComp());
    QVERIFY(channel->GetDelayDriver()->GetDelay()->GetBypass());
    // Its neighbours kept their defaults.
    QCOMPARE(Channel(input + 1)->GetPreampModelDriver()->GetPreampModel()->GetValue(cPreampModel::MODE), UWORD(0));
    QVERIFY(Channel(input - 1)->GetProcessingOrderingSelectDriver()->GetSelect()->GetPEQComp());
}

void tst_InputChannel::rightHalfOfAPairInformsNobody()
{
    sIPStereoConfigurationData stereo;
    stereo.mStereo[10] = 1;
    mRack->SendInputStereoConfiguration(stereo);
    cHighPassFilter* right = Channel(21)->GetHPFUnit();
    cHighPassFilter* mono = Channel(22)->GetHPFUnit();
    mView->Subscribe(*right, cHighPassFilter::M_FULL_SETTINGS, false);
    mView->Subscribe(*mono, cHighPassFilter::M_FULL_SETTINGS, false);
    mRouter->DeliverPending();
    const cUSBDriverFDSP& fdsp = *mRack->mCore->GetFDSPDriver();
    const int before = QueuedCount(fdsp, FPGA_INPUT_PROCESSOR);
    cMessageRecorder sender("Sender");
    sender.Send(*right, cHighPassFilter::M_FREQUENCY, Word(25000));
    sender.Send(*mono, cHighPassFilter::M_FREQUENCY, Word(25000));
    mRouter->DeliverPending();
    // Both write their sections; only the mono channel reports.
    QVector<int> addresses;
    for (const sQueuedCommand& command : QueuedCommands(fdsp, FPGA_INPUT_PROCESSOR, before))
    {
        addresses.append(command.mAddress);
    }
    QVERIFY(addresses.contains(21 * 128 + 20));
    QVERIFY(addresses.contains(22 * 128 + 20));
    QCOMPARE(mView->Received(cHighPassFilter::M_FULL_SETTINGS).size(), 1);
    QVERIFY(!Channel(21)->GetAudioObjectsAllowInformOtherObjects());
    QVERIFY(!Channel(21)->GetParametricEQUnit()->mAllowInformOtherObjects);
}

void tst_InputChannel::pairBecomingStereoResetsBothChannels()
{
    for (int input : {4, 5, 6})
    {
        Send(*Channel(input)->GetPreampModelDriver()->GetPreampModel(), PARAMETER_BASE + cPreampModel::MODE, Byte(1));
    }
    cNetObject* options = gRegistryRouter->FindLocalObject(cPreAmpOptionManager::OBJECT_NAME);
    Send(*options, PARAMETER_BASE + 5, Byte(1));
    QVERIFY(mRack->mCore->GetPreAmpOptionManager()->GetInputPreAmpTrimOnSurface(5));
    sIPStereoConfigurationData stereo;
    stereo.mStereo[2] = 1;
    mRack->SendInputStereoConfiguration(stereo);
    QCOMPARE(Channel(4)->GetPreampModelDriver()->GetPreampModel()->GetValue(cPreampModel::MODE), UWORD(0));
    QCOMPARE(Channel(5)->GetPreampModelDriver()->GetPreampModel()->GetValue(cPreampModel::MODE), UWORD(0));
    QCOMPARE(Channel(6)->GetPreampModelDriver()->GetPreampModel()->GetValue(cPreampModel::MODE), UWORD(1));
    QVERIFY(!mRack->mCore->GetPreAmpOptionManager()->GetInputPreAmpTrimOnSurface(5));
    QVERIFY(Channel(4)->IsStereoMaster());
    QVERIFY(Channel(5)->IsStereo());
    QVERIFY(!Channel(5)->IsStereoMaster());
    QVERIFY(Channel(4)->GetStereoImageDriver()->GetStereoImage()->IsStereo());
    QVERIFY(gRegistryRouter->FindLocalObject("Stereo Image Input Channel 05 - Intermediate"));
    QVERIFY(!gRegistryRouter->FindLocalObject("Stereo Image Input Channel 07 - Intermediate"));
}

void tst_InputChannel::resetLeavesTheFollowingGateAlone()
{
    sIPStereoConfigurationData stereo;
    stereo.mStereo[3] = 1;
    mRack->SendInputStereoConfiguration(stereo);
    cGate* gate = Channel(7)->GetGate();
    gate->GetSettings();
    Send(*Channel(6)->GetGate(), cGate::IN, Byte(1));
    QVERIFY(gate->GetSettings().mIn);
    Send(*Channel(7)->GetPreampModelDriver()->GetPreampModel(), PARAMETER_BASE + cPreampModel::MODE, Byte(2));
    Channel(7)->Reset();
    mRouter->DeliverPending();
    QVERIFY(gate->GetSettings().mIn);
    QCOMPARE(Channel(7)->GetPreampModelDriver()->GetPreampModel()->GetValue(cPreampModel::MODE), UWORD(0));
    // The leading half's gate is reset.
    Channel(6)->Reset();
    mRouter->DeliverPending();
    QVERIFY(!Channel(6)->GetGate()->GetSettings().mIn);
}

void tst_InputChannel::gateFlagMakesOnlyTheGateUnitsRecallSafe()
{
    sInputSceneSafeRecallFilter filter;
    filter.mProcessingFlags[sInputSceneSafeRecallFilter::GATE] = 1;
    cInputChannel* channel = Channel(12);
    channel->RecallFilterChanged(filter);
    QVERIFY(channel->GetGateSideChainFilterDriver()->GetSideChainPEQNetObject()->GetRecallSafe());
    QVERIFY(channel->GetGate()->IsRecallSafe());
    QVERIFY(channel->GetGateSideChainSourceDriver()->GetSelect()->GetRecallSafe());
    QVERIFY(!channel->GetCompressorSideChainSourceDriver()->GetSelect()->GetRecallSafe());
    QVERIFY(!channel->GetHPFUnit()->GetRecallSafe());
    QVERIFY(!channel->GetPreampModelDriver()->GetPreampModel()->GetRecallSafe());
    QVERIFY(!channel->GetStereoImageDriver()->GetStereoImage()->GetRecallSafe());
    QVERIFY(!channel->GetInsert1Driver()->GetInsert()->GetRecallSafe());
    QVERIFY(!channel->GetDelayDriver()->GetDelay()->GetRecallSafe());
    QVERIFY(!channel->GetDigitalAttenuator()->GetRecallSafe());
    QVERIFY(!channel->GetProcessingOrderingSelectDriver()->GetSelect()->GetRecallSafe());
    // A recall-safe gate source ignores a guarded status write.
    Send(*channel->GetGateSideChainSourceDriver()->GetSelect(), 14, QByteArray("\x01\x01\x02", 3));
    QCOMPARE(channel->GetGateSideChainSourceDriver()->GetSelect()->GetSource(), sChannelStripKey(INPUT_CHANNEL, 12));
}

void tst_InputChannel::stereoModeWithTheCurrentValueChangesNothing()
{
    cInputChannel* channel = Channel(9);
    channel->SetStereoMode(false, true);
    QVERIFY(!channel->IsStereo());
    QVERIFY(!channel->GetGate()->IsSlave());
    // An odd channel turned stereo never leads its pair.
    channel->SetStereoMode(true, false);
    QVERIFY(channel->IsStereo());
    QVERIFY(!channel->IsStereoMaster());
}

void tst_InputChannel::delayWithoutADelayUnitWritesNothing()
{
    mRack.reset();
    cNonVolatileStorageManager storage(mDir->filePath("alone"), 1 << 20, false, true);
    cInputChannel channel(3, storage, nullptr, nullptr, nullptr);
    mTraces->Clear();
    channel.GetDelayDriver()->SetDelay(100);
    QCOMPARE(mTraces->Errors(), QStringList());
    // Without a channel mapper the side chains key from their own channel.
    QCOMPARE(channel.GetGateSideChainSourceDriver()->GetSelect()->GetSource(), sChannelStripKey(INPUT_CHANNEL, 3));
}

CZ_TEST_GUILESS_MAIN(tst_InputChannel)
#include "tst_InputChannel.moc"
