#include "QZTCommon/TouchScreen/UIManagers/AudioPointDescriptions.h"
#include "QZTCommon/TouchScreen/UIManagers/AudioReceivePoint.h"
#include "QZTCommon/TouchScreen/UIManagers/AudioSendPoint.h"
#include "QZTCommon/TouchScreen/UIManagers/AudioSendReceivePointManager.h"
#include "QZTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QZTCommon/TouchScreen/UIManagers/UINameColourManager.h"

#include "RouterFixture.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QSignalSpy>
#include <memory>

namespace
{
sInputConfigurationSettings StereoPair(int pair)
{
    sInputConfigurationSettings input;
    input.mIPStereoConfigurationData.mStereo[pair] = 1;
    return input;
}
} // namespace

class tst_AudioPointDescriptions : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        mTraces = std::make_unique<cTraceCapture>();
        mRouter = std::make_unique<cRouterFixture>();
        cUIManagerHolder::CreateInstance();
        Names()->SetName(sChannelStripKey(INPUT_CHANNEL, 2), QStringLiteral("Kick"));
        Names()->SetName(sChannelStripKey(INPUT_CHANNEL, 4), QStringLiteral("Keys"));
        mPoints = std::make_unique<cAudioSendReceivePointManager>("Audio Send Receive Point Manager");
        mPoints->NewInputConfiguration(StereoPair(2));
        QCoreApplication::processEvents();
    }
    void cleanup()
    {
        mPoints.reset();
        cUIManagerHolder::DeleteInstance();
        mRouter.reset();
        mTraces.reset();
    }

    void sendPointTexts_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("shortDescription");
        QTest::addColumn<QString>("parentBasedName");
        QTest::newRow("signal generator") << 37 << 9 << "SigGen"
                                          << "SigGen"
                                          << "SigGen";
        QTest::newRow("other monitor output") << 37 << 3 << "Unhandled Monitor DSP Send Point. SourceType: 37  Num: 3"
                                              << "Unhandled Monitor DSP Send Point. SourceType: 37  Num: 3"
                                              << "Unhandled Monitor DSP Send Point. SourceType: 37  Num: 3";
        QTest::newRow("unassigned") << 20 << 0 << "Unassigned"
                                    << "Unassigned"
                                    << "Unassigned";
        QTest::newRow("rack input") << 0 << 4 << "RurOdaz Input, 5"
                                    << "RurOdaz 5"
                                    << "RurOdaz Input, 5";
        QTest::newRow("direct out") << 7 << 2 << "Ip Direct Output, Kick "
                                    << "Dir Out 3"
                                    << "Direct Out - Kick";
        QTest::newRow("FX unit output") << 28 << 5 << "FX Unit 3, Output 2"
                                        << "FX 3 Out 2"
                                        << "FX - 3";
        QTest::newRow("dynamics output") << 39 << 0 << "Zarel Output: 1"
                                         << "Dyn Out: 1"
                                         << "Zarel 1";
    }
    void sendPointTexts()
    {
        QFETCH(int, type);
        QFETCH(int, number);
        const cAudioSendPoint* point = mPoints->GetSendPoint(eAudioSourceType(type), UWORD(number));
        QTEST(point->GetDescription(), "description");
        QTEST(point->GetShortDescription(), "shortDescription");
        QTEST(point->GetParentBasedName(), "parentBasedName");
    }

    void receivePointTexts_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("shortDescription");
        QTest::newRow("mono source A") << 8 << 2 << "Input Channel Kick, Source A"
                                       << "Ip 3, A";
        QTest::newRow("stereo source B") << 38 << 4 << "Input Channel Keys Left, Source B"
                                         << "St Ip 5 L, B";
        QTest::newRow("unlinked main port") << 2 << 0 << "Main gigaVNX 1"
                                            << "Main gigaVNX 1";
        QTest::newRow("FX unit input") << 33 << 4 << "FX Unit 3, Input 1"
                                       << "FX 3 Ip 1";
        QTest::newRow("talkback") << 34 << 0 << "Talkback"
                                  << "Talkback";
        QTest::newRow("PAFL input") << 35 << 3 << "PAFL: 2, Right"
                                    << "PAFL: 2, R";
    }
    void receivePointTexts()
    {
        QFETCH(int, type);
        QFETCH(int, number);
        const cAudioReceivePoint* point = mPoints->GetReceivePoint(eAudioTargetType(type), UWORD(number));
        QTEST(point->GetDescription(), "description");
        QTEST(point->GetShortDescription(), "shortDescription");
    }

    void theLinkedPortIsNamedAfterTheSurface()
    {
        mPoints->SetGigaVNXConnection(GIGAVNX_PORT_1);
        QCoreApplication::processEvents();
        QCOMPARE(mPoints->GetReceivePoint(TARGET_GVNX_MAIN_OUTPUT, 8)->GetDescription(), QStringLiteral("AES Out 9"));
        QCOMPARE(mPoints->GetReceivePoint(TARGET_GVNX_MAIN_OUTPUT, 305)->GetDescription(),
                 QStringLiteral("USB Record, Right"));
        QCOMPARE(mPoints->GetSendPoint(SOURCE_GVNX_INPUT, 3)->GetShortDescription(), QStringLiteral("Surface 4"));
        mPoints->SetGigaVNXConnection(GIGAVNX_PORT_2);
        QCoreApplication::processEvents();
        QCOMPARE(mPoints->GetSendPoint(SOURCE_IO_MODULE_1_INPUT, 50)->GetDescription(),
                 QStringLiteral("RurOdaz I/O Port 1, Input 51"));
        QCOMPARE(mPoints->GetSendPoint(SOURCE_IO_MODULE_1_INPUT, 50)->GetShortDescription(),
                 QStringLiteral("I/O Port 1 51"));
        QCOMPARE(mPoints->GetReceivePoint(TARGET_GVNX_MAIN_OUTPUT, 8)->GetDescription(),
                 QStringLiteral("Main gigaVNX 9"));
    }

    void joinedTexts()
    {
        QCOMPARE(mPoints->GetNullSendPoint()->GetConcatenatedReceivePointDescriptions(), QStringLiteral("Muted"));
        cAudioSendPoint* input = mPoints->GetSendPoint(SOURCE_RERIDODO_INPUT, 0);
        QCOMPARE(input->GetConcatenatedReceivePointDescriptions(), QStringLiteral("Unassigned"));
        mPoints->PerformTasks(
            {mPoints->CreateTaskSetTargetToHaveSource(TARGET_MIXRACK_OUTPUT, 0, SOURCE_RERIDODO_INPUT, 0),
             mPoints->CreateTaskSetTargetToHaveSource(TARGET_INPUT_SOURCE_A, 2, SOURCE_RERIDODO_INPUT, 0)});
        QCOMPARE(input->GetConcatenatedReceivePointDescriptions(),
                 QStringLiteral("Input Channel Kick, Source A;  RurOdaz Output, 1"));
        QCOMPARE(mPoints->GetReceivePoint(TARGET_MIXRACK_OUTPUT, 0)->GetSendPointsParentBasedName(),
                 QStringLiteral("RurOdaz Input, 1"));
    }

    // Without FX sends or mains in the configuration their points have no bus.
    void aMixPointWithoutItsMixIsUnavailable()
    {
        QCOMPARE(mPoints->GetSendPoint(SOURCE_FX_SEND, 0)->GetParentBasedName(), QStringLiteral("Bus Unavailable"));
        QCOMPARE(mPoints->GetSendPoint(SOURCE_MAIN_OUT, 0)->GetParentBasedName(), QStringLiteral("Bus Unavailable"));
        QCOMPARE(mPoints->GetReceivePoint(TARGET_MAIN_EXT_IN, 1)->GetParentBasedName(),
                 QStringLiteral("Bus Unavailable"));
        sMixerConfigurationSettings mixer;
        mixer.mMainMixMode = MAIN_MIX_MODE_LR;
        mixer.mNumberOfMonoFXSends = 1;
        mPoints->NewMixerConfiguration(mixer);
        QCoreApplication::processEvents();
        // No rack answers here: the mixes keep the name they have until one does.
        QCOMPARE(mPoints->GetSendPoint(SOURCE_FX_SEND, 0)->GetParentBasedName(), QStringLiteral("NoName - FX"));
        QCOMPARE(mPoints->GetSendPoint(SOURCE_MAIN_OUT, 1)->GetParentBasedName(), QStringLiteral("NoName - Main (R)"));
    }

    void aStripNameChangeRenamesItsPoints()
    {
        cAudioReceivePoint* point = mPoints->GetReceivePoint(TARGET_INPUT_SOURCE_A, 2);
        QSignalSpy changed(point, &cAudioReceivePoint::DescriptionChanged);
        Names()->SetName(sChannelStripKey(INPUT_CHANNEL, 2), QStringLiteral("Snare"));
        QTRY_COMPARE(changed.count(), 1);
        QCOMPARE(point->GetDescription(), QStringLiteral("Input Channel Snare, Source A"));
    }

    // The name manager must not call points that are gone.
    void pointsStopListeningWhenDestroyed()
    {
        const sChannelStripKey key(INPUT_CHANNEL, 2);
        QVERIFY(!Names()->GetNameListeners(key).isEmpty());
        mPoints.reset();
        QCOMPARE(Names()->GetNameListeners(key), QList<cNameChangeListener*>());
        Names()->SetName(key, QStringLiteral("Tom"));
    }

private:
    static cUINameColourManager* Names() { return cUIManagerHolder::Instance()->GetUINameColourManager(); }

    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cAudioSendReceivePointManager> mPoints;
};

CZ_TEST_GUILESS_MAIN(tst_AudioPointDescriptions)
#include "tst_AudioPointDescriptions.moc"
