#include "QZTCommon/TouchScreen/FXUnits/FXRack.h"
#include "QZTCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QZTCommon/TouchScreen/UIManagers/ActiveInputChannelManager.h"
#include "QZTCommon/TouchScreen/UIManagers/AudioReceivePoint.h"
#include "QZTCommon/TouchScreen/UIManagers/AudioSendPoint.h"
#include "QZTCommon/TouchScreen/UIManagers/AudioSendReceivePointManager.h"
#include "QZTCommon/TouchScreen/UIManagers/Channel.h"
#include "QZTCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "QZTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QZTCommon/TouchScreen/UIManagers/UINameColourManager.h"

#include "MixerModelTestObjects.h"
#include "RecordingBuilder.h"
#include "RouterFixture.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <memory>

namespace
{
sMixerConfigurationSettings SurroundMixer()
{
    sMixerConfigurationSettings mixer;
    mixer.mNumberOfMonoGroups = 4;
    mixer.mNumberOfStereoGroups = 2;
    mixer.mNumberOfMonoFXSends = 2;
    mixer.mNumberOfStereoFXSends = 2;
    mixer.mNumberOfMonoAuxes = 4;
    mixer.mNumberOfStereoAuxes = 2;
    mixer.mMainMixMode = MAIN_MIX_MODE_5P1;
    mixer.mMainsStereo = true;
    mixer.mNumberOfStereoMatrices = 1;
    mixer.mNumberOfMonoMatrices = 2;
    return mixer;
}

sInputConfigurationSettings StereoPairs(std::initializer_list<int> pairs)
{
    sInputConfigurationSettings input;
    for (const int pair : pairs)
    {
        input.mIPStereoConfigurationData.mStereo[pair] = 1;
    }
    return input;
}

QString Source(const cAudioReceivePoint* point)
{
    const sAudioSource source = point->GetSendPoint()->GetKey();
    return QStringLiteral("%1/%2").arg(source.mSourceType).arg(source.mSourceNumber);
}

// The links to one switch that stand after every queued command is made or
// removed, in the order they were made.
QStringList StandingLinks(const cRecordingBuilder& builder, const QString& destination)
{
    QStringList links;
    for (const sParameterLinkingCommand& command : builder.mCommands)
    {
        if (QString::fromLatin1(command.mDestinationPath) != destination)
        {
            continue;
        }
        const QString link = Describe(command.mSourcePath, command.mSourceParam, command.mDestinationPath,
                                      command.mDestParam, command.mSync, command.mBidirect, false);
        if (command.mRemove)
        {
            links.removeOne(link);
        }
        else
        {
            links.append(link);
        }
    }
    return links;
}

QString SwitchLink(const QString& source, UWORD method, const QString& destination, bool twoWay)
{
    return Describe(source, method, destination, 0x1000, true, twoWay, false);
}
} // namespace

class tst_ChannelManager : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        mTraces = std::make_unique<cTraceCapture>();
        mRouter = std::make_unique<cRouterFixture>();
        mBuilder = new cRecordingBuilder();
        SetSystemBuilder(mBuilder);
        cUIManagerHolder::CreateInstance();
        mPoints = std::make_unique<cAudioSendReceivePointManager>("Audio Send Receive Point Manager");
        mActive = std::make_unique<cActiveInputChannelManager>("Active Input Channel Manager");
        mMapper = std::make_unique<cFakeChannelMapper>();
        for (int parameter = 0; parameter < cAudioSendReceivePointManager::NUMBER_OF_PARAMETERS; ++parameter)
        {
            mMapper->Subscribe(*mPoints, UWORD(PARAMETER_BASE + parameter));
        }
        mRouter->DeliverPending();
        Build(SurroundMixer(), StereoPairs({1}));
    }
    void cleanup()
    {
        mChannels.reset();
        mMapper.reset();
        mActive.reset();
        mPoints.reset();
        cUIManagerHolder::DeleteInstance();
        mRouter.reset();
        mTraces.reset();
    }

    void inputsShowTheirNumbersAndStereoPairs()
    {
        const cChannel* mono = mChannels->GetChannel(INPUT_CHANNEL, 4);
        QCOMPARE(mono->ShortName(), QStringLiteral("Ip5"));
        QCOMPARE(mono->reallyShortName(), QStringLiteral("Ip5"));
        const cChannel* left = mChannels->GetAllInputChannels()[2];
        const cChannel* right = mChannels->GetAllInputChannels()[3];
        for (const cChannel* side : {left, right})
        {
            QCOMPARE(side->GetChannelNumberString(), QStringLiteral("3/4"));
            QCOMPARE(side->ShortName(), QStringLiteral("StIp3/4"));
            QCOMPARE(side->reallyShortName(), QStringLiteral("SIp3"));
            QVERIFY(side->IsStereo());
        }
        QVERIFY(left->IsVisible());
        QVERIFY(!right->IsVisible());
        QCOMPARE(left->GetPart(), QStringLiteral("L"));
        QCOMPARE(right->GetPart(), QStringLiteral("R"));
        QCOMPARE(right->GetPairedChannel(), left);
        QCOMPARE(mono->GetPairedChannel(), nullptr);
        QVERIFY(!mChannels->GetVisibleInputChannels().contains(const_cast<cChannel*>(right)));
    }

    void muteGroupsHaveFixedNamesAndColour()
    {
        cChannel* group = mChannels->GetMuteGroupChannels()[0];
        QCOMPARE(group->GetChannelNumber(), UBYTE(24));
        QCOMPARE(group->GetName(), QStringLiteral("Mute Group 1"));
        QCOMPARE(mChannels->GetMuteGroupChannels()[7]->GetName(), QStringLiteral("Mute Group 8"));
        QCOMPARE(group->GetQColour(), QColor(45, 45, 45));
        QCOMPARE(group->GetColour(), LCD_BACKLIGHT_NO_COLOUR);
        group->SetName(QStringLiteral("Drums"));
        group->SetColour(LCD_BACKLIGHT_RED);
        QCOMPARE(group->GetName(), QStringLiteral("Mute Group 1"));
        QCOMPARE(group->GetQColour(), QColor(45, 45, 45));
        // The name manager keeps no entry for them.
        QCOMPARE(cUIManagerHolder::Instance()->GetUINameColourManager()->GetName(sChannelStripKey(DCA_CHANNEL, 24)),
                 QStringLiteral("NoName"));
    }

    void aNameChangeReachesTheChannelOfThatStrip()
    {
        cChannel* channel = mChannels->GetChannel(INPUT_CHANNEL, 6);
        QSignalSpy names(channel, &cChannel::ChannelNameChanged);
        QSignalSpy colours(channel, &cChannel::ChannelColourChanged);
        channel->SetName(QStringLiteral("Kick"));
        channel->SetColour(LCD_BACKLIGHT_BLUE);
        QCOMPARE(names.count(), 1);
        QCOMPARE(names[0][0].toString(), QStringLiteral("Kick"));
        QCOMPARE(colours.count(), 1);
        QCOMPARE(channel->GetName(), QStringLiteral("Kick"));
        QCOMPARE(channel->getQColorWithAlpha(128).alpha(), 128);
    }

    // A destroyed channel must not be called back.
    void channelsStopListeningWhenDestroyed()
    {
        cUINameColourManager* names = cUIManagerHolder::Instance()->GetUINameColourManager();
        const sChannelStripKey key(INPUT_CHANNEL, 6);
        // The channel listens to name and colour; the strip's points to the name.
        const int nameListeners = names->GetNameListeners(key).size();
        const int colourListeners = names->GetColourListeners(key).size();
        mChannels.reset();
        QCOMPARE(names->GetNameListeners(key).size(), nameListeners - 1);
        QCOMPARE(names->GetColourListeners(key).size(), colourListeners - 1);
        names->SetName(key, QStringLiteral("Snare"));
    }

    void aStereoSurroundMainHasItsSidesAndSources()
    {
        cChannel* left = mChannels->GetChannel(MAIN_CHANNEL, 4);
        QVERIFY(left != nullptr);
        cChannel* right = left->GetPairedChannel();
        QVERIFY(right != nullptr);
        QCOMPARE(right->GetChannelStripTypeNumber(), UBYTE(4));
        QCOMPARE(left->GetMixSourceNumber(), UBYTE(4));
        QCOMPARE(right->GetMixSourceNumber(), UBYTE(5));
        QCOMPARE(left->GetPart(), QStringLiteral("sL"));
        QCOMPARE(right->GetPart(), QStringLiteral("sR"));
        QCOMPARE(mChannels->GetChannel(MAIN_CHANNEL, 2)->GetPart(), QStringLiteral("C"));
    }

    void inputsTurningStereoMoveTheRightSidesLinks()
    {
        const QString mute = QStringLiteral("Channel 0 6 Mute Control");
        const QString dcaMute = QStringLiteral("Channel 0 6 DCA Mute Control");
        const auto virtualLink = [](int intermediate, int channel)
        {
            return SwitchLink(QStringLiteral("Virtual Sound Check Input Channel %1 - Intermediate")
                                  .arg(intermediate, 2, 10, QLatin1Char('0')),
                              0x1000, QStringLiteral("Channel %1 Virtual Input").arg(channel), true);
        };
        QCOMPARE(StandingLinks(*mBuilder, mute), QStringList{SwitchLink("Input Mixer", 0x3180 + 5, mute, false)});
        QCOMPARE(StandingLinks(*mBuilder, dcaMute), QStringList{SwitchLink("Input Mixer", 0xEF00 + 5, dcaMute, false)});
        cChannel* right = mChannels->GetChannel(INPUT_CHANNEL, 5);
        QSignalSpy stereo(right, &cChannel::StereoChanged);
        QSignalSpy visible(right, &cChannel::IsVisibleChanged);

        mChannels->NewInputConfiguration(StereoPairs({1, 2}));
        QCOMPARE(stereo.count(), 1);
        QCOMPARE(visible.count(), 1);
        QCOMPARE(StandingLinks(*mBuilder, mute), QStringList{SwitchLink("Input Mixer", 0x3180 + 4, mute, false)});
        QCOMPARE(StandingLinks(*mBuilder, dcaMute), QStringList{SwitchLink("Input Mixer", 0xEF00 + 4, dcaMute, false)});
        QCOMPARE(StandingLinks(*mBuilder, "Channel 5 Virtual Input"), QStringList{virtualLink(5, 5)});
        QCOMPARE(StandingLinks(*mBuilder, "Channel 6 Virtual Input"), QStringList{virtualLink(5, 6)});

        mChannels->NewInputConfiguration(StereoPairs({1}));
        QCOMPARE(StandingLinks(*mBuilder, "Channel 5 Virtual Input"), QStringList{virtualLink(5, 5)});
        QCOMPARE(StandingLinks(*mBuilder, "Channel 6 Virtual Input"), QStringList{virtualLink(6, 6)});
        QCOMPARE(StandingLinks(*mBuilder, mute), QStringList{SwitchLink("Input Mixer", 0x3180 + 5, mute, false)});
        QCOMPARE(mTraces->Errors(), QStringList());
    }

    // A mix that leaves the configuration keeps its links; when it comes back
    // on another mixer the old ones go, so it never keeps two.
    void aMixChannelMovesItsMuteLinksWithItsMixer()
    {
        const QString mute = QStringLiteral("Channel 1 1 Mute Control");
        cChannel* mix = mChannels->GetAllMixOutputChannels()[0];
        QCOMPARE(StandingLinks(*mBuilder, mute), QStringList{SwitchLink("Mix Mixer", 0x2040, mute, false)});
        mChannels->NewMixerConfiguration(sMixerConfigurationSettings(), StereoPairs({1}), false);
        QVERIFY(!mix->IsValid());
        QCOMPARE(StandingLinks(*mBuilder, mute), QStringList{SwitchLink("Mix Mixer", 0x2040, mute, false)});

        sMixerConfigurationSettings fxSends;
        fxSends.mNumberOfMonoFXSends = 4;
        mChannels->NewMixerConfiguration(fxSends, StereoPairs({1}), false);
        QCOMPARE(mix->GetChannelStripType(), MONO_FX_SEND_CHANNEL);
        const UWORD unit = mix->GetFXUnitNumber();
        QCOMPARE(StandingLinks(*mBuilder, mute), QStringList{SwitchLink("FX Send Mixer", 0x1010 + unit, mute, false)});
        QCOMPARE(StandingLinks(*mBuilder, "Channel 1 1 DCA Mute Control"),
                 QStringList{SwitchLink("FX Send Mixer", 0x1360 + unit, "Channel 1 1 DCA Mute Control", false)});
    }

    void monitorsAndGroupsLinkOnlyTheirOwnMute()
    {
        QCOMPARE(StandingLinks(*mBuilder, "Channel 4 1 Mute Control"),
                 QStringList{SwitchLink("Monitor Mixer", 0x1001, "Channel 4 1 Mute Control", false)});
        QCOMPARE(StandingLinks(*mBuilder, "Channel 4 2 Mute Control"),
                 QStringList{SwitchLink("Monitor Mixer", 0x1003, "Channel 4 2 Mute Control", false)});
        QCOMPARE(mBuilder->Links().filter("Channel 4 3 ").size(), 0);
        QCOMPARE(StandingLinks(*mBuilder, "Channel 7 25 Mute Control"),
                 QStringList{SwitchLink("DCA Levels and Mutes", 0x1020 + 24, "Channel 7 25 Mute Control", false)});
        QCOMPARE(mBuilder->Links().filter("Channel 7 25 DCA Mute Control").size(), 0);
        QCOMPARE(mBuilder->Links().filter(QRegularExpression("Channel 5 \\d+ (DCA )?Mute")).size(), 0);
    }

    // The engine's mute reaches the channel through its switch, as does the
    // mute of the DCA it belongs to.
    void theEnginesMuteReachesTheChannel()
    {
        cChannel* channel = mChannels->GetChannel(INPUT_CHANNEL, 6);
        QSignalSpy muted(channel, &cChannel::IsMutedChanged);
        cNetObject* dcaMute = gRegistryRouter->FindLocalObject("Channel 0 7 DCA Mute Control");
        QVERIFY(dcaMute != nullptr);
        mMapper->Send(*dcaMute, 0x1000, QByteArray(1, 1));
        mRouter->DeliverPending();
        QCOMPARE(muted.count(), 1);
        QCOMPARE(muted[0][0].toBool(), true);
        QVERIFY(channel->IsMuted());
        QVERIFY(channel->property("isMuted").toBool());
        mMapper->Send(*dcaMute, 0x1000, QByteArray(1, 0));
        mRouter->DeliverPending();
        QVERIFY(!channel->IsMuted());
    }

    void aDCAForcesItsFaderAndMarksItsMCA()
    {
        cChannel* dca = mChannels->GetDCAChannels()[3];
        QCOMPARE(StandingLinks(*mBuilder, "Channel 4 Force Zero dB"),
                 QStringList{SwitchLink("DCA Levels and Mutes", 0x12F2 + 3, "Channel 4 Force Zero dB", true)});
        QCOMPARE(StandingLinks(*mBuilder, "Channel 4 MCA Active"),
                 QStringList{SwitchLink("MCA Activation Manager", 0x1003, "Channel 4 MCA Active", true)});
        cNetObject* forceZero = gRegistryRouter->FindLocalObject("Channel 4 Force Zero dB");
        QVERIFY(forceZero != nullptr);
        mMapper->Subscribe(*forceZero, 0x1000);
        mRouter->DeliverPending();
        forceZero->ActionTick();
        QSignalSpy forced(dca, &cChannel::isDCAFaderForcedToZeroChanged);
        QSignalSpy mca(dca, &cChannel::isMCAActiveChanged);
        QVERIFY(dca->setProperty("isDCAFaderForcedToZero", true));
        dca->setMCAActive(true);
        QCOMPARE(forced.count(), 1);
        QCOMPARE(mca.count(), 1);
        QVERIFY(dca->isDCAFaderForcedToZero());
        QVERIFY(dca->isMCAActive());
        // The switch sends the new value to the engine on its next tick.
        QVERIFY(mMapper->Received(0x1000).isEmpty());
        forceZero->ActionTick();
        mRouter->DeliverPending();
        QCOMPARE(mMapper->Received(0x1000), QVector<QByteArray>{QByteArray(1, 1)});

        mTraces->Clear();
        cChannel* input = mChannels->GetChannel(INPUT_CHANNEL, 2);
        input->setDCAFaderForcedToZero(true);
        QVERIFY(!input->isDCAFaderForcedToZero());
        QCOMPARE(mTraces->CountErrors("setDCAFaderForcedToZero called for 0 -- 1:2"), 1);
        input->setMCAActive(true);
        QCOMPARE(mTraces->CountErrors("setMCAActive called for 0 -- 1:2"), 1);
        QCOMPARE(mBuilder->Links().filter("Channel 25 Force Zero dB").size(), 0);
    }

    void fxStripsFollowTheShortFlagsOfTheirUnits()
    {
        cFXRack* rack = cUIManagerHolder::Instance()->GetFXRack();
        cChannel* send = mChannels->GetChannel(MONO_FX_SEND_CHANNEL, 1);
        QCOMPARE(send->GetFXUnitNumber(), UBYTE(1));
        QVERIFY(send->isHiddenFX());
        QSignalSpy hidden(send, &cChannel::isHiddenFXChanged);
        rack->GetFXUnit(0)->SetFXSendShort(true);
        QCOMPARE(hidden.count(), 0);
        rack->GetFXUnit(1)->SetFXSendShort(true);
        QCOMPARE(hidden.count(), 1);
        QVERIFY(!send->isHiddenFX());
        QVERIFY(send->IsShortFXSend());

        // Once the mix is no FX send, its old unit no longer reaches it.
        mChannels->NewMixerConfiguration(sMixerConfigurationSettings(), StereoPairs({1}), false);
        QVERIFY(!send->IsShortFXSend());
        rack->GetFXUnit(1)->SetFXSendShort(false);
        rack->GetFXUnit(1)->SetFXSendShort(true);
        QVERIFY(!send->IsShortFXSend());

        const QList<cChannel*>& returns = mChannels->GetAllFXReturnChannels();
        rack->GetFXUnit(3)->SetFXReturnShort(true);
        QVERIFY(returns[6]->IsShortFXReturn());
        QVERIFY(returns[7]->IsShortFXReturn());
        QVERIFY(!returns[6]->isHiddenFX());
        QVERIFY(!returns[5]->IsShortFXReturn());
    }

    void aChannelPrintsItsPointsAndFeeds()
    {
        cChannel* group = mChannels->GetChannel(STEREO_GROUP_CHANNEL, 1);
        group->SetName(QStringLiteral("Vox"));
        mTraces->Clear();
        group->PrintSendReceivePoints();
        const QStringList lines = mTraces->Errors();
        QVERIFY(lines.size() > 4);
        QVERIFY2(lines.first().contains(QStringLiteral("ERROR: StGrp,  Num: 1,  \"Vox\"\t")),
                 qPrintable(lines.first()));
        QCOMPARE(lines.filter("Number of Receive Points: 2").size(), 1);
        QCOMPARE(lines.filter("Number of Send Points: 2").size(), 1);
        QVERIFY2(lines.last().startsWith(QStringLiteral("ERROR: ----\t")), qPrintable(lines.last()));
        // The name bar picks its text colour by this ratio.
        QCOMPARE(group->getContrastRatio(Qt::white, Qt::black), 21.0);
    }

    void lookupsByStripKeyAndNeighbour()
    {
        QCOMPARE(mChannels->GetChannel(FX_RETURN_CHANNEL, 3), mChannels->GetAllFXReturnChannels()[6]);
        QCOMPARE(mChannels->GetChannel(MONO_WEDGE_CHANNEL, 7), mChannels->GetMonitorChannels()[0]);
        QCOMPARE(mChannels->GetChannel(eChannelStripType(9), 0), nullptr);
        QCOMPARE(mTraces->CountErrors("Asking for unknown channel type - 9"), 1);
        const QList<cChannel*>& monitors = mChannels->GetMonitorChannels();
        QCOMPARE(mChannels->GetNextChannel(monitors[0]), monitors[1]);
        QCOMPARE(mChannels->GetNextChannel(monitors[1]), monitors[2]);
        QCOMPARE(mChannels->GetNextChannel(monitors[2]), monitors[2]);
        QCOMPARE(mChannels->GetPreviousChannel(monitors[1]), monitors[0]);
        QCOMPARE(mChannels->GetPreviousChannel(monitors[0]), monitors[0]);
        // A right-hand input is not listed, so it steps to the first visible input.
        QCOMPARE(mChannels->GetNextChannel(mChannels->GetAllInputChannels()[3]), mChannels->GetAllInputChannels()[0]);
        QCOMPARE(mChannels->GetChannel(DCA_CHANNEL, 24), nullptr);
        QCOMPARE(mChannels->GetChannels(STEREO_IEM_CHANNEL).size(), 2);
        QCOMPARE(mChannels->GetChannels(MONO_FX_SEND_CHANNEL).size(), 2);
        QList<cChannel*> mixes = mChannels->GetVisibleMixOutputChannels();
        cChannelManager::FilterChannelsByType(mixes, MONO_FX_SEND_CHANNEL);
        QVERIFY(!mixes.isEmpty());
        for (const cChannel* channel : mixes)
        {
            QVERIFY(channel->GetChannelStripType() != MONO_FX_SEND_CHANNEL);
        }
        QCOMPARE(mChannels->GetChannel(STEREO_FX_SEND_CHANNEL, 1)->GetFXUnitNumber(), UBYTE(3));
    }

    // The rack's table for the left side brings the right side along; the
    // rack hears of the right side only.
    void aStereoInputFollowsItsLeftSource_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("right");
        QTest::newRow("socket") << 0 << 4 << "0/5";
        QTest::newRow("mono aux") << 14 << 3 << "14/3";
        QTest::newRow("signal generator") << 42 << 0 << "42/0";
        QTest::newRow("unassigned") << 20 << 0 << "20/0";
    }
    void aStereoInputFollowsItsLeftSource()
    {
        QFETCH(int, type);
        QFETCH(int, number);
        QFETCH(QString, right);
        mChannels->NewInputConfiguration(StereoPairs({2}));
        // Start the right side elsewhere, so even "unassigned" has to move it.
        mPoints->PerformTaskSetTargetToHaveSource(TARGET_INPUT_SOURCE_A, 5, SOURCE_RERIDODO_INPUT, 40);
        mMapper->Send(*mPoints, 0x1000, PatchTable(INPUTS, {qMakePair(4, qMakePair(type, number))}));
        mRouter->DeliverPending();
        QCOMPARE(Source(mPoints->GetReceivePoint(TARGET_INPUT_SOURCE_A, 5)), right);
        QCOMPARE(mTraces->Errors(), QStringList());
    }

    void theVirtualSignalGeneratorUnassignsTheRightSide()
    {
        mChannels->NewInputConfiguration(StereoPairs({2}));
        mPoints->PerformTaskSetTargetToHaveSource(TARGET_INPUT_VIRTUAL_SOURCE, 5, SOURCE_VIRTUAL_SOUND_CHECK, 3);
        mPoints->PerformTaskSetTargetToHaveSource(TARGET_INPUT_VIRTUAL_SOURCE, 4, SOURCE_SIG_GEN, 0);
        QCOMPARE(Source(mPoints->GetReceivePoint(TARGET_INPUT_VIRTUAL_SOURCE, 5)), QStringLiteral("20/0"));
        QCOMPARE(mTraces->CountErrors("SourceType out of range: Type 42, Num: 1"), 1);
    }

    void aRightSidePatchedElsewhereIsBroughtBack()
    {
        mChannels->NewInputConfiguration(StereoPairs({2}));
        mPoints->PerformTaskSetTargetToHaveSource(TARGET_INPUT_SOURCE_A, 4, SOURCE_RERIDODO_INPUT, 10);
        QCOMPARE(Source(mPoints->GetReceivePoint(TARGET_INPUT_SOURCE_A, 5)), QStringLiteral("0/11"));
        mPoints->PerformTaskSetTargetToHaveSource(TARGET_INPUT_SOURCE_A, 5, SOURCE_RERIDODO_INPUT, 30);
        QCOMPARE(Source(mPoints->GetReceivePoint(TARGET_INPUT_SOURCE_A, 5)), QStringLiteral("0/11"));
        mPoints->ActionTick();
        mRouter->DeliverPending();
        QCOMPARE(mMapper->Received(0x1000).size(), 1);
    }

    void aChannelReportsWhatFeedsIt()
    {
        cChannel* channel = mChannels->GetChannel(INPUT_CHANNEL, 8);
        QSignalSpy updated(channel, &cChannel::ActiveInputChannelStartReceivePointUpdated);
        QVERIFY(!channel->HasInputAssigned());
        mPoints->PerformTaskSetTargetToHaveSource(TARGET_INPUT_SOURCE_A, 8, SOURCE_RERIDODO_INPUT, 1);
        QVERIFY(channel->HasInputAssigned());
        QCOMPARE(updated.count(), 1);
        QCOMPARE(channel->GetInputSource(), mPoints->GetSendPoint(SOURCE_RERIDODO_INPUT, 1));
        // A mix channel that does not exist claims nothing and reports the null points.
        cChannel* unused = mChannels->GetAllMixOutputChannels().last();
        QVERIFY(!unused->IsValid());
        QCOMPARE(unused->GetInputSource(), mPoints->GetNullSendPoint());
    }

    void activeSourceChangesReachTheInputChannel()
    {
        cChannel* channel = mChannels->GetChannel(INPUT_CHANNEL, 5);
        QSignalSpy changed(channel, &cChannel::ActiveInputChannelChanged);
        QSignalSpy any(mActive.get(), &cActiveInputChannelManager::AnyInputABCDUpdate);
        QByteArray active(INPUTS, '\0');
        active[5] = 2;
        mMapper->Send(*mActive, 0x1000, active);
        mRouter->DeliverPending();
        QTRY_COMPARE(changed.count(), 1);
        QCOMPARE(changed[0][0].value<UBYTE>(), UBYTE(2));
        QCOMPARE(any.count(), 1);
        QCOMPARE(channel->GetActiveInputSource(), ACTIVE_INPUT_SOURCE_B);
    }

    void aMixChannelFollowsANewMixerConfiguration()
    {
        cChannel* mix = mChannels->GetAllMixOutputChannels()[0];
        QCOMPARE(mix->GetChannelStripKey(), sChannelStripKey(MONO_GROUP_CHANNEL, 0));
        QSignalSpy valid(mix, &cChannel::IsValidChanged);
        mChannels->NewMixerConfiguration(sMixerConfigurationSettings(), StereoPairs({1}), false);
        QVERIFY(!mix->IsValid());
        QCOMPARE(valid.count(), 1);
        QCOMPARE(mix->GetMixerObjectName(), QStringLiteral("Mix Mixer"));
        QVERIFY(mix->cAudioReceivePointParent::GetReceivePoints().isEmpty());
    }

    void metersAndEngineNamesFollowTheStrip()
    {
        sMixerConfigurationSettings mixer = SurroundMixer();
        mixer.mNumberOfStereoAuxes = 3;
        mChannels->NewMixerConfiguration(mixer, StereoPairs({1}), false);
        cChannel* left = mChannels->GetChannel(STEREO_AUX_CHANNEL, 2);
        cChannel* right = left->GetPairedChannel();
        QCOMPARE(left->GetCompAudioObjectName(), QStringLiteral("Compressor, Stereo Aux Channel 03 Left"));
        QCOMPARE(right->GetCompAudioObjectName(), QStringLiteral("Compressor, Stereo Aux Channel 03 Right"));
        QCOMPARE(right->GetGEQAudioObjectName(), QStringLiteral("Graphic EQ, Stereo Aux Channel 03 Right"));
        QCOMPARE(left->GetMainMeterPoint(), sMeterPoint(15, left->GetChannelNumber()));
        QCOMPARE(right->GetMainMeterPoint(), sMeterPoint(15, right->GetChannelNumber()));
        QCOMPARE(mChannels->GetChannel(MONO_GROUP_CHANNEL, 0)->GetPEQAudioObjectName(),
                 QStringLiteral("Parametric EQ, Mono Group Channel 01 "));
        QCOMPARE(QString::fromLatin1(mChannels->GetAllMixOutputChannels()[10]->GetCompIntermediateName()),
                 QStringLiteral("Compressor, Mix Channel 11 - Intermediate"));
        const QList<cChannel*>& returns = mChannels->GetAllFXReturnChannels();
        QCOMPARE(QString::fromLatin1(returns[6]->GetFXUnitPEQIntermediateName()),
                 QStringLiteral("Parametric EQ, FX Return 04 - Intermediate"));
        QCOMPARE(QString::fromLatin1(returns[7]->GetFXUnitPEQIntermediateName()),
                 QStringLiteral("Parametric EQ, FX Return 04 - Intermediate"));
        QCOMPARE(returns[7]->GetFXUnitPEQAudioObjectName(), QStringLiteral("Parametric EQ, FX Return Right 04"));
        QCOMPARE(returns[7]->GetMainMeterPoint(), sMeterPoint(32, 3));
        QCOMPARE(mChannels->GetChannel(INPUT_CHANNEL, 3)->GetGateGRMeterPoint(), sMeterPoint(8, 3));
        QCOMPARE(mChannels->GetDCAChannels()[0]->GetMainMeterPoint(), sMeterPoint());
        QCOMPARE(mTraces->CountErrors("No Main Meter for ChannelStripType: 13"), 1);
        QCOMPARE(mChannels->GetDCAChannels()[0]->GetHPFIntermediateName(), nullptr);
    }

    void dynamicsInsertsAreValidOnlyAsAnEvenPair_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<bool>("valid");
        QTest::newRow("units 4 and 5") << 4 << true;
        QTest::newRow("units 5 and 6") << 5 << false;
    }
    void dynamicsInsertsAreValidOnlyAsAnEvenPair()
    {
        QFETCH(int, unit);
        cChannel* left = mChannels->GetAllInputChannels()[2];
        QVERIFY(left->IsStereo());
        cChannel::sChannelInsertTargetAndSourcePoints points;
        points.mLeftSendTarget = mPoints->GetReceivePoint(TARGET_ZAREL_INPUT, UWORD(unit));
        points.mRightSendTarget = mPoints->GetReceivePoint(TARGET_ZAREL_INPUT, UWORD(unit + 1));
        points.mLeftReturnSource = mPoints->GetSendPoint(SOURCE_DYNAMICS_OUT, UWORD(unit));
        points.mRightReturnSource = mPoints->GetSendPoint(SOURCE_DYNAMICS_OUT, UWORD(unit + 1));
        left->SetInserts(points, cChannel::INSERT_POINT_A);
        QTEST(left->HasValidDynamicsInsertA(), "valid");
        QTEST(left->GetPairedChannel()->HasValidDynamicsInsertA(), "valid");
        QVERIFY(!left->HasValidDynamicsInsertB());
        QCOMPARE(Source(mPoints->GetReceivePoint(TARGET_INPUT_INSERT_RETURN_A, 3)),
                 QStringLiteral("39/%1").arg(unit + 1));
    }

    // Both inputs of an FX unit take a mono channel's insert send.
    void aMonoInsertFeedsBothInputsOfAnFXUnit()
    {
        cRecordingPointParent unit(POINT_PARENT_FX_UNIT);
        cAudioReceivePoint* leftInput = unit.ClaimChildTarget(TARGET_FX_UNIT_INPUT, 0, mPoints.get(), false);
        cAudioReceivePoint* rightInput = unit.ClaimChildTarget(TARGET_FX_UNIT_INPUT, 1, mPoints.get(), false);
        cChannel* mono = mChannels->GetChannel(INPUT_CHANNEL, 6);
        cChannel::sChannelInsertTargetAndSourcePoints points;
        points.mLeftSendTarget = leftInput;
        points.mRightSendTarget = rightInput;
        points.mLeftReturnSource = mPoints->GetSendPoint(SOURCE_FX_OUT, 0);
        mono->SetInserts(points, cChannel::INSERT_POINT_A);
        QCOMPARE(Source(leftInput), QStringLiteral("8/6"));
        QCOMPARE(Source(rightInput), QStringLiteral("8/6"));
        QCOMPARE(Source(mPoints->GetReceivePoint(TARGET_INPUT_INSERT_RETURN_A, 6)), QStringLiteral("28/0"));
        QVERIFY(!mono->HasValidDynamicsInsertA());
    }

private:
    static constexpr int INPUTS = 128;

    void Build(const sMixerConfigurationSettings& mixer, const sInputConfigurationSettings& input)
    {
        mPoints->NewMixerConfiguration(mixer);
        mPoints->NewInputConfiguration(input);
        mChannels = std::make_unique<cChannelManager>(mPoints.get(), mActive.get(), mixer, input);
        mTraces->Clear();
    }

    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cRouterFixture> mRouter;
    cRecordingBuilder* mBuilder = nullptr;
    std::unique_ptr<cAudioSendReceivePointManager> mPoints;
    std::unique_ptr<cActiveInputChannelManager> mActive;
    std::unique_ptr<cFakeChannelMapper> mMapper;
    std::unique_ptr<cChannelManager> mChannels;
};

CZ_TEST_GUILESS_MAIN(tst_ChannelManager)
#include "tst_ChannelManager.moc"
