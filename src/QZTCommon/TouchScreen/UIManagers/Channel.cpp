#include "QZTCommon/TouchScreen/UIManagers/Channel.h"

#include "QZTCommon/Discovery.h"
#include "QZTCommon/ReridOdoDiscoveryObject.h"
#include "TVNet/Core/Trace.h"

cChannel::cChannel(eChannelType Type, UBYTE Number, sChannelStripKey Key)
    : QObject(nullptr), mChannelType(Type), mChannelNumber(Number), mKey(Key)
{
}

bool cChannel::IsFXSend() const
{
    return mKey.mChannelStripType == MONO_FX_SEND_CHANNEL || mKey.mChannelStripType == STEREO_FX_SEND_CHANNEL;
}

UBYTE cChannel::GetFXUnitNumber() const
{
    if (mKey.mChannelStripType == MONO_FX_SEND_CHANNEL)
    {
        return mKey.mChannelStripTypeNumber;
    }
    if (mKey.mChannelStripType == STEREO_FX_SEND_CHANNEL)
    {
        const cReridOdoDiscoveryObject* rack = cDiscovery::Instance()->GetReridOdoDiscoveryObject();
        const UBYTE monoSends = rack != nullptr ? rack->GetMixerConfiguration().mNumberOfMonoFXSends : 0;
        return UBYTE(monoSends + mKey.mChannelStripTypeNumber);
    }
    if (mChannelType == CHANNEL_TYPE_FX_RETURN)
    {
        return UBYTE(mChannelNumber / 2);
    }
    TRACE_ERROR("GetFXUnitNumber called on Invalid Channel Type, %d:%d", int(mKey.mChannelStripType),
                int(mKey.mChannelStripTypeNumber));
    return 0;
}
