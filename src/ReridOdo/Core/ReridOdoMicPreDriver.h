#pragma once

#include "ReridOdo/Core/LocalMicPreDriver.h"

class cChannelMapper;

// The rack's 64 local mic preamps, sent to the board in groups of eight.
class cReridOdoMicPreDriver : public cLocalMicPreDriver<64>
{
public:
    static constexpr int NUMBER_OF_GROUPS = NUMBER_OF_INPUTS / 8;

    cReridOdoMicPreDriver(cUSBManager* usbManager, cNonVolatileStorageManager& storage, cChannelMapper* channelMapper);
    ~cReridOdoMicPreDriver() override;

    bool USBSetup() override;

    bool IsGroupDirty(int group) const { return group >= 0 && group < NUMBER_OF_GROUPS && mGroupDirty[group]; }

private:
    static constexpr UBYTE PRIORITY = 21;
    static constexpr UBYTE KICK_PERIOD = 0;

    void SetMapperTrim(UWORD input, GAIN trim) override;
    void MarkDirty(UWORD input) override;

    cChannelMapper* mChannelMapper;
    bool mGroupDirty[NUMBER_OF_GROUPS];
};
