#pragma once

#include "Common/Qt/NonVolatileStorageManager.h"
#include "QZTCommon/FileLocations.h"
#include "QZTCommon/QZTSceneStorageManager.h"
#include "QZTCommon/ReridOdo/ReridOdoScene.h"
#include "QZTCommon/SceneManager.h"
#include "QZTCommon/Surface/SceneManagement/ReridOdoSceneManagerIntermediateData.h"
#include "QZTCommon/Surface/SceneManagement/SurfaceSceneManagerIntermediateData.h"
#include "QZTCommon/Surface/SurfaceScene.h"
#include "Surface/Core/SceneManagerIntermediate.h"
#include "TVNet/Core/RegistryRouter.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/SystemBuilder.h"
#include "TVNet/Core/SystemBusyStatusNode.h"
#include "TVNet/Core/SystemMethods.h"

#include "RouterFixture.h"

#include <QTemporaryDir>
#include <functional>
#include <memory>

// A unit's scene engine over scenes of one kind, with no objects of its own:
// what the surface scene manager's two scene-list clients talk to in tests.
// It also takes the undo requests, which the base engine does not know,
// counting them; the undo store backup information is the test's to set.
template <typename tScene> class cTestSceneEngine : public cSceneManager
{
public:
    static constexpr UWORD UNDO_SCENE_RECALL = 274;
    static constexpr UWORD UNDO_BACKUP_INFORMATION = 285;
    static constexpr UWORD UNDO_SCENE_STORE = 286;

    cTestSceneEngine(const char* name, cSceneStorageManagerBase* storage) : cSceneManager(name, storage, 16) {}
    ~cTestSceneEngine() override { Unregister(); }

    void EntrypointMessage(cTVNetMessage& message) override
    {
        if (message.mMethod == UNDO_SCENE_RECALL)
        {
            ++mUndoRecalls;
            return;
        }
        if (message.mMethod != UNDO_BACKUP_INFORMATION && message.mMethod != UNDO_SCENE_STORE)
        {
            cSceneManager::EntrypointMessage(message);
            return;
        }
        const QByteArray data = message.mMethod == UNDO_BACKUP_INFORMATION ? mUndoBackupInformation : QByteArray();
        mUndoStores += message.mMethod == UNDO_SCENE_STORE ? 1 : 0;
        cTVNetMessage reply(UWORD(data.size()));
        for (int index = 0; index < data.size(); ++index)
        {
            reply.SetDataBufferUBYTE(UBYTE(data[index]), index);
        }
        reply.mConnectionId = message.mConnectionId;
        reply.mDestination = message.mSource;
        reply.mSource = GetHandle();
        reply.mMethod = M_REPLY_OK;
        SyscallSendMessage(reply);
    }

    // Role, backup scene, status, has data.
    QByteArray mUndoBackupInformation = QByteArray::fromHex("ffffff000000");
    int mUndoStores = 0;
    int mUndoRecalls = 0;

    cScene& GetmScene() override { return mScene; }
    cScene& GetUploadScene() override { return mUploadScene; }

protected:
    cScene& GetUpdateScene() override { return mUpdateScene; }
    void AddAllObjectsToSceneQueue(sSceneObjectInfo&) override {}
    void SetRecallFilters(UBYTE) override {}

private:
    tScene mScene;
    tScene mUploadScene;
    tScene mUpdateScene;
};

// The surface scene manager with both engines in this process, the real link
// builder and a data tree of its own; the test delivers and ticks.
class cSceneEngineFixture
{
public:
    using cManager = cSceneManagerIntermediate;

    cSceneEngineFixture()
    {
        cFileLocations::SetDataRoot(mRoot.path());
        mRouter = std::make_unique<cRouterFixture>(true);
        gSystemBusyStatusNode = new cSystemBusyStatusNode(SYSTEM_BUSY_DEVICE_EDITOR);
        mReridOdoStorage = std::make_unique<cQZTSceneStorageManager>(mRoot.path() + "/RackScenes/");
        mSurfaceStorage = std::make_unique<cQZTSceneStorageManager>(mRoot.path() + "/SurfaceScenes/");
        mImage = std::make_unique<cNonVolatileStorageManager>(mRoot.filePath("sram.bin"), 4096, false, false);
    }

    ~cSceneEngineFixture()
    {
        mManager.reset();
        mSurfaceEngine.reset();
        mReridOdoEngine.reset();
        mImage.reset();
        delete gSystemBusyStatusNode;
        gSystemBusyStatusNode = nullptr;
        mRouter.reset();
        cFileLocations::SetDataRoot(QString());
    }

    // Stores a scene with data in both engines' folders.
    void StoreScene(UWORD scene, bool locked = false)
    {
        const UBYTE status[] = {1, 2, 3, UBYTE(scene)};
        cReridOdoScene rack;
        rack.GetHeader().SetName(QByteArray("Rack ") + QByteArray::number(scene));
        rack.GetData().AppendRecord("Test Rack Object", status, 4);
        rack.GetHeader().mHasData = true;
        rack.GetHeader().mLocked = locked;
        mReridOdoStorage->SaveScene(scene, rack);
        cSurfaceScene surface;
        surface.GetHeader().SetName(QByteArray("Surface ") + QByteArray::number(scene));
        surface.GetData().AppendRecord("Test Surface Object", status, 4);
        surface.GetHeader().mHasData = true;
        surface.GetHeader().mLocked = locked;
        mSurfaceStorage->SaveScene(scene, surface);
    }

    // Creates the engines and the manager and runs until both clients have
    // every header.
    bool Start()
    {
        mReridOdoEngine =
            std::make_unique<cTestSceneEngine<cReridOdoScene>>("ReridOdo Scene Manager", mReridOdoStorage.get());
        mSurfaceEngine =
            std::make_unique<cTestSceneEngine<cSurfaceScene>>("Surface Scene Manager", mSurfaceStorage.get());
        mManager = std::make_unique<cManager>(*mImage);
        // As the surface does once its initial enquiry is complete.
        mManager->RoleChanged(0);
        return RunUntil(
            [this]
            {
                return mManager->GetData(RERIDODO_SCENE_DATA).IsFound() &&
                       mManager->GetData(SURFACE_SCENE_DATA).IsFound() && Idle();
            });
    }

    bool Idle()
    {
        return mManager->GetData(RERIDODO_SCENE_DATA).GetState() == cSceneManagerIntermediateData::STATE_IDLE &&
               mManager->GetData(SURFACE_SCENE_DATA).GetState() == cSceneManagerIntermediateData::STATE_IDLE &&
               mReridOdoEngine->IsStatePassive() && mSurfaceEngine->IsStatePassive();
    }

    void Deliver() { mRouter->DeliverPending(); }

    // Delivers and ticks as the engine would until the condition holds; a few
    // thousand rounds take well under a second and bound a hung test.
    bool RunUntil(const std::function<bool()>& condition)
    {
        for (int round = 0; round < 5000; ++round)
        {
            cTVNetMessage tick(0);
            tick.mConnectionId = LOCAL_CONNECTION_ID;
            tick.mDestination = REGISTRY_HANDLE;
            tick.mSource = 0xFFFF;
            tick.mMethod = M_REG_TICK;
            SyscallSendMessage(tick);
            mRouter->DeliverPending();
            if (condition())
            {
                return true;
            }
        }
        return false;
    }

    // Runs until every client and engine is idle again.
    bool Settle()
    {
        return RunUntil([this] { return Idle(); });
    }

    QTemporaryDir mRoot;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cQZTSceneStorageManager> mReridOdoStorage;
    std::unique_ptr<cQZTSceneStorageManager> mSurfaceStorage;
    std::unique_ptr<cNonVolatileStorageManager> mImage;
    std::unique_ptr<cTestSceneEngine<cReridOdoScene>> mReridOdoEngine;
    std::unique_ptr<cTestSceneEngine<cSurfaceScene>> mSurfaceEngine;
    std::unique_ptr<cManager> mManager;
};
