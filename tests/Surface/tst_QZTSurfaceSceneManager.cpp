#include "Surface/Core/QZTSurfaceSceneManager.h"

#include "QZTCommon/FileLocations.h"
#include "QZTCommon/QZTSceneStorageManager.h"
#include "TVNet/Core/RegistryRouter.h"
#include "TVNet/Core/SystemBusyStatusNode.h"
#include "TVNet/Core/SystemMethods.h"

#include "RouterFixture.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstring>
#include <memory>

namespace
{
// Shows the base scene of an update.
class cProbeSurfaceSceneManager : public cQZTSurfaceSceneManager
{
public:
    using cQZTSurfaceSceneManager::cQZTSurfaceSceneManager;
    const cScene& Base() { return GetUpdateScene(); }
};
} // namespace

// The surface's scenes: its registered objects, stored under "Scenes/Surface".
class tst_QZTSurfaceSceneManager : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void registeredObjectsAreCapturedAndRecalled();
    void overlongObjectNameIsNotRegistered();
    void automaticUpdateKeepsItsBaseApartAndRewritesTheScene();

private:
    std::unique_ptr<QTemporaryDir> mRoot;
    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cQZTSceneStorageManager> mStorage;
    std::unique_ptr<cProbeSurfaceSceneManager> mManager;
};

namespace
{
// Answers a get with one byte and keeps what it is sent back.
class cSurfaceItem : public cNetObject
{
public:
    cSurfaceItem(const char* name, UBYTE state) : cNetObject(name, 1), mState(state) {}
    ~cSurfaceItem() override { Unregister(); }

    void EntrypointMessage(cTVNetMessage& message) override
    {
        if (message.mMethod == M_CURRENT_STORE_TRACKING_CHANGES && message.GetLength() == 1)
        {
            mTracking = message.GetDataBufferUBYTE(0) != 0;
            return;
        }
        if (message.mMethod == M_ALL_GET_CURRENT_STORE || message.mMethod == M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE)
        {
            cTVNetMessage reply(1);
            reply.SetDataBufferUBYTE(mState, 0);
            reply.mConnectionId = message.mConnectionId;
            reply.mDestination = message.mSource;
            reply.mSource = GetHandle();
            reply.mMethod = M_REPLY_OK;
            gRegistryRouter->PostLocalMessage(reply);
            return;
        }
        if (message.mMethod == M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED && message.GetLength() == 1)
        {
            mState = message.GetDataBufferUBYTE(0);
            return;
        }
        cNetObject::EntrypointMessage(message);
    }

    UBYTE mState;
    bool mTracking = false;
};

void Send(const cNetObject& to, UWORD method, const QByteArray& data)
{
    cTVNetMessage message(UWORD(data.size()));
    std::memcpy(message.GetData(), data.constData(), size_t(data.size()));
    message.mConnectionId = 0;
    message.mDestination = to.GetHandle();
    message.mSource = 0xFFFF;
    message.mMethod = method;
    gRegistryRouter->PostLocalMessage(message);
}
} // namespace

void tst_QZTSurfaceSceneManager::init()
{
    mRoot = std::make_unique<QTemporaryDir>();
    cFileLocations::SetDataRoot(mRoot->path());
    mTraces = std::make_unique<cTraceCapture>();
    mRouter = std::make_unique<cRouterFixture>();
    gSystemBusyStatusNode = new cSystemBusyStatusNode(SYSTEM_BUSY_DEVICE_EDITOR);
    mStorage = std::make_unique<cQZTSceneStorageManager>(cQZTSceneStorageManager::SURFACE_SCENES);
    mManager = std::make_unique<cProbeSurfaceSceneManager>("Surface Scene Manager", nullptr, mStorage.get());
}

void tst_QZTSurfaceSceneManager::cleanup()
{
    mManager.reset();
    mStorage.reset();
    delete gSystemBusyStatusNode;
    mRouter.reset();
    mTraces.reset();
    cFileLocations::SetDataRoot(QString());
    mRoot.reset();
}

void tst_QZTSurfaceSceneManager::registeredObjectsAreCapturedAndRecalled()
{
    cSurfaceItem bank("Fader Bank 1", 0x21);
    cSurfaceItem softKey("Soft Key 01", 0x42);
    mManager->AddSceneObject("Fader Bank 1");
    mManager->AddSceneObject("Soft Key 01");
    Send(*mManager, cSceneManager::STORE_SCENE, QByteArray("\x00\x02\x00", 3));
    mRouter->DeliverPending();
    const QString path = cFileLocations::SurfaceScenesDirectory() + "Scene 3.dat";
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QCOMPARE(bytes.mid(2, 8), QByteArray("Scene 3\0", 8));
    // The surface's recall filter section: version 9, 576 flags, end byte.
    QCOMPARE(int(bytes.at(329)), 9);
    QCOMPARE(uchar(bytes.at(329 + 577)), uchar(0x92));
    QVERIFY(bytes.endsWith(QByteArray("Fader Bank 1\0\x21", 14) + QByteArray("\x00\x0DSoft Key 01\0\x42", 15) + "I"));

    bank.mState = 0;
    softKey.mState = 0;
    Send(*mManager, cSceneManager::RECALL_ROLE_0, QByteArray("\x00\x02", 2));
    mRouter->DeliverPending();
    QCOMPARE(int(bank.mState), 0x21);
    QCOMPARE(int(softKey.mState), 0x42);
    QCOMPARE(mManager->GetState(), cSceneManager::STATE_IDLE);
    QVERIFY(!gSystemBusyStatusNode->IsAnyBusy());
    QVERIFY(mTraces->Errors().isEmpty());
}

void tst_QZTSurfaceSceneManager::overlongObjectNameIsNotRegistered()
{
    mManager->AddSceneObject(QByteArray(64, 'x').constData());
    QCOMPARE(mTraces->CountErrors("Surface scene object name of 64 bytes"), 1);
    Send(*mManager, cSceneManager::STORE_SCENE, QByteArray("\x00\x00\x00", 3));
    mRouter->DeliverPending();
    QCOMPARE(mManager->GetState(), cSceneManager::STATE_IDLE);
    // Nothing registered, nothing captured.
    QCOMPARE(mManager->GetmScene().GetData().GetLength(), ULONG(0));
}

void tst_QZTSurfaceSceneManager::automaticUpdateKeepsItsBaseApartAndRewritesTheScene()
{
    cSurfaceItem bank("Fader Bank 1", 0x21);
    cSurfaceItem softKey("Soft Key 01", 0x42);
    mManager->AddSceneObject("Fader Bank 1");
    mManager->AddSceneObject("Soft Key 01");
    Send(*mManager, cSceneManager::STORE_SCENE, QByteArray("\x00\x02\x00", 3));
    mRouter->DeliverPending();
    bank.mState = 0x55;

    Send(*mManager, cSceneManager::SET_ABSOLUTE_UPDATE_MODE, QByteArray(1, 1));
    Send(*mManager, cSceneManager::SET_AUTO_UPDATE_SCOPE, QByteArray("\x01\x00", 2));
    mRouter->DeliverPending();
    QVERIFY(bank.mTracking);
    QVERIFY(softKey.mTracking);
    // The base is the present state, kept in memory only.
    const QByteArray base(reinterpret_cast<const char*>(mManager->Base().GetData().GetBuffer()),
                          int(mManager->Base().GetData().GetLength()));
    QCOMPARE(base, QByteArray("\x00\x0E"
                              "Fader Bank 1\0\x55",
                              16) +
                       QByteArray("\x00\x0DSoft Key 01\0\x42", 15));
    QCOMPARE(QDir(cFileLocations::SurfaceScenesDirectory()).entryList(QDir::Files), QStringList{"Scene 3.dat"});

    bank.mState = 0x66;
    Send(*mManager, cSceneManager::APPLY_SCENE_UPDATE, QByteArray("\x00\x01\x00\x02", 4));
    mRouter->DeliverPending();
    QFile file(cFileLocations::SurfaceScenesDirectory() + "Scene 3.dat");
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().endsWith(QByteArray("Fader Bank 1\0\x66", 14) + QByteArray("\x00\x0DSoft Key 01\0\x42", 15) +
                                    "I"));
    QVERIFY(!bank.mTracking);
    QCOMPARE(mManager->GetSceneUpdateScope(), cSceneManager::SCENE_UPDATE_SCOPE_NONE);
    QCOMPARE(mManager->GetState(), cSceneManager::STATE_IDLE);
    QVERIFY(mTraces->Errors().isEmpty());
}

CZ_TEST_GUILESS_MAIN(tst_QZTSurfaceSceneManager)
#include "tst_QZTSurfaceSceneManager.moc"
