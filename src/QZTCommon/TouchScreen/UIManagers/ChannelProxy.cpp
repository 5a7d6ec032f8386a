#include "QZTCommon/TouchScreen/UIManagers/ChannelProxy.h"

#include "QZTCommon/TouchScreen/UIManagers/Channel.h"
#include "QZTCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "TVNet/Core/Trace.h"

namespace
{
const char* TypeName(eChannelStripType type)
{
    if (const char* name = GetMixBusTypeName(type))
    {
        return name;
    }
    switch (type)
    {
    case FX_RETURN_CHANNEL:
        return "FX Return";
    case DCA_CHANNEL:
        return "DCA";
    case MONO_WEDGE_CHANNEL:
        return "Mono Wedge";
    case STEREO_IEM_CHANNEL:
        return "Stereo IEM";
    case MIDI_CHANNEL:
        return "MIDI";
    default:
        TRACE_ERROR("Unhandled Channel Type in GetChannelTypeName %d", int(type));
        return "";
    }
}
} // namespace

cChannelProxy::cChannelProxy(sChannelStripKey key, cChannelManager* channelManager,
                             const sMixerConfigurationSettings& mixer, QObject* parent)
    : QObject(parent), mKey(key), mChannelManager(channelManager)
{
    MixerConfigChanged(mixer);
}

void cChannelProxy::MixerConfigChanged(sMixerConfigurationSettings MixerConfig)
{
    cChannel* channel = mChannelManager->GetChannel(mKey, MixerConfig);
    if (mKey.mChannelStripType == MAIN_CHANNEL && channel != nullptr &&
        channel->GetChannelStripTypeNumber() != mKey.mChannelStripTypeNumber)
    {
        channel = nullptr;
    }
    if (channel == mChannel)
    {
        return;
    }
    if (mChannel != nullptr)
    {
        Attach(mChannel, false);
    }
    mChannel = channel;
    if (mChannel == nullptr)
    {
        return;
    }
    connect(mChannel, qOverload<QString>(&cChannel::NameChanged), this, &cChannelProxy::nameChanged);
    emit nameChanged(mChannel->GetName());
    Attach(mChannel, true);
    emit ReceivePointUpdated();
    emit HasPreampChanged();
}

// A stereo mix reports its right side's patch changes through its proxy too.
void cChannelProxy::Attach(cChannel* channel, bool attach)
{
    QList<cChannel*> channels{channel};
    if (channel->IsMixOutput() && channel->IsStereo() && channel->GetPairedChannel() != nullptr)
    {
        channels.append(channel->GetPairedChannel());
    }
    if (!attach)
    {
        disconnect(channel, qOverload<QString>(&cChannel::NameChanged), this, &cChannelProxy::nameChanged);
    }
    for (cChannel* side : channels)
    {
        if (attach)
        {
            connect(side, qOverload<cChannel*>(&cChannel::ReceivePointUpdated), this,
                    &cChannelProxy::ReceivePointUpdated, Qt::UniqueConnection);
            connect(side, &cChannel::HasPreampChanged, this, &cChannelProxy::HasPreampChanged, Qt::UniqueConnection);
        }
        else
        {
            disconnect(side, qOverload<cChannel*>(&cChannel::ReceivePointUpdated), this,
                       &cChannelProxy::ReceivePointUpdated);
            disconnect(side, &cChannel::HasPreampChanged, this, &cChannelProxy::HasPreampChanged);
        }
    }
}

QString cChannelProxy::name() const
{
    return mChannel != nullptr ? mChannel->GetName() : QString();
}

bool cChannelProxy::IsValid() const
{
    return mChannel != nullptr && mChannel->IsValid();
}

bool cChannelProxy::IsLeftHandSide() const
{
    return mChannel != nullptr && mChannel->IsLeftHandSide();
}

bool cChannelProxy::IsStereo() const
{
    return mChannel != nullptr && mChannel->IsStereo();
}

cChannel* cChannelProxy::GetPairedChannel() const
{
    return mChannel != nullptr ? mChannel->GetPairedChannel() : nullptr;
}

UBYTE cChannelProxy::GetMixOutputNumber() const
{
    return mChannel != nullptr ? mChannel->GetMixNumber() : 0;
}

bool cChannelProxy::IsConsistent() const
{
    return mChannel == nullptr || mChannel->GetChannelStripKey() == mKey;
}

QString cChannelProxy::GetConsistentUniqueName() const
{
    if (mChannel == nullptr)
    {
        return QString();
    }
    const QString type =
        mChannel->IsInput() ? QStringLiteral("Input") : QString::fromLatin1(TypeName(mChannel->GetChannelStripType()));
    return QStringLiteral("%1 %2").arg(type).arg(mKey.mChannelStripTypeNumber);
}
