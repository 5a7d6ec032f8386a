#include "QZTCommon/TouchScreen/UIManagers/AudioSendPoint.h"

#include "QZTCommon/TouchScreen/UIManagers/AudioPointDescriptions.h"
#include "QZTCommon/TouchScreen/UIManagers/AudioPointStripKeys.h"
#include "QZTCommon/TouchScreen/UIManagers/AudioReceivePoint.h"
#include "QZTCommon/TouchScreen/UIManagers/AudioSendPointParent.h"
#include "QZTCommon/TouchScreen/UIManagers/AudioSendReceivePointManager.h"
#include "TVNet/Core/Trace.h"

#include <QCoreApplication>
#include <QMutexLocker>
#include <algorithm>

cAudioSendPoint::cAudioSendPoint(unsigned char sourceType, UWORD number, cAudioSendReceivePointManager* manager)
    : cAudioPointBase(manager), mKey(eAudioSourceType(sourceType), number)
{
    InitialiseTexts();
}

sChannelStripKey cAudioSendPoint::StripKeyInConfiguration() const
{
    return cAudioPointStripKeys::ForSource(mKey, mManager->GetMixerConfiguration());
}

QString cAudioSendPoint::Describe(cAudioPointDescriptions::eText text) const
{
    return cAudioPointDescriptions::Describe(*this, text);
}

QString cAudioSendPoint::GetParentName() const
{
    return mParent != nullptr ? mParent->GetPointParentName() : QString();
}

void cAudioSendPoint::AddReceivePoint(cAudioReceivePoint* receivePoint)
{
    {
        QMutexLocker lock(&mListMutex);
        mReceivePoints.removeOne(mManager->GetNullReceivePoint());
        mReceivePoints.append(receivePoint);
    }
    connect(receivePoint, &cAudioReceivePoint::DescriptionChanged, this,
            &cAudioSendPoint::ReceivePointDescriptionChanged);
    ReportChange();
}

void cAudioSendPoint::RemoveReceivePoint(cAudioReceivePoint* receivePoint)
{
    bool removed = false;
    {
        QMutexLocker lock(&mListMutex);
        if (!mReceivePoints.isEmpty())
        {
            removed = mReceivePoints.removeOne(receivePoint);
        }
        if (mReceivePoints.isEmpty())
        {
            mReceivePoints.append(mManager->GetNullReceivePoint());
        }
    }
    if (removed)
    {
        disconnect(receivePoint, &cAudioReceivePoint::DescriptionChanged, this,
                   &cAudioSendPoint::ReceivePointDescriptionChanged);
    }
    ReportChange();
}

void cAudioSendPoint::ReportChange()
{
    mManager->ChangedSendPoint(this);
    if (mParent != nullptr)
    {
        mManager->ChangedParent(mParent);
        if (mValidateParent)
        {
            mManager->ParentWantsToValidate(mParent);
        }
    }
}

cAudioReceivePoint* cAudioSendPoint::GetFirstReceivePoint() const
{
    QMutexLocker lock(&mListMutex);
    return mReceivePoints.isEmpty() ? mManager->GetNullReceivePoint() : mReceivePoints.first();
}

QList<cAudioReceivePoint*> cAudioSendPoint::GetReceivePoints() const
{
    QMutexLocker lock(&mListMutex);
    return mReceivePoints;
}

QString cAudioSendPoint::GetConcatenatedReceivePointDescriptions() const
{
    if (mKey.mSourceType == SOURCE_MUTED_CHANNEL)
    {
        return QCoreApplication::translate("cAudioSendPoint", "Muted");
    }
    const QList<cAudioReceivePoint*> points = GetReceivePoints();
    if (points.isEmpty())
    {
        return QCoreApplication::translate("cAudioSendPoint", "No Receive points set for %1").arg(GetDescription());
    }
    QStringList descriptions;
    for (const cAudioReceivePoint* point : points)
    {
        descriptions.append(point->GetDescription());
    }
    return descriptions.join(
        QCoreApplication::translate("cAudioSendPoint", ";  ", "Separator for multiple send points"));
}

QString cAudioSendPoint::GetReceivePointsParentBasedName() const
{
    const cAudioReceivePoint* first = nullptr;
    {
        QMutexLocker lock(&mListMutex);
        first = mReceivePoints.isEmpty() ? nullptr : mReceivePoints.first();
    }
    if (first == nullptr)
    {
        return QCoreApplication::translate("cAudioSendPoint", "No Receive points set for %1").arg(GetDescription());
    }
    return first->GetParentBasedName();
}

void cAudioSendPoint::ReceivePointChangesComplete()
{
    {
        QMutexLocker lock(&mListMutex);
        std::sort(mReceivePoints.begin(), mReceivePoints.end(), &cAudioReceivePoint::AudioTargetCompare);
    }
    mUpdated = true;
    emit ConcatenatedReceivePointDescriptionsChanged(GetConcatenatedReceivePointDescriptions(), this);
    emit ReceivePointHasChanged(this);
}

void cAudioSendPoint::ValidateList()
{
    QMutexLocker lock(&mListMutex);
    if (mReceivePoints.isEmpty())
    {
        mReceivePoints.append(mManager->GetNullReceivePoint());
    }
}

void cAudioSendPoint::UnassignAll()
{
    const QList<cAudioReceivePoint*> points = GetReceivePoints();
    if (points.contains(mManager->GetNullReceivePoint()))
    {
        return;
    }
    for (cAudioReceivePoint* point : points)
    {
        point->Unassign();
    }
}

void cAudioSendPoint::SetParent(cAudioSendPointParent* parent, bool validateParent)
{
    mParent = parent;
    mValidateParent = validateParent;
}

eAudioPointParent cAudioSendPoint::GetParentType() const
{
    return mParent != nullptr ? mParent->GetSendPointParentKind() : POINT_PARENT_NONE;
}

bool cAudioSendPoint::IsUpdated(cAudioSendPointParent* parent)
{
    const bool updated = mUpdated;
    if (parent != nullptr && parent == mParent)
    {
        mUpdated = false;
    }
    return updated;
}

bool cAudioSendPoint::IsStereoRightHandSide() const
{
    const bool odd = (mKey.mSourceNumber & 1) != 0;
    switch (mKey.mSourceType)
    {
    case SOURCE_INPUT_DIRECT_OUT:
    case SOURCE_INPUT_INSERT_SEND_A:
    case SOURCE_INPUT_INSERT_SEND_B:
        return odd && mManager->GetInputConfiguration().mIPStereoConfigurationData.IsStereo(
                          GetChannelStripKey().mChannelStripTypeNumber / 2);
    case SOURCE_MAIN_OUT:
    case SOURCE_MAIN_INSERT_SEND:
    {
        const sMixerConfigurationSettings& mixer = mManager->GetMixerConfiguration();
        const UBYTE mix = mixer.GetNumberOfMixChannel(GetChannelStripKey());
        return odd && mix != 255 && mixer.IsMixChannelStereo(mix);
    }
    case SOURCE_FX_SEND:
        return odd && GetChannelStripKey().mChannelStripType == STEREO_FX_SEND_CHANNEL;
    case SOURCE_STEREO_GROUP_OUT:
    case SOURCE_STEREO_AUX_OUT:
    case SOURCE_STEREO_MATRIX_OUT:
    case SOURCE_STEREO_GROUP_INSERT_SEND:
    case SOURCE_STEREO_AUX_INSERT_SEND:
    case SOURCE_STEREO_MATRIX_INSERT_SEND:
    case SOURCE_IEM:
        return odd;
    default:
        return false;
    }
}

void cAudioSendPoint::PrintReceivePoints() const
{
    const QList<cAudioReceivePoint*> points = GetReceivePoints();
    TRACE_ERROR("-- Number of Receive Points: %d", int(points.size()));
    int index = 1;
    for (const cAudioReceivePoint* point : points)
    {
        TRACE_ERROR("-- ReceivePoint %d, Type: %d,  Num: %d,  Desc: %s", index++, int(point->GetKey().mTargetType),
                    int(point->GetKey().mTargetNumber), point->GetDescription().toLocal8Bit().constData());
    }
}

cAudioSendPoint::~cAudioSendPoint() = default;

void cAudioSendPoint::ReceivePointDescriptionChanged()
{
    emit ConcatenatedReceivePointDescriptionsChanged(GetConcatenatedReceivePointDescriptions(), this);
}
