#pragma once

#include "QZTCommon/ChannelStripKey.h"
#include "QZTCommon/MixerConfigurationSettings.h"

#include <vector>

class cChannelManager;
class cChannelProxy;

// The proxies of one strip type, slot i holding strip number i; grows and
// shrinks with the configuration, keeping the proxies that stay.
class cChannelProxyList
{
public:
    cChannelProxyList(eChannelStripType type, int capacity, cChannelManager* channelManager,
                      const sMixerConfigurationSettings& mixer);
    ~cChannelProxyList();
    cChannelProxyList(const cChannelProxyList&) = delete;
    cChannelProxyList& operator=(const cChannelProxyList&) = delete;

    void MixerConfigChanged(const sMixerConfigurationSettings& mixer);

    eChannelStripType GetChannelStripType() const { return mType; }
    int GetCapacity() const { return mCapacity; }
    int GetCount() const { return mCount; }
    cChannelProxy* const* constBegin() const { return mProxies.data(); }
    cChannelProxy* const* constEnd() const { return mProxies.data() + mCount; }

private:
    int TargetCount(const sMixerConfigurationSettings& mixer) const;

    const eChannelStripType mType;
    const int mCapacity;
    cChannelManager* const mChannelManager;
    int mCount = 0;
    std::vector<cChannelProxy*> mProxies;
};
