#include "Surface/Core/ChannelListener.h"
#include "Surface/Core/MCAActivationManager.h"
#include "Surface/Core/StripDCAChannel.h"
#include "Surface/Core/SurfaceChannels.h"

#include "SurfaceStripsFixture.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QTemporaryDir>
#include <memory>

class tst_StripDCAChannel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void forcedOnMixTurnsTheDCAIntoAnMCAAndSendsGainChanges();
    void allowedNeedsTheDCAsOwnFlag();
    void groupSelectionKeepsTheDCAUntilAnAuxIsSelected();
    void mcaRefusesMuteAndPAFLAndIgnoresTheDCALevel();
    void mcaDeltaStaysWithinTheGainWord_data();
    void mcaDeltaStaysWithinTheGainWord();
    void mixLEDFlashes25OfEvery51Ticks();
    void activationSurvivesARestartOnTheSameImage();
    void statusRoundTripsAndRefusesBadOnes_data();
    void statusRoundTripsAndRefusesBadOnes();
    void flagOnWhileNotAllowedAnnouncesTheNotice();
    void allowedFalseClearsAForcedState();

private:
    static constexpr UWORD MANAGER_MCA_MODE_1 = 0x1000;
    static constexpr UWORD MANAGER_ALLOWED = 0x1018;
    static constexpr UWORD MANAGER_FORCED = 0x1019;
    static constexpr UWORD MANAGER_STATE = 0x101A;
    static constexpr UWORD MANAGER_NOTICE = 0x101B;
    static constexpr UWORD DELTA_OF_DCA_1 = 0x1000;

    static sMixerConfigurationSettings SmallMixer()
    {
        sMixerConfigurationSettings mixer;
        mixer.mNumberOfMonoAuxes = 2;
        mixer.mNumberOfMonoGroups = 2;
        mixer.mMainMixMode = MAIN_MIX_MODE_LR;
        mixer.mNumberOfPAFL = 1;
        return mixer;
    }

    static QByteArray Status(int version, const QVector<int>& flaggedDCAs, int state, int length = 26)
    {
        QByteArray status(length, 0);
        status[0] = char(version);
        for (int dca : flaggedDCAs)
        {
            status[1 + dca] = 1;
        }
        if (length > 25)
        {
            status[25] = char(state);
        }
        return status;
    }

    void Start();
    void SetOnManager(UWORD method, const QByteArray& data);
    cStripDCAChannel* DCA(int number) const;
    cChannelListener* ShowOnFirstPosition(cChannelStripControl* strip);

    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cSurfaceStripsFixture> mSurface;
    std::unique_ptr<cTestControl> mPeer;
};

void tst_StripDCAChannel::init()
{
    mDir = std::make_unique<QTemporaryDir>();
    QVERIFY(mDir->isValid());
    mTraces = std::make_unique<cTraceCapture>();
    Start();
}

void tst_StripDCAChannel::cleanup()
{
    mPeer.reset();
    mSurface.reset();
    mTraces.reset();
    mDir.reset();
}

void tst_StripDCAChannel::Start()
{
    mPeer.reset();
    mSurface.reset();
    mSurface = std::make_unique<cSurfaceStripsFixture>(mDir->filePath("sram.bin"), SmallMixer(), std::vector<int>{});
    QVERIFY(mSurface->Settle());
    mPeer = std::make_unique<cTestControl>("Touch Screen Peer", 0x40);
}

void tst_StripDCAChannel::SetOnManager(UWORD method, const QByteArray& data)
{
    mPeer->Send(*mSurface->mMCAActivation, method, data);
    QVERIFY(mSurface->Settle());
}

cStripDCAChannel* tst_StripDCAChannel::DCA(int number) const
{
    return dynamic_cast<cStripDCAChannel*>(mSurface->Channels()->GetChannel(DCA_CHANNEL, UBYTE(number)));
}

cChannelListener* tst_StripDCAChannel::ShowOnFirstPosition(cChannelStripControl* strip)
{
    cChannelListener* listener = mSurface->Bank(BANK_LEFT)->GetListener(0);
    strip->Connect(listener);
    return listener;
}

void tst_StripDCAChannel::forcedOnMixTurnsTheDCAIntoAnMCAAndSendsGainChanges()
{
    cStripDCAChannel* dca = DCA(0);
    QVERIFY(dca);
    QCOMPARE(QString(dca->GetName()), QString("Surface Strip, DCA Group 01"));
    cChannelListener* listener = ShowOnFirstPosition(dca);
    mSurface->Channels()->SelectMixChannel(MONO_AUX_CHANNEL, 0, 0);
    QVERIFY(!dca->IsMCAActive());
    QCOMPARE(listener->GetTop1Text(), std::string("DCA"));

    SetOnManager(MANAGER_STATE, Bytes({2}));
    QVERIFY(dca->IsMCAActive());
    QCOMPARE(listener->GetTop1Text(), std::string("MCA"));
    QCOMPARE(mSurface->Bank(BANK_LEFT)->GetFaderPosition(0), UWORD(127));

    auto* deltas = dynamic_cast<cTestControl*>(gRegistryRouter->FindLocalObject("MCA Delta Manager"));
    QVERIFY(deltas);
    listener->SurfaceFader(0x8600);
    QVERIFY(mSurface->Settle());
    QCOMPARE(deltas->Last(DELTA_OF_DCA_1), Bytes({4, 0, 0x86, 0x00}));
    listener->SurfaceFader(0x8000);
    QVERIFY(mSurface->Settle());
    QCOMPARE(deltas->Last(DELTA_OF_DCA_1), Bytes({4, 0, 0x7A, 0x00}));
    QCOMPARE(deltas->Received(DELTA_OF_DCA_1).size(), 2);

    // A newer status layout is refused and changes nothing.
    SetOnManager(M_ALL_SET_CURRENT_STORE, Status(2, {}, 0));
    QCOMPARE(mTraces->CountErrors("Invalid version number: 2"), 1);
    QCOMPARE(mSurface->mMCAActivation->GetActivationState(), MCA_ACTIVATION_FORCED_ON_MIX);
    QVERIFY(dca->IsMCAActive());

    // Leaving forced mode makes the strip a DCA again, showing the DCA level.
    SetOnManager(MANAGER_FORCED, Bytes({0}));
    QVERIFY(!dca->IsMCAActive());
    QCOMPARE(listener->GetTop1Text(), std::string("DCA"));
}

void tst_StripDCAChannel::allowedNeedsTheDCAsOwnFlag()
{
    mSurface->Channels()->SelectMixChannel(MONO_AUX_CHANNEL, 1, 1);
    SetOnManager(MANAGER_ALLOWED, Bytes({1}));
    QCOMPARE(mSurface->mMCAActivation->GetActivationState(), MCA_ACTIVATION_ALLOWED);
    QVERIFY(!DCA(0)->IsMCAActive());
    QVERIFY(!DCA(1)->IsMCAActive());

    SetOnManager(UWORD(MANAGER_MCA_MODE_1 + 1), Bytes({1}));
    QVERIFY(!DCA(0)->IsMCAActive());
    QVERIFY(DCA(1)->IsMCAActive());
    QCOMPARE(DCA(1)->GetMCALevel(), cStripDCAChannel::MCA_ZERO);
}

void tst_StripDCAChannel::groupSelectionKeepsTheDCAUntilAnAuxIsSelected()
{
    SetOnManager(MANAGER_FORCED, Bytes({1}));
    mSurface->Channels()->SelectMixChannel(MONO_GROUP_CHANNEL, 0, 0);
    QVERIFY(!DCA(0)->IsMCAActive());
    QCOMPARE(QString(DCA(0)->GetBottomText()), QString());

    cChannelListener* listener = ShowOnFirstPosition(DCA(0));
    mSurface->Channels()->SelectMixChannel(MONO_AUX_CHANNEL, 1, 1);
    QVERIFY(DCA(0)->IsMCAActive());
    QCOMPARE(listener->GetTop1Text(), std::string("MCA"));
    QCOMPARE(mSurface->Bank(BANK_LEFT)->GetFaderPosition(0), UWORD(127));
    // The aux's name is still empty, so is the text under the MCA.
    QCOMPARE(QString(DCA(0)->GetBottomText()),
             QString(mSurface->Channels()->GetChannel(MONO_AUX_CHANNEL, 1)->GetChannelName()).left(4));

    // Every new selection restarts the trim at 0 dB.
    listener->SurfaceFader(0x7000);
    QCOMPARE(DCA(0)->GetMCALevel(), UWORD(0x7000));
    mSurface->Channels()->SelectMixChannel(MONO_AUX_CHANNEL, 0, 0);
    QCOMPARE(DCA(0)->GetMCALevel(), cStripDCAChannel::MCA_ZERO);
}

void tst_StripDCAChannel::mcaRefusesMuteAndPAFLAndIgnoresTheDCALevel()
{
    cStripDCAChannel* dca = DCA(0);
    ShowOnFirstPosition(dca);
    mSurface->Channels()->SelectMixChannel(MONO_AUX_CHANNEL, 0, 0);
    SetOnManager(MANAGER_STATE, Bytes({2}));
    cTestControl* levels = mSurface->Control("DCA Levels and Mutes");

    cChannelListener* listener = mSurface->Bank(BANK_LEFT)->GetListener(0);
    listener->SurfaceMute(true);
    listener->SurfacePAFL(true);
    QVERIFY(mSurface->Settle());
    QVERIFY(!dca->IsMuted());
    QVERIFY(!dca->GetPAFL());
    QVERIFY(levels->Received(0x1020).isEmpty());

    // The DCA level from the rack is kept but leaves the MCA fader where it is.
    levels->Press(0x1000, Bytes({0x70, 0x00}));
    QVERIFY(mSurface->Settle());
    QCOMPARE(dca->GetMainGain(), UWORD(0x7000));
    QCOMPARE(mSurface->Bank(BANK_LEFT)->GetFaderPosition(0), UWORD(127));
}

void tst_StripDCAChannel::mcaDeltaStaysWithinTheGainWord_data()
{
    QTest::addColumn<int>("previous");
    QTest::addColumn<int>("next");
    QTest::addColumn<int>("delta");
    QTest::newRow("6 dB up") << 0x8000 << 0x8600 << 0x8600;
    QTest::newRow("6 dB down") << 0x8600 << 0x8000 << 0x7A00;
    QTest::newRow("no move") << 0x8000 << 0x8000 << 0x8000;
    // +10 dB to -Inf would wrap round to about +118 dB.
    QTest::newRow("+10 dB to -Inf") << 0x8A00 << 0x0000 << 0x0000;
    QTest::newRow("-Inf to +10 dB") << 0x0000 << 0x8A00 << 0xFFFF;
    QTest::newRow("-Inf to -Inf") << 0x0000 << 0x0000 << 0x8000;
}

void tst_StripDCAChannel::mcaDeltaStaysWithinTheGainWord()
{
    QFETCH(int, previous);
    QFETCH(int, next);
    QFETCH(int, delta);
    QCOMPARE(cStripDCAChannel::MCADelta(UWORD(previous), UWORD(next)), UWORD(delta));
}

void tst_StripDCAChannel::mixLEDFlashes25OfEvery51Ticks()
{
    cStripDCAChannel* dca = DCA(0);
    mPeer->Subscribe(*dca, cChannelStripControl::P_MIX_LED, false);
    QVERIFY(mSurface->Settle());
    dca->SetMixFlashing(true);
    QVERIFY(mSurface->Settle());
    int lit = 0;
    for (int tick = 0; tick < 2 * cStripDCAChannel::FLASH_PERIOD_TICKS; ++tick)
    {
        dca->ActionTick();
        QVERIFY(mSurface->Settle());
        lit += mPeer->Last(cChannelStripControl::P_MIX_LED) == Bytes({1}) ? 1 : 0;
    }
    QCOMPARE(lit, 2 * 25);

    dca->SetMixFlashing(false);
    QVERIFY(mSurface->Settle());
    QCOMPARE(mPeer->Last(cChannelStripControl::P_MIX_LED), Bytes({0}));
    dca->ActionTick();
    QVERIFY(mSurface->Settle());
    QCOMPARE(mPeer->Last(cChannelStripControl::P_MIX_LED), Bytes({0}));
}

void tst_StripDCAChannel::activationSurvivesARestartOnTheSameImage()
{
    SetOnManager(MANAGER_ALLOWED, Bytes({1}));
    SetOnManager(UWORD(MANAGER_MCA_MODE_1 + 23), Bytes({1}));
    Start();
    QCOMPARE(mSurface->mMCAActivation->GetActivationState(), MCA_ACTIVATION_ALLOWED);
    QVERIFY(mSurface->mMCAActivation->GetMCAMode(23));
    QVERIFY(!mSurface->mMCAActivation->GetMCAMode(0));
    // The strips learn it through their links.
    mSurface->Channels()->SelectMixChannel(MONO_AUX_CHANNEL, 0, 0);
    QVERIFY(DCA(23)->IsMCAActive());
    QVERIFY(!DCA(0)->IsMCAActive());
}

void tst_StripDCAChannel::statusRoundTripsAndRefusesBadOnes_data()
{
    QTest::addColumn<QByteArray>("status");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<QString>("trace");
    QTest::newRow("version 1") << Status(1, {2, 5}, 1) << true << QString();
    QTest::newRow("version 0") << Status(0, {2, 5}, 1) << true << QString();
    QTest::newRow("version 2") << Status(2, {2, 5}, 1) << false << QString("Invalid version number: 2");
    QTest::newRow("short") << Status(1, {2, 5}, 1, 25) << false << QString("Status too short");
    QTest::newRow("unknown state") << Status(1, {2, 5}, 3) << false << QString("Invalid MCA activation state");
}

void tst_StripDCAChannel::statusRoundTripsAndRefusesBadOnes()
{
    QFETCH(QByteArray, status);
    QFETCH(bool, taken);
    QFETCH(QString, trace);
    SetOnManager(M_ALL_SET_CURRENT_STORE, status);
    QCOMPARE(mSurface->mMCAActivation->GetMCAMode(2), taken);
    QCOMPARE(mSurface->mMCAActivation->GetActivationState(), taken ? MCA_ACTIVATION_ALLOWED : MCA_ACTIVATION_OFF);
    if (!trace.isEmpty())
    {
        QCOMPARE(mTraces->CountErrors(trace), 1);
    }
    // What the strips were told matches what the manager keeps.
    mSurface->Channels()->SelectMixChannel(MONO_AUX_CHANNEL, 0, 0);
    QCOMPARE(DCA(5)->IsMCAActive(), taken);
    QVERIFY(!DCA(3)->IsMCAActive());

    SetOnManager(M_ALL_GET_CURRENT_STORE, QByteArray());
    QCOMPARE(mPeer->Last(M_REPLY_OK), taken ? Status(1, {2, 5}, 1) : Status(1, {}, 0));
}

void tst_StripDCAChannel::flagOnWhileNotAllowedAnnouncesTheNotice()
{
    mPeer->Subscribe(*mSurface->mMCAActivation, MANAGER_NOTICE, false);
    QVERIFY(mSurface->Settle());
    SetOnManager(MANAGER_MCA_MODE_1, Bytes({1}));
    QCOMPARE(mPeer->Received(MANAGER_NOTICE), QVector<QByteArray>({Bytes({0, 4})}));
    SetOnManager(MANAGER_ALLOWED, Bytes({1}));
    SetOnManager(UWORD(MANAGER_MCA_MODE_1 + 1), Bytes({1}));
    SetOnManager(MANAGER_FORCED, Bytes({1}));
    SetOnManager(UWORD(MANAGER_MCA_MODE_1 + 2), Bytes({1}));
    QCOMPARE(mPeer->Received(MANAGER_NOTICE).size(), 2);
}

void tst_StripDCAChannel::allowedFalseClearsAForcedState()
{
    SetOnManager(MANAGER_FORCED, Bytes({1}));
    QCOMPARE(mSurface->mMCAActivation->GetActivationState(), MCA_ACTIVATION_FORCED_ON_MIX);
    SetOnManager(MANAGER_ALLOWED, Bytes({0}));
    QCOMPARE(mSurface->mMCAActivation->GetActivationState(), MCA_ACTIVATION_OFF);
    mSurface->Channels()->SelectMixChannel(MONO_AUX_CHANNEL, 0, 0);
    QVERIFY(!DCA(0)->IsMCAActive());
}

CZ_TEST_GUILESS_MAIN(tst_StripDCAChannel)
#include "tst_StripDCAChannel.moc"
