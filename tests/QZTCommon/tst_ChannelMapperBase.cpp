#include "QZTCommon/ChannelMapperBase.h"

#include "../RouterFixture.h"
#include "../TraceCapture.h"
#include "TestMain.h"

#include <memory>

namespace
{
// A mapper whose tables live in the object, as a derived class would own them.
class cTestMapper : public cChannelMapperBase
{
public:
    cTestMapper() : cChannelMapperBase("Test Channel Mapper", 1, false)
    {
        mActiveInputSource = mActive;
        mInputChannelSourceA = mSources[0];
        mInputChannelSourceB = mSources[1];
        mInputChannelSourceC = mSources[2];
        mInputChannelSourceD = mSources[3];
        mVirtualInputSource = mVirtualInputs;
        mInputInsertReturn1Source = mInsertA;
        mInputInsertReturn2Source = mInsertB;
        mMonoGroupExternalInputSource = mMixExternal[0];
        mStereoGroupExternalInputSource = mMixExternal[1];
        mMonoAuxExternalInputSource = mMixExternal[2];
        mStereoAuxExternalInputSource = mMixExternal[3];
        mMainExternalInputSource = mMixExternal[4];
        mMonoMatrixExternalInputSource = mMixExternal[5];
        mStereoMatrixExternalInputSource = mMixExternal[6];
        mMonoGroupInsertReturnSource = mMixInsert[0];
        mStereoGroupInsertReturnSource = mMixInsert[1];
        mMonoAuxInsertReturnSource = mMixInsert[2];
        mStereoAuxInsertReturnSource = mMixInsert[3];
        mMainInsertReturnSource = mMixInsert[4];
        mMonoMatrixInsertReturnSource = mMixInsert[5];
        mStereoMatrixInsertReturnSource = mMixInsert[6];
        mVirtualOutputSource = mVirtualOutputs;
        mVirtualInputActive = mVirtualInputEnable;
        mVirtualOutputEnabled = mVirtualOutputEnable;
        mVirtualSoundCheckPort = &mPort;
        mVirtualSoundCheckRangeStart = &mStart;
        mVirtualSoundCheckRangeEnd = &mEnd;
        mVirtualSoundCheckMode = &mMode;
    }
    ~cTestMapper() override { Unregister(); }

    void SetConfiguration(const sMixerConfigurationSettings& config) { mMixerConfiguration = config; }

    eActiveInputSource mActive[NUMBER_OF_INPUTS] = {};
    // Sized for the largest kind; the base only reads within each kind's size.
    sAudioSource mSources[4][NUMBER_OF_INPUTS];
    sAudioSource mVirtualInputs[NUMBER_OF_INPUTS];
    sAudioSource mInsertA[NUMBER_OF_INPUTS];
    sAudioSource mInsertB[NUMBER_OF_INPUTS];
    sAudioSource mMixExternal[7][NUMBER_OF_MONO_GROUPS];
    sAudioSource mMixInsert[7][NUMBER_OF_MONO_GROUPS];
    sAudioSource mVirtualOutputs[NUMBER_OF_VIRTUAL_OUTPUTS];
    UBYTE mVirtualInputEnable[NUMBER_OF_INPUTS] = {};
    UBYTE mVirtualOutputEnable[NUMBER_OF_VIRTUAL_OUTPUTS] = {};
    UBYTE mPort = 0;
    UBYTE mStart = 0;
    UBYTE mEnd = 128;
    eVirtualSoundCheckMode mMode = VirtualSoundCheckOff;
};

// 4 mono groups, 2 stereo groups, 2 mono FX sends, 2 stereo FX sends, 6 mono
// auxes, 1 stereo aux, LR mains, 2 PAFL pairs, 2 mono and 1 stereo matrices.
sMixerConfigurationSettings ExampleConfiguration()
{
    sMixerConfigurationSettings config;
    config.mNumberOfMonoGroups = 4;
    config.mNumberOfStereoGroups = 2;
    config.mNumberOfMonoFXSends = 2;
    config.mNumberOfStereoFXSends = 2;
    config.mNumberOfMonoAuxes = 6;
    config.mNumberOfStereoAuxes = 1;
    config.mMainMixMode = MAIN_MIX_MODE_LR;
    config.mNumberOfStereoMatrices = 1;
    config.mNumberOfMonoMatrices = 2;
    config.mNumberOfPAFL = 2;
    return config;
}

// Buses of the example: groups 0-3, stereo groups 4-7, FX 8-9, auxes 10-15,
// stereo FX 16-19, stereo aux 20-21, mains 22-23, PAFL 24-27, matrices 28-29,
// stereo matrix 30-31.
constexpr int EXAMPLE_BUS_TOTAL = 32;
} // namespace

class tst_ChannelMapperBase : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        mRouter = std::make_unique<cRouterFixture>();
        mTraces = std::make_unique<cTraceCapture>();
        mMapper = std::make_unique<cTestMapper>();
        mMapper->SetConfiguration(ExampleConfiguration());
    }
    void cleanup()
    {
        mMapper.reset();
        mTraces.reset();
        mRouter.reset();
    }

    void mixSourcesAreValidOnlyWithinTheConfiguration_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("number");
        QTest::addColumn<bool>("valid");
        QTest::newRow("last group") << int(SOURCE_MONO_GROUP_OUT) << 3 << true;
        QTest::newRow("group beyond") << int(SOURCE_MONO_GROUP_INSERT_SEND) << 4 << false;
        QTest::newRow("stereo group 2SG-1") << int(SOURCE_STEREO_GROUP_OUT) << 3 << true;
        QTest::newRow("stereo group 2SG") << int(SOURCE_STEREO_GROUP_INSERT_SEND) << 4 << false;
        QTest::newRow("last aux") << int(SOURCE_MONO_AUX_OUT) << 5 << true;
        QTest::newRow("stereo aux right") << int(SOURCE_STEREO_AUX_INSERT_SEND) << 1 << true;
        QTest::newRow("stereo aux beyond") << int(SOURCE_STEREO_AUX_OUT) << 2 << false;
        QTest::newRow("second main") << int(SOURCE_MAIN_OUT) << 1 << true;
        QTest::newRow("third main") << int(SOURCE_MAIN_INSERT_SEND) << 2 << false;
        QTest::newRow("matrix") << int(SOURCE_MONO_MATRIX_OUT) << 1 << true;
        QTest::newRow("matrix beyond") << int(SOURCE_MONO_MATRIX_INSERT_SEND) << 2 << false;
        QTest::newRow("stereo matrix") << int(SOURCE_STEREO_MATRIX_INSERT_SEND) << 1 << true;
        QTest::newRow("PAFL last") << int(SOURCE_PAFL_OUT) << 3 << true;
        QTest::newRow("stereo PAFL beyond") << int(SOURCE_STEREO_PAFL_OUT) << 4 << false;
        QTest::newRow("last FX send") << int(SOURCE_FX_SEND) << 3 << true;
        QTest::newRow("FX send beyond") << int(SOURCE_FX_SEND) << 4 << false;
    }
    void mixSourcesAreValidOnlyWithinTheConfiguration()
    {
        QFETCH(int, type);
        QFETCH(int, number);
        QFETCH(bool, valid);
        const sAudioSource source{eAudioSourceType(type), UWORD(number)};
        QCOMPARE(mMapper->ValidateMixTypeAndNumber(source), valid);
        QCOMPARE(mTraces->Errors().size(), 0);
    }

    void noMainIsValidWithoutMains()
    {
        sMixerConfigurationSettings config = ExampleConfiguration();
        config.mMainMixMode = MAIN_MIX_MODE_NONE;
        mMapper->SetConfiguration(config);
        QVERIFY(!mMapper->ValidateMixTypeAndNumber(sAudioSource(SOURCE_MAIN_OUT, 0)));
        QVERIFY(!mMapper->ValidateMixTypeAndNumber(sAudioSource(SOURCE_MAIN_INSERT_SEND, 0)));
    }

    void monitorOutputsAreInvalidWithoutTrace_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("traces");
        QTest::newRow("wedge") << int(SOURCE_WEDGE) << 0;
        QTest::newRow("31") << 31 << 0;
        QTest::newRow("32") << 32 << 0;
        QTest::newRow("IEM") << int(SOURCE_IEM) << 0;
        QTest::newRow("FX out") << int(SOURCE_FX_OUT) << 1;
        QTest::newRow("no source") << int(SOURCE_MUTED_CHANNEL) << 1;
    }
    void monitorOutputsAreInvalidWithoutTrace()
    {
        QFETCH(int, type);
        QFETCH(int, traces);
        QVERIFY(!mMapper->ValidateMixTypeAndNumber(sAudioSource(eAudioSourceType(type), 0)));
        QCOMPARE(mTraces->CountErrors("Not Valid Function for this type of channel"), traces);
    }

    void mixSourcesGiveTheirBusNumber_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("bus");
        QTest::newRow("group 2") << int(SOURCE_MONO_GROUP_OUT) << 2 << 2;
        QTest::newRow("stereo group right of second") << int(SOURCE_STEREO_GROUP_INSERT_SEND) << 3 << 7;
        QTest::newRow("aux 1") << int(SOURCE_MONO_AUX_OUT) << 1 << 11;
        QTest::newRow("stereo aux right") << int(SOURCE_STEREO_AUX_OUT) << 1 << 21;
        QTest::newRow("main right") << int(SOURCE_MAIN_INSERT_SEND) << 1 << 23;
        QTest::newRow("PAFL 3") << int(SOURCE_PAFL_OUT) << 3 << 27;
        QTest::newRow("stereo PAFL 0") << int(SOURCE_STEREO_PAFL_OUT) << 0 << 24;
        QTest::newRow("matrix 1") << int(SOURCE_MONO_MATRIX_OUT) << 1 << 29;
        QTest::newRow("stereo matrix right") << int(SOURCE_STEREO_MATRIX_INSERT_SEND) << 1 << 31;
        QTest::newRow("mono FX send 1") << int(SOURCE_FX_SEND) << 1 << 9;
        // The first stereo FX send lies after the mono auxes.
        QTest::newRow("first stereo FX send") << int(SOURCE_FX_SEND) << 2 << 16;
        QTest::newRow("second stereo FX send") << int(SOURCE_FX_SEND) << 3 << 18;
    }
    void mixSourcesGiveTheirBusNumber()
    {
        QFETCH(int, type);
        QFETCH(int, number);
        QFETCH(int, bus);
        QCOMPARE(int(mMapper->GetNumberOfMixChannel(sAudioSource(eAudioSourceType(type), UWORD(number)))), bus);
        QCOMPARE(mTraces->Errors().size(), 0);
    }

    void otherSourcesGiveBusZeroWithTrace_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("wedge") << int(SOURCE_WEDGE);
        QTest::newRow("IEM") << int(SOURCE_IEM);
        QTest::newRow("rack input") << int(SOURCE_RERIDODO_INPUT);
    }
    void otherSourcesGiveBusZeroWithTrace()
    {
        QFETCH(int, type);
        QCOMPARE(int(mMapper->GetNumberOfMixChannel(sAudioSource(eAudioSourceType(type), 5))), 0);
        QCOMPARE(mTraces->CountErrors("Not Valid Function for this type of channel"), 1);
    }

    void mixesAnswerTheirExternalSource()
    {
        const sAudioSource patched(SOURCE_RERIDODO_INPUT, 17);
        mMapper->mMixExternal[0][3] = patched;
        mMapper->mMixExternal[1][1] = sAudioSource(SOURCE_RERIDODO_INPUT, 18);
        mMapper->mMixExternal[3][0] = sAudioSource(SOURCE_RERIDODO_INPUT, 19);
        mMapper->mMixExternal[4][1] = sAudioSource(SOURCE_RERIDODO_INPUT, 20);
        mMapper->mMixExternal[6][0] = sAudioSource(SOURCE_RERIDODO_INPUT, 21);
        QCOMPARE(mMapper->GetExternalAudioSourceFromMixNumber(3), patched);
        // Both buses of a stereo mix share its one entry.
        QCOMPARE(mMapper->GetExternalAudioSourceFromMixNumber(6).mSourceNumber, UWORD(18));
        QCOMPARE(mMapper->GetExternalAudioSourceFromMixNumber(7).mSourceNumber, UWORD(18));
        QCOMPARE(mMapper->GetExternalAudioSourceFromMixNumber(21).mSourceNumber, UWORD(19));
        QCOMPARE(mMapper->GetExternalAudioSourceFromMixNumber(23).mSourceNumber, UWORD(20));
        QCOMPARE(mMapper->GetExternalAudioSourceFromMixNumber(31).mSourceNumber, UWORD(21));
        QCOMPARE(mTraces->Errors().size(), 0);
    }

    void stereoMainsShareTheLeftEntry()
    {
        sMixerConfigurationSettings config = ExampleConfiguration();
        config.mMainMixMode = MAIN_MIX_MODE_LR;
        config.mMainsStereo = true;
        mMapper->SetConfiguration(config);
        mMapper->mMixExternal[4][0] = sAudioSource(SOURCE_RERIDODO_INPUT, 40);
        mMapper->mMixExternal[4][1] = sAudioSource(SOURCE_RERIDODO_INPUT, 41);
        QCOMPARE(mMapper->GetExternalAudioSourceFromMixNumber(23).mSourceNumber, UWORD(40));
    }

    void fxPAFLAndMissingBusesHaveNoExternalSource_data()
    {
        QTest::addColumn<int>("mix");
        QTest::newRow("mono FX send") << 8;
        QTest::newRow("stereo FX send") << 17;
        QTest::newRow("PAFL") << 25;
        QTest::newRow("bus total") << EXAMPLE_BUS_TOTAL;
        QTest::newRow("last bus number") << 255;
    }
    void fxPAFLAndMissingBusesHaveNoExternalSource()
    {
        QFETCH(int, mix);
        for (auto& table : mMapper->mMixExternal)
        {
            for (sAudioSource& source : table)
            {
                source = sAudioSource(SOURCE_RERIDODO_INPUT, 1);
            }
        }
        QCOMPARE(mMapper->GetExternalAudioSourceFromMixNumber(UBYTE(mix)), cChannelMapperBase::NoSource());
        QCOMPARE(mTraces->Errors().size(), 0);
    }

    void switchingOffTakesSourceA()
    {
        mMapper->mSources[0][9] = sAudioSource(SOURCE_GVNX_INPUT, 9);
        mMapper->mActive[9] = ACTIVE_INPUT_SOURCE_OFF;
        QCOMPARE(mMapper->GetActiveInputChannelSource(9), sAudioSource(SOURCE_GVNX_INPUT, 9));
        QVERIFY(mMapper->IsInputChannelSourceActive(9, ACTIVE_INPUT_SOURCE_A));
        QVERIFY(mMapper->IsInputChannelSourceActive(9, ACTIVE_INPUT_SOURCE_OFF));
        QVERIFY(!mMapper->IsInputChannelSourceActive(9, ACTIVE_INPUT_SOURCE_B));
    }

    void liveSourceFollowsTheActiveEntry_data()
    {
        QTest::addColumn<int>("active");
        QTest::addColumn<int>("table");
        QTest::newRow("A") << int(ACTIVE_INPUT_SOURCE_A) << 0;
        QTest::newRow("B") << int(ACTIVE_INPUT_SOURCE_B) << 1;
        QTest::newRow("C") << int(ACTIVE_INPUT_SOURCE_C) << 2;
        QTest::newRow("D") << int(ACTIVE_INPUT_SOURCE_D) << 3;
    }
    void liveSourceFollowsTheActiveEntry()
    {
        QFETCH(int, active);
        QFETCH(int, table);
        mMapper->mActive[127] = eActiveInputSource(active);
        const sAudioSource& live = mMapper->GetActiveInputChannelSource(127);
        QCOMPARE(&live, &mMapper->mSources[table][127]);
        // The answer is a reference, so later patch changes show through it.
        mMapper->mSources[table][127] = sAudioSource(SOURCE_QSNAKE_1_INPUT, 7);
        QCOMPARE(live, sAudioSource(SOURCE_QSNAKE_1_INPUT, 7));
        QVERIFY(mMapper->IsInputChannelSourceActive(127, eActiveInputSource(active)));
    }

    void inputBeyondTheTablesHasNoSource()
    {
        const sAudioSource& live = mMapper->GetActiveInputChannelSource(128);
        QCOMPARE(&live, &cChannelMapperBase::NoSource());
        QCOMPARE(live, sAudioSource(SOURCE_MUTED_CHANNEL, 0));
        QCOMPARE(mTraces->CountErrors("InputNumber out-of-range 128"), 1);
    }

    void corruptActiveEntryHasNoSource()
    {
        mMapper->mActive[3] = eActiveInputSource(5);
        QCOMPARE(&mMapper->GetActiveInputChannelSource(3), &cChannelMapperBase::NoSource());
        QCOMPARE(mTraces->CountErrors("ActiveInputChannelSources out-of-range 5"), 1);
        QVERIFY(!mMapper->IsInputChannelSourceActive(3, eActiveInputSource(7)));
        QCOMPARE(mTraces->CountErrors("Unhandled ActiveInputSource: 7"), 1);
    }

    // Unchecked by contract, but a bad index must not read past the tables.
    void queriesBeyondTheTablesAnswerNothing()
    {
        QVERIFY(!mMapper->IsInputChannelSourceActive(200, ACTIVE_INPUT_SOURCE_A));
        QVERIFY(!mMapper->VirtualInputActive(200));
        QVERIFY(!mMapper->VirtualOutputActive(200));
        QCOMPARE(&mMapper->VirtualOutputSource(200), &cChannelMapperBase::NoSource());
        QCOMPARE(mTraces->Errors().size(), 4);
    }

    void virtualInputNeedsEveryCondition_data()
    {
        QTest::addColumn<int>("playback");
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("active");
        QTest::newRow("all hold") << 10 << int(SOURCE_VIRTUAL_SOUND_CHECK) << true << 2 << true;
        QTest::newRow("range start") << 4 << int(SOURCE_VIRTUAL_SOUND_CHECK) << true << 2 << true;
        QTest::newRow("range end") << 20 << int(SOURCE_VIRTUAL_SOUND_CHECK) << true << 2 << false;
        QTest::newRow("below range") << 3 << int(SOURCE_VIRTUAL_SOUND_CHECK) << true << 2 << false;
        QTest::newRow("disabled") << 10 << int(SOURCE_VIRTUAL_SOUND_CHECK) << false << 2 << false;
        QTest::newRow("recording") << 10 << int(SOURCE_VIRTUAL_SOUND_CHECK) << true << 1 << false;
        QTest::newRow("off") << 10 << int(SOURCE_VIRTUAL_SOUND_CHECK) << true << 0 << false;
        QTest::newRow("not a playback source") << 10 << int(SOURCE_RERIDODO_INPUT) << true << 2 << false;
        // Only the low byte of the number counts.
        QTest::newRow("low byte") << 0x10A << int(SOURCE_VIRTUAL_SOUND_CHECK) << true << 2 << true;
    }
    void virtualInputNeedsEveryCondition()
    {
        QFETCH(int, playback);
        QFETCH(int, type);
        QFETCH(bool, enabled);
        QFETCH(int, mode);
        QFETCH(bool, active);
        mMapper->mStart = 4;
        mMapper->mEnd = 20;
        mMapper->mMode = eVirtualSoundCheckMode(mode);
        mMapper->mVirtualInputEnable[30] = enabled ? 1 : 0;
        mMapper->mVirtualInputs[30] = sAudioSource(eAudioSourceType(type), UWORD(playback));
        QCOMPARE(mMapper->VirtualInputActive(30), active);
    }

    void virtualOutputNeedsEveryCondition_data()
    {
        QTest::addColumn<int>("output");
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("active");
        QTest::newRow("all hold") << 5 << int(SOURCE_INPUT_CHANNEL) << true << 1 << true;
        QTest::newRow("unused output") << 5 << int(SOURCE_MUTED_CHANNEL) << true << 1 << false;
        QTest::newRow("disabled") << 5 << int(SOURCE_INPUT_CHANNEL) << false << 1 << false;
        QTest::newRow("range end") << 8 << int(SOURCE_INPUT_CHANNEL) << true << 1 << false;
        QTest::newRow("below range") << 1 << int(SOURCE_INPUT_CHANNEL) << true << 1 << false;
        QTest::newRow("playing back") << 5 << int(SOURCE_INPUT_CHANNEL) << true << 2 << false;
    }
    void virtualOutputNeedsEveryCondition()
    {
        QFETCH(int, output);
        QFETCH(int, type);
        QFETCH(bool, enabled);
        QFETCH(int, mode);
        QFETCH(bool, active);
        mMapper->mStart = 2;
        mMapper->mEnd = 8;
        mMapper->mMode = eVirtualSoundCheckMode(mode);
        mMapper->mVirtualOutputEnable[output] = enabled ? 1 : 0;
        mMapper->mVirtualOutputs[output] = sAudioSource(eAudioSourceType(type), 0);
        QCOMPARE(mMapper->VirtualOutputActive(UBYTE(output)), active);
    }

    void virtualOutputCarriesTheInputsLiveSource()
    {
        mMapper->mActive[0x22] = ACTIVE_INPUT_SOURCE_C;
        mMapper->mSources[2][0x22] = sAudioSource(SOURCE_IO_MODULE_2_INPUT, 3);
        mMapper->mVirtualOutputs[1] = sAudioSource(SOURCE_INPUT_CHANNEL, 0x122);
        QCOMPARE(&mMapper->VirtualOutputSource(1), &mMapper->mSources[2][0x22]);
        mMapper->mVirtualOutputs[2] = sAudioSource(SOURCE_INPUT_CHANNEL, 0x80);
        QCOMPARE(&mMapper->VirtualOutputSource(2), &cChannelMapperBase::NoSource());
        QCOMPARE(mTraces->CountErrors("InputNumber out-of-range 128"), 1);
    }

    void stripTypesTranslateToSourceTypes_data()
    {
        QTest::addColumn<int>("strip");
        QTest::addColumn<int>("source");
        QTest::newRow("none") << 0 << 20;
        QTest::newRow("input") << 1 << 20;
        QTest::newRow("group") << 2 << 12;
        QTest::newRow("stereo group") << 3 << 13;
        QTest::newRow("aux") << 4 << 14;
        QTest::newRow("stereo aux") << 5 << 15;
        QTest::newRow("FX send") << 6 << 20;
        QTest::newRow("stereo FX send") << 7 << 20;
        QTest::newRow("main") << 8 << 16;
        QTest::newRow("9") << 9 << 20;
        QTest::newRow("matrix") << 10 << 17;
        QTest::newRow("stereo matrix") << 11 << 18;
        QTest::newRow("FX return") << 12 << 20;
        QTest::newRow("DCA") << 13 << 20;
        QTest::newRow("wedge") << 14 << 30;
        QTest::newRow("IEM") << 15 << 33;
        QTest::newRow("PAFL") << 18 << 20;
    }
    void stripTypesTranslateToSourceTypes()
    {
        QFETCH(int, strip);
        QFETCH(int, source);
        QCOMPARE(int(cChannelMapperBase::TranslateChannelStripTypeToAudioSourceType(eChannelStripType(strip))), source);
    }

    void insertReturnsAreRangeChecked_data()
    {
        QTest::addColumn<int>("strip");
        QTest::addColumn<int>("table");
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("trace");
        QTest::newRow("input") << 1 << -1 << 128 << "Input ChannelNumber out-of-range: ";
        QTest::newRow("group") << 2 << 0 << 64 << "Mono Group ChannelNumber out-of-range: ";
        QTest::newRow("stereo group") << 3 << 1 << 32 << "Stereo Group ChannelNumber out-of-range: ";
        QTest::newRow("aux") << 4 << 2 << 64 << "Mono Aux ChannelNumber out-of-range: ";
        QTest::newRow("stereo aux") << 5 << 3 << 32 << "Stereo Aux ChannelNumber out-of-range: ";
        QTest::newRow("main") << 8 << 4 << 6 << "Main ChannelNumber out-of-range: ";
        QTest::newRow("matrix") << 10 << 5 << 64 << "Mono Matrix ChannelNumber out-of-range: ";
        QTest::newRow("stereo matrix") << 11 << 6 << 32 << "Stereo Matrix ChannelNumber out-of-range: ";
    }
    void insertReturnsAreRangeChecked()
    {
        QFETCH(int, strip);
        QFETCH(int, table);
        QFETCH(int, size);
        QFETCH(QString, trace);
        const sAudioSource patched(SOURCE_IO_MODULE_1_INPUT, 77);
        sAudioSource& last = table < 0 ? mMapper->mInsertA[size - 1] : mMapper->mMixInsert[table][size - 1];
        last = patched;
        QCOMPARE(mMapper->GetChannelInsertASource(sChannelStripKey(eChannelStripType(strip), UBYTE(size - 1))),
                 patched);
        QCOMPARE(mTraces->Errors().size(), 0);
        QCOMPARE(mMapper->GetChannelInsertASource(sChannelStripKey(eChannelStripType(strip), UBYTE(size))),
                 cChannelMapperBase::NoSource());
        QCOMPARE(mTraces->CountErrors(trace + QString::number(size)), 1);
    }

    void fxSendsHaveNoInsertReturn()
    {
        QCOMPARE(mMapper->GetChannelInsertASource(sChannelStripKey(MONO_FX_SEND_CHANNEL, 1)),
                 cChannelMapperBase::NoSource());
        QCOMPARE(mTraces->CountErrors("Channel type 6: 1 cannot have an audio source"), 1);
    }

    void onlyInputsHaveInsertB()
    {
        mMapper->mInsertB[127] = sAudioSource(SOURCE_GVNX_INPUT, 300);
        QCOMPARE(mMapper->GetChannelInsertBSource(sChannelStripKey(INPUT_CHANNEL, 127)),
                 sAudioSource(SOURCE_GVNX_INPUT, 300));
        QCOMPARE(mMapper->GetChannelInsertBSource(sChannelStripKey(INPUT_CHANNEL, 128)),
                 cChannelMapperBase::NoSource());
        QCOMPARE(mTraces->CountErrors("Input ChannelNumber out-of-range: 128"), 1);
        QCOMPARE(mMapper->GetChannelInsertBSource(sChannelStripKey(MONO_GROUP_CHANNEL, 0)),
                 cChannelMapperBase::NoSource());
        QCOMPARE(mTraces->CountErrors("Channel type 2: 0 cannot have an audio source"), 1);
    }

private:
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cTestMapper> mMapper;
};

CZ_TEST_GUILESS_MAIN(tst_ChannelMapperBase)
#include "tst_ChannelMapperBase.moc"
