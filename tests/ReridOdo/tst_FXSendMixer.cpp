#include "AES-Standards/Convert.h"
#include "Common/Qt/NonVolatileStorageManager.h"
#include "QZTCommon/MixerConfigurationSettings.h"
#include "QZTCommon/ReridOdo/ReridOdoSceneSafesOrRecallFilter.h"
#include "ReridOdo/Core/CoeffLookup.h"
#include "ReridOdo/Core/DCALevelsAndMutes.h"
#include "ReridOdo/Core/DSPM5637x.h"
#include "ReridOdo/Core/DSPManager.h"
#include "ReridOdo/Core/FXSendMixer.h"
#include "ReridOdo/Core/KRIdentification.h"
#include "ReridOdo/Core/FXSendMixerDriver.h"
#include "ReridOdo/Core/ReridOdoMIDIManager.h"
#include "ReridOdo/Core/USBDriverDSP.h"
#include "ReridOdo/Core/USBManager.h"
#include "TVNet/Core/SystemMethods.h"

#include "EqualiserTestTools.h"
#include "RackTestObjects.h"
#include "RouterFixture.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QTemporaryDir>
#include <memory>

namespace
{
// Makes an identification the rack's for one test.
struct sIdentificationScope
{
    explicit sIdentificationScope(cKRIdentification& identification) { gKRIdentification = &identification; }
    ~sIdentificationScope() { gKRIdentification = nullptr; }
};

ULONG Sd23(int gain)
{
    return COEFF_LOOKUP.GetCoeffSd23(SWORD(gain));
}
} // namespace

// "FX Send Mixer": the send masters' totals with their DCAs, their PAFL feeds,
// short sends, status and scene updates, as the FX DSPs' Y memory sees them.
class tst_FXSendMixer : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void sendInADCAWritesItsTotalAndADCAMuteSilencesIt();
    void totalBelowTheFloorWritesZero();
    void longSendStaysAtUnityWithSilentPAFLFeeds();
    void pflFeedsUnityEvenMutedAndAflFeedsTheTotal();
    void monitorMuteSilencesTheBusFeed();
    void paflSelectionIsMirroredAndRefusedOnTheSoloBus();
    void fadeMovesEveryFourthTick();
    void statusRoundTripsAndRecallInforms();
    void unreadableStatusesAreRefused_data();
    void unreadableStatusesAreRefused();
    void relativeUpdateMovesTrackedGainsOnly();
    void configurationChangeResetsEverySendSilently();
    void shortMessagesAreDropped_data();
    void shortMessagesAreDropped();
    void settingsSurviveARestart();
    void midiSetsWithoutEchoAndRefusesNumbersOutOfRange();

private:
    static constexpr UWORD P = 0x1000;
    static constexpr UWORD DCA_GAIN = P + cDCALevelsAndMutes::GAIN_INDEX;
    static constexpr UWORD DCA_MUTE = P + cDCALevelsAndMutes::MUTE_INDEX;
    static constexpr UWORD SEND_GAIN = P + cFXSendMixer::GAIN_INDEX;
    static constexpr UWORD SEND_MUTE = P + cFXSendMixer::MUTE_INDEX;
    static constexpr UWORD SEND_PAFL = P + cFXSendMixer::PAFL_INDEX;
    static constexpr UWORD SEND_PAFL_MIRROR = P + cFXSendMixer::PAFL_MIRROR_INDEX;
    static constexpr UWORD SEND_DCA = P + cFXSendMixer::DCA_INDEX;
    static constexpr UWORD MUTED_BY_DCA = P + cFXSendMixer::MUTED_BY_DCA_INDEX;
    static constexpr UWORD WEDGE = P + cFXSendMixer::WEDGE_INDEX;
    static constexpr long long IMAGE_SIZE = 1 << 16;

    static sMixerConfigurationSettings Configuration()
    {
        sMixerConfigurationSettings settings;
        settings.mNumberOfMonoGroups = 4;
        settings.mNumberOfMonoAuxes = 4;
        settings.mMainMixMode = MAIN_MIX_MODE_LR;
        settings.mMainsStereo = true;
        settings.mNumberOfPAFL = 3;
        return settings;
    }

    static UWORD GainWord(int gain) { return GainToUWORD(GAIN(gain)); }

    // A status with every send at the gain, in no DCA, unmuted.
    static QByteArray Status(int gain)
    {
        QByteArray status = Byte(1);
        for (int s = 0; s < cFXSendMixer::NUMBER_OF_SENDS; ++s)
        {
            status += Word(UWORD(GAIN(gain))) + QByteArray(3 + 32, '\0');
        }
        return status;
    }

    void Build();
    void Send(cNetObject& target, UWORD method, const QByteArray& data)
    {
        mView->Send(target, method, data);
        mRouter->DeliverPending();
    }
    void Send(UWORD method, const QByteArray& data) { Send(Mixer(), method, data); }
    cFXSendMixer& Mixer() const { return *mDriver->GetFXSendMixer(); }
    // The values written at a Y address of an FX DSP since the mark.
    QVector<ULONG> YWrites(int dspNumber, ULONG address) const;
    void Mark();
    QByteArray Reply(UWORD method, const QByteArray& data, UWORD replyMethod = M_REPLY_OK)
    {
        mView->mReceived.clear();
        Send(method, data);
        const QVector<QByteArray> replies = mView->Received(replyMethod);
        return replies.isEmpty() ? QByteArray("none") : replies.last();
    }

    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cUSBManager> mUSBManager;
    std::unique_ptr<cDSPManager> mDSPManager;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    sMixerConfigurationSettings mConfig;
    cReridOdoSceneSafesOrRecallFilter mSceneSafes;
    cReridOdoSceneSafesOrRecallFilter mStoreFilter;
    std::unique_ptr<cDCALevelsAndMutes> mDCA;
    std::unique_ptr<cFXSendMixerDriver> mDriver;
    std::unique_ptr<cMessageRecorder> mView;
    UWORD mMarks[cDSPManager::NUMBER_OF_DSPS] = {};
};

void tst_FXSendMixer::init()
{
    mDir = std::make_unique<QTemporaryDir>();
    mRouter = std::make_unique<cRouterFixture>();
    mTraces = std::make_unique<cTraceCapture>();
    mUSBManager = std::make_unique<cUSBManager>("/dev/tv_processing", "");
    mDSPManager = std::make_unique<cDSPManager>(mUSBManager.get());
    mConfig = Configuration();
    mSceneSafes = cReridOdoSceneSafesOrRecallFilter();
    mStoreFilter = cReridOdoSceneSafesOrRecallFilter();
    mView = std::make_unique<cMessageRecorder>("View");
    Build();
}

void tst_FXSendMixer::Build()
{
    mDriver.reset();
    mDCA.reset();
    mStorage.reset();
    mStorage = std::make_unique<cNonVolatileStorageManager>(mDir->filePath("sram.bin"), IMAGE_SIZE, false, true);
    mDCA = std::make_unique<cDCALevelsAndMutes>(*mStorage, mSceneSafes, mStoreFilter, mConfig);
    mDriver = std::make_unique<cFXSendMixerDriver>(*mStorage, mDCA.get(), mSceneSafes, mStoreFilter, mDSPManager.get(),
                                                   mConfig);
    mDCA->TellMixersOfSettings();
    mRouter->DeliverPending();
    mTraces->Clear();
    Mark();
}

void tst_FXSendMixer::cleanup()
{
    mDriver.reset();
    mDCA.reset();
    mView.reset();
    mStorage.reset();
    mDSPManager.reset();
    mUSBManager.reset();
    mTraces.reset();
    mRouter.reset();
    mDir.reset();
}

void tst_FXSendMixer::Mark()
{
    for (int n = 0; n < cDSPManager::NUMBER_OF_DSPS; ++n)
    {
        const cDSPM5637x* dsp = mDSPManager->GetFxDSP(UBYTE(n));
        mMarks[n] = dsp->GetDriver()->GetWriteIndex(dsp->GetRing());
    }
}

QVector<ULONG> tst_FXSendMixer::YWrites(int dspNumber, ULONG address) const
{
    const cDSPM5637x* dsp = mDSPManager->GetFxDSP(UBYTE(dspNumber));
    const cUSBDriverDSP& driver = *dsp->GetDriver();
    QVector<ULONG> values;
    for (int i = mMarks[dspNumber]; i != driver.GetWriteIndex(dsp->GetRing()); i = (i + 1) % cUSBDriverDSP::RING_SIZE)
    {
        const cUSBDriverDSP::sDSPCommand command = driver.GetCommand(dsp->GetRing(), UWORD(i));
        if (command.mCommand == (cDSPM5637x::Y_MEM_WRITE | address))
        {
            values.append(command.mValue);
        }
    }
    return values;
}

void tst_FXSendMixer::sendInADCAWritesItsTotalAndADCAMuteSilencesIt()
{
    cMessageRecorder other("Other");
    other.Subscribe(Mixer(), MUTED_BY_DCA, false);
    Send(SEND_GAIN, Word(GainWord(0)));
    Send(SEND_DCA + 16 * 3, Byte(1));
    Mark();
    Send(*mDCA, DCA_GAIN + 3, Word(GainWord(-2560)));
    QCOMPARE(YWrites(0, 0x600).last(), Sd23(-2560 - 9246));
    QCOMPARE(YWrites(0, 0x601).last(), Sd23(-2560 - 9246));
    QVERIFY(YWrites(0, 0x602).isEmpty());
    QCOMPARE(int(Mixer().CalculateTotalMainGain(0)), -2560);

    other.mReceived.clear();
    Mark();
    Send(*mDCA, DCA_MUTE + 3, Byte(1));
    QCOMPARE(other.Received(MUTED_BY_DCA), QVector<QByteArray>{Byte(1)});
    QCOMPARE(YWrites(0, 0x600).last(), ULONG(0));
    QVERIFY(Mixer().IsChannelMutedByDCA(0));
}

void tst_FXSendMixer::totalBelowTheFloorWritesZero()
{
    Send(SEND_GAIN + 3, Word(GainWord(-23521)));
    QCOMPARE(YWrites(1, 0x602).last(), Sd23(-23521 - 9246));
    Mark();
    Send(SEND_GAIN + 3, Word(GainWord(-23522)));
    QCOMPARE(YWrites(1, 0x602).last(), ULONG(0));
    QCOMPARE(YWrites(1, 0x603).last(), ULONG(0));
}

void tst_FXSendMixer::longSendStaysAtUnityWithSilentPAFLFeeds()
{
    Mixer().SetAFLMode(false, 0);
    Send(SEND_PAFL + 10 * 4, Byte(1));
    QCOMPARE(YWrites(2, 0x606).last(), Sd23(-6164));
    Mark();
    mDriver->TurnOnShortSend(4, false);
    QCOMPARE(YWrites(2, 0x600).last(), Sd23(-9246));
    QCOMPARE(YWrites(2, 0x606).last(), ULONG(0));
    QCOMPARE(YWrites(2, 0x616).last(), ULONG(0));
    Mark();
    Send(SEND_GAIN + 4, Word(GainWord(-1024)));
    Send(SEND_MUTE + 4, Byte(1));
    QCOMPARE(YWrites(2, 0x600), (QVector<ULONG>{Sd23(-9246), Sd23(-9246)}));
    // Short again: the total and the feed come back.
    Send(SEND_MUTE + 4, Byte(0));
    Mark();
    mDriver->TurnOnShortSend(4, true);
    QCOMPARE(YWrites(2, 0x600).last(), Sd23(-1024 - 9246));
    QCOMPARE(YWrites(2, 0x606).last(), Sd23(-6164));
}

void tst_FXSendMixer::pflFeedsUnityEvenMutedAndAflFeedsTheTotal()
{
    Send(SEND_GAIN + 1, Word(GainWord(-1536)));
    Send(SEND_PAFL + 10 * 1 + 1, Byte(1));
    // AFL, the default: the feed is the total.
    QCOMPARE(YWrites(0, 0x618).last(), Sd23(-1536 - 6164));
    Mark();
    Mixer().SetAFLMode(false, 1);
    Send(SEND_MUTE + 1, Byte(1));
    QCOMPARE(YWrites(0, 0x618).last(), Sd23(-6164));
    QCOMPARE(YWrites(0, 0x619).last(), Sd23(-6164));
    Mark();
    Mixer().SetAFLMode(true, 1);
    QCOMPARE(YWrites(0, 0x618).last(), ULONG(0));
}

void tst_FXSendMixer::monitorMuteSilencesTheBusFeed()
{
    Send(SEND_GAIN + 2, Word(GainWord(0)));
    Send(SEND_PAFL + 10 * 2, Byte(1));
    QCOMPARE(YWrites(1, 0x606).last(), Sd23(-6164));
    Mark();
    Mixer().MutePAFLBuss(true, 0);
    QCOMPARE(YWrites(1, 0x606).last(), ULONG(0));
    Mark();
    Mixer().MutePAFLBuss(false, 0);
    QCOMPARE(YWrites(1, 0x606).last(), Sd23(-6164));
}

void tst_FXSendMixer::paflSelectionIsMirroredAndRefusedOnTheSoloBus()
{
    cMessageRecorder other("Other");
    other.Subscribe(Mixer(), SEND_PAFL_MIRROR + 10 * 5 + 2, false);
    other.Subscribe(Mixer(), SEND_PAFL + 10 * 5 + 1, false);
    Send(SEND_PAFL + 10 * 5 + 2, Byte(1));
    QCOMPARE(other.Received(SEND_PAFL_MIRROR + 10 * 5 + 2), QVector<QByteArray>{Byte(1)});
    // Bus 2 has no DSP feed but counts for the indicator.
    QVERIFY(Mixer().GetGlobalPAFLActive(2));
    QVERIFY(Mixer().IsPAFLActive(5, 2));

    // Solo in place on bus 1 refuses a selection there and answers 0.
    Send(*mDCA, P + cDCALevelsAndMutes::SIP_BUS_INDEX, Byte(1));
    Send(*mDCA, P + cDCALevelsAndMutes::SIP_STATE_INDEX, Byte(1));
    Send(SEND_PAFL + 10 * 5 + 1, Byte(1));
    QVERIFY(!Mixer().GetSend(5).mPAFL[1]);
    QCOMPARE(other.Received(SEND_PAFL + 10 * 5 + 1), QVector<QByteArray>{Byte(0)});
}

void tst_FXSendMixer::fadeMovesEveryFourthTick()
{
    Send(SEND_GAIN + 6, Word(GainWord(0)));
    Send(SEND_GAIN + 6, Word(GainWord(-5120)) + Word(8));
    QVERIFY(Mixer().IsRampActive());
    const GAIN start = Mixer().GetSend(6).mGain.mCurrent;
    Mark();
    for (int i = 0; i < 3; ++i)
    {
        Mixer().ActionTick();
    }
    QVERIFY(YWrites(3, 0x600).isEmpty());
    Mixer().ActionTick();
    QCOMPARE(YWrites(3, 0x600).size(), 1);
    QVERIFY(Mixer().GetSend(6).mGain.mCurrent < start);
    for (int i = 0; i < 4 * 20 && Mixer().IsRampActive(); ++i)
    {
        Mixer().ActionTick();
    }
    QVERIFY(!Mixer().IsRampActive());
    QCOMPARE(int(Mixer().GetSend(6).mGain.mCurrent), -5120);
    QCOMPARE(YWrites(3, 0x600).last(), Sd23(-5120 - 9246));
}

void tst_FXSendMixer::statusRoundTripsAndRecallInforms()
{
    Send(SEND_GAIN + 0, Word(GainWord(-256)));
    Send(SEND_MUTE + 7, Byte(1));
    Send(WEDGE + 9, Byte(1));
    Send(SEND_DCA + 16 * 31 + 15, Byte(1));
    const QByteArray status = Reply(M_ALL_GET_CURRENT_STORE, QByteArray());
    QCOMPARE(status.size(), 593);
    QCOMPARE(int(status[0]), 1);
    QCOMPARE(WordAt(status, 1), UWORD(GAIN(-256)));
    QCOMPARE(int(status[3 + 37 * 7]), 1);
    QCOMPARE(int(status[4 + 37 * 9]), 1);
    QCOMPARE(int(status[6 + 37 * 15 + 31]), 1);

    Build();
    cMessageRecorder other("Other");
    other.Subscribe(Mixer(), SEND_MUTE + 7, false);
    other.Subscribe(Mixer(), MUTED_BY_DCA + 15, false);
    mRouter->DeliverPending();
    Send(M_ALL_SET_CURRENT_STORE, Status(-32767));
    other.mReceived.clear();
    Send(M_ALL_SET_CURRENT_STORE, status);
    QCOMPARE(Reply(M_ALL_GET_CURRENT_STORE, QByteArray()), status);
    QCOMPARE(other.Received(SEND_MUTE + 7), QVector<QByteArray>{Byte(1)});
    QCOMPARE(other.Received(MUTED_BY_DCA + 15), QVector<QByteArray>{Byte(0)});

    // A safed gain is kept by a guarded recall only.
    mSceneSafes.mFXSend[0].mGain = 1;
    Send(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, Status(-1024));
    QCOMPARE(int(Mixer().GetSend(0).mGain.mTarget), -256);
    QCOMPARE(int(Mixer().GetSend(1).mGain.mTarget), -1024);
}

void tst_FXSendMixer::unreadableStatusesAreRefused_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<QByteArray>("status");
    QTest::addColumn<QString>("trace");
    QTest::newRow("version 2") << int(M_ALL_SET_CURRENT_STORE) << Byte(2) + Status(-1024).mid(1)
                               << "Mismatched version numbers";
    QTest::newRow("truncated") << int(M_ALL_SET_CURRENT_STORE) << Status(-1024).left(300) << "short status";
    QTest::newRow("empty") << int(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED) << QByteArray() << "short status";
    QTest::newRow("absolute update, version 2")
        << int(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE) << Byte(2) + Status(-1024).mid(1) << "Mismatched version numbers";
    QTest::newRow("relative update, second block short")
        << int(M_ALL_RELATIVE_UPDATE_CURRENT_STORE) << Status(-1024) + Status(-512).left(10) << "short status";
}

void tst_FXSendMixer::unreadableStatusesAreRefused()
{
    QFETCH(int, method);
    QFETCH(QByteArray, status);
    QFETCH(QString, trace);
    Send(SEND_GAIN + 2, Word(GainWord(-768)));
    mView->mReceived.clear();
    Send(UWORD(method), status);
    QCOMPARE(mTraces->CountErrors(trace), 1);
    QCOMPARE(int(Mixer().GetSend(2).mGain.mTarget), -768);
    QCOMPARE(int(Mixer().GetSend(3).mGain.mTarget), int(cFXSendMixer::OFF));
    // An update that cannot read its scene says so instead of sending the live state.
    const bool update = method == M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE || method == M_ALL_RELATIVE_UPDATE_CURRENT_STORE;
    QCOMPARE(mView->Received(M_REPLY_FAIL).size(), update ? 1 : 0);
    QVERIFY(mView->Received(M_REPLY_OK).isEmpty());
}

void tst_FXSendMixer::relativeUpdateMovesTrackedGainsOnly()
{
    Send(M_ALL_SET_CURRENT_STORE, Status(-2560));
    Send(M_CURRENT_STORE_TRACKING_CHANGES, Byte(1));
    QCOMPARE(Reply(M_ALL_RELATIVE_UPDATE_CURRENT_STORE, Status(-2560) + Status(-2560), M_REPLY_FAIL), QByteArray());
    Send(SEND_GAIN + 4, Word(GainWord(-1024)));
    // Scene A at -10 dB, scene B at -4 dB: the tracked send moves by +6 dB from
    // its live level, the others take B.
    const QByteArray reply = Reply(M_ALL_RELATIVE_UPDATE_CURRENT_STORE, Status(-2560) + Status(-1024));
    QCOMPARE(reply.size(), 593);
    QCOMPARE(GAIN(WordAt(reply, 1 + 37 * 4)), GAIN(-1024 + 1536));
    QCOMPARE(GAIN(WordAt(reply, 1 + 37 * 5)), GAIN(-1024));
    // The absolute update gives the live level of the tracked send.
    const QByteArray absolute = Reply(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, Status(-2560));
    QCOMPARE(GAIN(WordAt(absolute, 1 + 37 * 4)), GAIN(-1024));
    QCOMPARE(GAIN(WordAt(absolute, 1 + 37 * 5)), GAIN(-2560));
    QVERIFY(Mixer().GetDirty());
}

void tst_FXSendMixer::configurationChangeResetsEverySendSilently()
{
    cMessageRecorder other("Other");
    other.Subscribe(Mixer(), SEND_GAIN + 8, false);
    mRouter->DeliverPending();
    Send(SEND_GAIN + 8, Word(GainWord(0)));
    Send(SEND_DCA + 16 * 2 + 8, Byte(1));
    other.mReceived.clear();
    Mark();
    mDriver->NewMixerConfiguration();
    mRouter->DeliverPending();
    QCOMPARE(int(Mixer().GetSend(8).mGain.mCurrent), int(cFXSendMixer::OFF));
    QVERIFY(!Mixer().AreAnyFXSendsInDCAGroup(2));
    QCOMPARE(YWrites(4, 0x600).last(), ULONG(0));
    Send(SEND_GAIN + 8, Word(GainWord(-256)));
    QCOMPARE(other.Received(SEND_GAIN + 8), QVector<QByteArray>{Word(GainWord(-256))});
}

void tst_FXSendMixer::shortMessagesAreDropped_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<QByteArray>("data");
    QTest::newRow("gain of one byte") << int(SEND_GAIN + 1) << Byte(0x80);
    QTest::newRow("empty mute") << int(SEND_MUTE + 1) << QByteArray();
    QTest::newRow("empty PAFL") << int(SEND_PAFL + 11) << QByteArray();
    QTest::newRow("empty DCA membership") << int(SEND_DCA + 1) << QByteArray();
    QTest::newRow("empty wedge") << int(WEDGE + 1) << QByteArray();
}

void tst_FXSendMixer::shortMessagesAreDropped()
{
    QFETCH(int, method);
    QFETCH(QByteArray, data);
    cMessageRecorder other("Other");
    other.Subscribe(Mixer(), UWORD(method), false);
    Send(UWORD(method), data);
    QCOMPARE(mTraces->CountErrors("Short parameter message dropped"), 1);
    QCOMPARE(int(Mixer().GetSend(1).mGain.mTarget), int(cFXSendMixer::OFF));
    QVERIFY(!Mixer().GetSend(1).mMute);
    QVERIFY(!Mixer().GetSend(1).mPAFL[1]);
    QVERIFY(other.mReceived.isEmpty());
}

void tst_FXSendMixer::settingsSurviveARestart()
{
    Send(SEND_GAIN + 10, Word(GainWord(-512)));
    Send(SEND_DCA + 16 * 6 + 10, Byte(1));
    Build();
    QCOMPARE(int(Mixer().GetSend(10).mGain.mCurrent), -512);
    QVERIFY(Mixer().AreAnyFXSendsInDCAGroup(6));
    // Until the DCA object tells its gains, a send in a DCA is off.
    Build();
    mDriver.reset();
    mDCA.reset();
    mStorage.reset();
    mStorage = std::make_unique<cNonVolatileStorageManager>(mDir->filePath("sram.bin"), IMAGE_SIZE, false, true);
    mDCA = std::make_unique<cDCALevelsAndMutes>(*mStorage, mSceneSafes, mStoreFilter, mConfig);
    Mark();
    mDriver = std::make_unique<cFXSendMixerDriver>(*mStorage, mDCA.get(), mSceneSafes, mStoreFilter, mDSPManager.get(),
                                                   mConfig);
    QCOMPARE(YWrites(5, 0x600).last(), ULONG(0));
}

void tst_FXSendMixer::midiSetsWithoutEchoAndRefusesNumbersOutOfRange()
{
    // The MIDI manager finds the FX sends' notes through the rack's configuration.
    cKRIdentification identification(nullptr, *mStorage);
    const sIdentificationScope scope(identification);
    sMixerConfigurationSettings withFXSends = Configuration();
    withFXSends.mNumberOfMonoFXSends = 4;
    QVERIFY(identification.SetMixerConfiguration(withFXSends));
    cReridOdoMIDIManager midi("MIDI Manager", nullptr, *mStorage);
    Mixer().SetMIDIManager(&midi);
    cMessageRecorder other("Other");
    other.Subscribe(Mixer(), SEND_GAIN + 2, false);
    other.Subscribe(Mixer(), SEND_DCA + 16 * 4 + 2, false);
    mRouter->DeliverPending();
    Mixer().MIDISetMainGain(2, GainWord(-1024));
    Mixer().MIDISetDCAGroupAssign(4, 2, true);
    mRouter->DeliverPending();
    QCOMPARE(other.Received(SEND_GAIN + 2), QVector<QByteArray>{Word(GainWord(-1024))});
    QCOMPARE(other.Received(SEND_DCA + 16 * 4 + 2), QVector<QByteArray>{Byte(1)});
    QVERIFY(midi.GetSentOffNode().isEmpty());
    // A change from the network is echoed: FX send 2 is note 2 on N+4 (the
    // fresh base channel is 11), muted velocity, then its note off.
    Send(SEND_MUTE + 2, Byte(1));
    QCOMPARE(midi.GetSentOffNode(), QByteArray::fromHex("9f027f0200"));
    Mixer().MIDISetMainGain(16, GainWord(0));
    Mixer().MIDISetMainMute(200, true);
    Mixer().MIDISetDCAGroupAssign(32, 0, true);
    Mixer().MIDIRequestMainGain(16);
    Mixer().MIDIRequestMainMute(16);
    QCOMPARE(mTraces->CountErrors("FX send 16 out of range"), 3);
    QCOMPARE(mTraces->CountErrors("FX send 200 out of range"), 1);
    QVERIFY(!Mixer().AreAnyFXSendsInDCAGroup(0));
    Mixer().SetMIDIManager(nullptr);
}

CZ_TEST_GUILESS_MAIN(tst_FXSendMixer)
#include "tst_FXSendMixer.moc"
