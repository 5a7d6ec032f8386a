#include "ReridOdo/Core/DSPM5637x.h"
#include "ReridOdo/Core/DSPManager.h"
#include "ReridOdo/Core/FPGAInputProc.h"
#include "ReridOdo/Core/FPGAMixer.h"
#include "ReridOdo/Core/FXMixer.h"
#include "ReridOdo/Core/FXMixerDriver.h"
#include "ReridOdo/Core/FXSendMixer.h"
#include "ReridOdo/Core/FXSendMixerDriver.h"
#include "ReridOdo/Core/InputMixer.h"
#include "ReridOdo/Core/InputMixerDriver.h"
#include "ReridOdo/Core/MixMixer.h"
#include "ReridOdo/Core/MixMixerDriver.h"
#include "ReridOdo/Core/MonitorManager.h"
#include "ReridOdo/Core/MonitorManagerDriver.h"
#include "ReridOdo/Core/USBDriverDSP.h"
#include "ReridOdo/Core/USBManager.h"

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
constexpr UWORD BUS_0 = 0x1000;
constexpr UWORD BUS_1 = 0x1001;
} // namespace

// "Monitor Manager": a listen point on PAFL bus 0 or 1 mutes the bus in every
// mixer at once and is routed through the processors on the fourth tick.
class tst_MonitorManager : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void gateOfInputFiveIsRoutedOnTheFourthTick();
    void selectWordRotatesTheNumber_data();
    void selectWordRotatesTheNumber();
    void effectPointReplacesAChannelListen();
    void reloadedEffectEndsItsListenAndUnmutes();
    void clearingUnmutesAtOnceAndSwitchesTheLanesOff();
    void identicalSourceChangesNothingButIsInformed();
    void newSubscriberGetsTheRecord_data();
    void newSubscriberGetsTheRecord();
    void unroutablePointMutesAndTracesWhenApplied();
    void malformedRecordsAreDropped_data();
    void malformedRecordsAreDropped();
    void configurationChangeEndsTheListensOnce();

private:
    static constexpr int ROW_SHIFT = 3;

    cMonitorManager& Manager() const { return *mRack->mCore->GetMonitorManager()->GetMonitorManager(); }
    void Send(UWORD method, const QByteArray& data)
    {
        mView->Send(Manager(), method, data);
        mRouter->DeliverPending();
    }
    void Tick(int count)
    {
        for (int i = 0; i < count; ++i)
        {
            Manager().ActionTick();
        }
    }
    // Marks every command ring read so far.
    void Mark();
    // What was written at an FPGA processor's address since the mark.
    QVector<ULONG> Written(eFPGAProcessors processor, int address) const;
    QVector<ULONG> YWritten(int dsp, ULONG address) const;
    int LaneAddress(int source, int lane) const
    {
        const int row = mRack->mCore->GetFPGAMixer()->GetListenRowBase() + 4 * source + lane;
        return (row << ROW_SHIFT) + lane;
    }
    bool MutedEverywhere(UBYTE bus) const;
    bool MutedNowhere(UBYTE bus) const;

    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cUSBManager> mUSBManager;
    std::unique_ptr<cDSPManager> mDSPManager;
    std::unique_ptr<cAudioCoreFixture> mRack;
    std::unique_ptr<cMessageRecorder> mView;
    int mFPGAMarks[NUMBER_OF_FPGA_PROCESSORS] = {};
    int mDSPMarks[cDSPManager::NUMBER_OF_DSPS] = {};
};

void tst_MonitorManager::init()
{
    mDir = std::make_unique<QTemporaryDir>();
    mRouter = std::make_unique<cRouterFixture>();
    mTraces = std::make_unique<cTraceCapture>();
    mUSBManager = std::make_unique<cUSBManager>("/dev/tv_processing", "");
    mDSPManager = std::make_unique<cDSPManager>(mUSBManager.get());
    mRack = std::make_unique<cAudioCoreFixture>(mDir->filePath("sram.bin"), cAudioCoreFixture::IMAGE_SIZE,
                                                mDSPManager.get());
    sMixerConfigurationSettings twoPAFL;
    twoPAFL.mNumberOfMonoGroups = 10;
    twoPAFL.mNumberOfMonoAuxes = 10;
    twoPAFL.mMainMixMode = MAIN_MIX_MODE_LR;
    twoPAFL.mMainsStereo = true;
    twoPAFL.mNumberOfPAFL = 2;
    mRack->SendMixerConfiguration(twoPAFL);
    mView = std::make_unique<cMessageRecorder>("View");
    mRouter->DeliverPending();
    mTraces->Clear();
    Mark();
}

void tst_MonitorManager::cleanup()
{
    mView.reset();
    mRack.reset();
    mDSPManager.reset();
    mUSBManager.reset();
    mTraces.reset();
    mRouter.reset();
    mDir.reset();
}

void tst_MonitorManager::Mark()
{
    for (int p = 0; p < NUMBER_OF_FPGA_PROCESSORS; ++p)
    {
        mFPGAMarks[p] = mRack->mCore->GetFDSPDriver()->GetCommandBuffer(eFPGAProcessors(p)).GetWriteIndex();
    }
    for (int n = 0; n < cDSPManager::NUMBER_OF_DSPS; ++n)
    {
        const cDSPM5637x* dsp = mDSPManager->GetFxDSP(UBYTE(n));
        mDSPMarks[n] = dsp->GetDriver()->GetWriteIndex(dsp->GetRing());
    }
}

QVector<ULONG> tst_MonitorManager::Written(eFPGAProcessors processor, int address) const
{
    QVector<ULONG> values;
    for (const sQueuedCommand& command :
         QueuedCommands(*mRack->mCore->GetFDSPDriver(), processor, mFPGAMarks[processor]))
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

QVector<ULONG> tst_MonitorManager::YWritten(int dspNumber, ULONG address) const
{
    const cDSPM5637x* dsp = mDSPManager->GetFxDSP(UBYTE(dspNumber));
    const cUSBDriverDSP& driver = *dsp->GetDriver();
    QVector<ULONG> values;
    for (int i = mDSPMarks[dspNumber]; i != driver.GetWriteIndex(dsp->GetRing());
         i = (i + 1) % cUSBDriverDSP::RING_SIZE)
    {
        const cUSBDriverDSP::sDSPCommand command = driver.GetCommand(dsp->GetRing(), UWORD(i));
        if (command.mCommand == (cDSPM5637x::Y_MEM_WRITE | address))
        {
            values.append(command.mValue);
        }
    }
    return values;
}

bool tst_MonitorManager::MutedEverywhere(UBYTE bus) const
{
    return mRack->mCore->GetInputMixer()->GetInputMixer()->IsPAFLBusMuted(bus) &&
           mRack->mCore->GetFXMixer()->GetFXMixer()->IsPAFLBusMuted(bus) &&
           mRack->mCore->GetMixMixer()->GetMixMixer()->IsPAFLBusMuted(bus) &&
           mRack->mCore->GetFXSendMixer()->GetFXSendMixer()->IsPAFLBusMuted(bus);
}

bool tst_MonitorManager::MutedNowhere(UBYTE bus) const
{
    return !mRack->mCore->GetInputMixer()->GetInputMixer()->IsPAFLBusMuted(bus) &&
           !mRack->mCore->GetFXMixer()->GetFXMixer()->IsPAFLBusMuted(bus) &&
           !mRack->mCore->GetMixMixer()->GetMixMixer()->IsPAFLBusMuted(bus) &&
           !mRack->mCore->GetFXSendMixer()->GetFXSendMixer()->IsPAFLBusMuted(bus);
}

void tst_MonitorManager::gateOfInputFiveIsRoutedOnTheFourthTick()
{
    Send(BUS_0, Bytes({6, 0, 5, 5}));
    QVERIFY(MutedEverywhere(0));
    QVERIFY(MutedNowhere(1));
    Tick(3);
    QVERIFY(Written(FPGA_INPUT_PROCESSOR, 0xE028).isEmpty());
    Tick(1);
    QCOMPARE(Written(FPGA_INPUT_PROCESSOR, 0xE028), QVector<ULONG>{0xA00});
    QCOMPARE(Written(FPGA_INPUT_PROCESSOR, 0xE02A), QVector<ULONG>{0xA00});
    QCOMPARE(Written(FPGA_INPUT_PROCESSOR, 0xE004), QVector<ULONG>{0x3E0});
    QCOMPARE(Written(FPGA_INPUT_PROCESSOR, 0xE005), QVector<ULONG>{0x3E0});
    QCOMPARE(Written(FPGA_MIXER, LaneAddress(0, 0)), QVector<ULONG>{cFPGAMixer::LISTEN_ON});
    QCOMPARE(Written(FPGA_MIXER, LaneAddress(0, 1)), QVector<ULONG>{cFPGAMixer::LISTEN_ON});
    QVERIFY(Written(FPGA_MIXER, LaneAddress(0, 2)).isEmpty());
    // Once applied, later ticks write nothing more.
    Mark();
    Tick(8);
    QVERIFY(Written(FPGA_INPUT_PROCESSOR, 0xE028).isEmpty());
}

void tst_MonitorManager::selectWordRotatesTheNumber_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<ULONG>("word");
    QTest::newRow("5") << 5 << ULONG(0xA00);
    QTest::newRow("9") << 9 << ULONG(0x210);
    QTest::newRow("0") << 0 << ULONG(0);
    QTest::newRow("127") << 127 << ULONG(0xEF0);
    QTest::newRow("255") << 255 << ULONG(0xFF0);
}

void tst_MonitorManager::selectWordRotatesTheNumber()
{
    QFETCH(int, number);
    QFETCH(ULONG, word);
    QCOMPARE(cMonitorManagerDriver::SelectWord(UBYTE(number)), word);
}

void tst_MonitorManager::effectPointReplacesAChannelListen()
{
    Send(BUS_1, Bytes({6, 0, 5, 5}));
    Tick(4);
    Mark();
    Send(BUS_1, Bytes({13, 3}));
    // The old route is taken down at once.
    QCOMPARE(Written(FPGA_MIXER, LaneAddress(0, 2)), QVector<ULONG>{0});
    QCOMPARE(Written(FPGA_MIXER, LaneAddress(1, 3)), QVector<ULONG>{0});
    QVERIFY(MutedEverywhere(1));
    Tick(3);
    QVERIFY(YWritten(1, 0x895).isEmpty());
    Tick(1);
    QCOMPARE(YWritten(1, 0x895), QVector<ULONG>{0x7FFFFF});
}

void tst_MonitorManager::reloadedEffectEndsItsListenAndUnmutes()
{
    Send(BUS_1, Bytes({13, 3}));
    Tick(4);
    cMessageRecorder other("Other");
    other.Subscribe(Manager(), BUS_1, false);
    mRouter->DeliverPending();
    Mark();
    // Another unit's or another point's reload leaves the listen alone.
    Manager().ClearFXMonitorListen(2, 13, 1);
    Manager().ClearFXMonitorListen(3, 14, 1);
    Manager().ClearFXMonitorListen(3, 13, 0);
    QVERIFY(MutedEverywhere(1));
    Manager().ClearFXMonitorListen(3, 13, 1);
    mRouter->DeliverPending();
    QCOMPARE(other.Received(BUS_1), QVector<QByteArray>{Bytes({0})});
    QVERIFY(MutedNowhere(1));
    QCOMPARE(YWritten(1, 0x895), QVector<ULONG>{0});
}

void tst_MonitorManager::clearingUnmutesAtOnceAndSwitchesTheLanesOff()
{
    Send(BUS_0, Bytes({8, 2, 10, 11}));
    Tick(4);
    QCOMPARE(Written(FPGA_MIX_PROCESSOR, 0xE01C), QVector<ULONG>{cMonitorManagerDriver::SelectWord(10)});
    QCOMPARE(Written(FPGA_MIX_PROCESSOR, 0xE01D), QVector<ULONG>{cMonitorManagerDriver::SelectWord(11)});
    QCOMPARE(Written(FPGA_MIX_PROCESSOR, 0xE018), QVector<ULONG>{0x170});
    QCOMPARE(Written(FPGA_MIXER, LaneAddress(1, 0)), QVector<ULONG>{cFPGAMixer::LISTEN_ON});
    Mark();
    Send(BUS_0, Bytes({0}));
    QVERIFY(MutedNowhere(0));
    QCOMPARE(Written(FPGA_MIXER, LaneAddress(1, 0)), QVector<ULONG>{0});
    Tick(4);
    // Written off once more when the change is applied.
    QCOMPARE(Written(FPGA_MIXER, LaneAddress(1, 0)), (QVector<ULONG>{0, 0}));
}

void tst_MonitorManager::identicalSourceChangesNothingButIsInformed()
{
    cMessageRecorder other("Other");
    other.Subscribe(Manager(), BUS_0, false);
    mRouter->DeliverPending();
    Send(BUS_0, Bytes({17, 4, 5}));
    Tick(4);
    QCOMPARE(Written(FPGA_DYNAMICS_PROCESSOR, 0xE019), QVector<ULONG>{0x7D0});
    QCOMPARE(Written(FPGA_DYNAMICS_PROCESSOR, 0xE01E), QVector<ULONG>{cMonitorManagerDriver::SelectWord(5)});
    Mark();
    Send(BUS_0, Bytes({17, 4, 5}));
    Tick(4);
    QVERIFY(Written(FPGA_DYNAMICS_PROCESSOR, 0xE019).isEmpty());
    QVERIFY(Written(FPGA_MIXER, LaneAddress(2, 0)).isEmpty());
    QCOMPARE(other.Received(BUS_0), (QVector<QByteArray>{Bytes({17, 4, 5}), Bytes({17, 4, 5})}));
}

void tst_MonitorManager::newSubscriberGetsTheRecord_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::newRow("off") << Bytes({0});
    QTest::newRow("effect point") << Bytes({14, 9});
    QTest::newRow("dynamic EQ band") << Bytes({22, 6, 7});
    QTest::newRow("mix compressor") << Bytes({11, 2, 40, 41});
    QTest::newRow("beyond the table") << Bytes({30});
}

void tst_MonitorManager::newSubscriberGetsTheRecord()
{
    QFETCH(QByteArray, record);
    Send(BUS_1, record);
    cMessageRecorder other("Other");
    other.Subscribe(Manager(), BUS_1, true);
    mRouter->DeliverPending();
    QCOMPARE(other.Received(BUS_1), QVector<QByteArray>{record});
}

void tst_MonitorManager::unroutablePointMutesAndTracesWhenApplied()
{
    Send(BUS_0, Bytes({7, 0, 3, 3}));
    QVERIFY(MutedEverywhere(0));
    QCOMPARE(mTraces->CountErrors("Unknown Monitor Select Type"), 0);
    Tick(4);
    QCOMPARE(mTraces->CountErrors("Unknown Monitor Select Type"), 1);
    QCOMPARE(Written(FPGA_INPUT_PROCESSOR, 0xE004), QVector<ULONG>{0});
    // A channel point of a type that is neither input nor mix routes nothing.
    Mark();
    Send(BUS_0, Bytes({6, 1, 3, 3}));
    Tick(4);
    QVERIFY(MutedEverywhere(0));
    QVERIFY(Written(FPGA_INPUT_PROCESSOR, 0xE004).isEmpty());
    QVERIFY(Written(FPGA_MIX_PROCESSOR, 0xE018).isEmpty());
}

void tst_MonitorManager::malformedRecordsAreDropped_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<QString>("trace");
    QTest::newRow("empty") << QByteArray() << "Short parameter message dropped";
    QTest::newRow("channel point without its channels") << Bytes({6, 0, 5}) << "Short parameter message dropped";
    QTest::newRow("dynamics point without its units") << Bytes({18, 1}) << "Short parameter message dropped";
    QTest::newRow("effect point without its unit") << Bytes({12}) << "Short parameter message dropped";
    QTest::newRow("effect unit 16") << Bytes({12, 16}) << "FX unit 16 out of range";
}

void tst_MonitorManager::malformedRecordsAreDropped()
{
    QFETCH(QByteArray, record);
    QFETCH(QString, trace);
    cMessageRecorder other("Other");
    other.Subscribe(Manager(), BUS_0, false);
    mRouter->DeliverPending();
    Send(BUS_0, record);
    QCOMPARE(mTraces->CountErrors(trace), 1);
    QVERIFY(MutedNowhere(0));
    QCOMPARE(int(Manager().GetSource(0).mPoint), int(MONITOR_OFF));
    // The next whole record is the first thing the subscriber hears.
    Send(BUS_0, Bytes({0}));
    QCOMPARE(other.Received(BUS_0), QVector<QByteArray>{Bytes({0})});
}

void tst_MonitorManager::configurationChangeEndsTheListensOnce()
{
    cMessageRecorder other("Other");
    other.Subscribe(Manager(), BUS_0, false);
    other.Subscribe(Manager(), BUS_1, false);
    mRouter->DeliverPending();
    Send(BUS_1, Bytes({4, 0, 1, 2}));
    other.mReceived.clear();
    Manager().ClearAllMonitorSource();
    mRouter->DeliverPending();
    QVERIFY(MutedNowhere(1));
    // Bus 0 was off already, so only bus 1 is told.
    QVERIFY(other.Received(BUS_0).isEmpty());
    QCOMPARE(other.Received(BUS_1), QVector<QByteArray>{Bytes({0})});
}

CZ_TEST_GUILESS_MAIN(tst_MonitorManager)
#include "tst_MonitorManager.moc"
