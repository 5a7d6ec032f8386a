#include "ReridOdo/Core/ChannelMapperUSBDriver.h"

#include "ReridOdo/Core/ChannelMapper.h"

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
    // One lock after the other, never both: the mapper's writers take them
    // the same way.
    mChannelMapper->AcknowledgeCoefficientRAM();
    mChannelMapper->AcknowledgeChannelMap();
    return false;
}

void cChannelMapperUSBDriver::UpdateSequenceRAMStart(UWORD& count)
{
    count = UWORD(count + SEQUENCE_RAM_START_WORDS);
}

void cChannelMapperUSBDriver::UpdateSequenceRAMMiddle(UWORD& count)
{
    count = UWORD(count + SEQUENCE_RAM_MIDDLE_WORDS);
}

void cChannelMapperUSBDriver::UpdateSequenceRAMEnd(UWORD length, UWORD& count)
{
    const UWORD words = UWORD(length / 2);
    if (words != 0)
    {
        count = UWORD(count + words);
    }
}

void cChannelMapperUSBDriver::NewMixerConfiguration()
{
    mChannelMapper->NewMixerConfiguration();
}

void cChannelMapperUSBDriver::NewInputStereoConfiguration()
{
    mChannelMapper->NewInputStereoConfiguration();
}
