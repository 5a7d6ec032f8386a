#pragma once

#include <QObject>
#include <QString>

class cDiscoveryObjectBase;

// The network settings of one discovered unit, for the network forms.
// Not finished: it only knows its unit; reading and writing the settings
// through the discovery object and following address changes come later.
class cUINetworkSettingsManager : public QObject
{
    Q_OBJECT

public:
    // The discovery object is not owned and must outlive the manager.
    cUINetworkSettingsManager(cDiscoveryObjectBase* Discovery, bool MixRack, QObject* parent = nullptr);

    cDiscoveryObjectBase* GetDiscoveryObject() const { return mDiscovery; }
    bool IsMixRack() const { return mMixRack; }

signals:
    void IPAddressChanged(QString Address);

private:
    cDiscoveryObjectBase* mDiscovery;
    bool mMixRack;
};
