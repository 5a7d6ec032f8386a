#include "ReridOdo/Core/QZTReridOdoSceneManager.h"

#include "Common/Qt/NonVolatileStorageManager.h"
#include "QZTCommon/FileLocations.h"
#include "QZTCommon/QZTSceneStorageManager.h"
#include "QZTCommon/ReridOdo/ReridOdoScene.h"
#include "ReridOdo/Core/KRIdentification.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/SystemBuilder.h"
#include "TVNet/Core/SystemBusyStatusNode.h"
#include "TVNet/Core/SystemMethods.h"

#include "RackTestObjects.h"
#include "RouterFixture.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <memory>
#include <vector>

// The rack's scene manager against real objects on the router, with the
// deliveries driven by the test and its storage image kept in a file.
class tst_QZTReridOdoSceneManager : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void storeQueuesTheMixesThenTheSystemObjects();
    void channelGangingIsRecalledFirstAndWaitsForTheLinks();
    void sceneWithoutGangingRecallsWithoutWaiting();
    void copiedFiltersReportProgressAndMarkTheirScenes();
    void hasFiltersPassCorrectsWrongFlagsAndKeepsTheData();
    void lastRecalledScenesArePublishedUndoneAndKept();
    void damagedBlockGivesNoPowerUpScene();
    void unreadableScenesAreNotOverwritten_data();
    void unreadableScenesAreNotOverwritten();
    void cutFilterSequenceStartsAgainWithTheNextMessage();
    void invalidRolesAreRefused_data();
    void invalidRolesAreRefused();
    void pasteKeepsTheTargetsNameAndDropsEmbeddedRecalls();
    void removingTheLastEmbeddedRecallClearsTheFlag();
    void undoStoreWritesBackThePreviousContentOnce();
    void manualUpdateQueuesWhatTheFilterSelects();
    void manualUpdateWritesWhatTheFilterSelects();
    void cutManualUpdateIsRefusedAndTheNextOneWorks_data();
    void cutManualUpdateIsRefusedAndTheNextOneWorks();
    void manualUpdateWithNothingToUpdateEnds_data();
    void manualUpdateWithNothingToUpdateEnds();
    void leavingPreviewCancelsTheUpdateScope();
    void editorRecallIsReportedWithoutARecall();
    void rtaSafeOfAStoredSceneIsAnswered();
    void leavingPreviewRecallsTheSettingsOfItsStart_data();
    void leavingPreviewRecallsTheSettingsOfItsStart();

private:
    static constexpr qint64 IMAGE_SIZE = 1 << 20;

    void CreateManager();
    void Deliver() { mRouter->DeliverPending(); }
    void SetConfiguration(UBYTE monoGroups, eMainMixMode mainMode, bool mainsStereo);
    void WriteScene(UWORD scene, const QByteArray& name, bool filterFlag, bool embeddedRecalls = false);
    QString ScenePath(UWORD scene) const;
    // Scene 3 recalled for role 0 as the update base, scene 5 the one updated;
    // the gate of input 1 and the input mixer differ between them.
    void PrepareManualUpdate();
    void SendManualUpdate(UWORD scene, const cReridOdoSceneSafesOrRecallFilter& filter, int parts);
    void SendFilterParts(const cReridOdoSceneSafesOrRecallFilter& filter, int first, int end);
    UBYTE StoredStatus(UWORD scene, const QByteArray& name);

    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cNonVolatileStorageManager> mImage;
    std::unique_ptr<cQZTSceneStorageManager> mStorage;
    void* mManagerBlock = nullptr;
};

namespace
{
std::vector<QByteArray> gRecallOrder;

// Answers a capture with a one-byte status and records what a recall sends.
class cSceneObject : public cNetObject
{
public:
    explicit cSceneObject(const QByteArray& name) : cNetObject(name.constData(), 1), mName(name) {}
    ~cSceneObject() override { Unregister(); }

    void EntrypointMessage(cTVNetMessage& message) override
    {
        if (message.mMethod == M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE ||
            message.mMethod == M_ALL_RELATIVE_UPDATE_CURRENT_STORE)
        {
            mUpdates.push_back(
                {message.mMethod, QByteArray(reinterpret_cast<const char*>(message.GetData()), message.GetLength())});
        }
        if (message.mMethod == M_ALL_GET_CURRENT_STORE || message.mMethod == M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE ||
            message.mMethod == M_ALL_RELATIVE_UPDATE_CURRENT_STORE)
        {
            cTVNetMessage reply(1);
            reply.SetDataBufferUBYTE(mStatus, 0);
            reply.mConnectionId = message.mConnectionId;
            reply.mDestination = message.mSource;
            reply.mSource = GetHandle();
            reply.mMethod = M_REPLY_OK;
            gRegistryRouter->PostLocalMessage(reply);
            return;
        }
        if (message.mMethod == M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED || message.mMethod == M_ALL_SET_CURRENT_STORE)
        {
            gRecallOrder.push_back(mName);
            mSets.push_back({message.mMethod, message.GetLength() == 1 ? message.GetDataBufferUBYTE(0) : UBYTE(0)});
            return;
        }
        cNetObject::EntrypointMessage(message);
    }

    QByteArray mName;
    UBYTE mStatus = 0x5A;
    std::vector<std::pair<UWORD, UBYTE>> mSets;
    std::vector<std::pair<UWORD, QByteArray>> mUpdates;
};

// Counts its posts of the pre-recall wait and ends the builder's busy state
// after a few, so that the test sees the manager wait and then go on.
class cTestSceneManager : public cQZTReridOdoSceneManager
{
public:
    using cQZTReridOdoSceneManager::cQZTReridOdoSceneManager;

    int mWaitPosts = 0;
    int mBusyPosts = 3;
    size_t mRecalledWhileBusy = 0;

protected:
    void ContinuePreRecallWork() override
    {
        ++mWaitPosts;
        if (gSystemBuilder->IsBusy())
        {
            mRecalledWhileBusy = std::max(mRecalledWhileBusy, gRecallOrder.size());
            if (mWaitPosts >= mBusyPosts)
            {
                gSystemBuilder->ExitBusy();
            }
        }
        cQZTReridOdoSceneManager::ContinuePreRecallWork();
    }
};

std::unique_ptr<cTestSceneManager> gManager;
std::unique_ptr<cMessageRecorder> gClient;
std::vector<std::unique_ptr<cSceneObject>> gObjects;

void AddObjects(const std::vector<QByteArray>& names)
{
    for (const QByteArray& name : names)
    {
        gObjects.push_back(std::make_unique<cSceneObject>(name));
    }
}

std::vector<QByteArray> RecordNames(const cScene& scene)
{
    std::vector<QByteArray> names;
    cSceneData::sRecord record;
    for (ULONG position = 0; scene.GetData().GetRecord(position, record); position = record.mNext)
    {
        names.push_back(record.mName);
    }
    return names;
}

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QVector<UWORD> Methods(const cMessageRecorder& recorder)
{
    QVector<UWORD> methods;
    for (const cTVNetMessage& message : recorder.mReceived)
    {
        methods.append(message.mMethod);
    }
    return methods;
}
} // namespace

void tst_QZTReridOdoSceneManager::init()
{
    mDir = std::make_unique<QTemporaryDir>();
    QVERIFY(mDir->isValid());
    cFileLocations::SetDataRoot(mDir->path());
    mTraces = std::make_unique<cTraceCapture>();
    mRouter = std::make_unique<cRouterFixture>(true);
    gSystemBusyStatusNode = new cSystemBusyStatusNode(SYSTEM_BUSY_DEVICE_EDITOR);
    mImage = std::make_unique<cNonVolatileStorageManager>(mDir->filePath("sram.bin"), IMAGE_SIZE, false, false);
    gKRIdentification = new cKRIdentification(nullptr, *mImage);
    mStorage = std::make_unique<cQZTSceneStorageManager>(cQZTSceneStorageManager::RERIDODO_SCENES);
    mManagerBlock = mImage->GetAllocationPosition();
    gClient = std::make_unique<cMessageRecorder>("Scene Client");
    gRecallOrder.clear();
    CreateManager();
}

void tst_QZTReridOdoSceneManager::cleanup()
{
    gObjects.clear();
    gClient.reset();
    gManager.reset();
    mStorage.reset();
    delete gKRIdentification;
    gKRIdentification = nullptr;
    mImage.reset();
    delete gSystemBusyStatusNode;
    gSystemBusyStatusNode = nullptr;
    mRouter.reset();
    mTraces.reset();
    cFileLocations::SetDataRoot(QString());
    mDir.reset();
}

// Made on its own block of the image, as a restart does.
void tst_QZTReridOdoSceneManager::CreateManager()
{
    gManager.reset();
    mImage->SetAllocationPosition(mManagerBlock);
    gManager = std::make_unique<cTestSceneManager>("ReridOdo Scene Manager", nullptr, mStorage.get(), *mImage);
    Deliver();
}

void tst_QZTReridOdoSceneManager::SetConfiguration(UBYTE monoGroups, eMainMixMode mainMode, bool mainsStereo)
{
    sMixerConfigurationSettings settings = gKRIdentification->GetMixerConfiguration();
    settings.mNumberOfMonoGroups = monoGroups;
    settings.mMainMixMode = mainMode;
    settings.mMainsStereo = mainsStereo;
    gKRIdentification->SetMixerConfiguration(settings);
    QCOMPARE(gKRIdentification->GetMixerConfiguration().mNumberOfMonoGroups, monoGroups);
    QCOMPARE(gKRIdentification->GetMixerConfiguration().mMainMixMode, mainMode);
}

QString tst_QZTReridOdoSceneManager::ScenePath(UWORD scene) const
{
    return mStorage->SceneFilePath(scene);
}

void tst_QZTReridOdoSceneManager::WriteScene(UWORD scene, const QByteArray& name, bool filterFlag, bool embeddedRecalls)
{
    cReridOdoScene contents;
    contents.GetHeader().SetName(name);
    contents.GetHeader().SetDescription("about " + name);
    contents.GetHeader().mHasData = true;
    const UBYTE status = 1;
    QVERIFY(contents.GetData().AppendRecord("Input Mixer", &status, 1));
    if (embeddedRecalls)
    {
        QVERIFY(contents.GetData().AppendRecord("Embedded Scene Recall", &status, 1));
        QVERIFY(contents.GetData().AppendRecord("Embedded Scene Recall", &status, 1));
        contents.GetHeader().mHasEmbeddedRecalls = true;
    }
    contents.GetRecallFilter().mMixerConfiguration = gKRIdentification->GetMixerConfiguration();
    contents.GetRecallFilter().mFX[3].mUnit = filterFlag ? 1 : 0;
    contents.GetHeader().mHasFilters = filterFlag;
    QVERIFY(mStorage->SaveScene(scene, contents));
}

void tst_QZTReridOdoSceneManager::storeQueuesTheMixesThenTheSystemObjects()
{
    SetConfiguration(2, MAIN_MIX_MODE_5P1, true);
    const std::vector<QByteArray> expected = {"Mix Delay, Mono Group Channel 01 ",
                                              "Mix Delay, Main Channel 01 Left",
                                              "Mix Delay, Main Channel 01 Right",
                                              "Mix Delay, Main Channel 03 ",
                                              "Mix Delay, Main Channel 04 ",
                                              "Mix Delay, Main Channel 05 Left",
                                              "Mix Delay, Main Channel 05 Right",
                                              "FX Send Mixer",
                                              "FX Manager 16"};
    AddObjects(expected);
    // The right halves of the stereo pairs have no objects of their own.
    AddObjects({"Mix Delay, Main Channel 02 ", "Mix Delay, Main Channel 02 Left", "Mix Delay, Main Channel 06 ",
                "Mix Delay, Main Channel 06 Left"});
    gClient->Send(*gManager, cSceneManager::STORE_SCENE, Word(0) + Byte(0));
    Deliver();

    QCOMPARE(gClient->Received(M_REPLY_OK).size(), 1);
    cReridOdoScene stored;
    QCOMPARE(mStorage->LoadScene(0, stored), cSceneStorageManagerBase::SCENE_LOADED);
    QCOMPARE(RecordNames(stored), expected);
}

void tst_QZTReridOdoSceneManager::channelGangingIsRecalledFirstAndWaitsForTheLinks()
{
    AddObjects({"Input Mixer", "Channel Ganging", "Mix Mixer"});
    gClient->Send(*gManager, cSceneManager::STORE_SCENE, Word(4) + Byte(0));
    Deliver();
    gClient->Subscribe(*gManager, cSceneManager::RECALL_COMPLETE, false);
    Deliver();
    gRecallOrder.clear();

    gSystemBuilder->EnterBusy();
    gClient->Send(*gManager, cSceneManager::RECALL_ROLE_0, Word(4));
    Deliver();

    // Nothing but the ganging was recalled while the builder was busy.
    QCOMPARE(gManager->mWaitPosts, gManager->mBusyPosts);
    QCOMPARE(gManager->mRecalledWhileBusy, size_t(1));
    QCOMPARE(gRecallOrder.front(), QByteArray("Channel Ganging"));
    QCOMPARE(gRecallOrder, (std::vector<QByteArray>{"Channel Ganging", "Input Mixer", "Channel Ganging", "Mix Mixer"}));
    QCOMPARE(gClient->Received(cSceneManager::RECALL_COMPLETE), QVector<QByteArray>{Word(4)});
}

void tst_QZTReridOdoSceneManager::sceneWithoutGangingRecallsWithoutWaiting()
{
    AddObjects({"Input Mixer", "Mix Mixer"});
    gClient->Send(*gManager, cSceneManager::STORE_SCENE, Word(4) + Byte(0));
    Deliver();
    gClient->Subscribe(*gManager, cSceneManager::RECALL_COMPLETE, false);
    Deliver();
    gRecallOrder.clear();

    gClient->Send(*gManager, cSceneManager::RECALL_ROLE_0, Word(4));
    Deliver();

    QCOMPARE(gClient->Received(cSceneManager::RECALL_COMPLETE), QVector<QByteArray>{Word(4)});
    QCOMPARE(gRecallOrder, (std::vector<QByteArray>{"Input Mixer", "Mix Mixer"}));
    QCOMPARE(gManager->mWaitPosts, 0);
}

void tst_QZTReridOdoSceneManager::copiedFiltersReportProgressAndMarkTheirScenes()
{
    WriteScene(1, "Source", true);
    for (UWORD scene : {2, 3, 4})
    {
        WriteScene(scene, "Target", false);
    }
    for (UWORD parameter :
         {UWORD(cSceneManager::COPY_FILTER_STARTED), UWORD(cQZTReridOdoSceneManager::COPY_FILTER_PROGRESS),
          UWORD(cSceneManager::COPY_FILTER_COMPLETE)})
    {
        gClient->Subscribe(*gManager, parameter, false);
    }
    Deliver();

    gClient->Send(*gManager, cQZTReridOdoSceneManager::COPY_RECALL_FILTERS,
                  Word(1) + Word(3) + Word(2) + Word(3) + Word(4));
    Deliver();

    QVector<UWORD> copyMethods;
    for (UWORD method : Methods(*gClient))
    {
        if (method >= cSceneManager::COPY_FILTER_STARTED && method <= cSceneManager::COPY_FILTER_COMPLETE)
        {
            copyMethods.append(method);
        }
    }
    QCOMPARE(copyMethods, (QVector<UWORD>{0x1019, 0x101A, 0x101A, 0x101A, 0x101B}));
    QCOMPARE(gClient->Received(cQZTReridOdoSceneManager::COPY_FILTER_PROGRESS),
             (QVector<QByteArray>{Byte(85), Byte(170), Byte(255)}));
    for (UWORD scene : {2, 3, 4})
    {
        cReridOdoScene target;
        QCOMPARE(mStorage->LoadScene(scene, target), cSceneStorageManagerBase::SCENE_LOADED);
        QCOMPARE(target.GetRecallFilter().mFX[3].mUnit, UBYTE(1));
        QVERIFY(target.GetHeader().mHasFilters);
        QCOMPARE(target.GetHeader().GetName(), QByteArray("Target"));
    }
}

// The pass decides on the header and filter alone; a scene it corrects must
// still be saved with its data.
void tst_QZTReridOdoSceneManager::hasFiltersPassCorrectsWrongFlagsAndKeepsTheData()
{
    WriteScene(2, "Right set", true);
    WriteScene(3, "Wrong clear", true);
    WriteScene(4, "Right clear", false);
    WriteScene(5, "Wrong set", false);
    for (UWORD scene : {3, 5})
    {
        cReridOdoScene contents;
        QCOMPARE(mStorage->LoadScene(scene, contents), cSceneStorageManagerBase::SCENE_LOADED);
        contents.GetHeader().mHasFilters = !contents.GetHeader().mHasFilters;
        QVERIFY(mStorage->SaveScene(scene, contents));
    }

    gManager->UpdateSceneHasFilters();

    const std::pair<UWORD, bool> expected[] = {{2, true}, {3, true}, {4, false}, {5, false}};
    for (const auto& scene : expected)
    {
        cReridOdoScene stored;
        QCOMPARE(mStorage->LoadScene(scene.first, stored), cSceneStorageManagerBase::SCENE_LOADED);
        QCOMPARE(stored.GetHeader().mHasFilters, scene.second);
        QCOMPARE(stored.GetRecallFilter().mFX[3].mUnit, UBYTE(scene.second ? 1 : 0));
        QCOMPARE(StoredStatus(scene.first, "Input Mixer"), UBYTE(1));
    }
    QVERIFY2(mTraces->Errors().isEmpty(), qPrintable(mTraces->Errors().join('\n')));
}

void tst_QZTReridOdoSceneManager::lastRecalledScenesArePublishedUndoneAndKept()
{
    for (UWORD parameter = cSceneManager::LAST_RECALLED_ROLE_0; parameter < cSceneManager::LAST_RECALLED_ROLE_0 + 5;
         ++parameter)
    {
        gClient->Subscribe(*gManager, parameter, false);
    }
    Deliver();

    gClient->Send(*gManager, cSceneManager::RECALL_ROLE_0, Word(7) + Byte(1));
    Deliver();
    QCOMPARE(Methods(*gClient).mid(0, 5), (QVector<UWORD>{0x100D, 0x100E, 0x100F, 0x1010, 0x1011}));
    const cLastSceneInfo recalled = gManager->GetLastSceneRecalledInfo(0);
    QCOMPARE(recalled.mSceneNumber, UWORD(7));
    QVERIFY(recalled.mFlag);
    QVERIFY(recalled.mTime > 0);
    for (UBYTE role = 0; role < 5; ++role)
    {
        QCOMPARE(gManager->GetPersistedLastSceneInfo(role), recalled);
    }
    QCOMPARE(gManager->GetLastRecallRole(), UBYTE(0));

    gClient->mReceived.clear();
    gClient->Send(*gManager, cQZTReridOdoSceneManager::UNDO_SCENE_RECALL, Byte(0));
    Deliver();
    QVector<UWORD> published;
    for (UWORD method : Methods(*gClient))
    {
        if (method >= 0x100D && method <= 0x1011)
        {
            published.append(method);
        }
    }
    QCOMPARE(published, QVector<UWORD>{0x100D});
    const cLastSceneInfo restored = gManager->GetLastSceneRecalledInfo(0);
    QCOMPARE(restored, cLastSceneInfo());
    QCOMPARE(gClient->Received(0x100D).size(), 1);
    QCOMPARE(gClient->Received(0x100D).front(), QByteArray::fromHex("ffff000000000000000000"));

    // A manager made again over the same image answers from it.
    CreateManager();
    gClient->mReceived.clear();
    gClient->Subscribe(*gManager, cSceneManager::LAST_RECALLED_ROLE_0, true);
    Deliver();
    QCOMPARE(gClient->Received(cSceneManager::LAST_RECALLED_ROLE_0),
             QVector<QByteArray>{QByteArray::fromHex("ffff000000000000000000")});
}

void tst_QZTReridOdoSceneManager::damagedBlockGivesNoPowerUpScene()
{
    gClient->Send(*gManager, cQZTReridOdoSceneManager::POWER_UP_SCENE, Word(12));
    gClient->Send(*gManager, cSceneManager::RECALL_ROLE_0 + 2, Word(9));
    Deliver();
    QCOMPARE(gManager->GetPowerUpScene(), UWORD(12));

    CreateManager();
    QCOMPARE(gManager->GetPowerUpScene(), UWORD(12));
    QCOMPARE(gManager->GetPersistedLastSceneInfo(2).mSceneNumber, UWORD(9));
    QCOMPARE(gManager->GetLastRecallRole(), UBYTE(2));

    // The first word of the block is its opening sentinel.
    *static_cast<UWORD*>(mManagerBlock) = 0;
    CreateManager();
    gClient->mReceived.clear();
    gClient->Subscribe(*gManager, cQZTReridOdoSceneManager::POWER_UP_SCENE, true);
    Deliver();
    QCOMPARE(gClient->Received(cQZTReridOdoSceneManager::POWER_UP_SCENE), QVector<QByteArray>{Word(0xFFFF)});
    QCOMPARE(gManager->GetLastRecallRole(), UBYTE(255));
    QCOMPARE(gManager->GetPersistedLastSceneInfo(2), cLastSceneInfo());
}

void tst_QZTReridOdoSceneManager::unreadableScenesAreNotOverwritten_data()
{
    QTest::addColumn<UWORD>("method");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("replies");
    QTest::newRow("name") << UWORD(cSceneManager::SET_SCENE_NAME) << Word(6) + "New" << true;
    QTest::newRow("description") << UWORD(cSceneManager::SET_SCENE_DESCRIPTION) << Word(6) + "About" << true;
    QTest::newRow("locked") << UWORD(cSceneManager::SET_SCENE_LOCKED) << Word(6) + Byte(1) << false;
    QTest::newRow("paste") << UWORD(cQZTReridOdoSceneManager::PASTE_SCENE) << Word(6) << false;
    QTest::newRow("embedded recall removal")
        << UWORD(cQZTReridOdoSceneManager::REMOVE_EMBEDDED_SCENE_RECALL) << Word(6) + Word(0) << false;
    QTest::newRow("filter copy") << UWORD(cQZTReridOdoSceneManager::COPY_RECALL_FILTERS) << Word(1) + Word(1) + Word(6)
                                 << false;
}

// A scene file that exists but cannot be read is kept as it is, so that the
// user can still recover it.
void tst_QZTReridOdoSceneManager::unreadableScenesAreNotOverwritten()
{
    QFETCH(UWORD, method);
    QFETCH(QByteArray, data);
    QFETCH(bool, replies);
    WriteScene(1, "Source", true);
    WriteScene(0xFFFC, "Copied", false);
    const QByteArray damaged("not a scene file");
    {
        QDir().mkpath(QFileInfo(ScenePath(6)).path());
        QFile file(ScenePath(6));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(damaged);
    }
    gClient->Send(*gManager, method, data);
    Deliver();

    QCOMPARE(ReadFile(ScenePath(6)), damaged);
    if (replies)
    {
        QCOMPARE(gClient->Received(M_REPLY_FAIL).size(), 1);
        QCOMPARE(gClient->Received(M_REPLY_OK).size(), 0);
    }
    QVERIFY(!mTraces->Errors().isEmpty());
}

void tst_QZTReridOdoSceneManager::cutFilterSequenceStartsAgainWithTheNextMessage()
{
    WriteScene(2, "Target", false);
    cReridOdoScene filtered;
    filtered.GetRecallFilter().mDCA[5].mMute = 1;
    auto sendPart = [&](int part)
    {
        cTVNetMessage message;
        filtered.CreateRecallFilterPartMessage(part, message);
        gClient->Send(*gManager, cQZTReridOdoSceneManager::SET_RECALL_FILTERS,
                      QByteArray(reinterpret_cast<const char*>(message.GetData()), message.GetLength()));
    };
    // A sequence cut after its third part, then a part of the wrong length.
    gClient->Send(*gManager, cQZTReridOdoSceneManager::SET_RECALL_FILTERS, Word(2));
    sendPart(0);
    sendPart(1);
    sendPart(5);
    Deliver();
    QVERIFY(!mTraces->Errors().isEmpty());

    // The sender's connection ends after the scene number and two parts.
    gClient->Send(*gManager, cQZTReridOdoSceneManager::SET_RECALL_FILTERS, Word(2));
    sendPart(0);
    sendPart(1);
    Deliver();
    gManager->ConnectionTerminated(0, false);
    for (int part = 2; part < cReridOdoScene::NUMBER_OF_FILTER_PARTS; ++part)
    {
        sendPart(part);
    }
    Deliver();
    cReridOdoScene untouched;
    QCOMPARE(mStorage->LoadScene(2, untouched), cSceneStorageManagerBase::SCENE_LOADED);
    QCOMPARE(untouched.GetRecallFilter().mDCA[5].mMute, UBYTE(0));

    gClient->Send(*gManager, cQZTReridOdoSceneManager::SET_RECALL_FILTERS, Word(2));
    for (int part = 0; part < cReridOdoScene::NUMBER_OF_FILTER_PARTS; ++part)
    {
        sendPart(part);
    }
    Deliver();
    cReridOdoScene stored;
    QCOMPARE(mStorage->LoadScene(2, stored), cSceneStorageManagerBase::SCENE_LOADED);
    QCOMPARE(stored.GetRecallFilter().mDCA[5].mMute, UBYTE(1));
    QVERIFY(stored.GetHeader().mHasFilters);
    QCOMPARE(stored.GetRecallFilter().mMixerConfiguration, gKRIdentification->GetMixerConfiguration());
}

void tst_QZTReridOdoSceneManager::invalidRolesAreRefused_data()
{
    QTest::addColumn<UWORD>("method");
    QTest::addColumn<QByteArray>("data");
    QTest::newRow("undo recall") << UWORD(cQZTReridOdoSceneManager::UNDO_SCENE_RECALL) << Byte(5);
    QTest::newRow("editor recall") << UWORD(cQZTReridOdoSceneManager::EDITOR_RECALLED_SCENE) << Word(3) + Byte(7);
    QTest::newRow("undo reset") << UWORD(cQZTReridOdoSceneManager::RESET_UNDO_SCENE_NUMBER) << Byte(200);
    QTest::newRow("undo store reset") << UWORD(cQZTReridOdoSceneManager::RESET_UNDO_STORE_SCENE_NUMBER) << Byte(5);
    QTest::newRow("manual update scope") << UWORD(cSceneManager::SET_MANUAL_UPDATE_SCOPE) << Byte(1) + Byte(5);
    QTest::newRow("auto update scope") << UWORD(cSceneManager::SET_AUTO_UPDATE_SCOPE) << Byte(1) + Byte(255);
}

void tst_QZTReridOdoSceneManager::invalidRolesAreRefused()
{
    QFETCH(UWORD, method);
    QFETCH(QByteArray, data);
    gClient->Send(*gManager, method, data);
    Deliver();
    QVERIFY(mTraces->Errors().join('\n').contains("Invalid Role"));
    for (UBYTE role = 0; role < 5; ++role)
    {
        QCOMPARE(gManager->GetLastSceneRecalledInfo(role), cLastSceneInfo());
    }
    // The scope requests have a reply; the others none.
    const bool scope =
        method == cSceneManager::SET_MANUAL_UPDATE_SCOPE || method == cSceneManager::SET_AUTO_UPDATE_SCOPE;
    QCOMPARE(gClient->Received(M_REPLY_FAIL).size(), scope ? 1 : 0);
    QCOMPARE(gManager->GetSceneUpdateScope(), cSceneManager::SCENE_UPDATE_SCOPE_NONE);
}

void tst_QZTReridOdoSceneManager::pasteKeepsTheTargetsNameAndDropsEmbeddedRecalls()
{
    WriteScene(1, "Copied", true, true);
    WriteScene(7, "Kept", false);
    gClient->Send(*gManager, cQZTReridOdoSceneManager::COPY_SCENE, Word(1));
    gClient->Send(*gManager, cQZTReridOdoSceneManager::PASTE_SCENE, Word(7));
    gClient->Send(*gManager, cQZTReridOdoSceneManager::PASTE_SCENE, Word(4));
    Deliver();

    cReridOdoScene kept;
    QCOMPARE(mStorage->LoadScene(7, kept), cSceneStorageManagerBase::SCENE_LOADED);
    QCOMPARE(kept.GetHeader().GetName(), QByteArray("Kept"));
    QCOMPARE(kept.GetHeader().GetDescription(), QByteArray("about Kept"));
    QVERIFY(!kept.GetHeader().mHasEmbeddedRecalls);
    QCOMPARE(RecordNames(kept), std::vector<QByteArray>{"Input Mixer"});
    QCOMPARE(kept.GetRecallFilter().mFX[3].mUnit, UBYTE(1));
    cReridOdoScene empty;
    QCOMPARE(mStorage->LoadScene(4, empty), cSceneStorageManagerBase::SCENE_LOADED);
    QCOMPARE(empty.GetHeader().GetName(), QByteArray("Scene 5"));
}

void tst_QZTReridOdoSceneManager::removingTheLastEmbeddedRecallClearsTheFlag()
{
    WriteScene(3, "Embedded", false, true);
    gClient->Subscribe(*gManager, cSceneManager::SCENE_HEADER_CHANGED, false);
    Deliver();
    gClient->Send(*gManager, cQZTReridOdoSceneManager::REMOVE_EMBEDDED_SCENE_RECALL, Word(3) + Word(1));
    Deliver();
    cReridOdoScene scene;
    mStorage->LoadScene(3, scene);
    QVERIFY(scene.GetHeader().mHasEmbeddedRecalls);
    QCOMPARE(gClient->Received(cSceneManager::SCENE_HEADER_CHANGED).size(), 0);

    gClient->Send(*gManager, cQZTReridOdoSceneManager::REMOVE_EMBEDDED_SCENE_RECALL, Word(3) + Word(0));
    Deliver();
    mStorage->LoadScene(3, scene);
    QVERIFY(!scene.GetHeader().mHasEmbeddedRecalls);
    QCOMPARE(RecordNames(scene), std::vector<QByteArray>{"Input Mixer"});
    QCOMPARE(gClient->Received(cSceneManager::SCENE_HEADER_CHANGED), QVector<QByteArray>{Word(3)});
}

void tst_QZTReridOdoSceneManager::undoStoreWritesBackThePreviousContentOnce()
{
    WriteScene(8, "Before", false);
    AddObjects({"Input Mixer", "Mix Mixer"});
    gClient->Send(*gManager, cSceneManager::STORE_SCENE, Word(8) + Byte(1));
    Deliver();
    cReridOdoScene scene;
    mStorage->LoadScene(8, scene);
    QCOMPARE(RecordNames(scene), (std::vector<QByteArray>{"Input Mixer", "Mix Mixer"}));

    gClient->Send(*gManager, cQZTReridOdoSceneManager::UNDO_SCENE_STORE, Word(8) + Byte(1));
    Deliver();
    mStorage->LoadScene(8, scene);
    QCOMPARE(scene.GetHeader().GetName(), QByteArray("Before"));
    QCOMPARE(RecordNames(scene), std::vector<QByteArray>{"Input Mixer"});

    // The second undo finds nothing to write back.
    WriteScene(8, "After", false);
    gClient->Send(*gManager, cQZTReridOdoSceneManager::UNDO_SCENE_STORE, Word(8) + Byte(1));
    Deliver();
    mStorage->LoadScene(8, scene);
    QCOMPARE(scene.GetHeader().GetName(), QByteArray("After"));
}

void tst_QZTReridOdoSceneManager::manualUpdateQueuesWhatTheFilterSelects()
{
    sMixerConfigurationSettings settings = gKRIdentification->GetMixerConfiguration();
    settings.mNumberOfMonoGroups = 2;
    settings.mNumberOfStereoGroups = 1;
    settings.mNumberOfMonoFXSends = 2;
    settings.mNumberOfStereoFXSends = 2;
    settings.mNumberOfMonoAuxes = 2;
    QVERIFY(gKRIdentification->SetMixerConfiguration(settings));
    cTVNetMessage stereo(65);
    stereo.SetDataBufferUBYTE(1, 0);
    gKRIdentification->SetInputStereoConfiguration(stereo, false);

    auto names = [](const cReridOdoSceneSafesOrRecallFilter& filter)
    {
        std::vector<cSceneManager::sSceneObjectInfo> entries;
        gManager->BuildManualScopeUpdate(9, filter, entries);
        std::vector<QByteArray> result;
        for (const auto& entry : entries)
        {
            result.push_back(entry.mObjectName);
            if (entry.mSceneNumber != 9 || entry.mAction != cSceneManager::MANUAL_SCENE_UPDATE_ACTION)
            {
                result.push_back("wrong entry");
            }
        }
        return result;
    };
    // A filter that selects nothing still updates the mixers and managers.
    const std::vector<QByteArray> always = names(cReridOdoSceneSafesOrRecallFilter());
    QCOMPARE(always.size(), size_t(17));
    QCOMPARE(always.front(), QByteArray("Input Channel Name Colour Manager"));
    QCOMPARE(always.back(), QByteArray("DCA Channel Name Colour Manager"));

    cReridOdoSceneSafesOrRecallFilter filter;
    // Input 1's gate covers input 2, the right of its stereo pair.
    filter.mInput[0].mProcessingFlags[sInputSceneSafeRecallFilter::GATE] = 1;
    filter.mInput[1].mProcessingFlags[sInputSceneSafeRecallFilter::COMPRESSOR] = 1;
    filter.mFXSend[2].mSendSource = 1;
    const UBYTE stereoGroupBus = gKRIdentification->GetMixerConfiguration().GetBusNumberForMix(STEREO_GROUP_CHANNEL, 0);
    filter.mMix[stereoGroupBus].mPEQ = 1;
    filter.mGPIOControllers[2].mFlags[5] = 1;
    const std::vector<QByteArray> selected = names(filter);
    auto has = [&](const char* name) { return std::count(selected.begin(), selected.end(), QByteArray(name)); };
    QCOMPARE(has("Gate, Input Channel 01"), 1);
    QCOMPARE(has("SCF Gate, Input Channel 02"), 1);
    QCOMPARE(has("Compressor, Input Channel 02"), 0);
    QCOMPARE(has("Send Source Select, Stereo FX 01 Left"), 1);
    QCOMPARE(has("Send Source Select, Stereo FX 01 Right"), 1);
    QCOMPARE(has("Parametric EQ, Stereo Group Channel 01 Left"), 1);
    QCOMPARE(has("Parametric EQ, Stereo Group Channel 01 Right"), 1);
    QCOMPARE(has("ReridOdo RC GPIO Manager 03"), 1);
    QCOMPARE(has("wrong entry"), 0);
    QCOMPARE(selected.size(), always.size() + 11);
}

void tst_QZTReridOdoSceneManager::PrepareManualUpdate()
{
    AddObjects({"Input Mixer", "Gate, Input Channel 01", "Compressor, Input Channel 01"});
    gClient->Send(*gManager, cSceneManager::STORE_SCENE, Word(3) + Byte(0));
    Deliver();
    gClient->Send(*gManager, cSceneManager::RECALL_ROLE_0, Word(3));
    Deliver();
    gObjects[0]->mStatus = 0x44;
    gClient->Send(*gManager, cSceneManager::STORE_SCENE, Word(5) + Byte(0));
    Deliver();
    gObjects[0]->mStatus = 0x33;
    gObjects[1]->mStatus = 0x11;
    gObjects[2]->mStatus = 0x22;
    gClient->mReceived.clear();
    gClient->Subscribe(*gManager, cSceneManager::UPDATE_SCOPE, false);
    Deliver();
}

// The scene list, then as many of the filter's sections as asked for.
void tst_QZTReridOdoSceneManager::SendManualUpdate(UWORD scene, const cReridOdoSceneSafesOrRecallFilter& filter,
                                                   int parts)
{
    gClient->Send(*gManager, cSceneManager::APPLY_SCENE_UPDATE, Word(1) + Word(scene));
    SendFilterParts(filter, 0, parts);
}

void tst_QZTReridOdoSceneManager::SendFilterParts(const cReridOdoSceneSafesOrRecallFilter& filter, int first, int end)
{
    for (int part = first; part < end; ++part)
    {
        cTVNetMessage message;
        cReridOdoScene::CreateFilterPartMessage(filter, part, message);
        gClient->Send(*gManager, cSceneManager::APPLY_SCENE_UPDATE,
                      QByteArray(reinterpret_cast<const char*>(message.GetData()), message.GetLength()));
    }
    Deliver();
}

UBYTE tst_QZTReridOdoSceneManager::StoredStatus(UWORD scene, const QByteArray& name)
{
    cReridOdoScene stored;
    mStorage->LoadScene(scene, stored);
    cSceneData::sRecord record;
    for (ULONG position = 0; stored.GetData().GetRecord(position, record); position = record.mNext)
    {
        if (name == record.mName && record.mStatusLength == 1)
        {
            return record.mStatus[0];
        }
    }
    return 0;
}

// A relative manual update through its nine messages: the gate the filter
// selects takes its present state, the compressor it does not select keeps
// the stored one, and the input mixer, always updated, is told the state of
// the role's last recalled scene and the stored one.
void tst_QZTReridOdoSceneManager::manualUpdateWritesWhatTheFilterSelects()
{
    PrepareManualUpdate();
    cReridOdoSceneSafesOrRecallFilter filter;
    filter.mInput[0].mProcessingFlags[sInputSceneSafeRecallFilter::GATE] = 1;
    gClient->Send(*gManager, cSceneManager::SET_RELATIVE_UPDATE_MODE, Byte(1));
    gClient->Send(*gManager, cSceneManager::SET_MANUAL_UPDATE_SCOPE, Byte(1) + Byte(0));
    SendManualUpdate(5, filter, cReridOdoScene::NUMBER_OF_FILTER_PARTS);

    QCOMPARE(gClient->Received(M_REPLY_OK).size(), 1);
    QVERIFY(gClient->Received(M_REPLY_FAIL).isEmpty());
    QCOMPARE(StoredStatus(5, "Gate, Input Channel 01"), UBYTE(0x11));
    QCOMPARE(StoredStatus(5, "Compressor, Input Channel 01"), UBYTE(0x5A));
    QCOMPARE(StoredStatus(5, "Input Mixer"), UBYTE(0x33));
    QCOMPARE(StoredStatus(3, "Input Mixer"), UBYTE(0x5A));
    QCOMPARE(gObjects[0]->mUpdates.size(), size_t(1));
    QCOMPARE(gObjects[0]->mUpdates[0].first, UWORD(M_ALL_RELATIVE_UPDATE_CURRENT_STORE));
    QCOMPARE(gObjects[0]->mUpdates[0].second, QByteArray("\x5A\x44"));
    QCOMPARE(gObjects[1]->mUpdates.size(), size_t(1));
    QCOMPARE(gObjects[1]->mUpdates[0].first, UWORD(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE));
    QVERIFY(gObjects[2]->mUpdates.empty());
    QVERIFY(gManager->GetSceneUpdateFilter().mInput[0].IsProcessingSafe(sInputSceneSafeRecallFilter::GATE));
    QCOMPARE(gManager->GetSceneUpdateScope(), cSceneManager::SCENE_UPDATE_SCOPE_NONE);
    QVERIFY(!gManager->IsSceneUpdateRunning());
}

void tst_QZTReridOdoSceneManager::cutManualUpdateIsRefusedAndTheNextOneWorks_data()
{
    QTest::addColumn<bool>("connectionEnds");
    QTest::newRow("section of the wrong length") << false;
    QTest::newRow("sender's connection ends") << true;
}

// An update cut after three sections is refused and updates nothing; the next
// update starts again with its scene list.
void tst_QZTReridOdoSceneManager::cutManualUpdateIsRefusedAndTheNextOneWorks()
{
    QFETCH(bool, connectionEnds);
    PrepareManualUpdate();
    cReridOdoSceneSafesOrRecallFilter filter;
    filter.mInput[0].mProcessingFlags[sInputSceneSafeRecallFilter::GATE] = 1;
    gClient->Send(*gManager, cSceneManager::SET_ABSOLUTE_UPDATE_MODE, Byte(1));
    gClient->Send(*gManager, cSceneManager::SET_MANUAL_UPDATE_SCOPE, Byte(1) + Byte(0));
    SendManualUpdate(5, filter, 3);
    if (connectionEnds)
    {
        gManager->ConnectionTerminated(0, false);
    }
    else
    {
        // The mixes' section where the FX units' belongs.
        cTVNetMessage wrong;
        cReridOdoScene::CreateFilterPartMessage(filter, 1, wrong);
        gClient->Send(*gManager, cSceneManager::APPLY_SCENE_UPDATE,
                      QByteArray(reinterpret_cast<const char*>(wrong.GetData()), wrong.GetLength()));
        Deliver();
        QCOMPARE(gClient->Received(M_REPLY_FAIL).size(), 1);
    }
    QVERIFY(!gManager->IsSceneUpdateRunning());
    QCOMPARE(gManager->GetSceneUpdateScope(), cSceneManager::SCENE_UPDATE_SCOPE_NONE);
    QCOMPARE(StoredStatus(5, "Gate, Input Channel 01"), UBYTE(0x5A));
    QVERIFY(gObjects[1]->mUpdates.empty());

    gClient->Send(*gManager, cSceneManager::SET_ABSOLUTE_UPDATE_MODE, Byte(1));
    gClient->Send(*gManager, cSceneManager::SET_MANUAL_UPDATE_SCOPE, Byte(1) + Byte(0));
    SendManualUpdate(5, filter, cReridOdoScene::NUMBER_OF_FILTER_PARTS);
    QCOMPARE(gClient->Received(M_REPLY_OK).size(), 1);
    QCOMPARE(StoredStatus(5, "Gate, Input Channel 01"), UBYTE(0x11));
    QCOMPARE(StoredStatus(5, "Compressor, Input Channel 01"), UBYTE(0x5A));
}

void tst_QZTReridOdoSceneManager::manualUpdateWithNothingToUpdateEnds_data()
{
    QTest::addColumn<bool>("lockedMeanwhile");
    QTest::addColumn<UWORD>("reply");
    QTest::newRow("empty scene list") << false << UWORD(M_REPLY_OK);
    QTest::newRow("scene locked while the filter arrives") << true << UWORD(M_REPLY_FAIL);
}

// Nothing is queued: the update ends at once, with a failure when a listed
// scene could not be updated.
void tst_QZTReridOdoSceneManager::manualUpdateWithNothingToUpdateEnds()
{
    QFETCH(bool, lockedMeanwhile);
    QFETCH(UWORD, reply);
    PrepareManualUpdate();
    cReridOdoSceneSafesOrRecallFilter filter;
    filter.mInput[0].mProcessingFlags[sInputSceneSafeRecallFilter::GATE] = 1;
    gClient->Send(*gManager, cSceneManager::SET_ABSOLUTE_UPDATE_MODE, Byte(1));
    gClient->Send(*gManager, cSceneManager::SET_MANUAL_UPDATE_SCOPE, Byte(1) + Byte(0));
    gClient->Send(*gManager, cSceneManager::APPLY_SCENE_UPDATE, lockedMeanwhile ? Word(1) + Word(5) : Word(0));
    SendFilterParts(filter, 0, 3);
    if (lockedMeanwhile)
    {
        gClient->Send(*gManager, cSceneManager::SET_SCENE_LOCKED, Word(5) + Byte(1));
    }
    SendFilterParts(filter, 3, cReridOdoScene::NUMBER_OF_FILTER_PARTS);

    QCOMPARE(gClient->Received(M_REPLY_OK).size() + gClient->Received(M_REPLY_FAIL).size(), 1);
    QCOMPARE(gClient->Received(reply).size(), 1);
    QVERIFY(!gManager->IsSceneUpdateRunning());
    QCOMPARE(gManager->GetSceneUpdateScope(), cSceneManager::SCENE_UPDATE_SCOPE_NONE);
    QVERIFY(gObjects[1]->mUpdates.empty());
    QCOMPARE(StoredStatus(5, "Gate, Input Channel 01"), UBYTE(0x5A));
}

void tst_QZTReridOdoSceneManager::leavingPreviewCancelsTheUpdateScope()
{
    AddObjects({"Input Mixer"});
    gClient->Subscribe(*gManager, cSceneManager::UPDATE_SCOPE, false);
    gClient->Send(*gManager, cSceneManager::PREVIEW_MODE, Byte(1));
    Deliver();
    gClient->Send(*gManager, cSceneManager::SET_ABSOLUTE_UPDATE_MODE, Byte(1));
    gClient->Send(*gManager, cSceneManager::SET_MANUAL_UPDATE_SCOPE, Byte(1) + Byte(0));
    Deliver();
    QCOMPARE(gManager->GetSceneUpdateScope(), cSceneManager::SCENE_UPDATE_SCOPE_MANUAL);

    gClient->Send(*gManager, cSceneManager::PREVIEW_MODE, Byte(0));
    Deliver();
    QVERIFY(!gManager->IsPreviewActive());
    QCOMPARE(gManager->GetSceneUpdateScope(), cSceneManager::SCENE_UPDATE_SCOPE_NONE);
    QCOMPARE(gManager->GetSceneUpdateMode(), cSceneManager::SCENE_UPDATE_MODE_NONE);
    QCOMPARE(gClient->Received(cSceneManager::UPDATE_SCOPE).last(), Byte(cSceneManager::SCENE_UPDATE_SCOPE_NONE));
}

// The editor recalled the scene itself: subscribers of the role's recall hear
// of it, nothing is recalled and nothing is published as last recalled.
void tst_QZTReridOdoSceneManager::editorRecallIsReportedWithoutARecall()
{
    AddObjects({"Input Mixer"});
    gClient->Send(*gManager, cSceneManager::STORE_SCENE, Word(11) + Byte(0));
    Deliver();
    auto watcher = std::make_unique<cMessageRecorder>("Recall Watcher");
    watcher->Subscribe(*gManager, cSceneManager::RECALL_ROLE_0 + 2, false);
    watcher->Subscribe(*gManager, cSceneManager::LAST_RECALLED_ROLE_0 + 2, false);
    Deliver();
    gRecallOrder.clear();
    gClient->Send(*gManager, cQZTReridOdoSceneManager::EDITOR_RECALLED_SCENE, Word(11) + Byte(2));
    // A later recall of role 2 is the positive event to wait for.
    gClient->Send(*gManager, cSceneManager::RECALL_ROLE_0 + 2, Word(11));
    Deliver();
    QCOMPARE(watcher->Received(cSceneManager::RECALL_ROLE_0 + 2), (QVector<QByteArray>{Word(11), Word(11)}));
    QCOMPARE(watcher->Received(cSceneManager::LAST_RECALLED_ROLE_0 + 2).size(), 1);
    QCOMPARE(gRecallOrder, std::vector<QByteArray>{"Input Mixer"});
    QCOMPARE(gManager->GetPersistedLastSceneInfo(2).mSceneNumber, UWORD(11));
}

void tst_QZTReridOdoSceneManager::rtaSafeOfAStoredSceneIsAnswered()
{
    cReridOdoScene scene;
    scene.GetHeader().mHasData = true;
    scene.GetRecallFilter().mOther.mFlags[sReridOdoOtherSceneSafeRecallFilter::SIZE - 1] = 1;
    QVERIFY(mStorage->SaveScene(13, scene));
    gClient->Send(*gManager, cQZTReridOdoSceneManager::RTA_SAFE, Word(13));
    gClient->Send(*gManager, cQZTReridOdoSceneManager::RTA_SAFE, Word(14));
    gClient->Send(*gManager, cQZTReridOdoSceneManager::RTA_SAFE, Byte(0));
    Deliver();
    QCOMPARE(gClient->Received(cQZTReridOdoSceneManager::RTA_SAFE), (QVector<QByteArray>{Byte(1), Byte(0)}));
}

void tst_QZTReridOdoSceneManager::leavingPreviewRecallsTheSettingsOfItsStart_data()
{
    QTest::addColumn<bool>("keep");
    QTest::addColumn<int>("recalled");
    QTest::newRow("settings of the start") << false << 1;
    QTest::newRow("present settings kept") << true << 2;
}

// Recalls during preview ignore the safes, so method 10 restores them.
void tst_QZTReridOdoSceneManager::leavingPreviewRecallsTheSettingsOfItsStart()
{
    QFETCH(bool, keep);
    QFETCH(int, recalled);
    AddObjects({"Input Mixer", "Mix Mixer"});
    for (auto& object : gObjects)
    {
        object->mStatus = 1;
    }
    gClient->Subscribe(*gManager, cSceneManager::PREVIEW_MODE, false);
    gClient->Subscribe(*gManager, cSceneManager::LAST_RECALLED_ROLE_0 + 4, false);
    Deliver();
    gClient->Send(*gManager, cSceneManager::RECALL_ROLE_0, Word(6));
    Deliver();
    for (auto& object : gObjects)
    {
        object->mSets.clear();
    }

    // Entering is passed on to the other subscribers, not back to the sender.
    auto watcher = std::make_unique<cMessageRecorder>("Preview Watcher");
    watcher->Subscribe(*gManager, cSceneManager::PREVIEW_MODE, true);
    Deliver();
    QCOMPARE(watcher->Received(cSceneManager::PREVIEW_MODE), QVector<QByteArray>{Byte(0)});
    gClient->Send(*gManager, cSceneManager::PREVIEW_MODE, Byte(1));
    Deliver();
    QVERIFY(gManager->IsPreviewActive());
    QCOMPARE(watcher->Received(cSceneManager::PREVIEW_MODE), (QVector<QByteArray>{Byte(0), Byte(1)}));
    for (auto& object : gObjects)
    {
        object->mStatus = 2;
    }
    gClient->mReceived.clear();
    gClient->Send(*gManager, cSceneManager::PREVIEW_MODE, Byte(0) + Byte(keep ? 1 : 0));
    Deliver();

    QVERIFY(!gManager->IsPreviewActive());
    const std::vector<std::pair<UWORD, UBYTE>> expected{{UWORD(M_ALL_SET_CURRENT_STORE), UBYTE(recalled)}};
    QCOMPARE(gObjects[0]->mSets, expected);
    QCOMPARE(gObjects[1]->mSets, expected);
    // Role 0's last recalled scene is what it was before preview.
    QCOMPARE(gManager->GetLastSceneRecalledInfo(0).mSceneNumber, UWORD(6));
    QCOMPARE(gClient->Received(cSceneManager::LAST_RECALLED_ROLE_0 + 4).size(), 1);
}

CZ_TEST_GUILESS_MAIN(tst_QZTReridOdoSceneManager)
#include "tst_QZTReridOdoSceneManager.moc"
