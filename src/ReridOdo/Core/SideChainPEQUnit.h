#pragma once

#include "ReridOdo/Core/SideChainDriverInterface.h"
#include "TVNet/Core/TVNetTypes.h"

class cNonVolatileStorageManager;

enum eParametricEQType : ULONG
{
    PEQ_BELL = 0,
    PEQ_LF_SHELF = 1,
    PEQ_HF_SHELF = 2,
    PEQ_LPF = 3,
    PEQ_HPF = 4,
    PEQ_NOTCH = 5,
    PEQ_LF_SHELF_MINUS9 = 6,
    PEQ_HF_SHELF_MINUS9 = 7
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

    // bands above MAXIMUM_BANDS are cut to it.
    cSideChainPEQUnit(UBYTE bands, cSideChainDriverInterface* driver, cNonVolatileStorageManager& storage,
                      double gainDivisor, double sampleInterval, double sampleRate, ULONG unity, bool reset);

    cSideChainPEQUnit(const cSideChainPEQUnit&) = delete;
    cSideChainPEQUnit& operator=(const cSideChainPEQUnit&) = delete;

    void LoadDefaults();
    // One step of a band type change; nothing to do while no maths runs.
    void TypeChangeTransition() {}

    UBYTE GetNumberOfBands() const { return mBands; }
    bool GetBypassed() const { return mStore->mBypassed != 0; }
    bool GetBandPass() const { return mStore->mBandPass != 0; }
    UWORD GetBandPassFrequency() const { return mStore->mBandPassFrequency; }
    // band below GetNumberOfBands().
    SWORD GetBandGain(UBYTE band) const { return mStore->mBand[band].mGain; }
    UWORD GetBandFrequency(UBYTE band) const { return mStore->mBand[band].mFrequency; }
    UWORD GetBandWidthIndex(UBYTE band) const { return mStore->mBand[band].mWidth; }
    eParametricEQType GetBandType(UBYTE band) const { return eParametricEQType(mStore->mBand[band].mType); }
    UBYTE GetBandQType(UBYTE band) const { return mStore->mBand[band].mQType; }
    bool GetBandBypass(UBYTE band) const { return mStore->mBand[band].mBypass != 0; }
    const ULONG* GetBandCoefficients(UBYTE band) const { return mStore->mBand[band].mCoefficients; }
    // Set by every accepted change; the owner clears it when scene tracking restarts.
    bool GetChanged() const { return mChanged; }
    void SetChanged(bool changed) { mChanged = changed; }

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
