#pragma once

#include "ReridOdo/Core/SideChainDriverInterface.h"
#include "TVNet/Core/AudioDriver.h"

class cFPGAAudioProc;
class cNonVolatileStorageManager;
class cSideChainPEQNetObject;

// Owns a gate's side-chain filter object and writes its bands' words to the
// FPGA input processor.
class cSideChainPEQDriver : public cAudioDriver, public cSideChainDriverInterface
{
public:
    cSideChainPEQDriver(const char* name, UBYTE numberOfBands, cNonVolatileStorageManager& storage, double divisor,
                        double samplePeriod, double sampleRate, ULONG coefficientScale, ULONG coefficientAddress,
                        cFPGAAudioProc* processor, bool forceDefaults);
    ~cSideChainPEQDriver() override;

    cSideChainPEQNetObject* GetSideChainPEQNetObject() const { return mObject; }
    void UpdateCoefficients(UBYTE band, ULONG c0, ULONG c1, ULONG c2, ULONG c3, ULONG c4) override;
    void Reset();
    void SetRecallFilter(bool filter);

private:
    cSideChainPEQNetObject* mObject = nullptr;
    cFPGAAudioProc* const mProcessor;
    const ULONG mCoefficientAddress;
};
