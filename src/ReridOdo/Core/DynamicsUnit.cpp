#include "ReridOdo/Core/DynamicsUnit.h"

#include "AES-Standards/Convert.h"
#include "Common/Qt/NonVolatileStorageManager.h"
#include "QZTCommon/AudioChannelType.h"
#include "QZTCommon/BiquadFunctions.h"
#include "ReridOdo/Core/ChannelMapper.h"
#include "ReridOdo/Core/FPGADynProc.h"
#include "ReridOdo/Core/StorageBlockReservation.h"
#include "TVNet/Core/ControlMessages.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/SystemMethods.h"
#include "TVNet/Core/Trace.h"

#include <algorithm>
#include <cmath>

namespace
{
using cCoefficients = cDynamicsCoefficients;
using sSection = cDynamicsCoefficients::sSection;

constexpr UWORD NEUTRAL_WORD = 0x8000;
constexpr UWORD SWITCH_OFF_LOW = 32753;
constexpr UWORD SWITCH_OFF_HIGH = 32783;
constexpr int INDEX_STEP = 16;
constexpr double TENTH_DB = 10.0;
constexpr int NUMBER_OF_CROSSOVER_SECTIONS = 12;
constexpr int SECTION_WORDS = 5;

// Band filter shape of the crossovers and detectors.
constexpr double BUTTERWORTH_Q = 0.707106781187;
constexpr double THIRD_ORDER_Q = 1.0;
constexpr int SLOPE_6_DB = 0;
constexpr int SLOPE_18_DB = 1;
constexpr int SLOPE_24_DB = 2;

// Ballistics.
constexpr int PEAK = 0;
constexpr int RMS = 1;
constexpr int AUTO_PUNCH = 2;
constexpr int AUTO_OPTO = 3;
constexpr int SLOW_AUTO = 4;
constexpr int FAST_AUTO = 5;

constexpr ULONG ZARELO_DEFAULT_PK_HOLD_TIME = 576;
constexpr ULONG ZARELO_DEFAULT_PK_HOLD_DECAY = 0x0FDE022C;
const ULONG ZARELO_FAST_9_PK_HOLD_TIME[4] = {1920, 1536, 768, 384};
const ULONG ZARELO_FAST_9_PK_HOLD_DECAY[4] = {0x0FDE022C, 0x0FD58E06, 0x0FAB8CA6, 0x0F58D70B};
constexpr ULONG ZARELO_MAN_RMS_ATTACK = 2649884;
constexpr ULONG ZARELO_MAN_RMS_RELEASE = 2369229;
constexpr ULONG ZARELO_STD_9_RMS_ATTACK = 2649884;
constexpr ULONG ZARELO_STD_9_RMS_RELEASE = 2369229;
constexpr ULONG ZARELO_AUTO_PUNCH_RMS = 5534553;
constexpr ULONG ZARELO_AUTO_OPTO_RMS = 1312640;
constexpr ULONG ZARELO_AUTO_PUNCH_ATTACK = 10954996;
constexpr ULONG ZARELO_AUTO_PUNCH_EXP_REL = 111824;
constexpr ULONG ZARELO_AUTO_OPTO_ATTACK = 1593084;
constexpr ULONG ZARELO_AUTO_OPTO_EXP_REL = 37280;
constexpr ULONG ZARELO_AUTO_TRANS_REL = 131533;
// By compressor band: LF, MF, MF, HF.
const ULONG ZARELO_SLOW_AUTO_ATTACK[4] = {558658, 1116154, 1116154, 1593084};
const ULONG ZARELO_SLOW_AUTO_EXP_REL[4] = {11184, 22368, 22368, 37280};
const ULONG ZARELO_AUTO_FAST_ATTACK[4] = {1116154, 2227667, 2227667, 3702498};
const ULONG ZARELO_AUTO_FAST_EXP_REL[4] = {37280, 74555, 74555, 111824};
// By dynamic EQ band: LF, LMF, HMF, HF.
const ULONG ZARELO_STD_9_ATTACK[4] = {279474, 447019, 744619, 744619};
const ULONG ZARELO_STD_9_EXP_REL[4] = {11184, 15977, 22368, 37280};
const ULONG ZARELO_FAST_9_ATTACK[4] = {930451, 930451, 1593084, 3702498};
const ULONG ZARELO_FAST_9_EXP_REL[4] = {55918, 74555, 111824, 111824};
constexpr ULONG A0_SOFT_KNEE = 14123936;
constexpr ULONG A1_SOFT_KNEE = 155372255;
constexpr ULONG A2_SOFT_KNEE = 141328896;
constexpr ULONG A0_HARD_KNEE = 0;
constexpr ULONG A1_HARD_KNEE = 268435456;
constexpr ULONG A2_HARD_KNEE = 0;
constexpr ULONG RELEASE_MODE_DISABLED = 0;
constexpr ULONG RMS_OFF = 0;

// The strip types the mixer configuration counts as mixes.
bool IsConfiguredMixType(eChannelStripType type)
{
    return (type >= MONO_GROUP_CHANNEL && type <= MAIN_CHANNEL) || type == MONO_MATRIX_CHANNEL ||
           type == STEREO_MATRIX_CHANNEL;
}

// The mixes that can key a unit: FX sends cannot.
bool IsKeyMixType(eChannelStripType type)
{
    return IsConfiguredMixType(type) && type != MONO_FX_SEND_CHANNEL && type != STEREO_FX_SEND_CHANNEL;
}
} // namespace

const char* const cDynamicsUnit::BALLISTICS_NAMES[6] = {"Peak",      "RMS",        "Auto Punch",
                                                        "Auto Opto", "Slow AutoF", "Fast AutoF"};

cDynamicsUnit::cDynamicsUnit(UBYTE unit, const char* name, cFPGADynProc* processor, cChannelMapper* mapper,
                             cNonVolatileStorageManager& storage)
    : cNetObject(name, NUMBER_OF_PARAMETERS, true, false), mUnit(unit), mProcessor(processor), mMapper(mapper),
      mIsLeft(unit % 2 == 0)
{
    mFirstSentinel = AllocateStorageBlock<UWORD>(storage);
    mVersion = AllocateStorageBlock<UBYTE>(storage);
    mType = AllocateStorageBlock<SLONG>(storage);
    for (UBYTE*& group : mSideChainGroups)
    {
        group = AllocateStorageBlock<UBYTE>(storage, NUMBER_OF_BANDS);
    }
    mKeyType = AllocateStorageBlock<ULONG>(storage);
    mKeyNumber = AllocateStorageBlock<UBYTE>(storage);
    mPoints = AllocateStorageBlock<UWORD>(storage, NUMBER_OF_POINTS);
    mSecondSentinel = AllocateStorageBlock<UWORD>(storage);
    if (storage.AreSentinelsCorrect(mFirstSentinel, SENTINEL_BEGINNING, mSecondSentinel, SENTINEL_END, name))
    {
        // A damaged image must not index the tables beyond their ends.
        if (*mType != DYNAMICS_TYPE_0 && *mType != DYNAMICS_TYPE_1)
        {
            TRACE_ERROR("Unhandled DynamicsType: %d", int(*mType));
            *mType = DYNAMICS_TYPE_0;
        }
        ClampAllPoints();
        MarkAllDirty();
        RefreshSideChainSource();
    }
    else
    {
        *mType = DYNAMICS_TYPE_0;
        LoadDefaultsByCurrentType();
        *mFirstSentinel = SENTINEL_BEGINNING;
        *mSecondSentinel = SENTINEL_END;
    }
    mTempBypass = false;
    mTempBypassCounter = 0;
    mCrossoverRewritePending = false;
    mCrossoverCounter = 0;
    mTempBandMute = false;
    mTempBandMuteCounter = 0;
    mAllBandsOut = false;
    mSkipFirstSlopeChange = true;
    mChangeTracking.Reset();
}

cDynamicsUnit::~cDynamicsUnit()
{
    Unregister();
}

bool cDynamicsUnit::IsSwitchOn(UWORD word)
{
    return word < SWITCH_OFF_LOW || word > SWITCH_OFF_HIGH;
}

int cDynamicsUnit::IndexOfWord(UWORD word)
{
    return (int(word) - NEUTRAL_WORD) / INDEX_STEP;
}

double cDynamicsUnit::Frequency(int point) const
{
    return UWORDToFreq(mPoints[point]);
}

UWORD cDynamicsUnit::Address(int offset) const
{
    return UWORD(cFPGADynProc::GetChannelBaseAddress(mUnit) + offset);
}

void cDynamicsUnit::Write(int offset, ULONG word)
{
    if (mProcessor)
    {
        mProcessor->WriteCoefficientMemory(Address(offset), word);
    }
}

void cDynamicsUnit::WriteSection(int offset, const sSection& section)
{
    if (mProcessor)
    {
        mProcessor->WriteOneBiquad(Address(offset), section.mWords[0], section.mWords[1], section.mWords[2],
                                   section.mWords[3], section.mWords[4]);
    }
}

void cDynamicsUnit::MarkAllDirty()
{
    mTypeDirty = true;
    std::fill(std::begin(mDirty), std::end(mDirty), true);
}

bool cDynamicsUnit::StorePoint(int point, UWORD word)
{
    if (mPoints[point] == word)
    {
        return false;
    }
    mPoints[point] = word;
    mDirty[point] = true;
    return true;
}

void cDynamicsUnit::ClampAllPoints()
{
    for (int point = 0; point < NUMBER_OF_POINTS; ++point)
    {
        const sZareloParameterType range =
            cDynamicsProgramDefines::GetParameterTypeForParamPoint(eZareloParamPoint(point));
        StorePoint(point, cDynamicsProgramDefines::RangeLimitValue(mPoints[point], range.mMinimum, range.mMaximum));
    }
    if (IsThreeBand() && IsSwitchOn(mPoints[BAND_IN_3]))
    {
        StorePoint(BAND_IN_3, NEUTRAL_WORD);
    }
}

void cDynamicsUnit::SetPairedUnit(cDynamicsUnit* partner)
{
    if (mPartner)
    {
        TRACE_ERROR("Paired Unit already set! %s", mPartner->GetName());
        return;
    }
    mPartner = partner;
}

void cDynamicsUnit::SetStereoMode(bool stereo)
{
    if (stereo == mStereo)
    {
        return;
    }
    mStereo = stereo;
    const bool wasMaster = mMaster;
    mSlave = stereo && !mIsLeft;
    mMaster = stereo && mIsLeft;
    Write(STEREO_LINK, stereo ? cCoefficients::UNITY : 0);
    if (mMaster && !wasMaster)
    {
        MarkAllDirty();
    }
}

void cDynamicsUnit::LoadDefaults()
{
    *mType = DYNAMICS_TYPE_0;
    LoadDefaultsByCurrentType();
}

void cDynamicsUnit::LoadDefaultsByCurrentType()
{
    mChangeTracking.MarkChanged();
    *mVersion = CURRENT_DYNAMICS_VERSION;
    for (int band = 0; band < NUMBER_OF_BANDS; ++band)
    {
        mSideChainGroups[0][band] = 1;
        mSideChainGroups[1][band] = 1;
        mSideChainGroups[2][band] = 0;
        mSideChainGroups[3][band] = 0;
    }
    *mKeyType = NO_CHANNEL;
    *mKeyNumber = 0;
    for (int point = 0; point < NUMBER_OF_POINTS; ++point)
    {
        mPoints[point] =
            cDynamicsProgramDefines::GetDefaultValueForParamPoint(GetZarelType(), eZareloParamPoint(point));
    }
    for (int point = 0; point < NUMBER_OF_POINTS; ++point)
    {
        ForceParameterIntoRange(UBYTE(point));
    }
    MarkAllDirty();
    RefreshSideChainSource();
    UpdateFrontEnd();
}

bool cDynamicsUnit::ForceParameterIntoRange(UBYTE point)
{
    if (point >= NUMBER_OF_POINTS)
    {
        return false;
    }
    const UWORD before = mPoints[point];
    const sZareloParameterType range = cDynamicsProgramDefines::GetParameterTypeForParamPoint(eZareloParamPoint(point));
    StorePoint(point, cDynamicsProgramDefines::RangeLimitValue(mPoints[point], range.mMinimum, range.mMaximum));
    if (point == BAND_IN_3 && IsThreeBand() && IsSwitchOn(mPoints[point]))
    {
        StorePoint(point, NEUTRAL_WORD);
    }
    const double L = MBC_LOWER_FREQ_BARRIER;
    const double H = MBC_HIGHER_FREQ_BARRIER;
    const double minimum = UWORDToFreq(range.mMinimum);
    const double maximum = UWORDToFreq(range.mMaximum);
    const double f = Frequency(point);
    if (point == FREQ_1)
    {
        if (IsThreeBand())
        {
            double f3 = Frequency(FREQ_3);
            if (H * f > f3)
            {
                f3 = std::min(maximum, H * f);
                MoveCrossover(FREQ_3, f3, true);
                MoveCrossover(FREQ_1, std::min(f, L * f3), false);
            }
        }
        else
        {
            double f2 = Frequency(FREQ_2);
            if (H * f > f2)
            {
                f2 = std::min(maximum, H * f);
                if (Frequency(FREQ_3) < H * f2)
                {
                    const double f3 = std::min(maximum, H * f2);
                    f2 = std::min(f2, L * f3);
                    MoveCrossover(FREQ_3, f3, true);
                }
                MoveCrossover(FREQ_1, std::min(f, L * f2), false);
                MoveCrossover(FREQ_2, f2, true);
            }
        }
    }
    else if (point == FREQ_2 && !IsThreeBand())
    {
        if (Frequency(FREQ_1) > L * f)
        {
            const double f1 = std::max(minimum, L * f);
            MoveCrossover(FREQ_1, f1, true);
            MoveCrossover(FREQ_2, std::max(f, H * f1), false);
        }
        else if (H * f > Frequency(FREQ_3))
        {
            const double f3 = std::min(maximum, H * f);
            MoveCrossover(FREQ_3, f3, true);
            MoveCrossover(FREQ_2, std::min(f, L * f3), false);
        }
    }
    else if (point == FREQ_3)
    {
        if (IsThreeBand())
        {
            if (Frequency(FREQ_1) > L * f)
            {
                const double f1 = std::max(minimum, L * f);
                MoveCrossover(FREQ_1, f1, true);
                MoveCrossover(FREQ_3, std::max(f, H * f1), false);
            }
        }
        else if (Frequency(FREQ_2) > L * f)
        {
            double f2 = std::max(minimum, L * f);
            if (Frequency(FREQ_1) > L * f2)
            {
                const double f1 = std::max(minimum, L * f2);
                f2 = std::max(f2, H * f1);
                MoveCrossover(FREQ_1, f1, true);
            }
            MoveCrossover(FREQ_2, f2, true);
            MoveCrossover(FREQ_3, std::max(f, H * f2), false);
        }
    }
    return mPoints[point] != before;
}

void cDynamicsUnit::MoveCrossover(int point, double frequency, bool announce)
{
    const sZareloParameterType range = cDynamicsProgramDefines::GetParameterTypeForParamPoint(eZareloParamPoint(point));
    // Truncation may take a frequency at the edge of the range just past it.
    const UWORD word = cDynamicsProgramDefines::RangeLimitValue(FreqToUWORD(frequency), range.mMinimum, range.mMaximum);
    if (StorePoint(point, word) && announce)
    {
        InformOtherObjectsOfNewParameterSetting(eZareloParamPoint(point));
    }
}

void cDynamicsUnit::ActionTick()
{
    if (mCrossoverRewritePending)
    {
        if (mCrossoverCounter >= NUMBER_OF_FRAMES_FOR_BIQUAD_DELAY)
        {
            mCrossoverRewritePending = false;
            WriteBiquadCoeffs();
        }
        else
        {
            ++mCrossoverCounter;
        }
    }
    if (mTempBypass)
    {
        if (mTempBypassCounter >= NUMBER_OF_FRAMES_FOR_TEMP_BYPASS)
        {
            mTempBypass = false;
            mTempBypassCounter = 0;
            SendBypassCoeffs();
        }
        else
        {
            ++mTempBypassCounter;
        }
    }
    if (mTempBandMute)
    {
        if (mTempBandMuteCounter >= NUMBER_OF_FRAMES_FOR_TEMP_BYPASS)
        {
            mTempBandMute = false;
            mTempBandMuteCounter = 0;
            mCrossoverCounter = 0;
            MultiBCompSetGainAndBandIn();
        }
        else
        {
            ++mTempBandMuteCounter;
        }
    }
    PushAllUnitSettings();
}

void cDynamicsUnit::PushAllUnitSettings()
{
    const bool master = mMaster && mPartner;
    if (mTypeDirty)
    {
        if (master)
        {
            mPartner->SetRHSTypeFromLHS(GetZarelType());
        }
        mTypeDirty = false;
    }
    if (master)
    {
        for (int point = 0; point < NUMBER_OF_POINTS; ++point)
        {
            if (mDirty[point])
            {
                mPartner->SetRHSValueFromLHS(UBYTE(point), mPoints[point]);
            }
        }
    }
    for (int point = 0; point < NUMBER_OF_POINTS; ++point)
    {
        if (!mDirty[point])
        {
            continue;
        }
        if (master)
        {
            mPartner->FlushParamToDriver(point);
        }
        FlushParamToDriver(point);
    }
}

void cDynamicsUnit::FlushParamToDriver(int point)
{
    if (point == TRIM)
    {
        SetZareloTrim();
    }
    else if (point >= THRESHOLD_1 && point < THRESHOLD_1 + NUMBER_OF_BANDS)
    {
        MultiBCompSetThreshold(point);
    }
    else if (point >= BAND_IN_1 && point < GAIN_1 + NUMBER_OF_BANDS)
    {
        MultiBCompSetGainAndBandIn();
    }
    else if (point >= RATIO_1 && point < RATIO_1 + NUMBER_OF_BANDS)
    {
        MultiBCompSetRatio(point);
    }
    else if (point >= FREQ_1 && point <= SLOPE)
    {
        MultiBCompSetFrequencyAndSlope();
    }
    else if (point == BALLISTICS || (point >= ATTACK_1 && point < RELEASE_1 + NUMBER_OF_BANDS))
    {
        for (int band = 0; band < NUMBER_OF_BANDS; ++band)
        {
            MultiBCompSetAttackReleaseType(band);
        }
    }
    else if (point == SOFT_KNEE)
    {
        MultiBCompSetSoftKnee();
    }
    else if ((point >= WIDTH_1 && point < CUT_BOOST_1 + NUMBER_OF_BANDS) ||
             (point >= BELOW_1 && point < FAST_RELEASE_1 + NUMBER_OF_BANDS))
    {
        DynEQSetCutBoostAndEQ((point - WIDTH_1) % NUMBER_OF_BANDS);
    }
    else if (point >= DYN_EQ_THRESHOLD_1 && point < DYN_EQ_THRESHOLD_1 + NUMBER_OF_BANDS)
    {
        DynEQSetThreshold(point);
    }
    else if (point >= DYN_EQ_BAND_IN_1 && point < DYN_EQ_BAND_IN_1 + NUMBER_OF_BANDS)
    {
        DynEQSetEQIn();
    }
    else if (point == BYPASS)
    {
        SetZareloBypass();
    }
    else
    {
        if (point >= 0 && point < NUMBER_OF_POINTS)
        {
            mDirty[point] = false;
        }
        TRACE_ERROR("Unhandled Param: %d, for: %s", point, GetName());
    }
}

// Multiband compressor words.

void cDynamicsUnit::SetZareloTrim()
{
    mDirty[TRIM] = false;
    const double dB = (int(mPoints[TRIM]) - NEUTRAL_WORD) / TENTH_DB;
    Write(OUTPUT_TRIM, cCoefficients::LinearGainWord(cCoefficients::Trunc16(dB * GAIN_STEPS_PER_DB)));
}

void cDynamicsUnit::MultiBCompSetThreshold(int point)
{
    const int band = point - THRESHOLD_1;
    if (band < 0 || band >= NUMBER_OF_BANDS)
    {
        TRACE_ERROR("Unhandled Band: %d, for: %s", band, GetName());
        return;
    }
    mDirty[point] = false;
    const double dB = cDynamicsProgramDefines::GetFromOffsetHalved(mPoints[point]);
    Write(THRESHOLD + band, cCoefficients::LevelWord(cCoefficients::Trunc16(dB * GAIN_STEPS_PER_DB)));
}

void cDynamicsUnit::MultiBCompSetRatio(int point)
{
    const int band = point - RATIO_1;
    if (band < 0 || band >= NUMBER_OF_BANDS)
    {
        TRACE_ERROR("Unhandled Band: %d, for: %s", band, GetName());
        return;
    }
    mDirty[point] = false;
    Write(RATIO + band, cCoefficients::CompressorRatioWord(IndexOfWord(mPoints[point])));
}

void cDynamicsUnit::MultiBCompSetSoftKnee()
{
    mDirty[SOFT_KNEE] = false;
    const bool soft = IsSwitchOn(mPoints[SOFT_KNEE]);
    for (int band = 0; band < NUMBER_OF_BANDS; ++band)
    {
        Write(KNEE_A0 + band, soft ? A0_SOFT_KNEE : A0_HARD_KNEE);
        Write(KNEE_A1 + band, soft ? A1_SOFT_KNEE : A1_HARD_KNEE);
        Write(KNEE_A2 + band, soft ? A2_SOFT_KNEE : A2_HARD_KNEE);
    }
}

ULONG cDynamicsUnit::BandGainWord(int band) const
{
    const double dB = (int(mPoints[GAIN_1 + band]) - NEUTRAL_WORD) / TENTH_DB;
    return cCoefficients::LinearGainWord(cCoefficients::Trunc16(dB * GAIN_STEPS_PER_DB));
}

void cDynamicsUnit::MultiBCompSetGainAndBandIn()
{
    for (int point = BAND_IN_1; point < GAIN_1 + NUMBER_OF_BANDS; ++point)
    {
        mDirty[point] = false;
    }
    bool anyIn = false;
    for (int band = 0; band < NUMBER_OF_BANDS; ++band)
    {
        anyIn = anyIn || IsSwitchOn(mPoints[BAND_IN_1 + band]);
    }
    if (!anyIn)
    {
        for (int band = 0; band < NUMBER_OF_BANDS; ++band)
        {
            Write(BAND_GAIN + band, 0);
            Write(BAND_OUT + band, 0);
        }
        Write(ALL_BANDS_OUT, cCoefficients::UNITY);
        mAllBandsOut = true;
        return;
    }
    mAllBandsOut = false;
    for (int band = mTempBandMute ? 2 : 0; band < NUMBER_OF_BANDS; ++band)
    {
        const bool in = IsSwitchOn(mPoints[BAND_IN_1 + band]);
        const bool silent = band == 2 && IsThreeBand();
        Write(BAND_GAIN + band, silent || !in ? 0 : BandGainWord(band));
        Write(BAND_OUT + band, silent || in ? 0 : cCoefficients::UNITY);
    }
    Write(ALL_BANDS_OUT, 0);
}

void cDynamicsUnit::MultiBCompSetAttackReleaseType(int band)
{
    if (band < 0 || band >= NUMBER_OF_BANDS)
    {
        TRACE_ERROR("unhandled Band: %d", band);
        return;
    }
    mDirty[BALLISTICS] = false;
    mDirty[ATTACK_1 + band] = false;
    mDirty[RELEASE_1 + band] = false;
    const int type = IndexOfWord(mPoints[BALLISTICS]);
    const UWORD attack = mPoints[ATTACK_1 + band];
    const UWORD release = mPoints[RELEASE_1 + band];
    ULONG rmsAttack = RMS_OFF;
    ULONG rmsRelease = RMS_OFF;
    ULONG exponentialRelease = RELEASE_MODE_DISABLED;
    ULONG linearRelease = RELEASE_MODE_DISABLED;
    ULONG transientRelease = RELEASE_MODE_DISABLED;
    ULONG attackWord = 0;
    switch (type)
    {
    case PEAK:
        linearRelease = cCoefficients::LinearReleaseCoefficient(release);
        attackWord = cCoefficients::ExponentialCoefficient(attack);
        break;
    case RMS:
        rmsAttack = ZARELO_MAN_RMS_ATTACK;
        rmsRelease = ZARELO_MAN_RMS_RELEASE;
        exponentialRelease = cCoefficients::ExponentialCoefficient(release);
        attackWord = cCoefficients::ExponentialCoefficient(attack);
        break;
    case AUTO_PUNCH:
        rmsAttack = rmsRelease = ZARELO_AUTO_PUNCH_RMS;
        exponentialRelease = ZARELO_AUTO_PUNCH_EXP_REL;
        transientRelease = ZARELO_AUTO_TRANS_REL;
        attackWord = ZARELO_AUTO_PUNCH_ATTACK;
        break;
    case AUTO_OPTO:
        rmsAttack = rmsRelease = ZARELO_AUTO_OPTO_RMS;
        exponentialRelease = ZARELO_AUTO_OPTO_EXP_REL;
        transientRelease = ZARELO_AUTO_TRANS_REL;
        attackWord = ZARELO_AUTO_OPTO_ATTACK;
        break;
    case SLOW_AUTO:
        exponentialRelease = ZARELO_SLOW_AUTO_EXP_REL[band];
        attackWord = ZARELO_SLOW_AUTO_ATTACK[band];
        break;
    case FAST_AUTO:
        exponentialRelease = ZARELO_AUTO_FAST_EXP_REL[band];
        attackWord = ZARELO_AUTO_FAST_ATTACK[band];
        break;
    default:
        TRACE_ERROR("Type out of range = %d", type);
        return;
    }
    Write(RMS_ATTACK + band, rmsAttack);
    Write(RMS_RELEASE + band, rmsRelease);
    Write(PEAK_HOLD_DECAY + band, ZARELO_DEFAULT_PK_HOLD_DECAY);
    Write(PEAK_HOLD_TIME + band, ZARELO_DEFAULT_PK_HOLD_TIME);
    Write(EXPONENTIAL_RELEASE + band, exponentialRelease);
    Write(LINEAR_RELEASE + band, linearRelease);
    Write(TRANSIENT_RELEASE + band, transientRelease);
    Write(ATTACK + band, attackWord);
}

void cDynamicsUnit::MultiBCompSetFrequencyAndSlope()
{
    if (mDirty[SLOPE])
    {
        // Every point is dirty at start-up, and that is no change of slope.
        if (mSkipFirstSlopeChange)
        {
            mSkipFirstSlopeChange = false;
        }
        else if (Frequency(FREQ_1) < MINIMUM_BYPASS_FREQUENCY && !mAllBandsOut)
        {
            SetTempMBCompBand1And2Bypass(true);
        }
    }
    for (int point = FREQ_1; point <= SLOPE; ++point)
    {
        mDirty[point] = false;
    }
    if (!mCrossoverRewritePending)
    {
        WriteBiquadCoeffs();
    }
}

void cDynamicsUnit::CrossoverSections(double frequency, int slope, sSection (&sections)[4]) const
{
    const double T = cCoefficients::SAMPLE_PERIOD;
    const double fs = cCoefficients::SAMPLE_RATE;
    double b0, b1, b2, c1, c2;
    switch (slope)
    {
    case SLOPE_24_DB:
        cBiquadFunctions::LPF(BUTTERWORTH_Q, frequency, 1.0, T, fs, b0, b1, b2, c1, c2);
        sections[0] = sections[1] = cCoefficients::Section(b0, b1, b2, c1, c2);
        cBiquadFunctions::HPF(BUTTERWORTH_Q, frequency, 1.0, T, fs, b0, b1, b2, c1, c2);
        sections[2] = sections[3] = cCoefficients::Section(b0, b1, b2, c1, c2);
        break;
    case SLOPE_18_DB:
        cBiquadFunctions::LPRC(frequency, 1.0, T, fs, b0, b1, b2, c1, c2);
        sections[0] = cCoefficients::Section(b0, b1, b2, c1, c2);
        cBiquadFunctions::LPF(THIRD_ORDER_Q, frequency, 1.0, T, fs, b0, b1, b2, c1, c2);
        sections[1] = cCoefficients::Section(b0, b1, b2, c1, c2);
        cBiquadFunctions::HPRC(frequency, 1.0, T, fs, b0, b1, b2, c1, c2);
        sections[2] = cCoefficients::Section(b0, b1, b2, c1, c2);
        cBiquadFunctions::HPF(THIRD_ORDER_Q, frequency, 1.0, T, fs, b0, b1, b2, c1, c2);
        sections[3] = cCoefficients::Section(b0, b1, b2, c1, c2);
        break;
    default:
        cBiquadFunctions::LPRC(frequency, 1.0, T, fs, b0, b1, b2, c1, c2);
        sections[0] = cCoefficients::Section(b0, b1, b2, c1, c2);
        cBiquadFunctions::HPRC(frequency, 1.0, T, fs, b0, b1, b2, c1, c2);
        sections[2] = cCoefficients::Section(b0, b1, b2, c1, c2);
        cBiquadFunctions::Bell(0.0, frequency, BUTTERWORTH_Q, 1.0, T, b0, b1, b2, c1, c2);
        sections[1] = sections[3] = cCoefficients::Section(b0, b1, b2, c1, c2);
        break;
    }
}

void cDynamicsUnit::WriteBiquadCoeffs()
{
    const int slope = IndexOfWord(mPoints[SLOPE]);
    if (slope != SLOPE_6_DB && slope != SLOPE_18_DB && slope != SLOPE_24_DB)
    {
        TRACE_ERROR("Unhandled slope mode %d", slope);
        return;
    }
    const double crossovers[3] = {Frequency(FREQ_1), Frequency(IsThreeBand() ? FREQ_3 : FREQ_2), Frequency(FREQ_3)};
    int section = 0;
    for (double crossover : crossovers)
    {
        sSection sections[4];
        CrossoverSections(crossover, slope, sections);
        for (const sSection& filter : sections)
        {
            WriteSection(CROSSOVER_SECTIONS + SECTION_WORDS * section++, filter);
        }
    }
    if (IsThreeBand())
    {
        RefreshMBC3SideChainFilters();
    }
    else
    {
        RefreshMBC4SideChainFilters();
    }
}

sSection cDynamicsUnit::DetectorSection(double frequency, bool lowPass, bool fullBand) const
{
    if (fullBand)
    {
        return cCoefficients::PassThroughSection(1.0);
    }
    const double T = cCoefficients::SAMPLE_PERIOD;
    const double fs = cCoefficients::SAMPLE_RATE;
    double b0, b1, b2, c1, c2;
    if (IndexOfWord(mPoints[SLOPE]) == SLOPE_6_DB)
    {
        if (lowPass)
        {
            cBiquadFunctions::LPRC(frequency, 1.0, T, fs, b0, b1, b2, c1, c2);
        }
        else
        {
            cBiquadFunctions::HPRC(frequency, 1.0, T, fs, b0, b1, b2, c1, c2);
        }
    }
    else if (lowPass)
    {
        cBiquadFunctions::LPF(BUTTERWORTH_Q, frequency, 1.0, T, fs, b0, b1, b2, c1, c2);
    }
    else
    {
        cBiquadFunctions::HPF(BUTTERWORTH_Q, frequency, 1.0, T, fs, b0, b1, b2, c1, c2);
    }
    return cCoefficients::Section(b0, b1, b2, c1, c2);
}

void cDynamicsUnit::RefreshMBC4SideChainFilters()
{
    struct sEdge
    {
        int mCrossover;
        bool mLowPass;
        int mBand;
    };
    static const sEdge EDGES[6] = {{FREQ_1, true, 0},  {FREQ_1, false, 1}, {FREQ_2, true, 1},
                                   {FREQ_2, false, 2}, {FREQ_3, true, 2},  {FREQ_3, false, 3}};
    for (int k = 0; k < 6; ++k)
    {
        const sEdge& edge = EDGES[k];
        WriteSection(COMPRESSOR_DETECTOR_SECTIONS + SECTION_WORDS * k,
                     DetectorSection(Frequency(edge.mCrossover), edge.mLowPass, GetSideChainFlag(2, edge.mBand)));
    }
}

void cDynamicsUnit::RefreshMBC3SideChainFilters()
{
    // Band 3 is silent, so sections 3 and 4 are left as they are.
    WriteSection(COMPRESSOR_DETECTOR_SECTIONS, DetectorSection(Frequency(FREQ_1), true, GetSideChainFlag(2, 0)));
    WriteSection(COMPRESSOR_DETECTOR_SECTIONS + SECTION_WORDS,
                 DetectorSection(Frequency(FREQ_1), false, GetSideChainFlag(2, 1)));
    WriteSection(COMPRESSOR_DETECTOR_SECTIONS + 2 * SECTION_WORDS,
                 DetectorSection(Frequency(FREQ_3), true, GetSideChainFlag(2, 1)));
    WriteSection(COMPRESSOR_DETECTOR_SECTIONS + 5 * SECTION_WORDS,
                 DetectorSection(Frequency(FREQ_3), false, GetSideChainFlag(2, 3)));
}

void cDynamicsUnit::SendBypassCoeffs()
{
    const bool bypassed = mTempBypass || IsSwitchOn(mPoints[BYPASS]);
    Write(BYPASS_PATH, bypassed ? cCoefficients::UNITY : 0);
    Write(PROCESSING_PATH, bypassed ? 0 : cCoefficients::UNITY);
}

void cDynamicsUnit::SetZareloBypass()
{
    mDirty[BYPASS] = false;
    SendBypassCoeffs();
}

void cDynamicsUnit::SetTempBypass(bool on)
{
    mTempBypass = on;
    if (on)
    {
        mCrossoverRewritePending = true;
        mCrossoverCounter = 0;
    }
    mTempBypassCounter = 0;
    SendBypassCoeffs();
}

void cDynamicsUnit::SetTempMBCompBand1And2Bypass(bool on)
{
    mTempBandMute = on;
    mTempBandMuteCounter = 0;
    mCrossoverCounter = 0;
    if (!on)
    {
        MultiBCompSetGainAndBandIn();
        return;
    }
    mCrossoverRewritePending = true;
    Write(BAND_GAIN, 0);
    Write(BAND_OUT, 0);
    Write(BAND_GAIN + 1, 0);
    Write(BAND_OUT + 1, 0);
}

// Dynamic EQ words.

sSection cDynamicsUnit::DynEQBandSection(int band) const
{
    const int width = IndexOfWord(mPoints[WIDTH_1 + band]);
    const double frequency = Frequency(FREQUENCY_1 + band);
    const double T = cCoefficients::SAMPLE_PERIOD;
    double b0, b1, b2, c1, c2;
    if (width > DYNEQ_MINIMUM_WIDTH || band == 1 || band == 2)
    {
        cBiquadFunctions::AllpassBPF(cCoefficients::DynEQWidth(width), frequency, 1.0, T, b0, b1, b2, c1, c2);
    }
    else if (band == 3)
    {
        cBiquadFunctions::AllpassHPF(frequency, 1.0, T, b0, b1, b2, c1, c2);
    }
    else
    {
        cBiquadFunctions::AllpassLPF(frequency, 1.0, T, b0, b1, b2, c1, c2);
    }
    return cCoefficients::Section(b0, b1, b2, c1, c2);
}

void cDynamicsUnit::DynEQSetCutBoostAndEQ(int band)
{
    if (band < 0 || band >= NUMBER_OF_BANDS)
    {
        TRACE_ERROR("unhandled band: %d", band);
        return;
    }
    for (int first : {CUT_BOOST_1, BELOW_1, FAST_RELEASE_1, WIDTH_1, FREQUENCY_1})
    {
        mDirty[first + band] = false;
    }
    const double ratio = cCoefficients::DynEQRatio(mPoints[CUT_BOOST_1 + band]);
    if (IsSwitchOn(mPoints[BELOW_1 + band]))
    {
        Write(DYN_EQ_RATIO + band, 0);
        Write(DYN_EQ_NEGATED_RATIO + band, cCoefficients::Q28Word(-ratio));
    }
    else
    {
        Write(DYN_EQ_RATIO + band, cCoefficients::Q28Word(ratio));
        Write(DYN_EQ_NEGATED_RATIO + band, 0);
    }
    const int option = IndexOfWord(mPoints[FAST_RELEASE_1 + band]);
    if (option == 0)
    {
        Write(DYN_EQ_RMS_ATTACK + band, ZARELO_STD_9_RMS_ATTACK);
        Write(DYN_EQ_RMS_RELEASE + band, ZARELO_STD_9_RMS_RELEASE);
        Write(DYN_EQ_PEAK_HOLD_DECAY + band, ZARELO_DEFAULT_PK_HOLD_DECAY);
        Write(DYN_EQ_PEAK_HOLD_TIME + band, ZARELO_DEFAULT_PK_HOLD_TIME);
        Write(DYN_EQ_ATTACK + band, ZARELO_STD_9_ATTACK[band]);
        Write(DYN_EQ_EXPONENTIAL_RELEASE + band, ZARELO_STD_9_EXP_REL[band]);
    }
    else if (option == 1)
    {
        Write(DYN_EQ_RMS_ATTACK + band, RMS_OFF);
        Write(DYN_EQ_RMS_RELEASE + band, RMS_OFF);
        Write(DYN_EQ_PEAK_HOLD_DECAY + band, ZARELO_FAST_9_PK_HOLD_DECAY[band]);
        Write(DYN_EQ_PEAK_HOLD_TIME + band, ZARELO_FAST_9_PK_HOLD_TIME[band]);
        Write(DYN_EQ_ATTACK + band, ZARELO_FAST_9_ATTACK[band]);
        Write(DYN_EQ_EXPONENTIAL_RELEASE + band, ZARELO_FAST_9_EXP_REL[band]);
    }
    else
    {
        TRACE_ERROR("unhandled release option: %d", option);
    }
    WriteSection(DYN_EQ_BAND_FILTERS + SECTION_WORDS * band, DynEQBandSection(band));
    RefreshDynEQSideChainFilter(band);
}

void cDynamicsUnit::RefreshDynEQSideChainFilter(int band)
{
    if (band < 0 || band >= NUMBER_OF_BANDS)
    {
        TRACE_ERROR("unhandled Band: %d", band);
        return;
    }
    WriteSection(DYN_EQ_DETECTOR_SECTIONS + SECTION_WORDS * band,
                 GetSideChainFlag(3, band) ? cCoefficients::PassThroughSection(-1.0) : DynEQBandSection(band));
}

void cDynamicsUnit::DynEQSetThreshold(int point)
{
    const int band = point - DYN_EQ_THRESHOLD_1;
    if (band < 0 || band >= NUMBER_OF_BANDS)
    {
        TRACE_ERROR("Unhandled Band: %d, for: %s", band, GetName());
        return;
    }
    mDirty[point] = false;
    const double dB = cDynamicsProgramDefines::GetFromOffsetHalved(mPoints[point]);
    Write(DYN_EQ_THRESHOLD + band, cCoefficients::LevelWord(cCoefficients::Trunc16(dB * GAIN_STEPS_PER_DB)));
}

void cDynamicsUnit::DynEQSetEQIn()
{
    for (int band = 0; band < NUMBER_OF_BANDS; ++band)
    {
        mDirty[DYN_EQ_BAND_IN_1 + band] = false;
        const bool in = IsSwitchOn(mPoints[DYN_EQ_BAND_IN_1 + band]);
        Write(DYN_EQ_BAND_IN + band, in ? cCoefficients::UNITY : 0);
        Write(DYN_EQ_BAND_OUT + band, in ? 0 : cCoefficients::UNITY);
    }
}

// Type and side chain.

bool cDynamicsUnit::SetZarelType(eDynamicsType type)
{
    if (type != DYNAMICS_TYPE_0 && type != DYNAMICS_TYPE_1)
    {
        TRACE_ERROR("Unhandled DynamicsType: %d", int(type));
        return false;
    }
    if (type == GetZarelType())
    {
        return true;
    }
    mChangeTracking.MarkChanged();
    mTypeDirty = true;
    *mType = type;
    if (type == DYNAMICS_TYPE_1)
    {
        if (ForceParameterIntoRange(BAND_IN_3))
        {
            InformOtherObjectsOfNewParameterSetting(eZareloParamPoint(BAND_IN_3));
        }
    }
    else
    {
        for (int point : {FREQ_1, FREQ_3, FREQ_2})
        {
            if (ForceParameterIntoRange(UBYTE(point)))
            {
                InformOtherObjectsOfNewParameterSetting(eZareloParamPoint(point));
            }
        }
        // Band 3 comes back with band 2's settings.
        for (int band2 : {GAIN_1 + 1, THRESHOLD_1 + 1, RATIO_1 + 1, BAND_IN_1 + 1})
        {
            if (StorePoint(band2 + 1, mPoints[band2]))
            {
                InformOtherObjectsOfNewParameterSetting(eZareloParamPoint(band2 + 1));
            }
        }
    }
    mDirty[BAND_IN_3] = true;
    mDirty[FREQ_2] = true;
    PushAllUnitSettings();
    return true;
}

void cDynamicsUnit::SetSideChainSource(const cTVNetMessage& message)
{
    bool groups[NUMBER_OF_SIDE_CHAIN_GROUPS][NUMBER_OF_BANDS];
    for (int group = 0; group < NUMBER_OF_SIDE_CHAIN_GROUPS; ++group)
    {
        for (int band = 0; band < NUMBER_OF_BANDS; ++band)
        {
            groups[group][band] = UBYTEToBool(message.GetDataBufferUBYTE(NUMBER_OF_BANDS * group + band));
        }
    }
    SetSideChainSource(groups[0], groups[1], groups[2], groups[3],
                       eChannelStripType(message.GetDataBufferUBYTE(NUMBER_OF_SIDE_CHAIN_GROUPS * NUMBER_OF_BANDS)),
                       message.GetDataBufferUBYTE(NUMBER_OF_SIDE_CHAIN_GROUPS * NUMBER_OF_BANDS + 1));
}

void cDynamicsUnit::SetSideChainSource(const bool* group0, const bool* group1, const bool* group2, const bool* group3,
                                       eChannelStripType keyType, UBYTE keyNumber)
{
    mChangeTracking.MarkChanged();
    const bool* groups[NUMBER_OF_SIDE_CHAIN_GROUPS] = {group0, group1, group2, group3};
    for (int group = 0; group < NUMBER_OF_SIDE_CHAIN_GROUPS; ++group)
    {
        for (int band = 0; band < NUMBER_OF_BANDS; ++band)
        {
            mSideChainGroups[group][band] = BoolToUBYTE(groups[group][band]);
        }
    }
    *mKeyType = keyType;
    *mKeyNumber = keyNumber;
    RefreshSideChainSource();
}

cDynamicsUnit::sKey cDynamicsUnit::FindKey() const
{
    sKey key;
    bool allOwn = true;
    for (int band = 0; band < NUMBER_OF_BANDS; ++band)
    {
        allOwn = allOwn && GetSideChainFlag(0, band) && GetSideChainFlag(1, band);
    }
    const eChannelStripType type = GetKeyStripType();
    if (allOwn || type == NO_CHANNEL || !mMapper)
    {
        return key;
    }
    const UBYTE number = *mKeyNumber;
    if (type == INPUT_CHANNEL)
    {
        // The pair's stereo flag is read at number / 2.
        if (number >= NUMBER_OF_INPUTS)
        {
            TRACE_ERROR("Key input out of range: %d, for: %s", number, GetName());
            return key;
        }
        key.mStereo = mMapper->GetInputStereoConfiguration().IsStereo(number / 2);
        key.mNumber = key.mStereo ? UBYTE(number & ~1) : number;
        key.mChannelType = AUDIO_CHANNEL_TYPE_INPUT;
        key.mExternal = true;
        return key;
    }
    const sMixerConfigurationSettings& configuration = mMapper->GetMixerConfiguration();
    // A mix the configuration lacks keys the unit from itself without a word.
    if (IsConfiguredMixType(type) && !configuration.DoesMixChannelExist(type, number))
    {
        return key;
    }
    const UBYTE bus = IsKeyMixType(type) ? configuration.GetNumberOfMixChannel(type, number) : UBYTE(NUMBER_OF_BUSES);
    if (bus >= NUMBER_OF_BUSES)
    {
        TRACE_ERROR("Unhandled eChannelStripType: %d", int(type));
        return key;
    }
    key.mNumber = bus;
    key.mStereo = configuration.IsMixChannelStereo(bus);
    key.mChannelType = AUDIO_CHANNEL_TYPE_MIX;
    key.mExternal = true;
    return key;
}

void cDynamicsUnit::WriteKeySelect(bool external)
{
    for (int band = 0; band < NUMBER_OF_BANDS; ++band)
    {
        Write(COMPRESSOR_KEY_SELECT + band, !external || GetSideChainFlag(0, band) ? cCoefficients::UNITY : 0);
    }
    for (int band = 0; band < NUMBER_OF_BANDS; ++band)
    {
        Write(DYN_EQ_KEY_SELECT + band, !external || GetSideChainFlag(1, band) ? cCoefficients::UNITY : 0);
    }
}

void cDynamicsUnit::RefreshSideChainSource()
{
    if (mMaster && mPartner)
    {
        bool groups[NUMBER_OF_SIDE_CHAIN_GROUPS][NUMBER_OF_BANDS];
        for (int group = 0; group < NUMBER_OF_SIDE_CHAIN_GROUPS; ++group)
        {
            for (int band = 0; band < NUMBER_OF_BANDS; ++band)
            {
                groups[group][band] = GetSideChainFlag(group, band);
            }
        }
        mPartner->SetRHSSideChainSourceFromLHS(groups[0], groups[1], groups[2], groups[3], GetKeyStripType(),
                                               *mKeyNumber);
    }
    const sKey key = FindKey();
    WriteKeySelect(key.mExternal);
    if (IsThreeBand())
    {
        RefreshMBC3SideChainFilters();
    }
    else
    {
        RefreshMBC4SideChainFilters();
    }
    for (int band = 0; band < NUMBER_OF_BANDS; ++band)
    {
        RefreshDynEQSideChainFilter(band);
    }
    if (key.mExternal && mMapper)
    {
        mMapper->SetDynamicsSideChainSelect(mUnit, key.mStereo, eAudioChannelType(key.mChannelType), key.mNumber);
    }
}

void cDynamicsUnit::SetRHSTypeFromLHS(eDynamicsType type)
{
    if (type == GetZarelType())
    {
        return;
    }
    *mType = type;
    InformAll(TYPE_PARAMETER);
}

void cDynamicsUnit::SetRHSValueFromLHS(UBYTE point, UWORD word)
{
    if (point >= NUMBER_OF_POINTS)
    {
        return;
    }
    const bool changed = mPoints[point] != word;
    mPoints[point] = word;
    mDirty[point] = true;
    if (changed)
    {
        InformOtherObjectsOfNewParameterSetting(eZareloParamPoint(point));
    }
}

void cDynamicsUnit::SetRHSSideChainSourceFromLHS(const bool* group0, const bool* group1, const bool* group2,
                                                 const bool* group3, eChannelStripType keyType, UBYTE keyNumber)
{
    SetSideChainSource(group0, group1, group2, group3, keyType, keyNumber);
    InformAll(SIDE_CHAIN_PARAMETER);
}

// Status and messages.

void cDynamicsUnit::WarnUIOfSetStatus()
{
    if (mMaster && mPartner)
    {
        mPartner->WarnUIOfSetStatus();
    }
    PrepareInformMessage(mInformMessage, WARNING_PARAMETER, 0);
    mInformMessage.mConnectionId = LOCAL_CONNECTION_ID;
    mInformMessage.mSource = mHandle;
    InformOtherObjects(mInformMessage);
}

void cDynamicsUnit::CreateStatusMessage(cTVNetMessage& message) const
{
    message.SetLength(STATUS_LENGTH);
    message.SetDataBufferUBYTE(*mVersion, 0);
    message.SetDataBufferUBYTE(UBYTE(*mType), 1);
    for (int group = 0; group < NUMBER_OF_SIDE_CHAIN_GROUPS; ++group)
    {
        for (int band = 0; band < NUMBER_OF_BANDS; ++band)
        {
            message.SetDataBufferUBYTE(BoolToUBYTE(GetSideChainFlag(group, band)), 2 + NUMBER_OF_BANDS * group + band);
        }
    }
    message.SetDataBufferUBYTE(UBYTE(*mKeyType), 18);
    message.SetDataBufferUBYTE(*mKeyNumber, 19);
    for (int point = 0; point < NUMBER_OF_POINTS; ++point)
    {
        message.SetDataBufferUWORD(mPoints[point], 20 + 2 * point);
    }
}

void cDynamicsUnit::SetStatus(const cTVNetMessage& message, UWORD connectionId, UWORD source)
{
    const UBYTE version = message.GetLength() > 0 ? message.GetDataBufferUBYTE(0) : 0;
    if (version != DYNAMICS_VERSION1)
    {
        TRACE_ERROR("SetStatus unhandled version number: %d", version);
        return;
    }
    if (!HasParameterData(message, STATUS_LENGTH, GetName()))
    {
        return;
    }
    WarnUIOfSetStatus();
    *mVersion = CURRENT_DYNAMICS_VERSION;
    const eDynamicsType type = eDynamicsType(message.GetDataBufferUBYTE(1));
    if (type != DYNAMICS_TYPE_0 && type != DYNAMICS_TYPE_1)
    {
        TRACE_ERROR("Unhandled DynamicsType: %d", int(type));
    }
    else if (type != GetZarelType())
    {
        *mType = type;
        mTypeDirty = true;
    }
    bool sideChainChanged = false;
    for (int group = 0; group < NUMBER_OF_SIDE_CHAIN_GROUPS; ++group)
    {
        for (int band = 0; band < NUMBER_OF_BANDS; ++band)
        {
            const UBYTE flag = BoolToUBYTE(UBYTEToBool(message.GetDataBufferUBYTE(2 + NUMBER_OF_BANDS * group + band)));
            if (flag != mSideChainGroups[group][band])
            {
                mSideChainGroups[group][band] = flag;
                sideChainChanged = true;
            }
        }
    }
    const ULONG keyType = message.GetDataBufferUBYTE(18);
    const UBYTE keyNumber = message.GetDataBufferUBYTE(19);
    if (keyType != *mKeyType || keyNumber != *mKeyNumber)
    {
        *mKeyType = keyType;
        *mKeyNumber = keyNumber;
        sideChainChanged = true;
    }
    const bool wasBypassed = IsSwitchOn(mPoints[BYPASS]);
    for (int point = 0; point < NUMBER_OF_POINTS; ++point)
    {
        const UWORD word = message.GetDataBufferUWORD(20 + 2 * point);
        if (mTypeDirty)
        {
            mPoints[point] = word;
            mDirty[point] = true;
        }
        else
        {
            StorePoint(point, word);
        }
    }
    // A scene or show may carry words no control can set.
    ClampAllPoints();
    if (wasBypassed && !IsSwitchOn(mPoints[BYPASS]))
    {
        // The unit stays bypassed while its new coefficients settle.
        if (mMaster && mPartner)
        {
            mPartner->SetTempBypass(true);
        }
        SetTempBypass(true);
    }
    if (sideChainChanged)
    {
        RefreshSideChainSource();
    }
    cTVNetMessage status(message);
    status.mConnectionId = connectionId;
    status.mSource = source;
    status.mMethod = STATUS_PARAMETER;
    InformOtherObjects(status);
    InformEveryValue(connectionId, source);
    mChangeTracking.MarkChanged();
}

void cDynamicsUnit::InformEveryValue(UWORD connectionId, UWORD source)
{
    InformParameter(TYPE_PARAMETER, connectionId, source);
    InformParameter(SIDE_CHAIN_PARAMETER, connectionId, source);
    for (int point = 0; point < NUMBER_OF_POINTS; ++point)
    {
        InformParameter(UWORD(FIRST_RANGE_PARAMETER + point), connectionId, source);
        InformParameter(UWORD(FIRST_POINT_PARAMETER + point), connectionId, source);
    }
}

void cDynamicsUnit::UpdateFrontEnd()
{
    InformEveryValue(INVALID_CONNECTION_ID, INVALID_HANDLE);
}

void cDynamicsUnit::InformOtherObjectsOfNewParameterSetting(eZareloParamPoint point)
{
    InformAll(UWORD(FIRST_RANGE_PARAMETER + point));
    InformAll(UWORD(FIRST_POINT_PARAMETER + point));
}

void cDynamicsUnit::FillSideChain(cTVNetMessage& message, int offset) const
{
    for (int group = 0; group < NUMBER_OF_SIDE_CHAIN_GROUPS; ++group)
    {
        for (int band = 0; band < NUMBER_OF_BANDS; ++band)
        {
            message.SetDataBufferUBYTE(BoolToUBYTE(GetSideChainFlag(group, band)),
                                       offset + NUMBER_OF_BANDS * group + band);
        }
    }
    message.SetDataBufferUBYTE(UBYTE(*mKeyType), offset + 16);
    message.SetDataBufferUBYTE(*mKeyNumber, offset + 17);
}

bool cDynamicsUnit::FillParameter(UWORD method, cTVNetMessage& message) const
{
    if (method == STATUS_PARAMETER)
    {
        CreateStatusMessage(message);
        return true;
    }
    if (method == TYPE_PARAMETER)
    {
        message.SetLength(1);
        message.SetDataBufferUBYTE(UBYTE(*mType), 0);
        return true;
    }
    if (method == SIDE_CHAIN_PARAMETER)
    {
        message.SetLength(SIDE_CHAIN_LENGTH);
        FillSideChain(message, 0);
        return true;
    }
    const int point = method - FIRST_POINT_PARAMETER;
    if (point >= 0 && point < NUMBER_OF_POINTS)
    {
        message.SetLength(2);
        message.SetDataBufferUWORD(mPoints[point], 0);
        return true;
    }
    const int rangePoint = method - FIRST_RANGE_PARAMETER;
    if (rangePoint >= 0 && rangePoint < NUMBER_OF_POINTS)
    {
        const sZareloParameterType range =
            cDynamicsProgramDefines::GetParameterTypeForParamPoint(eZareloParamPoint(rangePoint));
        message.SetLength(RANGE_LENGTH);
        message.SetDataBufferUWORD(range.mMinimum, 0);
        message.SetDataBufferUWORD(range.mMaximum, 2);
        message.SetDataBufferUBYTE(0, 4);
        return true;
    }
    return false;
}

void cDynamicsUnit::InformParameter(UWORD method, UWORD connectionId, UWORD source)
{
    FillParameter(method, mInformMessage);
    mInformMessage.mConnectionId = connectionId;
    mInformMessage.mDestination = INVALID_HANDLE;
    mInformMessage.mSource = source;
    mInformMessage.mMethod = method;
    InformOtherObjects(mInformMessage);
}

void cDynamicsUnit::ReplyWithStatus(const cTVNetMessage& request)
{
    CreateStatusMessage(mReplyMessage);
    mReplyMessage.mConnectionId = request.mConnectionId;
    mReplyMessage.mDestination = request.mSource;
    mReplyMessage.mMethod = M_REPLY_OK;
    SyscallSendMessage(mReplyMessage);
}

void cDynamicsUnit::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod)
{
    if (sourceMethod == SIDE_CHAIN_PARAMETER)
    {
        InformAll(SIDE_CHAIN_PARAMETER);
        return;
    }
    if (!FillParameter(sourceMethod, mReplyMessage))
    {
        TRACE_ERROR("Dyn Method %X undefined at this level", sourceMethod);
        return;
    }
    mReplyMessage.mConnectionId = connectionId;
    mReplyMessage.mDestination = handle;
    mReplyMessage.mMethod = method;
    SyscallSendMessage(mReplyMessage);
}

void cDynamicsUnit::HandlePointMessage(cTVNetMessage& message, int point)
{
    if (!HasParameterData(message, 2, GetName()))
    {
        return;
    }
    StorePoint(point, message.GetDataBufferUWORD(0));
    if (ForceParameterIntoRange(UBYTE(point)))
    {
        // The sender is told the word that was kept, like everyone else.
        message.SetDataBufferUWORD(mPoints[point], 0);
        message.mConnectionId = INVALID_CONNECTION_ID;
    }
    mChangeTracking.MarkChanged();
    InformOtherObjects(message);
}

void cDynamicsUnit::HandleTypeMessage(cTVNetMessage& message)
{
    if (!HasParameterData(message, 1, GetName()))
    {
        return;
    }
    if (SetZarelType(eDynamicsType(message.GetDataBufferUBYTE(0))))
    {
        InformOtherObjects(message);
        return;
    }
    // The sender is told the type that stays.
    InformAll(TYPE_PARAMETER);
}

void cDynamicsUnit::ReportUnimplemented(const cTVNetMessage& message)
{
    TRACE_ERROR("Dynamics Unit %d control parameters setting - NYI", mUnit);
    TRACE_ERROR("Method: %d, Length: %d", message.mMethod - PARAMETER_BASE, message.GetLength());
}

void cDynamicsUnit::EntrypointMessage(cTVNetMessage& message)
{
    const UWORD method = message.mMethod;
    switch (method)
    {
    case M_ALL_SET_CURRENT_STORE:
        if (!mSlave)
        {
            SetStatus(message, INVALID_CONNECTION_ID, INVALID_HANDLE);
        }
        return;
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        if (!mSlave && !mRecallSafe && !(mMaster && mPartner && mPartner->GetRecallSafe()))
        {
            SetStatus(message, INVALID_CONNECTION_ID, INVALID_HANDLE);
        }
        return;
    case M_ALL_GET_CURRENT_STORE:
        ReplyWithStatus(message);
        return;
    case M_ALL_COPY_DEFAULT_TO_CURRENT_STORE:
        WarnUIOfSetStatus();
        LoadDefaultsByCurrentType();
        return;
    case M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE:
        if (mChangeTracking.WantsStatus(message, mReplyMessage))
        {
            ReplyWithStatus(message);
        }
        return;
    case M_CURRENT_STORE_TRACKING_CHANGES:
        if (HasParameterData(message, 1, GetName()))
        {
            mChangeTracking.SetTracking(message);
        }
        return;
    case STATUS_PARAMETER:
        if (!mSlave)
        {
            SetStatus(message, message.mConnectionId, message.mSource);
        }
        return;
    case TYPE_PARAMETER:
        HandleTypeMessage(message);
        return;
    case SIDE_CHAIN_PARAMETER:
        if (!HasParameterData(message, SIDE_CHAIN_LENGTH, GetName()))
        {
            return;
        }
        if (!mSlave)
        {
            SetSideChainSource(message);
        }
        InformOtherObjects(message);
        return;
    case RESET_PARAMETER:
        if (!mSlave)
        {
            WarnUIOfSetStatus();
            *mType = DYNAMICS_TYPE_0;
            LoadDefaultsByCurrentType();
        }
        return;
    default:
        break;
    }
    if (method >= FIRST_POINT_PARAMETER && method < FIRST_POINT_PARAMETER + NUMBER_OF_POINTS)
    {
        if (!mSlave)
        {
            HandlePointMessage(message, method - FIRST_POINT_PARAMETER);
        }
        return;
    }
    if (method == UNUSED_PARAMETER || method == WARNING_PARAMETER ||
        (method >= FIRST_RANGE_PARAMETER && method < FIRST_RANGE_PARAMETER + NUMBER_OF_POINTS))
    {
        if (!mSlave)
        {
            ReportUnimplemented(message);
            InformOtherObjects(message);
        }
        return;
    }
    cNetObject::EntrypointMessage(message);
}
