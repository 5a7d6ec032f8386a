#include "QZTCommon/TouchScreen/UIManagers/AudioReceivePoint.h"

#include "QZTCommon/TouchScreen/UIManagers/AudioPointDescriptions.h"
#include "QZTCommon/TouchScreen/UIManagers/AudioPointStripKeys.h"
#include "QZTCommon/TouchScreen/UIManagers/AudioReceivePointParent.h"
#include "QZTCommon/TouchScreen/UIManagers/AudioSendPoint.h"
#include "QZTCommon/TouchScreen/UIManagers/AudioSendPointParent.h"
#include "QZTCommon/TouchScreen/UIManagers/AudioSendReceivePointManager.h"
#include "TVNet/Core/Trace.h"

#include <QCoreApplication>

namespace
{
// Rank of each target type within a receive list, lower first: dynamics
// units, FX units, input sources, input inserts, the mix returns and inputs,
// then outputs; everything else last.
constexpr int LAST_RANK = 41;
constexpr int TARGET_RANKS[cAudioSendReceivePointManager::NUMBER_OF_TARGET_TYPES] = {
    LAST_RANK, 25, 26, 26, 26, 26, 26, 26, 2,  LAST_RANK, 3,  3,  10, 5,  8,  9,         12, 15, 16, 18, 20,
    23,        24, 4,  6,  7,  11, 13, 14, 17, 19,        21, 22, 1,  27, 28, LAST_RANK, 0,  2,  2,  2};
} // namespace

cAudioReceivePoint::cAudioReceivePoint(unsigned char targetType, UWORD number, cAudioSendReceivePointManager* manager)
    : cAudioPointBase(manager), mKey(eAudioTargetType(targetType), number)
{
    InitialiseTexts();
}

sChannelStripKey cAudioReceivePoint::StripKeyInConfiguration() const
{
    return cAudioPointStripKeys::ForTarget(mKey, mManager->GetMixerConfiguration());
}

QString cAudioReceivePoint::Describe(cAudioPointDescriptions::eText text) const
{
    return cAudioPointDescriptions::Describe(*this, text);
}

QString cAudioReceivePoint::GetParentName() const
{
    return mParent != nullptr ? mParent->GetPointParentName() : QString();
}

QString cAudioReceivePoint::GetSendPointsParentBasedName() const
{
    if (mSendPoint == nullptr)
    {
        return QCoreApplication::translate("cAudioReceivePoint", "No SendPoint set for %1").arg(GetDescription());
    }
    return GetSendPoint()->GetParentBasedName();
}

int cAudioReceivePoint::TargetTypeRank(ULONG type)
{
    return type < ULONG(cAudioSendReceivePointManager::NUMBER_OF_TARGET_TYPES) ? TARGET_RANKS[type] : LAST_RANK;
}

bool cAudioReceivePoint::AudioTargetCompare(const cAudioReceivePoint* first, const cAudioReceivePoint* second)
{
    const sAudioTarget a = first->GetKey();
    const sAudioTarget b = second->GetKey();
    if (a.mTargetType == b.mTargetType)
    {
        return a.mTargetNumber < b.mTargetNumber;
    }
    return TargetTypeRank(a.mTargetType) < TargetTypeRank(b.mTargetType);
}

void cAudioReceivePoint::SetSendPoint(cAudioSendPoint* sendPoint)
{
    cAudioSendPoint* const previous = mSendPoint;
    if (sendPoint == nullptr || sendPoint->Equals(previous))
    {
        return;
    }
    if (previous != nullptr)
    {
        previous->RemoveReceivePoint(this);
        disconnect(previous, &cAudioSendPoint::ParentBasedNameChanged, this,
                   &cAudioReceivePoint::UpdateSendPointsParentBasedName);
    }
    mSendPoint = sendPoint;
    sendPoint->AddReceivePoint(this);
    connect(sendPoint, &cAudioSendPoint::ParentBasedNameChanged, this,
            &cAudioReceivePoint::UpdateSendPointsParentBasedName);

    mManager->ChangedReceivePoint(this);
    if (mParent != nullptr)
    {
        mManager->ChangedParent(mParent);
        if (mValidateParent)
        {
            mManager->ParentWantsToValidate(mParent);
        }
    }
}

void cAudioReceivePoint::Unassign()
{
    SetSendPoint(mManager->GetNullSendPoint());
}

void cAudioReceivePoint::SetParent(cAudioReceivePointParent* parent, bool validateParent)
{
    mParent = parent;
    mValidateParent = validateParent;
}

eAudioPointParent cAudioReceivePoint::GetParentType() const
{
    return mParent != nullptr ? mParent->GetReceivePointParentKind() : POINT_PARENT_NONE;
}

bool cAudioReceivePoint::IsUpdated(cAudioReceivePointParent* parent)
{
    const bool updated = mUpdated;
    if (parent != nullptr && parent == mParent)
    {
        mUpdated = false;
    }
    return updated;
}

cAudioReceivePoint::~cAudioReceivePoint() = default;

void cAudioReceivePoint::SendPointChangesComplete()
{
    mUpdated = true;
    if (mSendPoint != nullptr)
    {
        emit SendPointsParentBasedNameChanged(this);
    }
    emit SendPointHasChanged(this);
}

void cAudioReceivePoint::SetAssignmentActive(bool active)
{
    if (active != mAssignmentActive)
    {
        mAssignmentActive = active;
        mAssignmentUpdated = true;
    }
}

void cAudioReceivePoint::ClearAssignmentUpdated()
{
    if (TakeAssignmentUpdated())
    {
        SignalAssignmentChange();
    }
}

bool cAudioReceivePoint::TakeAssignmentUpdated()
{
    const bool updated = mAssignmentUpdated;
    mAssignmentUpdated = false;
    return updated;
}

void cAudioReceivePoint::SignalAssignmentChange()
{
    if (mSendPoint != nullptr)
    {
        emit GetSendPoint()->ReceivePointHasChanged(GetSendPoint());
    }
    emit SendPointHasChanged(this);
    if (mSendPoint != nullptr && GetSendPoint()->GetParent() != nullptr)
    {
        GetSendPoint()->GetParent()->SendPointUpdated();
    }
    if (mParent != nullptr)
    {
        mParent->ReceivePointUpdated();
    }
}

void cAudioReceivePoint::UpdateSendPointsParentBasedName(cAudioSendPoint* AudioSendPoint)
{
    if (AudioSendPoint == mSendPoint)
    {
        emit SendPointsParentBasedNameChanged(this);
    }
}

void cAudioReceivePoint::PrintSendPoint() const
{
    if (mSendPoint != nullptr)
    {
        TRACE_ERROR("-- SendPoint, Type: %d,  Num: %d,  Desc: %s", int(GetSendPoint()->GetKey().mSourceType),
                    int(GetSendPoint()->GetKey().mSourceNumber),
                    GetSendPoint()->GetDescription().toLocal8Bit().constData());
    }
}
