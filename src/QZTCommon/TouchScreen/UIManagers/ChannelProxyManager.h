#pragma once

#include "QZTCommon/ChannelStripKey.h"
#include "QZTCommon/MixerConfigurationSettings.h"

#include <memory>
#include <vector>

class cChannelManager;
class cChannelProxyList;

// Owns one proxy list per strip type that the lists and grids show.
class cChannelProxyManager
{
public:
    cChannelProxyManager(cChannelManager* channelManager, const sMixerConfigurationSettings& mixer);
    ~cChannelProxyManager();

    void NewMixerConfiguration(const sMixerConfigurationSettings& mixer);
    const cChannelProxyList& GetProxies(eChannelStripType type) const { return GetProxiesInternal(type); }
    const cChannelProxyList& GetProxiesInternal(eChannelStripType type) const;

private:
    std::vector<std::unique_ptr<cChannelProxyList>> mLists;
    std::unique_ptr<cChannelProxyList> mFallback;
};
