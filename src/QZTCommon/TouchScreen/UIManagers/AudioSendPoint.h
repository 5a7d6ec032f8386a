#pragma once

#include "QZTCommon/AudioSource.h"
#include "QZTCommon/ChannelStripKey.h"
#include "QZTCommon/TouchScreen/UIManagers/AudioPointBase.h"
#include "QZTCommon/TouchScreen/UIManagers/AudioTarget.h"

#include <QList>
#include <QMutex>
#include <QString>

class cAudioReceivePoint;
class cAudioSendPointParent;
class cAudioSendReceivePointManager;

// One place audio can come from. Feeds any number of receive points; its
// receive list holds the manager's null receive point while it feeds none,
// so it is never empty. The list is read from any thread under its mutex.
class cAudioSendPoint : public cAudioPointBase
{
    Q_OBJECT

public:
    cAudioSendPoint(unsigned char sourceType, UWORD number, cAudioSendReceivePointManager* manager);

    // Only cAudioReceivePoint::SetSendPoint calls these.
    void AddReceivePoint(cAudioReceivePoint* receivePoint);
    void RemoveReceivePoint(cAudioReceivePoint* receivePoint);

    cAudioReceivePoint* GetFirstReceivePoint() const;
    QList<cAudioReceivePoint*> GetReceivePoints() const;
    QString GetConcatenatedReceivePointDescriptions() const;
    QString GetReceivePointsParentBasedName() const;

    void ReceivePointChangesComplete();
    void ValidateList();
    void UnassignAll();

    void SetParent(cAudioSendPointParent* parent, bool validateParent);
    eAudioPointParent GetParentType() const;
    bool IsUpdated(cAudioSendPointParent* parent);
    bool Equals(const cAudioSendPoint* other) const { return other != nullptr && other->mKey == mKey; }
    bool IsStereoRightHandSide() const;

    void PrintReceivePoints() const;
    ~cAudioSendPoint() override;

    sAudioSource GetKey() const { return mKey; }
    cAudioSendPointParent* GetParent() const { return mParent; }
    QString GetParentName() const;

    Q_INVOKABLE void ReceivePointDescriptionChanged();

signals:
    void ParentBasedNameChanged(cAudioSendPoint* AudioSendPoint);
    void ConcatenatedReceivePointDescriptionsChanged(QString Descriptions, cAudioSendPoint* AudioSendPoint);
    void ReceivePointHasChanged(cAudioSendPoint* AudioSendPoint);

protected:
    sChannelStripKey StripKeyInConfiguration() const override;
    QString Describe(cAudioPointDescriptions::eText text) const override;
    void EmitParentBasedNameChanged() override { emit ParentBasedNameChanged(this); }

private:
    void ReportChange();

    const sAudioSource mKey;
    cAudioSendPointParent* mParent = nullptr;
    bool mUpdated = false;
    QList<cAudioReceivePoint*> mReceivePoints;
    mutable QMutex mListMutex;
};
