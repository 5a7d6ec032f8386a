#include "QZTCommon/SceneManager.h"

#include "QZTCommon/FileLocations.h"
#include "QZTCommon/MessageTime.h"
#include "QZTCommon/QZTSceneStorageManager.h"
#include "QZTCommon/Surface/SurfaceScene.h"
#include "TVNet/Core/RegistryRouter.h"
#include "TVNet/Core/SystemBusyStatusNode.h"
#include "TVNet/Core/SystemMethods.h"

#include "RecordingBuilder.h"
#include "RouterFixture.h"
#include "TVNet/Core/ControlProbe.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstring>
#include <memory>
#include <vector>

// The scene engine against real network objects on the router, the tick and the
// deliveries driven by the test.
class tst_SceneManager : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void storeCapturesEveryObjectAndAnswersAfterTheLast();
    void queueLengthIsPublishedOnTheFirstTick();
    void recallCapturesTheUndoSceneThenSendsStoredStates();
    void recallAskedForDuringACaptureStartsWhenItEnds();
    void silentObjectIsLeftOutAfterTheBoundedWait();
    void recallGoesOnPastASilentObjectOfItsUndoCapture();
    void sceneStopsAtItsMaximumSize_data();
    void sceneStopsAtItsMaximumSize();
    void refusedRequestAnswersItsOwnSender();
    void overlongObjectNamesAreRefused_data();
    void overlongObjectNamesAreRefused();
    void objectStatusIsServedFromTheScene();
    void damagedRecordEndsTheRecall();
    void recallOfAnEmptySceneCompletesAtOnce();
    void namesAreCutToTheirFieldAndStored();
    void lockedSceneRefusesAStore();
    void wholeSceneTravelsInItsParts();
    void uploadedSceneIsStoredByteForByte();
    void uploadLengthIsBoundedByTheScene_data();
    void uploadLengthIsBoundedByTheScene();
    void malformedUploadPartsAreRefused_data();
    void malformedUploadPartsAreRefused();
    void loopbackTestCopiesTheFirstScene();
    void pushSetsTheOtherUnitsScenes();
    void captureDuringTheRemoteSeekStillEnds();
    void remoteSceneManagerCanOnlyBeSetWhenIdle();
    void newSubscribersGetTheLastRecalledScenes();
    void embeddedRecallMakesNoUndoCapture();
    void otherUnitsUpdateScopesAreKeptPerConnection_data();
    void otherUnitsUpdateScopesAreKeptPerConnection();

private:
    // Subscribes one object to another's parameter under the same method, as the
    // system builder's link would.
    static void Link(const cNetObject& subscriber, const cNetObject& publisher, UWORD parameter)
    {
        cTVNetMessage message(10);
        message.mConnectionId = 0;
        message.mDestination = publisher.GetHandle();
        message.mSource = subscriber.GetHandle();
        message.mMethod = M_OBJECT_ADD_TO_INFORM_LIST;
        message.SetDataBufferUWORD(0, 0);
        message.SetDataBufferUWORD(subscriber.GetHandle(), 2);
        message.SetDataBufferUWORD(parameter, 4);
        message.SetDataBufferUWORD(parameter, 6);
        message.SetDataBufferUBYTE(0, 8);
        message.SetDataBufferUBYTE(0, 9);
        gRegistryRouter->PostLocalMessage(message);
    }

    static QByteArray ReadFile(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QByteArray FileBytes(UWORD scene) const;
    QList<QByteArray> DownloadScene(UWORD scene);
    void CreateObjects(const std::vector<int>& statusSizes);
    void Deliver() { mRouter->DeliverPending(); }
    void Tick(int ticks);

    std::unique_ptr<QTemporaryDir> mRoot;
    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cQZTSceneStorageManager> mStorage;
};

namespace
{
std::vector<UWORD> gRecallOrder;

// Answers a get with its status; records the states it is sent.
class cSceneTestObject : public cNetObject
{
public:
    cSceneTestObject(const QByteArray& name, int statusSize, UBYTE fill)
        : cNetObject(name.constData(), 1), mName(name), mStatus(statusSize, char(fill))
    {
    }
    ~cSceneTestObject() override { Unregister(); }

    void EntrypointMessage(cTVNetMessage& message) override
    {
        if (message.mMethod == M_ALL_GET_CURRENT_STORE)
        {
            ++mGets;
            mHeldRequest = message;
            if (!mHold)
            {
                Answer();
            }
            return;
        }
        if (message.mMethod == M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED || message.mMethod == M_ALL_SET_CURRENT_STORE)
        {
            mSetMethods.push_back(message.mMethod);
            mSetStates.push_back(QByteArray(reinterpret_cast<const char*>(message.GetData()), message.GetLength()));
            gRecallOrder.push_back(GetHandle());
            return;
        }
        cNetObject::EntrypointMessage(message);
    }

    void Answer()
    {
        cTVNetMessage reply(UWORD(mStatus.size()));
        std::memcpy(reply.GetData(), mStatus.constData(), size_t(mStatus.size()));
        reply.mConnectionId = mHeldRequest.mConnectionId;
        reply.mDestination = mHeldRequest.mSource;
        reply.mSource = GetHandle();
        reply.mMethod = M_REPLY_OK;
        gRegistryRouter->PostLocalMessage(reply);
    }

    QByteArray mName;
    QByteArray mStatus;
    bool mHold = false;
    int mGets = 0;
    cTVNetMessage mHeldRequest;
    std::vector<UWORD> mSetMethods;
    std::vector<QByteArray> mSetStates;
};

class cTestSceneManager : public cSceneManager
{
public:
    explicit cTestSceneManager(cSceneStorageManagerBase* storage, const char* name = "Test Scene Manager")
        : cSceneManager(name, storage, 16)
    {
    }

    cScene& GetmScene() override { return mScene; }
    cScene& GetUploadScene() override { return mUploadScene; }

    std::vector<QByteArray> mObjectNames;
    std::vector<QByteArray> mUndoCopies;
    std::vector<int> mRecallRoles;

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
    void SetRecallFilters(UBYTE role) override { mRecallRoles.push_back(role); }
    cScene& GetUpdateScene() override { return mUpdateScene; }
    void CopymSceneToUndoScene() override
    {
        mUndoCopies.push_back(
            QByteArray(reinterpret_cast<const char*>(mScene.GetData().GetBuffer()), int(mScene.GetData().GetLength())));
    }

private:
    cSurfaceScene mScene;
    cSurfaceScene mUploadScene;
    cSurfaceScene mUpdateScene;
};

// Sends requests and records what comes back and what is published.
class cClient : public cNetObject
{
public:
    explicit cClient(const char* name) : cNetObject(name, 1) {}
    ~cClient() override { Unregister(); }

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

    void Subscribe(const cNetObject& publisher, UWORD parameter)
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
        message.SetDataBufferUBYTE(0, 9);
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
        for (const auto& item : mReceived)
        {
            if (item.first == method)
            {
                result.append(item.second);
            }
        }
        return result;
    }
    QList<UWORD> Methods() const
    {
        QList<UWORD> result;
        for (const auto& item : mReceived)
        {
            result.append(item.first);
        }
        return result;
    }

    std::vector<std::pair<UWORD, QByteArray>> mReceived;
};

// A second unit's scene manager with scenes of its own.
struct sOtherUnit
{
    explicit sOtherUnit(const QString& root) : mStorage(root + "/UnitB/"), mManager(&mStorage, "Unit B Scene Manager")
    {
    }
    cQZTSceneStorageManager mStorage;
    cTestSceneManager mManager;
};

std::unique_ptr<cTestSceneManager> gManager;
std::vector<std::unique_ptr<cSceneTestObject>> gObjects;
std::unique_ptr<cClient> gClient;
std::unique_ptr<cClient> gOtherClient;
} // namespace

void tst_SceneManager::init()
{
    mRoot = std::make_unique<QTemporaryDir>();
    cFileLocations::SetDataRoot(mRoot->path());
    mTraces = std::make_unique<cTraceCapture>();
    mRouter = std::make_unique<cRouterFixture>();
    gSystemBusyStatusNode = new cSystemBusyStatusNode(SYSTEM_BUSY_DEVICE_EDITOR);
    mStorage = std::make_unique<cQZTSceneStorageManager>(cQZTSceneStorageManager::SURFACE_SCENES);
    gManager = std::make_unique<cTestSceneManager>(mStorage.get());
    gClient = std::make_unique<cClient>("Scene Client");
    gOtherClient = std::make_unique<cClient>("Other Scene Client");
    for (UWORD parameter : {cSceneManager::RECALL_COMPLETE, cSceneManager::SCENE_HEADER_CHANGED,
                            cSceneManager::ACTION_QUEUE_COUNT, cSceneManager::RECALL_STARTED})
    {
        gClient->Subscribe(*gManager, parameter);
    }
    gRecallOrder.clear();
    Deliver();
}

void tst_SceneManager::cleanup()
{
    gObjects.clear();
    gOtherClient.reset();
    gClient.reset();
    gManager.reset();
    mStorage.reset();
    delete gSystemBusyStatusNode;
    mRouter.reset();
    mTraces.reset();
    cFileLocations::SetDataRoot(QString());
    mRoot.reset();
}

void tst_SceneManager::CreateObjects(const std::vector<int>& statusSizes)
{
    for (size_t i = 0; i < statusSizes.size(); ++i)
    {
        const QByteArray name = QByteArray("Scene Object ") + QByteArray::number(int(i));
        gObjects.push_back(std::make_unique<cSceneTestObject>(name, statusSizes[i], UBYTE(0x10 + i)));
        gManager->mObjectNames.push_back(name);
    }
}

void tst_SceneManager::storeCapturesEveryObjectAndAnswersAfterTheLast()
{
    CreateObjects({3, 1, 2});
    gOtherClient->Subscribe(*gSystemBusyStatusNode, cSystemBusyStatusNode::BUSY_STATE_PARAMETER);
    Deliver();
    gObjects[2]->mHold = true;
    gClient->Send(*gManager, cSceneManager::STORE_SCENE, Word(4) + QByteArray(1, 0));
    Deliver();
    QVERIFY(gClient->Received(M_REPLY_OK).isEmpty());
    QVERIFY(gManager->IsBusy());
    QVERIFY(gSystemBusyStatusNode->IsAnyBusy());
    gObjects[2]->Answer();
    Deliver();
    QCOMPARE(gClient->Received(M_REPLY_OK).size(), 1);
    QCOMPARE(gClient->Received(cSceneManager::SCENE_HEADER_CHANGED), QList<QByteArray>{Word(4)});
    QVERIFY(!gSystemBusyStatusNode->IsAnyBusy());
    QFile file(mStorage->SceneFilePath(4));
    QVERIFY(file.fileName().endsWith("Scene 5.dat"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QCOMPARE(bytes.left(2), QByteArray("\x01\x01", 2));
    QCOMPARE(bytes.mid(2, 8), QByteArray("Scene 5\0", 8));
    QCOMPARE(bytes.at(328), char(0x3B));
    QCOMPARE(bytes.at(bytes.size() - 1), char(0x49));
    const QByteArray records = QByteArray("\x00\x12Scene Object 0\0\x10\x10\x10", 20) +
                               QByteArray("\x00\x10Scene Object 1\0\x11", 18) +
                               QByteArray("\x00\x11Scene Object 2\0\x12\x12", 19);
    QVERIFY(bytes.endsWith(records + "I"));
    // Busy once for the whole capture, not once per object.
    QCOMPARE(gOtherClient->Received(cSystemBusyStatusNode::BUSY_STATE_PARAMETER),
             (QList<QByteArray>{QByteArray("\x01\x06", 2), QByteArray("\x00\x06", 2)}));
    QVERIFY(mTraces->Errors().isEmpty());
}

void tst_SceneManager::queueLengthIsPublishedOnTheFirstTick()
{
    CreateObjects({1, 1, 1});
    gObjects[0]->mHold = true;
    gClient->Send(*gManager, cSceneManager::STORE_SCENE, Word(0) + QByteArray(1, 0));
    Deliver();
    QVERIFY(gClient->Received(cSceneManager::ACTION_QUEUE_COUNT).isEmpty());
    gManager->ActionTick();
    Deliver();
    QCOMPARE(gClient->Received(cSceneManager::ACTION_QUEUE_COUNT), QList<QByteArray>{QByteArray("\0\0\0\x03", 4)});
    gObjects[0]->Answer();
    Deliver();
    for (int tick = 0; tick < 10; ++tick)
    {
        gManager->ActionTick();
    }
    Deliver();
    QCOMPARE(gClient->Received(cSceneManager::ACTION_QUEUE_COUNT).last(), QByteArray(4, '\0'));
}

void tst_SceneManager::recallCapturesTheUndoSceneThenSendsStoredStates()
{
    CreateObjects({2, 3, 1});
    gClient->Send(*gManager, cSceneManager::STORE_SCENE, Word(4) + QByteArray(1, 0));
    Deliver();
    for (auto& object : gObjects)
    {
        object->mStatus.fill('\x77');
    }
    gClient->mReceived.clear();
    gClient->Send(*gManager, cSceneManager::RECALL_ROLE_0, Word(4));
    Deliver();
    for (size_t i = 0; i < gObjects.size(); ++i)
    {
        QCOMPARE(gObjects[i]->mGets, 2);
        QCOMPARE(gObjects[i]->mSetMethods, std::vector<UWORD>{M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED});
        QCOMPARE(gObjects[i]->mSetStates.front(), QByteArray(gObjects[i]->mStatus.size(), char(0x10 + i)));
    }
    QCOMPARE(gRecallOrder,
             (std::vector<UWORD>{gObjects[0]->GetHandle(), gObjects[1]->GetHandle(), gObjects[2]->GetHandle()}));
    // The undo scene holds the state from before the recall.
    QVERIFY(!gManager->mUndoCopies.empty());
    QVERIFY(gManager->mUndoCopies.back().contains(QByteArray("Scene Object 1\0\x77\x77\x77", 18)));
    QCOMPARE(gClient->Methods(), (QList<UWORD>{cSceneManager::RECALL_STARTED, cSceneManager::RECALL_COMPLETE}));
    QCOMPARE(gClient->Received(cSceneManager::RECALL_STARTED), QList<QByteArray>{Word(4)});
    QCOMPARE(gClient->Received(cSceneManager::RECALL_COMPLETE), QList<QByteArray>{Word(4)});
    QCOMPARE(gManager->mRecallRoles, std::vector<int>{0});
    QCOMPARE(gManager->GetState(), cSceneManager::STATE_IDLE);
}

void tst_SceneManager::recallAskedForDuringACaptureStartsWhenItEnds()
{
    CreateObjects({1, 1});
    gClient->Send(*gManager, cSceneManager::STORE_SCENE, Word(2) + QByteArray(1, 0));
    Deliver();
    gObjects[1]->mHold = true;
    gClient->mReceived.clear();
    gClient->Send(*gManager, cSceneManager::STORE_SCENE, Word(3) + QByteArray(1, 0));
    gClient->Send(*gManager, cSceneManager::RECALL_ROLE_0 + 2, Word(2));
    Deliver();
    QVERIFY(gObjects[0]->mSetStates.empty());
    QVERIFY(gClient->Received(cSceneManager::RECALL_STARTED).isEmpty());
    gObjects[1]->Answer();
    Deliver();
    QCOMPARE(gClient->Methods(), (QList<UWORD>{M_REPLY_OK, cSceneManager::SCENE_HEADER_CHANGED,
                                               cSceneManager::RECALL_STARTED, cSceneManager::RECALL_COMPLETE}));
    QCOMPARE(gObjects[0]->mSetStates.size(), size_t(1));
    QCOMPARE(gManager->mRecallRoles, std::vector<int>{2});
}

void tst_SceneManager::Tick(int ticks)
{
    for (int tick = 0; tick < ticks; ++tick)
    {
        gManager->ActionTick();
    }
    Deliver();
}

void tst_SceneManager::silentObjectIsLeftOutAfterTheBoundedWait()
{
    CreateObjects({1, 2, 1});
    gOtherClient->Subscribe(*gSystemBusyStatusNode, cSystemBusyStatusNode::BUSY_STATE_PARAMETER);
    Deliver();
    gObjects[0]->mHold = true;
    gObjects[1]->mHold = true;
    gClient->Send(*gManager, cSceneManager::STORE_SCENE, Word(4) + QByteArray(1, 0));
    Deliver();
    // Each object gets the whole wait: the ticks spent on the first do not count
    // against the second.
    Tick(cSceneManager::OBJECT_REPLY_WAIT_TICKS - 1);
    gObjects[0]->Answer();
    Deliver();
    Tick(cSceneManager::OBJECT_REPLY_WAIT_TICKS - 1);
    QCOMPARE(gManager->GetState(), cSceneManager::STATE_AWAITING_OBJECT_REPLY);
    QVERIFY(gClient->Received(M_REPLY_OK).isEmpty());
    QVERIFY(mTraces->Errors().isEmpty());

    Tick(1);
    QCOMPARE(mTraces->Errors().size(), 1);
    QCOMPARE(mTraces->CountErrors(QStringLiteral("Object did not answer - Scene Object 1")), 1);
    QCOMPARE(gClient->Received(M_REPLY_OK).size(), 1);
    QCOMPARE(gManager->GetState(), cSceneManager::STATE_IDLE);
    QVERIFY(!gSystemBusyStatusNode->IsAnyBusy());
    QCOMPARE(gOtherClient->Received(cSystemBusyStatusNode::BUSY_STATE_PARAMETER).last(), QByteArray("\x00\x06", 2));
    const QByteArray stored = ReadFile(mStorage->SceneFilePath(4));
    QVERIFY(stored.endsWith(QByteArray("\x00\x10Scene Object 0\0\x10", 18) +
                            QByteArray("\x00\x10Scene Object 2\0\x12", 18) + "I"));
    QVERIFY(!stored.contains("Scene Object 1"));

    // Its answer, should it come after all, is no one's: no error, no reply.
    gObjects[1]->Answer();
    Deliver();
    QCOMPARE(mTraces->Errors().size(), 1);
    QCOMPARE(gClient->Methods().count(M_REPLY_FAIL), 0);

    gObjects[0]->mHold = false;
    gObjects[1]->mHold = false;
    gClient->Send(*gManager, cSceneManager::STORE_SCENE, Word(5) + QByteArray(1, 0));
    Deliver();
    QCOMPARE(gClient->Received(M_REPLY_OK).size(), 2);
    QVERIFY(ReadFile(mStorage->SceneFilePath(5)).contains(QByteArray("Scene Object 1\0\x11\x11", 17)));
}

void tst_SceneManager::recallGoesOnPastASilentObjectOfItsUndoCapture()
{
    CreateObjects({1, 1, 1});
    gClient->Send(*gManager, cSceneManager::STORE_SCENE, Word(2) + QByteArray(1, 0));
    Deliver();
    gObjects[1]->mHold = true;
    gClient->mReceived.clear();
    gClient->Send(*gManager, cSceneManager::RECALL_ROLE_0, Word(2));
    Deliver();
    QVERIFY(gClient->Received(cSceneManager::RECALL_STARTED).isEmpty());

    Tick(cSceneManager::OBJECT_REPLY_WAIT_TICKS);
    QCOMPARE(mTraces->CountErrors(QStringLiteral("Object did not answer - Scene Object 1")), 1);
    QCOMPARE(gClient->Received(cSceneManager::RECALL_STARTED), QList<QByteArray>{Word(2)});
    QCOMPARE(gClient->Received(cSceneManager::RECALL_COMPLETE), QList<QByteArray>{Word(2)});
    for (size_t i = 0; i < gObjects.size(); ++i)
    {
        QCOMPARE(gObjects[i]->mSetStates, std::vector<QByteArray>{QByteArray(1, char(0x10 + i))});
    }
    QCOMPARE(gManager->GetState(), cSceneManager::STATE_IDLE);
}

void tst_SceneManager::sceneStopsAtItsMaximumSize_data()
{
    QTest::addColumn<int>("lastStatus");
    QTest::addColumn<bool>("accepted");
    // Seven records of 60,017 bytes; the eighth brings the scene to 449,999 or 450,000.
    QTest::newRow("449,999 bytes") << 29863 << true;
    QTest::newRow("450,000 bytes") << 29864 << false;
}

void tst_SceneManager::sceneStopsAtItsMaximumSize()
{
    QFETCH(int, lastStatus);
    QFETCH(bool, accepted);
    CreateObjects({60000, 60000, 60000, 60000, 60000, 60000, 60000, lastStatus});
    gClient->Send(*gManager, cSceneManager::STORE_SCENE, Word(0) + QByteArray(1, 0));
    Deliver();
    QCOMPARE(gClient->Received(M_REPLY_OK).size(), 1);
    QCOMPARE(int(gManager->GetmScene().GetData().GetLength()), accepted ? 449999 : 7 * 60017);
    QCOMPARE(mTraces->CountErrors("Scene exceeds maximum size, mSceneSceneNumber = 0, Size: 450000"), accepted ? 0 : 1);
}

// A request refused by the machine is answered to its own sender, and an
// earlier requester still waiting gets no stray failure.
void tst_SceneManager::refusedRequestAnswersItsOwnSender()
{
    CreateObjects({1});
    gObjects[0]->mHold = true;
    gClient->Send(*gManager, cSceneManager::STORE_SCENE, Word(1) + QByteArray(1, 0));
    Deliver();
    gOtherClient->Send(*gManager, cSceneManager::REMOVE_OBJECTS_FROM_SCENES, Word(1) + "Scene Object 0" + '\0');
    gOtherClient->Send(*gManager, cSceneManager::STORE_SCENE, Word(2) + QByteArray(1, 0));
    Deliver();
    QCOMPARE(gOtherClient->Methods(), (QList<UWORD>{M_REPLY_FAIL, M_REPLY_FAIL}));
    QVERIFY(gClient->Received(M_REPLY_FAIL).isEmpty());
    QCOMPARE(mTraces->CountErrors("Cannot do this operation, mState: 2, Event:  3, OldmState: 2"), 1);
    gObjects[0]->Answer();
    Deliver();
    QCOMPARE(gClient->Received(M_REPLY_OK).size(), 1);
    QVERIFY(gClient->Received(M_REPLY_FAIL).isEmpty());
}

void tst_SceneManager::overlongObjectNamesAreRefused_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("trace");
    const QByteArray longName(64, 'o');
    QTest::newRow("256 with 64 bytes") << int(cSceneManager::ADD_OBJECT_TO_SCENE) << Word(0) + longName + '\0'
                                       << "Add object to scene without";
    QTest::newRow("256 without NUL") << int(cSceneManager::ADD_OBJECT_TO_SCENE) << Word(0) + QByteArray("abc")
                                     << "Add object to scene without";
    QTest::newRow("257 with 64 bytes") << int(cSceneManager::REMOVE_OBJECTS_FROM_SCENES) << Word(0) + longName + '\0'
                                       << "Remove objects from scenes";
    QTest::newRow("262 with 64 bytes") << int(cSceneManager::REQUEST_OBJECT_STATUS)
                                       << Word(0) + QByteArray(1, 64) + longName << "Object status request without";
    QTest::newRow("262 cut short") << int(cSceneManager::REQUEST_OBJECT_STATUS)
                                   << Word(0) + QByteArray(1, 10) + QByteArray("abc")
                                   << "Object status request without";
}

void tst_SceneManager::overlongObjectNamesAreRefused()
{
    QFETCH(int, method);
    QFETCH(QByteArray, data);
    QFETCH(QString, trace);
    gClient->Send(*gManager, UWORD(method), data);
    Deliver();
    QCOMPARE(gClient->Methods(), QList<UWORD>{M_REPLY_FAIL});
    QCOMPARE(mTraces->CountErrors(trace), 1);
    QCOMPARE(gManager->GetState(), cSceneManager::STATE_IDLE);
}

void tst_SceneManager::objectStatusIsServedFromTheScene()
{
    CreateObjects({2, 4});
    gClient->Send(*gManager, cSceneManager::STORE_SCENE, Word(6) + QByteArray(1, 0));
    Deliver();
    gClient->mReceived.clear();
    // Another scene first, so that scene 6 is read back from its file.
    gClient->Send(*gManager, cSceneManager::REQUEST_OBJECT_STATUS, Word(7) + QByteArray(1, 14) + "Scene Object 1");
    gClient->Send(*gManager, cSceneManager::REQUEST_OBJECT_STATUS, Word(6) + QByteArray(1, 14) + "Scene Object 1");
    gClient->Send(*gManager, cSceneManager::REQUEST_OBJECT_STATUS, Word(6) + QByteArray(1, 5) + "Other");
    Deliver();
    QCOMPARE(gClient->Methods(), (QList<UWORD>{M_REPLY_FAIL, M_REPLY_OK, M_REPLY_FAIL}));
    QCOMPARE(gClient->Received(M_REPLY_OK).first(), QByteArray(4, '\x11'));
}

void tst_SceneManager::damagedRecordEndsTheRecall()
{
    CreateObjects({1});
    cSurfaceScene scene;
    const UBYTE status[] = {5};
    QVERIFY(scene.GetData().AppendRecord("Scene Object 0", status, 1));
    // A second record that claims more bytes than the scene holds.
    const ULONG length = scene.GetData().GetLength();
    scene.GetData().GetBuffer()[length] = 0x01;
    scene.GetData().GetBuffer()[length + 1] = 0x00;
    std::memcpy(scene.GetData().GetBuffer() + length + 2, "Scene Object 0\0", 15);
    QVERIFY(scene.GetData().SetLength(length + 17));
    QVERIFY(mStorage->SaveScene(9, scene));
    gClient->Send(*gManager, cSceneManager::RECALL_ROLE_0, Word(9));
    Deliver();
    QCOMPARE(gObjects[0]->mSetStates, std::vector<QByteArray>{QByteArray(1, 5)});
    QCOMPARE(mTraces->CountErrors("runs past the data"), 1);
    QCOMPARE(gClient->Received(cSceneManager::RECALL_COMPLETE), QList<QByteArray>{Word(9)});
    QCOMPARE(gManager->GetState(), cSceneManager::STATE_IDLE);
}

void tst_SceneManager::recallOfAnEmptySceneCompletesAtOnce()
{
    gManager->SceneRecall(12, 0);
    Deliver();
    QCOMPARE(gClient->Received(cSceneManager::RECALL_COMPLETE), QList<QByteArray>{Word(12)});
    QCOMPARE(gManager->GetState(), cSceneManager::STATE_IDLE);
    QVERIFY(gManager->mRecallRoles.empty());
}

void tst_SceneManager::namesAreCutToTheirFieldAndStored()
{
    gClient->Send(*gManager, cSceneManager::SET_SCENE_NAME, Word(8) + QByteArray(25, 'n') + '\0');
    gClient->Send(*gManager, cSceneManager::SET_SCENE_DESCRIPTION, Word(8) + QByteArray(301, 'd'));
    gClient->Send(*gManager, cSceneManager::REQUEST_SCENE_HEADER, Word(8));
    Deliver();
    QCOMPARE(gClient->Received(M_REPLY_OK).size(), 3);
    const QByteArray header = gClient->Received(M_REPLY_OK).last();
    QCOMPARE(header.size(), 328);
    QCOMPARE(header.left(21), QByteArray(20, 'n') + '\0');
    QCOMPARE(header.mid(21, 301), QByteArray(300, 'd') + '\0');
    cSceneHeader stored;
    QCOMPARE(mStorage->LoadSceneHeader(8, stored), cSceneStorageManagerBase::SCENE_LOADED);
    QCOMPARE(stored.GetName(), QByteArray(20, 'n'));
    QCOMPARE(stored.GetDescription(), QByteArray(300, 'd'));
    QCOMPARE(gClient->Received(cSceneManager::SCENE_HEADER_CHANGED), (QList<QByteArray>{Word(8), Word(8)}));
}

void tst_SceneManager::lockedSceneRefusesAStore()
{
    CreateObjects({1});
    gClient->Send(*gManager, cSceneManager::SET_SCENE_LOCKED, Word(3) + QByteArray(1, 1));
    gClient->Send(*gManager, cSceneManager::STORE_SCENE, Word(3) + QByteArray(1, 0));
    Deliver();
    QCOMPARE(gClient->Received(M_REPLY_FAIL).size(), 1);
    QCOMPARE(gObjects[0]->mGets, 0);
    QCOMPARE(gManager->GetState(), cSceneManager::STATE_IDLE);
}

QByteArray tst_SceneManager::FileBytes(UWORD scene) const
{
    QFile file(mStorage->SceneFilePath(scene));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QList<QByteArray> tst_SceneManager::DownloadScene(UWORD scene)
{
    gClient->mReceived.clear();
    gClient->Send(*gManager, cSceneManager::REQUEST_SCENE, Word(scene));
    Deliver();
    return gClient->Received(M_REPLY_OK);
}

void tst_SceneManager::wholeSceneTravelsInItsParts()
{
    CreateObjects({20000, 20000});
    gClient->Send(*gManager, cSceneManager::STORE_SCENE, Word(0) + QByteArray(1, 0));
    Deliver();
    const QList<QByteArray> parts = DownloadScene(0);
    QCOMPARE(parts.size(), 5);
    QCOMPARE(parts[0].size(), 328);
    QCOMPARE(parts[0].left(8), QByteArray("Scene 1\0", 8));
    QCOMPARE(parts[1], QByteArray(576, '\0'));
    QCOMPARE(parts[2], QByteArray("\x00\x00\x9C\x62", 4));
    QCOMPARE(parts[3].size(), 35000);
    QCOMPARE(parts[4].size(), 40034 - 35000);
}

void tst_SceneManager::uploadedSceneIsStoredByteForByte()
{
    CreateObjects({20000, 3});
    gClient->Send(*gManager, cSceneManager::STORE_SCENE, Word(0) + QByteArray(1, 0));
    Deliver();
    const QList<QByteArray> parts = DownloadScene(0);
    gOtherClient->Send(*gManager, cSceneManager::START_SCENE_UPLOAD, Word(7));
    for (const QByteArray& part : parts)
    {
        gOtherClient->Send(*gManager, cSceneManager::SCENE_UPLOAD_PART, part);
    }
    Deliver();
    QCOMPARE(gOtherClient->Methods(), QList<UWORD>{M_REPLY_OK});
    QCOMPARE(FileBytes(7), FileBytes(0));
    QCOMPARE(gClient->Received(cSceneManager::SCENE_HEADER_CHANGED).last(), Word(7));
    QCOMPARE(DownloadScene(7), parts);
}

void tst_SceneManager::uploadLengthIsBoundedByTheScene_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("450,000") << 450000 << true;
    QTest::newRow("450,001") << 450001 << false;
    QTest::newRow("none") << 0 << true;
}

void tst_SceneManager::uploadLengthIsBoundedByTheScene()
{
    QFETCH(int, length);
    QFETCH(bool, accepted);
    gClient->Send(*gManager, cSceneManager::START_SCENE_UPLOAD, Word(3));
    cSceneHeader header;
    header.SetName("Big");
    cTVNetMessage headerMessage;
    header.CreateTVNetMessage(headerMessage);
    gClient->Send(*gManager, cSceneManager::SCENE_UPLOAD_PART,
                  QByteArray(reinterpret_cast<const char*>(headerMessage.GetData()), 328));
    gClient->Send(*gManager, cSceneManager::SCENE_UPLOAD_PART, QByteArray(576, '\0'));
    gClient->Send(*gManager, cSceneManager::SCENE_UPLOAD_PART, Word(UWORD(length >> 16)) + Word(UWORD(length)));
    for (int sent = 0; accepted && sent < length; sent += 35000)
    {
        gClient->Send(*gManager, cSceneManager::SCENE_UPLOAD_PART, QByteArray(qMin(35000, length - sent), 'x'));
    }
    Deliver();
    QCOMPARE(gClient->Received(M_REPLY_OK).size(), accepted ? 1 : 0);
    QCOMPARE(gClient->Received(M_REPLY_FAIL).size(), accepted ? 0 : 1);
    QCOMPARE(QFile::exists(mStorage->SceneFilePath(3)), accepted);
    QCOMPARE(mTraces->CountErrors("Scene upload of 450001 bytes refused"), accepted ? 0 : 1);
    if (accepted)
    {
        QCOMPARE(FileBytes(3).size(), 329 + 578 + 5 + length + 1);
    }
}

void tst_SceneManager::malformedUploadPartsAreRefused_data()
{
    QTest::addColumn<QList<QByteArray>>("parts");
    QTest::addColumn<QString>("trace");
    const QByteArray header(328, '\0');
    const QByteArray filter(576, '\0');
    QTest::newRow("short header") << QList<QByteArray>{QByteArray(327, '\0')} << "Scene header message too short";
    QTest::newRow("short filter") << QList<QByteArray>{header, QByteArray(575, '\0')}
                                  << "Surface Scene Safes message too short";
    QTest::newRow("short length") << QList<QByteArray>{header, filter, QByteArray(2, '\0')} << "Scene upload of";
    QTest::newRow("chunk past the length")
        << QList<QByteArray>{header, filter, QByteArray("\0\0\0\x0A", 4), QByteArray(6, 'a'), QByteArray(5, 'b')}
        << "passes the announced 10 bytes";
}

void tst_SceneManager::malformedUploadPartsAreRefused()
{
    QFETCH(QList<QByteArray>, parts);
    QFETCH(QString, trace);
    gClient->Send(*gManager, cSceneManager::START_SCENE_UPLOAD, Word(5));
    for (const QByteArray& part : parts)
    {
        gClient->Send(*gManager, cSceneManager::SCENE_UPLOAD_PART, part);
    }
    // A part after the refusal belongs to no upload.
    gClient->Send(*gManager, cSceneManager::SCENE_UPLOAD_PART, QByteArray(1, 'c'));
    Deliver();
    QCOMPARE(gClient->Methods(), QList<UWORD>{M_REPLY_FAIL});
    QCOMPARE(mTraces->CountErrors(trace), 1);
    QCOMPARE(mTraces->CountErrors("Scene upload part without an upload"), 1);
    QVERIFY(!QFile::exists(mStorage->SceneFilePath(5)));
}

void tst_SceneManager::loopbackTestCopiesTheFirstScene()
{
    CreateObjects({40000, 7});
    gClient->Send(*gManager, cSceneManager::STORE_SCENE, Word(0) + QByteArray(1, 0));
    // Refused while the capture runs: its replies would be taken for the copy.
    gClient->Send(*gManager, cSceneManager::UPLOAD_DOWNLOAD_LOOPBACK_TEST, QByteArray());
    Deliver();
    QCOMPARE(mTraces->CountErrors("loopback test refused while busy"), 1);
    QVERIFY(!QFile::exists(mStorage->SceneFilePath(cSceneManager::LOOPBACK_SCENE)));
    mTraces->Clear();
    gClient->Send(*gManager, cSceneManager::UPLOAD_DOWNLOAD_LOOPBACK_TEST, QByteArray());
    Deliver();
    QVERIFY(!FileBytes(0).isEmpty());
    QCOMPARE(FileBytes(cSceneManager::LOOPBACK_SCENE), FileBytes(0));
    QVERIFY(mTraces->Errors().isEmpty());
}

// Unit A, holding scenes 1 and 8, sets unit B's scenes; a later rename on B
// comes back to A.
void tst_SceneManager::pushSetsTheOtherUnitsScenes()
{
    auto* builder = new cRecordingBuilder();
    SetSystemBuilder(builder);
    CreateObjects({5, 7});
    for (UWORD scene : {0, 7})
    {
        gClient->Send(*gManager, cSceneManager::STORE_SCENE, Word(scene) + QByteArray(1, 0));
        Deliver();
    }
    sOtherUnit unitB(mRoot->path());
    Link(*gManager, unitB.mManager, cSceneManager::SCENE_HEADER_CHANGED);
    Deliver();
    gManager->SetRemoteSceneManager("Unit B Scene Manager", true);
    QVERIFY(gSystemBusyStatusNode->IsAnyBusy());
    Deliver();
    QCOMPARE(builder->Links(), QStringList{"Unit B Scene Manager 0x100c -> Test Scene Manager 0x100c"});
    QVERIFY(!ReadFile(mStorage->SceneFilePath(0)).isEmpty());
    QVERIFY(!ReadFile(mStorage->SceneFilePath(7)).isEmpty());
    QCOMPARE(ReadFile(unitB.mStorage.SceneFilePath(0)), ReadFile(mStorage->SceneFilePath(0)));
    QCOMPARE(ReadFile(unitB.mStorage.SceneFilePath(7)), ReadFile(mStorage->SceneFilePath(7)));
    QCOMPARE(QDir(unitB.mStorage.GetFolder()).entryList(QDir::Files).size(), 2);
    QCOMPARE(gManager->GetNumberOfScenesToSync(), UWORD(0));
    QCOMPARE(gManager->GetState(), cSceneManager::STATE_IDLE);
    QVERIFY(!gSystemBusyStatusNode->IsAnyBusy());

    gClient->Send(unitB.mManager, cSceneManager::SET_SCENE_NAME, Word(7) + QByteArray("Encore") + '\0');
    Deliver();
    cSceneHeader header;
    QCOMPARE(mStorage->LoadSceneHeader(7, header), cSceneStorageManagerBase::SCENE_LOADED);
    QCOMPARE(header.GetName(), QByteArray("Encore"));
    QCOMPARE(ReadFile(mStorage->SceneFilePath(7)), ReadFile(unitB.mStorage.SceneFilePath(7)));
    QVERIFY(!gSystemBusyStatusNode->IsAnyBusy());
    QVERIFY(mTraces->Errors().isEmpty());
    gManager->SetRemoteSceneManager(nullptr, false);
    QCOMPARE(gManager->GetState(), cSceneManager::STATE_PASSIVE);
}

// The capture's own seek waits for the remote's, instead of being lost to it.
void tst_SceneManager::captureDuringTheRemoteSeekStillEnds()
{
    SetSystemBuilder(new cRecordingBuilder());
    CreateObjects({2});
    sOtherUnit unitB(mRoot->path());
    gManager->SetRemoteSceneManager("Unit B Scene Manager", true);
    gClient->Send(*gManager, cSceneManager::STORE_SCENE, Word(2) + QByteArray(1, 0));
    Deliver();
    QCOMPARE(gClient->Received(M_REPLY_OK).size(), 1);
    QCOMPARE(ReadFile(unitB.mStorage.SceneFilePath(2)), ReadFile(mStorage->SceneFilePath(2)));
    QCOMPARE(gManager->GetState(), cSceneManager::STATE_IDLE);
    QVERIFY(!gSystemBusyStatusNode->IsAnyBusy());
}

void tst_SceneManager::remoteSceneManagerCanOnlyBeSetWhenIdle()
{
    CreateObjects({1});
    gObjects[0]->mHold = true;
    gClient->Send(*gManager, cSceneManager::STORE_SCENE, Word(2) + QByteArray(1, 0));
    Deliver();
    gManager->SetRemoteSceneManager("Unit B Scene Manager", true);
    QCOMPARE(mTraces->CountErrors("Test Scene Manager - Not Idle 2"), 1);
    QCOMPARE(gManager->GetNumberOfScenesToSync(), UWORD(0));
    gObjects[0]->Answer();
    Deliver();
    QVERIFY(!gSystemBusyStatusNode->IsAnyBusy());
}

void tst_SceneManager::newSubscribersGetTheLastRecalledScenes()
{
    CreateObjects({1});
    gClient->Send(*gManager, cSceneManager::STORE_SCENE, Word(4) + QByteArray(1, 0));
    Deliver();
    gClient->Send(*gManager, cSceneManager::RECALL_ROLE_0 + 3, Word(4) + QByteArray(1, 1));
    Deliver();
    cClient late("Late Scene Client");
    for (UWORD parameter : {UWORD(cSceneManager::RECALL_ROLE_0 + 3), UWORD(cSceneManager::RECALL_ROLE_0 + 1),
                            UWORD(cSceneManager::LAST_RECALLED_ROLE_0 + 3), UWORD(cSceneManager::UPDATE_SCOPE)})
    {
        cTVNetMessage message(10);
        message.mConnectionId = 0;
        message.mDestination = gManager->GetHandle();
        message.mSource = late.GetHandle();
        message.mMethod = M_OBJECT_ADD_TO_INFORM_LIST;
        message.SetDataBufferUWORD(0, 0);
        message.SetDataBufferUWORD(late.GetHandle(), 2);
        message.SetDataBufferUWORD(parameter, 4);
        message.SetDataBufferUWORD(parameter, 6);
        message.SetDataBufferUBYTE(0, 8);
        message.SetDataBufferUBYTE(1, 9);
        gRegistryRouter->PostLocalMessage(message);
    }
    Deliver();
    QCOMPARE(late.Received(cSceneManager::RECALL_ROLE_0 + 3), QList<QByteArray>{Word(4)});
    QCOMPARE(late.Received(cSceneManager::RECALL_ROLE_0 + 1), QList<QByteArray>{Word(0xFFFF)});
    const QByteArray last = late.Received(cSceneManager::LAST_RECALLED_ROLE_0 + 3).value(0);
    QCOMPARE(last.size(), 11);
    QCOMPARE(last.left(2), Word(4));
    QCOMPARE(last.at(10), char(1));
    QCOMPARE(late.Received(cSceneManager::UPDATE_SCOPE), QList<QByteArray>{QByteArray(1, 2)});
    QCOMPARE(gClient->Received(cSceneManager::RECALL_COMPLETE), QList<QByteArray>{Word(4)});
    QVERIFY(mTraces->Errors().isEmpty());
}

void tst_SceneManager::otherUnitsUpdateScopesAreKeptPerConnection_data()
{
    QTest::addColumn<int>("connection");
    QTest::addColumn<int>("scope");
    QTest::addColumn<bool>("kept");
    QTest::newRow("connection 1, auto") << 1 << 1 << true;
    QTest::newRow("connection 70, manual") << 70 << 0 << true;
    // Connection 0 is this unit: it would have written the entry of device 255.
    QTest::newRow("connection 0") << 0 << 1 << false;
    QTest::newRow("connection 71") << 71 << 1 << false;
    QTest::newRow("unknown scope") << 3 << 3 << false;
}

void tst_SceneManager::otherUnitsUpdateScopesAreKeptPerConnection()
{
    QFETCH(int, connection);
    QFETCH(int, scope);
    QFETCH(bool, kept);
    gClient->Subscribe(*gManager, cSceneManager::DEVICE_UPDATE_SCOPE);
    Deliver();
    cTVNetMessage message(1);
    message.SetDataBufferUBYTE(UBYTE(scope), 0);
    message.mConnectionId = UWORD(connection);
    message.mDestination = gManager->GetHandle();
    message.mSource = 0x1234;
    message.mMethod = cSceneManager::REMOTE_UPDATE_SCOPE;
    gRegistryRouter->PostLocalMessage(message);
    Deliver();
    QCOMPARE(gClient->Received(cSceneManager::DEVICE_UPDATE_SCOPE),
             kept ? QList<QByteArray>{QByteArray(1, char(scope))} : QList<QByteArray>{});
    QCOMPARE(gManager->GetSceneUpdateIsAnyBusy(), kept && scope == 1);
    QCOMPARE(mTraces->CountErrors("Update scope"), kept ? 0 : 1);
    if (kept)
    {
        gManager->ConnectionTerminated(UWORD(connection), false);
        Deliver();
        QCOMPARE(gClient->Received(cSceneManager::DEVICE_UPDATE_SCOPE).last(), QByteArray(1, 2));
        QVERIFY(!gManager->GetSceneUpdateIsAnyBusy());
    }
}

void tst_SceneManager::embeddedRecallMakesNoUndoCapture()
{
    CreateObjects({2});
    gClient->Send(*gManager, cSceneManager::STORE_SCENE, Word(6) + QByteArray(1, 0));
    Deliver();
    gClient->Subscribe(*gManager, cSceneManager::LAST_EMBEDDED_RECALL);
    gClient->Subscribe(*gManager, cSceneManager::EMBEDDED_RECALL_ROLE_0 + 2);
    gOtherClient->Send(*gManager, cSceneManager::EMBEDDED_RECALL_ROLE_0 + 2, Word(6));
    gOtherClient->Send(*gManager, cSceneManager::EMBEDDED_RECALL_ROLE_0, QByteArray(1, 0));
    Deliver();
    QCOMPARE(gObjects[0]->mGets, 1);
    QCOMPARE(gObjects[0]->mSetStates.size(), size_t(1));
    QVERIFY(gManager->mUndoCopies.empty());
    const QByteArray embedded = gClient->Received(cSceneManager::LAST_EMBEDDED_RECALL).value(0);
    QCOMPARE(embedded.left(3), Word(6) + QByteArray(1, 2));
    QVERIFY(cMessageTime::GetTimeFromMessage(
                [&]
                {
                    cTVNetMessage message(11);
                    std::memcpy(message.GetData(), embedded.constData(), 11);
                    return message;
                }(),
                3) > 0);
    QCOMPARE(gClient->Received(cSceneManager::EMBEDDED_RECALL_ROLE_0 + 2), QList<QByteArray>{Word(6)});
    QCOMPARE(mTraces->CountErrors("Embedded recall request without a scene number"), 1);
}

CZ_TEST_GUILESS_MAIN(tst_SceneManager)
#include "tst_SceneManager.moc"
