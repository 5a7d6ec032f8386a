#pragma once

#include "ReridOdo/Core/DelayDriver.h"

class cFPGADelayUnit;

// The delay of a mix position, on the delay line 128 above the position.
class cMixDelayDriver : public cDelayDriver
{
public:
    static constexpr UBYTE FIRST_MIX_LINE = 128;

    // delayUnit may be none: the delay then writes nothing.
    cMixDelayDriver(const char* name, cFPGADelayUnit* delayUnit, UBYTE position, cNonVolatileStorageManager& storage,
                    bool loadDefaults);

    void MuteDelay(SWORD level) override;
    void UnMuteDelay() override;
    void SetDelay(UWORD amount) override;

private:
    cFPGADelayUnit* mDelayUnit;
};
