#include "Common/Qt/NonVolatileStorageManager.h"
#include "ReridOdo/Core/ChannelMapper.h"
#include "ReridOdo/Core/KRIdentification.h"
#include "ReridOdo/Core/RTAControlDriver.h"
#include "ReridOdo/Core/RTAControlNetObject.h"
#include "ReridOdo/Core/RTAMeterDataRaw.h"
#include "QZTCommon/ReridOdo/ReridOdoSceneSafesOrRecallFilter.h"
#include "TVNet/Core/SystemMethods.h"

#include "RackTestObjects.h"
#include "RouterFixture.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QTemporaryDir>
#include <cstring>
#include <memory>

namespace
{
using cRTA = cRTAControlNetObject;

QByteArray SourceRecord(int version, bool locked, int type, int number, bool override, int pafl)
{
    return Bytes({version, locked ? 1 : 0, type, number, override ? 1 : 0, pafl});
}

QByteArray ControlRecord(int version, UWORD attack, UWORD decay, UWORD peak, bool lfDamping)
{
    return Bytes(
        {version, attack >> 8, attack & 0xFF, decay >> 8, decay & 0xFF, peak >> 8, peak & 0xFF, lfDamping ? 1 : 0});
}

// A whole-object status that differs from the defaults in every part.
QByteArray FullStatus()
{
    return Bytes({0, 1, 0}) + SourceRecord(0, true, INPUT_CHANNEL, 6, false, 0) +
           SourceRecord(0, false, MAIN_CHANNEL, 0, true, 0) + ControlRecord(0, 300, 400, 500, true) +
           ControlRecord(0, 600, 700, 800, false);
}

sAudioSource Source(int type, int number)
{
    return sAudioSource(eAudioSourceType(type), UWORD(number));
}
} // namespace

class tst_RTAControl : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void freshImageLocksAnalyserOneToMainZero();
    void controlFactorsFollowWordsWithinLimits_data();
    void controlFactorsFollowWordsWithinLimits();
    void channelValidityFollowsConfiguration_data();
    void channelValidityFollowsConfiguration();
    void lockedToRightHalfOfStereoMainListensToNothing();
    void activePAFLOverridesAndReleasesSelectedChannel();
    void paflBeyondBusCountNeverOverrides();
    void rightInputOfStereoPairSelectsItsLeftInput();
    void linkedControlsWriteMasterAndMirror();
    void unknownMasterIsRefused();
    void storedUnknownMasterIsReplaced();
    void specificStatusSetsOneEffectiveRecord();
    void faultyStatusChangesNothing_data();
    void faultyStatusChangesNothing();
    void statusRoundTripsUnchanged();
    void absoluteUpdateUnderTrackingAnswersOnlyAfterChange();
    void suppressedEditorPassesStatusOnUnapplied();
    void recallFilterBlocksOnlyMethodFourteen();
    void shortMessagesAreRefused_data();
    void shortMessagesAreRefused();
    void subscribersGetCurrentValues();
    void writeToActiveChannelIsLogged();
    void clearRaisesFlagsAndNotifies();
    void resetRestoresDefaultsAndListensAgain();
    void channelChangeRestartsMeterFrames();
    void meterFramePublishesBothRecords();

private:
    static constexpr long long IMAGE_SIZE = 1 << 20;

    void CreateRTA();
    void Send(UWORD method, const QByteArray& data);
    QByteArray Status();
    cRTA* RTA() const { return mDriver->GetRTAControlNetObject(); }
    void SetPAFLBuses(UBYTE count);

    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cReridOdoSceneSafesOrRecallFilter> mFilter;
    std::unique_ptr<cChannelMapper> mMapper;
    std::unique_ptr<cRTAControlDriver> mDriver;
    std::unique_ptr<cMessageRecorder> mRecorder;
    void* mRTAPosition = nullptr;
};

void tst_RTAControl::init()
{
    mDir.reset(new QTemporaryDir());
    QVERIFY(mDir->isValid());
    mRouter.reset(new cRouterFixture());
    mTraces.reset(new cTraceCapture());
    mStorage.reset(new cNonVolatileStorageManager(mDir->filePath("sram.bin"), IMAGE_SIZE, false, false));
    gKRIdentification = new cKRIdentification(nullptr, *mStorage);
    mFilter.reset(new cReridOdoSceneSafesOrRecallFilter());
    mMapper.reset(new cChannelMapper(*mStorage, nullptr, nullptr, nullptr, *mFilter));
    mRecorder.reset(new cMessageRecorder("Recorder"));
    mRTAPosition = mStorage->GetAllocationPosition();
    CreateRTA();
}

void tst_RTAControl::cleanup()
{
    mDriver.reset();
    mRecorder.reset();
    mMapper.reset();
    mFilter.reset();
    delete gKRIdentification;
    gKRIdentification = nullptr;
    mStorage.reset();
    mTraces.reset();
    mRouter.reset();
    mDir.reset();
}

// Builds the driver on the object's own blocks, as a restart does.
void tst_RTAControl::CreateRTA()
{
    mDriver.reset();
    mStorage->SetAllocationPosition(mRTAPosition);
    mDriver.reset(new cRTAControlDriver("RTA Control Manager", mMapper.get(), *mStorage));
    mRouter->DeliverPending();
}

void tst_RTAControl::Send(UWORD method, const QByteArray& data)
{
    mRecorder->Send(*RTA(), method, data);
    mRouter->DeliverPending();
}

QByteArray tst_RTAControl::Status()
{
    cTVNetMessage message;
    RTA()->FillGetStatus(message);
    return QByteArray(reinterpret_cast<const char*>(message.GetData()), message.GetLength());
}

void tst_RTAControl::SetPAFLBuses(UBYTE count)
{
    sMixerConfigurationSettings settings = gKRIdentification->GetMixerConfiguration();
    settings.mNumberOfPAFL = count;
    QVERIFY(gKRIdentification->SetMixerConfiguration(settings));
    mDriver->NewMixerConfiguration();
}

void tst_RTAControl::freshImageLocksAnalyserOneToMainZero()
{
    QCOMPARE(RTA()->GetCurrentChannel(1), sChannelStripKey(MAIN_CHANNEL, 0));
    QCOMPARE(RTA()->GetCurrentChannel(0), sChannelStripKey());
    QVERIFY(!RTA()->GetControlsLinked());
    QCOMPARE(RTA()->GetControlsMaster(), cRTA::NO_RTA);
    QVERIFY(RTA()->GetChangedSinceStore());
    QVERIFY(!RTA()->GetSourceData(0).mChannelLocked);
    QCOMPARE(int(RTA()->GetSourceData(1).mPAFLNumber), 1);
    QCOMPARE(RTA()->GetControlData(0).mPeakAlpha, UWORD(2223));
    QCOMPARE(RTA()->GetControlData(1).mRMSAttackFactor, 0.12695506f);

    // The default mains are a stereo pair, so analyser 1 hears both halves.
    for (UBYTE j = 0; j < 4; ++j)
    {
        QCOMPARE(mMapper->GetRTAInputSource(j), Source(SOURCE_MUTED_CHANNEL, 0));
        QCOMPARE(mMapper->GetRTAInputSource(UBYTE(8 + j)), Source(SOURCE_MUTED_CHANNEL, 0));
        QCOMPARE(mMapper->GetRTAInputSource(UBYTE(4 + j)), Source(SOURCE_MAIN_OUT, 0));
        QCOMPARE(mMapper->GetRTAInputSource(UBYTE(12 + j)), Source(SOURCE_MAIN_OUT, 1));
    }

    // A second start on the same image keeps the stored block.
    Send(cRTA::M_RTA_PEAK_ALPHA_START, Word(3000));
    CreateRTA();
    QCOMPARE(RTA()->GetControlData(0).mPeakAlpha, UWORD(3000));
    QVERIFY(!RTA()->GetChangedSinceStore());
}

void tst_RTAControl::controlFactorsFollowWordsWithinLimits_data()
{
    QTest::addColumn<UWORD>("method");
    QTest::addColumn<UWORD>("word");
    QTest::addColumn<float>("factor");

    QTest::newRow("peak default") << cRTA::M_RTA_PEAK_ALPHA_START << UWORD(2223) << 0.033920806f;
    QTest::newRow("peak below range") << cRTA::M_RTA_PEAK_ALPHA_START << UWORD(100) << 0.004882887f;
    QTest::newRow("peak above range") << cRTA::M_RTA_PEAK_ALPHA_START << UWORD(60000) << 0.0629587248f;
    QTest::newRow("attack default") << cRTA::M_RTA_RMS_ATTACK_ALPHA_START << UWORD(8320) << 0.12695506f;
    QTest::newRow("attack above range") << cRTA::M_RTA_RMS_ATTACK_ALPHA_START << UWORD(20000) << 0.2500038147f;
    QTest::newRow("decay default") << cRTA::M_RTA_RMS_DECAY_ALPHA_START << UWORD(1152) << 0.017578393f;
    QTest::newRow("decay below range") << cRTA::M_RTA_RMS_DECAY_ALPHA_START << UWORD(1) << 0.0039063096f;
    QTest::newRow("decay above range") << cRTA::M_RTA_RMS_DECAY_ALPHA_START << UWORD(4000) << 0.0312504768f;
}

void tst_RTAControl::controlFactorsFollowWordsWithinLimits()
{
    QFETCH(UWORD, method);
    QFETCH(UWORD, word);
    QFETCH(float, factor);
    // Written to analyser 1, which keeps the word even where the factor is clamped.
    Send(UWORD(method + 1), Word(word));
    const sRTAControlData& control = RTA()->GetControlData(1);
    const UWORD stored = method == cRTA::M_RTA_PEAK_ALPHA_START         ? control.mPeakAlpha
                         : method == cRTA::M_RTA_RMS_ATTACK_ALPHA_START ? control.mRMSAttackAlpha
                                                                        : control.mRMSDecayAlpha;
    const float computed = method == cRTA::M_RTA_PEAK_ALPHA_START         ? control.mPeakFactor
                           : method == cRTA::M_RTA_RMS_ATTACK_ALPHA_START ? control.mRMSAttackFactor
                                                                          : control.mRMSDecayFactor;
    QCOMPARE(stored, word);
    QCOMPARE(computed, factor);
}

void tst_RTAControl::channelValidityFollowsConfiguration_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("number");
    QTest::addColumn<bool>("valid");

    QTest::newRow("none") << int(NO_CHANNEL) << 0 << false;
    QTest::newRow("mono input 5") << int(INPUT_CHANNEL) << 5 << true;
    QTest::newRow("last input") << int(INPUT_CHANNEL) << 127 << true;
    QTest::newRow("even input beyond the pairs") << int(INPUT_CHANNEL) << 128 << false;
    QTest::newRow("input 200") << int(INPUT_CHANNEL) << 200 << false;
    QTest::newRow("mono group 9") << int(MONO_GROUP_CHANNEL) << 9 << true;
    QTest::newRow("mono group 10") << int(MONO_GROUP_CHANNEL) << 10 << false;
    QTest::newRow("stereo group 0") << int(STEREO_GROUP_CHANNEL) << 0 << false;
    QTest::newRow("mono aux 0") << int(MONO_AUX_CHANNEL) << 0 << true;
    QTest::newRow("main 0") << int(MAIN_CHANNEL) << 0 << true;
    QTest::newRow("right half of stereo main") << int(MAIN_CHANNEL) << 1 << false;
    QTest::newRow("FX return 15") << int(FX_RETURN_CHANNEL) << 15 << true;
    QTest::newRow("FX return 16") << int(FX_RETURN_CHANNEL) << 16 << false;
    QTest::newRow("PAFL 0") << int(STEREO_PAFL_CHANNEL) << 0 << true;
    QTest::newRow("PAFL 1 with one bus") << int(STEREO_PAFL_CHANNEL) << 1 << false;
    QTest::newRow("DCA") << int(DCA_CHANNEL) << 0 << false;
    QTest::newRow("FX send") << int(MONO_FX_SEND_CHANNEL) << 0 << false;
}

void tst_RTAControl::channelValidityFollowsConfiguration()
{
    QFETCH(int, type);
    QFETCH(int, number);
    QFETCH(bool, valid);
    QCOMPARE(RTA()->CheckChannelValidity(sChannelStripKey(eChannelStripType(type), UBYTE(number))), valid);
}

void tst_RTAControl::lockedToRightHalfOfStereoMainListensToNothing()
{
    Send(cRTA::M_RTA_SOURCE_DATA_START + 1, SourceRecord(0, true, MAIN_CHANNEL, 1, true, 1));
    QCOMPARE(RTA()->GetCurrentChannel(1), sChannelStripKey());
    for (UBYTE j = 0; j < 4; ++j)
    {
        QCOMPARE(mMapper->GetRTAInputSource(UBYTE(4 + j)), Source(SOURCE_MUTED_CHANNEL, 0));
        QCOMPARE(mMapper->GetRTAInputSource(UBYTE(12 + j)), Source(SOURCE_MUTED_CHANNEL, 0));
    }
}

void tst_RTAControl::activePAFLOverridesAndReleasesSelectedChannel()
{
    SetPAFLBuses(2);
    mRecorder->Subscribe(*RTA(), cRTA::M_RTA_ACTIVE_CHANNEL_START, false);
    Send(cRTA::M_RTA_SOURCE_DATA_START, SourceRecord(0, false, MAIN_CHANNEL, 0, true, 1));
    Send(cRTA::M_RTA_LAST_CHANNEL_START, Bytes({INPUT_CHANNEL, 3}));
    QCOMPARE(RTA()->GetCurrentChannel(0), sChannelStripKey(INPUT_CHANNEL, 3));

    Send(cRTA::M_RTA_PAFL_ACTIVE_START + 1, Bytes({1}));
    QCOMPARE(RTA()->GetCurrentChannel(0), sChannelStripKey(STEREO_PAFL_CHANNEL, 1));
    QCOMPARE(mMapper->GetRTAInputSource(0), Source(SOURCE_PAFL_OUT, 2));
    QCOMPARE(mMapper->GetRTAInputSource(8), Source(SOURCE_PAFL_OUT, 3));
    QCOMPARE(mRecorder->Received(cRTA::M_RTA_ACTIVE_CHANNEL_START).last(), Bytes({STEREO_PAFL_CHANNEL, 1}));

    Send(cRTA::M_RTA_PAFL_ACTIVE_START + 1, Bytes({0}));
    QCOMPARE(RTA()->GetCurrentChannel(0), sChannelStripKey(INPUT_CHANNEL, 3));
    QCOMPARE(mMapper->GetRTAInputSource(0), Source(SOURCE_MIX_OUTS, 3));
    QCOMPARE(mRecorder->Received(cRTA::M_RTA_ACTIVE_CHANNEL_START).last(), Bytes({INPUT_CHANNEL, 3}));
}

void tst_RTAControl::paflBeyondBusCountNeverOverrides()
{
    Send(cRTA::M_RTA_SOURCE_DATA_START, SourceRecord(0, false, MAIN_CHANNEL, 0, true, 1));
    Send(cRTA::M_RTA_LAST_CHANNEL_START, Bytes({MONO_AUX_CHANNEL, 2}));
    Send(cRTA::M_RTA_PAFL_ACTIVE_START + 1, Bytes({1}));
    QCOMPARE(RTA()->GetCurrentChannel(0), sChannelStripKey(MONO_AUX_CHANNEL, 2));
    QCOMPARE(mMapper->GetRTAInputSource(3), Source(SOURCE_MONO_AUX_OUT, 2));
    QCOMPARE(mMapper->GetRTAInputSource(11), Source(SOURCE_MONO_AUX_OUT, 2));
}

void tst_RTAControl::rightInputOfStereoPairSelectsItsLeftInput()
{
    cTVNetMessage stereo(65);
    stereo.SetDataBufferUBYTE(1, 2);
    gKRIdentification->SetInputStereoConfiguration(stereo, false);
    mDriver->NewInputStereoConfiguration();
    mRecorder->Subscribe(*RTA(), cRTA::M_RTA_LAST_CHANNEL_ECHO_START, false);

    Send(cRTA::M_RTA_LAST_CHANNEL_START, Bytes({INPUT_CHANNEL, 5}));
    QCOMPARE(RTA()->GetCurrentChannel(0), sChannelStripKey(INPUT_CHANNEL, 4));
    QCOMPARE(mMapper->GetRTAInputSource(0), Source(SOURCE_MIX_OUTS, 4));
    QCOMPARE(mMapper->GetRTAInputSource(8), Source(SOURCE_MIX_OUTS, 5));
    QCOMPARE(mRecorder->Received(cRTA::M_RTA_LAST_CHANNEL_ECHO_START).last(), Bytes({INPUT_CHANNEL, 4}));
}

void tst_RTAControl::linkedControlsWriteMasterAndMirror()
{
    cMessageRecorder viewer("Viewer");
    viewer.Subscribe(*RTA(), cRTA::M_RTA_PEAK_ALPHA_START + 1, false);
    mRecorder->Subscribe(*RTA(), cRTA::M_RTA_PEAK_ALPHA_START, false);
    mRecorder->Subscribe(*RTA(), cRTA::M_RTA_PEAK_ALPHA_START + 1, false);
    mRouter->DeliverPending();
    Send(cRTA::M_RTA_CONTROLS_LINKED, Bytes({1, 0}));
    mRecorder->mReceived.clear();
    viewer.mReceived.clear();

    Send(cRTA::M_RTA_PEAK_ALPHA_START + 1, Word(3000));
    QCOMPARE(RTA()->GetControlData(0).mPeakAlpha, UWORD(3000));
    QCOMPARE(RTA()->GetControlData(1).mPeakAlpha, UWORD(2223));
    // Passed on to the others, the sender skipped; the master's parameter sent to all.
    QCOMPARE(viewer.Received(cRTA::M_RTA_PEAK_ALPHA_START + 1), QVector<QByteArray>{Word(3000)});
    QVERIFY(mRecorder->Received(cRTA::M_RTA_PEAK_ALPHA_START + 1).isEmpty());
    QCOMPARE(mRecorder->Received(cRTA::M_RTA_PEAK_ALPHA_START), QVector<QByteArray>{Word(3000)});

    // While the editor mirrors a console each analyser has its own record.
    mDriver->SetEditorSuppressionActive(true);
    mRouter->DeliverPending();
    QCOMPARE(mRecorder->Received(cRTA::M_RTA_PEAK_ALPHA_START + 1).last(), Word(2223));
}

void tst_RTAControl::unknownMasterIsRefused()
{
    Send(cRTA::M_RTA_CONTROLS_LINKED, Bytes({1, 7}));
    QVERIFY(!RTA()->GetControlsLinked());
    QCOMPARE(RTA()->GetControlsMaster(), cRTA::NO_RTA);
    QCOMPARE(mTraces->CountErrors("RTA controls master out of range: 7"), 1);
}

void tst_RTAControl::storedUnknownMasterIsReplaced()
{
    Send(cRTA::M_RTA_CONTROLS_LINKED, Bytes({1, 1}));
    mDriver.reset();
    // Sentinel word, linked byte, then the master.
    static_cast<UBYTE*>(mRTAPosition)[3] = 9;
    CreateRTA();
    QCOMPARE(mTraces->CountErrors("Stored RTA controls master out of range: 9"), 1);
    QCOMPARE(RTA()->GetControlsMaster(), cRTA::NO_RTA);
    QCOMPARE(RTA()->GetControlRTANumber(0), UBYTE(0));
    QCOMPARE(RTA()->GetControlRTANumber(1), UBYTE(1));
}

void tst_RTAControl::specificStatusSetsOneEffectiveRecord()
{
    Send(cRTA::M_RTA_SET_STATUS_SPECIFIC, Bytes({0, 1, 0}) + ControlRecord(0, 300, 400, 500, true));
    QCOMPARE(RTA()->GetControlData(1).mRMSAttackAlpha, UWORD(300));
    QCOMPARE(RTA()->GetControlData(1).mRMSDecayAlpha, UWORD(400));
    QCOMPARE(RTA()->GetControlData(1).mPeakAlpha, UWORD(500));
    QVERIFY(RTA()->GetControlData(1).mLFDamping);
    QCOMPARE(RTA()->GetControlData(0).mPeakAlpha, UWORD(2223));

    mRecorder->mReceived.clear();
    Send(cRTA::M_RTA_GET_STATUS_SPECIFIC, Bytes({0, 1}));
    QCOMPARE(mRecorder->Received(M_REPLY_OK), QVector<QByteArray>{Bytes({0}) + ControlRecord(0, 300, 400, 500, true)});
}

void tst_RTAControl::faultyStatusChangesNothing_data()
{
    QTest::addColumn<QByteArray>("status");
    QTest::addColumn<QString>("trace");

    QByteArray status = FullStatus();
    status[0] = 1;
    QTest::newRow("status version") << status << "RTA Control version mismatch: 1";
    status = FullStatus();
    status[9] = 1;
    QTest::newRow("second source version") << status << "Unhandled RTASourceData Version: 1";
    status = FullStatus();
    status[23] = 2;
    QTest::newRow("second control version") << status << "Unhandled RTAControlData Version: 2";
    status = FullStatus();
    status[2] = 9;
    QTest::newRow("unknown master") << status << "RTA controls master out of range: 9";
    QTest::newRow("short") << FullStatus().left(20) << "Short message";
}

void tst_RTAControl::faultyStatusChangesNothing()
{
    QFETCH(QByteArray, status);
    QFETCH(QString, trace);
    const QByteArray before = Status();
    mRecorder->Subscribe(*RTA(), cRTA::M_RTA_CONTROLS_LINKED, false);
    mRouter->DeliverPending();

    Send(M_ALL_SET_CURRENT_STORE, status);
    QCOMPARE(Status(), before);
    QCOMPARE(mTraces->CountErrors(trace), 1);
    QVERIFY(mRecorder->Received(cRTA::M_RTA_CONTROLS_LINKED).isEmpty());
}

void tst_RTAControl::statusRoundTripsUnchanged()
{
    mRecorder->Subscribe(*RTA(), cRTA::M_RTA_CONTROLS_LINKED, false);
    mRouter->DeliverPending();
    Send(M_ALL_SET_CURRENT_STORE, FullStatus());
    QCOMPARE(mRecorder->Received(cRTA::M_RTA_CONTROLS_LINKED), QVector<QByteArray>{Bytes({1, 0})});
    QCOMPARE(RTA()->GetCurrentChannel(0), sChannelStripKey(INPUT_CHANNEL, 6));

    Send(M_ALL_GET_CURRENT_STORE, QByteArray());
    QCOMPARE(mRecorder->Received(M_REPLY_OK), QVector<QByteArray>{FullStatus()});
}

void tst_RTAControl::absoluteUpdateUnderTrackingAnswersOnlyAfterChange()
{
    Send(M_CURRENT_STORE_TRACKING_CHANGES, Bytes({1}));
    Send(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, QByteArray());
    QCOMPARE(mRecorder->Received(M_REPLY_FAIL), QVector<QByteArray>{QByteArray()});
    QVERIFY(mRecorder->Received(M_REPLY_OK).isEmpty());

    Send(cRTA::M_RTA_LF_DAMPING_START, Bytes({1}));
    Send(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, QByteArray());
    QCOMPARE(mRecorder->Received(M_REPLY_OK).size(), 1);
    QCOMPARE(mRecorder->Received(M_REPLY_OK).first().size(), int(cRTA::FULL_STATUS_LENGTH));
}

void tst_RTAControl::suppressedEditorPassesStatusOnUnapplied()
{
    const QByteArray before = Status();
    mRecorder->Subscribe(*RTA(), cRTA::M_RTA_STATUS, false);
    mRouter->DeliverPending();
    mDriver->SetEditorSuppressionActive(true);
    QVERIFY(mDriver->GetEditorSuppressionActive());

    Send(M_ALL_SET_CURRENT_STORE, FullStatus());
    QCOMPARE(Status(), before);
    QCOMPARE(mRecorder->Received(cRTA::M_RTA_STATUS), QVector<QByteArray>{FullStatus()});
    // The channel stays frozen even when the status is applied directly.
    Send(cRTA::M_RTA_STATUS, FullStatus());
    QCOMPARE(Status(), FullStatus());
    QCOMPARE(RTA()->GetCurrentChannel(0), sChannelStripKey());
}

void tst_RTAControl::recallFilterBlocksOnlyMethodFourteen()
{
    const QByteArray before = Status();
    mDriver->SetRecallFilter(true);
    Send(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, FullStatus());
    QCOMPARE(Status(), before);
    Send(M_ALL_SET_CURRENT_STORE, FullStatus());
    QCOMPARE(Status(), FullStatus());
}

void tst_RTAControl::shortMessagesAreRefused_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<QByteArray>("data");

    QTest::newRow("source") << int(cRTA::M_RTA_SOURCE_DATA_START) << Bytes({0, 1, 1});
    QTest::newRow("last channel") << int(cRTA::M_RTA_LAST_CHANNEL_START) << Bytes({1});
    QTest::newRow("linked") << int(cRTA::M_RTA_CONTROLS_LINKED) << Bytes({1});
    QTest::newRow("peak") << int(cRTA::M_RTA_PEAK_ALPHA_START) << Bytes({1});
    QTest::newRow("LF damping") << int(cRTA::M_RTA_LF_DAMPING_START) << QByteArray();
    QTest::newRow("active channel") << int(cRTA::M_RTA_SET_ACTIVE_CHANNEL_START) << Bytes({8});
    QTest::newRow("specific status") << int(cRTA::M_RTA_SET_STATUS_SPECIFIC) << Bytes({0, 1, 0, 1});
    QTest::newRow("tracking") << int(M_CURRENT_STORE_TRACKING_CHANGES) << QByteArray();
}

void tst_RTAControl::shortMessagesAreRefused()
{
    QFETCH(int, method);
    QFETCH(QByteArray, data);
    const QByteArray before = Status();
    const sChannelStripKey current = RTA()->GetCurrentChannel(0);
    Send(UWORD(method), data);
    QCOMPARE(Status(), before);
    QCOMPARE(RTA()->GetCurrentChannel(0), current);
    QCOMPARE(mTraces->CountErrors("Short message"), 1);
}

void tst_RTAControl::subscribersGetCurrentValues()
{
    mRecorder->Subscribe(*RTA(), cRTA::M_RTA_SOURCE_DATA_START + 1);
    mRecorder->Subscribe(*RTA(), cRTA::M_RTA_ACTIVE_CHANNEL_START + 1);
    mRecorder->Subscribe(*RTA(), cRTA::M_RTA_CONTROLS_LINKED);
    mRecorder->Subscribe(*RTA(), cRTA::M_RTA_RMS_DECAY_ALPHA_START);
    mRecorder->Subscribe(*RTA(), cRTA::M_RTA_LF_DAMPING_START + 1);
    mRecorder->Subscribe(*RTA(), cRTA::M_RTA_STATUS);
    mRecorder->Subscribe(*RTA(), cRTA::M_RTA_LAST_CHANNEL_START);
    mRouter->DeliverPending();
    QCOMPARE(mRecorder->Received(cRTA::M_RTA_SOURCE_DATA_START + 1),
             QVector<QByteArray>{SourceRecord(0, true, MAIN_CHANNEL, 0, true, 1)});
    QCOMPARE(mRecorder->Received(cRTA::M_RTA_ACTIVE_CHANNEL_START + 1), QVector<QByteArray>{Bytes({MAIN_CHANNEL, 0})});
    QCOMPARE(mRecorder->Received(cRTA::M_RTA_CONTROLS_LINKED), QVector<QByteArray>{Bytes({0, 255})});
    QCOMPARE(mRecorder->Received(cRTA::M_RTA_RMS_DECAY_ALPHA_START), QVector<QByteArray>{Word(1152)});
    QCOMPARE(mRecorder->Received(cRTA::M_RTA_LF_DAMPING_START + 1), QVector<QByteArray>{Bytes({0})});
    QCOMPARE(mRecorder->Received(cRTA::M_RTA_STATUS).size(), 1);
    QCOMPARE(mRecorder->Received(cRTA::M_RTA_STATUS).first(), Status());
    QVERIFY(mRecorder->Received(cRTA::M_RTA_LAST_CHANNEL_START).isEmpty());
    QCOMPARE(mTraces->CountErrors("UNO M_RTA_LAST_CHANNEL_START called for RTANumber: 0"), 1);
}

void tst_RTAControl::writeToActiveChannelIsLogged()
{
    Send(cRTA::M_RTA_ACTIVE_CHANNEL_START + 1, Bytes({INPUT_CHANNEL, 2}));
    QCOMPARE(mTraces->CountErrors("EPM M_RTA_ACTIVE_CHANNEL_START called for RTANumber: 1"), 1);
    QCOMPARE(RTA()->GetCurrentChannel(1), sChannelStripKey(MAIN_CHANNEL, 0));
}

void tst_RTAControl::clearRaisesFlagsAndNotifies()
{
    mRecorder->Subscribe(*RTA(), cRTA::M_RTA_DATA_RESET_START, false);
    mRecorder->Subscribe(*RTA(), cRTA::M_RTA_DATA_RESET_START + 1, false);
    mRouter->DeliverPending();
    Send(cRTA::M_RTA_CONTROL_RESET + 1, Bytes({1}));
    QVERIFY(RTA()->GetFrameFlags(1).mClear);
    QVERIFY(RTA()->GetFrameFlags(1).mClearSonogram);
    QVERIFY(!RTA()->GetFrameFlags(0).mClear);
    QCOMPARE(mRecorder->Received(cRTA::M_RTA_DATA_RESET_START + 1), QVector<QByteArray>{Bytes({1})});

    Send(cRTA::M_RTA_CONTROL_RESET_ALL, Bytes({1}));
    QVERIFY(RTA()->GetFrameFlags(0).mClearSonogram);
    QCOMPARE(mRecorder->Received(cRTA::M_RTA_DATA_RESET_START), QVector<QByteArray>{Bytes({1})});
}

void tst_RTAControl::resetRestoresDefaultsAndListensAgain()
{
    const QByteArray defaults = Status();
    Send(M_ALL_SET_CURRENT_STORE, FullStatus());
    Send(cRTA::M_RTA_LAST_CHANNEL_START + 1, Bytes({INPUT_CHANNEL, 1}));
    mRecorder->Subscribe(*RTA(), cRTA::M_RTA_CONTROLS_LINKED, false);
    mRecorder->Subscribe(*RTA(), cRTA::M_RTA_ACTIVE_CHANNEL_START + 1, false);
    mRouter->DeliverPending();

    Send(M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, QByteArray());
    QCOMPARE(Status(), defaults);
    QCOMPARE(RTA()->GetLastChannel(1), sChannelStripKey());
    QCOMPARE(mRecorder->Received(cRTA::M_RTA_CONTROLS_LINKED), QVector<QByteArray>{Bytes({0, 255})});
    QCOMPARE(mRecorder->Received(cRTA::M_RTA_ACTIVE_CHANNEL_START + 1).last(), Bytes({MAIN_CHANNEL, 0}));
}

void tst_RTAControl::channelChangeRestartsMeterFrames()
{
    cRTA* rta = RTA();
    QCOMPARE(int(rta->GetFrameFlags(1).mCountdown), int(sRTAMeterFrameFlags::METER_FRAME_RESET_COUNT));
    QVERIFY(!rta->CalculateCurrentChannel(1, false));
    Send(cRTA::M_RTA_LAST_CHANNEL_START, Bytes({MONO_GROUP_CHANNEL, 2}));
    QVERIFY(rta->GetFrameFlags(0).mChangePending);
    QCOMPARE(int(rta->GetFrameFlags(0).mCountdown), int(sRTAMeterFrameFlags::METER_FRAME_RESET_COUNT));
    QVERIFY(rta->CalculateCurrentChannel(0, true));
}

void tst_RTAControl::meterFramePublishesBothRecords()
{
    mRecorder->Subscribe(*RTA(), cRTA::M_RTA_METER_DATA, false);
    mRecorder->Subscribe(*RTA(), cRTA::M_RTA_SONOGRAM_DATA, false);
    mRouter->DeliverPending();
    Send(cRTA::M_RTA_LAST_CHANNEL_START, Bytes({MONO_GROUP_CHANNEL, 2}));

    sRTAMeterDataRaw records[cRTA::NUMBER_OF_RTAS];
    for (sRTAMeterDataRaw& record : records)
    {
        std::fill(std::begin(record.mLevels), std::end(record.mLevels), GAIN(-32767));
    }
    mDriver->GetRTAMeterDataProcessor()->ProcessRTAMeterData(records);
    mRouter->DeliverPending();
    const QVector<QByteArray> meters = mRecorder->Received(cRTA::M_RTA_METER_DATA);
    QCOMPARE(meters.size(), 1);
    QCOMPARE(meters.first().size(), 747);
    QCOMPARE(meters.first().left(5), Bytes({0, MONO_GROUP_CHANNEL, 2, MAIN_CHANNEL, 0}));
    QCOMPARE(mRecorder->Received(cRTA::M_RTA_SONOGRAM_DATA).size(), 1);
    QCOMPARE(mRecorder->Received(cRTA::M_RTA_SONOGRAM_DATA).first().size(), 249);
}

CZ_TEST_GUILESS_MAIN(tst_RTAControl)
#include "tst_RTAControl.moc"
