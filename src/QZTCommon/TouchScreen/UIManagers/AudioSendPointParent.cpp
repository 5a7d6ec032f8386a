#include "QZTCommon/TouchScreen/UIManagers/AudioSendPointParent.h"

#include "QZTCommon/TouchScreen/UIManagers/AudioReceivePoint.h"
#include "QZTCommon/TouchScreen/UIManagers/AudioSendPoint.h"
#include "QZTCommon/TouchScreen/UIManagers/AudioSendReceivePointManager.h"
#include "TVNet/Core/Trace.h"

cAudioSendPointParent::~cAudioSendPointParent()
{
    cAudioSendPointParent::ReleaseAllSendPoints();
}

cAudioSendPoint* cAudioSendPointParent::ClaimChildSource(eAudioSourceType type, UWORD number,
                                                         cAudioSendReceivePointManager* manager, bool validateParent)
{
    cAudioSendPoint* point = manager->GetSendPoint(type, number);
    if (point->GetParent() != nullptr)
    {
        TRACE_ERROR("Parent already set");
    }
    point->SetParent(this, validateParent);
    if (mKind == POINT_PARENT_SOCKET)
    {
        point->UpdateParentBasedName();
    }
    mSendPoints.append(point);
    return point;
}

void cAudioSendPointParent::ReleaseAllSendPoints()
{
    while (!mSendPoints.isEmpty())
    {
        cAudioSendPoint* point = mSendPoints.takeFirst();
        if (point->GetParent() == this)
        {
            point->SetParent(nullptr, false);
        }
    }
}

QList<sASRPMTask> cAudioSendPointParent::CreateUnassignSendPointTasks() const
{
    QList<sASRPMTask> tasks;
    for (cAudioSendPoint* point : mSendPoints)
    {
        tasks.append(sASRPMTask{ASRPM_TASK_UNASSIGN_SEND_POINT, nullptr, point});
    }
    return tasks;
}

void cAudioSendPointParent::PrintSendPoints() const
{
    TRACE_ERROR("Number of Send Points: %d", int(mSendPoints.size()));
    int index = 1;
    for (const cAudioSendPoint* point : mSendPoints)
    {
        TRACE_ERROR("SendPoint %d, Desc: %s", index++, point->GetDescription().toLocal8Bit().constData());
        point->PrintReceivePoints();
    }
}
