#include "ReridOdo/Core/SideChainPEQUnit.h"

#include "AES-Standards/Convert.h"
#include "QZTCommon/BiquadFunctions.h"
#include "ReridOdo/Core/SideChainDriverInterface.h"
#include "TVNet/Core/Trace.h"

#include <cmath>

cSideChainPEQUnit::cSideChainPEQUnit(UBYTE numberOfBands, cSideChainDriverInterface* driver,
                                     cNonVolatileStorageManager& storage, double divisor, double samplePeriod,
                                     double sampleRate, ULONG coefficientScale, bool forceDefaults)
    : mNumberOfBands(numberOfBands), mConsts{divisor, samplePeriod, sampleRate, coefficientScale}, mDriver(driver),
      mFirstSentinel(sPEQBandStore::Allocate<UWORD>(storage, 1)), mBypassed(sPEQBandStore::Allocate<UBYTE>(storage, 1)),
      mBandPass(sPEQBandStore::Allocate<UBYTE>(storage, 1)),
      mBandPassFrequency(sPEQBandStore::Allocate<UWORD>(storage, 1))
{
    mBands.Allocate(storage, numberOfBands);
    mExplicitQFlags = sPEQBandStore::Allocate<UBYTE>(storage, numberOfBands);
    mExplicitQ = sPEQBandStore::Allocate<double>(storage, numberOfBands);
    mSecondSentinel = sPEQBandStore::Allocate<UWORD>(storage, 1);
    if (!storage.AreSentinelsCorrect(mFirstSentinel, FIRST_SENTINEL, mSecondSentinel, SECOND_SENTINEL,
                                     "SideChainPEQ") ||
        forceDefaults)
    {
        LoadDefaults();
        *mFirstSentinel = FIRST_SENTINEL;
        *mSecondSentinel = SECOND_SENTINEL;
    }
    else
    {
        for (UBYTE b = 0; b < mNumberOfBands; ++b)
        {
            SendBandCoeffsToDriver(b);
        }
    }
    mChanged = false;
}

cSideChainPEQUnit::~cSideChainPEQUnit() = default;

void cSideChainPEQUnit::LoadDefaults()
{
    mChanged = true;
    *mBypassed = mNumberOfBands < 3 ? 1 : 0;
    *mBandPass = 0;
    *mBandPassFrequency = DEFAULT_BAND_PASS_FREQUENCY;
    mInTransition = false;
    mTransitionTicks = 0;
    for (UBYTE b = 0; b < mNumberOfBands; ++b)
    {
        mBands.mGain[b] = 0;
        mBands.mWidth[b] = cParametricEQBand::DEFAULT_WIDTH;
        mBands.mQType[b] = 0;
        mBands.mBypassed[b] = 0;
        ClearExplicitQ(b);
        eParametricEQType type = PEQ_BELL;
        UWORD frequency = 0;
        if (mNumberOfBands != 2)
        {
            TRACE_ERROR("Unknown number of bands");
        }
        else if (cParametricEQBand::GetDefaultTypeAndFrequency(mNumberOfBands, b, false, type, frequency))
        {
            mBands.mType[b] = type;
            mBands.mFrequency[b] = frequency;
        }
        RefreshBand(b, true);
    }
    for (UBYTE b = 0; b < mNumberOfBands; ++b)
    {
        SendBandCoeffsToDriver(b);
    }
}

void cSideChainPEQUnit::ClearExplicitQ(UBYTE band)
{
    mExplicitQFlags[band] = 0;
    mExplicitQ[band] = 0.0;
}

void cSideChainPEQUnit::RefreshBand(UBYTE band, bool useDefaultQ)
{
    const double gain = mBands.mGain[band] / 256.0;
    const double q = mExplicitQFlags[band] ? mExplicitQ[band]
                     : useDefaultQ         ? cParametricEQBand::DEFAULT_Q
                                           : cParametricEQBand::WidthToQ(mBands.mWidth[band]);
    const double frequency = UWORDToFreq(mBands.mFrequency[band]);
    double c[WORDS];
    bool computed = true;
    if (*mBandPass)
    {
        const double bandPassQ = BAND_PASS_Q;
        if (mInTransition || !*mBypassed)
        {
            const double centre = UWORDToFreq(mInTransition ? TRANSITION_FREQUENCY : *mBandPassFrequency);
            cBiquadFunctions::BandPass1_3_Octave(bandPassQ, centre, mConsts.mSamplePeriod, c[0], c[1], c[2], c[3],
                                                 c[4]);
        }
        else
        {
            const double zero = 0.0;
            const double flatQ = cParametricEQBand::DEFAULT_Q;
            const double centre = UWORDToFreq(*mBandPassFrequency);
            cBiquadFunctions::Bell(zero, centre, flatQ, mConsts.mDivisor, mConsts.mSamplePeriod, c[0], c[1], c[2], c[3],
                                   c[4]);
        }
    }
    else if (*mBypassed || mBands.mBypassed[band])
    {
        computed = cParametricEQBand::CalculateFlatResponseCoeffs(mBands.Type(band), frequency, q, mConsts, c);
    }
    else
    {
        computed =
            cParametricEQBand::CalculateCoeffs(mBands.Type(band), mBands.mQType[band], gain, frequency, q, mConsts, c);
    }
    // A section that cannot be computed keeps its previous words.
    if (computed)
    {
        cParametricEQBand::ToWords(c, mConsts.mScale, mBands.Words(band));
    }
}

void cSideChainPEQUnit::SendBandCoeffsToDriver(UBYTE band)
{
    if (mDriver && band < mNumberOfBands)
    {
        const ULONG* w = mBands.Words(band);
        mDriver->UpdateCoefficients(band, w[0], w[1], w[2], w[3], w[4]);
    }
}

void cSideChainPEQUnit::SendAllCoefsToDriver()
{
    if (mInTransition)
    {
        return;
    }
    for (UBYTE b = 0; b < mNumberOfBands; ++b)
    {
        SendBandCoeffsToDriver(b);
    }
}

void cSideChainPEQUnit::RefreshAndWriteAll()
{
    for (UBYTE b = 0; b < mNumberOfBands; ++b)
    {
        RefreshBand(b, false);
        SendBandCoeffsToDriver(b);
    }
}

void cSideChainPEQUnit::SetTransitionChange(bool start)
{
    mInTransition = start;
    if (!start)
    {
        mTransitionTicks = 0;
    }
    RefreshAndWriteAll();
}

void cSideChainPEQUnit::TypeChangeTransition()
{
    if (!mInTransition)
    {
        return;
    }
    if (mTransitionTicks == TRANSITION_TICKS)
    {
        SetTransitionChange(false);
        return;
    }
    ++mTransitionTicks;
}

bool cSideChainPEQUnit::SetBypassed(bool bypassed)
{
    if (bypassed == GetBypassed())
    {
        return false;
    }
    mChanged = true;
    *mBypassed = bypassed ? 1 : 0;
    if (!bypassed && *mBandPass)
    {
        SetTransitionChange(true);
    }
    else
    {
        RefreshAndWriteAll();
    }
    return true;
}

bool cSideChainPEQUnit::SetBandPass(bool bandPass)
{
    if (bandPass == GetBandPass())
    {
        return false;
    }
    mChanged = true;
    *mBandPass = bandPass ? 1 : 0;
    if (bandPass && !*mBypassed)
    {
        SetTransitionChange(true);
    }
    else
    {
        RefreshAndWriteAll();
    }
    return true;
}

bool cSideChainPEQUnit::SetBandPassFreq(UWORD frequency)
{
    if (frequency == *mBandPassFrequency)
    {
        return false;
    }
    mChanged = true;
    *mBandPassFrequency = frequency;
    if (!*mBandPass)
    {
        return false;
    }
    RefreshAndWriteAll();
    return true;
}

template <typename T, typename V> bool cSideChainPEQUnit::StoreIfDifferent(T& stored, V value)
{
    if (stored == T(value))
    {
        return false;
    }
    stored = T(value);
    return true;
}

bool cSideChainPEQUnit::SetBandGain(UBYTE band, SWORD gain)
{
    if (band >= mNumberOfBands || !StoreIfDifferent(mBands.mGain[band], gain))
    {
        return false;
    }
    mChanged = true;
    RefreshBand(band, false);
    SendBandCoeffsToDriver(band);
    return true;
}

bool cSideChainPEQUnit::SetBandFrequency(UBYTE band, UWORD frequency)
{
    if (band >= mNumberOfBands || !StoreIfDifferent(mBands.mFrequency[band], frequency))
    {
        return false;
    }
    mChanged = true;
    RefreshBand(band, false);
    SendBandCoeffsToDriver(band);
    return true;
}

bool cSideChainPEQUnit::SetBandWidthIndex(UBYTE band, UWORD width)
{
    if (band >= mNumberOfBands || !StoreIfDifferent(mBands.mWidth[band], width))
    {
        return false;
    }
    ClearExplicitQ(band);
    mChanged = true;
    RefreshBand(band, false);
    SendBandCoeffsToDriver(band);
    return true;
}

bool cSideChainPEQUnit::SetBandType(UBYTE band, eParametricEQType type)
{
    if (band >= mNumberOfBands || !StoreIfDifferent(mBands.mType[band], type))
    {
        return false;
    }
    mChanged = true;
    RefreshBand(band, false);
    SendBandCoeffsToDriver(band);
    return true;
}

bool cSideChainPEQUnit::SetBandQType(UBYTE band, UBYTE qType)
{
    if (band >= mNumberOfBands || !StoreIfDifferent(mBands.mQType[band], qType))
    {
        return false;
    }
    mChanged = true;
    RefreshBand(band, false);
    SendBandCoeffsToDriver(band);
    return true;
}

bool cSideChainPEQUnit::SetBandBypass(UBYTE band, bool bypassed)
{
    if (band >= mNumberOfBands || !StoreIfDifferent(mBands.mBypassed[band], bypassed ? 1 : 0))
    {
        return false;
    }
    mChanged = true;
    RefreshBand(band, false);
    SendBandCoeffsToDriver(band);
    return true;
}

void cSideChainPEQUnit::SetBandFullData(UBYTE band, SWORD gain, UWORD frequency, UWORD width, eParametricEQType type,
                                        UBYTE qType, bool bypassed, ULONG c0, ULONG c1, ULONG c2, ULONG c3, ULONG c4,
                                        bool writeNow)
{
    if (band >= mNumberOfBands)
    {
        TRACE_ERROR("Band out of range: %d", int(band));
        return;
    }
    mChanged = true;
    UpdateBandFullData(band, gain, frequency, width, type, qType, bypassed, c0, c1, c2, c3, c4);
    if (writeNow && !mInTransition)
    {
        SendBandCoeffsToDriver(band);
    }
}

bool cSideChainPEQUnit::UpdateBandFullData(UBYTE band, SWORD gain, UWORD frequency, UWORD width, eParametricEQType type,
                                           UBYTE qType, bool bypassed, ULONG c0, ULONG c1, ULONG c2, ULONG c3, ULONG c4)
{
    if (band >= mNumberOfBands)
    {
        TRACE_ERROR("Band out of range: %d", int(band));
        return false;
    }
    bool changed = StoreIfDifferent(mBands.mGain[band], gain);
    changed |= StoreIfDifferent(mBands.mFrequency[band], frequency);
    changed |= StoreIfDifferent(mBands.mWidth[band], width);
    changed |= StoreIfDifferent(mBands.mType[band], type);
    changed |= StoreIfDifferent(mBands.mQType[band], qType);
    changed |= StoreIfDifferent(mBands.mBypassed[band], bypassed ? 1 : 0);
    const ULONG words[WORDS] = {c0, c1, c2, c3, c4};
    for (int i = 0; i < WORDS; ++i)
    {
        changed |= StoreIfDifferent(mBands.Words(band)[i], words[i]);
    }
    ClearExplicitQ(band);
    if (changed)
    {
        mChanged = true;
    }
    return changed;
}

bool cSideChainPEQUnit::ApplyWholeFilter(bool bypassed, bool bandPass, UWORD frequency, bool& refreshed)
{
    refreshed = false;
    bool changed = false;
    if (StoreIfDifferent(*mBypassed, bypassed ? 1 : 0))
    {
        changed = true;
        if (!bypassed && *mBandPass)
        {
            SetTransitionChange(true);
            refreshed = true;
        }
    }
    if (StoreIfDifferent(*mBandPass, bandPass ? 1 : 0))
    {
        changed = true;
        if (!*mBypassed && bandPass)
        {
            SetTransitionChange(true);
            refreshed = true;
        }
    }
    changed |= StoreIfDifferent(*mBandPassFrequency, frequency);
    if (changed)
    {
        mChanged = true;
    }
    return changed;
}

bool cSideChainPEQUnit::PartialSetParametricData(bool bypassed, bool bandPass, UWORD frequency)
{
    bool refreshed = false;
    return ApplyWholeFilter(bypassed, bandPass, frequency, refreshed);
}

void cSideChainPEQUnit::CompleteParametricData(bool bypassed, bool bandPass, UWORD frequency)
{
    bool refreshed = false;
    ApplyWholeFilter(bypassed, bandPass, frequency, refreshed);
    if (!refreshed)
    {
        RefreshAndWriteAll();
    }
}

void cSideChainPEQUnit::SetBandDataWithQ(UBYTE band, SWORD gain, UWORD frequency, double q, eParametricEQType type,
                                         UBYTE qType, bool bypassed)
{
    if (band >= mNumberOfBands)
    {
        TRACE_ERROR("Band out of range: %d", int(band));
        return;
    }
    bool changed = StoreIfDifferent(mBands.mGain[band], gain);
    changed |= StoreIfDifferent(mBands.mFrequency[band], frequency);
    changed |= StoreIfDifferent(mBands.mType[band], type);
    changed |= StoreIfDifferent(mBands.mQType[band], qType);
    changed |= StoreIfDifferent(mBands.mBypassed[band], bypassed ? 1 : 0);
    if (!(mExplicitQ[band] == q) || std::isnan(q) || std::isnan(mExplicitQ[band]))
    {
        mExplicitQ[band] = q;
        changed = true;
    }
    mExplicitQFlags[band] = 1;
    mBands.mWidth[band] = 0;
    if (changed)
    {
        mChanged = true;
    }
}
