#pragma once

#include "TVNet/Core/AudioDriver.h"
#include "TVNet/Core/TVNetTypes.h"

class cDirectOutput;
class cFPGAInputProc;
class cNonVolatileStorageManager;

// Owns an input channel's direct output.
class cDirectOutputDriver : public cAudioDriver
{
public:
    cDirectOutputDriver(const char* name, UBYTE channel, cNonVolatileStorageManager& storage, cFPGAInputProc* processor,
                        ULONG address);
    ~cDirectOutputDriver() override;

    cDirectOutput* GetDirectOutput() const { return mDirectOutput; }
    void Reset();
    void SetRecallFilter(bool filter);
    void NewInputStereoConfiguration();
    ULONG GetAddress() const { return mAddress; }

private:
    cFPGAInputProc* const mProcessor;
    const ULONG mAddress;
    cDirectOutput* mDirectOutput = nullptr;
};
