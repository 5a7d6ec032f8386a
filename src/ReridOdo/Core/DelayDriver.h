#pragma once

#include "TVNet/Core/AudioDriver.h"
#include "TVNet/Core/TVNetTypes.h"

class cDelay;
class cNonVolatileStorageManager;

// Writes one delay line of the FPGA delay unit for its cDelay, which it owns.
class cDelayDriver : public cAudioDriver
{
public:
    // The level a path is muted to while its delay changes.
    static constexpr SWORD MUTE_LEVEL = SWORD(0xC000);

    // Creates the delay under the driver's name; loadDefaults ignores what the
    // image holds.
    cDelayDriver(const char* name, UBYTE line, cNonVolatileStorageManager& storage, bool loadDefaults);
    ~cDelayDriver() override;

    virtual void MuteDelay(SWORD level) = 0;
    virtual void UnMuteDelay() = 0;
    virtual void SetDelay(UWORD amount) = 0;

    void Reset();
    void SetRecallFilter(bool filter);

    UBYTE GetLine() const { return mLine; }
    // The most the line's bank of the delay unit takes, in samples.
    ULONG GetMaximumAmount() const;
    cDelay* GetDelay() const { return mDelay; }

protected:
    UBYTE mLine;
    cDelay* mDelay;
};
