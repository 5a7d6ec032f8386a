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

    // The hardware write hooks; with no routing hardware they write nothing.
    void UpdateSequenceRAM() {}
    void WriteCoeffRAM(UWORD /*index*/) {}
    void WriteChannelMap(UWORD /*index*/) {}
    // Word counts of the sequence RAM transfer's frames.
    static void UpdateSequenceRAMStart(UWORD& count);
    static void UpdateSequenceRAMMiddle(UWORD& count);
    static void UpdateSequenceRAMEnd(UWORD length, UWORD& count);

    cChannelMapper* GetChannelMapper() const { return mChannelMapper; }
    void NewMixerConfiguration();
    void NewInputStereoConfiguration();

private:
    static constexpr UWORD SEQUENCE_RAM_START_WORDS = 254;
    static constexpr UWORD SEQUENCE_RAM_MIDDLE_WORDS = 256;
    static constexpr UBYTE PRIORITY = 32;
    static constexpr UBYTE KICK_PERIOD = 0;

    cChannelMapper* mChannelMapper;
};
