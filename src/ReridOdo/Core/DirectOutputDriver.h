#pragma once

#include "ReridOdo/Core/DirectOutput.h"
#include "TVNet/Core/AudioDriver.h"
#include "TVNet/Core/TVNetTypes.h"

class cFPGAInputProc;
class cNonVolatileStorageManager;

// Owns an input channel's direct output and writes its gain coefficient and
// the input processor's direct-output source register.
class cDirectOutputDriver : public cAudioDriver
{
public:
    cDirectOutputDriver(const char* name, UBYTE channel, cNonVolatileStorageManager& storage, cFPGAInputProc* processor,
                        ULONG address);
    ~cDirectOutputDriver() override;

    cDirectOutput* GetDirectOutput() const { return mDirectOutput; }
    // The gain's coefficient, without the follow rules.
    void SetTrim(GAIN gain);
    void SetSource(eInputChannelSourcePoint point);
    void Reset();
    void SetRecallFilter(bool filter);
    void NewInputStereoConfiguration();
    ULONG GetAddress() const { return mAddress; }

private:
    cFPGAInputProc* const mProcessor;
    const ULONG mAddress;
    cDirectOutput* mDirectOutput = nullptr;
};
