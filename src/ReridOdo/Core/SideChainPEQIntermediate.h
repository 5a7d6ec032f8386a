#pragma once

#include "ReridOdo/Core/ParametricEQIntermediate.h"

// The gate side-chain filter proxy of a channel or pair: the parametric EQ
// proxy's behaviour with the band-pass mode and its frequency added and no
// frequency ranges.
class cSideChainPEQIntermediate : public cParametricEQIntermediate
{
public:
    static constexpr UWORD M_BAND_PASS = 0x1001;
    static constexpr UWORD M_BAND_PASS_FREQ = 0x1002;
    static constexpr UWORD M_PARAMETRIC = 0x1003;
    static constexpr UWORD M_BAND_BASE = 0x1004;

    cSideChainPEQIntermediate(const char* name, UBYTE bands, const char* leftUnit, const char* rightUnit);

    void EntrypointMessage(cTVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod) override;

    bool GetBandPass() const { return mBandPass; }
    UWORD GetBandPassFrequency() const { return mBandPassFrequency; }

protected:
    void SplitHeader(const cTVNetMessage& message) override;

private:
    bool mBandPass = false;
    UWORD mBandPassFrequency = 26007;
};
