#pragma once

#include "TVNet/Core/AudioDriver.h"
#include "TVNet/Core/TVNetTypes.h"

class cDSPM5637x;
class cFPGAAudioProc;
class cNonVolatileStorageManager;
class cParametricEQUnit;
struct sInputFlagAddressList;

// Owns one parametric EQ unit and writes its coefficient words to an FPGA
// processor or, failing that, to a DSP.
class cParametricEQDriver : public cAudioDriver
{
public:
    // coefficientAddress is the FPGA coefficient base, or for a DSP the
    // address of band 0's coefficients.
    cParametricEQDriver(const char* name, UBYTE numberOfBands, cNonVolatileStorageManager& storage, double divisor,
                        double samplePeriod, double sampleRate, ULONG coefficientScale, ULONG coefficientAddress,
                        cDSPM5637x* dsp, ULONG dspTransferBase, cFPGAAudioProc* fpgaProcessor, bool forceDefaults,
                        bool flagBypass, const char* attributesName, sInputFlagAddressList* flagAddressList,
                        UWORD channelIndex, bool recalculateOlderStatus, bool enabled);
    ~cParametricEQDriver() override;

    cParametricEQUnit* GetParametricEQUnit() const { return mUnit; }
    void SetRecallFilter(bool filter);
    void Reset();

    // One band's words c0 to c4.
    void UpdateCoefficients(int band, ULONG c0, ULONG c1, ULONG c2, ULONG c3, ULONG c4);
    // The low-pass filter's bypass bit of the channel's flag word.
    void SetLPFBypassState(bool bypassed);

    cDSPM5637x* GetDSP() const { return mDSP; }
    ULONG GetDSPTransferBase() const { return mDSPTransferBase; }
    cFPGAAudioProc* GetFPGAProcessor() const { return mFPGAProcessor; }
    ULONG GetCoefficientAddress() const { return mCoefficientAddress; }

private:
    // The audio object, with its own type.
    cParametricEQUnit* mUnit;
    cDSPM5637x* const mDSP;
    const ULONG mDSPTransferBase;
    cFPGAAudioProc* const mFPGAProcessor;
    const ULONG mCoefficientAddress;
    sInputFlagAddressList* const mFlagAddressList;
    const UWORD mChannelIndex;
};
