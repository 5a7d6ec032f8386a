#include "SceneHasFiltersBenchmark.h"
#include "BenchTiming.h"

#include "Common/Qt/NonVolatileStorageManager.h"
#include "QZTCommon/FileLocations.h"
#include "QZTCommon/QZTSceneStorageManager.h"
#include "QZTCommon/ReridOdo/ReridOdoScene.h"
#include "ReridOdo/Core/KRIdentification.h"
#include "ReridOdo/Core/QZTReridOdoSceneManager.h"
#include "TVNet/Core/RegistryRouter.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/SystemBusyStatusNode.h"

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>

namespace
{
constexpr UWORD SCENES = 500;
constexpr double TARGET_RATIO = 1.5;

double Seconds(const std::function<void()>& work)
{
    const auto start = tClock::now();
    work();
    return std::chrono::duration<double>(tClock::now() - start).count();
}

// A scene as full as a scene gets, with one filter flag set.
void FillScene(cReridOdoScene& scene, const sMixerConfigurationSettings& configuration)
{
    constexpr int STATUS_SIZE = 400;

    scene.GetHeader().SetName("Bench Scene");
    scene.GetHeader().mHasData = true;
    scene.GetHeader().mHasFilters = true;
    scene.GetRecallFilter().mMixerConfiguration = configuration;
    scene.GetRecallFilter().mDCA[31].mMute = 1;
    UBYTE status[STATUS_SIZE];
    std::memset(status, 0x5A, sizeof(status));
    char name[64];
    for (int object = 0;; ++object)
    {
        std::snprintf(name, sizeof(name), "Bench Scene Object %04d", object);
        const ULONG room = cSceneData::MAX_LENGTH - scene.GetData().GetLength();
        const ULONG full = cSceneData::RecordSize(name, STATUS_SIZE);
        if (room < cSceneData::RecordSize(name, 1))
        {
            break;
        }
        const ULONG size = std::min<ULONG>(STATUS_SIZE, room - (full - STATUS_SIZE));
        scene.GetData().AppendRecord(name, status, size);
    }
}
} // namespace

bool RunSceneHasFiltersBenchmark()
{
    constexpr int RUNS = 3;

    QTemporaryDir folder;
    if (!folder.isValid())
    {
        std::printf("\nScene has-filters: no temporary folder for the scene files\n");
        return false;
    }
    cFileLocations::SetDataRoot(folder.path());
    InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eAbandonUnitLinks, false);
    gRegistryRouter->SetSyscallPollCanRun(true);
    bool complete = true;
    double managerSeconds = 1e9;
    double plainSeconds = 1e9;
    qint64 bytes = 0;
    {
        gSystemBusyStatusNode = new cSystemBusyStatusNode(SYSTEM_BUSY_DEVICE_EDITOR);
        cNonVolatileStorageManager image(folder.filePath("sram.bin"), 1 << 20, false, false);
        gKRIdentification = new cKRIdentification(nullptr, image);
        cQZTSceneStorageManager storage(cQZTSceneStorageManager::RERIDODO_SCENES);
        {
            auto scene = std::make_unique<cReridOdoScene>();
            FillScene(*scene, gKRIdentification->GetMixerConfiguration());
            for (UWORD number = 0; number < SCENES; ++number)
            {
                complete = storage.SaveScene(number, *scene) && complete;
            }
        }
        auto manager = std::make_unique<cQZTReridOdoSceneManager>("ReridOdo Scene Manager", nullptr, &storage, image);
        gRegistryRouter->SyscallPoll();
        auto plainReads = [&]
        {
            bytes = 0;
            for (UWORD number = 0; number < SCENES; ++number)
            {
                QFile file(storage.SceneFilePath(number));
                if (file.open(QIODevice::ReadOnly))
                {
                    bytes += file.readAll().size();
                }
            }
        };
        // The first pass warms the page cache for both.
        plainReads();
        for (int run = 0; run < RUNS; ++run)
        {
            plainSeconds = std::min(plainSeconds, Seconds(plainReads));
            managerSeconds = std::min(managerSeconds, Seconds([&] { manager->UpdateSceneHasFilters(); }));
        }
        cReridOdoScene check;
        complete = complete && storage.LoadScene(SCENES - 1, check) == cSceneStorageManagerBase::SCENE_LOADED &&
                   check.GetHeader().mHasFilters && bytes > qint64(SCENES) * qint64(cSceneData::MAX_LENGTH);
        manager.reset();
        delete gKRIdentification;
        gKRIdentification = nullptr;
        delete gSystemBusyStatusNode;
        gSystemBusyStatusNode = nullptr;
    }
    UninitialiseSyscall();
    cFileLocations::SetDataRoot(QString());
    const double ratio = managerSeconds / plainSeconds;
    std::printf("\nScene has-filters pass over %d scene files of %lld bytes, best of %d\n", int(SCENES), bytes / SCENES,
                RUNS);
    std::printf("%-28s %10.1f ms\n", "plain read of every file", plainSeconds * 1000);
    std::printf("%-28s %10.1f ms\n", "UpdateSceneHasFilters", managerSeconds * 1000);
    std::printf("ratio %.2f (target at most %.1f)%s\n", ratio, TARGET_RATIO, complete ? "" : "  INCOMPLETE");
    return complete;
}
