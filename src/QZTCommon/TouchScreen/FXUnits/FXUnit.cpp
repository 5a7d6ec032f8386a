#include "QZTCommon/TouchScreen/FXUnits/FXUnit.h"

#include "QZTCommon/QZTDefines.h"
#include "QZTCommon/TouchScreen/UIManagers/AudioReceivePoint.h"
#include "QZTCommon/TouchScreen/UIManagers/AudioSendPoint.h"
#include "QZTCommon/TouchScreen/UIManagers/AudioSendReceivePointManager.h"
#include "TVNet/Core/Trace.h"

int cFXUnit::GetFXClassTypeIndex(const QString& fxClass)
{
    const int count = int(sizeof(FX_CLASS_TYPES) / sizeof(FX_CLASS_TYPES[0]));
    for (int index = 0; index < count; ++index)
    {
        if (FX_CLASS_TYPES[index] == fxClass)
        {
            return index;
        }
    }
    return -1;
}

cFXUnit::cFXUnit(UBYTE Unit, QObject* parent)
    : QObject(parent), cAudioReceivePointParent(POINT_PARENT_FX_UNIT), cAudioSendPointParent(POINT_PARENT_FX_UNIT),
      mUnit(Unit)
{
}

cFXUnit::~cFXUnit()
{
    ReleaseAudioParentage();
}

void cFXUnit::ClaimAudioParentage(cAudioSendReceivePointManager* points)
{
    ReleaseAudioParentage();
    mPointManager = points;
    if (points == nullptr)
    {
        return;
    }
    for (int i = 0; i < NUMBER_OF_INPUTS; ++i)
    {
        ClaimChildTarget(TARGET_FX_UNIT_INPUT, UWORD(2 * mUnit + i), points, true);
    }
    for (int i = 0; i < NUMBER_OF_INPUTS; ++i)
    {
        ClaimChildSource(SOURCE_FX_OUT, UWORD(2 * mUnit + i), points, true);
    }
    points->PerformInitialReceivePointValidation(this);
    points->PerformInitialSendPointValidation(this);
}

void cFXUnit::ReleaseAudioParentage()
{
    ReleaseAllSendPoints();
    ReleaseAllReceivePoints();
    mPointManager = nullptr;
}

cAudioReceivePoint* cFXUnit::GetAudioReceivePoint(UBYTE input) const
{
    const QList<cAudioReceivePoint*>& points = GetReceivePoints();
    if (input < points.size())
    {
        return points[input];
    }
    return mPointManager != nullptr ? mPointManager->GetNullReceivePoint() : nullptr;
}

cAudioSendPoint* cFXUnit::GetAudioSendPoint(UBYTE output) const
{
    const QList<cAudioSendPoint*>& points = GetSendPoints();
    if (output < points.size())
    {
        return points[output];
    }
    return mPointManager != nullptr ? mPointManager->GetNullSendPoint() : nullptr;
}

QList<sASRPMTask> cFXUnit::CreateUnassignInsertReturnTasks() const
{
    QList<sASRPMTask> tasks;
    for (cAudioSendPoint* output : GetSendPoints())
    {
        for (cAudioReceivePoint* fed : output->GetReceivePoints())
        {
            if (fed != mPointManager->GetNullReceivePoint())
            {
                tasks.append(sASRPMTask{ASRPM_TASK_UNASSIGN_RECEIVE_POINT, fed, nullptr});
            }
        }
    }
    return tasks;
}

void cFXUnit::ReceivePointUpdated()
{
    emit ReceivePointUpdated(this);
}

void cFXUnit::SendPointUpdated()
{
    emit SendPointUpdated(this);
}

void cFXUnit::SetFXSendShort(bool Short)
{
    if (Short != mFXSendShort)
    {
        mFXSendShort = Short;
        emit FXSendIsShort(Short);
    }
}

void cFXUnit::SetFXReturnShort(bool Short)
{
    if (Short != mFXReturnShort)
    {
        mFXReturnShort = Short;
        emit FXReturnIsShort(Short);
    }
}
