#include "QZTCommon/QZTDefines.h"
#include "QZTCommon/ReridOdoDiscoveryObject.h"
#include "QZTCommon/Users/UserIdentification.h"
#include "Surface/Core/CX5000ChannelMapperDiscovery.h"
#include "Surface/Core/CopyPasteResetHelpers.h"
#include "Surface/Core/CopyPasteResetManager.h"
#include "TVNet/Core/RegistryRouter.h"

#include "QuietApplications.h"
#include "ReridOdo/AudioCoreFixture.h"
#include "RouterFixture.h"
#include "SurfaceTestControls.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <vector>

namespace
{
// The rack objects that hold input n's processing, in the order a channel copy reads them.
QStringList InputObjects(int n)
{
    QStringList names;
    for (const char* format :
         {"Digital Attenuator Input Channel %02d", "Stereo Image Input Channel %02d", "Preamp Model Input Channel %02d",
          "Highpass Filter Input Channel %02d", "Lowpass Filter Input Channel %02d", "Gate, Input Channel %02d",
          "SCF Gate, Input Channel %02d", "Parametric EQ, Input Channel %02d", "Compressor, Input Channel %02d",
          "Delay, Input Channel %02d"})
    {
        names.append(QString::asprintf(format, n));
    }
    return names;
}

// A rack object played by the test: it answers a status request with a
// status of its own (version 1, then its name) unless held, and records what
// it is sent.
class cFakeRackObject : public cNetObject
{
public:
    cFakeRackObject(const QString& name, QStringList& log)
        : cNetObject(name.toLatin1().constData(), 0x90), mStatus(Bytes({1}) + name.toLatin1()), mLog(log)
    {
    }
    ~cFakeRackObject() override { Unregister(); }

    void EntrypointMessage(cTVNetMessage& message) override
    {
        if (message.mMethod == M_ALL_GET_CURRENT_STORE)
        {
            mLog.append(QStringLiteral("%1:%2").arg(GetName()).arg(message.mMethod));
            mRequest = message;
            if (!mHold)
            {
                Answer();
            }
            return;
        }
        if (message.mMethod == M_ALL_SET_CURRENT_STORE || message.mMethod == M_ALL_COPY_DEFAULT_TO_CURRENT_STORE ||
            message.mMethod >= cCopyPasteResetManager::PREAMP_SET_STATUS_METHOD)
        {
            mLog.append(QStringLiteral("%1:%2").arg(GetName()).arg(message.mMethod));
            mReceived.append(message);
            return;
        }
        cNetObject::EntrypointMessage(message);
    }

    // Replies to the last request as the rack does: method 2 with the status.
    void Answer()
    {
        cTVNetMessage reply(UWORD(mStatus.size()));
        for (int i = 0; i < mStatus.size(); ++i)
        {
            reply.SetDataBufferUBYTE(UBYTE(mStatus[i]), i);
        }
        reply.mConnectionId = mRequest.mConnectionId;
        reply.mDestination = mRequest.mSource;
        reply.mSource = mHandle;
        reply.mMethod = M_REPLY_OK;
        gRegistryRouter->PostLocalMessage(reply);
    }

    QByteArray Data(int index) const
    {
        return QByteArray(reinterpret_cast<const char*>(mReceived[index].GetData()), mReceived[index].GetLength());
    }

    QByteArray mStatus;
    bool mHold = false;
    cTVNetMessage mRequest;
    QVector<cTVNetMessage> mReceived;

private:
    QStringList& mLog;
};
} // namespace

class tst_CopyPasteResetManager : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void channelCopyReadsTheInputsObjectsInOrder();
    void refusedRequestsReportTheirStatus_data();
    void refusedRequestsReportTheirStatus();
    void shortRequestIsRefusedWithATrace_data();
    void shortRequestIsRefusedWithATrace();
    void pasteWritesTheCopiedStatusesIntoTheOtherChannel_data();
    void pasteWritesTheCopiedStatusesIntoTheOtherChannel();
    void pasteBetweenMixAndInputIsRefused();
    void configurationChangeForgetsTheCopy();
    void bandGainResetSendsZeroDecibels();
    void copiedPreampGoesToBothPreampsOfAStereoInput();
    void rightHalfOfStereoPairWorksOnTheFirstInput();
    void resetsThatBelongToNoChannel();
    void requestWhileBusyIsQueuedBehind();
    void lostReplyIsGivenUpAfterTheTimeout();
    void lateReplyIsNotTakenForTheNextObject();
    void endedConnectionFailsTheWaitAtOnce();
    void missingObjectIsSkippedAndTheTaskStillEnds();
    void pasteAndResetLeaveOutWhatTheUserMayNotChange();
    void mixAssignmentsNeedRoutingAndAssignmentPermissions_data();
    void mixAssignmentsNeedRoutingAndAssignmentPermissions();
    void objectNamesOfMixesFollowTheConfiguration();
    void preampNamesFollowTheSource_data();
    void preampNamesFollowTheSource();
    void channelTests();
    void copyAndPasteThroughTheOfflineRack();

private:
    using cManager = cCopyPasteResetManager;

    void CreateRack(std::initializer_list<int> stereoPairs);
    void AddInputFakes(int input);
    cFakeRackObject* Fake(const QString& name) const;
    void Request(UWORD method, std::initializer_list<int> data);
    void Deliver() { mRouter->DeliverPending(); }
    QStringList Log(int method) const;
    // Every user active with every permission but those the set-up takes away.
    void LogIn(cUserIdentification& user, const std::function<void(cUserProfile&)>& setUp);

    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cTraceCapture> mTraces;
    cQuietMixRackApplication mApplication;
    std::unique_ptr<cReridOdoDiscoveryObject> mRack;
    std::unique_ptr<cManager> mManager;
    std::unique_ptr<cTestControl> mRequester;
    std::vector<std::unique_ptr<cFakeRackObject>> mFakes;
    QStringList mLog;
};

void tst_CopyPasteResetManager::init()
{
    mRouter = std::make_unique<cRouterFixture>(true);
    mTraces = std::make_unique<cTraceCapture>();
    CreateRack({2});
    mManager = std::make_unique<cManager>();
    mRequester = std::make_unique<cTestControl>("Touch Screen Copy Paste Reset Manager", 1);
    mRequester->Subscribe(*mManager, cManager::TASK_COMPLETE_METHOD, false);
    mRequester->Subscribe(*mManager, cManager::STATUS_METHOD, false);
    Deliver();
}

void tst_CopyPasteResetManager::cleanup()
{
    mFakes.clear();
    mRequester.reset();
    mManager.reset();
    cCopyPasteResetHelpers::DeleteInstance();
    mRack.reset();
    mLog.clear();
    mTraces.reset();
    mRouter.reset();
}

// Two mono groups, two mono and one stereo aux, stereo mains, a mono and a
// stereo matrix, two mono FX sends; the given input pairs stereo.
void tst_CopyPasteResetManager::CreateRack(std::initializer_list<int> stereoPairs)
{
    mRack = std::make_unique<cReridOdoDiscoveryObject>("Test Rack Discovery", "", &mApplication, true, 0);
    cTVNetMessage input(sIPStereoConfigurationData::NUMBER_OF_INPUT_PAIRS);
    for (int pair : stereoPairs)
    {
        input.SetDataBufferUBYTE(1, pair);
    }
    input.mMethod = cReridOdoDiscoveryObjectBase::P_INPUT_CONFIGURATION;
    mRack->EntrypointMessage(input);

    sMixerConfigurationSettings mixer;
    mixer.mNumberOfMonoGroups = 2;
    mixer.mNumberOfMonoAuxes = 2;
    mixer.mNumberOfStereoAuxes = 1;
    mixer.mNumberOfMonoFXSends = 2;
    mixer.mNumberOfMonoMatrices = 1;
    mixer.mNumberOfStereoMatrices = 1;
    mixer.mMainMixMode = MAIN_MIX_MODE_LR;
    mixer.mMainsStereo = true;
    mixer.mNumberOfPAFL = 1;
    cTVNetMessage message(sMixerConfigurationSettings::MESSAGE_LENGTH + 1);
    mixer.PackTVNetMessage(message, 0);
    message.mMethod = cReridOdoDiscoveryObjectBase::P_MIXER_CONFIGURATION;
    mRack->EntrypointMessage(message);
    cCopyPasteResetHelpers::Instance()->SetRackDiscovery(mRack.get());
}

void tst_CopyPasteResetManager::AddInputFakes(int input)
{
    for (const QString& name : InputObjects(input))
    {
        mFakes.push_back(std::make_unique<cFakeRackObject>(name, mLog));
    }
}

cFakeRackObject* tst_CopyPasteResetManager::Fake(const QString& name) const
{
    for (const std::unique_ptr<cFakeRackObject>& fake : mFakes)
    {
        if (name == fake->GetName())
        {
            return fake.get();
        }
    }
    return nullptr;
}

void tst_CopyPasteResetManager::Request(UWORD method, std::initializer_list<int> data)
{
    mRequester->Send(*mManager, method, Bytes(data));
    Deliver();
}

// The objects that were sent the method, in order.
QStringList tst_CopyPasteResetManager::Log(int method) const
{
    QStringList names;
    const QString suffix = QStringLiteral(":%1").arg(method);
    for (const QString& entry : mLog)
    {
        if (entry.endsWith(suffix))
        {
            names.append(entry.left(entry.size() - suffix.size()));
        }
    }
    return names;
}

void tst_CopyPasteResetManager::LogIn(cUserIdentification& user, const std::function<void(cUserProfile&)>& setUp)
{
    user.Init();
    cTestControl profiles("Rack User Profile Manager", 1);
    for (UWORD id = 0; id < cUserIdentification::NUMBER_OF_USERS; ++id)
    {
        cUserProfile profile(QStringLiteral("User %1").arg(id + 1), BLANK_PASSWORD_HASH);
        profile.SetActive(true);
        setUp(profile);
        cTVNetMessage message;
        profile.PackTVNetMessage(message);
        profiles.Send(user, UWORD(cUserIdentification::FIRST_PROFILE_PARAMETER + id),
                      QByteArray(reinterpret_cast<const char*>(message.GetData()), message.GetLength()));
    }
    Deliver();
}

void tst_CopyPasteResetManager::channelCopyReadsTheInputsObjectsInOrder()
{
    AddInputFakes(1);
    Fake("Delay, Input Channel 01")->mHold = true;
    Request(cManager::COPY_METHOD, {CHANNEL_TARGET, INPUT_CHANNEL, 0});
    QCOMPARE(Log(M_ALL_GET_CURRENT_STORE), InputObjects(1));
    // The report waits for the last reply.
    QCOMPARE(mManager->GetState(), cManager::WAIT_STATUS_REPLY_STATE);
    QVERIFY(mRequester->Received(cManager::TASK_COMPLETE_METHOD).isEmpty());

    Fake("Delay, Input Channel 01")->Answer();
    Deliver();
    QCOMPARE(mRequester->Received(cManager::TASK_COMPLETE_METHOD),
             QVector<QByteArray>{Bytes({COPY_TASK, CHANNEL_TARGET, INPUT_CHANNEL, 0})});
    QCOMPARE(mManager->GetState(), cManager::IDLE_STATE);
    QCOMPARE(mTraces->Errors(), QStringList());
}

void tst_CopyPasteResetManager::refusedRequestsReportTheirStatus_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QByteArray>("status");
    QTest::newRow("copy of an FX send channel") << 0x1000 << Bytes({1, 6, 0}) << Bytes({1, 1});
    QTest::newRow("copy of a band gain") << 0x1000 << Bytes({15, 1, 0}) << Bytes({1, 15});
    QTest::newRow("copy of a DCA channel") << 0x1000 << Bytes({1, 13, 0}) << Bytes({1, 1});
    QTest::newRow("copy of a GEQ band") << 0x1000 << Bytes({31, 2, 0}) << Bytes({1, 31});
    QTest::newRow("copy of the scene store undo") << 0x1000 << Bytes({30, 1, 0}) << Bytes({1, 30});
    QTest::newRow("copy of an unknown target") << 0x1000 << Bytes({43, 1, 0}) << Bytes({1, 43});
    QTest::newRow("copy of a wedge's assignments") << 0x1000 << Bytes({2, 14, 0}) << Bytes({1, 2});
    QTest::newRow("paste without a copy") << 0x1001 << Bytes({1, 1, 4}) << Bytes({3, 1});
    QTest::newRow("paste onto an FX send") << 0x1001 << Bytes({6, 7, 0}) << Bytes({3, 6});
    QTest::newRow("reset of the scene store undo without a backup") << 0x1002 << Bytes({30, 1, 0}) << Bytes({5, 30});
    QTest::newRow("reset of a DCA channel") << 0x1002 << Bytes({1, 13, 0}) << Bytes({5, 1});
    QTest::newRow("reset of the MIDI strip's assignments") << 0x1002 << Bytes({2, 16, 0}) << Bytes({5, 2});
}

void tst_CopyPasteResetManager::refusedRequestsReportTheirStatus()
{
    QFETCH(int, method);
    QFETCH(QByteArray, request);
    QFETCH(QByteArray, status);
    mRequester->Send(*mManager, UWORD(method), request);
    Deliver();
    QCOMPARE(mRequester->Received(cManager::STATUS_METHOD), QVector<QByteArray>{status});
    QVERIFY(mRequester->Received(cManager::TASK_COMPLETE_METHOD).isEmpty());
    QCOMPARE(mManager->GetNumberOfQueuedCommands(), 0);
}

void tst_CopyPasteResetManager::shortRequestIsRefusedWithATrace_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<QByteArray>("request");
    QTest::newRow("copy of two bytes") << 0x1000 << Bytes({1, 1});
    QTest::newRow("paste of one byte") << 0x1001 << Bytes({1});
    QTest::newRow("empty reset") << 0x1002 << QByteArray();
}

// A short request would otherwise read its missing bytes as zeros: a reset
// of input 1's channel.
void tst_CopyPasteResetManager::shortRequestIsRefusedWithATrace()
{
    QFETCH(int, method);
    QFETCH(QByteArray, request);
    AddInputFakes(1);
    mRequester->Send(*mManager, UWORD(method), request);
    Deliver();
    QCOMPARE(mTraces->CountErrors("Short parameter message dropped"), 1);
    QVERIFY(mRequester->mReceived.isEmpty());
    QVERIFY(mLog.isEmpty());
    QCOMPARE(mManager->GetState(), cManager::IDLE_STATE);
}

void tst_CopyPasteResetManager::pasteWritesTheCopiedStatusesIntoTheOtherChannel_data()
{
    QTest::addColumn<int>("target");
    QTest::addColumn<int>("objects");
    // Input 5 is the first of the stereo pair 2: its right trim is written too.
    QTest::newRow("stereo input 5") << 4 << 11;
    QTest::newRow("mono input 3") << 2 << 10;
}

void tst_CopyPasteResetManager::pasteWritesTheCopiedStatusesIntoTheOtherChannel()
{
    QFETCH(int, target);
    QFETCH(int, objects);
    AddInputFakes(1);
    AddInputFakes(target + 1);
    mFakes.push_back(std::make_unique<cFakeRackObject>(
        QString::asprintf("Digital Attenuator Input Channel %02d", target + 2), mLog));
    Request(cManager::COPY_METHOD, {CHANNEL_TARGET, INPUT_CHANNEL, 0});
    mLog.clear();

    Request(cManager::PASTE_METHOD, {CHANNEL_TARGET, INPUT_CHANNEL, target});
    QStringList expected = InputObjects(target + 1);
    if (objects == 11)
    {
        expected.insert(1, QString::asprintf("Digital Attenuator Input Channel %02d", target + 2));
    }
    QCOMPARE(Log(M_ALL_SET_CURRENT_STORE), expected);
    // Each object gets the status its counterpart on input 1 gave, right trim included.
    const QStringList sources = InputObjects(1);
    for (int i = 0; i < expected.size(); ++i)
    {
        const cFakeRackObject* destination = Fake(expected[i]);
        const int source = objects == 11 && i > 0 ? i - 1 : i;
        QCOMPARE(destination->Data(0), Fake(sources[source])->mStatus);
    }
    QCOMPARE(mRequester->Last(cManager::TASK_COMPLETE_METHOD),
             Bytes({PASTE_TASK, CHANNEL_TARGET, INPUT_CHANNEL, target}));
    QVERIFY(mRequester->Received(cManager::STATUS_METHOD).isEmpty());
    QCOMPARE(mTraces->Errors(), QStringList());
}

void tst_CopyPasteResetManager::pasteBetweenMixAndInputIsRefused()
{
    AddInputFakes(1);
    Request(cManager::COPY_METHOD, {CHANNEL_TARGET, INPUT_CHANNEL, 0});
    Request(cManager::PASTE_METHOD, {CHANNEL_TARGET, MONO_GROUP_CHANNEL, 0});
    QCOMPARE(mRequester->Received(cManager::STATUS_METHOD), QVector<QByteArray>{Bytes({PASTE_REFUSED_STATUS, 1})});
    QVERIFY(Log(M_ALL_SET_CURRENT_STORE).isEmpty());
}

void tst_CopyPasteResetManager::configurationChangeForgetsTheCopy()
{
    AddInputFakes(1);
    AddInputFakes(3);
    Request(cManager::COPY_METHOD, {CHANNEL_TARGET, INPUT_CHANNEL, 0});
    mManager->NewInputConfiguration();
    Request(cManager::PASTE_METHOD, {CHANNEL_TARGET, INPUT_CHANNEL, 2});
    QCOMPARE(mRequester->Received(cManager::STATUS_METHOD), QVector<QByteArray>{Bytes({PASTE_REFUSED_STATUS, 1})});
    QVERIFY(Log(M_ALL_SET_CURRENT_STORE).isEmpty());

    // A task cut short by the change leaves nothing behind either.
    Fake("Stereo Image Input Channel 01")->mHold = true;
    Request(cManager::COPY_METHOD, {CHANNEL_TARGET, INPUT_CHANNEL, 0});
    QCOMPARE(mManager->GetState(), cManager::WAIT_STATUS_REPLY_STATE);
    mManager->NewMixerConfiguration();
    QCOMPARE(mManager->GetState(), cManager::IDLE_STATE);
    QCOMPARE(mManager->GetNumberOfQueuedCommands(), 0);
    Fake("Stereo Image Input Channel 01")->mHold = false;
    mLog.clear();
    Request(cManager::COPY_METHOD, {CHANNEL_TARGET, INPUT_CHANNEL, 0});
    QCOMPARE(Log(M_ALL_GET_CURRENT_STORE), InputObjects(1));
}

void tst_CopyPasteResetManager::bandGainResetSendsZeroDecibels()
{
    mFakes.push_back(std::make_unique<cFakeRackObject>("Parametric EQ, Input Channel 01 - Intermediate", mLog));
    mFakes.push_back(std::make_unique<cFakeRackObject>("Graphic EQ, Mix Channel 02 - Intermediate", mLog));
    Request(cManager::RESET_METHOD, {CHANNEL_PEQ_LF_GAIN_TARGET, INPUT_CHANNEL, 0});
    Request(cManager::RESET_METHOD, {NEQ12_BAND_12_GAIN_TARGET, MONO_GROUP_CHANNEL, 1});
    const cFakeRackObject* peq = Fake("Parametric EQ, Input Channel 01 - Intermediate");
    QCOMPARE(peq->mReceived.size(), 1);
    QCOMPARE(peq->mReceived[0].mMethod, UWORD(0x1006));
    QCOMPARE(peq->Data(0), Word(0x8000));
    const cFakeRackObject* geq = Fake("Graphic EQ, Mix Channel 02 - Intermediate");
    QCOMPARE(geq->mReceived.size(), 1);
    QCOMPARE(geq->mReceived[0].mMethod, UWORD(0x1057));
    QCOMPARE(geq->Data(0), Word(0x8000));
    QCOMPARE(mRequester->Received(cManager::TASK_COMPLETE_METHOD),
             (QVector<QByteArray>{Bytes({RESET_TASK, CHANNEL_PEQ_LF_GAIN_TARGET, INPUT_CHANNEL, 0}),
                                  Bytes({RESET_TASK, NEQ12_BAND_12_GAIN_TARGET, MONO_GROUP_CHANNEL, 1})}));
}

// A preamp is written with its own command, and a stereo input's right side
// takes the next rack socket's preamp.
void tst_CopyPasteResetManager::copiedPreampGoesToBothPreampsOfAStereoInput()
{
    cCX5000ChannelMapperDiscovery mirror("Channel Mapper Discovery", mRack.get(), nullptr, nullptr, nullptr, nullptr);
    cTVNetMessage sources(UWORD(cChannelMapperBase::NUMBER_OF_INPUTS * cChannelMapperDiscovery::ENTRY_SIZE));
    for (int input = 0; input < cChannelMapperBase::NUMBER_OF_INPUTS; ++input)
    {
        const bool patched = input == 0 || input == 4;
        sources.SetDataBufferUBYTE(UBYTE(patched ? SOURCE_RERIDODO_INPUT : SOURCE_MUTED_CHANNEL), input * 3);
        sources.SetDataBufferUWORD(UWORD(patched ? input : 0), input * 3 + 1);
    }
    sources.mMethod = 0x1000;
    mirror.EntrypointMessage(sources);
    cCopyPasteResetHelpers::Instance()->SetHelpers(&mirror, nullptr, nullptr, nullptr);
    for (int number : {1, 5, 6})
    {
        mFakes.push_back(
            std::make_unique<cFakeRackObject>(QString::asprintf("ReridOdo Analogue Input, Number %02d", number), mLog));
    }
    Request(cManager::COPY_METHOD, {PREAMP_TARGET, INPUT_CHANNEL, 0});
    QCOMPARE(Log(M_ALL_GET_CURRENT_STORE), QStringList{"ReridOdo Analogue Input, Number 01"});
    Request(cManager::PASTE_METHOD, {CHANNEL_TARGET, INPUT_CHANNEL, 4});
    const QByteArray copied = Fake("ReridOdo Analogue Input, Number 01")->mStatus;
    for (const char* name : {"ReridOdo Analogue Input, Number 05", "ReridOdo Analogue Input, Number 06"})
    {
        const cFakeRackObject* preamp = Fake(name);
        QCOMPARE(preamp->mReceived.size(), 1);
        QCOMPARE(preamp->mReceived[0].mMethod, cManager::PREAMP_SET_STATUS_METHOD);
        QCOMPARE(preamp->Data(0), copied);
    }
    // An input whose source has no preamp takes nothing.
    Request(cManager::PASTE_METHOD, {CHANNEL_TARGET, INPUT_CHANNEL, 2});
    QCOMPARE(mRequester->Last(cManager::STATUS_METHOD), Bytes({PASTE_REFUSED_STATUS, CHANNEL_TARGET}));
    cCopyPasteResetHelpers::Instance()->SetHelpers(nullptr, nullptr, nullptr, nullptr);
}

void tst_CopyPasteResetManager::rightHalfOfStereoPairWorksOnTheFirstInput()
{
    AddInputFakes(5);
    mFakes.push_back(std::make_unique<cFakeRackObject>("Digital Attenuator Input Channel 06", mLog));
    Request(cManager::RESET_METHOD, {CHANNEL_TARGET, INPUT_CHANNEL, 5});
    QStringList expected = InputObjects(5);
    expected.insert(1, "Digital Attenuator Input Channel 06");
    QCOMPARE(Log(M_ALL_COPY_DEFAULT_TO_CURRENT_STORE), expected);
    QCOMPARE(mRequester->Last(cManager::TASK_COMPLETE_METHOD), Bytes({RESET_TASK, CHANNEL_TARGET, INPUT_CHANNEL, 4}));
}

void tst_CopyPasteResetManager::resetsThatBelongToNoChannel()
{
    mFakes.push_back(std::make_unique<cFakeRackObject>("Scene Manager Intermediate", mLog));
    mFakes.push_back(std::make_unique<cFakeRackObject>("Metering Repeater", mLog));
    mManager->SetUndoStoreAvailableQuery([] { return true; });
    // The strip key of these means nothing, so it is not checked.
    Request(cManager::RESET_METHOD, {UNDO_STORE_SCENE_TARGET, 99, 7});
    Request(cManager::RESET_METHOD, {METERING_BALLISTICS_TARGET, 99, 7});
    QCOMPARE(Log(M_ALL_COPY_DEFAULT_TO_CURRENT_STORE),
             (QStringList{"Scene Manager Intermediate", "Metering Repeater"}));
    QCOMPARE(mRequester->Received(cManager::TASK_COMPLETE_METHOD),
             (QVector<QByteArray>{Bytes({RESET_TASK, UNDO_STORE_SCENE_TARGET, 99, 7}),
                                  Bytes({RESET_TASK, METERING_BALLISTICS_TARGET, 99, 7})}));
    QVERIFY(mRequester->Received(cManager::STATUS_METHOD).isEmpty());
}

void tst_CopyPasteResetManager::requestWhileBusyIsQueuedBehind()
{
    AddInputFakes(1);
    AddInputFakes(3);
    Fake("Gate, Input Channel 01")->mHold = true;
    Request(cManager::COPY_METHOD, {CHANNEL_TARGET, INPUT_CHANNEL, 0});
    Request(cManager::PASTE_METHOD, {CHANNEL_TARGET, INPUT_CHANNEL, 2});
    Request(cManager::RESET_METHOD, {HPF_TARGET, INPUT_CHANNEL, 0});
    QVERIFY(Log(M_ALL_SET_CURRENT_STORE).isEmpty());
    Fake("Gate, Input Channel 01")->Answer();
    Deliver();
    QCOMPARE(Log(M_ALL_SET_CURRENT_STORE), InputObjects(3));
    QCOMPARE(Log(M_ALL_COPY_DEFAULT_TO_CURRENT_STORE), QStringList{"Highpass Filter Input Channel 01"});
    QCOMPARE(mRequester->Received(cManager::TASK_COMPLETE_METHOD),
             (QVector<QByteArray>{Bytes({COPY_TASK, 1, 1, 0}), Bytes({PASTE_TASK, 1, 1, 2}),
                                  Bytes({RESET_TASK, 10, 1, 0})}));
}

void tst_CopyPasteResetManager::lostReplyIsGivenUpAfterTheTimeout()
{
    AddInputFakes(1);
    Fake("Highpass Filter Input Channel 01")->mHold = true;
    Request(cManager::COPY_METHOD, {CHANNEL_TARGET, INPUT_CHANNEL, 0});
    for (int tick = 1; tick < cManager::REPLY_TIMEOUT_TICKS; ++tick)
    {
        mManager->ActionTick();
    }
    Deliver();
    QCOMPARE(mManager->GetState(), cManager::WAIT_STATUS_REPLY_STATE);
    mManager->ActionTick();
    Deliver();
    QCOMPARE(mTraces->CountErrors("No status reply from Highpass Filter Input Channel 01"), 1);
    QCOMPARE(Log(M_ALL_GET_CURRENT_STORE), InputObjects(1));
    QCOMPARE(mRequester->Last(cManager::TASK_COMPLETE_METHOD), Bytes({COPY_TASK, CHANNEL_TARGET, INPUT_CHANNEL, 0}));

    // Later requests run again.
    mLog.clear();
    Request(cManager::RESET_METHOD, {LPF_TARGET, INPUT_CHANNEL, 0});
    QCOMPARE(Log(M_ALL_COPY_DEFAULT_TO_CURRENT_STORE), QStringList{"Lowpass Filter Input Channel 01"});
}

// A reply that comes after its wait was given up must not become the next
// object's status.
void tst_CopyPasteResetManager::lateReplyIsNotTakenForTheNextObject()
{
    AddInputFakes(1);
    AddInputFakes(3);
    Fake("Highpass Filter Input Channel 01")->mHold = true;
    Fake("Lowpass Filter Input Channel 01")->mHold = true;
    Request(cManager::COPY_METHOD, {CHANNEL_TARGET, INPUT_CHANNEL, 0});
    for (int tick = 0; tick < cManager::REPLY_TIMEOUT_TICKS; ++tick)
    {
        mManager->ActionTick();
    }
    Deliver();
    QCOMPARE(Log(M_ALL_GET_CURRENT_STORE).last(), QString("Lowpass Filter Input Channel 01"));
    Fake("Highpass Filter Input Channel 01")->Answer();
    Deliver();
    QCOMPARE(mManager->GetState(), cManager::WAIT_STATUS_REPLY_STATE);
    Fake("Lowpass Filter Input Channel 01")->Answer();
    Deliver();

    mLog.clear();
    Request(cManager::PASTE_METHOD, {LPF_TARGET, INPUT_CHANNEL, 2});
    QCOMPARE(Fake("Lowpass Filter Input Channel 03")->Data(0), Fake("Lowpass Filter Input Channel 01")->mStatus);
}

void tst_CopyPasteResetManager::endedConnectionFailsTheWaitAtOnce()
{
    AddInputFakes(1);
    Fake("Gate, Input Channel 01")->mHold = true;
    Request(cManager::COPY_METHOD, {GATE_TARGET, INPUT_CHANNEL, 0});
    QCOMPARE(mManager->GetState(), cManager::WAIT_STATUS_REPLY_STATE);
    // Another connection's end changes nothing.
    mManager->ConnectionTerminated(7, false);
    QCOMPARE(mManager->GetState(), cManager::WAIT_STATUS_REPLY_STATE);
    mManager->ConnectionTerminated(LOCAL_CONNECTION_ID, false);
    // The end took the requester's subscriptions with it.
    mRequester->Subscribe(*mManager, cManager::TASK_COMPLETE_METHOD, false);
    Deliver();
    QCOMPARE(mTraces->CountErrors("Connection of Gate, Input Channel 01 ended before its status came"), 1);
    QCOMPARE(Log(M_ALL_GET_CURRENT_STORE).last(), QString("SCF Gate, Input Channel 01"));
    QCOMPARE(mRequester->Last(cManager::TASK_COMPLETE_METHOD), Bytes({COPY_TASK, GATE_TARGET, INPUT_CHANNEL, 0}));
}

void tst_CopyPasteResetManager::missingObjectIsSkippedAndTheTaskStillEnds()
{
    AddInputFakes(1);
    mFakes.erase(mFakes.begin() + 2);
    Request(cManager::COPY_METHOD, {CHANNEL_TARGET, INPUT_CHANNEL, 0});
    QCOMPARE(mTraces->CountErrors("Failed to find object: Preamp Model Input Channel 01"), 1);
    QCOMPARE(Log(M_ALL_GET_CURRENT_STORE).size(), 9);
    QCOMPARE(mRequester->Last(cManager::TASK_COMPLETE_METHOD), Bytes({COPY_TASK, CHANNEL_TARGET, INPUT_CHANNEL, 0}));

    // Nothing was stored for it, so its paste sends nothing.
    AddInputFakes(3);
    mLog.clear();
    Request(cManager::PASTE_METHOD, {CHANNEL_TARGET, INPUT_CHANNEL, 2});
    QCOMPARE(Log(M_ALL_SET_CURRENT_STORE).size(), 9);
    QCOMPARE(mTraces->CountErrors("Trying to set status with no data for 4"), 1);
}

void tst_CopyPasteResetManager::pasteAndResetLeaveOutWhatTheUserMayNotChange()
{
    cUserIdentification user("Test User Identification", "Rack User Profile Manager",
                             cUserIdentification::NUMBER_OF_PARAMETERS);
    LogIn(user,
          [](cUserProfile& profile)
          {
              profile.SetPermission(false, USER_PERMISSION_EQ);
              profile.SetPermission(false, USER_PERMISSION_DELAY);
          });
    QVERIFY(user.GetCurrentUserPermission(USER_PERMISSION_DYNAMICS));
    QVERIFY(!user.GetCurrentUserPermission(USER_PERMISSION_EQ));
    mManager->SetUserIdentification(&user);

    AddInputFakes(1);
    AddInputFakes(3);
    Request(cManager::COPY_METHOD, {CHANNEL_TARGET, INPUT_CHANNEL, 0});
    Request(cManager::PASTE_METHOD, {CHANNEL_TARGET, INPUT_CHANNEL, 2});
    // Without EQ and delay the filters, the PEQ and the delay stay as they are.
    QStringList expected = InputObjects(3);
    for (int index : {9, 7, 4, 3})
    {
        expected.removeAt(index);
    }
    QCOMPARE(Log(M_ALL_SET_CURRENT_STORE), expected);
    Request(cManager::RESET_METHOD, {CHANNEL_TARGET, INPUT_CHANNEL, 0});
    QCOMPARE(Log(M_ALL_COPY_DEFAULT_TO_CURRENT_STORE).size(), 6);
    mManager->SetUserIdentification(nullptr);
}

void tst_CopyPasteResetManager::mixAssignmentsNeedRoutingAndAssignmentPermissions_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("routing");
    QTest::addColumn<bool>("assignments");
    QTest::addColumn<bool>("kept");
    QTest::newRow("input with both") << int(INPUT_CHANNEL) << true << true << true;
    QTest::newRow("input without assignments") << int(INPUT_CHANNEL) << true << false << false;
    QTest::newRow("input without routing") << int(INPUT_CHANNEL) << false << true << false;
    QTest::newRow("aux without assignments") << int(MONO_AUX_CHANNEL) << true << false << true;
    QTest::newRow("aux without routing") << int(MONO_AUX_CHANNEL) << false << true << false;
    QTest::newRow("FX return without assignments") << int(FX_RETURN_CHANNEL) << true << false << false;
    QTest::newRow("DCA without routing") << int(DCA_CHANNEL) << false << true << true;
    QTest::newRow("DCA without assignments") << int(DCA_CHANNEL) << true << false << false;
}

// The strips' own keys ask for these permissions, so copy, paste and reset
// must not be a way round them.
void tst_CopyPasteResetManager::mixAssignmentsNeedRoutingAndAssignmentPermissions()
{
    QFETCH(int, type);
    QFETCH(bool, routing);
    QFETCH(bool, assignments);
    QFETCH(bool, kept);
    cUserIdentification user("Test User Identification", "Rack User Profile Manager",
                             cUserIdentification::NUMBER_OF_PARAMETERS);
    LogIn(user,
          [&](cUserProfile& profile)
          {
              profile.SetPermission(routing, USER_PERMISSION_CHANNEL_ROUTING);
              profile.SetPermission(assignments, USER_PERMISSION_ASSIGNMENTS);
              profile.SetPermission(false, USER_PERMISSION_CONTROLS);
          });
    mManager->SetUserIdentification(&user);
    const sChannelStripKey channel(eChannelStripType(type), 0);
    cManager::tDataTypeList list{cManager::MIX_ASSIGNMENTS_DATA_TYPE, cManager::AMM_PRIORITY_DATA_TYPE};
    mManager->RemoveUnpermittedDataTypesFromList(list, channel);
    QCOMPARE(list, kept ? cManager::tDataTypeList{cManager::MIX_ASSIGNMENTS_DATA_TYPE} : cManager::tDataTypeList{});
    mManager->SetUserIdentification(nullptr);
}

void tst_CopyPasteResetManager::objectNamesOfMixesFollowTheConfiguration()
{
    cCopyPasteResetHelpers& helpers = *cCopyPasteResetHelpers::Instance();
    cCopyPasteResetHelpers::tName name;
    QVERIFY(helpers.GetPEQNetObjectName(sChannelStripKey(MONO_GROUP_CHANNEL, 0), false, name));
    QCOMPARE(QString(name), QString("Parametric EQ, Mono Group Channel 01 "));
    QVERIFY(helpers.GetCompressorNetObjectName(sChannelStripKey(MAIN_CHANNEL, 0), true, name));
    QCOMPARE(QString(name), QString("Compressor, Main Channel 01 Right"));
    QVERIFY(helpers.GetDelayNetObjectName(sChannelStripKey(STEREO_AUX_CHANNEL, 0), false, name));
    QCOMPARE(QString(name), QString("Mix Delay, Stereo Aux Channel 01 Left"));
    QVERIFY(helpers.GetDigitalAttenuatorNetObjectName(sChannelStripKey(INPUT_CHANNEL, 4), true, name));
    QCOMPARE(QString(name), QString("Digital Attenuator Input Channel 06"));
    QVERIFY(helpers.GetPEQNetObjectName(sChannelStripKey(INPUT_CHANNEL, 4), true, name));
    QCOMPARE(QString(name), QString("Parametric EQ, Input Channel 05"));
    // Buses: 2 mono groups, 2 mono FX sends, 2 mono auxes, then the stereo aux (6, 7).
    QVERIFY(helpers.GetPEQIntermediateNetObjectName(sChannelStripKey(STEREO_AUX_CHANNEL, 0), name));
    QCOMPARE(QString(name), QString("Parametric EQ, Mix Channel 07 - Intermediate"));

    QVERIFY(!helpers.GetGEQNetObjectName(sChannelStripKey(INPUT_CHANNEL, 0), false, name));
    QCOMPARE(QString(name), QString());
    QCOMPARE(mTraces->CountErrors("No GEQ for channel type 1"), 1);
    QVERIFY(!helpers.GetDataNetObjectName(cManager::eCopyPasteResetDataType(44), sChannelStripKey(INPUT_CHANNEL, 0),
                                          false, name));
    QCOMPARE(mTraces->CountErrors("Unknown target data type 44"), 1);

    // A mono main has no side.
    CreateRack({});
    sMixerConfigurationSettings mixer;
    mixer.mMainMixMode = MAIN_MIX_MODE_LR;
    mixer.mMainsStereo = false;
    cTVNetMessage message(sMixerConfigurationSettings::MESSAGE_LENGTH + 1);
    mixer.PackTVNetMessage(message, 0);
    message.mMethod = cReridOdoDiscoveryObjectBase::P_MIXER_CONFIGURATION;
    mRack->EntrypointMessage(message);
    QVERIFY(helpers.GetCompressorNetObjectName(sChannelStripKey(MAIN_CHANNEL, 0), true, name));
    QCOMPARE(QString(name), QString("Compressor, Main Channel 01 "));
}

void tst_CopyPasteResetManager::preampNamesFollowTheSource_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("name");
    QTest::newRow("rack input 4") << int(SOURCE_RERIDODO_INPUT) << 4 << "ReridOdo Analogue Input, Number 05";
    QTest::newRow("surface input 0") << int(SOURCE_GVNX_INPUT) << 0 << "Surface Analogue Input, Number 01";
    QTest::newRow("surface source 8") << int(SOURCE_GVNX_INPUT) << 8 << "";
    QTest::newRow("surface source 11") << int(SOURCE_GVNX_INPUT) << 11 << "";
    QTest::newRow("surface expander without a card") << int(SOURCE_GVNX_INPUT) << 12 << "";
    QTest::newRow("surface source 300") << int(SOURCE_GVNX_INPUT) << 300 << "";
    QTest::newRow("slot 1 without its socket types") << int(SOURCE_IO_MODULE_1_INPUT) << 3 << "";
    QTest::newRow("direct out") << int(SOURCE_INPUT_DIRECT_OUT) << 0 << "";
}

void tst_CopyPasteResetManager::preampNamesFollowTheSource()
{
    QFETCH(int, type);
    QFETCH(int, number);
    QFETCH(QString, name);
    cCopyPasteResetHelpers::tName buffer;
    QCOMPARE(cCopyPasteResetHelpers::Instance()->GetPreampNetObjectNameFromAudioSource(
                 sAudioSource(eAudioSourceType(type), UWORD(number)), buffer),
             !name.isEmpty());
    QCOMPARE(QString(buffer), name);
    QCOMPARE(mTraces->Errors(), QStringList());
}

void tst_CopyPasteResetManager::channelTests()
{
    const cCopyPasteResetHelpers& helpers = *cCopyPasteResetHelpers::Instance();
    QVERIFY(helpers.ChannelExists(sChannelStripKey(INPUT_CHANNEL, 127)));
    QVERIFY(!helpers.ChannelExists(sChannelStripKey(INPUT_CHANNEL, 128)));
    QVERIFY(!helpers.ChannelExists(sChannelStripKey(DCA_CHANNEL, 32)));
    QVERIFY(!helpers.ChannelExists(sChannelStripKey(STEREO_IEM_CHANNEL, 1)));
    QVERIFY(helpers.ChannelExists(sChannelStripKey(MONO_GROUP_CHANNEL, 1)));
    QVERIFY(!helpers.ChannelExists(sChannelStripKey(MONO_GROUP_CHANNEL, 2)));
    QVERIFY(!helpers.ChannelExists(sChannelStripKey(eChannelStripType(9), 0)));
    QCOMPARE(mTraces->CountErrors("Unhandled ChannelStripType:9"), 1);
    QVERIFY(helpers.ChannelIsStereo(sChannelStripKey(INPUT_CHANNEL, 5)));
    QVERIFY(!helpers.ChannelIsStereo(sChannelStripKey(INPUT_CHANNEL, 2)));
    QVERIFY(helpers.ChannelIsStereo(sChannelStripKey(FX_RETURN_CHANNEL, 0)));
    QVERIFY(helpers.ChannelIsStereo(sChannelStripKey(STEREO_MATRIX_CHANNEL, 0)));
    QVERIFY(!helpers.ChannelIsStereo(sChannelStripKey(DCA_CHANNEL, 0)));
    QCOMPARE(cManager::AdjustChannel(sChannelStripKey(INPUT_CHANNEL, 5)), sChannelStripKey(INPUT_CHANNEL, 4));
    QCOMPARE(cManager::AdjustChannel(sChannelStripKey(INPUT_CHANNEL, 3)), sChannelStripKey(INPUT_CHANNEL, 3));

    // An unknown request channel is traced and nothing is reported.
    Request(cManager::COPY_METHOD, {CHANNEL_TARGET, MONO_GROUP_CHANNEL, 5});
    QCOMPARE(mTraces->CountErrors("Requested channel does not exist. Type: 2 Number: 5"), 1);
    QVERIFY(mRequester->mReceived.isEmpty());
}

// The whole way through the in-process rack: input 1's trim reaches input 5
// and its right half, and a reset brings input 5's back.
void tst_CopyPasteResetManager::copyAndPasteThroughTheOfflineRack()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    cAudioCoreFixture rack(dir.filePath("rack"));
    Deliver();
    // The rack without DSPs traces its equalisers at start-up.
    mTraces->Clear();
    cTestControl watcher("Trim Watcher", 1);
    cNetObject* trims[3] = {};
    for (const auto& [index, name] :
         std::initializer_list<std::pair<int, const char*>>{{0, "Digital Attenuator Input Channel 01"},
                                                            {1, "Digital Attenuator Input Channel 05"},
                                                            {2, "Digital Attenuator Input Channel 06"}})
    {
        trims[index] = gRegistryRouter->FindLocalObject(name);
        QVERIFY(trims[index]);
    }
    watcher.Send(*trims[0], 0x1000, Word(0x8600));
    Deliver();
    Request(cManager::COPY_METHOD, {DIGITAL_ATTENUATOR_TARGET, INPUT_CHANNEL, 0});
    Request(cManager::PASTE_METHOD, {CHANNEL_TARGET, INPUT_CHANNEL, 4});
    for (cNetObject* trim : {trims[1], trims[2]})
    {
        watcher.mReceived.clear();
        watcher.Send(*trim, M_ALL_GET_CURRENT_STORE, QByteArray());
        watcher.Send(*trims[0], M_ALL_GET_CURRENT_STORE, QByteArray());
        Deliver();
        const QVector<QByteArray> statuses = watcher.Received(M_REPLY_OK);
        QCOMPARE(statuses.size(), 2);
        QCOMPARE(statuses[0], statuses[1]);
    }
    QCOMPARE(mRequester->Received(cManager::TASK_COMPLETE_METHOD),
             (QVector<QByteArray>{Bytes({COPY_TASK, DIGITAL_ATTENUATOR_TARGET, INPUT_CHANNEL, 0}),
                                  Bytes({PASTE_TASK, CHANNEL_TARGET, INPUT_CHANNEL, 4})}));

    Request(cManager::RESET_METHOD, {DIGITAL_ATTENUATOR_TARGET, INPUT_CHANNEL, 4});
    watcher.mReceived.clear();
    watcher.Send(*trims[1], M_ALL_GET_CURRENT_STORE, QByteArray());
    watcher.Send(*trims[0], M_ALL_GET_CURRENT_STORE, QByteArray());
    Deliver();
    const QVector<QByteArray> statuses = watcher.Received(M_REPLY_OK);
    QCOMPARE(statuses.size(), 2);
    QVERIFY(statuses[0] != statuses[1]);
    QCOMPARE(mTraces->Errors(), QStringList());
}

CZ_TEST_GUILESS_MAIN(tst_CopyPasteResetManager)
#include "tst_CopyPasteResetManager.moc"
