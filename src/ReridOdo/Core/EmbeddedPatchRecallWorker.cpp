#include "ReridOdo/Core/EmbeddedPatchRecallWorker.h"

#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/TVNetMessage.h"
#include "TVNet/Core/Trace.h"

#include <cstdio>

namespace
{
constexpr UWORD TICKS_PER_SECOND = 50;
constexpr UWORD EMBEDDED_RECALL_ROLE_0 = 0x1006;

struct sTarget
{
    const char* mManager;
    UWORD mMethod;
    bool mByteNumber;
    int mNumberOffset;
    bool mAddsRole;
};

// Per box type, from the local unit on: the manager sought and the recall
// sent to it.
constexpr sTarget TARGETS[] = {{"ReridOdo Scene Manager", EMBEDDED_RECALL_ROLE_0, false, 0, true},
                               {"Patch Manager", 0x4002, true, 1, false},
                               {"Stage Box Patch Manager", 0x8000, true, 1, false},
                               {"Patch Manager", 0x1009, false, 1, false},
                               {"ReridOdo Scene Manager", EMBEDDED_RECALL_ROLE_0, false, 0, true},
                               {"ReridOdo Scene Manager", EMBEDDED_RECALL_ROLE_0, false, 0, false},
                               {"Unit Scene Manager", 0x1002, false, 0, false}};
constexpr int NUMBER_OF_TARGETS = int(sizeof(TARGETS) / sizeof(TARGETS[0]));
} // namespace

cEmbeddedPatchRecallWorker::cEmbeddedPatchRecallWorker(const char* name, const QHostAddress& address, eBoxType type,
                                                       UWORD sceneNumber, UBYTE role, UWORD delay)
    : cSeekObject(name, 0, true, 0), mAddress(address), mType(type), mSceneNumber(sceneNumber), mRole(role),
      mDelayTicks(UWORD(ULONG(delay) * TICKS_PER_SECOND / 256))
{
    FindPatchManager();
}

cEmbeddedPatchRecallWorker::~cEmbeddedPatchRecallWorker()
{
    Unregister();
}

void cEmbeddedPatchRecallWorker::FindPatchManager()
{
    if (mType < 0 || mType >= NUMBER_OF_TARGETS)
    {
        TRACE_ERROR("Unknown Box Type");
        mDone = true;
        return;
    }
    const char* manager = TARGETS[mType].mManager;
    if (mType == LOCAL_UNIT)
    {
        SeekObject(manager);
        return;
    }
    char path[PATH_SIZE];
    std::snprintf(path, sizeof(path), "%s/%s", qPrintable(mAddress.toString()), manager);
    SeekObject(path);
}

void cEmbeddedPatchRecallWorker::FoundObject(const char*, UWORD connectionId, UWORD handle)
{
    mFoundConnection = connectionId;
    mFoundHandle = handle;
    if (connectionId == 0xFFFF)
    {
        mDone = true;
    }
}

void cEmbeddedPatchRecallWorker::ActionTick()
{
    if (mDone)
    {
        return;
    }
    if (mDelayTicks != 0)
    {
        --mDelayTicks;
        return;
    }
    if (mFoundConnection == 0xFFFF)
    {
        return;
    }
    SendRecall();
    mDone = true;
}

void cEmbeddedPatchRecallWorker::SendRecall()
{
    if (mType < 0 || mType >= NUMBER_OF_TARGETS)
    {
        TRACE_ERROR("Unknown Box Type");
        return;
    }
    const sTarget& target = TARGETS[mType];
    const int number = mSceneNumber + target.mNumberOffset;
    cTVNetMessage recall(target.mByteNumber ? 1 : 2);
    if (target.mByteNumber)
    {
        recall.SetDataBufferUBYTE(UBYTE(number), 0);
    }
    else
    {
        recall.SetDataBufferUWORD(UWORD(number), 0);
    }
    recall.mConnectionId = mFoundConnection;
    recall.mDestination = mFoundHandle;
    recall.mSource = GetHandle();
    recall.mMethod = UWORD(target.mMethod + (target.mAddsRole ? mRole : 0));
    SyscallSendMessage(recall);
}
