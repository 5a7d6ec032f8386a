#pragma once

#include "QZTCommon/TouchScreen/UIManagers/AudioTarget.h"

#include <QList>
#include <QString>

class cAudioReceivePoint;
class cAudioSendReceivePointManager;
struct sASRPMTask;

// Mix-in of every object that owns receive points (channels, FX units,
// sockets, PAFL buses, dynamics units). The manager calls ReceivePointUpdated
// after a change of a claimed point, and ValidateReceivePointChanges when a
// point claimed for validation changed.
class cAudioReceivePointParent
{
public:
    explicit cAudioReceivePointParent(eAudioPointParent kind) : mKind(kind) {}
    virtual ~cAudioReceivePointParent();

    virtual void ReceivePointUpdated() = 0;
    virtual cAudioReceivePoint* ClaimChildTarget(eAudioTargetType type, UWORD number,
                                                 cAudioSendReceivePointManager* manager, bool validateParent);
    virtual void ReleaseAllReceivePoints();
    virtual void ValidateReceivePointChanges() {}

    // The owner's own name where its points are named after it (sockets).
    virtual QString GetPointParentName() const { return QString(); }

    QList<sASRPMTask> CreateUnassignReceivePointTasks() const;
    // An insert's send target owned here leaves the insert it served before:
    // the tasks that take its owner's return from there. None unless the
    // owner is an FX or dynamics unit.
    virtual QList<sASRPMTask> CreateUnassignInsertReturnTasks() const;
    void PrintReceivePoints() const;

    eAudioPointParent GetReceivePointParentKind() const { return mKind; }
    const QList<cAudioReceivePoint*>& GetReceivePoints() const { return mReceivePoints; }

private:
    const eAudioPointParent mKind;
    QList<cAudioReceivePoint*> mReceivePoints;
};
