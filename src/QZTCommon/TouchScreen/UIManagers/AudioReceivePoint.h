#pragma once

#include <atomic>

#include "QZTCommon/ChannelStripKey.h"
#include "QZTCommon/TouchScreen/UIManagers/AudioPointBase.h"
#include "QZTCommon/TouchScreen/UIManagers/AudioTarget.h"

#include <QString>

class cAudioReceivePointParent;
class cAudioSendPoint;
class cAudioSendReceivePointManager;

// One place audio can be patched to. Always fed by exactly one send point: the
// manager's null send point when unpatched. Patched only inside the manager's
// change brackets.
class cAudioReceivePoint : public cAudioPointBase
{
    Q_OBJECT

public:
    cAudioReceivePoint(unsigned char targetType, UWORD number, cAudioSendReceivePointManager* manager);

    void SetSendPoint(cAudioSendPoint* sendPoint);
    void Unassign();

    void SetParent(cAudioReceivePointParent* parent, bool validateParent);
    eAudioPointParent GetParentType() const;
    // Reads the updated flag; only the point's own parent clears it.
    bool IsUpdated(cAudioReceivePointParent* parent);
    bool Equals(const cAudioReceivePoint* other) const { return other != nullptr && other->mKey == mKey; }
    static bool AudioTargetCompare(const cAudioReceivePoint* first, const cAudioReceivePoint* second);
    // The sort rank of a target type within a send point's receive list.
    static int TargetTypeRank(ULONG type);

    ~cAudioReceivePoint() override;

    void SendPointChangesComplete();
    void SetAssignmentActive(bool active);
    // Signals once when the assignment-active flag changed since the last call.
    void ClearAssignmentUpdated();
    // The two halves of ClearAssignmentUpdated, so the manager can read the
    // flags under its mutex and signal outside it.
    bool TakeAssignmentUpdated();
    void SignalAssignmentChange();
    void PrintSendPoint() const;

    sAudioTarget GetKey() const { return mKey; }
    cAudioSendPoint* GetSendPoint() const { return mSendPoint.load(); }
    cAudioReceivePointParent* GetParent() const { return mParent; }
    QString GetParentName() const;
    QString GetSendPointsParentBasedName() const;
    bool IsAssignmentActive() const { return mAssignmentActive; }

    Q_INVOKABLE void UpdateSendPointsParentBasedName(cAudioSendPoint* AudioSendPoint);

signals:
    void ParentBasedNameChanged(cAudioReceivePoint* cAudioReceivePoint);
    void SendPointsParentBasedNameChanged(cAudioReceivePoint* cAudioReceivePoint);
    void SendPointHasChanged(cAudioReceivePoint* AudioReceivePoint);

protected:
    sChannelStripKey StripKeyInConfiguration() const override;
    QString Describe(cAudioPointDescriptions::eText text) const override;
    void EmitParentBasedNameChanged() override { emit ParentBasedNameChanged(this); }

private:
    const sAudioTarget mKey;
    // Written on the dispatcher thread as a rack patch arrives, under the
    // manager's lock, and read by the user interface as it shows the change.
    std::atomic<cAudioSendPoint*> mSendPoint{nullptr};
    cAudioReceivePointParent* mParent = nullptr;
    bool mUpdated = false;
    bool mAssignmentActive = true;
    bool mAssignmentUpdated = true;
};
