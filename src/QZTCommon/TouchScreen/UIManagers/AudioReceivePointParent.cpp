#include "QZTCommon/TouchScreen/UIManagers/AudioReceivePointParent.h"

#include "QZTCommon/TouchScreen/UIManagers/AudioReceivePoint.h"
#include "QZTCommon/TouchScreen/UIManagers/AudioSendReceivePointManager.h"
#include "TVNet/Core/Trace.h"

cAudioReceivePointParent::~cAudioReceivePointParent()
{
    cAudioReceivePointParent::ReleaseAllReceivePoints();
}

cAudioReceivePoint* cAudioReceivePointParent::ClaimChildTarget(eAudioTargetType type, UWORD number,
                                                               cAudioSendReceivePointManager* manager,
                                                               bool validateParent)
{
    cAudioReceivePoint* point = manager->GetReceivePoint(type, number);
    if (point->GetParent() != nullptr)
    {
        TRACE_ERROR("Parent already set");
    }
    point->SetParent(this, validateParent);
    if (mKind == POINT_PARENT_SOCKET)
    {
        // A socket's name is the point's parent-based name.
        point->UpdateParentBasedName();
    }
    mReceivePoints.append(point);
    return point;
}

void cAudioReceivePointParent::ReleaseAllReceivePoints()
{
    while (!mReceivePoints.isEmpty())
    {
        cAudioReceivePoint* point = mReceivePoints.takeFirst();
        // A point claimed again by another parent is that parent's now.
        if (point->GetParent() == this)
        {
            point->SetParent(nullptr, false);
        }
    }
}

QList<sASRPMTask> cAudioReceivePointParent::CreateUnassignInsertReturnTasks() const
{
    return {};
}

QList<sASRPMTask> cAudioReceivePointParent::CreateUnassignReceivePointTasks() const
{
    QList<sASRPMTask> tasks;
    for (cAudioReceivePoint* point : mReceivePoints)
    {
        tasks.append(sASRPMTask{ASRPM_TASK_UNASSIGN_RECEIVE_POINT, point, nullptr});
    }
    return tasks;
}

void cAudioReceivePointParent::PrintReceivePoints() const
{
    TRACE_ERROR("Number of Receive Points: %d", int(mReceivePoints.size()));
    int index = 1;
    for (const cAudioReceivePoint* point : mReceivePoints)
    {
        TRACE_ERROR("ReceivePoint %d, Desc: %s", index++, point->GetDescription().toLocal8Bit().constData());
        point->PrintSendPoint();
    }
}
