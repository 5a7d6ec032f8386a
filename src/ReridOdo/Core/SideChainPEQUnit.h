#pragma once

#include "ReridOdo/Core/PEQBandStore.h"

class cNonVolatileStorageManager;
class cSideChainDriverInterface;

// The filter in a dynamics processor's detector path: a small parametric
// filter whose output only feeds level detection. Not a network object; the
// gate's side-chain filter object and the compressor embed it and speak for
// it. Besides the band model it has a band-pass mode that replaces both
// bands by one band-pass, a short transition through 12 kHz when that mode
// comes into effect, and bands whose Q is given directly.
//
// Setters that return bool return true when a stored value changed.
class cSideChainPEQUnit
{
public:
    static constexpr UWORD DEFAULT_BAND_PASS_FREQUENCY = 26007;
    static constexpr UWORD TRANSITION_FREQUENCY = 53226;
    static constexpr double BAND_PASS_Q = 2.9;
    static constexpr SWORD TRANSITION_TICKS = 2;

    cSideChainPEQUnit(UBYTE numberOfBands, cSideChainDriverInterface* driver, cNonVolatileStorageManager& storage,
                      double divisor, double samplePeriod, double sampleRate, ULONG coefficientScale,
                      bool forceDefaults);
    virtual ~cSideChainPEQUnit();

    cSideChainPEQUnit(const cSideChainPEQUnit&) = delete;
    cSideChainPEQUnit& operator=(const cSideChainPEQUnit&) = delete;

    void LoadDefaults();
    void RefreshBand(UBYTE band, bool useDefaultQ);
    void SendAllCoefsToDriver();
    void SendBandCoeffsToDriver(UBYTE band);
    void TypeChangeTransition();
    void SetTransitionChange(bool start);

    bool SetBypassed(bool bypassed);
    bool SetBandPass(bool bandPass);
    bool SetBandPassFreq(UWORD frequency);
    bool SetBandGain(UBYTE band, SWORD gain);
    bool SetBandFrequency(UBYTE band, UWORD frequency);
    bool SetBandWidthIndex(UBYTE band, UWORD width);
    bool SetBandType(UBYTE band, eParametricEQType type);
    bool SetBandQType(UBYTE band, UBYTE qType);
    bool SetBandBypass(UBYTE band, bool bypassed);
    void SetBandFullData(UBYTE band, SWORD gain, UWORD frequency, UWORD width, eParametricEQType type, UBYTE qType,
                         bool bypassed, ULONG c0, ULONG c1, ULONG c2, ULONG c3, ULONG c4, bool writeNow);
    bool UpdateBandFullData(UBYTE band, SWORD gain, UWORD frequency, UWORD width, eParametricEQType type, UBYTE qType,
                            bool bypassed, ULONG c0, ULONG c1, ULONG c2, ULONG c3, ULONG c4);
    bool PartialSetParametricData(bool bypassed, bool bandPass, UWORD frequency);
    void CompleteParametricData(bool bypassed, bool bandPass, UWORD frequency);
    void SetBandDataWithQ(UBYTE band, SWORD gain, UWORD frequency, double q, eParametricEQType type, UBYTE qType,
                          bool bypassed);

    // What the owners read to build their records and status.
    UBYTE GetNumberOfBands() const { return mNumberOfBands; }
    bool GetBypassed() const { return *mBypassed != 0; }
    bool GetBandPass() const { return *mBandPass != 0; }
    UWORD GetBandPassFrequency() const { return *mBandPassFrequency; }
    SWORD GetBandGain(UBYTE band) const { return mBands.mGain[band]; }
    UWORD GetBandFrequency(UBYTE band) const { return mBands.mFrequency[band]; }
    UWORD GetBandWidthIndex(UBYTE band) const { return mBands.mWidth[band]; }
    eParametricEQType GetBandType(UBYTE band) const { return mBands.Type(band); }
    UBYTE GetBandQType(UBYTE band) const { return mBands.mQType[band]; }
    bool GetBandBypass(UBYTE band) const { return mBands.mBypassed[band] != 0; }
    const ULONG* GetBandCoefficients(UBYTE band) const { return mBands.Words(band); }
    sPEQBandData GetBand(UBYTE band) const { return mBands.Get(band); }
    bool GetBandHasExplicitQ(UBYTE band) const { return mExplicitQFlags[band] != 0; }
    double GetBandExplicitQ(UBYTE band) const { return mExplicitQ[band]; }
    bool GetInTransition() const { return mInTransition; }

    // Set by every accepted change; the owner clears it when scene tracking restarts.
    bool GetChanged() const { return mChanged; }
    void SetChanged(bool changed) { mChanged = changed; }

private:
    static constexpr UWORD FIRST_SENTINEL = 17233;
    static constexpr UWORD SECOND_SENTINEL = 64114;
    static constexpr int WORDS = cParametricEQBand::COEFFICIENTS;

    template <typename T, typename V> static bool StoreIfDifferent(T& stored, V value);

    void RefreshAndWriteAll();
    void ClearExplicitQ(UBYTE band);
    // Stores the three whole-filter values; refreshed tells whether a transition
    // start already rewrote the bands.
    bool ApplyWholeFilter(bool bypassed, bool bandPass, UWORD frequency, bool& refreshed);

    const UBYTE mNumberOfBands;
    sPEQCalculationConsts mConsts;
    bool mInTransition = false;
    SWORD mTransitionTicks = 0;
    cSideChainDriverInterface* const mDriver;
    bool mChanged = false;
    UWORD* mFirstSentinel;
    UBYTE* mBypassed;
    UBYTE* mBandPass;
    UWORD* mBandPassFrequency;
    sPEQBandStore mBands;
    UBYTE* mExplicitQFlags;
    double* mExplicitQ;
    UWORD* mSecondSentinel;
};
