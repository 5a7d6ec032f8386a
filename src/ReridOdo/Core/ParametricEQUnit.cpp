#include "ReridOdo/Core/ParametricEQUnit.h"

#include "AES-Standards/Convert.h"
#include "ReridOdo/Core/PEQBandValue.h"
#include "ReridOdo/Core/ParameterValue.h"
#include "ReridOdo/Core/ParametricEQDriver.h"
#include "ReridOdo/Core/ReridOdoMIDIManager.h"
#include "ReridOdo/Core/UnitIntermediate.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/SystemMethods.h"
#include "TVNet/Core/Trace.h"

cParametricEQUnit::cParametricEQUnit(const char* name, UBYTE numberOfBands, cParametricEQDriver* driver,
                                     cNonVolatileStorageManager& storage, double divisor, double samplePeriod,
                                     double sampleRate, ULONG coefficientScale, bool forceDefaults, bool flagBypass,
                                     const char* attributesName, bool recalculateOlderStatus, bool enabled)
    : cAudioObject(name, UWORD(numberOfBands * PARAMETERS_PER_BAND + WHOLE_EQ_PARAMETERS), false),
      mNumberOfBands(numberOfBands), mConsts{divisor, samplePeriod, sampleRate, coefficientScale},
      mFlagBypass(flagBypass), mRecalculateOlderStatus(recalculateOlderStatus),
      mFirstSentinel(sPEQBandStore::Allocate<UWORD>(storage, 1)), mBypassed(sPEQBandStore::Allocate<UBYTE>(storage, 1)),
      mDriver(driver), mEnabled(enabled), mCoefficientChanged(numberOfBands, 0)
{
    for (int k = 0; k < PARAMETERS_PER_BAND; ++k)
    {
        mBases[k] = UWORD(M_BAND_BASE + k * numberOfBands);
    }
    mBands.Allocate(storage, numberOfBands);
    mSecondSentinel = sPEQBandStore::Allocate<UWORD>(storage, 1);
    if (!storage.AreSentinelsCorrect(mFirstSentinel, FIRST_SENTINEL, mSecondSentinel, SECOND_SENTINEL, name) ||
        forceDefaults)
    {
        LoadDefaults();
        *mFirstSentinel = FIRST_SENTINEL;
        *mSecondSentinel = SECOND_SENTINEL;
    }
    else
    {
        WriteBypassFlag();
        UpdateParametric();
    }
    if (attributesName)
    {
        CreateSharedAttributeAssignments(attributesName);
    }
    mChangeTracking.Reset();
}

cParametricEQUnit::~cParametricEQUnit()
{
    Unregister();
}

void cParametricEQUnit::SetReridOdoMIDIManager(cReridOdoMIDIManager* midiManager, eChannelStripType stripType,
                                               UBYTE stripNumber)
{
    mMIDIManager = midiManager;
    mChannelStripType = stripType;
    mChannelStripNumber = stripNumber;
}

void cParametricEQUnit::EntrypointMessage(cTVNetMessage& message)
{
    const int bandIndex = int(message.mMethod) - M_BAND_BASE;
    if (bandIndex >= 0 && bandIndex < mNumberOfBands * BAND_FREQUENCY_RANGE)
    {
        HandleBandMessage(eBandBlock(bandIndex / mNumberOfBands), UBYTE(bandIndex % mNumberOfBands), message);
        return;
    }
    if (HandleStoreMethod(message, mReplyMessage))
    {
        return;
    }
    switch (message.mMethod)
    {
    case M_BYPASSED:
        SetBypassed(message);
        return;
    case M_PARAMETRIC:
        if (cParametricEQBand::CheckLength(message, 1 + RECORD * mNumberOfBands, GetName()))
        {
            SetParametric(message);
            InformOtherObjects(message);
        }
        return;
    case M_ALLOW_FULL_FREQ_RANGE:
        SetAllowFullFreqRange(message);
        return;
    default:
        cNetObject::EntrypointMessage(message);
        return;
    }
}

void cParametricEQUnit::HandleBandMessage(eBandBlock block, UBYTE band, cTVNetMessage& message)
{
    static const int LENGTHS[] = {RECORD, 2, 2, 2, 1, 1, 1};
    if (!cParametricEQBand::CheckLength(message, LENGTHS[block], GetName()))
    {
        return;
    }
    switch (block)
    {
    case BAND_FULL_DATA:
        InformOtherObjects(message);
        SetBandFullData(message);
        return;
    case BAND_FREQUENCY_RANGE:
        cNetObject::EntrypointMessage(message);
        return;
    default:
        break;
    }
    // The single-parameter blocks follow the band record in field order.
    const ULONG value = cPEQBandValue::Read(message, cPEQBandValue::eField(block - BAND_GAIN));
    const bool different = GetBandValue(block, band) != value;
    // A type or Q type sent again is no change; the other values count as one.
    if (different || (block != BAND_TYPE && block != BAND_Q_TYPE))
    {
        mChangeTracking.MarkChanged();
    }
    if (different)
    {
        StoreBandValue(block, band, value);
        RecalculateBandAndUpdate(band);
    }
    SendMIDIFeedback(block, band);
}

ULONG cParametricEQUnit::GetBandValue(eBandBlock block, UBYTE band) const
{
    switch (block)
    {
    case BAND_GAIN:
        return UWORD(mBands.mGain[band]);
    case BAND_FREQUENCY:
        return mBands.mFrequency[band];
    case BAND_WIDTH_INDEX:
        return mBands.mWidth[band];
    case BAND_TYPE:
        return mBands.mType[band];
    case BAND_Q_TYPE:
        return mBands.mQType[band];
    case BAND_BYPASS:
        return mBands.mBypassed[band];
    default:
        return 0;
    }
}

void cParametricEQUnit::StoreBandValue(eBandBlock block, UBYTE band, ULONG value)
{
    switch (block)
    {
    case BAND_GAIN:
        mBands.mGain[band] = SWORD(UWORD(value));
        break;
    case BAND_FREQUENCY:
        mBands.mFrequency[band] = UWORD(value);
        break;
    case BAND_WIDTH_INDEX:
        mBands.mWidth[band] = UWORD(value);
        break;
    case BAND_TYPE:
        mBands.mType[band] = value;
        break;
    case BAND_Q_TYPE:
        mBands.mQType[band] = UBYTE(value);
        break;
    case BAND_BYPASS:
        mBands.mBypassed[band] = UBYTE(value);
        break;
    default:
        break;
    }
}

void cParametricEQUnit::SendMIDIFeedback(eBandBlock block, UBYTE band)
{
    if (!mMIDIManager)
    {
        return;
    }
    switch (block)
    {
    case BAND_TYPE:
        mMIDIManager->SendPEQParameters(mChannelStripType, mChannelStripNumber, band, MIDI_TYPE,
                                        UBYTE(mBands.mType[band]));
        break;
    case BAND_FREQUENCY:
        mMIDIManager->SendPEQParameters(mChannelStripType, mChannelStripNumber, band, MIDI_FREQUENCY,
                                        cParametricEQBand::FreqToMIDIByte(mBands.mFrequency[band]));
        break;
    case BAND_WIDTH_INDEX:
        mMIDIManager->SendPEQParameters(mChannelStripType, mChannelStripNumber, band, MIDI_WIDTH,
                                        UBYTE(mBands.mWidth[band] >> 8));
        break;
    case BAND_GAIN:
        mMIDIManager->SendPEQParameters(mChannelStripType, mChannelStripNumber, band, MIDI_GAIN,
                                        cParametricEQBand::GainToMIDIByte(mBands.mGain[band]));
        break;
    default:
        break;
    }
}

void cParametricEQUnit::RefreshBand(UBYTE band, bool useDefaultQ)
{
    const double gain = mBands.mGain[band] / 256.0;
    const double q = useDefaultQ ? cParametricEQBand::DEFAULT_Q : cParametricEQBand::WidthToQ(mBands.mWidth[band]);
    const double frequency = UWORDToFreq(mBands.mFrequency[band]);
    const bool flat = !mFlagBypass && (*mBypassed != 0 || mBands.mBypassed[band] != 0);
    double c[WORDS];
    const bool computed =
        flat ? cParametricEQBand::CalculateFlatResponseCoeffs(mBands.Type(band), frequency, q, mConsts, c)
             : cParametricEQBand::CalculateCoeffs(mBands.Type(band), mBands.mQType[band], gain, frequency, q, mConsts,
                                                  c);
    // A section that cannot be computed keeps its previous words.
    if (computed)
    {
        cParametricEQBand::ToWords(c, mConsts.mScale, mBands.Words(band));
    }
}

void cParametricEQUnit::RecalculateBandAndUpdate(UBYTE band)
{
    RefreshBand(band, false);
    SendBandCoeffsToDriver(band);
    InformBandRecord(band);
}

void cParametricEQUnit::SendBandCoeffsToDriver(UBYTE band)
{
    if (mEnabled && mDriver)
    {
        const ULONG* w = mBands.Words(band);
        mDriver->UpdateCoefficients(band, w[0], w[1], w[2], w[3], w[4]);
    }
}

void cParametricEQUnit::UpdateParametric()
{
    for (UBYTE b = 0; b < mNumberOfBands; ++b)
    {
        SendBandCoeffsToDriver(b);
    }
}

void cParametricEQUnit::WriteBypassFlag()
{
    if (mFlagBypass && mDriver)
    {
        mDriver->SetLPFBypassState(*mBypassed != 0);
    }
}

void cParametricEQUnit::PopulateCoeffData(UBYTE band, int offset)
{
    for (int i = 0; i < WORDS; ++i)
    {
        mReplyMessage.SetDataBufferULONG(mBands.Words(band)[i], offset + 4 * i);
    }
}

void cParametricEQUnit::PackageSettings()
{
    mReplyMessage.SetLength(UWORD(1 + RECORD * mNumberOfBands));
    mReplyMessage.SetDataBufferUBYTE(*mBypassed ? 1 : 0, 0);
    for (UBYTE b = 0; b < mNumberOfBands; ++b)
    {
        cParametricEQBand::PackBandRecord(mReplyMessage, 1 + RECORD * b, mBands.Get(b));
    }
}

void cParametricEQUnit::InformObjectsOfNewSettings()
{
    mReplyMessage.mConnectionId = 0xFFFF;
    mReplyMessage.mDestination = 0xFFFF;
    mReplyMessage.mMethod = M_PARAMETRIC;
    PackageSettings();
    InformOtherObjects(mReplyMessage);
}

void cParametricEQUnit::InformBandRecord(UBYTE band)
{
    mReplyMessage.mConnectionId = 0xFFFF;
    mReplyMessage.mDestination = 0xFFFF;
    mReplyMessage.mMethod = GetBandMethod(BAND_FULL_DATA, band);
    mReplyMessage.SetLength(RECORD);
    cParametricEQBand::PackBandRecord(mReplyMessage, 0, mBands.Get(band));
    InformOtherObjects(mReplyMessage);
}

void cParametricEQUnit::InformRange(UBYTE band, UWORD lower, UWORD upper)
{
    mReplyMessage.mConnectionId = 0xFFFF;
    mReplyMessage.mDestination = 0xFFFF;
    mReplyMessage.mMethod = GetBandMethod(BAND_FREQUENCY_RANGE, band);
    cParametricEQBand::PackRangeRecord(mReplyMessage, lower, upper);
    InformOtherObjects(mReplyMessage);
}

void cParametricEQUnit::InformBandWord(eBandBlock block, UBYTE band, UWORD value)
{
    mReplyMessage.mConnectionId = 0xFFFF;
    mReplyMessage.mDestination = 0xFFFF;
    mReplyMessage.mMethod = GetBandMethod(block, band);
    cParameterValue::SetWord(mReplyMessage, value);
    InformOtherObjects(mReplyMessage);
}

void cParametricEQUnit::SetBypassed(cTVNetMessage& message)
{
    if (!cParametricEQBand::CheckLength(message, 1, GetName()))
    {
        return;
    }
    const bool bypassed = UBYTEToBool(message.GetDataBufferUBYTE(0));
    if (bypassed == (*mBypassed != 0))
    {
        return;
    }
    mChangeTracking.MarkChanged();
    *mBypassed = bypassed ? 1 : 0;
    WriteBypassFlag();
    for (UBYTE b = 0; b < mNumberOfBands; ++b)
    {
        RefreshBand(b, false);
        SendBandCoeffsToDriver(b);
    }
    InformObjectsOfNewSettings();
}

void cParametricEQUnit::StoreBandData(UBYTE band, const sPEQBandData& data)
{
    const ULONG values[] = {UWORD(data.mGain), data.mFrequency, data.mWidth, data.mType};
    const eBandBlock blocks[] = {BAND_GAIN, BAND_FREQUENCY, BAND_WIDTH_INDEX, BAND_TYPE};
    for (int i = 0; i < 4; ++i)
    {
        if (GetBandValue(blocks[i], band) != values[i])
        {
            StoreBandValue(blocks[i], band, values[i]);
            SendMIDIFeedback(blocks[i], band);
        }
    }
    mBands.mQType[band] = data.mQType;
    mBands.mBypassed[band] = data.mBypassed ? 1 : 0;
    for (int i = 0; i < WORDS; ++i)
    {
        mBands.Words(band)[i] = data.mCoefficients[i];
    }
}

void cParametricEQUnit::SetParametric(cTVNetMessage& message)
{
    mChangeTracking.MarkChanged();
    for (UBYTE b = 0; b < mNumberOfBands; ++b)
    {
        StoreBandData(b, cParametricEQBand::UnpackBandRecord(message, 1 + RECORD * b));
    }
    const UBYTE bypassed = UBYTEToBool(message.GetDataBufferUBYTE(0)) ? 1 : 0;
    if (bypassed != *mBypassed)
    {
        *mBypassed = bypassed;
        WriteBypassFlag();
    }
    UpdateParametric();
}

void cParametricEQUnit::SetBandFullData(cTVNetMessage& message)
{
    const int band = int(message.mMethod) - M_BAND_BASE;
    if (band < 0 || band >= mNumberOfBands)
    {
        TRACE_ERROR("Band out of range: %d", band);
        return;
    }
    mChangeTracking.MarkChanged();
    StoreBandData(UBYTE(band), cParametricEQBand::UnpackBandRecord(message, 0));
    SendBandCoeffsToDriver(UBYTE(band));
}

void cParametricEQUnit::SetAllowFullFreqRange(cTVNetMessage& message)
{
    if (mNumberOfBands != 4 && mNumberOfBands != 12)
    {
        TRACE_ERROR("Setting Full Freq Range for != 4 band PEQ");
        return;
    }
    if (!cParametricEQBand::CheckLength(message, 1, GetName()))
    {
        return;
    }
    const bool allow = UBYTEToBool(message.GetDataBufferUBYTE(0));
    if (allow == mAllowFullFreqRange)
    {
        return;
    }
    mAllowFullFreqRange = allow;
    for (UBYTE b = 0; b < mNumberOfBands; ++b)
    {
        if (allow)
        {
            SetFrequencyToFullRange(b);
        }
        else
        {
            SetNormalFrequencyRange(b);
        }
    }
}

void cParametricEQUnit::SetFrequencyToFullRange(UBYTE band)
{
    InformRange(band, cParametricEQBand::FULL_RANGE_LOWER, cParametricEQBand::FULL_RANGE_UPPER);
}

void cParametricEQUnit::SetNormalFrequencyRange(UBYTE band)
{
    const UWORD lower = GetFrequencyRangesLower(band);
    const UWORD upper = GetFrequencyRangesUpper(band);
    InformRange(band, lower, upper);
    UWORD& frequency = mBands.mFrequency[band];
    if (frequency >= lower && frequency <= upper)
    {
        return;
    }
    frequency = frequency < lower ? lower : upper;
    mChangeTracking.MarkChanged();
    InformBandWord(BAND_FREQUENCY, band, frequency);
    RecalculateBandAndUpdate(band);
}

UWORD cParametricEQUnit::GetFrequencyRangesLower(UBYTE band) const
{
    return cParametricEQBand::GetFrequencyRangesLower(mNumberOfBands, band);
}

UWORD cParametricEQUnit::GetFrequencyRangesUpper(UBYTE band) const
{
    return cParametricEQBand::GetFrequencyRangesUpper(mNumberOfBands, band);
}

void cParametricEQUnit::LoadDefaults()
{
    mChangeTracking.MarkChanged();
    *mBypassed = mNumberOfBands < 3 ? 1 : 0;
    for (UBYTE b = 0; b < mNumberOfBands; ++b)
    {
        mBands.mGain[b] = 0;
        mBands.mWidth[b] = cParametricEQBand::DEFAULT_WIDTH;
        mBands.mQType[b] = 0;
        mBands.mBypassed[b] = 0;
        eParametricEQType type = mBands.Type(b);
        UWORD frequency = mBands.mFrequency[b];
        if (cParametricEQBand::GetDefaultTypeAndFrequency(mNumberOfBands, b, mFlagBypass, type, frequency))
        {
            mBands.mType[b] = type;
            mBands.mFrequency[b] = frequency;
        }
        RefreshBand(b, true);
    }
    WriteBypassFlag();
    UpdateParametric();
    InformObjectsOfNewSettings();
}

void cParametricEQUnit::SetEnabled(bool enabled)
{
    mEnabled = enabled;
    LoadDefaults();
}

void cParametricEQUnit::FillStatus(cTVNetMessage& message) const
{
    message.SetLength(UWORD(RECORD * mNumberOfBands + 2));
    message.SetDataBufferUBYTE(STATUS_VERSION, 0);
    for (UBYTE b = 0; b < mNumberOfBands; ++b)
    {
        const int offset = 1 + RECORD * b;
        for (int i = 0; i < WORDS; ++i)
        {
            message.SetDataBufferULONG(mBands.Words(b)[i], offset + 4 * i);
        }
        message.SetDataBufferSWORD(mBands.mGain[b], offset + 20);
        message.SetDataBufferUWORD(mBands.mFrequency[b], offset + 22);
        message.SetDataBufferUWORD(mBands.mWidth[b], offset + 24);
        message.SetDataBufferUBYTE(UBYTE(mBands.mType[b]), offset + 26);
        message.SetDataBufferUBYTE(mBands.mQType[b], offset + 27);
        message.SetDataBufferUBYTE(mBands.mBypassed[b] ? 1 : 0, offset + 28);
    }
    message.SetDataBufferUBYTE(*mBypassed ? 1 : 0, 1 + RECORD * mNumberOfBands);
}

void cParametricEQUnit::GetStatus(const cTVNetMessage& request)
{
    FillStatus(mReplyMessage);
    SendStatus(request, mReplyMessage);
}

void cParametricEQUnit::SetStatus(const cTVNetMessage& message)
{
    if (!cParametricEQBand::CheckLength(message, 1, GetName()))
    {
        return;
    }
    const UBYTE version = message.GetDataBufferUBYTE(0);
    if (version < 1 || version > STATUS_VERSION)
    {
        TRACE_ERROR("PEQ - Mismatch version numbers: %d", int(version));
        return;
    }
    if (!cParametricEQBand::CheckLength(message, RECORD * mNumberOfBands + 2, GetName()))
    {
        return;
    }
    const bool recompute = version != STATUS_VERSION && mRecalculateOlderStatus;
    bool changed = false;
    for (UBYTE b = 0; b < mNumberOfBands; ++b)
    {
        const int offset = 1 + RECORD * b;
        mCoefficientChanged[b] = 0;
        if (!recompute)
        {
            for (int i = 0; i < WORDS; ++i)
            {
                const ULONG word = message.GetDataBufferULONG(offset + 4 * i);
                if (word != mBands.Words(b)[i])
                {
                    mBands.Words(b)[i] = word;
                    mCoefficientChanged[b] = 1;
                }
            }
        }
        const ULONG values[] = {UWORD(message.GetDataBufferSWORD(offset + 20)),
                                message.GetDataBufferUWORD(offset + 22),
                                message.GetDataBufferUWORD(offset + 24),
                                message.GetDataBufferUBYTE(offset + 26),
                                message.GetDataBufferUBYTE(offset + 27),
                                UBYTEToBool(message.GetDataBufferUBYTE(offset + 28)) ? 1u : 0u};
        const eBandBlock blocks[] = {BAND_GAIN, BAND_FREQUENCY, BAND_WIDTH_INDEX, BAND_TYPE, BAND_Q_TYPE, BAND_BYPASS};
        for (int i = 0; i < 6; ++i)
        {
            if (GetBandValue(blocks[i], b) != values[i])
            {
                StoreBandValue(blocks[i], b, values[i]);
                SendMIDIFeedback(blocks[i], b);
                changed = true;
            }
        }
    }
    const UBYTE bypassed = UBYTEToBool(message.GetDataBufferUBYTE(1 + RECORD * mNumberOfBands)) ? 1 : 0;
    if (bypassed != *mBypassed)
    {
        *mBypassed = bypassed;
        WriteBypassFlag();
        changed = true;
    }
    for (UBYTE b = 0; b < mNumberOfBands; ++b)
    {
        if (recompute)
        {
            RecalculateBandAndUpdate(b);
        }
        else if (mCoefficientChanged[b])
        {
            changed = true;
            SendBandCoeffsToDriver(b);
        }
        mCoefficientChanged[b] = 0;
    }
    if (changed)
    {
        InformObjectsOfNewSettings();
    }
    mChangeTracking.MarkChanged();
}

void cParametricEQUnit::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod)
{
    const int range = int(sourceMethod) - mBases[BAND_FREQUENCY_RANGE];
    if (sourceMethod != M_PARAMETRIC && (range < 0 || range >= mNumberOfBands))
    {
        cNetObject::UpdateNewObject(connectionId, handle, method, sourceMethod);
        return;
    }
    mReplyMessage.mConnectionId = connectionId;
    mReplyMessage.mDestination = handle;
    mReplyMessage.mMethod = method;
    if (sourceMethod == M_PARAMETRIC)
    {
        PackageSettings();
    }
    else if (mAllowFullFreqRange)
    {
        cParametricEQBand::PackRangeRecord(mReplyMessage, cParametricEQBand::FULL_RANGE_LOWER,
                                           cParametricEQBand::FULL_RANGE_UPPER);
    }
    else
    {
        cParametricEQBand::PackRangeRecord(mReplyMessage, GetFrequencyRangesLower(UBYTE(range)),
                                           GetFrequencyRangesUpper(UBYTE(range)));
    }
    SyscallSendMessage(mReplyMessage);
}

void cParametricEQUnit::CreateSharedAttributeAssignments(const char* attributesName)
{
    cUnitIntermediate::QueueLink(attributesName, PARAMETER_BASE, GetName(), M_ALLOW_FULL_FREQ_RANGE, false, false,
                                 true);
}

void cParametricEQUnit::SetBandType(UBYTE band, eParametricEQType type)
{
    if (band >= mNumberOfBands || mBands.Type(band) == type)
    {
        return;
    }
    mChangeTracking.MarkChanged();
    mBands.mType[band] = type;
    RecalculateBandAndUpdate(band);
}

void cParametricEQUnit::SetBandFrequency(int band, UWORD frequency)
{
    if (band < 0 || band >= mNumberOfBands)
    {
        return;
    }
    mChangeTracking.MarkChanged();
    if (mBands.mFrequency[band] != frequency)
    {
        mBands.mFrequency[band] = frequency;
        RecalculateBandAndUpdate(UBYTE(band));
    }
}

void cParametricEQUnit::SetBandWidthIndex(int band, UWORD width)
{
    if (band < 0 || band >= mNumberOfBands)
    {
        return;
    }
    mChangeTracking.MarkChanged();
    if (mBands.mWidth[band] != width)
    {
        mBands.mWidth[band] = width;
        RecalculateBandAndUpdate(UBYTE(band));
    }
}

void cParametricEQUnit::SetBandGain(int band, SWORD gain)
{
    if (band < 0 || band >= mNumberOfBands)
    {
        return;
    }
    mChangeTracking.MarkChanged();
    if (mBands.mGain[band] != gain)
    {
        mBands.mGain[band] = gain;
        RecalculateBandAndUpdate(UBYTE(band));
    }
}

void cParametricEQUnit::MIDISetPEQParameter(UBYTE band, UBYTE kind, UBYTE value)
{
    if (band >= mNumberOfBands || kind > MIDI_GAIN)
    {
        return;
    }
    if (kind == MIDI_TYPE)
    {
        const bool refused = band == 0   ? (value == PEQ_HF_SHELF || value == PEQ_LPF)
                             : band == 3 ? (value == PEQ_LF_SHELF || value == PEQ_HPF)
                                         : (value >= PEQ_LF_SHELF && value <= PEQ_HPF);
        if (!refused && value != mBands.mType[band])
        {
            mChangeTracking.MarkChanged();
            mBands.mType[band] = value;
            RecalculateBandAndUpdate(band);
        }
        return;
    }
    if (kind == MIDI_WIDTH && value > cParametricEQBand::MAX_WIDTH_INDEX)
    {
        return;
    }
    const eBandBlock blocks[] = {BAND_TYPE, BAND_FREQUENCY, BAND_WIDTH_INDEX, BAND_GAIN};
    const ULONG values[] = {value, cParametricEQBand::MIDIByteToFreq(value), ULONG(value) << 8,
                            UWORD(cParametricEQBand::MIDIByteToGain(value))};
    mChangeTracking.MarkChanged();
    if (GetBandValue(blocks[kind], band) != values[kind])
    {
        StoreBandValue(blocks[kind], band, values[kind]);
        RecalculateBandAndUpdate(band);
    }
}

void cParametricEQUnit::MIDIRequestPEQParameter(UBYTE band, UBYTE kind)
{
    if (band >= mNumberOfBands || kind > MIDI_GAIN)
    {
        return;
    }
    const eBandBlock blocks[] = {BAND_TYPE, BAND_FREQUENCY, BAND_WIDTH_INDEX, BAND_GAIN};
    SendMIDIFeedback(blocks[kind], band);
}
