#include "Surface/Core/SurfaceQSnakeAnalogueInputDriver.h"

#include "Surface/Core/SurfaceChannelMapper.h"
#include "TVNet/Core/Trace.h"

cSurfaceQSnakeAnalogueInputDriver::cSurfaceQSnakeAnalogueInputDriver(cQSnakeDriverBase* linkDriver,
                                                                     cNonVolatileStorageManager& storage,
                                                                     cSurfaceChannelMapper* channelMapper,
                                                                     const char* nameFormat, UWORD count, bool ioPort,
                                                                     UBYTE slot)
    : cQSnakeAnalogueInputDriver(linkDriver, count, ioPort, slot), mChannelMapper(channelMapper)
{
    CreateInputs(storage, nameFormat);
}

void cSurfaceQSnakeAnalogueInputDriver::SetMapperTrim(UWORD index, GAIN trim) const
{
    if (mChannelMapper)
    {
        mChannelMapper->SetQSnakeInputGain(UBYTE(index), trim, IsPortB());
    }
}

void cSurfaceQSnakeAnalogueInputDriver::TraceInvalidInput(UWORD input) const
{
    TRACE_ERROR("Invalid Port Number %d", input);
}
