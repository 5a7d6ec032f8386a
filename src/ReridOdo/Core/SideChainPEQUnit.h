#pragma once

#include "TVNet/Core/TVNetTypes.h"

class cNonVolatileStorageManager;

// Where a side-chain filter's band coefficients go.
class cSideChainDriverInterface
{
public:
    virtual ~cSideChainDriverInterface() = default;
    virtual void UpdateCoefficients(UBYTE band, ULONG c0, ULONG c1, ULONG c2, ULONG c3, ULONG c4) = 0;
};

enum eParametricEQType
{
    PEQ_TYPE_BELL = 0,
    PEQ_TYPE_1 = 1,
    PEQ_TYPE_2 = 2,
    PEQ_TYPE_3 = 3,
    PEQ_TYPE_4 = 4
};

// A dynamics unit's side-chain filter: a few parametric bands, a bypass and a
// band-pass switch with its frequency, kept in the storage image.
//
// Not finished: it stores the band data and passes each band's carried
// coefficient words to its driver; the filter maths that recomputes them from
// gain, frequency, width and type comes with the equaliser units.
class cSideChainPEQUnit
{
public:
    static constexpr UWORD SENTINEL_BEGINNING = 17233;
    static constexpr UWORD SENTINEL_END = 64114;
    static constexpr UBYTE MAXIMUM_BANDS = 2;
    static constexpr int NUMBER_OF_COEFFICIENTS = 5;
    static constexpr UWORD DEFAULT_FREQUENCY = 41314;
    static constexpr UWORD DEFAULT_WIDTH = 3328;
    static constexpr UWORD DEFAULT_BAND_PASS_FREQUENCY = 26007;
    static constexpr ULONG UNITY = 0x10000000;

    struct sBand
    {
        SWORD mGain;
        UWORD mFrequency;
        UWORD mWidth;
        ULONG mType;
        UBYTE mQType;
        UBYTE mBypass;
        ULONG mCoefficients[NUMBER_OF_COEFFICIENTS];
    };

    // bands above MAXIMUM_BANDS are cut to it.
    cSideChainPEQUnit(UBYTE bands, cSideChainDriverInterface* driver, cNonVolatileStorageManager& storage,
                      double gainDivisor, double sampleInterval, double sampleRate, ULONG unity, bool reset);

    cSideChainPEQUnit(const cSideChainPEQUnit&) = delete;
    cSideChainPEQUnit& operator=(const cSideChainPEQUnit&) = delete;

    void LoadDefaults();
    // One step of a band type change; nothing to do while no maths runs.
    void TypeChangeTransition() {}

    UBYTE GetNumberOfBands() const { return mBands; }
    // band below GetNumberOfBands().
    const sBand& GetBand(UBYTE band) const { return mStore->mBand[band]; }
    bool IsBypassed() const { return mStore->mBypassed != 0; }
    bool IsBandPass() const { return mStore->mBandPass != 0; }
    UWORD GetBandPassFrequency() const { return mStore->mBandPassFrequency; }
    bool HasChanged() const { return mChanged; }
    void ClearChanged() { mChanged = false; }

    // Each returns whether the value changed; a band out of range changes nothing.
    bool SetBandGain(UBYTE band, SWORD gain);
    bool SetBandFrequency(UBYTE band, UWORD frequency);
    bool SetBandWidthIndex(UBYTE band, UWORD width);
    bool SetBandType(UBYTE band, eParametricEQType type);
    bool SetBandQType(UBYTE band, UBYTE qType);
    bool SetBandBypass(UBYTE band, bool bypass);
    bool SetBypassed(bool bypassed);
    bool SetBandPass(bool bandPass);
    bool SetBandPassFreq(UWORD frequency);

    // With write set the band's words go to the driver at once.
    void SetBandFullData(UBYTE band, SWORD gain, UWORD frequency, UWORD width, eParametricEQType type, UBYTE qType,
                         bool bypass, ULONG c0, ULONG c1, ULONG c2, ULONG c3, ULONG c4, bool write);
    bool UpdateBandFullData(UBYTE band, SWORD gain, UWORD frequency, UWORD width, eParametricEQType type, UBYTE qType,
                            bool bypass, ULONG c0, ULONG c1, ULONG c2, ULONG c3, ULONG c4);
    bool PartialSetParametricData(bool bypassed, bool bandPass, UWORD frequency);
    void SendAllCoefsToDriver();

    // The voicing entry points of a compressor model that shapes its own side chain.
    void SetBandDataWithQ(UBYTE band, SWORD gain, UWORD frequency, double q, eParametricEQType type, UBYTE qType,
                          bool bypass);
    void CompleteParametricData(bool bypassed, bool bandPass, UWORD frequency);

private:
    struct sStore
    {
        sBand mBand[MAXIMUM_BANDS];
        UBYTE mBypassed;
        UBYTE mBandPass;
        UWORD mBandPassFrequency;
    };

    bool IsBand(UBYTE band) const { return band < mBands; }
    // Marks the unit changed and writes the band when changed is set.
    bool BandChanged(UBYTE band, bool changed);
    void WriteBand(UBYTE band);

    UBYTE mBands;
    cSideChainDriverInterface* mDriver;
    UWORD* mFirstSentinel;
    sStore* mStore;
    UWORD* mSecondSentinel;
    bool mChanged = false;
};
