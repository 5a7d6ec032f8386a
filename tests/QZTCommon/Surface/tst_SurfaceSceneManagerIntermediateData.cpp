#include "QZTCommon/Surface/SceneManagement/SurfaceSceneManagerIntermediateData.h"

#include "TVNet/Core/RegistryRouter.h"
#include "TVNet/Core/SystemMethods.h"

#include "RouterFixture.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <cstring>
#include <memory>
#include <vector>

// The surface scene client against a stand-in manager played by the test.
class tst_SurfaceSceneManagerIntermediateData : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void emptySceneCompletesWithItsThirdMessage();
    void updateWithoutFiltersSendsTheSceneList();
    void filterOfTheWrongLengthIsRefused();

private:
    static QByteArray Bytes(const cTVNetMessage& message)
    {
        return QByteArray(reinterpret_cast<const char*>(message.GetData()), message.GetLength());
    }

    void Deliver() { mRouter->DeliverPending(); }

    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cRouterFixture> mRouter;
};

namespace
{
class cRecordingSurfaceOwner : public cSceneManagerIntermediateDataParent
{
public:
    void SceneHeaderChanged(eSceneDataTarget, UWORD) override {}
    void SceneRecalled(eSceneDataTarget, UWORD) override {}
    void SceneRecallFilterReceived(eSceneDataTarget target, UWORD scene) override
    {
        mFilters.push_back({target, scene});
    }
    void SceneStored(eSceneDataTarget, UWORD) override {}
    void SceneReceived(eSceneDataTarget target) override { mReceived.push_back(target); }
    void GetSceneFailed(eSceneDataTarget) override { ++mFailed; }
    void SceneSet(eSceneDataTarget) override {}
    void SetSceneFailed(eSceneDataTarget) override {}
    void ScenesUpdated(eSceneDataTarget) override { ++mUpdated; }
    void LastRecalledSceneNumberChanged(eSceneDataTarget, UWORD, long long, bool, bool) override {}
    void LastRecalledEmbeddedSceneNumberChanged(eSceneDataTarget, UWORD) override {}
    void GotAllHeaders(eSceneDataTarget) override {}
    void PreviewModeStatusChanged(eSceneDataTarget, bool) override {}
    void SceneUpdateStatusChanged(eSceneDataTarget, cSceneManager::eSceneUpdateScope) override {}
    UWORD GetActiveSceneNumber() override { return 0xFFFF; }

    std::vector<eSceneDataTarget> mReceived;
    std::vector<std::pair<eSceneDataTarget, UWORD>> mFilters;
    int mFailed = 0;
    int mUpdated = 0;
};

// Fails every header request and records the rest.
class cFakeSurfaceSceneManager : public cNetObject
{
public:
    cFakeSurfaceSceneManager() : cNetObject("Fake Surface Scene Manager", 40) {}
    ~cFakeSurfaceSceneManager() override { Unregister(); }

    void EntrypointMessage(cTVNetMessage& message) override
    {
        if (message.mMethod < 16)
        {
            cNetObject::EntrypointMessage(message);
            return;
        }
        mClientConnection = message.mConnectionId;
        mClientHandle = message.mSource;
        if (message.mMethod == 260)
        {
            Answer(QByteArray(), M_REPLY_FAIL);
            return;
        }
        mReceived.push_back(
            {message.mMethod, QByteArray(reinterpret_cast<const char*>(message.GetData()), message.GetLength())});
    }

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

    std::vector<std::pair<UWORD, QByteArray>> mReceived;
    UWORD mClientConnection = 0;
    UWORD mClientHandle = 0xFFFF;
};

std::unique_ptr<cRecordingSurfaceOwner> gSurfaceOwner;
std::unique_ptr<cFakeSurfaceSceneManager> gFakeSurfaceManager;
std::unique_ptr<cSurfaceSceneManagerIntermediateData> gSurfaceClient;
} // namespace

void tst_SurfaceSceneManagerIntermediateData::init()
{
    mTraces = std::make_unique<cTraceCapture>();
    mRouter = std::make_unique<cRouterFixture>(true);
    gSurfaceOwner = std::make_unique<cRecordingSurfaceOwner>();
    gFakeSurfaceManager = std::make_unique<cFakeSurfaceSceneManager>();
    gSurfaceClient = std::make_unique<cSurfaceSceneManagerIntermediateData>(
        gSurfaceOwner.get(), "Client Surface Scene Manager Intermediate Data", "", "Fake Surface Scene Manager");
    Deliver();
    QCOMPARE(gSurfaceClient->GetState(), cSceneManagerIntermediateData::STATE_IDLE);
}

void tst_SurfaceSceneManagerIntermediateData::cleanup()
{
    gSurfaceClient.reset();
    gFakeSurfaceManager.reset();
    gSurfaceOwner.reset();
    mRouter.reset();
    mTraces.reset();
}

void tst_SurfaceSceneManagerIntermediateData::emptySceneCompletesWithItsThirdMessage()
{
    gSurfaceClient->PostGetScene(4);
    Deliver();
    cSurfaceScene scene;
    scene.GetHeader().SetName("Empty");
    cTVNetMessage part;
    scene.GetHeader().CreateTVNetMessage(part);
    gFakeSurfaceManager->Answer(Bytes(part));
    scene.CreateRecallFilterPartMessage(0, part);
    gFakeSurfaceManager->Answer(Bytes(part));
    Deliver();
    QVERIFY(gSurfaceOwner->mReceived.empty());
    gFakeSurfaceManager->Answer(QByteArray(4, '\0'));
    Deliver();
    QCOMPARE(gSurfaceOwner->mReceived, std::vector<eSceneDataTarget>{SURFACE_SCENE_DATA});
    QCOMPARE(gSurfaceClient->GetReceivedScene().GetHeader().GetName(), QByteArray("Empty"));
}

void tst_SurfaceSceneManagerIntermediateData::updateWithoutFiltersSendsTheSceneList()
{
    gSurfaceClient->UpdateScenes({3, 4}, nullptr, nullptr);
    gRegistryRouter->RegistryTick();
    Deliver();
    QCOMPARE(gSurfaceClient->GetState(), cSceneManagerIntermediateData::STATE_UPDATING_SCENES);
    QCOMPARE(gFakeSurfaceManager->mReceived.back().first, UWORD(281));
    QCOMPARE(gFakeSurfaceManager->mReceived.back().second, QByteArray::fromHex("000200030004"));
    gFakeSurfaceManager->Answer(QByteArray());
    Deliver();
    QCOMPARE(gSurfaceOwner->mUpdated, 1);
    QCOMPARE(gSurfaceClient->GetState(), cSceneManagerIntermediateData::STATE_IDLE);
}

void tst_SurfaceSceneManagerIntermediateData::filterOfTheWrongLengthIsRefused()
{
    gSurfaceClient->PostGetRecallFilter(2);
    gRegistryRouter->RegistryTick();
    Deliver();
    QCOMPARE(gSurfaceClient->GetState(), cSceneManagerIntermediateData::STATE_GETTING_SCENE_RECALL_FILTER);
    gFakeSurfaceManager->Answer(QByteArray(575, '\1'));
    Deliver();
    QVERIFY(gSurfaceOwner->mFilters.empty());
    QCOMPARE(gSurfaceClient->GetState(), cSceneManagerIntermediateData::STATE_IDLE);
    QVERIFY(!gSurfaceClient->GetSurfaceRecallFilter().AreAnyFiltersSet());

    gSurfaceClient->PostGetRecallFilter(2);
    gRegistryRouter->RegistryTick();
    Deliver();
    gFakeSurfaceManager->Answer(QByteArray(576, '\1'));
    Deliver();
    QCOMPARE(gSurfaceOwner->mFilters, (std::vector<std::pair<eSceneDataTarget, UWORD>>{{SURFACE_SCENE_DATA, 2}}));
    QVERIFY(gSurfaceClient->GetSurfaceRecallFilter().AreAnyFiltersSet());
}

CZ_TEST_GUILESS_MAIN(tst_SurfaceSceneManagerIntermediateData)
#include "tst_SurfaceSceneManagerIntermediateData.moc"
