#include "QZTCommon/TouchScreen/UIManagers/ChannelManager.h"

#include "QZTCommon/TouchScreen/UIManagers/AudioSendReceivePointManager.h"
#include "QZTCommon/TouchScreen/UIManagers/Channel.h"
#include "TVNet/Core/Trace.h"

cChannelManager::cChannelManager(cAudioSendReceivePointManager* pointManager,
                                 cActiveInputChannelManager* activeInputManager,
                                 const sMixerConfigurationSettings& mixer, const sInputConfigurationSettings& input)
    : mPointManager(pointManager), mActiveInputManager(activeInputManager), mMixerConfiguration(mixer),
      mInputConfiguration(input)
{
    mInputChannels = CreateChannels(cChannel::CHANNEL_TYPE_INPUT, 0, NUMBER_OF_INPUTS, true);
    PairChannels(mInputChannels, mixer, input);
    mMixChannels = CreateChannels(cChannel::CHANNEL_TYPE_MIX, 0, NUMBER_OF_MIXES, true);
    PairChannels(mMixChannels, mixer, input);
    mFXReturnChannels = CreateChannels(cChannel::CHANNEL_TYPE_FX_RETURN, 0, NUMBER_OF_FX_RETURNS, true);
    PairChannels(mFXReturnChannels, mixer, input);
    mDCAChannels = CreateChannels(cChannel::CHANNEL_TYPE_DCA, 0, NUMBER_OF_DCAS, false);
    mMuteGroupChannels =
        CreateChannels(cChannel::CHANNEL_TYPE_MUTE_GROUP, cChannel::FIRST_MUTE_GROUP, NUMBER_OF_MUTE_GROUPS, false);
    mMonitorChannels = CreateChannels(cChannel::CHANNEL_TYPE_MONITOR, 0, 1, false);
    mMonitorChannels += CreateChannels(cChannel::CHANNEL_TYPE_MONITOR, 1, 2, true);
    PairChannels(mMonitorChannels.mid(1), mixer, input);
    mVisibleMonitorChannels = mMonitorChannels.mid(0, 2);
    mMIDIStripChannels = CreateChannels(cChannel::CHANNEL_TYPE_MIDI, 0, NUMBER_OF_MIDI_STRIPS, false);
}

cChannelManager::~cChannelManager()
{
    for (QList<cChannel*>* list : {&mInputChannels, &mMixChannels, &mDCAChannels, &mMuteGroupChannels})
    {
        qDeleteAll(*list);
        list->clear();
    }
    mVisibleMonitorChannels.clear();
    for (QList<cChannel*>* list : {&mMonitorChannels, &mFXReturnChannels, &mMIDIStripChannels})
    {
        qDeleteAll(*list);
        list->clear();
    }
}

QList<cChannel*> cChannelManager::CreateChannels(int kind, int first, int count, bool deferSync)
{
    QList<cChannel*> channels;
    for (int i = 0; i < count; ++i)
    {
        channels.append(new cChannel(cChannel::eChannelType(kind), UBYTE(first + i), mPointManager, mActiveInputManager,
                                     mMixerConfiguration, mInputConfiguration, deferSync));
    }
    return channels;
}

void cChannelManager::PairChannels(const QList<cChannel*>& channels, const sMixerConfigurationSettings& mixer,
                                   const sInputConfigurationSettings& input)
{
    for (int k = 0; 2 * k + 1 < channels.size(); ++k)
    {
        cChannel* left = channels[2 * k];
        cChannel* right = channels[2 * k + 1];
        left->SetPairedChannel(right);
        right->SetPairedChannel(left);
        left->SyncState(mixer, input, true);
        right->SyncState(mixer, input, true);
    }
}

void cChannelManager::NewMixerConfiguration(const sMixerConfigurationSettings& mixer,
                                            const sInputConfigurationSettings& input, bool)
{
    mMixerConfiguration = mixer;
    mInputConfiguration = input;
    for (cChannel* channel : mMixChannels)
    {
        channel->ReleaseAllParentage();
    }
    for (cChannel* channel : mMixChannels)
    {
        channel->SyncState(mixer, input, false);
    }
    for (cChannel* channel : mMixChannels)
    {
        mPointManager->PerformInitialReceivePointValidation(channel);
    }
}

void cChannelManager::NewInputConfiguration(const sInputConfigurationSettings& input)
{
    mInputConfiguration = input;
    for (cChannel* channel : mInputChannels)
    {
        channel->ReleaseAllParentage();
    }
    for (cChannel* channel : mInputChannels)
    {
        channel->SyncState(mMixerConfiguration, input, false);
    }
}

void cChannelManager::RackChanged(const sMixerConfigurationSettings& mixer, const sInputConfigurationSettings& input)
{
    mMixerConfiguration = mixer;
    mInputConfiguration = input;
    const QList<cChannel*>* lists[] = {&mInputChannels,     &mMixChannels,     &mFXReturnChannels, &mDCAChannels,
                                       &mMuteGroupChannels, &mMonitorChannels, &mMIDIStripChannels};
    for (const QList<cChannel*>* list : lists)
    {
        for (cChannel* channel : *list)
        {
            channel->ReleaseAllParentage();
        }
    }
    for (const QList<cChannel*>* list : lists)
    {
        for (cChannel* channel : *list)
        {
            channel->DropCachedNames();
            channel->SyncState(mixer, input, false);
        }
    }
    for (const QList<cChannel*>* list : lists)
    {
        for (cChannel* channel : *list)
        {
            mPointManager->PerformInitialReceivePointValidation(channel);
        }
    }
}

cChannel* cChannelManager::At(const QList<cChannel*>& channels, int index)
{
    return index >= 0 && index < channels.size() ? channels[index] : nullptr;
}

cChannel* cChannelManager::GetChannel(eChannelStripType type, UBYTE number) const
{
    return GetChannel(type, number, mMixerConfiguration);
}

cChannel* cChannelManager::GetChannel(sChannelStripKey key, const sMixerConfigurationSettings& mixer) const
{
    return GetChannel(key.mChannelStripType, key.mChannelStripTypeNumber, mixer);
}

cChannel* cChannelManager::GetChannel(eChannelStripType type, UBYTE number,
                                      const sMixerConfigurationSettings& mixer) const
{
    switch (type)
    {
    case NO_CHANNEL:
        return nullptr;
    case INPUT_CHANNEL:
        return At(mInputChannels, number);
    case MONO_GROUP_CHANNEL:
    case STEREO_GROUP_CHANNEL:
    case MONO_AUX_CHANNEL:
    case STEREO_AUX_CHANNEL:
    case MONO_FX_SEND_CHANNEL:
    case STEREO_FX_SEND_CHANNEL:
    case MAIN_CHANNEL:
    case MONO_MATRIX_CHANNEL:
    case STEREO_MATRIX_CHANNEL:
        return mixer.DoesMixChannelExist(type, number) ? At(mMixChannels, mixer.GetNumberOfMixChannel(type, number))
                                                       : nullptr;
    case FX_RETURN_CHANNEL:
        return At(mFXReturnChannels, 2 * number);
    case DCA_CHANNEL:
        return At(mDCAChannels, number);
    case MONO_WEDGE_CHANNEL:
        return mMonitorChannels[0];
    case STEREO_IEM_CHANNEL:
        return mMonitorChannels[1];
    case MIDI_CHANNEL:
        return At(mMIDIStripChannels, number);
    default:
        TRACE_ERROR("Asking for unknown channel type - %d", int(type));
        return nullptr;
    }
}

QList<cChannel*> cChannelManager::GetChannels(eChannelStripType type) const
{
    QList<cChannel*> channels;
    switch (type)
    {
    case INPUT_CHANNEL:
        return GetVisibleInputChannels();
    case MONO_GROUP_CHANNEL:
    case STEREO_GROUP_CHANNEL:
    case MONO_AUX_CHANNEL:
    case STEREO_AUX_CHANNEL:
    case MONO_FX_SEND_CHANNEL:
    case STEREO_FX_SEND_CHANNEL:
    case MONO_MATRIX_CHANNEL:
    case STEREO_MATRIX_CHANNEL:
    {
        const int count = mMixerConfiguration.GetNumberOfChannels(type);
        for (int i = 0; count != 255 && i < count; ++i)
        {
            channels.append(GetChannel(type, UBYTE(i)));
        }
        return channels;
    }
    case MAIN_CHANNEL:
        for (int i = 0; i < mMixerConfiguration.GetNumberOfActiveMainMixChannels(); ++i)
        {
            if (mMixerConfiguration.IsMainChannelStripNumberValid(UBYTE(i)))
            {
                channels.append(GetChannel(MAIN_CHANNEL, UBYTE(i)));
            }
        }
        return channels;
    case FX_RETURN_CHANNEL:
        return GetVisibleFXReturnChannels();
    case DCA_CHANNEL:
        return mDCAChannels;
    case MONO_WEDGE_CHANNEL:
        return mMonitorChannels.mid(0, 1);
    case STEREO_IEM_CHANNEL:
        return mMonitorChannels.mid(1, 2);
    case MIDI_CHANNEL:
        return mMIDIStripChannels;
    default:
        TRACE_ERROR("Asking for unknown channel type - %d", int(type));
        return channels;
    }
}

QList<cChannel*> cChannelManager::GetChannels(const QList<sChannelStripKey>& keys) const
{
    QList<cChannel*> channels;
    for (const sChannelStripKey& key : keys)
    {
        channels.append(GetChannel(key, mMixerConfiguration));
    }
    return channels;
}

QList<cChannel*> cChannelManager::GetVisibleChannels(const QList<cChannel*>& channels)
{
    QList<cChannel*> visible;
    for (cChannel* channel : channels)
    {
        if (channel != nullptr && channel->IsVisible())
        {
            visible.append(channel);
        }
    }
    return visible;
}

QList<cChannel*> cChannelManager::GetVisibleChannels(const QList<cChannel*>& channels, UBYTE count,
                                                     eChannelStripType type)
{
    QList<cChannel*> visible;
    for (cChannel* channel : GetVisibleChannels(channels.mid(0, count)))
    {
        if (channel->GetChannelStripType() == type)
        {
            visible.append(channel);
        }
    }
    return visible;
}

QList<cChannel*> cChannelManager::GetVisibleFXSendChannels() const
{
    const QList<cChannel*> visible = GetVisibleMixOutputChannels();
    return GetVisibleChannels(visible, UBYTE(visible.size()), MONO_FX_SEND_CHANNEL) +
           GetVisibleChannels(visible, UBYTE(visible.size()), STEREO_FX_SEND_CHANNEL);
}

QList<cChannel*> cChannelManager::GetAllFXSendChannels() const
{
    return GetChannels(MONO_FX_SEND_CHANNEL) + GetChannels(STEREO_FX_SEND_CHANNEL);
}

void cChannelManager::FilterChannelsByType(QList<cChannel*>& channels, eChannelStripType type)
{
    channels.erase(std::remove_if(channels.begin(), channels.end(),
                                  [type](const cChannel* channel)
                                  { return channel != nullptr && channel->GetChannelStripType() == type; }),
                   channels.end());
}

cChannel* cChannelManager::GetPreviousChannel(cChannel* channel) const
{
    if (channel == nullptr)
    {
        return nullptr;
    }
    const QList<cChannel*> channels = GetChannels(channel->GetChannelStripType());
    const int position = channels.indexOf(channel);
    if (position > 0)
    {
        return channels[position - 1];
    }
    return channel->GetChannelStripType() == STEREO_IEM_CHANNEL ? mMonitorChannels[0] : channel;
}

cChannel* cChannelManager::GetNextChannel(cChannel* channel) const
{
    if (channel == nullptr)
    {
        return nullptr;
    }
    const QList<cChannel*> channels = GetChannels(channel->GetChannelStripType());
    const int position = channels.indexOf(channel) + 1;
    if (position < channels.size())
    {
        return channels[position];
    }
    return channel->GetChannelStripType() == MONO_WEDGE_CHANNEL ? mMonitorChannels[1] : channel;
}
