#include "QZTCommon/TouchScreen/UIManagers/AudioSendReceivePointManager.h"

#include "QZTCommon/Discovery.h"
#include "QZTCommon/TouchScreen/UIManagers/AudioReceivePoint.h"
#include "QZTCommon/TouchScreen/UIManagers/AudioReceivePointParent.h"
#include "QZTCommon/TouchScreen/UIManagers/AudioSendPoint.h"
#include "QZTCommon/TouchScreen/UIManagers/AudioSendPointParent.h"
#include "TVNet/Core/ParameterLinkingCommand.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/SystemBuilder.h"
#include "TVNet/Core/Trace.h"

#include <QMutexLocker>
#include <QThread>
#include <cstdio>

const UWORD cAudioSendReceivePointManager::NUMBERS_OF_AUDIO_SEND_POINTS[NUMBER_OF_SOURCE_TYPES] = {
    64, 512, 128, 128, 128, 32, 32, 128, 128, 128, 64, 0, 64, 64, 64, 64,  6,  64,  64, 20, 1, 64, 64,
    64, 64,  6,   64,  64,  32, 16, 1,   0,   0,   2,  1, 64, 2,  16, 128, 64, 128, 4,  1,  1, 20};

const UWORD cAudioSendReceivePointManager::NUMBERS_OF_AUDIO_RECEIVE_POINTS[NUMBER_OF_TARGET_TYPES] = {
    1,  32, 512, 128, 128, 128, 32, 32, 128, 128, 128, 128, 32, 64, 32, 32, 64, 32,  32,  6,  64,
    32, 32, 64,  32,  32,  64,  32, 32, 6,   64,  32,  32,  32, 1,  16, 40, 64, 128, 128, 128};

namespace
{
constexpr int ACTIVE_SOURCES_PARAMETER = 4;
constexpr int VIRTUAL_PATCH_PARAMETER = 5;
constexpr UWORD BROADCAST = 0xFFFF;
constexpr char CHANNEL_MAPPER_NAME[] = "Channel Mapper";

// Per manager parameter: the target type whose table it carries (-1 for the
// active sources and the virtual patch) and the channel mapper's parameter.
struct sParameterLink
{
    int mTargetType;
    UWORD mChannelMapperMethod;
};

constexpr sParameterLink PARAMETER_LINKS[cAudioSendReceivePointManager::NUMBER_OF_PARAMETERS] = {
    {TARGET_INPUT_SOURCE_A, 0x1000},
    {TARGET_INPUT_SOURCE_B, 0x1001},
    {TARGET_INPUT_SOURCE_C, 0x1002},
    {TARGET_INPUT_SOURCE_D, 0x1003},
    {-1, 0x1004},
    {-1, 0x1005},
    {TARGET_MIXRACK_OUTPUT, 0x108C},
    {TARGET_INPUT_INSERT_RETURN_A, 0x108D},
    {TARGET_INPUT_INSERT_RETURN_B, 0x108E},
    {TARGET_IO_PORT_1_OUTPUT, 0x108F},
    {TARGET_IO_PORT_2_OUTPUT, 0x1090},
    {TARGET_IO_PORT_3_OUTPUT, 0x1091},
    {TARGET_GVNX_MAIN_OUTPUT, 0x1092},
    {TARGET_EX_1_2_OUTPUT, 0x1093},
    {TARGET_EX_3_4_OUTPUT, 0x1094},
    {TARGET_PMX_OUTPUT, 0x1095},
    {TARGET_GROUP_INSERT_RETURN, 0x109D},
    {TARGET_STEREO_GROUP_INSERT_RETURN_LEFT, 0x109E},
    {TARGET_AUX_INSERT_RETURN, 0x109F},
    {TARGET_STEREO_AUX_INSERT_RETURN_LEFT, 0x10A0},
    {TARGET_MAIN_INSERT_RETURN, 0x10A1},
    {TARGET_MATRIX_INSERT_RETURN, 0x10A2},
    {TARGET_STEREO_MATRIX_INSERT_RETURN_LEFT, 0x10A3},
    {TARGET_GROUP_EXT_IN, 0x1096},
    {TARGET_STEREO_GROUP_EXT_IN_LEFT, 0x1097},
    {TARGET_AUX_EXT_IN, 0x1098},
    {TARGET_STEREO_AUX_EXT_IN_LEFT, 0x1099},
    {TARGET_MAIN_EXT_IN, 0x109A},
    {TARGET_MATRIX_EXT_IN, 0x109B},
    {TARGET_STEREO_MATRIX_EXT_IN_LEFT, 0x109C},
    {TARGET_TALKBACK, 0x10A5},
    {TARGET_FX_UNIT_INPUT, 0x10A4},
    {TARGET_PAFL_INPUT, 0x1156},
    {TARGET_ZAREL_INPUT, 0x1158},
};

constexpr eAudioTargetType INPUT_SOURCE_TARGETS[] = {TARGET_INPUT_SOURCE_A, TARGET_INPUT_SOURCE_B,
                                                     TARGET_INPUT_SOURCE_C, TARGET_INPUT_SOURCE_D};

// Validation runs channels first, so that what they patch is seen by the
// owners after them.
constexpr eAudioPointParent VALIDATION_ORDER[] = {POINT_PARENT_CHANNEL, POINT_PARENT_PAFL, POINT_PARENT_FX_UNIT,
                                                  POINT_PARENT_SOCKET, POINT_PARENT_DYNAMICS_UNIT};

template <typename tItem> void QueueOnce(QList<tItem*>& list, tItem* item)
{
    if (!list.contains(item))
    {
        list.append(item);
    }
}
} // namespace

template <typename tItem> void cAudioSendReceivePointManager::AppendOnce(sChangeList<tItem>& list, tItem* item)
{
    if (!list.mSeen.contains(item))
    {
        list.mSeen.insert(item);
        list.mItems.append(item);
    }
}

template <typename tItem> QList<tItem*> cAudioSendReceivePointManager::Take(sChangeList<tItem>& list)
{
    list.mSeen.clear();
    QList<tItem*> taken;
    taken.swap(list.mItems);
    return taken;
}

cAudioSendReceivePointManager::cAudioSendReceivePointManager(const char* name, QObject* parent)
    : QObject(parent), cNetObject(name, NUMBER_OF_PARAMETERS, true, false)
{
    for (int type = 0; type < NUMBER_OF_SOURCE_TYPES; ++type)
    {
        const int count = NUMBERS_OF_AUDIO_SEND_POINTS[type];
        if (count == 0)
        {
            continue;
        }
        mSendPoints[type] = new cAudioSendPoint*[count];
        for (int i = 0; i < count; ++i)
        {
            mSendPoints[type][i] = new cAudioSendPoint(UBYTE(type), UWORD(i), this);
        }
    }
    for (int type = 0; type < NUMBER_OF_TARGET_TYPES; ++type)
    {
        const int count = NUMBERS_OF_AUDIO_RECEIVE_POINTS[type];
        mReceivePoints[type] = new cAudioReceivePoint*[count];
        for (int i = 0; i < count; ++i)
        {
            mReceivePoints[type][i] = new cAudioReceivePoint(UBYTE(type), UWORD(i), this);
        }
    }
    mNullSendPoint = mSendPoints[SOURCE_MUTED_CHANNEL][0];
    mNullReceivePoint = mReceivePoints[INVALID_TARGET][0];
    for (int type = 0; type < NUMBER_OF_SOURCE_TYPES; ++type)
    {
        for (int i = 0; i < NUMBERS_OF_AUDIO_SEND_POINTS[type]; ++i)
        {
            mSendPoints[type][i]->ValidateList();
        }
    }
    for (int type = 0; type < NUMBER_OF_TARGET_TYPES; ++type)
    {
        for (int i = 0; i < NUMBERS_OF_AUDIO_RECEIVE_POINTS[type]; ++i)
        {
            mReceivePoints[type][i]->SetSendPoint(mNullSendPoint);
        }
    }
}

cAudioSendReceivePointManager::~cAudioSendReceivePointManager()
{
    Unregister();
    for (int type = 0; type < NUMBER_OF_SOURCE_TYPES; ++type)
    {
        for (int i = 0; i < NUMBERS_OF_AUDIO_SEND_POINTS[type]; ++i)
        {
            delete mSendPoints[type][i];
        }
        delete[] mSendPoints[type];
    }
    for (int type = 0; type < NUMBER_OF_TARGET_TYPES; ++type)
    {
        for (int i = 0; i < NUMBERS_OF_AUDIO_RECEIVE_POINTS[type]; ++i)
        {
            delete mReceivePoints[type][i];
        }
        delete[] mReceivePoints[type];
    }
}

int cAudioSendReceivePointManager::ParameterOfTargetType(int type)
{
    if (type == TARGET_INPUT_VIRTUAL_SOURCE)
    {
        return VIRTUAL_PATCH_PARAMETER;
    }
    for (int parameter = 0; parameter < NUMBER_OF_PARAMETERS; ++parameter)
    {
        if (PARAMETER_LINKS[parameter].mTargetType == type)
        {
            return parameter;
        }
    }
    return -1;
}

UWORD cAudioSendReceivePointManager::ChannelMapperMethodOfParameter(int parameter)
{
    return parameter >= 0 && parameter < NUMBER_OF_PARAMETERS ? PARAMETER_LINKS[parameter].mChannelMapperMethod : 0;
}

void cAudioSendReceivePointManager::CreateAssignments()
{
    CreateAssignments(cDiscovery::GetRackPrefix());
}

void cAudioSendReceivePointManager::CreateAssignments(const char* rackPrefix)
{
    QueueAssignments(rackPrefix, false);
}

void cAudioSendReceivePointManager::RemoveAssignments(const char* rackPrefix)
{
    QueueAssignments(rackPrefix, true);
}

void cAudioSendReceivePointManager::QueueAssignments(const char* rackPrefix, bool remove)
{
    sParameterLinkingCommand command;
    std::snprintf(command.mSourcePath, sizeof(command.mSourcePath), "%s%s", rackPrefix, CHANNEL_MAPPER_NAME);
    std::snprintf(command.mDestinationPath, sizeof(command.mDestinationPath), "%s", GetName());
    command.mSync = true;
    command.mRemove = remove;
    // The active sources go last: the channels take them once the tables are in.
    for (int parameter = 0; parameter < NUMBER_OF_PARAMETERS; ++parameter)
    {
        const int index = parameter < ACTIVE_SOURCES_PARAMETER    ? parameter
                          : parameter == NUMBER_OF_PARAMETERS - 1 ? ACTIVE_SOURCES_PARAMETER
                                                                  : parameter + 1;
        command.mSourceParam = PARAMETER_LINKS[index].mChannelMapperMethod;
        command.mDestParam = UWORD(PARAMETER_BASE + index);
        gSystemBuilder->AddLinkCommandToList(command, true);
    }
}

void cAudioSendReceivePointManager::NewMixerConfiguration(const sMixerConfigurationSettings& settings)
{
    mMixerConfiguration = settings;
    for (const eAudioSourceType type : {SOURCE_MAIN_INSERT_SEND, SOURCE_MAIN_OUT, SOURCE_FX_SEND})
    {
        for (int i = 0; i < NUMBERS_OF_AUDIO_SEND_POINTS[type]; ++i)
        {
            mSendPoints[type][i]->SetChannelStripKey();
        }
    }
    for (const eAudioTargetType type : {TARGET_MAIN_INSERT_RETURN, TARGET_MAIN_EXT_IN})
    {
        for (int i = 0; i < NUMBERS_OF_AUDIO_RECEIVE_POINTS[type]; ++i)
        {
            mReceivePoints[type][i]->SetChannelStripKey();
        }
    }
}

void cAudioSendReceivePointManager::NewInputConfiguration(const sInputConfigurationSettings& settings)
{
    mInputConfiguration = settings;
    for (const eAudioSourceType type :
         {SOURCE_INPUT_DIRECT_OUT, SOURCE_INPUT_INSERT_SEND_A, SOURCE_INPUT_INSERT_SEND_B})
    {
        for (int i = 0; i < NUMBERS_OF_AUDIO_SEND_POINTS[type]; ++i)
        {
            mSendPoints[type][i]->UpdateAllDescriptions();
        }
    }
    for (const eAudioTargetType type :
         {TARGET_INPUT_SOURCE_A, TARGET_INPUT_SOURCE_B, TARGET_INPUT_SOURCE_C, TARGET_INPUT_SOURCE_D,
          TARGET_INPUT_INSERT_RETURN_A, TARGET_INPUT_INSERT_RETURN_B})
    {
        for (int i = 0; i < NUMBERS_OF_AUDIO_RECEIVE_POINTS[type]; ++i)
        {
            mReceivePoints[type][i]->UpdateAllDescriptions();
        }
    }
}

void cAudioSendReceivePointManager::SocketProxyManagerReady()
{
    for (int type = 0; type < NUMBER_OF_SOURCE_TYPES; ++type)
    {
        for (int i = 0; i < NUMBERS_OF_AUDIO_SEND_POINTS[type]; ++i)
        {
            mSendPoints[type][i]->UpdateDescription();
        }
    }
    for (int type = 0; type < NUMBER_OF_TARGET_TYPES; ++type)
    {
        for (int i = 0; i < NUMBERS_OF_AUDIO_RECEIVE_POINTS[type]; ++i)
        {
            mReceivePoints[type][i]->UpdateDescription();
        }
    }
}

void cAudioSendReceivePointManager::SetGigaVNXConnection(eGigaVNXConnection connection)
{
    if (connection != mGigaVNXConnection)
    {
        mGigaVNXConnection = connection;
        SocketProxyManagerReady();
    }
}

cAudioSendPoint* cAudioSendReceivePointManager::GetSendPoint(eAudioSourceType type, UWORD number) const
{
    if (ULONG(type) >= ULONG(NUMBER_OF_SOURCE_TYPES))
    {
        TRACE_ERROR("SourceType out of range: %d", int(type));
        return mNullSendPoint;
    }
    if (number >= NUMBERS_OF_AUDIO_SEND_POINTS[type])
    {
        TRACE_ERROR("SourceType out of range: Type %d, Num: %d", int(type), int(number));
        return mNullSendPoint;
    }
    return mSendPoints[type][number];
}

cAudioSendPoint* cAudioSendReceivePointManager::GetSendPoint(sAudioSource source) const
{
    return GetSendPoint(source.mSourceType, source.mSourceNumber);
}

cAudioReceivePoint* cAudioSendReceivePointManager::GetReceivePoint(eAudioTargetType type, UWORD number) const
{
    if (ULONG(type) >= ULONG(NUMBER_OF_TARGET_TYPES))
    {
        TRACE_ERROR("TargetType out of range: %d", int(type));
        return mNullReceivePoint;
    }
    if (number >= NUMBERS_OF_AUDIO_RECEIVE_POINTS[type])
    {
        TRACE_ERROR("TargetNumber out of range: Type %d, Num: %d", int(type), int(number));
        return mNullReceivePoint;
    }
    return mReceivePoints[type][number];
}

cAudioReceivePoint* cAudioSendReceivePointManager::GetReceivePoint(sAudioTarget target) const
{
    return GetReceivePoint(target.mTargetType, target.mTargetNumber);
}

sASRPMTask cAudioSendReceivePointManager::CreateTaskSetTargetToHaveSource(eAudioTargetType targetType,
                                                                          UWORD targetNumber,
                                                                          eAudioSourceType sourceType,
                                                                          UWORD sourceNumber) const
{
    return sASRPMTask{ASRPM_TASK_SET_TARGET_TO_HAVE_SOURCE, GetReceivePoint(targetType, targetNumber),
                      GetSendPoint(sourceType, sourceNumber)};
}

sASRPMTask cAudioSendReceivePointManager::CreateTaskUnassignReceivePoint(eAudioTargetType type, UWORD number) const
{
    return sASRPMTask{ASRPM_TASK_UNASSIGN_RECEIVE_POINT, GetReceivePoint(type, number), nullptr};
}

sASRPMTask cAudioSendReceivePointManager::CreateTaskUnassignSendPoint(eAudioSourceType type, UWORD number) const
{
    return sASRPMTask{ASRPM_TASK_UNASSIGN_SEND_POINT, nullptr, GetSendPoint(type, number)};
}

void cAudioSendReceivePointManager::OpenBracket()
{
    mPointsMutex.lock();
    ++mChangeDepth;
    StartTrackingChangesToParents();
    StartTrackingChangesToReceivePointsForUI();
    StartTrackingChangesToReceivePointsForNetwork();
}

sASRPMChangeEvent cAudioSendReceivePointManager::CloseBracket()
{
    AllowParentsToValidate();
    --mChangeDepth;
    // Only the outermost bracket delivers: inner ones belong to its change.
    const sASRPMChangeEvent event = mChangeDepth == 0 ? SignalChangesToNetwork() : sASRPMChangeEvent();
    mPointsMutex.unlock();
    return event;
}

void cAudioSendReceivePointManager::PerformTasks(QList<sASRPMTask> tasks)
{
    OpenBracket();
    while (!tasks.isEmpty())
    {
        ActionTask(tasks.takeFirst());
    }
    FlushChangesToUI(CloseBracket());
}

void cAudioSendReceivePointManager::PerformTask(sASRPMTask task)
{
    PerformTasks(QList<sASRPMTask>{task});
}

void cAudioSendReceivePointManager::PerformTaskSetTargetToHaveSource(eAudioTargetType targetType, UWORD targetNumber,
                                                                     eAudioSourceType sourceType, UWORD sourceNumber)
{
    PerformTask(CreateTaskSetTargetToHaveSource(targetType, targetNumber, sourceType, sourceNumber));
}

void cAudioSendReceivePointManager::PerformTaskSetTargetToHaveSource(cAudioReceivePoint* receivePoint,
                                                                     cAudioSendPoint* sendPoint)
{
    PerformTask(sASRPMTask{ASRPM_TASK_SET_TARGET_TO_HAVE_SOURCE, receivePoint, sendPoint});
}

void cAudioSendReceivePointManager::PerformTaskUnassignReceivePoint(eAudioTargetType type, UWORD number)
{
    PerformTask(CreateTaskUnassignReceivePoint(type, number));
}

void cAudioSendReceivePointManager::PerformTaskUnassignSendPoint(eAudioSourceType type, UWORD number)
{
    PerformTask(CreateTaskUnassignSendPoint(type, number));
}

void cAudioSendReceivePointManager::PerformInitialSendPointValidation(cAudioSendPointParent* parent)
{
    OpenBracket();
    parent->ValidateSendPointChanges();
    FlushChangesToUI(CloseBracket());
}

void cAudioSendReceivePointManager::PerformInitialReceivePointValidation(cAudioReceivePointParent* parent)
{
    OpenBracket();
    parent->ValidateReceivePointChanges();
    FlushChangesToUI(CloseBracket());
}

void cAudioSendReceivePointManager::ActionTask(const sASRPMTask& task)
{
    switch (task.mTaskKind)
    {
    case ASRPM_TASK_SET_TARGET_TO_HAVE_SOURCE:
        if (task.mReceivePoint != nullptr && task.mSendPoint != nullptr)
        {
            task.mReceivePoint->SetSendPoint(task.mSendPoint);
        }
        break;
    case ASRPM_TASK_UNASSIGN_RECEIVE_POINT:
        if (task.mReceivePoint == nullptr || task.mReceivePoint->GetKey().mTargetType == INVALID_TARGET)
        {
            TRACE_ERROR("Attempt to unassign INVALID_TARGET");
            break;
        }
        task.mReceivePoint->Unassign();
        break;
    case ASRPM_TASK_UNASSIGN_SEND_POINT:
        if (task.mSendPoint == nullptr || task.mSendPoint->GetKey().mSourceType == SOURCE_MUTED_CHANNEL)
        {
            TRACE_ERROR("Attempt to unassign SOURCE_MUTED_CHANNEL");
            break;
        }
        task.mSendPoint->UnassignAll();
        break;
    default:
        break;
    }
}

bool cAudioSendReceivePointManager::ParentAllowedToValidate(eAudioPointParent kind) const
{
    switch (kind)
    {
    case POINT_PARENT_CHANNEL:
    case POINT_PARENT_FX_UNIT:
    case POINT_PARENT_SOCKET:
    case POINT_PARENT_PAFL:
        return true;
    case POINT_PARENT_DYNAMICS_UNIT:
        return !mApplyingRackPatch;
    default:
        return false;
    }
}

template <typename tParent>
void cAudioSendReceivePointManager::ValidateParents(QList<tParent*>& queue, eAudioPointParent kind,
                                                    void (tParent::*validate)())
{
    // A validation may queue further parents, so the queue is scanned afresh
    // after every call.
    for (;;)
    {
        tParent* next = nullptr;
        for (tParent* parent : queue)
        {
            if (KindOf(parent) == kind)
            {
                next = parent;
                break;
            }
        }
        if (next == nullptr)
        {
            return;
        }
        queue.removeOne(next);
        (next->*validate)();
    }
}

void cAudioSendReceivePointManager::ValidateParentsOfKind(eAudioPointParent kind)
{
    ValidateParents(mSendPointParentsToValidate, kind, &cAudioSendPointParent::ValidateSendPointChanges);
    ValidateParents(mReceivePointParentsToValidate, kind, &cAudioReceivePointParent::ValidateReceivePointChanges);
}

void cAudioSendReceivePointManager::AllowParentsToValidate()
{
    for (const eAudioPointParent kind : VALIDATION_ORDER)
    {
        if (ParentAllowedToValidate(kind))
        {
            ValidateParentsOfKind(kind);
        }
    }
}

eAudioPointParent cAudioSendReceivePointManager::KindOf(const cAudioSendPointParent* parent)
{
    return parent->GetSendPointParentKind();
}

eAudioPointParent cAudioSendReceivePointManager::KindOf(const cAudioReceivePointParent* parent)
{
    return parent->GetReceivePointParentKind();
}

void cAudioSendReceivePointManager::ChangedReceivePoint(cAudioReceivePoint* point)
{
    if (mTrackForUI)
    {
        AppendOnce(mReceivePointsChangedForUI, point);
    }
    if (mTrackForNetwork)
    {
        QMutexLocker lock(&mNetworkMutex);
        AppendOnce(mReceivePointsChangedForNetwork, point);
    }
}

void cAudioSendReceivePointManager::ChangedSendPoint(cAudioSendPoint* point)
{
    if (mTrackForUI)
    {
        AppendOnce(mSendPointsChanged, point);
    }
}

void cAudioSendReceivePointManager::ChangedParent(cAudioReceivePointParent* parent)
{
    if (mTrackParents)
    {
        AppendOnce(mReceivePointParentsChanged, parent);
    }
}

void cAudioSendReceivePointManager::ChangedParent(cAudioSendPointParent* parent)
{
    if (mTrackParents)
    {
        AppendOnce(mSendPointParentsChanged, parent);
    }
}

void cAudioSendReceivePointManager::ParentWantsToValidate(cAudioReceivePointParent* parent)
{
    if (ParentAllowedToValidate(parent->GetReceivePointParentKind()))
    {
        QueueOnce(mReceivePointParentsToValidate, parent);
    }
}

void cAudioSendReceivePointManager::ParentWantsToValidate(cAudioSendPointParent* parent)
{
    if (ParentAllowedToValidate(parent->GetSendPointParentKind()))
    {
        QueueOnce(mSendPointParentsToValidate, parent);
    }
}

sASRPMChangeEvent cAudioSendReceivePointManager::CreateASRPMChangeEvent()
{
    sASRPMChangeEvent event;
    event.mReceivePoints = Take(mReceivePointsChangedForUI);
    event.mSendPoints = Take(mSendPointsChanged);
    mTrackForUI = false;
    if (!mTrackParents)
    {
        TRACE_ERROR("Not tracking changes");
    }
    event.mSendPointParents = Take(mSendPointParentsChanged);
    event.mReceivePointParents = Take(mReceivePointParentsChanged);
    mTrackParents = false;
    return event;
}

sASRPMChangeEvent cAudioSendReceivePointManager::SignalChangesToNetwork()
{
    {
        QMutexLocker lock(&mNetworkMutex);
        const QList<cAudioReceivePoint*> changed = Take(mReceivePointsChangedForNetwork);
        for (const cAudioReceivePoint* point : changed)
        {
            mTargetDirty[point->GetKey().mTargetType] = true;
        }
        mAnyTargetDirty = mAnyTargetDirty || !changed.isEmpty();
        mTrackForNetwork = false;
    }
    return CreateASRPMChangeEvent();
}

void cAudioSendReceivePointManager::FlushChangesToUI(sASRPMChangeEvent event)
{
    for (cAudioReceivePoint* point : event.mReceivePoints)
    {
        point->SendPointChangesComplete();
    }
    for (cAudioSendPoint* point : event.mSendPoints)
    {
        point->ReceivePointChangesComplete();
    }
    for (cAudioSendPointParent* parent : event.mSendPointParents)
    {
        parent->SendPointUpdated();
    }
    for (cAudioReceivePointParent* parent : event.mReceivePointParents)
    {
        parent->ReceivePointUpdated();
    }
}

void cAudioSendReceivePointManager::DeliverToOwnThread(const sASRPMChangeEvent& event)
{
    if (QThread::currentThread() == thread())
    {
        FlushChangesToUI(event);
        return;
    }
    {
        QMutexLocker lock(&mQueuedEventsMutex);
        mQueuedEvents.append(event);
    }
    // One call per event, so events reach the owners in arrival order.
    QMetaObject::invokeMethod(this, "DeliverQueuedEvent", Qt::QueuedConnection);
}

void cAudioSendReceivePointManager::DeliverQueuedEvent()
{
    sASRPMChangeEvent event;
    {
        QMutexLocker lock(&mQueuedEventsMutex);
        if (mQueuedEvents.isEmpty())
        {
            return;
        }
        event = mQueuedEvents.takeFirst();
    }
    FlushChangesToUI(event);
}

void cAudioSendReceivePointManager::EntrypointMessage(cTVNetMessage& message)
{
    const int parameter = int(message.mMethod) - PARAMETER_BASE;
    if (!IsParameterIndex(parameter))
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (parameter == ACTIVE_SOURCES_PARAMETER)
    {
        ActiveInputChannelSources(message);
    }
    else if (parameter == VIRTUAL_PATCH_PARAMETER)
    {
        NewVirtualAudioPatch(message);
    }
    else
    {
        NewAudioPatch(message, PARAMETER_LINKS[parameter].mTargetType);
    }
}

void cAudioSendReceivePointManager::ApplyRackPatch(cTVNetMessage& message, int targetType, int entries)
{
    if (message.GetLength() < entries * ENTRY_LENGTH)
    {
        TRACE_ERROR("Short patch table for target type %d: %d bytes", targetType, int(message.GetLength()));
        return;
    }
    mPointsMutex.lock();
    ++mChangeDepth;
    mApplyingRackPatch = true;
    StartTrackingChangesToParents();
    StartTrackingChangesToReceivePointsForUI();
    for (int i = 0; i < entries; ++i)
    {
        const sAudioSource source(eAudioSourceType(message.GetDataBufferUBYTE(i * ENTRY_LENGTH)),
                                  message.GetDataBufferUWORD(i * ENTRY_LENGTH + 1));
        mReceivePoints[targetType][i]->SetSendPoint(GetSendPoint(source));
    }
    InformOtherObjects(message);
    // What the owners change in answer goes back to the rack; the table itself does not.
    StartTrackingChangesToReceivePointsForNetwork();
    AllowParentsToValidate();
    --mChangeDepth;
    const sASRPMChangeEvent event = mChangeDepth == 0 ? SignalChangesToNetwork() : sASRPMChangeEvent();
    mApplyingRackPatch = false;
    mPointsMutex.unlock();
    DeliverToOwnThread(event);
}

void cAudioSendReceivePointManager::NewAudioPatch(cTVNetMessage& message, int targetType)
{
    ApplyRackPatch(message, targetType, NUMBERS_OF_AUDIO_RECEIVE_POINTS[targetType]);
}

void cAudioSendReceivePointManager::NewVirtualAudioPatch(cTVNetMessage& message)
{
    if (message.GetLength() < VIRTUAL_PATCH_LENGTH)
    {
        TRACE_ERROR("Short virtual patch: %d bytes", int(message.GetLength()));
        return;
    }
    ApplyRackPatch(message, TARGET_INPUT_VIRTUAL_SOURCE, NUMBER_OF_INPUTS);
}

void cAudioSendReceivePointManager::ActiveInputChannelSources(cTVNetMessage& message)
{
    if (message.GetLength() < ACTIVE_SOURCES_LENGTH)
    {
        TRACE_ERROR("Short active input sources: %d bytes", int(message.GetLength()));
        return;
    }
    {
        QMutexLocker lock(&mPointsMutex);
        for (int input = 0; input < NUMBER_OF_INPUTS; ++input)
        {
            const UBYTE active = message.GetDataBufferUBYTE(input);
            if (active > ACTIVE_INPUT_SOURCE_D)
            {
                continue;
            }
            // Switching off leaves the channel on source A.
            const int selected = active == ACTIVE_INPUT_SOURCE_OFF ? 0 : active - 1;
            for (int source = 0; source < 4; ++source)
            {
                mReceivePoints[INPUT_SOURCE_TARGETS[source]][input]->SetAssignmentActive(source == selected);
            }
        }
        InformOtherObjects(message);
    }
    if (QThread::currentThread() == thread())
    {
        ClearAllAssignmentUpdated();
    }
    else
    {
        QMetaObject::invokeMethod(this, "ClearAllAssignmentUpdated", Qt::QueuedConnection);
    }
}

void cAudioSendReceivePointManager::ClearAllAssignmentUpdated()
{
    QList<cAudioReceivePoint*> changed;
    {
        QMutexLocker lock(&mPointsMutex);
        for (const eAudioTargetType type : INPUT_SOURCE_TARGETS)
        {
            for (int input = 0; input < NUMBER_OF_INPUTS; ++input)
            {
                if (mReceivePoints[type][input]->TakeAssignmentUpdated())
                {
                    changed.append(mReceivePoints[type][input]);
                }
            }
        }
    }
    for (cAudioReceivePoint* point : changed)
    {
        point->SignalAssignmentChange();
    }
}

void cAudioSendReceivePointManager::ActionTick()
{
    if (!mNetworkMutex.tryLock())
    {
        return;
    }
    if (mAnyTargetDirty && mPointsMutex.tryLock())
    {
        mAnyTargetDirty = false;
        for (int type = 0; type < NUMBER_OF_TARGET_TYPES; ++type)
        {
            if (!mTargetDirty[type])
            {
                continue;
            }
            mTargetDirty[type] = false;
            if (type == TARGET_INPUT_VIRTUAL_SOURCE)
            {
                SendVirtualPatch();
            }
            else
            {
                SendTable(type);
            }
        }
        mPointsMutex.unlock();
    }
    mNetworkMutex.unlock();
}

void cAudioSendReceivePointManager::Send(int parameter, UWORD length)
{
    mOutgoingMessage.mConnectionId = BROADCAST;
    mOutgoingMessage.mDestination = BROADCAST;
    mOutgoingMessage.mSource = mHandle;
    mOutgoingMessage.mMethod = UWORD(PARAMETER_BASE + parameter);
    mOutgoingMessage.SetLength(length);
    InformOtherObjects(mOutgoingMessage);
}

void cAudioSendReceivePointManager::WriteEntry(int entry, sAudioSource source)
{
    mOutgoingMessage.SetDataBufferUBYTE(UBYTE(source.mSourceType), entry * ENTRY_LENGTH);
    mOutgoingMessage.SetDataBufferUWORD(source.mSourceNumber, entry * ENTRY_LENGTH + 1);
}

void cAudioSendReceivePointManager::SendTable(int targetType)
{
    const int parameter = ParameterOfTargetType(targetType);
    if (parameter < 0)
    {
        return;
    }
    const int count = NUMBERS_OF_AUDIO_RECEIVE_POINTS[targetType];
    mOutgoingMessage.SetLength(UWORD(count * ENTRY_LENGTH));
    for (int i = 0; i < count; ++i)
    {
        WriteEntry(i, mReceivePoints[targetType][i]->GetSendPoint()->GetKey());
    }
    Send(parameter, UWORD(count * ENTRY_LENGTH));
}

void cAudioSendReceivePointManager::SendVirtualPatch()
{
    mOutgoingMessage.SetLength(VIRTUAL_PATCH_LENGTH);
    sAudioSource recordFeeds[NUMBER_OF_INPUTS];
    for (int input = 0; input < NUMBER_OF_INPUTS; ++input)
    {
        const sAudioSource source = mReceivePoints[TARGET_INPUT_VIRTUAL_SOURCE][input]->GetSendPoint()->GetKey();
        WriteEntry(input, source);
        // The highest input wins a recording output that several inputs share.
        if (source.mSourceType == SOURCE_VIRTUAL_SOUND_CHECK && source.mSourceNumber < NUMBER_OF_INPUTS)
        {
            recordFeeds[source.mSourceNumber] = sAudioSource(SOURCE_INPUT_CHANNEL, UWORD(input));
        }
    }
    for (int output = 0; output < NUMBER_OF_INPUTS; ++output)
    {
        WriteEntry(NUMBER_OF_INPUTS + output, recordFeeds[output]);
    }
    Send(VIRTUAL_PATCH_PARAMETER, VIRTUAL_PATCH_LENGTH);
}

void cAudioSendReceivePointManager::PrintAllPoints() const
{
    TRACE_ERROR("PrintAllPoints() -- SendPoints:");
    for (int type = 0; type < NUMBER_OF_SOURCE_TYPES; ++type)
    {
        TRACE_ERROR("Number of Send Points: %d", int(NUMBERS_OF_AUDIO_SEND_POINTS[type]));
        for (int i = 0; i < NUMBERS_OF_AUDIO_SEND_POINTS[type]; ++i)
        {
            const cAudioSendPoint* point = mSendPoints[type][i];
            TRACE_ERROR("SendPoint %d, Desc: %s", i + 1, point->GetDescription().toLocal8Bit().constData());
            point->PrintReceivePoints();
        }
    }
    TRACE_ERROR("PrintAllPoints() -- ReceivePoints:");
    for (int type = 0; type < NUMBER_OF_TARGET_TYPES; ++type)
    {
        TRACE_ERROR("Number of Receive Points: %d", int(NUMBERS_OF_AUDIO_RECEIVE_POINTS[type]));
        for (int i = 0; i < NUMBERS_OF_AUDIO_RECEIVE_POINTS[type]; ++i)
        {
            const cAudioReceivePoint* point = mReceivePoints[type][i];
            TRACE_ERROR("ReceivePoint %d, Desc: %s", i + 1, point->GetDescription().toLocal8Bit().constData());
            point->PrintSendPoint();
        }
    }
}
