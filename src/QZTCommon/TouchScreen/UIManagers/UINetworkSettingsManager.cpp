#include "QZTCommon/TouchScreen/UIManagers/UINetworkSettingsManager.h"

cUINetworkSettingsManager::cUINetworkSettingsManager(cDiscoveryObjectBase* Discovery, bool MixRack, QObject* parent)
    : QObject(parent), mDiscovery(Discovery), mMixRack(MixRack)
{
}
