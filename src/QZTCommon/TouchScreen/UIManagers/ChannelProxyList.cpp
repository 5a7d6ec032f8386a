#include "QZTCommon/TouchScreen/UIManagers/ChannelProxyList.h"

#include "QZTCommon/TouchScreen/UIManagers/ChannelProxy.h"
#include "TVNet/Core/Trace.h"

#include <QCoreApplication>

namespace
{
constexpr int INPUT_PROXIES = 128;
constexpr int FX_RETURN_PROXIES = 16;
constexpr int DCA_PROXIES = 24;
constexpr int MIDI_PROXIES = 32;
} // namespace

cChannelProxyList::cChannelProxyList(eChannelStripType type, int capacity, cChannelManager* channelManager,
                                     const sMixerConfigurationSettings& mixer)
    : mType(type), mCapacity(capacity), mChannelManager(channelManager), mProxies(size_t(capacity), nullptr)
{
    MixerConfigChanged(mixer);
}

cChannelProxyList::~cChannelProxyList()
{
    for (int i = 0; i < mCount; ++i)
    {
        delete mProxies[size_t(i)];
    }
}

int cChannelProxyList::TargetCount(const sMixerConfigurationSettings& mixer) const
{
    // The fallback list of strip types that have none stays as it is.
    if (mCapacity == 0)
    {
        return mCount;
    }
    int count = mCount;
    switch (mType)
    {
    case INPUT_CHANNEL:
        count = INPUT_PROXIES;
        break;
    case FX_RETURN_CHANNEL:
        count = FX_RETURN_PROXIES;
        break;
    case DCA_CHANNEL:
        count = DCA_PROXIES;
        break;
    case MIDI_CHANNEL:
        count = MIDI_PROXIES;
        break;
    default:
        count = mixer.GetNumberOfChannels(mType);
        break;
    }
    // The count comes from the rack's configuration; the slots are fixed.
    if (count > mCapacity)
    {
        TRACE_ERROR("Channel proxy count %d for strip type %d is beyond the %d slots", count, int(mType), mCapacity);
        count = mCapacity;
    }
    return count;
}

void cChannelProxyList::MixerConfigChanged(const sMixerConfigurationSettings& mixer)
{
    const int count = TargetCount(mixer);
    for (int i = 0; i < std::min(count, mCount); ++i)
    {
        mProxies[size_t(i)]->MixerConfigChanged(mixer);
    }
    for (int i = mCount; i < count; ++i)
    {
        auto* proxy = new cChannelProxy(sChannelStripKey(mType, UBYTE(i)), mChannelManager, mixer);
        if (QCoreApplication* application = QCoreApplication::instance())
        {
            proxy->moveToThread(application->thread());
        }
        mProxies[size_t(i)] = proxy;
    }
    for (int i = count; i < mCount; ++i)
    {
        delete mProxies[size_t(i)];
        mProxies[size_t(i)] = nullptr;
    }
    mCount = count;
}
