#include "ReridOdo/Core/ChannelMapperUSBDriver.h"

#include "ReridOdo/Core/ChannelMapper.h"

namespace
{
constexpr UBYTE PRIORITY = 32;
constexpr UBYTE KICK_PERIOD = 0;
} // namespace

cChannelMapperUSBDriver::cChannelMapperUSBDriver(cUSBManager* usbManager, cNonVolatileStorageManager& storage,
                                                 cAudioCoreRX* audioCore, cQSnakeStatusManager* qsnakeStatus,
                                                 cQSnakeStatusManager** qsnakeStatusList,
                                                 const cReridOdoSceneSafesOrRecallFilter& updateFilter)
    : cUSBDriverBase(usbManager),
      mChannelMapper(new cChannelMapper(storage, audioCore, qsnakeStatus, qsnakeStatusList, updateFilter))
{
    AddDriver(PRIORITY, KICK_PERIOD);
    USBStart();
}

cChannelMapperUSBDriver::~cChannelMapperUSBDriver()
{
    delete mChannelMapper;
    RemoveDriver();
}

bool cChannelMapperUSBDriver::USBSetup()
{
    mChannelMapper->AcknowledgeCoefficientRAM();
    return false;
}

void cChannelMapperUSBDriver::NewMixerConfiguration()
{
    mChannelMapper->NewMixerConfiguration();
}

void cChannelMapperUSBDriver::NewInputStereoConfiguration()
{
    mChannelMapper->NewInputStereoConfiguration();
}
