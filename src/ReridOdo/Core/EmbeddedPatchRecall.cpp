#include "ReridOdo/Core/EmbeddedPatchRecall.h"

#include "ReridOdo/Core/KRIdentification.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/SystemMethods.h"
#include "TVNet/Core/TVNetMessage.h"
#include "TVNet/Core/Trace.h"
#include "TVNet/QT/MultiUnitFinder.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace
{
constexpr int STATUS_NAME_OFFSET = 5;
constexpr int SETTINGS_NAME_OFFSET = 4;

// The unit name of a message from an offset: up to its NUL, at most the
// field's 16 characters, and never past the message.
QByteArray UnitName(const cTVNetMessage& message, int offset)
{
    const int available = std::max(0, int(message.GetLength()) - offset);
    const char* text = reinterpret_cast<const char*>(message.GetData()) + offset;
    const int length = int(qstrnlen(text, uint(std::min(available, cEmbeddedPatchRecall::UNIT_NAME_LENGTH))));
    return QByteArray(text, length);
}

struct sFamily
{
    const char* mFindName;
    cEmbeddedPatchRecallWorker::eBoxType mType;
};

// In the order a found unit's find string is compared.
constexpr sFamily FAMILIES[] = {{"Pelora Rack Reridodo Find", cEmbeddedPatchRecallWorker::PELORA_RACK},
                                {"Ostrel88 Find", cEmbeddedPatchRecallWorker::OSTREL88},
                                {"Wendra Find", cEmbeddedPatchRecallWorker::WENDRA},
                                {"QZT Find", cEmbeddedPatchRecallWorker::QZT_RACK},
                                {"Ardeno Find", cEmbeddedPatchRecallWorker::ARDENO},
                                {"Fendo Find", cEmbeddedPatchRecallWorker::FENDO}};
} // namespace

cEmbeddedPatchRecall::cEmbeddedPatchRecall() : cNetObject("Embedded Scene Recall", NUMBER_OF_PARAMETERS, true) {}

cEmbeddedPatchRecall::~cEmbeddedPatchRecall()
{
    InformRunning(false);
    Unregister();
    mWorkers.clear();
}

void cEmbeddedPatchRecall::EntrypointMessage(cTVNetMessage& message)
{
    switch (message.mMethod)
    {
    case SET_SETTINGS:
        SetSettings(message);
        return;
    case M_ALL_GET_CURRENT_STORE:
        GetStatus(message);
        return;
    case M_ALL_SET_CURRENT_STORE:
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        SetStatus(message);
        return;
    default:
        cNetObject::EntrypointMessage(message);
        return;
    }
}

void cEmbeddedPatchRecall::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod)
{
    if (sourceMethod != RUNNING)
    {
        cNetObject::UpdateNewObject(connectionId, handle, method, sourceMethod);
        return;
    }
    cTVNetMessage answer(1);
    answer.SetDataBufferUBYTE(mWorkers.empty() ? 0 : 1, 0);
    answer.mConnectionId = connectionId;
    answer.mDestination = handle;
    answer.mSource = GetHandle();
    answer.mMethod = method;
    SyscallSendMessage(answer);
}

void cEmbeddedPatchRecall::InformRunning(bool running)
{
    cTVNetMessage report(1);
    report.SetDataBufferUBYTE(running ? 1 : 0, 0);
    report.mConnectionId = 0xFFFF;
    report.mSource = 0xFFFF;
    report.mMethod = RUNNING;
    InformOtherObjects(report);
}

void cEmbeddedPatchRecall::SetSettings(const cTVNetMessage& message)
{
    if (message.GetLength() < SETTINGS_NAME_OFFSET)
    {
        TRACE_ERROR("Embedded recall settings of %d bytes refused", int(message.GetLength()));
        return;
    }
    mTargetSceneNumber = message.GetDataBufferUWORD(0);
    mRecallDelay = message.GetDataBufferUWORD(2);
    const QByteArray name = UnitName(message, SETTINGS_NAME_OFFSET);
    std::memset(mTargetUnitName, 0, sizeof(mTargetUnitName));
    std::memcpy(mTargetUnitName, name.constData(), size_t(name.size()));
}

void cEmbeddedPatchRecall::GetStatus(const cTVNetMessage& message)
{
    if (message.mConnectionId == 0xFFFF || message.mSource == 0xFFFF)
    {
        return;
    }
    const int nameLength = int(qstrlen(mTargetUnitName));
    cTVNetMessage status(UWORD(nameLength + 6));
    status.SetDataBufferUBYTE(STATUS_VERSION, 0);
    status.SetDataBufferUWORD(mTargetSceneNumber, 1);
    status.SetDataBufferUWORD(mRecallDelay, 3);
    std::memcpy(status.GetData() + STATUS_NAME_OFFSET, mTargetUnitName, size_t(nameLength) + 1);
    status.mConnectionId = message.mConnectionId;
    status.mDestination = message.mSource;
    status.mSource = GetHandle();
    status.mMethod = M_REPLY_OK;
    SyscallSendMessage(status);
}

void cEmbeddedPatchRecall::SetStatus(const cTVNetMessage& message)
{
    if (message.GetLength() < STATUS_NAME_OFFSET || message.GetDataBufferUBYTE(0) != STATUS_VERSION)
    {
        TRACE_ERROR("Mismatched version numbers");
        return;
    }
    const UWORD scene = message.GetDataBufferUWORD(1);
    const UWORD delay = message.GetDataBufferUWORD(3);
    const QByteArray name = UnitName(message, STATUS_NAME_OFFSET);
    if (gKRIdentification && name == QByteArray(gKRIdentification->GetUnitName()))
    {
        return;
    }
    QHostAddress address;
    const cEmbeddedPatchRecallWorker::eBoxType type = ConvertNameAddrToHostAddr(name.constData(), address);
    if (type == cEmbeddedPatchRecallWorker::NO_MATCH)
    {
        return;
    }
    if (mWorkers.empty())
    {
        InformRunning(true);
    }
    char workerName[64];
    std::snprintf(workerName, sizeof(workerName), "Embedded Scene Recall Worker %02d", int(mWorkers.size()) + 1);
    mWorkers.push_back(
        std::make_unique<cEmbeddedPatchRecallWorker>(workerName, address, type, scene, mRecallRole, delay));
}

cEmbeddedPatchRecallWorker::eBoxType cEmbeddedPatchRecall::ConvertNameAddrToHostAddr(const char* unitName,
                                                                                     QHostAddress& address)
{
    if (qstrcmp(unitName, LOCAL_UNIT) == 0)
    {
        address = QHostAddress::LocalHost;
        return cEmbeddedPatchRecallWorker::LOCAL_UNIT;
    }
    if (!gMultiUnitFinder)
    {
        return cEmbeddedPatchRecallWorker::NO_MATCH;
    }
    for (const sUnit& unit : gMultiUnitFinder->GetFoundUnits())
    {
        if (unit.mUnitName != QString::fromUtf8(unitName))
        {
            continue;
        }
        for (const sFamily& family : FAMILIES)
        {
            if (unit.mFindName == QLatin1String(family.mFindName))
            {
                address = unit.mAddress;
                return family.mType;
            }
        }
    }
    return cEmbeddedPatchRecallWorker::NO_MATCH;
}

// Finished workers go at once; the list shrinks from its end so that the
// numbers of the workers still running stay as they were.
void cEmbeddedPatchRecall::ActionTick()
{
    bool deleted = false;
    for (auto& worker : mWorkers)
    {
        if (worker && worker->IsDone())
        {
            worker.reset();
            deleted = true;
        }
    }
    if (!deleted)
    {
        return;
    }
    while (!mWorkers.empty() && !mWorkers.back())
    {
        mWorkers.pop_back();
    }
    if (mWorkers.empty())
    {
        InformRunning(false);
    }
}
