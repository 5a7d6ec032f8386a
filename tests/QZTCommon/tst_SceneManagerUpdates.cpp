#include "QZTCommon/SceneManager.h"

#include "QZTCommon/FileLocations.h"
#include "QZTCommon/QZTSceneStorageManager.h"
#include "QZTCommon/Surface/SurfaceScene.h"
#include "TVNet/Core/RegistryRouter.h"
#include "TVNet/Core/SystemBusyStatusNode.h"
#include "TVNet/Core/SystemMethods.h"

#include "RouterFixture.h"
#include "TVNet/Core/ControlProbe.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QTemporaryDir>
#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace
{
struct sReceived
{
    UWORD mMethod;
    QByteArray mData;
};

// Answers a get or an update with its present status and records what it is
// sent.
class cUpdateTestObject : public cNetObject
{
public:
    cUpdateTestObject(const QByteArray& name, const QByteArray& status)
        : cNetObject(name.constData(), 1), mName(name), mStatus(status)
    {
    }
    ~cUpdateTestObject() override { Unregister(); }

    void EntrypointMessage(cTVNetMessage& message) override
    {
        switch (message.mMethod)
        {
        case M_ALL_GET_CURRENT_STORE:
        case M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE:
        case M_ALL_RELATIVE_UPDATE_CURRENT_STORE:
            Record(message);
            if (mHold)
            {
                mHeld = message;
                return;
            }
            Answer(message);
            return;
        case M_CURRENT_STORE_TRACKING_CHANGES:
            Record(message);
            return;
        default:
            cNetObject::EntrypointMessage(message);
        }
    }

    void Answer(const cTVNetMessage& request)
    {
        cTVNetMessage reply(UWORD(mStatus.size()));
        std::memcpy(reply.GetData(), mStatus.constData(), size_t(mStatus.size()));
        reply.mConnectionId = request.mConnectionId;
        reply.mDestination = request.mSource;
        reply.mSource = GetHandle();
        reply.mMethod = mRefuse ? M_REPLY_FAIL : M_REPLY_OK;
        gRegistryRouter->PostLocalMessage(reply);
    }

    QList<QByteArray> Received(UWORD method) const
    {
        QList<QByteArray> result;
        for (const sReceived& item : mReceived)
        {
            if (item.mMethod == method)
            {
                result.append(item.mData);
            }
        }
        return result;
    }

    QByteArray mName;
    QByteArray mStatus;
    bool mHold = false;
    bool mRefuse = false;
    cTVNetMessage mHeld;
    std::vector<sReceived> mReceived;

private:
    void Record(const cTVNetMessage& message)
    {
        mReceived.push_back(
            {message.mMethod, QByteArray(reinterpret_cast<const char*>(message.GetData()), message.GetLength())});
    }
};

// A unit whose manual-scope updates send object 0 its base and scene states
// (relative) and object 1 its stored state.
class cUpdateSceneManager : public cSceneManager
{
public:
    explicit cUpdateSceneManager(cSceneStorageManagerBase* storage) : cSceneManager("Update Scene Manager", storage, 16)
    {
    }

    cScene& GetmScene() override { return mScene; }
    cScene& GetUploadScene() override { return mUploadScene; }
    cSurfaceScene& GetBase() { return mUpdateScene; }

    std::vector<QByteArray> mObjectNames;
    int mManualParts = 0;

protected:
    void AddAllObjectsToSceneQueue(sSceneObjectInfo& entry) override
    {
        for (const QByteArray& name : mObjectNames)
        {
            sSceneObjectInfo object = entry;
            qstrncpy(object.mObjectName, name.constData(), sizeof(object.mObjectName));
            AddObjectToScene(object);
        }
    }
    void SetRecallFilters(UBYTE) override {}
    cScene& GetUpdateScene() override { return mUpdateScene; }
    void LoadMemoryScene(UWORD scene) override
    {
        if (scene == UPDATE_SCENE)
        {
            mScene.CopyFrom(mUpdateScene);
            return;
        }
        cSceneManager::LoadMemoryScene(scene);
    }
    void CopymSceneToUpdateScene() override { mUpdateScene.CopyFrom(mScene); }
    void ApplyManualScopeSceneUpdate(cTVNetMessage&, int&) override
    {
        ++mManualParts;
        UWORD scene = NO_SCENE;
        while (TakeSceneToUpdate(scene))
        {
            sSceneObjectInfo entry;
            entry.mSceneNumber = scene;
            entry.mAction = MANUAL_SCENE_UPDATE_ACTION;
            for (size_t i = 0; i < mObjectNames.size(); ++i)
            {
                qstrncpy(entry.mObjectName, mObjectNames[i].constData(), sizeof(entry.mObjectName));
                UpdateObjectInScene(entry, i == 0, i == 1);
            }
        }
        if (IsSceneActionQueueEmpty())
        {
            EndSceneUpdate();
        }
    }

private:
    cSurfaceScene mScene;
    cSurfaceScene mUploadScene;
    cSurfaceScene mUpdateScene;
};

class cUpdateClient : public cNetObject
{
public:
    explicit cUpdateClient(const char* name) : cNetObject(name, 1) {}
    ~cUpdateClient() override { Unregister(); }

    void EntrypointMessage(cTVNetMessage& message) override
    {
        if (message.mMethod == M_REPLY_OK || message.mMethod == M_REPLY_FAIL ||
            message.mMethod >= NUMBER_OF_SYSTEM_METHODS)
        {
            mReceived.push_back(
                {message.mMethod, QByteArray(reinterpret_cast<const char*>(message.GetData()), message.GetLength())});
            return;
        }
        cNetObject::EntrypointMessage(message);
    }

    // With update, the publisher answers at once with the present value.
    void Subscribe(const cNetObject& publisher, UWORD parameter, bool update = false)
    {
        cTVNetMessage message(10);
        message.mConnectionId = 0;
        message.mDestination = publisher.GetHandle();
        message.mSource = GetHandle();
        message.mMethod = M_OBJECT_ADD_TO_INFORM_LIST;
        message.SetDataBufferUWORD(0, 0);
        message.SetDataBufferUWORD(GetHandle(), 2);
        message.SetDataBufferUWORD(parameter, 4);
        message.SetDataBufferUWORD(parameter, 6);
        message.SetDataBufferUBYTE(0, 8);
        message.SetDataBufferUBYTE(update ? 1 : 0, 9);
        gRegistryRouter->PostLocalMessage(message);
    }

    void Send(const cNetObject& to, UWORD method, const QByteArray& data)
    {
        cTVNetMessage message(UWORD(data.size()));
        std::memcpy(message.GetData(), data.constData(), size_t(data.size()));
        message.mConnectionId = 0;
        message.mDestination = to.GetHandle();
        message.mSource = GetHandle();
        message.mMethod = method;
        gRegistryRouter->PostLocalMessage(message);
    }

    QList<QByteArray> Received(UWORD method) const
    {
        QList<QByteArray> result;
        for (const sReceived& item : mReceived)
        {
            if (item.mMethod == method)
            {
                result.append(item.mData);
            }
        }
        return result;
    }

    std::vector<sReceived> mReceived;
};

QByteArray SceneList(std::initializer_list<UWORD> scenes)
{
    QByteArray list = Word(UWORD(scenes.size()));
    for (UWORD scene : scenes)
    {
        list += Word(scene);
    }
    return list;
}

std::unique_ptr<cUpdateSceneManager> gUpdateManager;
std::vector<std::unique_ptr<cUpdateTestObject>> gUpdateObjects;
std::unique_ptr<cUpdateClient> gUpdateClient;
} // namespace

// Scene updates against real network objects on the router, deliveries driven
// by the test.
class tst_SceneManagerUpdates : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void autoScopeTracksChangesThenRewritesTheListedScenes();
    void relativeManualUpdateSendsTheBaseAndTheSceneState();
    void updateOfScenesWithNothingToDoAnswersAtOnce();
    void updateWithoutAModeStillEnds();
    void refusedUpdateIsDroppedAndTheUpdateGoesOn();
    void busyManagerRefusesScopesAndUpdates_data();
    void busyManagerRefusesScopesAndUpdates();
    void malformedUpdateRequestsAreRefused_data();
    void malformedUpdateRequestsAreRefused();
    void cancelStopsTrackingOnlyWhenIdle();
    void losingTheUpdatersConnectionCancelsTheUpdate();
    void newSubscribersGetTheUpdateScope();

private:
    void Deliver() { mRouter->DeliverPending(); }
    void CreateObjects(int count);
    void Store(UWORD scene);
    // The stored status of an object in a scene file.
    QByteArray StoredStatus(UWORD scene, const QByteArray& name);
    QList<UWORD> Scopes() const;

    std::unique_ptr<QTemporaryDir> mRoot;
    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cQZTSceneStorageManager> mStorage;
};

void tst_SceneManagerUpdates::init()
{
    mRoot = std::make_unique<QTemporaryDir>();
    cFileLocations::SetDataRoot(mRoot->path());
    mTraces = std::make_unique<cTraceCapture>();
    mRouter = std::make_unique<cRouterFixture>();
    gSystemBusyStatusNode = new cSystemBusyStatusNode(SYSTEM_BUSY_DEVICE_EDITOR);
    mStorage = std::make_unique<cQZTSceneStorageManager>(cQZTSceneStorageManager::SURFACE_SCENES);
    gUpdateManager = std::make_unique<cUpdateSceneManager>(mStorage.get());
    gUpdateClient = std::make_unique<cUpdateClient>("Update Client");
    for (UWORD parameter : {cSceneManager::UPDATE_SCOPE, cSceneManager::SCENE_HEADER_CHANGED})
    {
        gUpdateClient->Subscribe(*gUpdateManager, parameter);
    }
    Deliver();
}

void tst_SceneManagerUpdates::cleanup()
{
    gUpdateObjects.clear();
    gUpdateClient.reset();
    gUpdateManager.reset();
    mStorage.reset();
    delete gSystemBusyStatusNode;
    mRouter.reset();
    mTraces.reset();
    cFileLocations::SetDataRoot(QString());
    mRoot.reset();
}

void tst_SceneManagerUpdates::CreateObjects(int count)
{
    for (int i = 0; i < count; ++i)
    {
        const QByteArray name = QByteArray("Update Object ") + QByteArray::number(i);
        gUpdateObjects.push_back(std::make_unique<cUpdateTestObject>(name, QByteArray(2 + i, char('a' + i))));
        gUpdateManager->mObjectNames.push_back(name);
    }
}

void tst_SceneManagerUpdates::Store(UWORD scene)
{
    gUpdateClient->Send(*gUpdateManager, cSceneManager::STORE_SCENE, Word(scene) + Byte(0));
    Deliver();
}

QByteArray tst_SceneManagerUpdates::StoredStatus(UWORD scene, const QByteArray& name)
{
    cSurfaceScene stored;
    mStorage->LoadScene(scene, stored);
    ULONG position = 0;
    cSceneData::sRecord record;
    while (stored.GetData().GetRecord(position, record))
    {
        if (name == record.mName)
        {
            return QByteArray(reinterpret_cast<const char*>(record.mStatus), int(record.mStatusLength));
        }
        position = record.mNext;
    }
    return QByteArray();
}

QList<UWORD> tst_SceneManagerUpdates::Scopes() const
{
    QList<UWORD> scopes;
    for (const QByteArray& data : gUpdateClient->Received(cSceneManager::UPDATE_SCOPE))
    {
        scopes.append(UWORD(UBYTE(data.at(0))));
    }
    return scopes;
}

void tst_SceneManagerUpdates::autoScopeTracksChangesThenRewritesTheListedScenes()
{
    CreateObjects(2);
    Store(1);
    Store(2);
    Store(3);
    gUpdateClient->Send(*gUpdateManager, cSceneManager::SET_SCENE_LOCKED, Word(3) + Byte(1));
    Deliver();
    gUpdateClient->mReceived.clear();

    gUpdateClient->Send(*gUpdateManager, cSceneManager::SET_ABSOLUTE_UPDATE_MODE, Byte(1));
    gUpdateClient->Send(*gUpdateManager, cSceneManager::SET_AUTO_UPDATE_SCOPE, Byte(1) + Byte(2));
    Deliver();
    QCOMPARE(gUpdateManager->GetSceneUpdateMode(), cSceneManager::SCENE_UPDATE_MODE_ABSOLUTE);
    QCOMPARE(Scopes(), QList<UWORD>{cSceneManager::SCENE_UPDATE_SCOPE_AUTO});
    QVERIFY(gUpdateManager->GetSceneUpdateIsAnyBusy());
    for (const auto& object : gUpdateObjects)
    {
        QCOMPARE(object->Received(M_CURRENT_STORE_TRACKING_CHANGES), QList<QByteArray>{Byte(1)});
        // The base of the update is the present state.
        QCOMPARE(object->Received(M_ALL_GET_CURRENT_STORE).size(), 4);
    }
    QCOMPARE(gUpdateManager->GetState(), cSceneManager::STATE_IDLE);

    gUpdateObjects[0]->mStatus = "new";
    gUpdateClient->Send(*gUpdateManager, cSceneManager::APPLY_SCENE_UPDATE, SceneList({1, 2, 3, 7}));
    Deliver();
    // Scene 3 is locked and scene 7 has no data.
    for (const auto& object : gUpdateObjects)
    {
        QCOMPARE(object->Received(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE),
                 (QList<QByteArray>{QByteArray(), QByteArray()}));
        QCOMPARE(object->Received(M_CURRENT_STORE_TRACKING_CHANGES), (QList<QByteArray>{Byte(1), Byte(0)}));
    }
    QCOMPARE(gUpdateClient->Received(M_REPLY_OK).size(), 1);
    QCOMPARE(StoredStatus(1, gUpdateObjects[0]->mName), QByteArray("new"));
    QCOMPARE(StoredStatus(2, gUpdateObjects[0]->mName), QByteArray("new"));
    QCOMPARE(StoredStatus(2, gUpdateObjects[1]->mName), QByteArray("bbb"));
    QCOMPARE(StoredStatus(3, gUpdateObjects[0]->mName), QByteArray("aa"));
    // Both updated scenes are announced, so that a linked unit follows.
    QCOMPARE(gUpdateClient->Received(cSceneManager::SCENE_HEADER_CHANGED), (QList<QByteArray>{Word(1), Word(2)}));
    QCOMPARE(Scopes().last(), UWORD(cSceneManager::SCENE_UPDATE_SCOPE_NONE));
    QCOMPARE(gUpdateManager->GetSceneUpdateMode(), cSceneManager::SCENE_UPDATE_MODE_NONE);
    QVERIFY(!gUpdateManager->GetSceneUpdateIsAnyBusy());
    QVERIFY(!gUpdateManager->IsSceneUpdateRunning());
    QCOMPARE(gUpdateManager->GetState(), cSceneManager::STATE_IDLE);
}

void tst_SceneManagerUpdates::relativeManualUpdateSendsTheBaseAndTheSceneState()
{
    CreateObjects(2);
    Store(4);
    gUpdateClient->Send(*gUpdateManager, cSceneManager::RECALL_ROLE_0 + 1, Word(4));
    Deliver();
    // Scene 5 holds other states than the recalled scene 4, the base.
    gUpdateObjects[0]->mStatus = "xyz";
    gUpdateObjects[1]->mStatus = "pq";
    Store(5);
    gUpdateObjects[0]->mStatus = "A0";
    gUpdateObjects[1]->mStatus = "B1";
    gUpdateClient->mReceived.clear();

    gUpdateClient->Send(*gUpdateManager, cSceneManager::SET_RELATIVE_UPDATE_MODE, Byte(1));
    gUpdateClient->Send(*gUpdateManager, cSceneManager::SET_MANUAL_UPDATE_SCOPE, Byte(1) + Byte(1));
    Deliver();
    QCOMPARE(Scopes(), QList<UWORD>{cSceneManager::SCENE_UPDATE_SCOPE_MANUAL});
    QCOMPARE(StoredStatus(4, gUpdateObjects[0]->mName), QByteArray("aa"));
    QVERIFY(gUpdateManager->GetBase().GetData().GetLength() > 0);

    gUpdateClient->Send(*gUpdateManager, cSceneManager::APPLY_SCENE_UPDATE, SceneList({5}));
    Deliver();
    QCOMPARE(gUpdateManager->mManualParts, 1);
    // Relative: the base state, then the scene's own.
    QCOMPARE(gUpdateObjects[0]->Received(M_ALL_RELATIVE_UPDATE_CURRENT_STORE),
             QList<QByteArray>{"aa" + QByteArray("xyz")});
    // Not relative, with the stored state: the scene's own only.
    QCOMPARE(gUpdateObjects[1]->Received(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE), QList<QByteArray>{"pq"});
    QCOMPARE(StoredStatus(5, gUpdateObjects[0]->mName), QByteArray("A0"));
    QCOMPARE(StoredStatus(5, gUpdateObjects[1]->mName), QByteArray("B1"));
    QCOMPARE(StoredStatus(4, gUpdateObjects[0]->mName), QByteArray("aa"));
    QCOMPARE(gUpdateClient->Received(M_REPLY_OK).size(), 1);
    QCOMPARE(gUpdateClient->Received(cSceneManager::SCENE_HEADER_CHANGED), QList<QByteArray>{Word(5)});
    QCOMPARE(Scopes().last(), UWORD(cSceneManager::SCENE_UPDATE_SCOPE_NONE));
}

void tst_SceneManagerUpdates::updateOfScenesWithNothingToDoAnswersAtOnce()
{
    CreateObjects(1);
    gUpdateClient->Send(*gUpdateManager, cSceneManager::SET_ABSOLUTE_UPDATE_MODE, Byte(1));
    gUpdateClient->Send(*gUpdateManager, cSceneManager::SET_MANUAL_UPDATE_SCOPE, Byte(1) + Byte(0));
    gUpdateClient->Send(*gUpdateManager, cSceneManager::APPLY_SCENE_UPDATE, SceneList({8, 9}));
    Deliver();
    QCOMPARE(gUpdateClient->Received(M_REPLY_OK).size(), 1);
    QVERIFY(gUpdateObjects[0]->Received(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE).isEmpty());
    QCOMPARE(Scopes(),
             (QList<UWORD>{cSceneManager::SCENE_UPDATE_SCOPE_MANUAL, cSceneManager::SCENE_UPDATE_SCOPE_NONE}));
    QVERIFY(!gUpdateManager->IsSceneUpdateRunning());

    // An automatic update of nothing ends at once too, and stops the tracking.
    gUpdateClient->Send(*gUpdateManager, cSceneManager::SET_AUTO_UPDATE_SCOPE, Byte(1) + Byte(0));
    Deliver();
    gUpdateClient->Send(*gUpdateManager, cSceneManager::APPLY_SCENE_UPDATE, SceneList({}));
    Deliver();
    QCOMPARE(gUpdateClient->Received(M_REPLY_OK).size(), 2);
    QCOMPARE(gUpdateObjects[0]->Received(M_CURRENT_STORE_TRACKING_CHANGES), (QList<QByteArray>{Byte(1), Byte(0)}));
    QCOMPARE(gUpdateManager->GetSceneUpdateScope(), cSceneManager::SCENE_UPDATE_SCOPE_NONE);
    QCOMPARE(gUpdateManager->GetState(), cSceneManager::STATE_IDLE);
}

void tst_SceneManagerUpdates::updateWithoutAModeStillEnds()
{
    CreateObjects(2);
    Store(1);
    gUpdateClient->mReceived.clear();
    gUpdateClient->Send(*gUpdateManager, cSceneManager::SET_AUTO_UPDATE_SCOPE, Byte(1) + Byte(0));
    Deliver();
    gUpdateClient->Send(*gUpdateManager, cSceneManager::APPLY_SCENE_UPDATE, SceneList({1}));
    Deliver();
    // Nothing is sent without a mode, and nothing waits for a reply.
    QCOMPARE(mTraces->CountErrors("Incorrect eSceneUpdateMode in Auto Scope Update Stop"), 2);
    QVERIFY(gUpdateObjects[0]->Received(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE).isEmpty());
    QCOMPARE(gUpdateClient->Received(M_REPLY_OK).size(), 1);
    QCOMPARE(gUpdateManager->GetState(), cSceneManager::STATE_IDLE);
    QVERIFY(!gUpdateManager->IsBusy());
}

void tst_SceneManagerUpdates::refusedUpdateIsDroppedAndTheUpdateGoesOn()
{
    CreateObjects(2);
    Store(1);
    Store(2);
    gUpdateClient->mReceived.clear();
    gUpdateObjects[0]->mRefuse = true;
    gUpdateObjects[1]->mStatus = "new";
    gUpdateClient->Send(*gUpdateManager, cSceneManager::SET_ABSOLUTE_UPDATE_MODE, Byte(1));
    gUpdateClient->Send(*gUpdateManager, cSceneManager::SET_MANUAL_UPDATE_SCOPE, Byte(1) + Byte(0));
    Deliver();
    gUpdateClient->Send(*gUpdateManager, cSceneManager::APPLY_SCENE_UPDATE, SceneList({2, 1}));
    Deliver();
    QCOMPARE(mTraces->CountErrors("Manual Scene Update M_REPLY_FAIL for Update Object 0"), 2);
    QCOMPARE(StoredStatus(1, gUpdateObjects[0]->mName), QByteArray("aa"));
    QCOMPARE(StoredStatus(1, gUpdateObjects[1]->mName), QByteArray("new"));
    QCOMPARE(StoredStatus(2, gUpdateObjects[1]->mName), QByteArray("new"));
    QCOMPARE(gUpdateClient->Received(M_REPLY_OK).size(), 1);
    QCOMPARE(gUpdateClient->Received(M_REPLY_FAIL).size(), 0);
    // Each updated scene once.
    QList<QByteArray> announced = gUpdateClient->Received(cSceneManager::SCENE_HEADER_CHANGED);
    std::sort(announced.begin(), announced.end());
    QCOMPARE(announced, (QList<QByteArray>{Word(1), Word(2)}));
}

void tst_SceneManagerUpdates::busyManagerRefusesScopesAndUpdates_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("trace");
    QTest::addColumn<bool>("history");
    QTest::newRow("manual scope") << int(cSceneManager::SET_MANUAL_UPDATE_SCOPE) << Byte(1) + Byte(0)
                                  << "SetManualSceneUpdateScope in Non Idle State" << true;
    QTest::newRow("auto scope") << int(cSceneManager::SET_AUTO_UPDATE_SCOPE) << Byte(1) + Byte(0)
                                << "SetAutoSceneUpdateScope in Non Idle State" << false;
    QTest::newRow("apply") << int(cSceneManager::APPLY_SCENE_UPDATE) << SceneList({1})
                           << "ApplySceneUpdate when not Idle" << false;
}

void tst_SceneManagerUpdates::busyManagerRefusesScopesAndUpdates()
{
    QFETCH(int, method);
    QFETCH(QByteArray, data);
    QFETCH(QString, trace);
    QFETCH(bool, history);
    CreateObjects(1);
    gUpdateObjects[0]->mHold = true;
    Store(1);
    QCOMPARE(gUpdateManager->GetState(), cSceneManager::STATE_AWAITING_OBJECT_REPLY);
    cUpdateClient other("Other Update Client");
    other.Send(*gUpdateManager, UWORD(method), data);
    Deliver();
    QCOMPARE(other.Received(M_REPLY_FAIL).size(), 1);
    QCOMPARE(history ? mTraces->Histories().filter(trace).size() : mTraces->CountErrors(trace), 1);
    QCOMPARE(gUpdateManager->GetSceneUpdateScope(), cSceneManager::SCENE_UPDATE_SCOPE_NONE);
    QVERIFY(gUpdateObjects[0]->Received(M_CURRENT_STORE_TRACKING_CHANGES).isEmpty());
    // The capture still ends and answers its own requester.
    gUpdateObjects[0]->Answer(gUpdateObjects[0]->mHeld);
    Deliver();
    QCOMPARE(gUpdateClient->Received(M_REPLY_OK).size(), 1);
}

void tst_SceneManagerUpdates::malformedUpdateRequestsAreRefused_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("scoped");
    QTest::addColumn<QString>("trace");
    QTest::newRow("manual scope without a role")
        << int(cSceneManager::SET_MANUAL_UPDATE_SCOPE) << Byte(1) << false << "Manual scene update scope without";
    QTest::newRow("manual scope of role 5")
        << int(cSceneManager::SET_MANUAL_UPDATE_SCOPE) << Byte(1) + Byte(5) << false << "Invalid Role 5";
    QTest::newRow("auto scope of role 9")
        << int(cSceneManager::SET_AUTO_UPDATE_SCOPE) << Byte(1) + Byte(9) << false << "Invalid Role 9";
    QTest::newRow("auto scope without a role")
        << int(cSceneManager::SET_AUTO_UPDATE_SCOPE) << QByteArray() << false << "Auto scene update scope without";
    QTest::newRow("list longer than the message")
        << int(cSceneManager::APPLY_SCENE_UPDATE) << Word(3) + Word(1) + Word(2) << true << "ApplySceneUpdate list";
    QTest::newRow("no list") << int(cSceneManager::APPLY_SCENE_UPDATE) << Byte(0) << true << "ApplySceneUpdate list";
    QTest::newRow("no scope") << int(cSceneManager::APPLY_SCENE_UPDATE) << SceneList({1}) << false
                              << "ApplySceneUpdate with no Scope";
}

void tst_SceneManagerUpdates::malformedUpdateRequestsAreRefused()
{
    QFETCH(int, method);
    QFETCH(QByteArray, data);
    QFETCH(bool, scoped);
    QFETCH(QString, trace);
    CreateObjects(1);
    Store(1);
    gUpdateClient->mReceived.clear();
    if (scoped)
    {
        gUpdateClient->Send(*gUpdateManager, cSceneManager::SET_ABSOLUTE_UPDATE_MODE, Byte(1));
        gUpdateClient->Send(*gUpdateManager, cSceneManager::SET_MANUAL_UPDATE_SCOPE, Byte(1) + Byte(0));
    }
    gUpdateClient->Send(*gUpdateManager, UWORD(method), data);
    Deliver();
    QCOMPARE(gUpdateClient->Received(M_REPLY_FAIL).size(), 1);
    QCOMPARE(mTraces->CountErrors(trace), 1);
    QVERIFY(!gUpdateManager->IsSceneUpdateRunning());
    QCOMPARE(gUpdateManager->GetState(), cSceneManager::STATE_IDLE);
    QVERIFY(gUpdateObjects[0]->Received(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE).isEmpty());
}

void tst_SceneManagerUpdates::cancelStopsTrackingOnlyWhenIdle()
{
    CreateObjects(1);
    gUpdateClient->Send(*gUpdateManager, cSceneManager::SET_RELATIVE_UPDATE_MODE, Byte(1));
    gUpdateClient->Send(*gUpdateManager, cSceneManager::SET_AUTO_UPDATE_SCOPE, Byte(1) + Byte(0));
    Deliver();
    QCOMPARE(gUpdateObjects[0]->Received(M_CURRENT_STORE_TRACKING_CHANGES), QList<QByteArray>{Byte(1)});

    // While busy the sender hears that the tracking could not be stopped.
    gUpdateObjects[0]->mHold = true;
    Store(2);
    gUpdateClient->Send(*gUpdateManager, cSceneManager::CANCEL_SCENE_UPDATE, QByteArray());
    Deliver();
    QCOMPARE(gUpdateClient->Received(M_REPLY_FAIL).size(), 1);
    QCOMPARE(gUpdateManager->GetSceneUpdateScope(), cSceneManager::SCENE_UPDATE_SCOPE_NONE);
    QCOMPARE(gUpdateObjects[0]->Received(M_CURRENT_STORE_TRACKING_CHANGES).size(), 1);
    gUpdateObjects[0]->mHold = false;
    gUpdateObjects[0]->Answer(gUpdateObjects[0]->mHeld);
    Deliver();

    gUpdateClient->Send(*gUpdateManager, cSceneManager::SET_AUTO_UPDATE_SCOPE, Byte(1) + Byte(0));
    Deliver();
    gUpdateClient->Send(*gUpdateManager, cSceneManager::CANCEL_SCENE_UPDATE, QByteArray());
    Deliver();
    QCOMPARE(gUpdateObjects[0]->Received(M_CURRENT_STORE_TRACKING_CHANGES),
             (QList<QByteArray>{Byte(1), Byte(1), Byte(0)}));
    QCOMPARE(gUpdateManager->GetSceneUpdateScope(), cSceneManager::SCENE_UPDATE_SCOPE_NONE);
    QCOMPARE(gUpdateManager->GetSceneUpdateMode(), cSceneManager::SCENE_UPDATE_MODE_NONE);
    QCOMPARE(Scopes().last(), UWORD(cSceneManager::SCENE_UPDATE_SCOPE_NONE));
    QCOMPARE(gUpdateClient->Received(M_REPLY_FAIL).size(), 1);
}

void tst_SceneManagerUpdates::losingTheUpdatersConnectionCancelsTheUpdate()
{
    CreateObjects(1);
    gUpdateClient->Send(*gUpdateManager, cSceneManager::SET_ABSOLUTE_UPDATE_MODE, Byte(1));
    gUpdateClient->Send(*gUpdateManager, cSceneManager::SET_AUTO_UPDATE_SCOPE, Byte(1) + Byte(0));
    Deliver();
    // Another connection's loss leaves the update alone.
    gUpdateManager->ConnectionTerminated(5, false);
    Deliver();
    QCOMPARE(gUpdateManager->GetSceneUpdateScope(), cSceneManager::SCENE_UPDATE_SCOPE_AUTO);
    gUpdateManager->ConnectionTerminated(0, false);
    Deliver();
    QCOMPARE(gUpdateManager->GetSceneUpdateScope(), cSceneManager::SCENE_UPDATE_SCOPE_NONE);
    QCOMPARE(gUpdateManager->GetSceneUpdateMode(), cSceneManager::SCENE_UPDATE_MODE_NONE);
    QCOMPARE(gUpdateObjects[0]->Received(M_CURRENT_STORE_TRACKING_CHANGES), (QList<QByteArray>{Byte(1), Byte(0)}));
}

void tst_SceneManagerUpdates::newSubscribersGetTheUpdateScope()
{
    CreateObjects(1);
    gUpdateClient->Send(*gUpdateManager, cSceneManager::SET_MANUAL_UPDATE_SCOPE, Byte(1) + Byte(0));
    Deliver();
    cUpdateClient late("Late Update Client");
    late.Subscribe(*gUpdateManager, cSceneManager::UPDATE_SCOPE, true);
    late.Subscribe(*gUpdateManager, cSceneManager::REMOTE_UPDATE_SCOPE, true);
    Deliver();
    QCOMPARE(late.Received(cSceneManager::UPDATE_SCOPE), QList<QByteArray>{Byte(0)});
    QCOMPARE(late.Received(cSceneManager::REMOTE_UPDATE_SCOPE), QList<QByteArray>{Byte(0)});
}

CZ_TEST_GUILESS_MAIN(tst_SceneManagerUpdates)
#include "tst_SceneManagerUpdates.moc"
