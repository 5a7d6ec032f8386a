#include "ReridOdo/Core/ReridOdoQSnakeAnalogueInputDriver.h"

#include "ReridOdo/Core/ChannelMapper.h"
#include "TVNet/Core/Trace.h"

namespace
{
// On the rack's own port the second 32 channels live on ports 64 to 95.
constexpr UWORD FIRST_PORT_BLOCK = 32;
constexpr UWORD SECOND_PORT_BLOCK_OFFSET = 32;
} // namespace

cReridOdoQSnakeAnalogueInputDriver::cReridOdoQSnakeAnalogueInputDriver(cQSnakeDriverBase* link,
                                                                       cNonVolatileStorageManager& storage,
                                                                       cChannelMapper* channelMapper,
                                                                       const char* nameFormat, UWORD channels,
                                                                       bool portB, UBYTE slot)
    : cQSnakeAnalogueInputDriver(link, channels, portB, slot), mChannelMapper(channelMapper)
{
    CreateInputs(storage, nameFormat);
}

UBYTE cReridOdoQSnakeAnalogueInputDriver::GetQSnakePortNumberFromInputNumber(UWORD input) const
{
    if (!IsPortB() && input >= FIRST_PORT_BLOCK)
    {
        return UBYTE(input + SECOND_PORT_BLOCK_OFFSET);
    }
    return UBYTE(input);
}

void cReridOdoQSnakeAnalogueInputDriver::SetMapperTrim(UWORD index, GAIN trim) const
{
    if (mChannelMapper)
    {
        mChannelMapper->SetQSnakeInputGain(index, trim, IsPortB());
    }
}

void cReridOdoQSnakeAnalogueInputDriver::TraceInvalidInput(UWORD input) const
{
    TRACE_ERROR("Invalid Input Number %d", input);
}
