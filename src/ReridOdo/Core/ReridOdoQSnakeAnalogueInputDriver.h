#pragma once

#include "ReridOdo/Core/QSnakeAnalogueInputDriver.h"

class cNonVolatileStorageManager;
class cQSnakeDriverBase;
class cChannelMapper;

// The rack's expander link analogue inputs, trimmed in the rack's channel
// mapper.
class cReridOdoQSnakeAnalogueInputDriver : public cQSnakeAnalogueInputDriver
{
public:
    cReridOdoQSnakeAnalogueInputDriver(cQSnakeDriverBase* link, cNonVolatileStorageManager& storage,
                                       cChannelMapper* channelMapper, const char* nameFormat, UWORD channels,
                                       bool portB, UBYTE slot);

    UBYTE GetQSnakePortNumberFromInputNumber(UWORD input) const override;

private:
    void SetMapperTrim(UWORD index, GAIN trim) const override;
    void TraceInvalidInput(UWORD input) const override;

    cChannelMapper* mChannelMapper;
};
