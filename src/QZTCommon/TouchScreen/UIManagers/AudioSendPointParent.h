#pragma once

#include "QZTCommon/AudioSource.h"
#include "QZTCommon/TouchScreen/UIManagers/AudioTarget.h"

#include <QList>
#include <QString>

class cAudioSendPoint;
class cAudioSendReceivePointManager;
struct sASRPMTask;

// Mix-in of every object that owns send points; see cAudioReceivePointParent.
class cAudioSendPointParent
{
public:
    explicit cAudioSendPointParent(eAudioPointParent kind) : mKind(kind) {}
    virtual ~cAudioSendPointParent();

    virtual void SendPointUpdated() = 0;
    virtual cAudioSendPoint* ClaimChildSource(eAudioSourceType type, UWORD number,
                                              cAudioSendReceivePointManager* manager, bool validateParent);
    virtual void ReleaseAllSendPoints();
    virtual void ValidateSendPointChanges() {}

    // The owner's own name where its points are named after it (sockets).
    virtual QString GetPointParentName() const { return QString(); }

    QList<sASRPMTask> CreateUnassignSendPointTasks() const;
    void PrintSendPoints() const;

    eAudioPointParent GetSendPointParentKind() const { return mKind; }
    const QList<cAudioSendPoint*>& GetSendPoints() const { return mSendPoints; }

private:
    const eAudioPointParent mKind;
    QList<cAudioSendPoint*> mSendPoints;
};
