#include "QZTCommon/TouchScreen/Dynamics/DynamicsUnitClient.h"

#include "QZTCommon/TouchScreen/UIManagers/AudioReceivePoint.h"
#include "QZTCommon/TouchScreen/UIManagers/AudioSendPoint.h"
#include "QZTCommon/TouchScreen/UIManagers/AudioSendReceivePointManager.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/Trace.h"

namespace
{
constexpr UWORD TYPE_METHOD = PARAMETER_BASE + 1;
constexpr UWORD INSERT_BYPASS_METHOD = PARAMETER_BASE + 3;
constexpr UWORD STATUS_WARNING_METHOD = PARAMETER_BASE + 5;

bool IsInsertReturn(int type)
{
    return type == TARGET_INPUT_INSERT_RETURN_A || type == TARGET_INPUT_INSERT_RETURN_B ||
           (type >= TARGET_GROUP_INSERT_RETURN && type <= TARGET_STEREO_MATRIX_INSERT_RETURN_RIGHT);
}

// A source and the first target of a unit, as plain numbers.
struct sPatch
{
    int mSourceType;
    int mSourceNumber;
    int mTargetType;
    int mTargetNumber;
};
} // namespace

cDynamicsUnitClient::cDynamicsUnitClient(UBYTE unit, const char* name, cAudioSendReceivePointManager* points)
    : cNetObject(name, NUMBER_OF_PARAMETERS), cAudioReceivePointParent(POINT_PARENT_DYNAMICS_UNIT),
      cAudioSendPointParent(POINT_PARENT_DYNAMICS_UNIT), mUnit(unit), mPointManager(points)
{
    ClaimParentage();
}

cDynamicsUnitClient::~cDynamicsUnitClient()
{
    ReleaseAllSendPoints();
    ReleaseAllReceivePoints();
    Unregister();
}

void cDynamicsUnitClient::ClaimParentage()
{
    ReleaseAllReceivePoints();
    ReleaseAllSendPoints();
    ClaimChildTarget(TARGET_ZAREL_INPUT, mUnit, mPointManager, true);
    ClaimChildSource(SOURCE_DYNAMICS_OUT, mUnit, mPointManager, true);
}

cAudioReceivePoint* cDynamicsUnitClient::GetFirstAudioReceivePoint() const
{
    const QList<cAudioReceivePoint*>& points = GetReceivePoints();
    return points.isEmpty() ? mPointManager->GetNullReceivePoint() : points.first();
}

cAudioSendPoint* cDynamicsUnitClient::GetAudioSendPoint() const
{
    const QList<cAudioSendPoint*>& points = GetSendPoints();
    return points.isEmpty() ? mPointManager->GetNullSendPoint() : points.first();
}

cAudioSendPoint* cDynamicsUnitClient::GetSendPointForFirstAudioReceivePoint() const
{
    return GetFirstAudioReceivePoint()->GetSendPoint();
}

cAudioReceivePoint* cDynamicsUnitClient::GetReceivePointForAudioSendPoint() const
{
    return GetAudioSendPoint()->GetFirstReceivePoint();
}

void cDynamicsUnitClient::ResetUnit()
{
    cSyscallLocker lock;
    cTVNetMessage message(0);
    message.mConnectionId = 0xFFFF;
    message.mDestination = 0xFFFF;
    message.mSource = mHandle;
    message.mMethod = RESET_METHOD;
    InformOtherObjects(message);
}

QList<sASRPMTask> cDynamicsUnitClient::CreateFullyUnassignTasks() const
{
    return CreateUnassignReceivePointTasks() + CreateUnassignSendPointTasks();
}

QList<sASRPMTask> cDynamicsUnitClient::CreateUnassignInsertReturnTasks() const
{
    QList<sASRPMTask> tasks;
    for (cAudioSendPoint* output : GetSendPoints())
    {
        for (cAudioReceivePoint* fed : output->GetReceivePoints())
        {
            if (IsInsertReturn(int(fed->GetKey().mTargetType)))
            {
                tasks.append(sASRPMTask{ASRPM_TASK_UNASSIGN_RECEIVE_POINT, fed, nullptr});
            }
        }
    }
    return tasks;
}

void cDynamicsUnitClient::FullyUnassign()
{
    mPointManager->PerformTasks(CreateFullyUnassignTasks());
}

void cDynamicsUnitClient::EntrypointMessage(cTVNetMessage& message)
{
    switch (message.mMethod)
    {
    case TYPE_METHOD:
    case INSERT_BYPASS_METHOD:
        if (message.GetLength() < 1)
        {
            TRACE_ERROR("Short dynamics unit message: method 0x%04X", int(message.mMethod));
            return;
        }
        if (message.mMethod == TYPE_METHOD && message.GetDataBufferUBYTE(0) != mDynamicsType)
        {
            mDynamicsType = message.GetDataBufferUBYTE(0);
            emit DynamicsTypeChanged();
        }
        else if (message.mMethod == INSERT_BYPASS_METHOD)
        {
            mInsertIn = message.GetDataBufferUBYTE(0) == 0;
            emit InsertIn(mInsertIn);
        }
        InformOtherObjects(message);
        break;
    case STATUS_WARNING_METHOD:
        emit SetStatusWarning();
        break;
    default:
        cNetObject::EntrypointMessage(message);
        break;
    }
}

void cDynamicsUnitClient::ReceivePointUpdated()
{
    emit InputPatchChanged(this);
}

bool cDynamicsUnitClient::IsInputPairStereo(int inputNumber) const
{
    return mPointManager->GetInputConfiguration().mIPStereoConfigurationData.IsStereo(UBYTE(inputNumber / 2));
}

bool cDynamicsUnitClient::IsMainStereo(int mainNumber, bool* left) const
{
    const sMixerConfigurationSettings& mixer = mPointManager->GetMixerConfiguration();
    const UBYTE bus = mixer.GetBusNumberForMix(MAIN_CHANNEL, UBYTE(mainNumber));
    if (left != nullptr)
    {
        *left = mixer.IsMixChannelStereoLHS(bus);
    }
    return mixer.IsMixChannelStereo(bus);
}

namespace
{
sPatch PatchOf(const cDynamicsUnitClient& unit)
{
    const sAudioSource source = unit.GetSendPointForFirstAudioReceivePoint()->GetKey();
    const sAudioTarget target = unit.GetReceivePointForAudioSendPoint()->GetKey();
    return {int(source.mSourceType), source.mSourceNumber, int(target.mTargetType), target.mTargetNumber};
}
} // namespace

cDynamicsUnitClient::eUse cDynamicsUnitClient::Use(const cDynamicsUnitClient& unit) const
{
    const sPatch p = PatchOf(unit);
    const bool sameNumber = p.mTargetNumber == p.mSourceNumber;
    const bool evenSource = p.mSourceNumber % 2 == 0;
    const auto stereoBus = [&](int leftTarget) -> eUse
    {
        const bool fits = p.mTargetType == leftTarget + (evenSource ? 0 : 1) && p.mTargetNumber == p.mSourceNumber / 2;
        return !fits ? USE_NONE : (evenSource ? USE_STEREO_LEFT : USE_STEREO_RIGHT);
    };
    switch (p.mSourceType)
    {
    case SOURCE_INPUT_INSERT_SEND_A:
    case SOURCE_INPUT_INSERT_SEND_B:
    {
        const int target =
            p.mSourceType == SOURCE_INPUT_INSERT_SEND_A ? TARGET_INPUT_INSERT_RETURN_A : TARGET_INPUT_INSERT_RETURN_B;
        if (p.mTargetType != target || !sameNumber)
        {
            return USE_NONE;
        }
        if (!IsInputPairStereo(p.mSourceNumber))
        {
            return USE_MONO;
        }
        return evenSource ? USE_STEREO_LEFT : USE_STEREO_RIGHT;
    }
    case SOURCE_MUTED_CHANNEL:
        return p.mTargetType == INVALID_TARGET ? USE_MONO : USE_NONE;
    case SOURCE_MONO_GROUP_INSERT_SEND:
        return p.mTargetType == TARGET_GROUP_INSERT_RETURN && sameNumber ? USE_MONO : USE_NONE;
    case SOURCE_MONO_AUX_INSERT_SEND:
        return p.mTargetType == TARGET_AUX_INSERT_RETURN && sameNumber ? USE_MONO : USE_NONE;
    case SOURCE_MONO_MATRIX_INSERT_SEND:
        return p.mTargetType == TARGET_MATRIX_INSERT_RETURN && sameNumber ? USE_MONO : USE_NONE;
    case SOURCE_MAIN_INSERT_SEND:
    {
        if (p.mTargetType != TARGET_MAIN_INSERT_RETURN || !sameNumber)
        {
            return USE_NONE;
        }
        bool left = true;
        if (!IsMainStereo(p.mSourceNumber, &left))
        {
            return USE_MONO;
        }
        return left ? USE_STEREO_LEFT : USE_STEREO_RIGHT;
    }
    case SOURCE_STEREO_GROUP_INSERT_SEND:
        return stereoBus(TARGET_STEREO_GROUP_INSERT_RETURN_LEFT);
    case SOURCE_STEREO_AUX_INSERT_SEND:
        return stereoBus(TARGET_STEREO_AUX_INSERT_RETURN_LEFT);
    case SOURCE_STEREO_MATRIX_INSERT_SEND:
        return stereoBus(TARGET_STEREO_MATRIX_INSERT_RETURN_LEFT);
    default:
        return USE_NONE;
    }
}

bool cDynamicsUnitClient::PairServesStereo() const
{
    const sPatch p = PatchOf(*mPairedUnit);
    switch (p.mSourceType)
    {
    case SOURCE_STEREO_GROUP_INSERT_SEND:
    case SOURCE_STEREO_AUX_INSERT_SEND:
    case SOURCE_STEREO_MATRIX_INSERT_SEND:
        return true;
    case SOURCE_INPUT_INSERT_SEND_A:
    case SOURCE_INPUT_INSERT_SEND_B:
        return IsInputPairStereo(p.mSourceNumber);
    case SOURCE_MAIN_INSERT_SEND:
        return IsMainStereo(p.mSourceNumber, nullptr);
    default:
        return false;
    }
}

bool cDynamicsUnitClient::StereoHolds(bool left) const
{
    const sPatch own = PatchOf(*this);
    const sPatch pair = PatchOf(*mPairedUnit);
    // The left side is on the even unit, fed by the lower number.
    const int step = left ? 1 : -1;
    if ((mUnit % 2 == 0) != left || pair.mSourceType != own.mSourceType ||
        pair.mSourceNumber != own.mSourceNumber + step)
    {
        return false;
    }
    switch (own.mTargetType)
    {
    case TARGET_INPUT_INSERT_RETURN_A:
    case TARGET_INPUT_INSERT_RETURN_B:
    case TARGET_MAIN_INSERT_RETURN:
        return pair.mTargetType == own.mTargetType && pair.mTargetNumber == own.mTargetNumber + step;
    default:
        // Stereo bus returns have a type per side and one number.
        return pair.mTargetType == own.mTargetType + step && pair.mTargetNumber == own.mTargetNumber;
    }
}

void cDynamicsUnitClient::ValidateAllChanges()
{
    QList<sASRPMTask> tasks;
    switch (Use(*this))
    {
    case USE_NONE:
        tasks = CreateFullyUnassignTasks();
        break;
    case USE_MONO:
        if (mPairedUnit != nullptr && PairServesStereo())
        {
            tasks = mPairedUnit->CreateFullyUnassignTasks();
        }
        break;
    case USE_STEREO_LEFT:
    case USE_STEREO_RIGHT:
        if (mPairedUnit == nullptr || !StereoHolds(Use(*this) == USE_STEREO_LEFT))
        {
            tasks = CreateFullyUnassignTasks();
        }
        break;
    }
    if (!tasks.isEmpty())
    {
        mPointManager->PerformTasks(tasks);
    }
}
