#pragma once

#include "ReridOdo/Core/USBDriverBase.h"

class cAudioCoreRX;
class cChannelMapper;
class cNonVolatileStorageManager;
class cQSnakeStatusManager;
class cReridOdoSceneSafesOrRecallFilter;

// The driver side of the rack's patch bay: owns the "Channel Mapper" object
// and, in the USB manager's cycle, takes the router changes it has pending.
// With no routing hardware attached the changes are only acknowledged.
class cChannelMapperUSBDriver : public cUSBDriverBase
{
public:
    cChannelMapperUSBDriver(cUSBManager* usbManager, cNonVolatileStorageManager& storage, cAudioCoreRX* audioCore,
                            cQSnakeStatusManager* qsnakeStatus, cQSnakeStatusManager** qsnakeStatusList,
                            const cReridOdoSceneSafesOrRecallFilter& updateFilter);
    ~cChannelMapperUSBDriver() override;

    bool USBSetup() override;

    cChannelMapper* GetChannelMapper() const { return mChannelMapper; }
    void NewMixerConfiguration();
    void NewInputStereoConfiguration();

private:
    cChannelMapper* mChannelMapper;
};
