#include "QZTCommon/AudioSource.h"
#include "QZTCommon/ChannelMapperBase.h"
#include "QZTCommon/PortBPlusManager.h"
#include "QZTCommon/QZTDefines.h"
#include "ReridOdo/Core/ChannelSelector.h"
#include "TVNet/Core/SystemMethods.h"

#include "../RecordingBuilder.h"
#include "../RouterFixture.h"
#include "../TraceCapture.h"
#include "RackTestObjects.h"
#include "TestMain.h"

#include <QSettings>
#include <memory>
#include <vector>

namespace
{
// A patch bay with every input on source A and the external inputs of the
// mono groups in the mapper's own tables, which the test fills.
class cFakeMapper : public cChannelMapperBase
{
public:
    cFakeMapper() : cChannelMapperBase("Channel Mapper", 1, false)
    {
        mActiveInputSource = mActive.data();
        mInputChannelSourceA = mSourcesA.data();
        mInputChannelSourceB = mSourcesA.data();
        mInputChannelSourceC = mSourcesA.data();
        mInputChannelSourceD = mSourcesA.data();
        mMonoGroupExternalInputSource = mGroupSources.data();
        mMixerConfiguration.mNumberOfMonoGroups = 4;
        for (int input = 0; input < NUMBER_OF_INPUTS; ++input)
        {
            mSourcesA[input] = sAudioSource(SOURCE_RERIDODO_INPUT, UWORD(100 + input));
        }
    }
    ~cFakeMapper() override { Unregister(); }
    // What the mapper does wherever it changes a source.
    void Repatch() { NotePatchChange(); }

    std::vector<eActiveInputSource> mActive = std::vector<eActiveInputSource>(NUMBER_OF_INPUTS, ACTIVE_INPUT_SOURCE_A);
    std::vector<sAudioSource> mSourcesA = std::vector<sAudioSource>(NUMBER_OF_INPUTS);
    std::vector<sAudioSource> mGroupSources = std::vector<sAudioSource>(NUMBER_OF_MONO_GROUPS);
};
} // namespace

// One surface's channel selector: its stored copies, the selection and its
// feedback, the surface and engine rules and what new subscribers get. The
// test plays the surface and the engine objects with recorders.
class tst_ChannelSelector : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void perChannelBlocksTileTheRangeOnce();
    void freshSelectorHoldsItsInitialValues();
    void inputPressSendsEveryControlInOrderThenUnlocks();
    void pressesSelectByStripType_data();
    void pressesSelectByStripType();
    void surfaceWriteReachesTheSelectedChannel();
    void engineChangeReachesTheSurfaceOnlyWhenSelected();
    void nothingSelectedDropsOrPassesOn();
    void mixRowsSharingAParameterReportOnTheLowerRow();
    void preampGainReachesEveryChannelOfTheSameSource();
    void preampChangeOnAMixWithoutSourceTouchesNoOtherChannel();
    void outerBandWidthOnlyWhileABell();
    void graphBandsAreStoredAndSentWhenSelected();
    void graphBandBeyondTheBandsIsIgnored();
    void newSubscribersGetTheSelectedValue_data();
    void newSubscribersGetTheSelectedValue();
    void paflClearSendsOnlyForNonZero();
    void paflNumberBeyondTheBusesIsRefused();
    void shortMessagesAreTracedAndDropped();
    void gateTypeListenFromTheSurfaceIsRefused();
    void firstGainAfterARelinkRefreshesThePreamp();
    void preampLinksFollowTheSource_data();
    void preampLinksFollowTheSource();
    void preampWritesFollowAPatchChange_data();
    void preampWritesFollowAPatchChange();
    void expanderChangeRelinksTheChannelsItFeeds();

private:
    static UWORD Method(int parameter) { return UWORD(PARAMETER_BASE + parameter); }

    void Surface(int row, const QByteArray& data)
    {
        mSurface->Send(*mSelector, Method(row), data);
        mRouter->DeliverPending();
    }
    void Engine(int parameter, const QByteArray& data)
    {
        mEngine->Send(*mSelector, Method(parameter), data);
        mRouter->DeliverPending();
    }
    void Select(int stripType, int stripNumber, int number)
    {
        Surface(cChannelSelector::SELECT_SWITCH, Bytes({stripType, stripNumber, number}));
        mSurface->mReceived.clear();
        mEngine->mReceived.clear();
        mView->mReceived.clear();
    }
    // Surface rows and per-channel parameters the recorders hear.
    void SubscribeAll()
    {
        for (int row = 0; row < cChannelSelector::NUMBER_OF_SURFACE_PARAMETERS; ++row)
        {
            mView->Subscribe(*mSelector, Method(row), false);
        }
        mRouter->DeliverPending();
    }
    QVector<int> RowsHeard() const
    {
        QVector<int> rows;
        for (const cTVNetMessage& message : mView->mReceived)
        {
            rows.append(message.mMethod - PARAMETER_BASE);
        }
        return rows;
    }

    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cFakeMapper> mMapper;
    std::unique_ptr<cPortBPlusManager> mSlots;
    std::unique_ptr<cChannelSelector> mSelector;
    std::unique_ptr<cMessageRecorder> mSurface;
    std::unique_ptr<cMessageRecorder> mEngine;
    std::unique_ptr<cMessageRecorder> mView;
};

void tst_ChannelSelector::init()
{
    mTraces = std::make_unique<cTraceCapture>();
    mRouter = std::make_unique<cRouterFixture>();
    mMapper = std::make_unique<cFakeMapper>();
    // Slot 1 holds the smallest AES card, slot 2 a card with preamps, slot 3
    // the largest AES card; whichever unit's list the slot manager reads.
    const QStringList cards = {"1d", "11", "1f"};
    QSettings().setValue(SETTINGS_MIX_RACK_OPTION_CARDS, cards);
    QSettings().setValue(SETTINGS_SURFACE_OPTION_CARDS, cards);
    mSlots = std::make_unique<cPortBPlusManager>(nullptr, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "Option Card Discovery",
                                                 nullptr, nullptr);
    sMixerConfigurationSettings config;
    config.mNumberOfMonoGroups = 4;
    config.mMainMixMode = MAIN_MIX_MODE_LR;
    config.mMainsStereo = true;
    sIPStereoConfigurationData stereo;
    stereo.mStereo[5] = 1;
    mSelector = std::make_unique<cChannelSelector>("Control Surface Channel Selector 01", "", config, stereo,
                                                   mMapper.get(), nullptr, nullptr, nullptr, mSlots.get());
    mSurface = std::make_unique<cMessageRecorder>("Surface");
    mEngine = std::make_unique<cMessageRecorder>("Engine");
    mView = std::make_unique<cMessageRecorder>("View");
    mRouter->DeliverPending();
    mTraces->Clear();
}

void tst_ChannelSelector::cleanup()
{
    mView.reset();
    mEngine.reset();
    mSurface.reset();
    mSelector.reset();
    mSlots.reset();
    QSettings().remove(SETTINGS_MIX_RACK_OPTION_CARDS);
    QSettings().remove(SETTINGS_SURFACE_OPTION_CARDS);
    mMapper.reset();
    mRouter.reset();
    mTraces.reset();
}

void tst_ChannelSelector::perChannelBlocksTileTheRangeOnce()
{
    QVector<int> owners(cChannelSelector::NUMBER_OF_PER_CHANNEL, 0);
    const int counts[3] = {128, 16, 64};
    for (int row = 0; row < cChannelSelector::SELECT_SWITCH; ++row)
    {
        for (int type = 0; type < 3; ++type)
        {
            for (int channel = 0; channel < counts[type]; ++channel)
            {
                const UWORD parameter = cChannelSelector::GetPerChannelParameter(
                    UWORD(row), cChannelSelector::eChannelType(type), UBYTE(channel));
                // Rows 49 to 51 of a mix share the parameters of rows 46 to 48.
                if (parameter && !(type == 2 && row >= 49 && row <= 51))
                {
                    ++owners[parameter - cChannelSelector::FIRST_PER_CHANNEL];
                }
            }
        }
    }
    QCOMPARE(owners.count(1), int(cChannelSelector::NUMBER_OF_PER_CHANNEL));
    QCOMPARE(cChannelSelector::GetPerChannelParameter(71, cChannelSelector::INPUT_CHANNEL, 127), UWORD(9306));
    QCOMPARE(cChannelSelector::GetPerChannelParameter(48, cChannelSelector::MIX_CHANNEL, 63), UWORD(26570));
}

void tst_ChannelSelector::freshSelectorHoldsItsInitialValues()
{
    QCOMPARE(mSelector->GetSelectedChannelType(), cChannelSelector::NO_CHANNEL);
    QCOMPARE(mSelector->GetStoredValue(3803 + 7), ULONG(3));
    QCOMPARE(mSelector->GetStoredValue(3931 + 7), ULONG(4));
    QCOMPARE(mSelector->GetStoredValue(17227 + 63), ULONG(4));
    QCOMPARE(mSelector->GetStoredValue(13067), (ULONG(0x6E00) << 16) | 0x9200);
    QCOMPARE(mSelector->GetStoredValue(6747 + 20 * 3 + 5 * 2 + 3), (ULONG(32098) << 16) | 54709);
    QCOMPARE(mSelector->GetStoredValue(21835 + 60 * 5 + 5 * 11 + 3), (ULONG(10699) << 16) | 56622);
    QCOMPARE(mSelector->GetStoredValue(603), ULONG(0));
    QCOMPARE(mSelector->GetGraphCoefficient(3, 27, 0), cChannelSelector::FLAT_COEFFICIENT);
    QCOMPARE(mSelector->GetGraphCoefficient(3, 27, 4), SLONG(0));
}

void tst_ChannelSelector::inputPressSendsEveryControlInOrderThenUnlocks()
{
    SubscribeAll();
    Surface(cChannelSelector::SELECT_SWITCH, Bytes({1, 0, 4}));
    const QVector<int> rows = RowsHeard();
    QVector<int> expected = {0,  1,  2,  8,  10, 11, 9,  12, 3,  4,  5,  6,  7,
                             14, 15, 16, 17, 22, 19, 20, 21, 18, 23, 24, 25, 26};
    for (int row = 27; row <= 51; ++row)
    {
        expected.append(row);
    }
    expected += {52, 57, 62, 67, 55, 60, 65, 70, 53, 58, 63, 68, 54, 59, 64, 69, 56, 61, 66, 71, 73, 74, 72};
    for (int row = 75; row <= 117; ++row)
    {
        expected.append(row);
    }
    expected += {215, 214};
    QCOMPARE(rows, expected);
    QCOMPARE(mView->mReceived.at(rows.indexOf(215)).GetLength(), UWORD(0));
    QCOMPARE(mSelector->GetSelectedChannelType(), cChannelSelector::INPUT_CHANNEL);
    QCOMPARE(int(mSelector->GetSelectedChannel()), 4);
}

void tst_ChannelSelector::pressesSelectByStripType_data()
{
    QTest::addColumn<QByteArray>("press");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("channel");
    QTest::addColumn<bool>("stereo");
    QTest::addColumn<int>("rowsSent");
    QTest::newRow("FX send: nothing") << Bytes({6, 0, 3}) << 4 << 3 << false << 0;
    QTest::newRow("FX return 3: only its EQ") << Bytes({12, 2, 0}) << 1 << 2 << true << 23;
    QTest::newRow("stereo input pair") << Bytes({1, 0, 11}) << 0 << 11 << true << 3 + 23 + 19 + 6 + 23 + 43;
    QTest::newRow("monitor without bus") << Bytes({14, 0, 255}) << 4 << 0 << false << 0;
    QTest::newRow("mono group") << Bytes({2, 0, 3}) << 2 << 3 << false << 7 + 23 + 43 + 28 + 29 + 2 + 64 + 3;
    QTest::newRow("main with stereo mains") << Bytes({8, 0, 4}) << 2 << 4 << true << 199;
    // Beyond the type's count there are no stored values: nothing is
    // selected, and the switch is still released.
    QTest::newRow("input 200") << Bytes({1, 0, 200}) << 4 << 200 << false << 0;
    QTest::newRow("FX return 20") << Bytes({12, 20, 0}) << 4 << 20 << false << 0;
    QTest::newRow("mix 64") << Bytes({2, 0, 64}) << 4 << 64 << false << 0;
}

void tst_ChannelSelector::pressesSelectByStripType()
{
    QFETCH(QByteArray, press);
    QFETCH(int, type);
    QFETCH(int, channel);
    QFETCH(bool, stereo);
    QFETCH(int, rowsSent);
    SubscribeAll();
    Surface(cChannelSelector::SELECT_SWITCH, press);
    QCOMPARE(int(mSelector->GetSelectedChannelType()), type);
    QCOMPARE(int(mSelector->GetSelectedChannel()), channel);
    QCOMPARE(mSelector->IsSelectedChannelStereo(), stereo);
    const QVector<int> rows = RowsHeard();
    // Every control, then the unlock, then the press passed on.
    QCOMPARE(rows.size(), rowsSent + 2);
    QCOMPARE(rows.at(rows.size() - 2), 215);
    QCOMPARE(rows.last(), 214);
}

void tst_ChannelSelector::surfaceWriteReachesTheSelectedChannel()
{
    mEngine->Subscribe(*mSelector, Method(603 + 4), false);
    mView->Subscribe(*mSelector, Method(3), false);
    mRouter->DeliverPending();
    Select(1, 0, 4);
    Surface(3, Word(26127));
    QCOMPARE(mSelector->GetStoredValue(603 + 4), ULONG(26127));
    QCOMPARE(mEngine->Received(Method(603 + 4)), QVector<QByteArray>({Word(26127)}));
    QCOMPARE(mView->Received(Method(3)), QVector<QByteArray>({Word(26127)}));
    // The key form of row 45.
    mEngine->Subscribe(*mSelector, Method(5851 + 4), false);
    mRouter->DeliverPending();
    Surface(45, Bytes({2, 7}));
    QCOMPARE(mEngine->Received(Method(5851 + 4)), QVector<QByteArray>({Bytes({2, 7})}));
}

void tst_ChannelSelector::engineChangeReachesTheSurfaceOnlyWhenSelected()
{
    mView->Subscribe(*mSelector, Method(3), false);
    mRouter->DeliverPending();
    Select(1, 0, 4);
    Engine(603 + 4, Word(21398));
    QCOMPARE(mView->Received(Method(3)), QVector<QByteArray>({Word(21398)}));
    Select(2, 0, 3);
    Engine(603 + 3, Word(20000));
    QCOMPARE(mSelector->GetStoredValue(603 + 3), ULONG(20000));
    QCOMPARE(mView->Received(Method(3)).size(), 0);
    // The engine's message is never passed back.
    QCOMPARE(mEngine->mReceived.size(), 0);
}

void tst_ChannelSelector::nothingSelectedDropsOrPassesOn()
{
    SubscribeAll();
    mView->mReceived.clear();
    Surface(47, Bytes({1}));
    Surface(73, Bytes({1}));
    Surface(52, Word(5));
    Surface(13, Bytes({9}));
    QCOMPARE(RowsHeard(), QVector<int>({52}));
    QCOMPARE(mSelector->GetStoredValue(11115), ULONG(0));
}

void tst_ChannelSelector::mixRowsSharingAParameterReportOnTheLowerRow()
{
    SubscribeAll();
    mEngine->Subscribe(*mSelector, Method(26443 + 3), false);
    mRouter->DeliverPending();
    Select(2, 0, 3);
    Surface(50, Bytes({1}));
    QCOMPARE(mSelector->GetStoredValue(26443 + 3), ULONG(1));
    QCOMPARE(mEngine->Received(Method(26443 + 3)), QVector<QByteArray>({Bytes({1})}));
    mView->mReceived.clear();
    Engine(26443 + 3, Bytes({0}));
    QCOMPARE(RowsHeard(), QVector<int>({47}));
}

void tst_ChannelSelector::preampGainReachesEveryChannelOfTheSameSource()
{
    const sAudioSource shared(SOURCE_RERIDODO_INPUT, 12);
    mMapper->mSourcesA[4] = shared;
    mMapper->mSourcesA[9] = shared;
    mMapper->mGroupSources[2] = shared;
    mMapper->mSourcesA[20] = sAudioSource(SOURCE_RERIDODO_INPUT, 13);
    for (int parameter : {1243 + 4, 1243 + 9, 25931 + 2})
    {
        mEngine->Subscribe(*mSelector, Method(parameter), false);
    }
    mView->Subscribe(*mSelector, Method(8), false);
    mSurface->Subscribe(*mSelector, Method(8), false);
    mRouter->DeliverPending();
    Select(1, 0, 4);
    Surface(8, Word(0x9000));
    QCOMPARE(mEngine->Received(Method(1243 + 4)), QVector<QByteArray>({Word(0x9000)}));
    QCOMPARE(mEngine->mReceived.size(), 1);
    for (int parameter : {1243 + 4, 1243 + 9, 25931 + 2})
    {
        QCOMPARE(mSelector->GetStoredValue(UWORD(parameter)), ULONG(0x9000));
    }
    QCOMPARE(mSelector->GetStoredValue(1243 + 20), ULONG(0));
    QCOMPARE(mView->Received(Method(8)), QVector<QByteArray>({Word(0x9000)}));
    QCOMPARE(mSurface->Received(Method(8)).size(), 0);
}

void tst_ChannelSelector::preampChangeOnAMixWithoutSourceTouchesNoOtherChannel()
{
    Select(2, 0, 1);
    Surface(10, Bytes({1}));
    QCOMPARE(mSelector->GetStoredValue(25995 + 1), ULONG(1));
    for (int mix : {0, 2, 3, 40})
    {
        QCOMPARE(mSelector->GetStoredValue(UWORD(25995 + mix)), ULONG(0));
    }
}

void tst_ChannelSelector::outerBandWidthOnlyWhileABell()
{
    mView->Subscribe(*mSelector, Method(52), false);
    mRouter->DeliverPending();
    Select(1, 0, 10);
    Engine(11115 + 10, Bytes({1}));
    Surface(52, Word(7));
    QCOMPARE(mSelector->GetStoredValue(6747 + 200), ULONG(0));
    QCOMPARE(mView->Received(Method(52)), QVector<QByteArray>({Word(7)}));
    Engine(11115 + 10, Bytes({0}));
    Surface(52, Word(7));
    QCOMPARE(mSelector->GetStoredValue(6747 + 200), ULONG(7));
}

void tst_ChannelSelector::graphBandsAreStoredAndSentWhenSelected()
{
    mView->Subscribe(*mSelector, Method(148), false);
    mView->Subscribe(*mSelector, Method(149), false);
    mRouter->DeliverPending();
    Select(2, 0, 3);
    QByteArray band = Bytes({5});
    for (SLONG coefficient : {1, -2, 3, -4, 5})
    {
        band += Word(UWORD(ULONG(coefficient) >> 16)) + Word(UWORD(coefficient));
    }
    Engine(21707 + 2, band);
    QCOMPARE(mSelector->GetGraphCoefficient(2, 5, 1), SLONG(-2));
    QCOMPARE(mView->mReceived.size(), 0);
    Engine(21771 + 2, Bytes({0}));
    QCOMPARE(mView->mReceived.size(), 0);

    Surface(cChannelSelector::SELECT_SWITCH, Bytes({2, 0, 2}));
    const QVector<QByteArray> bands = mView->Received(Method(148));
    QCOMPARE(bands.size(), 28);
    QCOMPARE(bands.at(5), band);
    QCOMPARE(bands.at(6).mid(0, 5), Bytes({6, 0x10, 0, 0, 0}));
    QCOMPARE(mView->Received(Method(149)), QVector<QByteArray>({Bytes({0})}));
    Engine(21771 + 2, Bytes({0}));
    QCOMPARE(mView->Received(Method(149)).size(), 2);
}

void tst_ChannelSelector::graphBandBeyondTheBandsIsIgnored()
{
    Engine(21707 + 2, Bytes({28}) + QByteArray(20, '\x11'));
    QCOMPARE(mTraces->CountErrors("Graph band out of range: 28"), 1);
    for (int band = 0; band < 28; ++band)
    {
        QCOMPARE(mSelector->GetGraphCoefficient(2, UBYTE(band), 0), cChannelSelector::FLAT_COEFFICIENT);
    }
}

void tst_ChannelSelector::newSubscribersGetTheSelectedValue_data()
{
    QTest::addColumn<QByteArray>("press");
    QTest::addColumn<int>("row");
    QTest::addColumn<QVector<QByteArray>>("reply");
    QTest::newRow("row 3, input 4") << Bytes({1, 0, 4}) << 3 << QVector<QByteArray>({Word(21398)});
    QTest::newRow("row 2, mix: zero") << Bytes({2, 0, 1}) << 2 << QVector<QByteArray>({Bytes({0})});
    QTest::newRow("row 3, mix: nothing") << Bytes({2, 0, 1}) << 3 << QVector<QByteArray>();
    QTest::newRow("row 26, FX return: zero") << Bytes({12, 2, 0}) << 26 << QVector<QByteArray>({Bytes({0})});
    QTest::newRow("row 55, input: range pair")
        << Bytes({1, 0, 4}) << 55 << QVector<QByteArray>({Word(10699) + Word(26007) + Bytes({0})});
    QTest::newRow("row 214: last press") << Bytes({2, 0, 1}) << 214 << QVector<QByteArray>({Bytes({2, 0, 1})});
    QTest::newRow("row 149, mix") << Bytes({2, 0, 1}) << 149 << QVector<QByteArray>({Bytes({0})});
    QTest::newRow("row 215: nothing") << Bytes({2, 0, 1}) << 215 << QVector<QByteArray>();
}

void tst_ChannelSelector::newSubscribersGetTheSelectedValue()
{
    QFETCH(QByteArray, press);
    QFETCH(int, row);
    QFETCH(QVector<QByteArray>, reply);
    Engine(603 + 4, Word(21398));
    Select(press[0], press[1], UBYTE(press[2]));
    mView->Subscribe(*mSelector, Method(row));
    mRouter->DeliverPending();
    QCOMPARE(mView->Received(Method(row)), reply);
}

void tst_ChannelSelector::paflClearSendsOnlyForNonZero()
{
    mEngine->Subscribe(*mSelector, Method(cChannelSelector::PAFL_CLEAR_OUTPUT), false);
    mRouter->DeliverPending();
    Surface(cChannelSelector::PAFL_CLEAR, Bytes({0}));
    Surface(cChannelSelector::PAFL_CLEAR, Bytes({1}));
    QCOMPARE(mEngine->Received(Method(cChannelSelector::PAFL_CLEAR_OUTPUT)), QVector<QByteArray>({QByteArray()}));
}

void tst_ChannelSelector::paflNumberBeyondTheBusesIsRefused()
{
    cRecordingBuilder builder;
    cSystemBuilder* const previous = gSystemBuilder;
    gSystemBuilder = &builder;
    Surface(cChannelSelector::PAFL_NUMBER, Bytes({3}));
    QCOMPARE(int(mSelector->GetPAFLNumber()), 3);
    const QStringList relinked = builder.Links();
    builder.mCommands.clear();
    // From 10 on the clear output would reach another parameter of the DCA
    // object: the old number and its link stay.
    Surface(cChannelSelector::PAFL_NUMBER, Bytes({10}));
    const QStringList refused = builder.Links();
    gSystemBuilder = previous;
    QCOMPARE(int(mSelector->GetPAFLNumber()), 3);
    QCOMPARE(mTraces->CountErrors("PAFL number out of range: 10"), 1);
    const QString self = "Control Surface Channel Selector 01";
    auto clear = [&self](int bus, bool remove)
    {
        return Describe(self, Method(cChannelSelector::PAFL_CLEAR_OUTPUT), "DCA Levels and Mutes", Method(724 + bus),
                        false, false, remove);
    };
    QCOMPARE(relinked, QStringList({clear(0, true), clear(3, false)}));
    QCOMPARE(refused, QStringList());
}

void tst_ChannelSelector::shortMessagesAreTracedAndDropped()
{
    mView->Subscribe(*mSelector, Method(3), false);
    mRouter->DeliverPending();
    Select(1, 0, 4);
    Surface(3, Bytes({1}));
    Engine(603 + 4, Bytes({1}));
    Surface(cChannelSelector::SELECT_SWITCH, Bytes({1, 0}));
    Engine(21707 + 2, Bytes({1, 2, 3}));
    QCOMPARE(mTraces->CountErrors("Short"), 4);
    QCOMPARE(mSelector->GetStoredValue(603 + 4), ULONG(0));
    QCOMPARE(mView->mReceived.size(), 0);
    QCOMPARE(int(mSelector->GetSelectedChannel()), 4);
}

void tst_ChannelSelector::gateTypeListenFromTheSurfaceIsRefused()
{
    mView->Subscribe(*mSelector, Method(31), false);
    mRouter->DeliverPending();
    Select(1, 0, 4);
    Surface(31, Bytes({1}));
    QCOMPARE(mTraces->CountErrors("Invalid to call M_CX5000_GATE_TYPE_LISTEN"), 1);
    QCOMPARE(mView->mReceived.size(), 0);
    Engine(4059 + 4, Bytes({1}));
    QCOMPARE(mView->Received(Method(31)), QVector<QByteArray>({Bytes({1})}));
}

void tst_ChannelSelector::firstGainAfterARelinkRefreshesThePreamp()
{
    SubscribeAll();
    Select(2, 0, 3);
    mSelector->LinkExternalInput(3, false);
    QVERIFY(mSelector->IsPreAmpRefreshPending());
    Engine(25931 + 3, Word(0x8800));
    QCOMPARE(RowsHeard(), QVector<int>({8, 10, 11, 9, 12, 14, 26, 8}));
    QCOMPARE(mView->Received(Method(8)), QVector<QByteArray>({Word(0), Word(0x8800)}));
    mView->mReceived.clear();
    Engine(25931 + 3, Word(0x8900));
    QCOMPARE(RowsHeard(), QVector<int>({8}));
}

void tst_ChannelSelector::preampLinksFollowTheSource_data()
{
    const QString self = "Control Surface Channel Selector 01";
    auto engine = [&self](const QString& object, int parameter, int block) {
        return Describe(object, UWORD(PARAMETER_BASE + parameter), self, UWORD(PARAMETER_BASE + block), true, true,
                        false);
    };
    auto follow = [&self](const QString& object, int block, int parameter)
    {
        return Describe(self, UWORD(PARAMETER_BASE + block), object, UWORD(PARAMETER_BASE + parameter), false, false,
                        false);
    };
    QTest::addColumn<int>("input");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("number");
    QTest::addColumn<QStringList>("links");
    const QString local = "ReridOdo Analogue Input, Number 13";
    auto command = [](const QString& source, int sourceMethod, const QString& destination, int method)
    { return Describe(source, UWORD(sourceMethod), destination, UWORD(method), false, false, false); };
    QTest::newRow("local preamp") << 4 << 0 << 12
                                  << QStringList({engine(local, 1, 1243 + 4), engine(local, 3, 1371 + 4),
                                                  engine(local, 4, 1755 + 4),
                                                  command(local, 0x1005, "Digital Attenuator Input Channel 05", 0x100),
                                                  command(local, 0x1001, "Direct Output, Input Channel 05", 0x102)});
    QTest::newRow("local socket beyond the rack's preamps") << 4 << 0 << 64 << QStringList();
    const QString expander = "ReridOdo QSnake Analogue Input, Number 04";
    QTest::newRow("expander link") << 4 << 5 << 3
                                   << QStringList(
                                          {engine(expander, 1, 1243 + 4), engine(expander, 3, 1371 + 4),
                                           engine(expander, 4, 1755 + 4),
                                           command(expander, 0x1005, "Digital Attenuator Input Channel 05", 0x100),
                                           command(expander, 0x1001, "Direct Output, Input Channel 05", 0x102),
                                           engine("ReridOdo QSnake Digital Input, Number 02", 0, 1883 + 4)});
    const QString second = "ReridOdo QSnake Analogue Input, Number 36";
    QTest::newRow("expander link, second half")
        << 4 << 6 << 3
        << QStringList({engine(second, 1, 1243 + 4), engine(second, 3, 1371 + 4), engine(second, 4, 1755 + 4),
                        command(second, 0x1005, "Digital Attenuator Input Channel 05", 0x100),
                        command(second, 0x1001, "Direct Output, Input Channel 05", 0x102),
                        engine("ReridOdo QSnake Digital Input, Number 18", 0, 1883 + 4)});
    // Input 11 is the right side of stereo pair 5: its preamp follows input 10's values.
    QTest::newRow("right side of a stereo pair")
        << 11 << 0 << 12
        << QStringList({follow(local, 1243 + 10, 1), follow(local, 1371 + 10, 3), follow(local, 1755 + 10, 4)});
    const QString slot2 = "ReridOdo Port B QSnake Analogue Input, Slot 2 Number 06";
    QTest::newRow("I/O slot with preamps")
        << 4 << 3 << 5
        << QStringList({engine(slot2, 1, 1243 + 4), engine(slot2, 3, 1371 + 4), engine(slot2, 4, 1755 + 4),
                        command(slot2, 0x1005, "Digital Attenuator Input Channel 05", 0x100),
                        command(slot2, 0x1001, "Direct Output, Input Channel 05", 0x102),
                        engine("ReridOdo Port B QSnake Digital Input, Slot 2, Number 03", 0, 1883 + 4)});
    // An AES card has converters, one per pair of sockets, and no preamps.
    QTest::newRow("two-socket AES card, second socket")
        << 4 << 2 << 1 << QStringList({engine("Port B Plus AES Option Card, 01", 1, 1883 + 4)});
    QTest::newRow("two-socket AES card, third socket") << 4 << 2 << 2 << QStringList();
    QTest::newRow("six-socket AES card, sixth socket")
        << 4 << 4 << 5 << QStringList({engine("Port B Plus AES Option Card, 03", 3, 1883 + 4)});
    QTest::newRow("six-socket AES card, seventh socket") << 4 << 4 << 6 << QStringList();
    QTest::newRow("gigabit card") << 4 << 1 << 5 << QStringList();
}

void tst_ChannelSelector::preampLinksFollowTheSource()
{
    QFETCH(int, input);
    QFETCH(int, type);
    QFETCH(int, number);
    QFETCH(QStringList, links);
    mMapper->mSourcesA[input] = sAudioSource(eAudioSourceType(type), UWORD(number));
    Select(1, 0, UBYTE(input & ~1));
    cRecordingBuilder builder;
    cSystemBuilder* const previous = gSystemBuilder;
    gSystemBuilder = &builder;
    mSelector->LinkInputMicPre(UBYTE(input), true);
    const bool pendingAfterRemove = mSelector->IsPreAmpRefreshPending();
    mSelector->LinkInputMicPre(UBYTE(input), false);
    gSystemBuilder = previous;
    QStringList removes;
    for (const QString& link : links)
    {
        removes += link + " remove";
    }
    QCOMPARE(builder.Links(), removes + links);
    // Only remaking the selected channel's preamp links asks for a refresh.
    QVERIFY(!pendingAfterRemove);
    QCOMPARE(mSelector->IsPreAmpRefreshPending(), true);
}

void tst_ChannelSelector::preampWritesFollowAPatchChange_data()
{
    QTest::addColumn<bool>("throughTheRelink");
    QTest::newRow("the mapper's patch moves on") << false;
    QTest::newRow("the mapper relinks the input") << true;
}

// The selector keeps the sources between writes; a patch change must reach
// the channels that share the preamp from then on.
void tst_ChannelSelector::preampWritesFollowAPatchChange()
{
    QFETCH(bool, throughTheRelink);
    const sAudioSource shared(SOURCE_RERIDODO_INPUT, 12);
    mMapper->mSourcesA[4] = shared;
    Select(1, 0, 4);
    Surface(8, Word(0x9000));
    QCOMPARE(mSelector->GetStoredValue(1243 + 9), ULONG(0));
    mMapper->mSourcesA[9] = shared;
    mMapper->mGroupSources[2] = shared;
    if (throughTheRelink)
    {
        mSelector->LinkInputMicPre(9, false);
    }
    else
    {
        mMapper->Repatch();
    }
    Surface(8, Word(0x9100));
    QCOMPARE(mSelector->GetStoredValue(1243 + 9), ULONG(0x9100));
    QCOMPARE(mSelector->GetStoredValue(25931 + 2), ULONG(0x9100));
    // And a channel patched away no longer follows.
    mMapper->mSourcesA[9] = sAudioSource(SOURCE_RERIDODO_INPUT, 40);
    mMapper->Repatch();
    Surface(8, Word(0x9200));
    QCOMPARE(mSelector->GetStoredValue(1243 + 9), ULONG(0x9100));
    QCOMPARE(mSelector->GetStoredValue(1243 + 4), ULONG(0x9200));
    // Another selection shares another preamp.
    Select(1, 0, 20);
    Surface(8, Word(0x9300));
    QCOMPARE(mSelector->GetStoredValue(1243 + 20), ULONG(0x9300));
    QCOMPARE(mSelector->GetStoredValue(1243 + 4), ULONG(0x9200));
}

void tst_ChannelSelector::expanderChangeRelinksTheChannelsItFeeds()
{
    // Input 4 and group 2 on the rack's expander link, input 9 on I/O slot 2.
    mMapper->mSourcesA[4] = sAudioSource(SOURCE_QSNAKE_1_INPUT, 3);
    mMapper->mGroupSources[2] = sAudioSource(SOURCE_QSNAKE_2_INPUT, 7);
    mMapper->mSourcesA[9] = sAudioSource(SOURCE_IO_MODULE_2_INPUT, 3);
    cRecordingBuilder builder;
    cSystemBuilder* const previous = gSystemBuilder;
    gSystemBuilder = &builder;
    mSelector->QSnakeDeviceStatusChanging(cQSnakeStatusManager::MIXRACK_QSNAKE);
    const QStringList removed = builder.Links();
    builder.mCommands.clear();
    mSelector->QSnakeDeviceStatusChanged(cQSnakeStatusManager::MIXRACK_QSNAKE);
    const QStringList made = builder.Links();
    builder.mCommands.clear();
    mSelector->QSnakeDeviceStatusChanged(cQSnakeStatusManager::SURFACE_QSNAKE);
    const QStringList surface = builder.Links();
    gSystemBuilder = previous;

    QCOMPARE(removed.filter(" remove").size(), removed.size());
    QStringList remade;
    for (const QString& link : removed)
    {
        remade += QString(link).remove(" remove");
    }
    QCOMPARE(made, remade);
    QCOMPARE(made.filter("ReridOdo QSnake Analogue Input, Number 04 0x1001 -> Control Surface").size(), 1);
    QCOMPARE(made.filter("ReridOdo QSnake Analogue Input, Number 40 0x1001 -> Control Surface").size(), 1);
    QCOMPARE(made.filter("ReridOdo QSnake Digital Input, Number").size(), 2);
    QCOMPARE(made.filter("Slot 2").size(), 0);
    // The rack's selectors serve no surface expanders.
    QCOMPARE(surface, QStringList());
}

CZ_TEST_GUILESS_MAIN(tst_ChannelSelector)
#include "tst_ChannelSelector.moc"
