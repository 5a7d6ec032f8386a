#pragma once

#include "QZTCommon/AudioSource.h"
#include "QZTCommon/ChannelStripKey.h"
#include "QZTCommon/TouchScreen/UIManagers/AudioTarget.h"

#include "QZTCommon/TouchScreen/UIManagers/NameChangeListener.h"
#include <QList>
#include <QMutex>

#include <QObject>
#include <QString>

class cAudioReceivePoint;
class cAudioSendPointParent;
class cAudioSendReceivePointManager;

// One place audio can come from. Feeds any number of receive points; its
// receive list holds the manager's null receive point while it feeds none,
// so it is never empty. The list is read from any thread under its mutex.
class cAudioSendPoint : public QObject, public cNameChangeListener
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

    void SetChannelStripKey();
    void NameChanged(sChannelStripKey key, QString name) override;
    void UpdateDescription() { emit RequestUpdateDescription(); }
    void UpdateParentBasedName() { emit RequestUpdateParentBasedName(); }
    void UpdateAllDescriptions();

    sAudioSource GetKey() const { return mKey; }
    cAudioSendPointParent* GetParent() const { return mParent; }
    bool GetValidateParent() const { return mValidateParent; }
    sChannelStripKey GetChannelStripKey() const { return mChannelStripKey; }
    const QString& GetDescription() const { return mDescription; }
    const QString& GetShortDescription() const { return mShortDescription; }
    const QString& GetParentBasedName() const { return mParentBasedName; }
    QString GetParentName() const;
    cAudioSendReceivePointManager* GetManager() const { return mManager; }

    Q_INVOKABLE void ReceivePointDescriptionChanged();
    Q_INVOKABLE void PrivateUpdateDescription();
    Q_INVOKABLE void PrivateUpdateParentBasedName();

signals:
    void RequestUpdateDescription();
    void RequestUpdateParentBasedName();
    void DescriptionChanged(QString Description);
    void ShortDescriptionChanged(QString Description);
    void ParentBasedNameChanged(cAudioSendPoint* AudioSendPoint);
    void ConcatenatedReceivePointDescriptionsChanged(QString Descriptions, cAudioSendPoint* AudioSendPoint);
    void ReceivePointHasChanged(cAudioSendPoint* AudioSendPoint);

private:
    void ReportChange();

    const sAudioSource mKey;
    cAudioSendReceivePointManager* const mManager;
    cAudioSendPointParent* mParent = nullptr;
    bool mValidateParent = false;
    bool mUpdated = false;
    void ListenToName(sChannelStripKey key);

    sChannelStripKey mChannelStripKey;
    // The name and colour manager this point listens to, so it can stop.
    QString mDescription;
    QString mShortDescription;
    QString mParentBasedName;
    QList<cAudioReceivePoint*> mReceivePoints;
    mutable QMutex mListMutex;
};
