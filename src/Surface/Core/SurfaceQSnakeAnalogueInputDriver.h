#pragma once

#include "ReridOdo/Core/QSnakeAnalogueInputDriver.h"

class cQSnakeDriverBase;
class cNonVolatileStorageManager;
class cSurfaceChannelMapper;

// The surface's expander link analogue inputs, trimmed in the surface's
// channel mapper. Channel n is link port n.
class cSurfaceQSnakeAnalogueInputDriver : public cQSnakeAnalogueInputDriver
{
public:
    cSurfaceQSnakeAnalogueInputDriver(cQSnakeDriverBase* linkDriver, cNonVolatileStorageManager& storage,
                                      cSurfaceChannelMapper* channelMapper, const char* nameFormat, UWORD count,
                                      bool ioPort, UBYTE slot);

    int GetCount() const { return GetNumberOfObjects(); }

private:
    void SetMapperTrim(UWORD index, GAIN trim) const override;
    void TraceInvalidInput(UWORD input) const override;

    cSurfaceChannelMapper* mChannelMapper;
};
