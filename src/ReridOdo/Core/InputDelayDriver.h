#pragma once

#include "ReridOdo/Core/DelayDriver.h"

class cFPGADelayUnit;

// The delay of an input channel, on the delay line of its own index. The
// input's path changes delay without a mute ramp.
class cInputDelayDriver : public cDelayDriver
{
public:
    // delayUnit may be none: the delay then writes nothing.
    cInputDelayDriver(const char* name, cFPGADelayUnit* delayUnit, UBYTE input, cNonVolatileStorageManager& storage);

    void MuteDelay(SWORD level) override;
    void UnMuteDelay() override;
    void SetDelay(UWORD amount) override;

private:
    cFPGADelayUnit* mDelayUnit;
};
