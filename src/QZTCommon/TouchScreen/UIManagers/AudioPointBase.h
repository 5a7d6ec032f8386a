#pragma once

#include "QZTCommon/ChannelStripKey.h"
#include "QZTCommon/TouchScreen/UIManagers/AudioPointDescriptions.h"
#include "QZTCommon/TouchScreen/UIManagers/NameChangeListener.h"

#include <QObject>
#include <QString>

class cAudioSendReceivePointManager;

// What send and receive points share: the strip whose name their texts carry
// and the three texts, rebuilt on the points' thread when that name or the
// mixer configuration changes.
class cAudioPointBase : public QObject, public cNameChangeListener
{
    Q_OBJECT

public:
    ~cAudioPointBase() override;

    void SetChannelStripKey();
    void NameChanged(sChannelStripKey key, QString name) override;
    void UpdateDescription() { emit RequestUpdateDescription(); }
    void UpdateParentBasedName() { emit RequestUpdateParentBasedName(); }
    void UpdateAllDescriptions();

    bool GetValidateParent() const { return mValidateParent; }
    sChannelStripKey GetChannelStripKey() const { return mChannelStripKey; }
    const QString& GetDescription() const { return mDescription; }
    const QString& GetShortDescription() const { return mShortDescription; }
    const QString& GetParentBasedName() const { return mParentBasedName; }
    cAudioSendReceivePointManager* GetManager() const { return mManager; }

    Q_INVOKABLE void PrivateUpdateDescription();
    Q_INVOKABLE void PrivateUpdateParentBasedName();

signals:
    void RequestUpdateDescription();
    void RequestUpdateParentBasedName();
    void DescriptionChanged(QString Description);
    void ShortDescriptionChanged(QString Description);

protected:
    explicit cAudioPointBase(cAudioSendReceivePointManager* manager);

    // For each point's constructor, once its key is set.
    void InitialiseTexts();
    // The strip of the point's key in the current mixer configuration.
    virtual sChannelStripKey StripKeyInConfiguration() const = 0;
    virtual QString Describe(cAudioPointDescriptions::eText text) const = 0;
    // Tells of the new parent based name with the point's own type.
    virtual void EmitParentBasedNameChanged() = 0;

    cAudioSendReceivePointManager* const mManager;
    bool mValidateParent = false;

private:
    void ListenToName(sChannelStripKey key);

    sChannelStripKey mChannelStripKey;
    QString mDescription;
    QString mShortDescription;
    QString mParentBasedName;
};
