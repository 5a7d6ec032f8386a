#pragma once

#include "QZTCommon/ChannelStripKey.h"
#include "QZTCommon/MixerConfigurationSettings.h"

#include <QObject>
#include <QString>

class cChannel;
class cChannelManager;

// Stands for one strip slot rather than a channel object: after each mixer
// configuration change it follows whichever channel now carries its strip
// key, so views built on proxies keep their rows while channels move.
class cChannelProxy : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name NOTIFY nameChanged)

public:
    cChannelProxy(sChannelStripKey key, cChannelManager* channelManager, const sMixerConfigurationSettings& mixer,
                  QObject* parent = nullptr);

    sChannelStripKey GetChannelStripKey() const { return mKey; }
    cChannel* GetChannel() const { return mChannel; }
    QString name() const;
    bool IsValid() const;
    bool IsLeftHandSide() const;
    bool IsStereo() const;
    cChannel* GetPairedChannel() const;
    UBYTE GetMixOutputNumber() const;
    bool IsConsistent() const;
    QString GetConsistentUniqueName() const;

public slots:
    void MixerConfigChanged(sMixerConfigurationSettings MixerConfig);

signals:
    void nameChanged(QString Name);
    void ReceivePointUpdated();
    void HasPreampChanged();

private:
    void Attach(cChannel* channel, bool attach);

    const sChannelStripKey mKey;
    cChannelManager* const mChannelManager;
    cChannel* mChannel = nullptr;
};
