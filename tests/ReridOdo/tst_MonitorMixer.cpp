#include "AES-Standards/Convert.h"
#include "ReridOdo/Core/CoeffLookup.h"
#include "ReridOdo/Core/DCALevelsAndMutes.h"
#include "ReridOdo/Core/FPGAMonitorProc.h"
#include "ReridOdo/Core/InputMixer.h"
#include "ReridOdo/Core/InputMixerDriver.h"
#include "ReridOdo/Core/MonitorMixer.h"
#include "ReridOdo/Core/MonitorMixerDriver.h"
#include "ReridOdo/Core/USBDriverFDSP.h"

#include "../RecordingBuilder.h"
#include "../RouterFixture.h"
#include "../TraceCapture.h"
#include "AudioCoreFixture.h"
#include "RackTestObjects.h"
#include "TestMain.h"

#include <QTemporaryDir>
#include <memory>

// The monitor mixer in the rack's audio core: wedge, in-ear and PFL trim
// coefficients in the monitor processor, talkback dim and the feeds that a
// selection on PAFL bus 0 switches.
class tst_MonitorMixer : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void freshStorageWritesUnityFeedsAndQueuesTheTalkbackLink();
    void levelsBelowTheFloorOrMutedWriteZero_data();
    void levelsBelowTheFloorOrMutedWriteZero();
    void trimIsHeardOnlyWhileTheBusListensPreFade();
    void dimOnTalkbackDropsEveryTrimAndKeepsOffOff();
    void iemFlaggedSelectionOnBusZeroSwitchesTheFeeds();
    void settingsSurviveARestart();

private:
    static constexpr UWORD P = 0x1000;

    static sMixerConfigurationSettings TwoPAFLConfiguration()
    {
        sMixerConfigurationSettings config;
        config.mNumberOfMonoAuxes = 4;
        config.mMainMixMode = MAIN_MIX_MODE_LR;
        config.mNumberOfPAFL = 2;
        return config;
    }

    static ULONG Coefficient(GAIN gain) { return COEFF_LOOKUP.GetCoeffS1d23(gain) & ~ULONG(0xF); }

    cMonitorMixer& Mixer() { return *mRack->mCore->GetMonitorMixer()->GetMonitorMixer(); }
    cInputMixer& InputMixer() { return *mRack->mCore->GetInputMixer()->GetInputMixer(); }
    void Send(cNetObject& target, UWORD method, const QByteArray& data)
    {
        mRecorder->Send(target, method, data);
        mRouter->DeliverPending();
    }
    void Send(UWORD method, const QByteArray& data) { Send(Mixer(), method, data); }
    // The latest word written at (block, offset); false when none is queued.
    bool LastWord(UBYTE block, UWORD offset, ULONG& word) const;
    ULONG Word(UBYTE block, UWORD offset) const
    {
        ULONG word = 0xFFFFFFFF;
        LastWord(block, offset, word);
        return word;
    }
    void Build();

    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cRecordingBuilder> mBuilder;
    cSystemBuilder* mPreviousBuilder = nullptr;
    std::unique_ptr<cAudioCoreFixture> mRack;
    std::unique_ptr<cMessageRecorder> mRecorder;
};

void tst_MonitorMixer::init()
{
    mDir = std::make_unique<QTemporaryDir>();
    QVERIFY(mDir->isValid());
    mTraces = std::make_unique<cTraceCapture>();
    mRouter = std::make_unique<cRouterFixture>(true);
    mBuilder = std::make_unique<cRecordingBuilder>();
    mPreviousBuilder = gSystemBuilder;
    gSystemBuilder = mBuilder.get();
    Build();
}

void tst_MonitorMixer::Build()
{
    mRecorder.reset();
    mRack.reset();
    mRack = std::make_unique<cAudioCoreFixture>(mDir->filePath("sram.bin"));
    mRack->SendMixerConfiguration(TwoPAFLConfiguration());
    mRecorder = std::make_unique<cMessageRecorder>("Recorder");
    mRouter->DeliverPending();
    mTraces->Clear();
}

void tst_MonitorMixer::cleanup()
{
    mRecorder.reset();
    mRack.reset();
    gSystemBuilder = mPreviousBuilder;
    mBuilder.reset();
    mRouter.reset();
    mTraces.reset();
    mDir.reset();
}

bool tst_MonitorMixer::LastWord(UBYTE block, UWORD offset, ULONG& word) const
{
    const cUSBDriverFDSP::cFDSPCommandBuffer& buffer =
        mRack->mCore->GetFDSPDriver()->GetCommandBuffer(FPGA_MONITOR_PROCESSOR);
    const UWORD address = UWORD(cFPGAMonitorProc::GetProcessorBaseAddress(block) + offset);
    const UWORD capacity = buffer.GetCapacity();
    for (int back = 1; back <= capacity; ++back)
    {
        const cUSBDriverFDSP::sFDSPCommand& command =
            buffer.GetEntry(UWORD((buffer.GetWriteIndex() + capacity - back) % capacity));
        if (command.mCount == 1 && command.mAddress == address)
        {
            word = command.mWords[0];
            return true;
        }
    }
    return false;
}

void tst_MonitorMixer::freshStorageWritesUnityFeedsAndQueuesTheTalkbackLink()
{
    QCOMPARE(Word(0, cMonitorMixerDriver::WEDGE_GAIN_OFFSET), Coefficient(-6164));
    QCOMPARE(Word(0, cMonitorMixerDriver::IEM_GAIN_OFFSET), Coefficient(-6164));
    for (UBYTE bus = 0; bus < cMonitorMixer::NUMBER_OF_TRIMS; ++bus)
    {
        QCOMPARE(Word(bus, cMonitorMixerDriver::PFL_TRIM_OFFSET), Coefficient(0));
    }
    QVERIFY(mBuilder->Links().contains("Channel Mapper 0x10f4 -> Monitor Mixer 0x100d sync"));
}

void tst_MonitorMixer::levelsBelowTheFloorOrMutedWriteZero_data()
{
    QTest::addColumn<int>("gainIndex");
    QTest::addColumn<int>("offset");
    QTest::newRow("wedge") << 0 << int(cMonitorMixerDriver::WEDGE_GAIN_OFFSET);
    QTest::newRow("in-ear") << 2 << int(cMonitorMixerDriver::IEM_GAIN_OFFSET);
}

void tst_MonitorMixer::levelsBelowTheFloorOrMutedWriteZero()
{
    QFETCH(int, gainIndex);
    QFETCH(int, offset);
    Send(UWORD(P + gainIndex), ::Word(GainToUWORD(-26624)));
    QCOMPARE(Word(0, UWORD(offset)), ULONG(0));
    Send(UWORD(P + gainIndex), ::Word(GainToUWORD(-1024)));
    QCOMPARE(Word(0, UWORD(offset)), Coefficient(-1024 - 6164));
    Send(UWORD(P + gainIndex + 1), Byte(1));
    QCOMPARE(Word(0, UWORD(offset)), ULONG(0));
    // A gain set while muted stays silent until the unmute.
    Send(UWORD(P + gainIndex), ::Word(GainToUWORD(-512)));
    QCOMPARE(Word(0, UWORD(offset)), ULONG(0));
    Send(UWORD(P + gainIndex + 1), Byte(0));
    QCOMPARE(Word(0, UWORD(offset)), Coefficient(-512 - 6164));
    // A short message is dropped.
    Send(UWORD(P + gainIndex), Byte(0x12));
    QCOMPARE(int(gainIndex == 0 ? Mixer().GetWedgeGain() : Mixer().GetIEMGain()), -512);
}

void tst_MonitorMixer::trimIsHeardOnlyWhileTheBusListensPreFade()
{
    Send(P + 4, ::Word(GainToUWORD(-1536)));
    QCOMPARE(Word(0, cMonitorMixerDriver::PFL_TRIM_OFFSET), Coefficient(0));
    Send(InputMixer(), cInputMixer::PAFL_STATE + 3 * 10 + 0, Byte(1));
    QCOMPARE(Word(0, cMonitorMixerDriver::PFL_TRIM_OFFSET), Coefficient(-1536));
    // After-fade listening drops the trim.
    Send(*mRack->mCore->GetDCALevelsAndMutes(), P + 734, Byte(1));
    QCOMPARE(Word(0, cMonitorMixerDriver::PFL_TRIM_OFFSET), Coefficient(0));
    Send(*mRack->mCore->GetDCALevelsAndMutes(), P + 734, Byte(0));
    QCOMPARE(Word(0, cMonitorMixerDriver::PFL_TRIM_OFFSET), Coefficient(-1536));
    Send(InputMixer(), cInputMixer::PAFL_STATE + 3 * 10 + 0, Byte(0));
    QCOMPARE(Word(0, cMonitorMixerDriver::PFL_TRIM_OFFSET), Coefficient(0));
}

void tst_MonitorMixer::dimOnTalkbackDropsEveryTrimAndKeepsOffOff()
{
    Send(P + 4 + 1, ::Word(0));
    Send(P + 12, Byte(1));
    for (UBYTE bus = 0; bus < cMonitorMixer::NUMBER_OF_TRIMS; ++bus)
    {
        QCOMPARE(Word(bus, cMonitorMixerDriver::PFL_TRIM_OFFSET), Coefficient(0));
    }
    // The channel mapper's talkback state arrives through the link.
    Send(P + 13, Byte(1));
    for (UBYTE bus = 0; bus < cMonitorMixer::NUMBER_OF_TRIMS; ++bus)
    {
        QCOMPARE(Word(bus, cMonitorMixerDriver::PFL_TRIM_OFFSET), Coefficient(-5120));
    }
    // A trim of off, heard pre-fade on bus 1, is not wrapped into a loud one.
    Send(InputMixer(), cInputMixer::PAFL_STATE + 0 * 10 + 1, Byte(1));
    QCOMPARE(int(Mixer().GetEffectivePFLTrim(1)), int(sGainXFade::OFF));
    QCOMPARE(Word(1, cMonitorMixerDriver::PFL_TRIM_OFFSET), Coefficient(sGainXFade::OFF));
    Send(P + 13, Byte(0));
    QCOMPARE(Word(0, cMonitorMixerDriver::PFL_TRIM_OFFSET), Coefficient(0));
}

void tst_MonitorMixer::iemFlaggedSelectionOnBusZeroSwitchesTheFeeds()
{
    Send(P + 3, Byte(1));
    mRecorder->Subscribe(Mixer(), P + 1, false);
    mRecorder->Subscribe(Mixer(), P + 3, false);
    Send(InputMixer(), cInputMixer::IEM + 5, Byte(1));
    mRecorder->mReceived.clear();
    Send(InputMixer(), cInputMixer::PAFL_STATE + 5 * 10 + 0, Byte(1));
    QCOMPARE(mRecorder->Received(P + 1), QVector<QByteArray>{Byte(1)});
    QCOMPARE(mRecorder->Received(P + 3), QVector<QByteArray>{Byte(0)});
    QVERIFY(Mixer().GetWedgeMute());
    QVERIFY(!Mixer().GetIEMMute());
    QCOMPARE(Word(0, cMonitorMixerDriver::WEDGE_GAIN_OFFSET), ULONG(0));
    QCOMPARE(Word(0, cMonitorMixerDriver::IEM_GAIN_OFFSET), Coefficient(-6164));

    // A channel flagged as neither changes nothing; a later wedge selection
    // is the next thing the subscribers hear.
    mRecorder->mReceived.clear();
    Send(InputMixer(), cInputMixer::PAFL_STATE + 6 * 10 + 0, Byte(1));
    Send(InputMixer(), cInputMixer::WEDGE + 7, Byte(1));
    Send(InputMixer(), cInputMixer::PAFL_STATE + 7 * 10 + 0, Byte(1));
    QCOMPARE(mRecorder->Received(P + 1), QVector<QByteArray>{Byte(0)});
    QCOMPARE(mRecorder->Received(P + 3), QVector<QByteArray>{Byte(1)});
}

void tst_MonitorMixer::settingsSurviveARestart()
{
    Send(P + 0, ::Word(GainToUWORD(-300)));
    Send(P + 3, Byte(1));
    Send(P + 4 + 7, ::Word(GainToUWORD(-900)));
    Send(P + 12, Byte(1));
    Build();
    QCOMPARE(int(Mixer().GetWedgeGain()), -300);
    QVERIFY(Mixer().GetIEMMute());
    QCOMPARE(int(Mixer().GetPFLTrimSetting(7)), -900);
    QVERIFY(Mixer().GetDimPAFLOnTalkback());
    QVERIFY(!Mixer().GetTalkbackActive());
    QCOMPARE(Word(0, cMonitorMixerDriver::WEDGE_GAIN_OFFSET), Coefficient(-300 - 6164));
    QCOMPARE(Word(0, cMonitorMixerDriver::IEM_GAIN_OFFSET), ULONG(0));
}

CZ_TEST_GUILESS_MAIN(tst_MonitorMixer)
#include "tst_MonitorMixer.moc"
