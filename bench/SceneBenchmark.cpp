#include "SceneBenchmark.h"
#include "BenchTiming.h"

#include "BenchAllocations.h"

#include "QZTCommon/FileLocations.h"
#include "QZTCommon/QZTSceneStorageManager.h"
#include "QZTCommon/SceneManager.h"
#include "QZTCommon/Surface/SurfaceScene.h"
#include "TVNet/Core/RegistryRouter.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/SystemBusyStatusNode.h"
#include "TVNet/Core/SystemMethods.h"

#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace
{
constexpr int OBJECTS = 3600;
constexpr UWORD CACHE_SIZE = 4252;
constexpr int STATUS_SIZE = 40;
constexpr UWORD SCENE = 0;

int gMessages = 0;

// Answers a get with its status and a plain request with an empty reply.
class cBenchSceneObject : public cNetObject
{
public:
    explicit cBenchSceneObject(const char* name) : cNetObject(name, 1), mReply(STATUS_SIZE)
    {
        std::memset(mReply.GetData(), 0x5A, STATUS_SIZE);
        mReply.mMethod = M_REPLY_OK;
    }
    ~cBenchSceneObject() override { Unregister(); }

    void EntrypointMessage(cTVNetMessage& message) override
    {
        ++gMessages;
        if (message.mMethod == M_ALL_GET_CURRENT_STORE)
        {
            mReply.SetLength(STATUS_SIZE);
            Answer(message);
            return;
        }
        if (message.mMethod == M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED)
        {
            ++mRecalled;
            return;
        }
        if (message.mMethod == PARAMETER_BASE)
        {
            mReply.SetLength(0);
            Answer(message);
            return;
        }
        cNetObject::EntrypointMessage(message);
    }

    int mRecalled = 0;

private:
    void Answer(const cTVNetMessage& request)
    {
        mReply.mConnectionId = request.mConnectionId;
        mReply.mDestination = request.mSource;
        mReply.mSource = GetHandle();
        SyscallSendMessage(mReply);
    }

    cTVNetMessage mReply;
};

class cBenchSceneManager : public cSceneManager
{
public:
    cBenchSceneManager(cSceneStorageManagerBase* storage,
                       const std::vector<std::unique_ptr<cBenchSceneObject>>& objects)
        : cSceneManager("Bench Scene Manager", storage, CACHE_SIZE), mObjects(objects)
    {
    }

    void EntrypointMessage(cTVNetMessage& message) override
    {
        ++gMessages;
        cSceneManager::EntrypointMessage(message);
    }
    cScene& GetmScene() override { return mScene; }
    cScene& GetUploadScene() override { return mUploadScene; }

protected:
    void AddAllObjectsToSceneQueue(sSceneObjectInfo& entry) override
    {
        for (const auto& object : mObjects)
        {
            std::strcpy(entry.mObjectName, object->GetName());
            AddObjectToScene(entry);
        }
    }
    void SetRecallFilters(UBYTE) override {}
    cScene& GetUpdateScene() override { return mUpdateScene; }

private:
    const std::vector<std::unique_ptr<cBenchSceneObject>>& mObjects;
    cSurfaceScene mScene;
    cSurfaceScene mUploadScene;
    cSurfaceScene mUpdateScene;
};

// A client that asks for a plain reply, once per delivery.
class cBenchRequester : public cNetObject
{
public:
    cBenchRequester() : cNetObject("Bench Scene Requester", 1), mRequest(0) {}
    ~cBenchRequester() override { Unregister(); }

    void Ask(const cNetObject& to)
    {
        mRequest.mConnectionId = 0;
        mRequest.mDestination = to.GetHandle();
        mRequest.mSource = GetHandle();
        mRequest.mMethod = PARAMETER_BASE;
        SyscallSendMessage(mRequest);
    }
    void EntrypointMessage(cTVNetMessage& message) override
    {
        ++gMessages;
        if (message.mMethod != M_REPLY_OK)
        {
            cNetObject::EntrypointMessage(message);
        }
    }

private:
    cTVNetMessage mRequest;
};

struct sMeasure
{
    double mMicroseconds = 0.0;
    int mMessages = 0;
    std::uint64_t mAllocations = 0;
};

template <typename tWork> sMeasure MeasureWork(tWork work)
{
    sMeasure measure;
    gMessages = 0;
    StartAllocationCount();
    const tClock::time_point start = tClock::now();
    work();
    gRegistryRouter->SyscallPoll();
    measure.mMicroseconds = std::chrono::duration<double, std::micro>(tClock::now() - start).count();
    measure.mAllocations = StopAllocationCount();
    measure.mMessages = gMessages;
    return measure;
}

void PrintRow(const char* what, const sMeasure& measure, int count, double roundTripUs)
{
    const double perRecordUs = measure.mMicroseconds / count;
    std::printf("%-14s %10.2f %9.2f %9.3f %12.2f\n", what, perRecordUs, double(measure.mMessages) / count,
                double(measure.mAllocations) / count, perRecordUs / roundTripUs);
}
} // namespace

bool RunSceneBenchmark()
{
    constexpr int ROUND_TRIPS = 20000;

    QTemporaryDir folder;
    if (!folder.isValid())
    {
        std::printf("\nScenes: no temporary folder for the scene files\n");
        return false;
    }
    cFileLocations::SetDataRoot(folder.path());
    InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eAbandonUnitLinks, false);
    gRegistryRouter->SetSyscallPollCanRun(true);
    bool complete = true;
    sMeasure roundTrips;
    sMeasure capture;
    sMeasure recall;
    {
        gSystemBusyStatusNode = new cSystemBusyStatusNode(SYSTEM_BUSY_DEVICE_EDITOR);
        cQZTSceneStorageManager storage(cQZTSceneStorageManager::SURFACE_SCENES);
        std::vector<std::unique_ptr<cBenchSceneObject>> objects;
        char name[64];
        for (int i = 0; i < OBJECTS; ++i)
        {
            std::snprintf(name, sizeof(name), "Bench Scene Object %04d", i);
            objects.push_back(std::make_unique<cBenchSceneObject>(name));
        }
        cBenchSceneManager manager(&storage, objects);
        cBenchRequester requester;
        gRegistryRouter->SyscallPoll();

        roundTrips = MeasureWork(
            [&]
            {
                for (int i = 0; i < ROUND_TRIPS; ++i)
                {
                    requester.Ask(*objects[size_t(i % OBJECTS)]);
                    gRegistryRouter->SyscallPoll();
                }
            });
        // The first pass fills the name cache; the measured ones find every name in it.
        manager.AddAllObjectsToScene(SCENE, 0, 0xFFFF, 0xFFFF);
        gRegistryRouter->SyscallPoll();
        manager.SceneRecall(SCENE, 0);
        gRegistryRouter->SyscallPoll();
        for (auto& object : objects)
        {
            object->mRecalled = 0;
        }
        capture = MeasureWork([&] { manager.AddAllObjectsToScene(SCENE, 0, 0xFFFF, 0xFFFF); });
        recall = MeasureWork([&] { manager.SceneRecall(SCENE, 0); });
        int recalled = 0;
        for (const auto& object : objects)
        {
            recalled += object->mRecalled;
        }
        complete = recalled == OBJECTS &&
                   manager.GetmScene().GetData().GetLength() ==
                       ULONG(OBJECTS) * cSceneData::RecordSize(objects[0]->GetName(), STATUS_SIZE) &&
                   manager.GetState() == cSceneManager::STATE_IDLE;
        delete gSystemBusyStatusNode;
    }
    UninitialiseSyscall();
    cFileLocations::SetDataRoot(QString());
    const double roundTripUs = roundTrips.mMicroseconds / ROUND_TRIPS;
    std::printf("\nScene of %d objects of %d bytes through the router, the name cache warm\n", OBJECTS, STATUS_SIZE);
    std::printf("%-14s %10s %9s %9s %12s\n", "per record", "us", "messages", "allocs", "round trips");
    PrintRow("round trip", roundTrips, ROUND_TRIPS, roundTripUs);
    PrintRow("capture", capture, OBJECTS, roundTripUs);
    PrintRow("recall", recall, OBJECTS, roundTripUs);
    std::printf("capture: cached seek, get and reply per object, then the scene file written safely; recall: the "
                "file, then cached seek and state per record. Round trips: time against one request and reply.\n");
    const auto withinTarget = [](const sMeasure& measure)
    { return measure.mMessages <= 4 * OBJECTS && measure.mAllocations * 100 < std::uint64_t(OBJECTS); };
    std::printf("Target (per record at most two round trips' messages and no allocation): %s%s\n",
                withinTarget(capture) && withinTarget(recall) ? "met" : "missed",
                complete ? "" : " (incomplete: not every record was captured and recalled)");
    return complete;
}
