#include "ReridOdo/Core/SceneSafeManager.h"

#include "Common/Qt/NonVolatileStorageManager.h"
#include "QZTCommon/ReridOdo/ReridOdoScene.h"
#include "ReridOdo/Core/KRIdentification.h"
#include "TVNet/Core/SystemMethods.h"

#include "RackTestObjects.h"
#include "RouterFixture.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QTemporaryDir>
#include <cstring>
#include <memory>

// The rack's scene safes through their messages, on a storage image in a file.
class tst_SceneSafeManager : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void freshImageKeepsTheRTAAndTheVirtualSoundCheck();
    void stereoInputPairIsMadeAllSafeTogether();
    void statusFedBackLeavesTheSafesAsTheyWere();
    void cutStatusSequenceStartsAgainWithAVersionByte();
    void mixAllSafeSetsTheSendsTowardsIt_data();
    void mixAllSafeSetsTheSendsTowardsIt();
    void dcaAllSafeReachesEveryChannel();
    void preampSafesArePublishedWithTheOtherSection();
    void safesSurviveARestart();
    void singleFlagSettersWriteOneFlagAndThePartners_data();
    void singleFlagSettersWriteOneFlagAndThePartners();

private:
    static constexpr qint64 IMAGE_SIZE = 1 << 20;

    void CreateManager();
    void Deliver() { mRouter->DeliverPending(); }
    QVector<UWORD> Methods() const;

    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cNonVolatileStorageManager> mImage;
    void* mManagerBlock = nullptr;
    std::unique_ptr<cSceneSafeManager> mManager;
    std::unique_ptr<cMessageRecorder> mSender;
    std::unique_ptr<cMessageRecorder> mWatcher;
};

namespace
{
template <typename tRecord> bool AllSet(const tRecord& record)
{
    const UBYTE* bytes = reinterpret_cast<const UBYTE*>(&record);
    return std::all_of(bytes, bytes + sizeof(record), [](UBYTE flag) { return flag == 1; });
}

using cFilter = cReridOdoSceneSafesOrRecallFilter;
using sInput = sInputSceneSafeRecallFilter;
using sBase = sInputSceneSafeRecallFilterBase;

enum class eChannelKind
{
    INPUT,
    MIX,
    FX_SEND,
    FX_RETURN,
    DCA
};

// A setter of one flag and where that flag lives in the record.
struct sSingleFlag
{
    const char* mName;
    void (cSceneSafeManager::*mSetter)(UBYTE, bool);
    eChannelKind mKind;
    UBYTE* (*mFlag)(cFilter&, int channel);
};

const sSingleFlag SINGLE_FLAGS[] = {
    {"input trim", &cSceneSafeManager::SetInputTrimSceneSafe, eChannelKind::INPUT,
     [](cFilter& f, int c) { return &f.mInput[c].mProcessingFlags[sInput::INPUT_TRIM]; }},
    {"input stereo image", &cSceneSafeManager::SetInputStereoImageSceneSafe, eChannelKind::INPUT,
     [](cFilter& f, int c) { return &f.mInput[c].mProcessingFlags[sInput::STEREO_IMAGE]; }},
    {"input preamp model", &cSceneSafeManager::SetInputPreampModelSceneSafe, eChannelKind::INPUT,
     [](cFilter& f, int c) { return &f.mInput[c].mProcessingFlags[sInput::PREAMP_MODEL]; }},
    {"input filters", &cSceneSafeManager::SetInputHPFSceneSafe, eChannelKind::INPUT,
     [](cFilter& f, int c) { return &f.mInput[c].mProcessingFlags[sInput::FILTERS]; }},
    {"input inserts", &cSceneSafeManager::SetInputInsertSceneSafe, eChannelKind::INPUT,
     [](cFilter& f, int c) { return &f.mInput[c].mProcessingFlags[sInput::INSERTS]; }},
    {"input equaliser", &cSceneSafeManager::SetInputPEQSceneSafe, eChannelKind::INPUT,
     [](cFilter& f, int c) { return &f.mInput[c].mProcessingFlags[sInput::PARAMETRIC_EQ]; }},
    {"input gate", &cSceneSafeManager::SetInputGateSceneSafe, eChannelKind::INPUT,
     [](cFilter& f, int c) { return &f.mInput[c].mProcessingFlags[sInput::GATE]; }},
    {"input compressor", &cSceneSafeManager::SetInputCompSceneSafe, eChannelKind::INPUT,
     [](cFilter& f, int c) { return &f.mInput[c].mProcessingFlags[sInput::COMPRESSOR]; }},
    {"input gain", &cSceneSafeManager::SetInputGainSceneSafe, eChannelKind::INPUT,
     [](cFilter& f, int c) { return &f.mInput[c].mFilters[sBase::MAIN_GAIN]; }},
    {"input mute", &cSceneSafeManager::SetInputMuteSceneSafe, eChannelKind::INPUT,
     [](cFilter& f, int c) { return &f.mInput[c].mFilters[sBase::MUTE]; }},
    {"input image", &cSceneSafeManager::SetInputImageControlsSceneSafe, eChannelKind::INPUT,
     [](cFilter& f, int c) { return &f.mInput[c].mFilters[sBase::IMAGE]; }},
    {"input delay", &cSceneSafeManager::SetInputDelaySceneSafe, eChannelKind::INPUT,
     [](cFilter& f, int c) { return &f.mInput[c].mProcessingFlags[sInput::DELAY]; }},
    {"input direct output", &cSceneSafeManager::SetInputDirectOutSceneSafe, eChannelKind::INPUT,
     [](cFilter& f, int c) { return &f.mInput[c].mProcessingFlags[sInput::DIRECT_OUTPUT]; }},
    {"input name and colour", &cSceneSafeManager::SetInputNameColourSceneSafe, eChannelKind::INPUT,
     [](cFilter& f, int c) { return &f.mInput[c].mNameColour; }},
    {"input source assignment", &cSceneSafeManager::SetInputABCDAssignmentSceneSafe, eChannelKind::INPUT,
     [](cFilter& f, int c) { return &f.mInput[c].mProcessingFlags[sInput::ABCD_ASSIGNMENT]; }},
    {"mix external input trim", &cSceneSafeManager::SetMixExternalInputTrimSafe, eChannelKind::MIX,
     [](cFilter& f, int c) { return &f.mMix[c].mExternalInputTrim; }},
    {"mix insert", &cSceneSafeManager::SetMixInsertSafe, eChannelKind::MIX,
     [](cFilter& f, int c) { return &f.mMix[c].mInsert; }},
    {"mix equaliser", &cSceneSafeManager::SetMixPEQSafe, eChannelKind::MIX,
     [](cFilter& f, int c) { return &f.mMix[c].mPEQ; }},
    {"mix compressor", &cSceneSafeManager::SetMixCompSafe, eChannelKind::MIX,
     [](cFilter& f, int c) { return &f.mMix[c].mComp; }},
    {"mix graphic equaliser", &cSceneSafeManager::SetMixGEQSafe, eChannelKind::MIX,
     [](cFilter& f, int c) { return &f.mMix[c].mGEQ; }},
    {"mix gain", &cSceneSafeManager::SetMixGainSafe, eChannelKind::MIX,
     [](cFilter& f, int c) { return &f.mMix[c].mGain; }},
    {"mix mute", &cSceneSafeManager::SetMixMuteSafe, eChannelKind::MIX,
     [](cFilter& f, int c) { return &f.mMix[c].mMute; }},
    {"mix image", &cSceneSafeManager::SetMixImageControlsSafe, eChannelKind::MIX,
     [](cFilter& f, int c) { return &f.mMix[c].mImageControls; }},
    {"mix delay", &cSceneSafeManager::SetMixDelaySafe, eChannelKind::MIX,
     [](cFilter& f, int c) { return &f.mMix[c].mDelay; }},
    {"mix name and colour", &cSceneSafeManager::SetMixNameColourSafe, eChannelKind::MIX,
     [](cFilter& f, int c) { return &f.mMix[c].mNameColour; }},
    {"mix send source", &cSceneSafeManager::SetSendSourceSelectSafe, eChannelKind::MIX,
     [](cFilter& f, int c) { return &f.mMix[c].mSendSource; }},
    {"FX send gain", &cSceneSafeManager::SetFXSendGainSafe, eChannelKind::FX_SEND,
     [](cFilter& f, int c) { return &f.mFXSend[c].mGain; }},
    {"FX send mute", &cSceneSafeManager::SetFXSendMuteSafe, eChannelKind::FX_SEND,
     [](cFilter& f, int c) { return &f.mFXSend[c].mMute; }},
    {"FX send name and colour", &cSceneSafeManager::SetFXSendNameAndColourSafe, eChannelKind::FX_SEND,
     [](cFilter& f, int c) { return &f.mFXSend[c].mNameColour; }},
    {"FX send source", &cSceneSafeManager::SetFXSendSendSourceSelectSafe, eChannelKind::FX_SEND,
     [](cFilter& f, int c) { return &f.mFXSend[c].mSendSource; }},
    {"FX return gain", &cSceneSafeManager::SetFXReturnGainSafe, eChannelKind::FX_RETURN,
     [](cFilter& f, int c) { return &f.mFXReturn[c].mFilters[sBase::MAIN_GAIN]; }},
    {"FX return mute", &cSceneSafeManager::SetFXReturnMuteSafe, eChannelKind::FX_RETURN,
     [](cFilter& f, int c) { return &f.mFXReturn[c].mFilters[sBase::MUTE]; }},
    {"FX return image", &cSceneSafeManager::SetFXReturnImageControlsSafe, eChannelKind::FX_RETURN,
     [](cFilter& f, int c) { return &f.mFXReturn[c].mFilters[sBase::IMAGE]; }},
    {"FX return name and colour", &cSceneSafeManager::SetFXReturnNameAndColourSafe, eChannelKind::FX_RETURN,
     [](cFilter& f, int c) { return &f.mFXReturn[c].mNameColour; }},
    {"eChannelKind::DCA gain", &cSceneSafeManager::SetDCAGainSafe, eChannelKind::DCA,
     [](cFilter& f, int c) { return &f.mDCA[c].mGain; }},
    {"eChannelKind::DCA mute", &cSceneSafeManager::SetDCAMuteSafe, eChannelKind::DCA,
     [](cFilter& f, int c) { return &f.mDCA[c].mMute; }},
    {"eChannelKind::DCA name and colour", &cSceneSafeManager::SetDCANameAndColourSafe, eChannelKind::DCA,
     [](cFilter& f, int c) { return &f.mDCA[c].mNameColour; }},
};

bool SameSafes(const cFilter& left, const cFilter& right)
{
    return std::memcmp(static_cast<const void*>(&left), static_cast<const void*>(&right), sizeof(cFilter)) == 0;
}
} // namespace

void tst_SceneSafeManager::init()
{
    mDir = std::make_unique<QTemporaryDir>();
    QVERIFY(mDir->isValid());
    mTraces = std::make_unique<cTraceCapture>();
    mRouter = std::make_unique<cRouterFixture>();
    mImage = std::make_unique<cNonVolatileStorageManager>(mDir->filePath("sram.bin"), IMAGE_SIZE, false, false);
    gKRIdentification = new cKRIdentification(nullptr, *mImage);
    cTVNetMessage stereo(65);
    stereo.SetDataBufferUBYTE(1, 0);
    gKRIdentification->SetInputStereoConfiguration(stereo, false);
    sMixerConfigurationSettings settings;
    settings.mNumberOfMonoGroups = 4;
    settings.mNumberOfStereoGroups = 1;
    settings.mNumberOfMonoFXSends = 2;
    settings.mNumberOfStereoFXSends = 1;
    settings.mNumberOfMonoAuxes = 4;
    settings.mNumberOfStereoAuxes = 1;
    settings.mMainMixMode = MAIN_MIX_MODE_LR;
    settings.mMainsStereo = true;
    settings.mNumberOfMonoMatrices = 2;
    settings.mNumberOfStereoMatrices = 1;
    settings.mNumberOfPAFL = 1;
    QVERIFY(gKRIdentification->SetMixerConfiguration(settings));
    mManagerBlock = mImage->GetAllocationPosition();
    mSender = std::make_unique<cMessageRecorder>("Safes Sender");
    mWatcher = std::make_unique<cMessageRecorder>("Safes Watcher");
    CreateManager();
}

void tst_SceneSafeManager::cleanup()
{
    mWatcher.reset();
    mSender.reset();
    mManager.reset();
    delete gKRIdentification;
    gKRIdentification = nullptr;
    mImage.reset();
    mRouter.reset();
    mTraces.reset();
    mDir.reset();
}

void tst_SceneSafeManager::CreateManager()
{
    mManager.reset();
    mImage->SetAllocationPosition(mManagerBlock);
    mManager = std::make_unique<cSceneSafeManager>("Scene safe manager", *mImage);
    Deliver();
}

QVector<UWORD> tst_SceneSafeManager::Methods() const
{
    QVector<UWORD> methods;
    for (const cTVNetMessage& message : mWatcher->mReceived)
    {
        methods.append(message.mMethod);
    }
    return methods;
}

void tst_SceneSafeManager::freshImageKeepsTheRTAAndTheVirtualSoundCheck()
{
    const cReridOdoSceneSafesOrRecallFilter& safes = mManager->GetSceneSafes();
    QCOMPARE(safes.mOther.mFlags[3], UBYTE(1));
    QCOMPARE(safes.mOther.mFlags[sReridOdoOtherSceneSafeRecallFilter::SIZE - 1], UBYTE(1));
    QCOMPARE(safes.mMixerConfiguration, gKRIdentification->GetMixerConfiguration());
    QVERIFY(!safes.mInput[0].AreAnyFiltersSet(safes.mMixerConfiguration, safes.mMixerConfiguration, true));
}

void tst_SceneSafeManager::stereoInputPairIsMadeAllSafeTogether()
{
    for (UWORD parameter : {UWORD(cSceneSafeManager::INPUT_SECTION), UWORD(cSceneSafeManager::INPUT_ALL_SAFE),
                            UWORD(cSceneSafeManager::INPUT_ALL_SAFE + 1)})
    {
        mWatcher->Subscribe(*mManager, parameter, false);
    }
    Deliver();

    mSender->Send(*mManager, cSceneSafeManager::INPUT_ALL_SAFE, Byte(1));
    Deliver();

    const cReridOdoSceneSafesOrRecallFilter& safes = mManager->GetSceneSafes();
    QVERIFY(AllSet(safes.mInput[0]));
    QVERIFY(AllSet(safes.mInput[1]));
    QVERIFY(!safes.mInput[2].AreAnyFiltersSet());
    QCOMPARE(Methods(), (QVector<UWORD>{0x1001, 0x1008, 0x1009, 0x1008}));
    QCOMPARE(mWatcher->Received(0x1008), (QVector<QByteArray>{Byte(1), Byte(1)}));
    QCOMPARE(mWatcher->Received(0x1009), QVector<QByteArray>{Byte(1)});

    mWatcher->mReceived.clear();
    mSender->Send(*mManager, cSceneSafeManager::INPUT_ALL_SAFE, Byte(0));
    Deliver();
    QVERIFY(!mManager->GetSceneSafes().mInput[1].AreAnyFiltersSet());
    QCOMPARE(mWatcher->Received(0x1009), QVector<QByteArray>{Byte(0)});
}

void tst_SceneSafeManager::statusFedBackLeavesTheSafesAsTheyWere()
{
    mSender->Send(*mManager, cSceneSafeManager::INPUT_ALL_SAFE + 6, Byte(1));
    mSender->Send(*mManager, cSceneSafeManager::DCA_ALL_SAFE + 4, Byte(1));
    mSender->Send(*mManager, cSceneSafeManager::PREAMP + 70, Byte(1));
    Deliver();
    const cReridOdoSceneSafesOrRecallFilter before = mManager->GetSceneSafes();
    mSender->mReceived.clear();
    mSender->Send(*mManager, M_ALL_GET_CURRENT_STORE, QByteArray());
    Deliver();
    const QVector<QByteArray> status = mSender->Received(M_REPLY_OK);
    QCOMPARE(status.size(), 9);
    QCOMPARE(status.front(), Byte(cSceneSafeManager::STATUS_VERSION));

    mSender->Send(*mManager, cSceneSafeManager::DCA_ALL_SAFE + 4, Byte(0));
    Deliver();
    QVERIFY(mManager->GetSceneSafes() != before);
    for (const QByteArray& part : status)
    {
        mSender->Send(*mManager, M_ALL_SET_CURRENT_STORE, part);
    }
    Deliver();
    QVERIFY(mManager->GetSceneSafes() == before);
}

void tst_SceneSafeManager::cutStatusSequenceStartsAgainWithAVersionByte()
{
    cReridOdoSceneSafesOrRecallFilter wanted = mManager->GetSceneSafes();
    wanted.mDCA[9].mMute = 1;
    wanted.mFX[2].mUnit = 1;
    auto part = [&](int index)
    {
        cTVNetMessage message;
        cReridOdoScene::CreateFilterPartMessage(wanted, index, message);
        return QByteArray(reinterpret_cast<const char*>(message.GetData()), message.GetLength());
    };
    // A sequence cut after its inputs, a stray section and a wrong version.
    mSender->Send(*mManager, M_ALL_SET_CURRENT_STORE, Byte(1));
    mSender->Send(*mManager, M_ALL_SET_CURRENT_STORE, part(0));
    mSender->Send(*mManager, M_ALL_SET_CURRENT_STORE, Byte(2));
    mSender->Send(*mManager, M_ALL_SET_CURRENT_STORE, part(5));
    Deliver();
    QVERIFY(mTraces->Errors().join('\n').contains("Version mismatch"));
    QCOMPARE(mManager->GetSceneSafes().mDCA[9].mMute, UBYTE(0));

    // A section of the wrong length ends the sequence.
    mSender->Send(*mManager, M_ALL_SET_CURRENT_STORE, Byte(1));
    mSender->Send(*mManager, M_ALL_SET_CURRENT_STORE, part(1));
    Deliver();
    QCOMPARE(mManager->GetSceneSafes().mDCA[9].mMute, UBYTE(0));

    // The sender's connection ends in the middle of a sequence.
    mSender->Send(*mManager, M_ALL_SET_CURRENT_STORE, Byte(1));
    mSender->Send(*mManager, M_ALL_SET_CURRENT_STORE, part(0));
    Deliver();
    mManager->ConnectionTerminated(0, false);
    for (int index = 1; index < 8; ++index)
    {
        mSender->Send(*mManager, M_ALL_SET_CURRENT_STORE, part(index));
    }
    Deliver();
    QCOMPARE(mManager->GetSceneSafes().mDCA[9].mMute, UBYTE(0));

    mSender->Send(*mManager, M_ALL_SET_CURRENT_STORE, Byte(1));
    for (int index = 0; index < 8; ++index)
    {
        mSender->Send(*mManager, M_ALL_SET_CURRENT_STORE, part(index));
    }
    Deliver();
    QVERIFY(mManager->GetSceneSafes() == wanted);
}

void tst_SceneSafeManager::mixAllSafeSetsTheSendsTowardsIt_data()
{
    QTest::addColumn<int>("typeNumber");
    QTest::addColumn<bool>("inputAuxSends");
    QTest::addColumn<bool>("inputMatrixSends");
    QTest::addColumn<bool>("groupAssign");
    QTest::newRow("mono aux") << int(MONO_AUX_CHANNEL) << true << false << false;
    QTest::newRow("mono matrix") << int(MONO_MATRIX_CHANNEL) << false << true << false;
    QTest::newRow("mono group") << int(MONO_GROUP_CHANNEL) << false << false << true;
}

void tst_SceneSafeManager::mixAllSafeSetsTheSendsTowardsIt()
{
    QFETCH(int, typeNumber);
    const eChannelStripType type = eChannelStripType(typeNumber);
    QFETCH(bool, inputAuxSends);
    QFETCH(bool, inputMatrixSends);
    QFETCH(bool, groupAssign);
    const sMixerConfigurationSettings& configuration = gKRIdentification->GetMixerConfiguration();
    QVERIFY(configuration.DoesMixChannelExist(type, 0));
    const UBYTE bus = configuration.GetBusNumberForMix(type, 0);

    mSender->Send(*mManager, UWORD(cSceneSafeManager::MIX_ALL_SAFE + bus), Byte(1));
    Deliver();

    using sBase = sInputSceneSafeRecallFilterBase;
    const cReridOdoSceneSafesOrRecallFilter& safes = mManager->GetSceneSafes();
    QVERIFY(AllSet(safes.mMix[bus]));
    for (int input : {0, 77, 127})
    {
        // A mono aux gets its pan flag too.
        QCOMPARE(safes.mInput[input].IsSet(sBase::AUX_PAN + bus), inputAuxSends);
        QCOMPARE(safes.mInput[input].IsSet(sBase::AUX_ON + bus), inputAuxSends);
        QCOMPARE(safes.mInput[input].IsSet(sBase::MATRIX_ON + bus), inputMatrixSends);
        QCOMPARE(safes.mInput[input].IsSet(sBase::GROUP_ON + bus), groupAssign);
    }
    QCOMPARE(safes.mFXReturn[5].IsSet(sBase::GROUP_ON + bus), groupAssign);
}

void tst_SceneSafeManager::dcaAllSafeReachesEveryChannel()
{
    mWatcher->Subscribe(*mManager, cSceneSafeManager::DCA_ALL_SAFE + 3, false);
    Deliver();
    mSender->Send(*mManager, cSceneSafeManager::DCA_ALL_SAFE + 3, Byte(1));
    Deliver();
    const cReridOdoSceneSafesOrRecallFilter& safes = mManager->GetSceneSafes();
    QVERIFY(AllSet(safes.mDCA[3]));
    QVERIFY(safes.mInput[100].IsSet(sInputSceneSafeRecallFilterBase::DCA + 3));
    QCOMPARE(safes.mMix[12].mDCAAssign[3], UBYTE(1));
    QCOMPARE(safes.mFXSend[15].mDCAAssign[3], UBYTE(1));
    QCOMPARE(safes.mMix[12].mDCAAssign[2], UBYTE(0));
    // The indication is published, then the message passed on.
    QCOMPARE(mWatcher->Received(cSceneSafeManager::DCA_ALL_SAFE + 3), (QVector<QByteArray>{Byte(1), Byte(1)}));
    QVERIFY(safes.GetDCASceneSafeAreAllFiltersSet(3, gKRIdentification->GetMixerConfiguration(),
                                                  gKRIdentification->GetInputConfiguration()));
    QVERIFY(!safes.GetDCASceneSafeAreAllFiltersSet(2, gKRIdentification->GetMixerConfiguration(),
                                                   gKRIdentification->GetInputConfiguration()));
}

void tst_SceneSafeManager::preampSafesArePublishedWithTheOtherSection()
{
    mWatcher->Subscribe(*mManager, cSceneSafeManager::OTHER_SECTION, false);
    mWatcher->Subscribe(*mManager, cSceneSafeManager::PORT_B_PREAMP + 200, false);
    Deliver();
    mSender->Send(*mManager, cSceneSafeManager::PORT_B_PREAMP + 200, Byte(1));
    Deliver();
    QCOMPARE(mManager->GetSceneSafes().mPortBIO[1][72].mSettings, UBYTE(1));
    QCOMPARE(Methods(), (QVector<UWORD>{cSceneSafeManager::OTHER_SECTION, cSceneSafeManager::PORT_B_PREAMP + 200}));

    // The other section written whole reports each preamp flag that changed.
    mWatcher->mReceived.clear();
    cReridOdoSceneSafesOrRecallFilter cleared;
    cTVNetMessage message;
    cReridOdoScene::CreateFilterPartMessage(cleared, 6, message);
    mSender->Send(*mManager, cSceneSafeManager::OTHER_SECTION,
                  QByteArray(reinterpret_cast<const char*>(message.GetData()), message.GetLength()));
    Deliver();
    QCOMPARE(mWatcher->Received(cSceneSafeManager::PORT_B_PREAMP + 200), QVector<QByteArray>{Byte(0)});
}

void tst_SceneSafeManager::singleFlagSettersWriteOneFlagAndThePartners_data()
{
    QTest::addColumn<int>("row");
    for (size_t row = 0; row < sizeof(SINGLE_FLAGS) / sizeof(SINGLE_FLAGS[0]); ++row)
    {
        QTest::newRow(SINGLE_FLAGS[row].mName) << int(row);
    }
}

// A stereo channel's partner follows it, a mono channel's neighbour does not,
// nothing is published and a channel out of range is dropped.
void tst_SceneSafeManager::singleFlagSettersWriteOneFlagAndThePartners()
{
    QFETCH(int, row);
    const sSingleFlag& flag = SINGLE_FLAGS[row];
    const sMixerConfigurationSettings& configuration = gKRIdentification->GetMixerConfiguration();
    // Each kind's channels: one with a stereo partner where the kind has one,
    // and one without.
    int paired = 0;
    int single = 0;
    bool partnered = true;
    switch (flag.mKind)
    {
    case eChannelKind::INPUT:
        paired = 0;
        single = 4;
        break;
    case eChannelKind::MIX:
        paired = configuration.GetBusNumberForMix(STEREO_GROUP_CHANNEL, 0);
        single = configuration.GetBusNumberForMix(MONO_GROUP_CHANNEL, 1);
        break;
    case eChannelKind::FX_SEND:
        paired = 2;
        single = 5;
        partnered = false;
        break;
    case eChannelKind::FX_RETURN:
        paired = 6;
        single = 9;
        break;
    case eChannelKind::DCA:
        paired = 7;
        single = 12;
        partnered = false;
        break;
    }
    for (UWORD parameter = cSceneSafeManager::INPUT_SECTION; parameter <= cSceneSafeManager::OTHER_SECTION; ++parameter)
    {
        mWatcher->Subscribe(*mManager, parameter, false);
    }
    Deliver();
    const cFilter before = mManager->GetSceneSafes();
    cFilter expected = before;
    *flag.mFlag(expected, paired) = 1;
    if (partnered)
    {
        *flag.mFlag(expected, paired + 1) = 1;
    }
    *flag.mFlag(expected, single) = 1;

    (mManager.get()->*flag.mSetter)(UBYTE(paired), true);
    (mManager.get()->*flag.mSetter)(UBYTE(single), true);
    (mManager.get()->*flag.mSetter)(UBYTE(200), true);
    QVERIFY(SameSafes(mManager->GetSceneSafes(), expected));
    QCOMPARE(mTraces->CountErrors("channel 200 dropped"), 1);

    (mManager.get()->*flag.mSetter)(UBYTE(paired), false);
    (mManager.get()->*flag.mSetter)(UBYTE(single), false);
    QVERIFY(SameSafes(mManager->GetSceneSafes(), before));
    Deliver();
    QVERIFY(mWatcher->mReceived.isEmpty());
}

void tst_SceneSafeManager::safesSurviveARestart()
{
    mSender->Send(*mManager, cSceneSafeManager::FX_RETURN_ALL_SAFE + 4, Byte(1));
    Deliver();
    const cReridOdoSceneSafesOrRecallFilter before = mManager->GetSceneSafes();
    QVERIFY(AllSet(before.mFXReturn[5]));
    CreateManager();
    QVERIFY(mManager->GetSceneSafes() == before);
    mWatcher->Subscribe(*mManager, cSceneSafeManager::FX_RETURN_ALL_SAFE + 4, true);
    Deliver();
    QCOMPARE(mWatcher->Received(cSceneSafeManager::FX_RETURN_ALL_SAFE + 4), QVector<QByteArray>{Byte(1)});
}

CZ_TEST_GUILESS_MAIN(tst_SceneSafeManager)
#include "tst_SceneSafeManager.moc"
