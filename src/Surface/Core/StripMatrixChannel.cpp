#include "Surface/Core/StripMatrixChannel.h"

#include "QZTCommon/ReridOdoDiscoveryObjectBase.h"

cStripMatrixChannel::cStripMatrixChannel(const char* name, sStripConfig config, cBankSwitcherManager* manager,
                                         cReridOdoDiscoveryObjectBase* rackDiscovery,
                                         cCX5000ChannelMapperDiscovery* channelMapper,
                                         cQSnakeStatusManager* surfaceStatus, cQSnakeStatusManager* rackStatus,
                                         cPortBSocketType** socketTypes)
    : cMixStrip(name, NUMBER_OF_PARAMETERS, config, manager, rackDiscovery, channelMapper, surfaceStatus, rackStatus,
                socketTypes)
{
    const sMixerConfigurationSettings mixer =
        rackDiscovery ? rackDiscovery->GetMixerConfiguration() : sMixerConfigurationSettings();
    const UBYTE bus = mixer.GetNumberOfMixChannel(config.mStripType, config.mStripNumber);
    SetBus(bus, bus < NUMBER_OF_BUSES && mixer.IsMixChannelStereo(bus));
    SetSocketIDString();
    SetDSPChannelString();
}

cStripMatrixChannel::~cStripMatrixChannel()
{
    Unregister();
}
