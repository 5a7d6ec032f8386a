#include "QZTCommon/TouchScreen/UIManagers/ChannelProxyManager.h"

#include "QZTCommon/TouchScreen/UIManagers/ChannelProxyList.h"

namespace
{
struct sListShape
{
    eChannelStripType mType;
    int mCapacity;
};

constexpr sListShape LISTS[] = {
    {INPUT_CHANNEL, 128},   {FX_RETURN_CHANNEL, 32},   {MONO_GROUP_CHANNEL, 64},    {STEREO_GROUP_CHANNEL, 64},
    {MONO_AUX_CHANNEL, 64}, {STEREO_AUX_CHANNEL, 64},  {MONO_FX_SEND_CHANNEL, 16},  {STEREO_FX_SEND_CHANNEL, 32},
    {MAIN_CHANNEL, 6},      {MONO_MATRIX_CHANNEL, 64}, {STEREO_MATRIX_CHANNEL, 64}, {DCA_CHANNEL, 24},
    {MIDI_CHANNEL, 32},
};
} // namespace

cChannelProxyManager::cChannelProxyManager(cChannelManager* channelManager, const sMixerConfigurationSettings& mixer)
{
    for (const sListShape& shape : LISTS)
    {
        mLists.push_back(std::make_unique<cChannelProxyList>(shape.mType, shape.mCapacity, channelManager, mixer));
    }
    mFallback = std::make_unique<cChannelProxyList>(eChannelStripType(9), 0, channelManager, mixer);
}

cChannelProxyManager::~cChannelProxyManager() = default;

void cChannelProxyManager::NewMixerConfiguration(const sMixerConfigurationSettings& mixer)
{
    for (const auto& list : mLists)
    {
        list->MixerConfigChanged(mixer);
    }
}

const cChannelProxyList& cChannelProxyManager::GetProxiesInternal(eChannelStripType type) const
{
    for (const auto& list : mLists)
    {
        if (list->GetChannelStripType() == type)
        {
            return *list;
        }
    }
    return *mFallback;
}
