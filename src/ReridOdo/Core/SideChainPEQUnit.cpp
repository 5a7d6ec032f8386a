#include "ReridOdo/Core/SideChainPEQUnit.h"

#include "Common/Qt/NonVolatileStorageManager.h"

#include <cstring>

namespace
{
const eParametricEQType DEFAULT_TYPES[cSideChainPEQUnit::MAXIMUM_BANDS] = {PEQ_HPF, PEQ_LPF};
} // namespace

cSideChainPEQUnit::cSideChainPEQUnit(UBYTE bands, cSideChainDriverInterface* driver,
                                     cNonVolatileStorageManager& storage, double /*gainDivisor*/,
                                     double /*sampleInterval*/, double /*sampleRate*/, ULONG /*unity*/, bool reset)
    : mBands(bands > MAXIMUM_BANDS ? MAXIMUM_BANDS : bands), mDriver(driver),
      mFirstSentinel(static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)))),
      mStore(static_cast<sStore*>(storage.AllocateBBSRAM(sizeof(sStore)))),
      mSecondSentinel(static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD))))
{
    if (!storage.AreSentinelsCorrect(mFirstSentinel, SENTINEL_BEGINNING, mSecondSentinel, SENTINEL_END,
                                     "Side Chain PEQ") ||
        reset)
    {
        LoadDefaults();
        *mFirstSentinel = SENTINEL_BEGINNING;
        *mSecondSentinel = SENTINEL_END;
    }
    else
    {
        SendAllCoefsToDriver();
    }
    mChanged = false;
}

void cSideChainPEQUnit::LoadDefaults()
{
    std::memset(mStore, 0, sizeof(sStore));
    for (UBYTE band = 0; band < MAXIMUM_BANDS; ++band)
    {
        sBand& data = mStore->mBand[band];
        data.mFrequency = DEFAULT_FREQUENCY;
        data.mWidth = DEFAULT_WIDTH;
        data.mType = DEFAULT_TYPES[band];
        data.mCoefficients[0] = UNITY;
    }
    mStore->mBandPassFrequency = DEFAULT_BAND_PASS_FREQUENCY;
    mChanged = true;
    SendAllCoefsToDriver();
}

bool cSideChainPEQUnit::BandChanged(UBYTE band, bool changed)
{
    if (changed)
    {
        mChanged = true;
        WriteBand(band);
    }
    return changed;
}

void cSideChainPEQUnit::WriteBand(UBYTE band)
{
    if (!mDriver || !IsBand(band))
    {
        return;
    }
    const ULONG* c = mStore->mBand[band].mCoefficients;
    mDriver->UpdateCoefficients(band, c[0], c[1], c[2], c[3], c[4]);
}

namespace
{
template <typename T, typename U> bool Assign(T& field, U value)
{
    if (field == T(value))
    {
        return false;
    }
    field = T(value);
    return true;
}
} // namespace

bool cSideChainPEQUnit::SetBandGain(UBYTE band, SWORD gain)
{
    return IsBand(band) && BandChanged(band, Assign(mStore->mBand[band].mGain, gain));
}

bool cSideChainPEQUnit::SetBandFrequency(UBYTE band, UWORD frequency)
{
    return IsBand(band) && BandChanged(band, Assign(mStore->mBand[band].mFrequency, frequency));
}

bool cSideChainPEQUnit::SetBandWidthIndex(UBYTE band, UWORD width)
{
    return IsBand(band) && BandChanged(band, Assign(mStore->mBand[band].mWidth, width));
}

bool cSideChainPEQUnit::SetBandType(UBYTE band, eParametricEQType type)
{
    return IsBand(band) && BandChanged(band, Assign(mStore->mBand[band].mType, ULONG(type)));
}

bool cSideChainPEQUnit::SetBandQType(UBYTE band, UBYTE qType)
{
    return IsBand(band) && BandChanged(band, Assign(mStore->mBand[band].mQType, qType));
}

bool cSideChainPEQUnit::SetBandBypass(UBYTE band, bool bypass)
{
    return IsBand(band) && BandChanged(band, Assign(mStore->mBand[band].mBypass, UBYTE(bypass ? 1 : 0)));
}

bool cSideChainPEQUnit::SetBypassed(bool bypassed)
{
    const bool changed = Assign(mStore->mBypassed, UBYTE(bypassed ? 1 : 0));
    mChanged = mChanged || changed;
    return changed;
}

bool cSideChainPEQUnit::SetBandPass(bool bandPass)
{
    const bool changed = Assign(mStore->mBandPass, UBYTE(bandPass ? 1 : 0));
    mChanged = mChanged || changed;
    return changed;
}

bool cSideChainPEQUnit::SetBandPassFreq(UWORD frequency)
{
    const bool changed = Assign(mStore->mBandPassFrequency, frequency);
    mChanged = mChanged || changed;
    return changed;
}

bool cSideChainPEQUnit::UpdateBandFullData(UBYTE band, SWORD gain, UWORD frequency, UWORD width, eParametricEQType type,
                                           UBYTE qType, bool bypass, ULONG c0, ULONG c1, ULONG c2, ULONG c3, ULONG c4)
{
    if (!IsBand(band))
    {
        return false;
    }
    sBand& data = mStore->mBand[band];
    bool changed = Assign(data.mGain, gain);
    changed = Assign(data.mFrequency, frequency) || changed;
    changed = Assign(data.mWidth, width) || changed;
    changed = Assign(data.mType, ULONG(type)) || changed;
    changed = Assign(data.mQType, qType) || changed;
    changed = Assign(data.mBypass, UBYTE(bypass ? 1 : 0)) || changed;
    const ULONG words[NUMBER_OF_COEFFICIENTS] = {c0, c1, c2, c3, c4};
    for (int i = 0; i < NUMBER_OF_COEFFICIENTS; ++i)
    {
        changed = Assign(data.mCoefficients[i], words[i]) || changed;
    }
    mChanged = mChanged || changed;
    return changed;
}

void cSideChainPEQUnit::SetBandFullData(UBYTE band, SWORD gain, UWORD frequency, UWORD width, eParametricEQType type,
                                        UBYTE qType, bool bypass, ULONG c0, ULONG c1, ULONG c2, ULONG c3, ULONG c4,
                                        bool write)
{
    UpdateBandFullData(band, gain, frequency, width, type, qType, bypass, c0, c1, c2, c3, c4);
    if (write)
    {
        WriteBand(band);
    }
}

bool cSideChainPEQUnit::PartialSetParametricData(bool bypassed, bool bandPass, UWORD frequency)
{
    bool changed = SetBypassed(bypassed);
    changed = SetBandPass(bandPass) || changed;
    changed = SetBandPassFreq(frequency) || changed;
    return changed;
}

void cSideChainPEQUnit::SendAllCoefsToDriver()
{
    for (UBYTE band = 0; band < mBands; ++band)
    {
        WriteBand(band);
    }
}

void cSideChainPEQUnit::SetBandDataWithQ(UBYTE band, SWORD gain, UWORD frequency, double /*q*/, eParametricEQType type,
                                         UBYTE qType, bool bypass)
{
    if (!IsBand(band))
    {
        return;
    }
    sBand& data = mStore->mBand[band];
    bool changed = Assign(data.mGain, gain);
    changed = Assign(data.mFrequency, frequency) || changed;
    changed = Assign(data.mType, ULONG(type)) || changed;
    changed = Assign(data.mQType, qType) || changed;
    changed = Assign(data.mBypass, UBYTE(bypass ? 1 : 0)) || changed;
    BandChanged(band, changed);
}

void cSideChainPEQUnit::CompleteParametricData(bool bypassed, bool bandPass, UWORD frequency)
{
    PartialSetParametricData(bypassed, bandPass, frequency);
}
