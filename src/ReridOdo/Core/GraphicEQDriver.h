#pragma once

#include "TVNet/Core/AudioDriver.h"
#include "TVNet/Core/TVNetTypes.h"

class cFPGAMixProc;
class cGraphicEQUnit;
class cNonVolatileStorageManager;

// Owns a mix channel's graphic EQ and knows its section base and its two path
// levels in the mix processor.
class cGraphicEQDriver : public cAudioDriver
{
public:
    static constexpr ULONG UNITY = 0x10000000;

    cGraphicEQDriver(const char* name, cFPGAMixProc* processor, ULONG coefficientBase, ULONG bypassLevelAddress,
                     ULONG eqLevelAddress, cNonVolatileStorageManager& storage, bool loadDefaults);
    ~cGraphicEQDriver() override;

    cGraphicEQUnit* GetGraphicEQUnit() const { return mUnit; }
    void Reset();
    void SetRecallFilter(bool filter);
    // Words b0, b1, b2, -a1, -a2 of one section.
    void UpdateCoeff(UBYTE slot, ULONG w0, ULONG w1, ULONG w2, ULONG w3, ULONG w4);
    void SetBypass(bool bypassed);
    void SetTempBypass(bool bypassed);

private:
    void WriteLevel(ULONG address, ULONG value);

    cGraphicEQUnit* mUnit = nullptr;
    cFPGAMixProc* const mProcessor;
    const ULONG mCoefficientBase;
    const ULONG mBypassLevelAddress;
    const ULONG mEQLevelAddress;
};
