#include "QZTCommon/TouchScreen/UIManagers/PAFLObject.h"

#include "QZTCommon/QZTDefines.h"
#include "QZTCommon/TouchScreen/UIManagers/AudioReceivePoint.h"
#include "QZTCommon/TouchScreen/UIManagers/AudioSendPoint.h"
#include "QZTCommon/TouchScreen/UIManagers/AudioSendReceivePointManager.h"
#include "TVNet/Core/Trace.h"

#include <QCoreApplication>

cPAFLObject::cPAFLObject(QObject* parent, UBYTE number, cAudioSendReceivePointManager* points,
                         const sMixerConfigurationSettings& mixer)
    : QObject(parent), cAudioReceivePointParent(POINT_PARENT_PAFL), cAudioSendPointParent(POINT_PARENT_PAFL),
      mNumber(number), mPointManager(points)
{
    if (number < NUMBER_WITH_EXTERNAL_INPUT)
    {
        ClaimChildTarget(TARGET_PAFL_INPUT, number, points, true);
        points->PerformInitialReceivePointValidation(this);
    }
    ClaimChildSource(SOURCE_PAFL_OUT, number, points, true);
    points->PerformInitialSendPointValidation(this);
    const int bus = number / 2 + 1;
    mName = QCoreApplication::translate("cPAFLObject", "PAFL %1").arg(bus);
    mShortName = QString::number(bus);
    mColour = CHANNEL_COLOURS[1];
    AssignIsValid(mixer);
}

cPAFLObject::~cPAFLObject()
{
    ReleaseAllSendPoints();
    ReleaseAllReceivePoints();
}

void cPAFLObject::AssignIsValid(const sMixerConfigurationSettings& mixer)
{
    mValid = mNumber < 2 * mixer.mNumberOfPAFL;
    emit IsValidChanged(mValid);
}

cAudioSendPoint* cPAFLObject::GetExtInputSendPoint() const
{
    for (cAudioReceivePoint* point : GetReceivePoints())
    {
        if (point->GetKey().mTargetType == TARGET_PAFL_INPUT)
        {
            return point->GetSendPoint();
        }
    }
    TRACE_ERROR("no input source found");
    return mPointManager->GetNullSendPoint();
}

bool cPAFLObject::HasExtInputAssigned() const
{
    return GetExtInputSendPoint() != mPointManager->GetNullSendPoint();
}

QList<cAudioReceivePoint*> cPAFLObject::GetOutputReceivePoints() const
{
    QList<cAudioReceivePoint*> points;
    for (cAudioSendPoint* point : GetSendPoints())
    {
        if (point->GetKey().mSourceType == SOURCE_PAFL_OUT)
        {
            points += point->GetReceivePoints();
        }
    }
    return points;
}

bool cPAFLObject::IsAssignedToOutput() const
{
    const QList<cAudioReceivePoint*> points = GetOutputReceivePoints();
    return !points.isEmpty() && points.first() != mPointManager->GetNullReceivePoint();
}

void cPAFLObject::ReceivePointUpdated()
{
    emit ReceivePointUpdated(this);
    emit HasExtInputAssignedChanged(HasExtInputAssigned());
}

void cPAFLObject::SendPointUpdated()
{
    emit SendPointUpdated(this);
    emit IsAssignedToOutputChanged(IsAssignedToOutput());
}

// A PAFL bus accepts every patch of its input and output.
QList<sASRPMTask> cPAFLObject::PAFLInputValidation() const
{
    return {};
}

QList<sASRPMTask> cPAFLObject::PAFLOutputValidation() const
{
    return {};
}

void cPAFLObject::ValidateReceivePointChanges()
{
    const QList<sASRPMTask> tasks = PAFLInputValidation();
    if (!tasks.isEmpty())
    {
        mPointManager->PerformTasks(tasks);
    }
}

void cPAFLObject::ValidateSendPointChanges()
{
    const QList<sASRPMTask> tasks = PAFLOutputValidation();
    if (!tasks.isEmpty())
    {
        mPointManager->PerformTasks(tasks);
    }
}
