#include "QZTCommon/Surface/SceneManagement/ReridOdoSceneManagerIntermediateData.h"

#include "Common/Qt/NonVolatileStorageManager.h"
#include "QZTCommon/FileLocations.h"
#include "QZTCommon/QZTSceneStorageManager.h"
#include "ReridOdo/Core/KRIdentification.h"
#include "ReridOdo/Core/QZTReridOdoSceneManager.h"
#include "TVNet/Core/RegistryRouter.h"
#include "TVNet/Core/SystemBusyStatusNode.h"
#include "TVNet/Core/SystemMethods.h"

#include "RouterFixture.h"
#include "TVNet/Core/ControlProbe.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QTemporaryDir>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

// The rack scene client against the rack's scene manager, or against a
// recording stand-in where the test plays the manager; requests come from a
// second thread as the GUI's would.
class tst_ReridOdoSceneManagerIntermediateData : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void headersAreFetchedLowestFirstThenReported();
    void sceneRequestedFromAnotherThreadArrivesWhole();
    void crossFadeChangesInABurstSendTheLastOnce();
    void replyToADeleteIsNotTakenForTheNextAnswer();
    void lostManagerFailsTheRequestAndIsSoughtAgain();
    void oversizedDownloadFailsWithoutWritingPastTheScene();
    void cutFilterDownloadEndsTheRequest();

private:
    static QByteArray Bytes(const cTVNetMessage& message)
    {
        return QByteArray(reinterpret_cast<const char*>(message.GetData()), message.GetLength());
    }

    void Deliver() { mRouter->DeliverPending(); }
    void CreateClient(const char* managerName);
    void Tick(int count);
    // The fake has no scenes: every header request fails.
    void AnswerEveryHeader();

    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cNonVolatileStorageManager> mImage;
    std::unique_ptr<cQZTSceneStorageManager> mStorage;
};

namespace
{
// Records what the client reports.
class cRecordingOwner : public cSceneManagerIntermediateDataParent
{
public:
    void SceneHeaderChanged(eSceneDataTarget, UWORD scene) override { mHeaders.push_back(scene); }
    void SceneRecalled(eSceneDataTarget, UWORD) override {}
    void SceneRecallFilterReceived(eSceneDataTarget, UWORD scene) override { mFilters.push_back(scene); }
    void SceneStored(eSceneDataTarget, UWORD) override {}
    void SceneReceived(eSceneDataTarget) override { ++mReceived; }
    void GetSceneFailed(eSceneDataTarget) override { ++mFailed; }
    void SceneSet(eSceneDataTarget) override {}
    void SetSceneFailed(eSceneDataTarget) override {}
    void ScenesUpdated(eSceneDataTarget) override {}
    void LastRecalledSceneNumberChanged(eSceneDataTarget, UWORD, long long, bool, bool) override {}
    void LastRecalledEmbeddedSceneNumberChanged(eSceneDataTarget, UWORD) override {}
    void GotAllHeaders(eSceneDataTarget) override { mAllHeaders.push_back(mHeaders.size()); }
    void PreviewModeStatusChanged(eSceneDataTarget, bool) override {}
    void SceneUpdateStatusChanged(eSceneDataTarget, cSceneManager::eSceneUpdateScope) override {}
    UWORD GetActiveSceneNumber() override { return mActiveScene; }

    std::vector<UWORD> mHeaders;
    std::vector<size_t> mAllHeaders;
    std::vector<UWORD> mFilters;
    int mReceived = 0;
    int mFailed = 0;
    UWORD mActiveScene = 0xFFFF;
};

// Plays a scene manager: records what it is sent and answers as told.
class cFakeManager : public cNetObject
{
public:
    cFakeManager() : cNetObject("Fake Scene Manager", 40) {}
    ~cFakeManager() override { Unregister(); }

    // The synchronised links get a value as the real manager's would.
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD) override
    {
        cTVNetMessage answer(1);
        answer.SetDataBufferUBYTE(0, 0);
        answer.mConnectionId = connectionId;
        answer.mDestination = handle;
        answer.mSource = GetHandle();
        answer.mMethod = method;
        gRegistryRouter->PostLocalMessage(answer);
    }

    void EntrypointMessage(cTVNetMessage& message) override
    {
        if (message.mMethod == M_OBJECT_ADD_TO_INFORM_LIST || message.mMethod < 16)
        {
            cNetObject::EntrypointMessage(message);
            return;
        }
        mReceived.push_back(message);
        mClientConnection = message.mConnectionId;
        mClientHandle = message.mSource;
    }

    void Answer(const QByteArray& data, UWORD method = M_REPLY_OK)
    {
        cTVNetMessage reply(UWORD(data.size()));
        std::memcpy(reply.GetData(), data.constData(), size_t(data.size()));
        reply.mConnectionId = mClientConnection;
        reply.mDestination = mClientHandle;
        reply.mSource = GetHandle();
        reply.mMethod = method;
        gRegistryRouter->PostLocalMessage(reply);
    }

    std::vector<cTVNetMessage> Received(UWORD method) const
    {
        std::vector<cTVNetMessage> result;
        for (const cTVNetMessage& message : mReceived)
        {
            if (message.mMethod == method)
            {
                result.push_back(message);
            }
        }
        return result;
    }

    std::vector<cTVNetMessage> mReceived;
    UWORD mClientConnection = 0;
    UWORD mClientHandle = 0xFFFF;
};

std::unique_ptr<cRecordingOwner> gOwner;
std::unique_ptr<cQZTReridOdoSceneManager> gRackManager;
std::unique_ptr<cFakeManager> gFake;
std::unique_ptr<cReridOdoSceneManagerIntermediateData> gRackClient;

// Sends from the client's parameter as a linked control would.
void SendToClient(UWORD method, const QByteArray& data)
{
    cTVNetMessage message(UWORD(data.size()));
    std::memcpy(message.GetData(), data.constData(), size_t(data.size()));
    message.mConnectionId = 0;
    message.mDestination = gRackClient->GetHandle();
    message.mSource = 0xFFFF;
    message.mMethod = method;
    gRegistryRouter->PostLocalMessage(message);
}
} // namespace

void tst_ReridOdoSceneManagerIntermediateData::init()
{
    mDir = std::make_unique<QTemporaryDir>();
    QVERIFY(mDir->isValid());
    cFileLocations::SetDataRoot(mDir->path());
    mTraces = std::make_unique<cTraceCapture>();
    mRouter = std::make_unique<cRouterFixture>(true);
    gSystemBusyStatusNode = new cSystemBusyStatusNode(SYSTEM_BUSY_DEVICE_EDITOR);
    mImage = std::make_unique<cNonVolatileStorageManager>(mDir->filePath("sram.bin"), 1 << 20, false, false);
    gKRIdentification = new cKRIdentification(nullptr, *mImage);
    mStorage = std::make_unique<cQZTSceneStorageManager>(cQZTSceneStorageManager::RERIDODO_SCENES);
    gRackManager =
        std::make_unique<cQZTReridOdoSceneManager>("ReridOdo Scene Manager", nullptr, mStorage.get(), *mImage);
    gFake = std::make_unique<cFakeManager>();
    gOwner = std::make_unique<cRecordingOwner>();
}

void tst_ReridOdoSceneManagerIntermediateData::cleanup()
{
    gRackClient.reset();
    gFake.reset();
    gRackManager.reset();
    gOwner.reset();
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

void tst_ReridOdoSceneManagerIntermediateData::CreateClient(const char* managerName)
{
    gRackClient = std::make_unique<cReridOdoSceneManagerIntermediateData>(
        gOwner.get(), "Client ReridOdo Scene Manager Intermediate Data", "", managerName);
    Deliver();
}

void tst_ReridOdoSceneManagerIntermediateData::Tick(int count)
{
    for (int i = 0; i < count; ++i)
    {
        gRegistryRouter->RegistryTick();
        Deliver();
    }
}

void tst_ReridOdoSceneManagerIntermediateData::AnswerEveryHeader()
{
    for (int i = 0; i < 500 && gRackClient->GetState() == cSceneManagerIntermediateData::STATE_GETTING_SCENE_HEADER;
         ++i)
    {
        gFake->Answer(QByteArray(), M_REPLY_FAIL);
        Deliver();
    }
    QCOMPARE(gRackClient->GetState(), cSceneManagerIntermediateData::STATE_IDLE);
}

void tst_ReridOdoSceneManagerIntermediateData::headersAreFetchedLowestFirstThenReported()
{
    cReridOdoScene scene;
    scene.GetHeader().SetName("Opening");
    scene.GetHeader().mHasData = true;
    QVERIFY(mStorage->SaveScene(3, scene));
    CreateClient("ReridOdo Scene Manager");

    QCOMPARE(gOwner->mHeaders.size(), size_t(500));
    for (UWORD i = 0; i < 500; ++i)
    {
        QCOMPARE(gOwner->mHeaders[i], i);
    }
    QCOMPARE(gOwner->mAllHeaders, std::vector<size_t>{500});
    QCOMPARE(gRackClient->GetSceneName(3), std::string("Opening"));
    QVERIFY(gRackClient->GetSceneExistsWithData(3));
    QVERIFY(!gRackClient->GetSceneExistsWithData(4));
    QCOMPARE(gRackClient->GetSceneName(500), std::string());
}

void tst_ReridOdoSceneManagerIntermediateData::sceneRequestedFromAnotherThreadArrivesWhole()
{
    cReridOdoScene stored;
    stored.GetHeader().SetName("Stored");
    stored.GetHeader().mHasData = true;
    stored.GetRecallFilter().mDCA[2].mMute = 1;
    // More than two chunks of data.
    std::vector<UBYTE> status(40000, 0x33);
    QVERIFY(stored.GetData().AppendRecord("Input Mixer", status.data(), ULONG(status.size())));
    QVERIFY(stored.GetData().AppendRecord("Mix Mixer", status.data(), ULONG(status.size())));
    QVERIFY(mStorage->SaveScene(0, stored));
    CreateClient("ReridOdo Scene Manager");

    std::thread gui([] { gRackClient->PostGetScene(0); });
    gui.join();
    Deliver();

    QCOMPARE(gOwner->mReceived, 1);
    QCOMPARE(gOwner->mFailed, 0);
    const cReridOdoScene& received = gRackClient->GetReceivedScene();
    QVERIFY(received.GetHeader() == stored.GetHeader());
    QVERIFY(received.GetData() == stored.GetData());
    QVERIFY(received.GetRecallFilter() == stored.GetRecallFilter());
    QCOMPARE(gRackClient->GetState(), cSceneManagerIntermediateData::STATE_IDLE);
}

void tst_ReridOdoSceneManagerIntermediateData::crossFadeChangesInABurstSendTheLastOnce()
{
    CreateClient("Fake Scene Manager");
    AnswerEveryHeader();
    gOwner->mActiveScene = 3;
    SendToClient(cSceneManagerIntermediateData::ACTIVE_SCENE_CROSS_FADE_TIME, Word(100));
    Deliver();
    // 100 ms later.
    Tick(5);
    SendToClient(cSceneManagerIntermediateData::ACTIVE_SCENE_CROSS_FADE_TIME, Word(250));
    Deliver();
    for (int tick = 0; tick < 40 && gFake->Received(271).empty(); ++tick)
    {
        Tick(1);
    }
    Tick(30);
    const std::vector<cTVNetMessage> sent = gFake->Received(271);
    QCOMPARE(sent.size(), size_t(1));
    QCOMPARE(Bytes(sent.front()), Word(3) + Word(250));
}

// The delete's reply comes after the next request is asked for: the client
// refuses that request until the reply is in, and then serves it.
void tst_ReridOdoSceneManagerIntermediateData::replyToADeleteIsNotTakenForTheNextAnswer()
{
    cReridOdoScene stored;
    stored.GetHeader().SetName("Kept");
    stored.GetHeader().mHasData = true;
    const UBYTE status = 7;
    QVERIFY(stored.GetData().AppendRecord("Input Mixer", &status, 1));
    QVERIFY(mStorage->SaveScene(0, stored));
    QVERIFY(mStorage->SaveScene(5, stored));
    CreateClient("ReridOdo Scene Manager");

    gRackClient->DeleteScene(5, false);
    gRackClient->PostGetScene(0);
    QVERIFY(mTraces->Errors().join('\n').contains("Expected state STATE_IDLE, actual state STATE_AWAITING_REPLY"));
    Deliver();
    QCOMPARE(gRackClient->GetState(), cSceneManagerIntermediateData::STATE_IDLE);
    QVERIFY(!gRackClient->GetSceneExistsWithData(5));

    gRackClient->PostGetScene(0);
    Deliver();
    QCOMPARE(gOwner->mReceived, 1);
    QCOMPARE(gOwner->mFailed, 0);
    QVERIFY(gRackClient->GetReceivedScene().GetData() == stored.GetData());
}

void tst_ReridOdoSceneManagerIntermediateData::lostManagerFailsTheRequestAndIsSoughtAgain()
{
    CreateClient("Fake Scene Manager");
    QVERIFY(gRackClient->IsFound());
    // The fake never answers the header requests; answer them all empty.
    AnswerEveryHeader();
    QCOMPARE(gOwner->mAllHeaders.size(), size_t(1));
    gRackClient->PostGetScene(2);
    Deliver();
    QCOMPARE(gRackClient->GetState(), cSceneManagerIntermediateData::STATE_GETTING_SCENE);

    gRackClient->ConnectionTerminated(gFake->mClientConnection, false);
    QCOMPARE(gOwner->mFailed, 1);
    QCOMPARE(gRackClient->GetState(), cSceneManagerIntermediateData::STATE_IDLE);
    Deliver();
    QVERIFY(gRackClient->IsFound());
    // Found again, it asks for the headers afresh.
    QCOMPARE(gRackClient->GetState(), cSceneManagerIntermediateData::STATE_GETTING_SCENE_HEADER);
    QCOMPARE(Bytes(gFake->Received(260).back()), Word(0));
}

void tst_ReridOdoSceneManagerIntermediateData::oversizedDownloadFailsWithoutWritingPastTheScene()
{
    CreateClient("Fake Scene Manager");
    AnswerEveryHeader();
    gRackClient->PostGetScene(1);
    Deliver();
    cReridOdoScene scene;
    cTVNetMessage part;
    scene.GetHeader().CreateTVNetMessage(part);
    gFake->Answer(Bytes(part));
    for (int section = 0; section < cReridOdoScene::NUMBER_OF_FILTER_PARTS; ++section)
    {
        scene.CreateRecallFilterPartMessage(section, part);
        gFake->Answer(Bytes(part));
    }
    const ULONG tooLong = cSceneData::BUFFER_SIZE + 1;
    gFake->Answer(QByteArray(1, char(tooLong >> 24)) + char(tooLong >> 16) + char(tooLong >> 8) + char(tooLong));
    Deliver();
    QCOMPARE(gOwner->mFailed, 1);
    QCOMPARE(gOwner->mReceived, 0);
    QCOMPARE(gRackClient->GetState(), cSceneManagerIntermediateData::STATE_IDLE);
    // Chunks that follow find the client idle and are dropped.
    gFake->Answer(QByteArray(35000, 'x'));
    Deliver();
    QCOMPARE(gRackClient->GetReceivedScene().GetData().GetLength(), ULONG(0));
}

void tst_ReridOdoSceneManagerIntermediateData::cutFilterDownloadEndsTheRequest()
{
    CreateClient("Fake Scene Manager");
    AnswerEveryHeader();
    gRackClient->PostGetRecallFilter(9);
    Tick(1);
    QCOMPARE(gRackClient->GetState(), cSceneManagerIntermediateData::STATE_GETTING_SCENE_RECALL_FILTER);
    cReridOdoSceneSafesOrRecallFilter filter;
    filter.mFX[1].mUnit = 1;
    cTVNetMessage part;
    cReridOdoScene::CreateFilterPartMessage(filter, 0, part);
    gFake->Answer(Bytes(part));
    // The mixes' section is missing: the FX section comes in its place.
    cReridOdoScene::CreateFilterPartMessage(filter, 2, part);
    gFake->Answer(Bytes(part));
    Deliver();
    QCOMPARE(gRackClient->GetState(), cSceneManagerIntermediateData::STATE_IDLE);
    QVERIFY(gOwner->mFilters.empty());

    gRackClient->PostGetRecallFilter(9);
    Tick(1);
    for (int section = 0; section < cReridOdoScene::NUMBER_OF_FILTER_PARTS; ++section)
    {
        cReridOdoScene::CreateFilterPartMessage(filter, section, part);
        gFake->Answer(Bytes(part));
    }
    Deliver();
    QCOMPARE(gOwner->mFilters, std::vector<UWORD>{9});
    QVERIFY(gRackClient->GetReridOdoRecallFilter() == filter);
}

CZ_TEST_GUILESS_MAIN(tst_ReridOdoSceneManagerIntermediateData)
#include "tst_ReridOdoSceneManagerIntermediateData.moc"
