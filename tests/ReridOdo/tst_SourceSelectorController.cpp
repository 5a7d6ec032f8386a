#include "AES-Standards/Convert.h"
#include "Common/Qt/NonVolatileStorageManager.h"
#include "QZTCommon/InputConfigurationSettings.h"
#include "ReridOdo/Core/GainXFade.h"
#include "ReridOdo/Core/KRIdentification.h"
#include "ReridOdo/Core/SourceSelectorController.h"
#include "TVNet/Core/SystemBuilder.h"
#include "TVNet/Core/SystemMethods.h"

#include "RackTestObjects.h"
#include "RecordingBuilder.h"
#include "RouterFixture.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QTemporaryDir>
#include <memory>
#include <vector>

namespace
{
constexpr int SOURCES = cSourceSelectorController::NUMBER_OF_SOURCES;
constexpr UWORD LIVE = cSourceSelectorController::LIVE_GAIN_PARAMETER;

QByteArray Sources(std::initializer_list<sChannelStripKey> keys)
{
    QByteArray data(2 * SOURCES, '\0');
    int i = 0;
    for (const sChannelStripKey& key : keys)
    {
        data[2 * i] = char(key.mChannelStripType);
        data[2 * i + 1] = char(key.mChannelStripTypeNumber);
        ++i;
    }
    return data;
}

GAIN GainOf(const QByteArray& data)
{
    return UWORDToGain(UWORD((UBYTE(data[0]) << 8) | UBYTE(data[1])));
}
} // namespace

class tst_SourceSelectorController : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void freshImageGivesDefaults();
    void storedStateSurvivesRestart();
    void withoutFadeTimesSelectionIsImmediateWithOneMessageEach();
    void fadeOf256RunsOver50FramesSteppedEveryFourthTick();
    void fadeTimesUnderOneFrameChangeAtOnce_data();
    void fadeTimesUnderOneFrameChangeAtOnce();
    void selectingTheSourceCountOrTheCurrentIsIgnored();
    void shrinkingListSelectsFirstAndEmptyListKeepsCurrent();
    void levelOfCurrentSourceReachesLiveGainAtOnce();
    void linksFollowSourceAndOutputTypes_data();
    void linksFollowSourceAndOutputTypes();
    void inputsOutsideTheMixersMakeNoLinks();
    void stereoRightHandInputsAreDroppedWithNamesAndColours();
    void statusRoundTripIsAFixedPoint();
    void statusOfAnotherVersionChangesNothing();
    void statusCurrentSourceOutOfRangeIsRejected();
    void recallSafeIgnoresSceneRecall();
    void trackedUnchangedStoreRepliesWithoutData();
    void shortMessagesAreTracedAndDropped_data();
    void shortMessagesAreTracedAndDropped();

private:
    static constexpr GAIN OFF = sGainXFade::OFF;
    static constexpr long long IMAGE_SIZE = 16384;

    void OpenImage();
    std::unique_ptr<cSourceSelectorController> CreateController(const char* name = "Source Select Controller 01");
    void Send(cSourceSelectorController& controller, UWORD method, const QByteArray& data);
    void SendStereoConfiguration(const sIPStereoConfigurationData& data);

    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cKRIdentification> mIdentification;
    std::unique_ptr<cRecordingBuilder> mBuilder;
    std::unique_ptr<cMessageRecorder> mRecorder;
};

void tst_SourceSelectorController::init()
{
    mDir.reset(new QTemporaryDir());
    QVERIFY(mDir->isValid());
    mTraces.reset(new cTraceCapture());
    mRouter.reset(new cRouterFixture());
    mBuilder.reset(new cRecordingBuilder());
    gSystemBuilder = mBuilder.get();
    OpenImage();
    mRecorder.reset(new cMessageRecorder("Recorder"));
}

void tst_SourceSelectorController::cleanup()
{
    mRecorder.reset();
    gKRIdentification = nullptr;
    mIdentification.reset();
    mStorage.reset();
    gSystemBuilder = nullptr;
    mBuilder.reset();
    mRouter.reset();
    mTraces.reset();
    mDir.reset();
}

void tst_SourceSelectorController::OpenImage()
{
    gKRIdentification = nullptr;
    mIdentification.reset();
    mStorage.reset();
    mStorage.reset(new cNonVolatileStorageManager(mDir->filePath("sram.bin"), IMAGE_SIZE, false, true));
    mIdentification.reset(new cKRIdentification(nullptr, *mStorage));
    gKRIdentification = mIdentification.get();
    // Matrices as well as groups and auxes, so every link row has a mix.
    sMixerConfigurationSettings settings = cKRIdentification::DefaultMixerConfiguration();
    settings.mNumberOfMonoGroups = 8;
    settings.mNumberOfMonoAuxes = 8;
    settings.mNumberOfMonoFXSends = 2;
    settings.mNumberOfMonoMatrices = 4;
    mIdentification->SetMixerConfiguration(settings);
}

std::unique_ptr<cSourceSelectorController> tst_SourceSelectorController::CreateController(const char* name)
{
    return std::make_unique<cSourceSelectorController>(name, *mStorage);
}

void tst_SourceSelectorController::Send(cSourceSelectorController& controller, UWORD method, const QByteArray& data)
{
    mRecorder->Send(controller, method, data);
    mRouter->DeliverPending();
}

void tst_SourceSelectorController::SendStereoConfiguration(const sIPStereoConfigurationData& data)
{
    sInputConfigurationSettings settings;
    settings.mIPStereoConfigurationData = data;
    cTVNetMessage message;
    message.SetLength(settings.GetTVNetMessageLength() + 1);
    settings.PackTVNetMessage(message, 0);
    mIdentification->SetInputStereoConfiguration(message, true);
}

void tst_SourceSelectorController::freshImageGivesDefaults()
{
    auto controller = CreateController();
    QCOMPARE(int(controller->GetNumberOfSources()), 0);
    QCOMPARE(int(controller->GetCurrentSource()), 0);
    QCOMPARE(int(controller->GetOutputChannel().mChannelStripType), int(NO_CHANNEL));
    QCOMPARE(QString(controller->GetSourceName(0)), QString("Source0"));
    QCOMPARE(QString(controller->GetSourceName(19)), QString("Source19"));
    QCOMPARE(int(controller->GetStoredLevel(5)), 0);
    QCOMPARE(int(controller->GetLiveGain(0)), 0);
    QCOMPARE(int(controller->GetLiveGain(1)), int(OFF));
    QVERIFY(mBuilder->mCommands.empty());
}

void tst_SourceSelectorController::storedStateSurvivesRestart()
{
    {
        auto controller = CreateController();
        Send(*controller, cSourceSelectorController::SOURCES_PARAMETER,
             Sources({{INPUT_CHANNEL, 0}, {INPUT_CHANNEL, 2}, {INPUT_CHANNEL, 4}}));
        Send(*controller, cSourceSelectorController::LEVEL_PARAMETER + 2, Word(GainToUWORD(-2560)));
        Send(*controller, cSourceSelectorController::NAME_PARAMETER + 2, QByteArray("Lectern\0", 8));
        Send(*controller, cSourceSelectorController::CURRENT_SOURCE_PARAMETER, QByteArray(1, 2));
    }
    OpenImage();
    auto controller = CreateController();
    QCOMPARE(int(controller->GetNumberOfSources()), 3);
    QCOMPARE(int(controller->GetCurrentSource()), 2);
    QCOMPARE(QString(controller->GetSourceName(2)), QString("Lectern"));
    QCOMPARE(int(controller->GetLiveGain(2)), -2560);
    QCOMPARE(int(controller->GetLiveGain(0)), int(OFF));
}

void tst_SourceSelectorController::withoutFadeTimesSelectionIsImmediateWithOneMessageEach()
{
    auto controller = CreateController();
    Send(*controller, cSourceSelectorController::SOURCES_PARAMETER, Sources({{INPUT_CHANNEL, 0}, {INPUT_CHANNEL, 2}}));
    Send(*controller, cSourceSelectorController::LEVEL_PARAMETER + 1, Word(GainToUWORD(-1280)));
    for (int i = 0; i < SOURCES; ++i)
    {
        mRecorder->Subscribe(*controller, UWORD(LIVE + i), false);
    }
    mRouter->DeliverPending();

    Send(*controller, cSourceSelectorController::CURRENT_SOURCE_PARAMETER, QByteArray(1, 1));

    QCOMPARE(int(controller->GetCurrentSource()), 1);
    QCOMPARE(int(controller->GetLiveGain(1)), -1280);
    QCOMPARE(int(controller->GetLiveGain(0)), int(OFF));
    QVERIFY(!controller->IsFading());
    for (int i = 0; i < SOURCES; ++i)
    {
        const QVector<QByteArray> received = mRecorder->Received(UWORD(LIVE + i));
        QCOMPARE(received.size(), 1);
        QCOMPARE(int(GainOf(received[0])), i == 1 ? -1280 : int(OFF));
    }
}

void tst_SourceSelectorController::fadeOf256RunsOver50FramesSteppedEveryFourthTick()
{
    auto controller = CreateController();
    Send(*controller, cSourceSelectorController::SOURCES_PARAMETER, Sources({{INPUT_CHANNEL, 0}, {INPUT_CHANNEL, 2}}));
    Send(*controller, cSourceSelectorController::FADE_IN_PARAMETER, Word(256));
    Send(*controller, cSourceSelectorController::FADE_OUT_PARAMETER, Word(256));
    Send(*controller, cSourceSelectorController::CURRENT_SOURCE_PARAMETER, QByteArray(1, 1));
    QVERIFY(controller->IsFading());
    // From off the fade starts at -72 dB: (18432 / 50) * 4 per ramp.
    QCOMPARE(int(controller->GetLiveGain(1)), -18432);

    for (int tick = 1; tick <= 3; ++tick)
    {
        controller->ActionTick();
    }
    QCOMPARE(int(controller->GetLiveGain(1)), -18432);
    controller->ActionTick();
    QCOMPARE(int(controller->GetLiveGain(1)), -18432 + 1472);
    QVERIFY(controller->GetLiveGain(0) < 0 && controller->GetLiveGain(0) > OFF);

    // 13 ramps in all reach the target, one every fourth tick.
    for (int tick = 5; tick <= 48; ++tick)
    {
        controller->ActionTick();
    }
    QVERIFY(controller->GetLiveGain(1) < 0);
    for (int tick = 49; tick <= 52; ++tick)
    {
        controller->ActionTick();
    }
    QCOMPARE(int(controller->GetLiveGain(1)), 0);
    QCOMPARE(int(controller->GetLiveGain(0)), int(OFF));
    QVERIFY(controller->IsFading());
    for (int tick = 53; tick <= 56; ++tick)
    {
        controller->ActionTick();
    }
    QVERIFY(!controller->IsFading());
}

void tst_SourceSelectorController::fadeTimesUnderOneFrameChangeAtOnce_data()
{
    QTest::addColumn<int>("time");
    for (int time = 1; time <= 5; ++time)
    {
        QTest::addRow("time %d", time) << time;
    }
}

// 1 to 5 give no whole frame; the change must not divide by zero.
void tst_SourceSelectorController::fadeTimesUnderOneFrameChangeAtOnce()
{
    QFETCH(int, time);
    auto controller = CreateController();
    Send(*controller, cSourceSelectorController::SOURCES_PARAMETER, Sources({{INPUT_CHANNEL, 0}, {INPUT_CHANNEL, 2}}));
    Send(*controller, cSourceSelectorController::FADE_IN_PARAMETER, Word(UWORD(time)));
    Send(*controller, cSourceSelectorController::FADE_OUT_PARAMETER, Word(UWORD(time)));
    Send(*controller, cSourceSelectorController::CURRENT_SOURCE_PARAMETER, QByteArray(1, 1));
    QCOMPARE(int(controller->GetLiveGain(1)), 0);
    QCOMPARE(int(controller->GetLiveGain(0)), int(OFF));
    QVERIFY(!controller->IsFading());
}

void tst_SourceSelectorController::selectingTheSourceCountOrTheCurrentIsIgnored()
{
    auto controller = CreateController();
    Send(*controller, cSourceSelectorController::SOURCES_PARAMETER, Sources({{INPUT_CHANNEL, 0}, {INPUT_CHANNEL, 2}}));
    mRecorder->Subscribe(*controller, cSourceSelectorController::CURRENT_SOURCE_PARAMETER, false);
    mRecorder->Subscribe(*controller, LIVE, false);
    mRouter->DeliverPending();
    mRecorder->mReceived.clear();

    Send(*controller, cSourceSelectorController::CURRENT_SOURCE_PARAMETER, QByteArray(1, 2));
    Send(*controller, cSourceSelectorController::CURRENT_SOURCE_PARAMETER, QByteArray(1, 0));
    Send(*controller, cSourceSelectorController::CURRENT_SOURCE_PARAMETER, QByteArray(1, char(200)));

    QCOMPARE(int(controller->GetCurrentSource()), 0);
    QVERIFY(mRecorder->mReceived.isEmpty());
}

void tst_SourceSelectorController::shrinkingListSelectsFirstAndEmptyListKeepsCurrent()
{
    auto controller = CreateController();
    Send(*controller, cSourceSelectorController::SOURCES_PARAMETER,
         Sources({{INPUT_CHANNEL, 0}, {INPUT_CHANNEL, 2}, {INPUT_CHANNEL, 4}}));
    Send(*controller, cSourceSelectorController::CURRENT_SOURCE_PARAMETER, QByteArray(1, 2));
    mRecorder->Subscribe(*controller, cSourceSelectorController::CURRENT_SOURCE_PARAMETER, false);
    mRecorder->Subscribe(*controller, cSourceSelectorController::NUMBER_OF_SOURCES_PARAMETER, false);
    mRouter->DeliverPending();

    Send(*controller, cSourceSelectorController::SOURCES_PARAMETER, Sources({{INPUT_CHANNEL, 0}, {INPUT_CHANNEL, 2}}));
    QCOMPARE(int(controller->GetCurrentSource()), 0);
    QCOMPARE(mRecorder->Received(cSourceSelectorController::CURRENT_SOURCE_PARAMETER).size(), 1);
    QCOMPARE(mRecorder->Received(cSourceSelectorController::NUMBER_OF_SOURCES_PARAMETER).last(), QByteArray(1, 2));

    Send(*controller, cSourceSelectorController::CURRENT_SOURCE_PARAMETER, QByteArray(1, 1));
    Send(*controller, cSourceSelectorController::SOURCES_PARAMETER, Sources({}));
    QCOMPARE(int(controller->GetNumberOfSources()), 0);
    QCOMPARE(int(controller->GetCurrentSource()), 1);
}

void tst_SourceSelectorController::levelOfCurrentSourceReachesLiveGainAtOnce()
{
    auto controller = CreateController();
    Send(*controller, cSourceSelectorController::SOURCES_PARAMETER, Sources({{INPUT_CHANNEL, 0}, {INPUT_CHANNEL, 2}}));
    mRecorder->Subscribe(*controller, LIVE, false);
    mRecorder->Subscribe(*controller, LIVE + 1, false);
    mRouter->DeliverPending();

    Send(*controller, cSourceSelectorController::LEVEL_PARAMETER, Word(GainToUWORD(-768)));
    Send(*controller, cSourceSelectorController::LEVEL_PARAMETER + 1, Word(GainToUWORD(-512)));

    QCOMPARE(int(controller->GetLiveGain(0)), -768);
    QCOMPARE(int(controller->GetLiveTarget(0)), 0);
    QCOMPARE(mRecorder->Received(LIVE).size(), 1);
    QCOMPARE(int(controller->GetLiveGain(1)), int(OFF));
    QVERIFY(mRecorder->Received(LIVE + 1).isEmpty());
}

void tst_SourceSelectorController::linksFollowSourceAndOutputTypes_data()
{
    QTest::addColumn<int>("outputType");
    QTest::addColumn<int>("sourceType");
    QTest::addColumn<int>("sourceNumber");
    QTest::addColumn<QString>("destination");
    QTest::addColumn<int>("base");

    QTest::newRow("input to aux") << int(MONO_AUX_CHANNEL) << int(INPUT_CHANNEL) << 6 << "Input Mixer" << 0x9F00;
    QTest::newRow("input to matrix") << int(MONO_MATRIX_CHANNEL) << int(INPUT_CHANNEL) << 6 << "Input to Matrix Proxy"
                                     << 0x5000;
    QTest::newRow("group to aux") << int(MONO_AUX_CHANNEL) << int(MONO_GROUP_CHANNEL) << 1 << "Mix Mixer" << 0x4280;
    QTest::newRow("group to matrix") << int(MONO_MATRIX_CHANNEL) << int(MONO_GROUP_CHANNEL) << 1 << "Mix Mixer"
                                     << 0x8280;
    QTest::newRow("main to matrix") << int(MONO_MATRIX_CHANNEL) << int(MAIN_CHANNEL) << 0 << "Mix Mixer" << 0x8280;
    QTest::newRow("aux to aux") << int(MONO_AUX_CHANNEL) << int(MONO_AUX_CHANNEL) << 1 << "" << 0;
    QTest::newRow("FX send to matrix") << int(MONO_MATRIX_CHANNEL) << int(MONO_FX_SEND_CHANNEL) << 0 << "" << 0;
    QTest::newRow("output group") << int(MONO_GROUP_CHANNEL) << int(INPUT_CHANNEL) << 6 << "" << 0;
    QTest::newRow("output main") << int(MAIN_CHANNEL) << int(MONO_GROUP_CHANNEL) << 1 << "" << 0;
    QTest::newRow("output FX send") << int(MONO_FX_SEND_CHANNEL) << int(INPUT_CHANNEL) << 6 << "" << 0;
}

void tst_SourceSelectorController::linksFollowSourceAndOutputTypes()
{
    QFETCH(int, outputType);
    QFETCH(int, sourceType);
    QFETCH(int, sourceNumber);
    QFETCH(QString, destination);
    QFETCH(int, base);
    const sMixerConfigurationSettings configuration = mIdentification->GetMixerConfiguration();
    const sChannelStripKey output{eChannelStripType(outputType), 0};
    const sChannelStripKey source{eChannelStripType(sourceType), UBYTE(sourceNumber)};
    if (!destination.isEmpty())
    {
        QVERIFY(configuration.GetNumberOfMixChannel(output) < 64);
    }

    auto controller = CreateController();
    Send(*controller, cSourceSelectorController::SOURCES_PARAMETER, Sources({{INPUT_CHANNEL, 0}, source}));
    mBuilder->mCommands.clear();
    Send(*controller, cSourceSelectorController::OUTPUT_CHANNEL_PARAMETER,
         QByteArray().append(char(outputType)).append(char(0)));

    std::vector<sParameterLinkingCommand> position1;
    for (const sParameterLinkingCommand& command : mBuilder->mCommands)
    {
        QVERIFY(!command.mRemove);
        QCOMPARE(QString(command.mSourcePath), QString("Source Select Controller 01"));
        if (command.mSourceParam == LIVE + 1)
        {
            position1.push_back(command);
        }
    }
    if (destination.isEmpty())
    {
        QVERIFY(position1.empty());
        return;
    }
    QCOMPARE(int(position1.size()), 1);
    const int bus = configuration.GetNumberOfMixChannel(output);
    const int sourceIndex = sourceType == INPUT_CHANNEL ? sourceNumber : configuration.GetNumberOfMixChannel(source);
    QCOMPARE(QString(position1[0].mDestinationPath), destination);
    QCOMPARE(int(position1[0].mDestParam), base + 64 * sourceIndex + bus);

    // Changing the output removes the old links first.
    mBuilder->mCommands.clear();
    Send(*controller, cSourceSelectorController::OUTPUT_CHANNEL_PARAMETER, QByteArray(2, '\0'));
    QCOMPARE(int(mBuilder->mCommands.size()), 2);
    QVERIFY(mBuilder->mCommands[0].mRemove && mBuilder->mCommands[1].mRemove);
}

// Inputs 128 to 255 have no send gains; their numbers would address others'.
void tst_SourceSelectorController::inputsOutsideTheMixersMakeNoLinks()
{
    auto controller = CreateController();
    Send(*controller, cSourceSelectorController::OUTPUT_CHANNEL_PARAMETER,
         QByteArray().append(char(MONO_AUX_CHANNEL)).append(char(0)));
    mBuilder->mCommands.clear();
    Send(*controller, cSourceSelectorController::SOURCES_PARAMETER,
         Sources({{INPUT_CHANNEL, 127}, {INPUT_CHANNEL, 128}, {INPUT_CHANNEL, 254}, {INPUT_CHANNEL, 255}}));
    QCOMPARE(int(mBuilder->mCommands.size()), 1);
    QCOMPARE(int(mBuilder->mCommands[0].mSourceParam), int(LIVE));
}

void tst_SourceSelectorController::stereoRightHandInputsAreDroppedWithNamesAndColours()
{
    auto controller = CreateController();
    Send(*controller, cSourceSelectorController::SOURCES_PARAMETER,
         Sources({{INPUT_CHANNEL, 0}, {INPUT_CHANNEL, 1}, {INPUT_CHANNEL, 3}, {INPUT_CHANNEL, 8}}));
    Send(*controller, cSourceSelectorController::LEVEL_PARAMETER + 1, Word(GainToUWORD(-256)));
    Send(*controller, cSourceSelectorController::NAME_PARAMETER + 3, QByteArray("Eight\0", 6));
    Send(*controller, cSourceSelectorController::COLOUR_PARAMETER + 3, QByteArray(1, 5));
    mRecorder->Subscribe(*controller, cSourceSelectorController::SOURCES_PARAMETER, false);
    mRouter->DeliverPending();

    sIPStereoConfigurationData stereo;
    stereo.mStereo[0] = 1;
    stereo.mStereo[1] = 1;
    SendStereoConfiguration(stereo);
    controller->NewInputStereoConfiguration();
    mRouter->DeliverPending();

    QCOMPARE(int(controller->GetSourceEntry(0).mChannelStripTypeNumber), 0);
    QCOMPARE(int(controller->GetSourceEntry(1).mChannelStripTypeNumber), 8);
    QCOMPARE(QString(controller->GetSourceName(1)), QString("Eight"));
    QCOMPARE(int(controller->GetSourceEntry(2).mChannelStripType), int(NO_CHANNEL));
    QCOMPARE(int(controller->GetStoredLevel(1)), -256);
    QCOMPARE(int(controller->GetNumberOfSources()), 2);
    QCOMPARE(mRecorder->Received(cSourceSelectorController::SOURCES_PARAMETER).size(), 1);
}

void tst_SourceSelectorController::statusRoundTripIsAFixedPoint()
{
    auto first = CreateController();
    Send(*first, cSourceSelectorController::OUTPUT_CHANNEL_PARAMETER,
         QByteArray().append(char(MONO_AUX_CHANNEL)).append(char(1)));
    Send(*first, cSourceSelectorController::SOURCES_PARAMETER,
         Sources({{INPUT_CHANNEL, 0}, {MONO_GROUP_CHANNEL, 1}, {INPUT_CHANNEL, 6}}));
    Send(*first, cSourceSelectorController::LEVEL_PARAMETER + 2, Word(GainToUWORD(-1000)));
    Send(*first, cSourceSelectorController::NAME_PARAMETER, QByteArray("Podium12345", 11));
    Send(*first, cSourceSelectorController::COLOUR_PARAMETER + 1, QByteArray(1, 3));
    Send(*first, cSourceSelectorController::FADE_IN_PARAMETER, Word(300));
    Send(*first, cSourceSelectorController::CURRENT_SOURCE_PARAMETER, QByteArray(1, 2));
    QCOMPARE(QString(first->GetSourceName(0)), QString("Podium12"));

    cTVNetMessage status;
    first->GetStatus(status);
    QCOMPARE(int(status.GetLength()), 288);
    auto second = CreateController("Source Select Controller 02");
    second->SetStatus(status);
    cTVNetMessage again;
    second->GetStatus(again);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(again.GetData()), again.GetLength()),
             QByteArray(reinterpret_cast<const char*>(status.GetData()), status.GetLength()));
}

void tst_SourceSelectorController::statusOfAnotherVersionChangesNothing()
{
    auto controller = CreateController();
    cTVNetMessage status;
    controller->GetStatus(status);
    status.SetDataBufferUBYTE(2, 0);
    status.SetDataBufferUBYTE(INPUT_CHANNEL, 3);
    status.SetDataBufferUBYTE(7, 4);
    controller->SetStatus(status);
    QCOMPARE(mTraces->CountErrors("Mismatch version numbers"), 1);
    QCOMPARE(int(controller->GetSourceEntry(0).mChannelStripType), int(NO_CHANNEL));
}

void tst_SourceSelectorController::statusCurrentSourceOutOfRangeIsRejected()
{
    auto controller = CreateController();
    cTVNetMessage status;
    controller->GetStatus(status);
    for (int i = 0; i < SOURCES; ++i)
    {
        status.SetDataBufferUBYTE(INPUT_CHANNEL, 3 + 2 * i);
        status.SetDataBufferUBYTE(UBYTE(2 * i), 4 + 2 * i);
    }
    status.SetDataBufferUBYTE(SOURCES + 5, 87);
    controller->SetStatus(status);
    QCOMPARE(int(controller->GetCurrentSource()), 0);
    QCOMPARE(int(controller->GetNumberOfSources()), SOURCES);
    QVERIFY(mTraces->CountErrors("out of range") >= 1);
    // The live gains keep to their 20 entries.
    Send(*controller, cSourceSelectorController::CURRENT_SOURCE_PARAMETER, QByteArray(1, 19));
    QCOMPARE(int(controller->GetCurrentSource()), 19);
}

void tst_SourceSelectorController::recallSafeIgnoresSceneRecall()
{
    auto controller = CreateController();
    cTVNetMessage status;
    controller->GetStatus(status);
    status.SetDataBufferUBYTE(INPUT_CHANNEL, 3);
    QByteArray data(reinterpret_cast<const char*>(status.GetData()), status.GetLength());

    controller->SetRecallSafe(true);
    Send(*controller, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, data);
    QCOMPARE(int(controller->GetNumberOfSources()), 0);
    Send(*controller, M_ALL_SET_CURRENT_STORE, data);
    QCOMPARE(int(controller->GetNumberOfSources()), 1);
}

void tst_SourceSelectorController::trackedUnchangedStoreRepliesWithoutData()
{
    auto controller = CreateController();
    Send(*controller, M_CURRENT_STORE_TRACKING_CHANGES, QByteArray(1, 1));
    Send(*controller, M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, QByteArray());
    QCOMPARE(mRecorder->Received(M_REPLY_FAIL).size(), 1);
    QVERIFY(mRecorder->Received(M_REPLY_FAIL)[0].isEmpty());
    QVERIFY(mRecorder->Received(M_REPLY_OK).isEmpty());

    Send(*controller, cSourceSelectorController::FADE_OUT_PARAMETER, Word(10));
    Send(*controller, M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, QByteArray());
    QCOMPARE(mRecorder->Received(M_REPLY_OK).size(), 1);
    QCOMPARE(mRecorder->Received(M_REPLY_OK)[0].size(), 288);
}

void tst_SourceSelectorController::shortMessagesAreTracedAndDropped_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<int>("length");

    QTest::newRow("sources") << int(cSourceSelectorController::SOURCES_PARAMETER) << 39;
    QTest::newRow("output") << int(cSourceSelectorController::OUTPUT_CHANNEL_PARAMETER) << 1;
    QTest::newRow("level") << int(cSourceSelectorController::LEVEL_PARAMETER) << 1;
    QTest::newRow("name") << int(cSourceSelectorController::NAME_PARAMETER) << 0;
    QTest::newRow("colour") << int(cSourceSelectorController::COLOUR_PARAMETER) << 0;
    QTest::newRow("fade in") << int(cSourceSelectorController::FADE_IN_PARAMETER) << 1;
    QTest::newRow("current") << int(cSourceSelectorController::CURRENT_SOURCE_PARAMETER) << 0;
    QTest::newRow("live gain") << int(LIVE) << 1;
    QTest::newRow("status") << int(M_ALL_SET_CURRENT_STORE) << 287;
    QTest::newRow("tracking") << int(M_CURRENT_STORE_TRACKING_CHANGES) << 0;
}

void tst_SourceSelectorController::shortMessagesAreTracedAndDropped()
{
    QFETCH(int, method);
    QFETCH(int, length);
    auto controller = CreateController();
    cTVNetMessage before;
    controller->GetStatus(before);
    mRecorder->Subscribe(*controller, UWORD(method >= 0x1000 ? method : 0x1000), false);
    mRouter->DeliverPending();

    QByteArray data(length, char(1));
    Send(*controller, UWORD(method), data);

    QCOMPARE(mTraces->CountErrors("bytes, got"), 1);
    cTVNetMessage after;
    controller->GetStatus(after);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(after.GetData()), after.GetLength()),
             QByteArray(reinterpret_cast<const char*>(before.GetData()), before.GetLength()));
    QCOMPARE(int(controller->GetLiveGain(0)), 0);
    QVERIFY(mRecorder->mReceived.isEmpty());
}

CZ_TEST_GUILESS_MAIN(tst_SourceSelectorController)
#include "tst_SourceSelectorController.moc"
