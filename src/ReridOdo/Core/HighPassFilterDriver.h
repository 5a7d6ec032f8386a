#pragma once

#include "TVNet/Core/AudioDriver.h"
#include "TVNet/Core/TVNetTypes.h"

class cFPGAInputProc;
class cHighPassFilter;
class cNonVolatileStorageManager;
struct sInputFlagAddressList;

// Owns an input channel's high-pass filter and knows where its ten
// coefficient words and its bypass bit lie in the input processor.
class cHighPassFilterDriver : public cAudioDriver
{
public:
    cHighPassFilterDriver(const char* name, cNonVolatileStorageManager& storage, cFPGAInputProc* processor,
                          ULONG coefficientAddress, sInputFlagAddressList* flagAddressList, UBYTE channel);
    ~cHighPassFilterDriver() override;

    cHighPassFilter* GetHighPassFilter() const { return mUnit; }
    void SetBypassState(bool bypassed);
    // One biquad's words b0, b1, b2, A1, A2.
    void UpdateCoefficients(int biquad, ULONG b0, ULONG b1, ULONG b2, ULONG a1, ULONG a2);
    void Reset();
    void SetRecallFilter(bool filter);

private:
    cHighPassFilter* mUnit = nullptr;
    cFPGAInputProc* const mProcessor;
    const ULONG mCoefficientAddress;
    sInputFlagAddressList* const mFlagAddressList;
    const UBYTE mChannel;
};
