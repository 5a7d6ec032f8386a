#include "ReridOdo/Core/GraphicEQUnit.h"

#include "AES-Standards/Convert.h"
#include "QZTCommon/BiquadFunctions.h"
#include "ReridOdo/Core/GraphicEQBandErrorApproximationConsts.h"
#include "ReridOdo/Core/GraphicEQBiquadCalculationConsts.h"
#include "ReridOdo/Core/GraphicEQDriver.h"
#include "ReridOdo/Core/ParameterValue.h"
#include "ReridOdo/Core/StorageBlockReservation.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/SystemMethods.h"
#include "TVNet/Core/Trace.h"

#include <array>
#include <cmath>

namespace
{
constexpr int BANDS = cGraphicEQUnit::NUMBER_OF_BANDS;
constexpr int PEQ_BANDS = cGraphicEQUnit::NUMBER_OF_PEQ_BANDS;
constexpr double WORD_SCALE = 268435456.0;
constexpr int CORRECTION_SETS = 4;
constexpr int PASSES = 3;
constexpr UBYTE LAST_BAND = PEQ_BANDS - 1;
constexpr UBYTE LAST_BAND_FIRST_SLOT = 14;
constexpr double BAND0_FLAT_FREQUENCY = 500.0;
constexpr double LAST_BAND_FLAT_FREQUENCY = 5000.0;
constexpr double BYPASSED_BAND0_WIDTH = 0.2;
constexpr double FOURTH_ORDER_Q[2] = {0.541196100146, 1.306562964876};

const UBYTE CORRECTION_DISTANCE[CORRECTION_SETS][PASSES] = {{1, 2, 3}, {1, 2, 3}, {1, 2, 3}, {1, 2, 3}};
const double CORRECTION_COEFFICIENT[CORRECTION_SETS][PASSES] = {
    {0.00092, 0.00092, 0.00092}, {0.05, 0.05, 0.08}, {0.07, 0.2, 0.35}, {0.11, 0.0007, 0.0007}};
const double CORRECTION_EXPONENT[CORRECTION_SETS][PASSES] = {{3, 3, 3}, {1, 1, 1}, {1, 1, 1}, {1, 3, 3}};

const UWORD PEQ_DEFAULT_FREQUENCIES[PEQ_BANDS] = {14420, 18327, 22611, 26007, 28243, 33310,
                                                  39831, 42798, 47406, 49643, 52014, 53758};

// Parameter blocks of the parametric bands, from P_BAND_GAIN on.
enum ePEQBlock
{
    PEQ_GAIN = 0,
    PEQ_FREQUENCY,
    PEQ_WIDTH,
    PEQ_TYPE,
    PEQ_Q_TYPE,
    PEQ_BYPASS,
    PEQ_BLOCKS
};

ULONG Word(double c)
{
    return ULONG(int32_t(int64_t(c * WORD_SCALE)) + 8);
}

void BellWords(double b0, double b1, double b2, double minusA2, ULONG* words)
{
    words[0] = Word(b0);
    words[1] = Word(b1);
    words[2] = Word(b2);
    words[3] = ULONG(int32_t(int64_t(b1 * -WORD_SCALE)) + 8);
    words[4] = Word(minusA2);
}

// The bilinear bell for numerator and denominator widths.
void BellSection(double omega, double k, double n, double d, double& b0, double& b1, double& b2, double& minusA2)
{
    const double k2 = k * k;
    const double w2 = omega * omega;
    const double norm = 1.0 / (k2 + d * k + w2);
    b0 = (k2 + n * k + w2) * norm;
    b1 = 2.0 * (w2 - k2) * norm;
    b2 = (k2 - n * k + w2) * norm;
    minusA2 = -(k2 - d * k + w2) * norm;
}

bool ValidDistance(UBYTE distance)
{
    return distance >= 1 && distance <= sGraphicEQBandErrorApproximationConsts::DISTANCES;
}

template <typename T, typename V> bool StoreIfDifferent(T& stored, V value)
{
    if (stored == T(value))
    {
        return false;
    }
    stored = T(value);
    return true;
}
} // namespace

cGraphicEQUnit::cGraphicEQUnit(const char* name, cGraphicEQDriver* driver, cNonVolatileStorageManager& storage,
                               bool loadDefaults)
    : cStoredUnit(name, NUMBER_OF_PARAMETERS, true),
      mDriver(driver), mPEQConsts{1.0, 1.0 / 96000.0, 96000.0, 0x10000000}
{
    CreateGraphicEQConstants();
    mDesign = g28BandGraphicEQBiquadCalculationConsts;
    mFirstSentinel = AllocateStorageBlock<UWORD>(storage);
    mGraphicCoefficients = AllocateStorageBlock<ULONG>(storage, BANDS * WORDS);
    mFaders = AllocateStorageBlock<UWORD>(storage, BANDS);
    mBypassed = AllocateStorageBlock<UBYTE>(storage);
    mType = AllocateStorageBlock<UBYTE>(storage);
    mLPFType = AllocateStorageBlock<ULONG>(storage);
    mHPFType = AllocateStorageBlock<ULONG>(storage);
    mPEQ.Allocate(storage, PEQ_BANDS, NUMBER_OF_PEQ_SLOTS * WORDS);
    mSecondSentinel = AllocateStorageBlock<UWORD>(storage);
    const bool valid =
        storage.AreSentinelsCorrect(mFirstSentinel, SENTINEL_BEGINNING, mSecondSentinel, SENTINEL_END, name);
    if (*mType == GEQ_NEQ12)
    {
        FlattenGEQBands();
    }
    if (!valid || loadDefaults)
    {
        LoadDefaults(true);
        *mFirstSentinel = SENTINEL_BEGINNING;
        *mSecondSentinel = SENTINEL_END;
    }
    else
    {
        UpdateGraphic();
        UpdateParametric();
        SendBypassedToDriver();
    }
    mAllowFullFreqRange = false;
    mChangeTracking.Reset();
    mRecallSafe = false;
}

cGraphicEQUnit::~cGraphicEQUnit()
{
    Unregister();
}

const ULONG* cGraphicEQUnit::FlatCoefficients(UBYTE band)
{
    static const std::array<ULONG, BANDS* WORDS> table = []
    {
        CreateGraphicEQConstants();
        const sGraphicEQBiquadCalculationConsts& design = *g28BandGraphicEQBiquadCalculationConsts;
        std::array<ULONG, BANDS * WORDS> words{};
        for (int b = 0; b < BANDS; ++b)
        {
            double b0, b1, b2, minusA2;
            ConstQBell(0.0, design.mOmega[b], design.mK[b], design.mConstQWidth[b], b0, b1, b2, minusA2);
            BellWords(b0, b1, b2, minusA2, words.data() + WORDS * b);
        }
        return words;
    }();
    return table.data() + WORDS * (band % BANDS);
}

sPEQBandData cGraphicEQUnit::GetPEQBand(UBYTE band) const
{
    sPEQBandData data = mPEQ.Get(band);
    for (int i = 0; i < WORDS; ++i)
    {
        data.mCoefficients[i] = 0;
    }
    return data;
}

void cGraphicEQUnit::Inform(UWORD parameter)
{
    mReplyMessage.mConnectionId = 0xFFFF;
    mReplyMessage.mDestination = 0xFFFF;
    mReplyMessage.mMethod = UWORD(PARAMETER_BASE + parameter);
    InformOtherObjects(mReplyMessage);
}

void cGraphicEQUnit::InformFader(UBYTE band)
{
    cParameterValue::SetWord(mReplyMessage, mFaders[band]);
    Inform(UWORD(P_FADER + band));
}

void cGraphicEQUnit::InformBandCoefficients(UBYTE band)
{
    const ULONG* words = GetGraphicCoefficients(band);
    mReplyMessage.SetLength(FADER_AND_COEFFICIENT_SIZE);
    mReplyMessage.SetDataBufferUWORD(mFaders[band], 0);
    for (int i = 0; i < WORDS; ++i)
    {
        mReplyMessage.SetDataBufferULONG(words[i], 2 + 4 * i);
    }
    Inform(UWORD(P_FADER_AND_COEFFICIENTS + band));
    mReplyMessage.SetLength(BAND_COEFFICIENT_SIZE);
    mReplyMessage.SetDataBufferUBYTE(band, 0);
    for (int i = 0; i < WORDS; ++i)
    {
        mReplyMessage.SetDataBufferULONG(words[i], 1 + 4 * i);
    }
    Inform(P_BAND_COEFFICIENTS);
}

void cGraphicEQUnit::InformRange(UBYTE band, UWORD lower, UWORD upper)
{
    cParametricEQBand::PackRangeRecord(mReplyMessage, lower, upper);
    Inform(UWORD(P_BAND_FREQUENCY_RANGE + band));
}

void cGraphicEQUnit::InformObjectsOfNewSettings()
{
    PackageSettings(mReplyMessage);
    Inform(P_SETTINGS);
}

void cGraphicEQUnit::LoadDefaults(bool full)
{
    mChangeTracking.MarkChanged();
    for (UBYTE b = 0; b < BANDS; ++b)
    {
        mFaders[b] = FLAT_FADER;
        for (int i = 0; i < WORDS; ++i)
        {
            mGraphicCoefficients[WORDS * b + i] = FlatCoefficients(b)[i];
        }
        // The flat words belong to 0 dB, so the next correction must compare against it.
        mAppliedGains[b] = 0.0f;
        mWorkingGains[b] = 0.0f;
    }
    LoadPEQDefaults();
    *mBypassed = 0;
    SendBypassedToDriver();
    if (full && *mType != GEQ_CONST_Q)
    {
        UpdateToTypeAndTempBypass(GEQ_CONST_Q);
    }
    UpdateGraphic();
    UpdateParametric();
    InformObjectsOfNewSettings();
}

void cGraphicEQUnit::FlattenGEQBands()
{
    for (UBYTE b = 0; b < BANDS; ++b)
    {
        mFaders[b] = FLAT_FADER;
        for (int i = 0; i < WORDS; ++i)
        {
            mGraphicCoefficients[WORDS * b + i] = FlatCoefficients(b)[i];
        }
        mAppliedGains[b] = 0.0f;
        mWorkingGains[b] = 0.0f;
        const ULONG* w = GetGraphicCoefficients(b);
        mDriver->UpdateCoeff(b, w[0], w[1], w[2], w[3], w[4]);
    }
}

void cGraphicEQUnit::UpdateGraphic()
{
    if (*mType == GEQ_NEQ12)
    {
        return;
    }
    for (UBYTE b = 0; b < BANDS; ++b)
    {
        SendBandCoeffsToDriver(b);
    }
}

void cGraphicEQUnit::UpdateParametric()
{
    if (*mType != GEQ_NEQ12)
    {
        return;
    }
    for (UBYTE b = 0; b < PEQ_BANDS; ++b)
    {
        SendBandCoeffsToDriver(b);
    }
}

void cGraphicEQUnit::WriteSlot(UBYTE slot)
{
    const ULONG* w = GetSlotCoefficients(slot);
    mDriver->UpdateCoeff(slot, w[0], w[1], w[2], w[3], w[4]);
}

void cGraphicEQUnit::SendBandCoeffsToDriver(UBYTE band)
{
    if (*mType == GEQ_NEQ12 && band < PEQ_BANDS)
    {
        if (band == 0 || band == LAST_BAND)
        {
            const UBYTE first = band == 0 ? 0 : LAST_BAND_FIRST_SLOT;
            for (UBYTE s = first; s < first + 4; ++s)
            {
                WriteSlot(s);
            }
        }
        else
        {
            WriteSlot(UBYTE(band + 3));
        }
        return;
    }
    if (band < BANDS)
    {
        const ULONG* w = GetGraphicCoefficients(band);
        mDriver->UpdateCoeff(band, w[0], w[1], w[2], w[3], w[4]);
    }
}

void cGraphicEQUnit::SendBypassedToDriver()
{
    mDriver->SetBypass(*mBypassed != 0);
}

void cGraphicEQUnit::UpdateToTypeAndTempBypass(UBYTE type)
{
    if (type != *mType && (type == GEQ_NEQ12 || *mType == GEQ_NEQ12))
    {
        FlattenGEQBands();
        for (UBYTE b = 0; b < BANDS; ++b)
        {
            InformFader(b);
        }
    }
    *mType = type;
    if (type == GEQ_NEQ12)
    {
        UpdateParametric();
    }
    else
    {
        UpdateGraphic();
    }
    if (!*mBypassed)
    {
        mTempBypass = true;
        mTempBypassCounter = 0;
        mDriver->SetTempBypass(true);
    }
}

void cGraphicEQUnit::ActionTick()
{
    if (mRecalculationPending && *mType != GEQ_NEQ12)
    {
        mRecalculationPending = false;
        ModifyGainsForCombinationalGainReduction();
        CalculateNewGEQCoeffs();
    }
    if (*mType == GEQ_NEQ12 && mSafeSwitchActive)
    {
        if (mSwitching[0])
        {
            SafelySwitchBiquads(0);
            ++mSwitchCounter[0];
        }
        else if (mSwitching[1])
        {
            SafelySwitchBiquads(LAST_BAND);
            ++mSwitchCounter[1];
        }
    }
    if (mTempBypass)
    {
        if (mTempBypassCounter == NUMBER_OF_FRAMES_FOR_TEMP_BYPASS)
        {
            if (!*mBypassed)
            {
                mTempBypass = false;
                mTempBypassCounter = 0;
                mDriver->SetTempBypass(false);
            }
        }
        else
        {
            ++mTempBypassCounter;
        }
    }
}

void cGraphicEQUnit::EntrypointMessage(cTVNetMessage& message)
{
    const int index = int(message.mMethod) - PARAMETER_BASE;
    if (index >= P_FADER_AND_COEFFICIENTS && index < P_FADER)
    {
        SetBandFaderAndCoeffAndInform(message);
        return;
    }
    if (index >= P_FADER && index < P_ALLOW_FULL_FREQ_RANGE)
    {
        ProcessFader(message);
        return;
    }
    if (index >= P_BAND_FULL_DATA && index < P_BAND_GAIN)
    {
        if (cParametricEQBand::CheckLength(message, BAND_UPDATE_SIZE, GetName()))
        {
            InformOtherObjects(message);
            SetBandFullData(message);
        }
        return;
    }
    if (index >= P_BAND_GAIN && index < P_BAND_FREQUENCY_RANGE)
    {
        const int block = (index - P_BAND_GAIN) / PEQ_BANDS;
        HandleParametricBand(block, UBYTE((index - P_BAND_GAIN) % PEQ_BANDS), message);
        return;
    }
    if (HandleStoreMethod(message))
    {
        return;
    }
    switch (message.mMethod)
    {
    case M_ALL_COPY_DEFAULT_TO_CURRENT_STORE:
        LoadDefaults(false);
        return;
    case PARAMETER_BASE + P_BYPASS:
        SetBypass(message);
        return;
    case PARAMETER_BASE + P_SETTINGS:
        if (cParametricEQBand::CheckLength(message, SETTINGS_SIZE, GetName()))
        {
            SetGraphic(message);
            InformOtherObjects(message);
        }
        return;
    case PARAMETER_BASE + P_TYPE:
        SetType(message);
        return;
    case PARAMETER_BASE + P_ALLOW_FULL_FREQ_RANGE:
        if (cParametricEQBand::CheckLength(message, 1, GetName()))
        {
            SetAllowFullFreqRange(UBYTEToBool(message.GetDataBufferUBYTE(0)));
        }
        return;
    case PARAMETER_BASE + P_LPF_TYPE:
        if (cParametricEQBand::CheckLength(message, 1, GetName()))
        {
            SetLPFType(message.GetDataBufferUBYTE(0));
            InformOtherObjects(message);
        }
        return;
    case PARAMETER_BASE + P_HPF_TYPE:
        if (cParametricEQBand::CheckLength(message, 1, GetName()))
        {
            InformOtherObjects(message);
            SetHPFType(message.GetDataBufferUBYTE(0));
        }
        return;
    default:
        cNetObject::EntrypointMessage(message);
        return;
    }
}

void cGraphicEQUnit::SetBypass(cTVNetMessage& message)
{
    if (!cParametricEQBand::CheckLength(message, 1, GetName()))
    {
        return;
    }
    const UBYTE bypassed = UBYTEToBool(message.GetDataBufferUBYTE(0)) ? 1 : 0;
    if (bypassed != *mBypassed)
    {
        *mBypassed = bypassed;
        mChangeTracking.MarkChanged();
        SendBypassedToDriver();
    }
    InformOtherObjects(message);
}

void cGraphicEQUnit::SetType(cTVNetMessage& message)
{
    if (!cParametricEQBand::CheckLength(message, 1, GetName()))
    {
        return;
    }
    const UBYTE type = message.GetDataBufferUBYTE(0);
    if (type > GEQ_NEQ12)
    {
        TRACE_ERROR("Unhandled GEQType(%d)", int(type));
        return;
    }
    if (type != *mType)
    {
        mChangeTracking.MarkChanged();
        UpdateToTypeAndTempBypass(type);
        for (UBYTE b = 0; b < BANDS; ++b)
        {
            if (mWorkingGains[b] != 0.0f)
            {
                mDirty[b] = true;
            }
        }
        mRecalculationPending = true;
    }
    InformOtherObjects(message);
}

void cGraphicEQUnit::SetBandFaderAndCoeffAndInform(cTVNetMessage& message)
{
    const int band = int(message.mMethod) - (PARAMETER_BASE + P_FADER_AND_COEFFICIENTS);
    if (band < 0 || band >= BANDS)
    {
        TRACE_ERROR("Band out of range: %d", band);
        return;
    }
    if (!cParametricEQBand::CheckLength(message, FADER_AND_COEFFICIENT_SIZE, GetName()))
    {
        return;
    }
    mChangeTracking.MarkChanged();
    mFaders[band] = message.GetDataBufferUWORD(0);
    for (int i = 0; i < WORDS; ++i)
    {
        mGraphicCoefficients[WORDS * band + i] = message.GetDataBufferULONG(2 + 4 * i);
    }
    SendBandCoeffsToDriver(UBYTE(band));
    InformFader(UBYTE(band));
    mReplyMessage.SetLength(BAND_COEFFICIENT_SIZE);
    mReplyMessage.SetDataBufferUBYTE(UBYTE(band), 0);
    for (int i = 0; i < WORDS; ++i)
    {
        mReplyMessage.SetDataBufferULONG(mGraphicCoefficients[WORDS * band + i], 1 + 4 * i);
    }
    Inform(P_BAND_COEFFICIENTS);
    InformOtherObjects(message);
}

void cGraphicEQUnit::ProcessFader(cTVNetMessage& message)
{
    if (!cParametricEQBand::CheckLength(message, 2, GetName()))
    {
        return;
    }
    const int band = int(message.mMethod) - (PARAMETER_BASE + P_FADER);
    mFaders[band] = message.GetDataBufferUWORD(0);
    mChangeTracking.MarkChanged();
    mDirty[band] = true;
    mRecalculationPending = true;
}

void cGraphicEQUnit::PackageSettings(cTVNetMessage& message) const
{
    message.SetLength(SETTINGS_SIZE);
    message.SetDataBufferUBYTE(*mBypassed, 0);
    message.SetDataBufferUBYTE(*mType, 1);
    for (int b = 0; b < BANDS; ++b)
    {
        message.SetDataBufferUWORD(mFaders[b], 2 + 22 * b);
        for (int i = 0; i < WORDS; ++i)
        {
            message.SetDataBufferULONG(mGraphicCoefficients[WORDS * b + i], 4 + 22 * b + 4 * i);
        }
    }
    message.SetDataBufferUBYTE(UBYTE(*mHPFType), 618);
    message.SetDataBufferUBYTE(UBYTE(*mLPFType), 619);
    for (int p = 0; p < PEQ_BANDS; ++p)
    {
        const int offset = 620 + 9 * p;
        message.SetDataBufferUWORD(GainToUWORD(mPEQ.mGain[p]), offset);
        message.SetDataBufferUWORD(mPEQ.mFrequency[p], offset + 2);
        message.SetDataBufferUWORD(mPEQ.mWidth[p], offset + 4);
        message.SetDataBufferUBYTE(UBYTE(mPEQ.mType[p]), offset + 6);
        message.SetDataBufferUBYTE(mPEQ.mQType[p], offset + 7);
        message.SetDataBufferUBYTE(mPEQ.mBypassed[p] ? 1 : 0, offset + 8);
    }
    for (int s = 0; s < NUMBER_OF_PEQ_SLOTS; ++s)
    {
        for (int i = 0; i < WORDS; ++i)
        {
            message.SetDataBufferULONG(mPEQ.mCoefficients[WORDS * s + i], 728 + 20 * s + 4 * i);
        }
    }
}

void cGraphicEQUnit::SetGraphic(cTVNetMessage& message)
{
    mChangeTracking.MarkChanged();
    // The type goes first, as a status recall does: a change into or out of
    // the parametric mode flattens the graphic bands, which the message's own
    // bands then replace.
    const UBYTE type = message.GetDataBufferUBYTE(1);
    if (type > GEQ_NEQ12)
    {
        TRACE_ERROR("Unhandled GEQType(%d)", int(type));
    }
    else if (type != *mType)
    {
        UpdateToTypeAndTempBypass(type);
    }
    for (int b = 0; b < BANDS; ++b)
    {
        mFaders[b] = message.GetDataBufferUWORD(2 + 22 * b);
        for (int i = 0; i < WORDS; ++i)
        {
            mGraphicCoefficients[WORDS * b + i] = message.GetDataBufferULONG(4 + 22 * b + 4 * i);
        }
    }
    for (int p = 0; p < PEQ_BANDS; ++p)
    {
        const int offset = 620 + 9 * p;
        mPEQ.mGain[p] = UWORDToGain(message.GetDataBufferUWORD(offset));
        mPEQ.mFrequency[p] = message.GetDataBufferUWORD(offset + 2);
        mPEQ.mWidth[p] = message.GetDataBufferUWORD(offset + 4);
        StoreIfDifferent(mPEQ.mType[p], message.GetDataBufferUBYTE(offset + 6));
        mPEQ.mQType[p] = message.GetDataBufferUBYTE(offset + 7);
        mPEQ.mBypassed[p] = UBYTEToBool(message.GetDataBufferUBYTE(offset + 8)) ? 1 : 0;
    }
    for (int s = 0; s < NUMBER_OF_PEQ_SLOTS * WORDS; ++s)
    {
        mPEQ.mCoefficients[s] = message.GetDataBufferULONG(728 + 4 * s);
    }
    const UBYTE bypassed = UBYTEToBool(message.GetDataBufferUBYTE(0)) ? 1 : 0;
    if (bypassed != *mBypassed)
    {
        *mBypassed = bypassed;
        SendBypassedToDriver();
    }
    *mLPFType = message.GetDataBufferUBYTE(619);
    *mHPFType = message.GetDataBufferUBYTE(618);
    UpdateGraphic();
    UpdateParametric();
}

void cGraphicEQUnit::FillStatus(cTVNetMessage& message) const
{
    message.SetLength(STATUS_SIZE);
    message.SetDataBufferUBYTE(CURRENT_GEQ_VERSION, 0);
    for (int b = 0; b < BANDS; ++b)
    {
        message.SetDataBufferUWORD(mFaders[b], 1 + 22 * b);
        for (int i = 0; i < WORDS; ++i)
        {
            message.SetDataBufferULONG(mGraphicCoefficients[WORDS * b + i], 3 + 22 * b + 4 * i);
        }
    }
    message.SetDataBufferUBYTE(*mBypassed, 617);
    message.SetDataBufferUBYTE(*mType, 618);
    for (int p = 0; p < PEQ_BANDS; ++p)
    {
        const int offset = 619 + 9 * p;
        message.SetDataBufferSWORD(mPEQ.mGain[p], offset);
        message.SetDataBufferUWORD(mPEQ.mFrequency[p], offset + 2);
        message.SetDataBufferUWORD(mPEQ.mWidth[p], offset + 4);
        message.SetDataBufferUBYTE(UBYTE(mPEQ.mType[p]), offset + 6);
        message.SetDataBufferUBYTE(mPEQ.mQType[p], offset + 7);
        message.SetDataBufferUBYTE(mPEQ.mBypassed[p] ? 1 : 0, offset + 8);
    }
    for (int s = 0; s < NUMBER_OF_PEQ_SLOTS * WORDS; ++s)
    {
        message.SetDataBufferULONG(mPEQ.mCoefficients[s], 727 + 4 * s);
    }
    message.SetDataBufferUBYTE(UBYTE(*mHPFType), 1087);
    message.SetDataBufferUBYTE(UBYTE(*mLPFType), 1088);
}

void cGraphicEQUnit::SetStatus(cTVNetMessage& message)
{
    if (!cParametricEQBand::CheckLength(message, 1, GetName()))
    {
        return;
    }
    const UBYTE version = message.GetDataBufferUBYTE(0);
    if (version != GEQ_VERSION1 && version != GEQ_VERSION2)
    {
        TRACE_ERROR("Version number mismatch");
        return;
    }
    if (!cParametricEQBand::CheckLength(message, version == GEQ_VERSION1 ? STATUS_VERSION1_SIZE : STATUS_SIZE,
                                        GetName()))
    {
        return;
    }
    bool changed = false;
    const UBYTE bypassed = UBYTEToBool(message.GetDataBufferUBYTE(617)) ? 1 : 0;
    if (bypassed != *mBypassed)
    {
        *mBypassed = bypassed;
        SendBypassedToDriver();
        changed = true;
    }
    const UBYTE type = message.GetDataBufferUBYTE(618);
    if (type > GEQ_NEQ12)
    {
        TRACE_ERROR("Unhandled GEQType(%d)", int(type));
    }
    else if (type != *mType)
    {
        UpdateToTypeAndTempBypass(type);
        changed = true;
    }
    for (UBYTE b = 0; b < BANDS; ++b)
    {
        changed |= StoreIfDifferent(mFaders[b], message.GetDataBufferUWORD(1 + 22 * b));
        bool wordsChanged = false;
        for (int i = 0; i < WORDS; ++i)
        {
            wordsChanged |=
                StoreIfDifferent(mGraphicCoefficients[WORDS * b + i], message.GetDataBufferULONG(3 + 22 * b + 4 * i));
        }
        if (wordsChanged)
        {
            SendBandCoeffsToDriver(b);
            changed = true;
        }
    }
    if (version == GEQ_VERSION2)
    {
        for (int p = 0; p < PEQ_BANDS; ++p)
        {
            const int offset = 619 + 9 * p;
            changed |= StoreIfDifferent(mPEQ.mGain[p], message.GetDataBufferSWORD(offset));
            changed |= StoreIfDifferent(mPEQ.mFrequency[p], message.GetDataBufferUWORD(offset + 2));
            changed |= StoreIfDifferent(mPEQ.mWidth[p], message.GetDataBufferUWORD(offset + 4));
            changed |= StoreIfDifferent(mPEQ.mType[p], message.GetDataBufferUBYTE(offset + 6));
            changed |= StoreIfDifferent(mPEQ.mQType[p], message.GetDataBufferUBYTE(offset + 7));
            changed |= StoreIfDifferent(mPEQ.mBypassed[p], UBYTEToBool(message.GetDataBufferUBYTE(offset + 8)) ? 1 : 0);
        }
        for (int s = 0; s < NUMBER_OF_PEQ_SLOTS; ++s)
        {
            const int band = s < 4 ? 0 : (s < LAST_BAND_FIRST_SLOT ? s - 3 : LAST_BAND);
            for (int i = 0; i < WORDS; ++i)
            {
                if (StoreIfDifferent(mPEQ.mCoefficients[WORDS * s + i],
                                     message.GetDataBufferULONG(727 + 20 * s + 4 * i)))
                {
                    mResend[band] = true;
                }
            }
        }
        *mHPFType = message.GetDataBufferUBYTE(1087);
        *mLPFType = message.GetDataBufferUBYTE(1088);
        for (UBYTE p = 0; p < PEQ_BANDS; ++p)
        {
            if (mResend[p])
            {
                SendBandCoeffsToDriver(p);
                changed = true;
            }
            mResend[p] = false;
        }
    }
    if (changed)
    {
        InformObjectsOfNewSettings();
    }
    mChangeTracking.MarkChanged();
}

void cGraphicEQUnit::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod)
{
    const int index = int(sourceMethod) - PARAMETER_BASE;
    const bool range = index >= P_BAND_FREQUENCY_RANGE && index < P_BAND_FREQUENCY_RANGE + PEQ_BANDS;
    if (index != P_SETTINGS && !range)
    {
        cNetObject::UpdateNewObject(connectionId, handle, method, sourceMethod);
        return;
    }
    mReplyMessage.mConnectionId = connectionId;
    mReplyMessage.mDestination = handle;
    mReplyMessage.mMethod = method;
    if (index == P_SETTINGS)
    {
        PackageSettings(mReplyMessage);
    }
    else
    {
        const UBYTE band = UBYTE(index - P_BAND_FREQUENCY_RANGE);
        const bool full = mAllowFullFreqRange;
        cParametricEQBand::PackRangeRecord(mReplyMessage,
                                           full ? cParametricEQBand::FULL_RANGE_LOWER : GetFrequencyRangesLower(band),
                                           full ? cParametricEQBand::FULL_RANGE_UPPER : GetFrequencyRangesUpper(band));
    }
    SyscallSendMessage(mReplyMessage);
}

// The graphic design.

void cGraphicEQUnit::ConstQBell(double gainDb, double omega, double k, double width, double& b0, double& b1, double& b2,
                                double& minusA2)
{
    const double g = std::pow(10.0, gainDb / 20.0);
    BellSection(omega, k, g >= 1 ? width * g : width, g < 1 ? width / g : width, b0, b1, b2, minusA2);
}

void cGraphicEQUnit::NonConstQBell(double gainDb, double omega, double k, double width, double& b0, double& b1,
                                   double& b2, double& minusA2)
{
    ConstQBell(gainDb, omega, k, width / (0.0448 * gainDb * gainDb + 1.1), b0, b1, b2, minusA2);
}

void cGraphicEQUnit::HybridBoostBell(double gainDb, double omega, double k, double width, double& b0, double& b1,
                                     double& b2, double& minusA2)
{
    const double g = std::pow(10.0, gainDb / 20.0);
    const double beta = (g - 1) / (g + 1);
    BellSection(omega, k, (1 + beta) * width, (1 - beta) * width, b0, b1, b2, minusA2);
}

void cGraphicEQUnit::Bell(double gainDb, UBYTE band, double& b0, double& b1, double& b2, double& minusA2) const
{
    const double omega = mDesign->mOmega[band];
    const double k = mDesign->mK[band];
    switch (mBellTypes[band])
    {
    case GEQ_BELL_CONST_Q:
        ConstQBell(gainDb, omega, k, mDesign->mConstQWidth[band], b0, b1, b2, minusA2);
        return;
    case GEQ_BELL_NON_CONST_Q:
        NonConstQBell(gainDb, omega, k, mDesign->mNonConstQWidth[band], b0, b1, b2, minusA2);
        return;
    case GEQ_BELL_HYBRID_BOOST:
        HybridBoostBell(gainDb, omega, k, mDesign->mHybridWidth[band], b0, b1, b2, minusA2);
        return;
    }
    TRACE_ERROR("Unhandled eGEQBellType (%d)", int(mBellTypes[band]));
}

float cGraphicEQUnit::ConstQApproxBellError(UBYTE distance, float gainDb)
{
    const float* c = gGraphicEQBandErrorApproximationConsts->mConstQ;
    const float x = std::fabs(gainDb);
    float error = 0.0f;
    switch (distance)
    {
    case 1:
        error = c[0] * x + c[1] * x * x;
        break;
    case 2:
        error = c[2] * x + c[3] * x * x * x;
        break;
    case 3:
        error = c[4] * x + c[5] * x * x + c[6] * x * x * x;
        break;
    default:
        TRACE_ERROR("Unhandled OffsetDistance for ConstQApproxBellError");
        return 0.0f;
    }
    return gainDb < 0 ? -error : error;
}

float cGraphicEQUnit::NonConstQApproxBellError(UBYTE distance, float gainDb)
{
    if (!ValidDistance(distance))
    {
        return 0.0f;
    }
    int index = int(std::fabs(gainDb) * 8.0f + 0.5f);
    if (index >= sGraphicEQBandErrorApproximationConsts::TABLE_ENTRIES)
    {
        index = sGraphicEQBandErrorApproximationConsts::TABLE_ENTRIES - 1;
    }
    const float error = gGraphicEQBandErrorApproximationConsts->mNonConstQ[distance - 1][index];
    return gainDb < 0 ? -error : error;
}

float cGraphicEQUnit::HybridBoostApproxBellError(UBYTE distance, float gainDb)
{
    if (!ValidDistance(distance))
    {
        return 0.0f;
    }
    const float x = std::fabs(gainDb);
    const float error = gGraphicEQBandErrorApproximationConsts->mHybridLinear[distance - 1] * x +
                        gGraphicEQBandErrorApproximationConsts->mHybridCubic[distance - 1] * x * x * x;
    return gainDb < 0 ? -error : error;
}

float cGraphicEQUnit::ApproxTotalBandError(UBYTE band, UBYTE maxDistance, UBYTE numberOfBands, const float* gains,
                                           const eGEQBellType* bellTypes)
{
    float sum = 0.0f;
    for (int offset = -maxDistance; offset <= maxDistance; ++offset)
    {
        const int neighbour = band + offset;
        if (offset == 0 || neighbour < 0 || neighbour >= numberOfBands)
        {
            continue;
        }
        const UBYTE distance = UBYTE(offset < 0 ? -offset : offset);
        switch (bellTypes[neighbour])
        {
        case GEQ_BELL_CONST_Q:
            sum += ConstQApproxBellError(distance, gains[neighbour]);
            break;
        case GEQ_BELL_NON_CONST_Q:
            sum += NonConstQApproxBellError(distance, gains[neighbour]);
            break;
        case GEQ_BELL_HYBRID_BOOST:
            sum += HybridBoostApproxBellError(distance, gains[neighbour]);
            break;
        default:
            TRACE_ERROR("Unhandled eGEQBellType (%d)", int(bellTypes[neighbour]));
            break;
        }
    }
    return sum;
}

void cGraphicEQUnit::ModifyGainsForCombinationalGainReduction()
{
    int sets[BANDS];
    for (int b = 0; b < BANDS; ++b)
    {
        mWorkingGains[b] = float(UWORDToGain(mFaders[b]) / 256.0);
        switch (*mType)
        {
        case GEQ_CONST_Q:
            sets[b] = 0;
            mBellTypes[b] = GEQ_BELL_CONST_Q;
            break;
        case GEQ_NON_CONST_Q:
            sets[b] = 1;
            mBellTypes[b] = GEQ_BELL_NON_CONST_Q;
            break;
        case GEQ_DIGI_Q:
            sets[b] = 2;
            mBellTypes[b] = GEQ_BELL_CONST_Q;
            break;
        case GEQ_HYBRID:
            sets[b] = mWorkingGains[b] >= 0.0f ? 3 : 0;
            mBellTypes[b] = mWorkingGains[b] >= 0.0f ? GEQ_BELL_HYBRID_BOOST : GEQ_BELL_CONST_Q;
            break;
        default:
            TRACE_ERROR("Unhandled GEQType(%d)", int(*mType));
            sets[b] = 0;
            mBellTypes[b] = GEQ_BELL_CONST_Q;
            break;
        }
    }
    for (int pass = 0; pass < PASSES; ++pass)
    {
        for (int step = 0; step < BANDS; ++step)
        {
            const int k = pass == 1 ? BANDS - 1 - step : step;
            const int set = sets[k];
            const float error =
                ApproxTotalBandError(UBYTE(k), CORRECTION_DISTANCE[set][pass], BANDS, mWorkingGains, mBellTypes);
            mWorkingGains[k] -=
                float(std::pow(double(error), CORRECTION_EXPONENT[set][pass]) * CORRECTION_COEFFICIENT[set][pass]);
        }
    }
    for (int b = 0; b < BANDS; ++b)
    {
        mWorkingGains[b] = std::trunc(mWorkingGains[b] * 256.0f) / 256.0f;
        if (mWorkingGains[b] != mAppliedGains[b])
        {
            mAppliedGains[b] = mWorkingGains[b];
            mDirty[b] = true;
        }
    }
}

void cGraphicEQUnit::CalculateNewGEQCoeffs()
{
    for (UBYTE b = 0; b < BANDS; ++b)
    {
        if (!mDirty[b])
        {
            continue;
        }
        mDirty[b] = false;
        mChangeTracking.MarkChanged();
        double b0 = 1.0, b1 = 0.0, b2 = 0.0, minusA2 = 0.0;
        Bell(mWorkingGains[b], b, b0, b1, b2, minusA2);
        BellWords(b0, b1, b2, minusA2, mGraphicCoefficients + WORDS * b);
        SendBandCoeffsToDriver(b);
        InformBandCoefficients(b);
    }
}

// The parametric mode.

void cGraphicEQUnit::LoadPEQDefaults()
{
    mChangeTracking.MarkChanged();
    *mLPFType = 0;
    *mHPFType = 0;
    for (UBYTE p = 0; p < PEQ_BANDS; ++p)
    {
        mPEQ.mGain[p] = 0;
        mPEQ.mWidth[p] = cParametricEQBand::DEFAULT_WIDTH;
        mPEQ.mQType[p] = 0;
        mPEQ.mBypassed[p] = 0;
        mPEQ.mType[p] = PEQ_BELL;
        mPEQ.mFrequency[p] = PEQ_DEFAULT_FREQUENCIES[p];
        RefreshPEQBand(p, true);
    }
}

void cGraphicEQUnit::StoreSlot(UBYTE slot, const double* c)
{
    cParametricEQBand::ToWords(c, mPEQConsts.mScale, Slot(slot));
}

void cGraphicEQUnit::FlatSection(double frequencyHz, double width, double* c) const
{
    const double zero = 0.0;
    cBiquadFunctions::Bell(zero, frequencyHz, width, mPEQConsts.mDivisor, mPEQConsts.mSamplePeriod, c[0], c[1], c[2],
                           c[3], c[4]);
}

bool cGraphicEQUnit::CalculatePEQCoeffs(eParametricEQType type, UBYTE qType, double gainDb, double frequencyHz,
                                        double width, double* c) const
{
    return cParametricEQBand::CalculateCoeffs(type, qType, gainDb, frequencyHz, width, mPEQConsts, c);
}

void cGraphicEQUnit::FilterSections(tSectionDesign design, int sections, double frequencyHz, double (*c)[WORDS]) const
{
    for (int s = 0; s < sections; ++s)
    {
        const double q = sections == 1 ? cParametricEQBand::BUTTERWORTH_Q : FOURTH_ORDER_Q[s % 2];
        design(q, frequencyHz, mPEQConsts.mDivisor, mPEQConsts.mSamplePeriod, mPEQConsts.mSampleRate, c[s][0], c[s][1],
               c[s][2], c[s][3], c[s][4]);
    }
}

void cGraphicEQUnit::CalculateBand0Coefs(double gainDb, double width)
{
    const double frequency = UWORDToFreq(mPEQ.mFrequency[0]);
    double c[4][WORDS];
    int sections = 4;
    if (mPEQ.mBypassed[0])
    {
        for (double* section : c)
        {
            FlatSection(BAND0_FLAT_FREQUENCY, BYPASSED_BAND0_WIDTH, section);
        }
    }
    else
    {
        if (mPEQ.Type(0) != PEQ_HPF)
        {
            if (!CalculatePEQCoeffs(mPEQ.Type(0), mPEQ.mQType[0], gainDb, frequency, width, c[0]))
            {
                return;
            }
            sections = 1;
        }
        else
        {
            switch (*mHPFType)
            {
            case 0:
                sections = 1;
                break;
            case 2:
                sections = 2;
                break;
            case 4:
                sections = 4;
                break;
            default:
                TRACE_ERROR("Invalid HPF type");
                return;
            }
            FilterSections(cBiquadFunctions::HPF, sections, frequency, c);
        }
        for (int s = sections; s < 4; ++s)
        {
            FlatSection(BAND0_FLAT_FREQUENCY, cParametricEQBand::DEFAULT_Q, c[s]);
        }
    }
    for (UBYTE s = 0; s < 4; ++s)
    {
        StoreSlot(s, c[s]);
    }
}

void cGraphicEQUnit::CalculateLastBandCoefs(double gainDb, double width)
{
    const UWORD word = mPEQ.mFrequency[LAST_BAND];
    const double frequency = UWORDToFreq(word);
    double c[4][WORDS];
    int sections = 4;
    if (mPEQ.mBypassed[LAST_BAND])
    {
        for (double* section : c)
        {
            if (word <= SAFE_SWITCH_FREQUENCY)
            {
                section[0] = 1.0;
                section[1] = section[2] = section[3] = section[4] = 0.0;
            }
            else
            {
                FlatSection(frequency, cParametricEQBand::DEFAULT_Q, section);
            }
        }
    }
    else
    {
        if (mPEQ.Type(LAST_BAND) != PEQ_LPF)
        {
            if (!CalculatePEQCoeffs(mPEQ.Type(LAST_BAND), mPEQ.mQType[LAST_BAND], gainDb, frequency, width, c[0]))
            {
                return;
            }
            sections = 1;
        }
        else
        {
            switch (*mLPFType)
            {
            case 0:
                sections = 1;
                break;
            case 1:
                sections = 2;
                break;
            case 2:
                sections = 4;
                break;
            default:
                TRACE_ERROR("Invalid LPF type");
                return;
            }
            FilterSections(cBiquadFunctions::LPF, sections, frequency, c);
        }
        for (int s = sections; s < 4; ++s)
        {
            FlatSection(LAST_BAND_FLAT_FREQUENCY, cParametricEQBand::DEFAULT_Q, c[s]);
        }
    }
    for (UBYTE s = 0; s < 4; ++s)
    {
        StoreSlot(UBYTE(LAST_BAND_FIRST_SLOT + s), c[s]);
    }
}

void cGraphicEQUnit::RefreshPEQBand(UBYTE band, bool flatWidth)
{
    const double gain = mPEQ.mGain[band] / 256.0;
    const double width = flatWidth ? cParametricEQBand::DEFAULT_Q : cParametricEQBand::WidthToQ(mPEQ.mWidth[band]);
    if (band == 0)
    {
        CalculateBand0Coefs(gain, width);
        return;
    }
    if (band == LAST_BAND)
    {
        CalculateLastBandCoefs(gain, width);
        return;
    }
    const double frequency = UWORDToFreq(mPEQ.mFrequency[band]);
    double c[WORDS];
    const bool computed =
        mPEQ.mBypassed[band]
            ? cParametricEQBand::CalculateFlatResponseCoeffs(mPEQ.Type(band), frequency, width, mPEQConsts, c)
            : CalculatePEQCoeffs(mPEQ.Type(band), mPEQ.mQType[band], gain, frequency, width, c);
    // A section that cannot be computed keeps its previous words.
    if (computed)
    {
        StoreSlot(UBYTE(band + 3), c);
    }
}

void cGraphicEQUnit::RecalculateOrSwitch(UBYTE band)
{
    const bool endBand = band == 0 || band == LAST_BAND;
    if (!endBand || mPEQ.mFrequency[band] > SAFE_SWITCH_FREQUENCY)
    {
        RefreshPEQBand(band, false);
        SendBandCoeffsToDriver(band);
        return;
    }
    mSafeSwitchActive = true;
    mSwitching[band == 0 ? 0 : 1] = false;
    SafelySwitchBiquads(band);
}

void cGraphicEQUnit::RecalculatePEQBandAndUpdate(UBYTE band)
{
    RecalculateOrSwitch(band);
    SendBandUpdateMessage(band);
}

void cGraphicEQUnit::SafelySwitchBiquads(UBYTE band)
{
    const int end = band == 0 ? 0 : 1;
    const UBYTE first = band == 0 ? 0 : LAST_BAND_FIRST_SLOT;
    const bool write = *mType == GEQ_NEQ12;
    if (!mSwitching[end])
    {
        mSwitching[end] = true;
        mSwitchCounter[end] = 0;
        RefreshPEQBand(band, false);
        if (write)
        {
            WriteSlot(first);
        }
        return;
    }
    switch (mSwitchCounter[end])
    {
    case 4:
    case 10:
    case 17:
        if (write)
        {
            WriteSlot(UBYTE(first + (mSwitchCounter[end] == 4 ? 1 : mSwitchCounter[end] == 10 ? 2 : 3)));
        }
        break;
    case BIQUAD_SAFETY_SWITCH_TIME:
        mSwitching[end] = false;
        if (!mSwitching[1 - end])
        {
            mSafeSwitchActive = false;
        }
        break;
    default:
        break;
    }
}

void cGraphicEQUnit::SendBandUpdateMessage(UBYTE band)
{
    mReplyMessage.SetLength(BAND_UPDATE_SIZE);
    mReplyMessage.SetDataBufferUWORD(GainToUWORD(mPEQ.mGain[band]), 0);
    mReplyMessage.SetDataBufferUWORD(mPEQ.mFrequency[band], 2);
    mReplyMessage.SetDataBufferUWORD(mPEQ.mWidth[band], 4);
    mReplyMessage.SetDataBufferUBYTE(UBYTE(mPEQ.mType[band]), 6);
    mReplyMessage.SetDataBufferUBYTE(mPEQ.mQType[band], 7);
    mReplyMessage.SetDataBufferUBYTE(mPEQ.mBypassed[band] ? 1 : 0, 8);
    mReplyMessage.SetDataBufferUBYTE(UBYTE(*mHPFType), 9);
    mReplyMessage.SetDataBufferUBYTE(UBYTE(*mLPFType), 10);
    const bool endBand = band == 0 || band == LAST_BAND;
    const UBYTE first = band == 0 ? 0 : band == LAST_BAND ? LAST_BAND_FIRST_SLOT : UBYTE(band + 3);
    for (int i = 0; i < 4 * WORDS; ++i)
    {
        const ULONG word = (endBand || i < WORDS) ? mPEQ.mCoefficients[WORDS * first + i] : 0;
        mReplyMessage.SetDataBufferULONG(word, 11 + 4 * i);
    }
    Inform(UWORD(P_BAND_FULL_DATA + band));
}

void cGraphicEQUnit::SetBandFullData(cTVNetMessage& message)
{
    const int band = int(message.mMethod) - (PARAMETER_BASE + P_BAND_FULL_DATA);
    if (band < 0 || band >= PEQ_BANDS)
    {
        TRACE_ERROR("Band out of range: %d", band);
        return;
    }
    mChangeTracking.MarkChanged();
    mPEQ.mGain[band] = UWORDToGain(message.GetDataBufferUWORD(0));
    mPEQ.mFrequency[band] = message.GetDataBufferUWORD(2);
    mPEQ.mWidth[band] = message.GetDataBufferUWORD(4);
    mPEQ.mType[band] = message.GetDataBufferUBYTE(6);
    mPEQ.mQType[band] = message.GetDataBufferUBYTE(7);
    mPEQ.mBypassed[band] = UBYTEToBool(message.GetDataBufferUBYTE(8)) ? 1 : 0;
    *mHPFType = message.GetDataBufferUBYTE(9);
    *mLPFType = message.GetDataBufferUBYTE(10);
    RecalculateOrSwitch(UBYTE(band));
}

void cGraphicEQUnit::HandleParametricBand(int block, UBYTE band, cTVNetMessage& message)
{
    const int size = block <= PEQ_WIDTH ? 2 : 1;
    if (!cParametricEQBand::CheckLength(message, size, GetName()))
    {
        return;
    }
    const ULONG value = size == 2 ? message.GetDataBufferUWORD(0) : message.GetDataBufferUBYTE(0);
    bool different = false;
    switch (block)
    {
    case PEQ_GAIN:
        different = StoreIfDifferent(mPEQ.mGain[band], UWORDToGain(UWORD(value)));
        break;
    case PEQ_FREQUENCY:
        different = StoreIfDifferent(mPEQ.mFrequency[band], value);
        break;
    case PEQ_WIDTH:
        different = StoreIfDifferent(mPEQ.mWidth[band], value);
        break;
    case PEQ_TYPE:
        different = StoreIfDifferent(mPEQ.mType[band], value);
        break;
    case PEQ_Q_TYPE:
        different = StoreIfDifferent(mPEQ.mQType[band], value);
        break;
    case PEQ_BYPASS:
        different = StoreIfDifferent(mPEQ.mBypassed[band], UBYTEToBool(UBYTE(value)) ? 1 : 0);
        break;
    default:
        return;
    }
    // A type or Q type sent again is no change; the other values count as one.
    if (different || (block != PEQ_TYPE && block != PEQ_Q_TYPE))
    {
        mChangeTracking.MarkChanged();
    }
    if (different)
    {
        RecalculatePEQBandAndUpdate(band);
    }
}

void cGraphicEQUnit::SetEndBandFilterType(UBYTE band, ULONG* stored, UBYTE type, eParametricEQType filterType)
{
    if (*stored == type)
    {
        return;
    }
    mChangeTracking.MarkChanged();
    *stored = type;
    if (mPEQ.Type(band) != filterType)
    {
        return;
    }
    RecalculatePEQBandAndUpdate(band);
}

void cGraphicEQUnit::SetLPFType(UBYTE type)
{
    SetEndBandFilterType(LAST_BAND, mLPFType, type, PEQ_LPF);
}

void cGraphicEQUnit::SetHPFType(UBYTE type)
{
    SetEndBandFilterType(0, mHPFType, type, PEQ_HPF);
}

void cGraphicEQUnit::SetAllowFullFreqRange(bool allow)
{
    if (allow == mAllowFullFreqRange)
    {
        return;
    }
    mAllowFullFreqRange = allow;
    for (UBYTE p = 0; p < PEQ_BANDS; ++p)
    {
        if (allow)
        {
            InformRange(p, cParametricEQBand::FULL_RANGE_LOWER, cParametricEQBand::FULL_RANGE_UPPER);
        }
        else
        {
            SetNormalFrequencyRange(p);
        }
    }
}

void cGraphicEQUnit::SetNormalFrequencyRange(UBYTE band)
{
    const UWORD lower = GetFrequencyRangesLower(band);
    const UWORD upper = GetFrequencyRangesUpper(band);
    InformRange(band, lower, upper);
    UWORD& frequency = mPEQ.mFrequency[band];
    if (frequency >= lower && frequency <= upper)
    {
        return;
    }
    frequency = frequency < lower ? lower : upper;
    mChangeTracking.MarkChanged();
    cParameterValue::SetWord(mReplyMessage, frequency);
    Inform(UWORD(P_BAND_FREQUENCY + band));
    RecalculatePEQBandAndUpdate(band);
}

UWORD cGraphicEQUnit::GetFrequencyRangesLower(UBYTE band) const
{
    return band < PEQ_BANDS ? cParametricEQBand::FULL_RANGE_LOWER : 0;
}

UWORD cGraphicEQUnit::GetFrequencyRangesUpper(UBYTE band) const
{
    return band < PEQ_BANDS ? cParametricEQBand::FULL_RANGE_UPPER : 0;
}
