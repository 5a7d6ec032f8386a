#include "ReridOdo/Core/ParametricEQIntermediate.h"

#include "AES-Standards/Convert.h"
#include "ReridOdo/Core/PEQBandValue.h"
#include "ReridOdo/Core/ParameterValue.h"
#include "ReridOdo/Core/ParametricEQUnit.h"
#include "TVNet/Core/Syscall.h"

namespace
{
constexpr UWORD INITIAL_FREQUENCY = 41314;
constexpr int RECORD = cParametricEQBand::BAND_RECORD_SIZE;

// The single-parameter blocks a band record is split into, in the order
// they are told.
const cParametricEQIntermediate::eBandBlock SPLIT_BLOCKS[] = {
    cParametricEQIntermediate::BAND_GAIN,        cParametricEQIntermediate::BAND_FREQUENCY,
    cParametricEQIntermediate::BAND_WIDTH_INDEX, cParametricEQIntermediate::BAND_TYPE,
    cParametricEQIntermediate::BAND_Q_TYPE,      cParametricEQIntermediate::BAND_BYPASS};

// The single-parameter blocks follow the band record in field order.
cPEQBandValue::eField Field(cParametricEQIntermediate::eBandBlock block)
{
    return cPEQBandValue::eField(block - cParametricEQIntermediate::BAND_GAIN);
}
} // namespace

cParametricEQIntermediate::cParametricEQIntermediate(const char* name, UBYTE bands, const char* leftUnit,
                                                     const char* rightUnit)
    : cParametricEQIntermediate(name, bands, leftUnit, rightUnit,
                                {M_PARAMETRIC, M_BAND_BASE, BAND_BLOCKS, 1, 1, cParametricEQUnit::M_PARAMETRIC,
                                 cParametricEQUnit::M_BAND_BASE})
{
}

cParametricEQIntermediate::cParametricEQIntermediate(const char* name, UBYTE bands, const char* leftUnit,
                                                     const char* rightUnit, const sLayout& layout)
    : cUnitIntermediate(name, UWORD(layout.mBlocks * bands + layout.mBandBase - PARAMETER_BASE), 0, leftUnit,
                        rightUnit),
      mLayout(layout), mNumberOfBands(bands), mBands(bands), mRangeLower(bands, cParametricEQBand::FULL_RANGE_LOWER),
      mRangeUpper(bands, cParametricEQBand::FULL_RANGE_UPPER)
{
    for (sPEQBandData& band : mBands)
    {
        band.mFrequency = INITIAL_FREQUENCY;
        band.mWidth = cParametricEQBand::DEFAULT_WIDTH;
    }
    CreateAssignments(leftUnit, rightUnit);
}

void cParametricEQIntermediate::CreateAssignments(const char* unit, const char* secondUnit)
{
    if (!unit)
    {
        return;
    }
    const char* self = GetName();
    const UWORD unitBand = mLayout.mUnitBandBase;
    auto link = [](const char* from, UWORD source, const char* to, UWORD destination, bool sync)
    { QueueLink(from, source, to, destination, false, false, sync); };
    if (secondUnit)
    {
        for (UBYTE b = 0; b < mNumberOfBands; ++b)
        {
            link(self, GetBandMethod(BAND_DATA, b), secondUnit, UWORD(unitBand + b), false);
        }
        link(self, mLayout.mParametric, secondUnit, mLayout.mUnitParametric, false);
    }
    for (int k = 0; k < mLayout.mWholeParameters; ++k)
    {
        link(self, UWORD(PARAMETER_BASE + k), unit, UWORD(PARAMETER_BASE + k), false);
    }
    for (UBYTE b = 0; b < mNumberOfBands; ++b)
    {
        for (eBandBlock block : SPLIT_BLOCKS)
        {
            link(self, GetBandMethod(block, b), unit, UWORD(unitBand + block * mNumberOfBands + b), false);
        }
    }
    for (UBYTE b = 0; b < mNumberOfBands; ++b)
    {
        link(unit, UWORD(unitBand + b), self, GetBandMethod(BAND_DATA, b), false);
    }
    for (UBYTE b = 0; mLayout.mBlocks > BAND_FREQUENCY_RANGE && b < mNumberOfBands; ++b)
    {
        link(unit, UWORD(unitBand + BAND_FREQUENCY_RANGE * mNumberOfBands + b), self,
             GetBandMethod(BAND_FREQUENCY_RANGE, b), true);
    }
    link(unit, mLayout.mUnitParametric, self, mLayout.mParametric, true);
}

void cParametricEQIntermediate::EntrypointMessage(cTVNetMessage& message)
{
    const int index = int(message.mMethod) - mLayout.mBandBase;
    if (index >= 0 && index < mLayout.mBlocks * mNumberOfBands)
    {
        HandleBandMessage(eBandBlock(index / mNumberOfBands), UBYTE(index % mNumberOfBands), message);
        return;
    }
    if (message.mMethod == mLayout.mParametric)
    {
        if (cParametricEQBand::CheckLength(message, mLayout.mHeader + RECORD * mNumberOfBands, GetName()))
        {
            InformOtherObjects(message);
            SetParametric(message);
        }
        return;
    }
    switch (message.mMethod)
    {
    case M_BYPASSED:
        if (cParametricEQBand::CheckLength(message, 1, GetName()))
        {
            const bool bypassed = UBYTEToBool(message.GetDataBufferUBYTE(0));
            if (bypassed != mBypassed)
            {
                mBypassed = bypassed;
                InformOtherObjects(message);
            }
        }
        return;
    default:
        cNetObject::EntrypointMessage(message);
        return;
    }
}

void cParametricEQIntermediate::HandleBandMessage(eBandBlock block, UBYTE band, cTVNetMessage& message)
{
    static const int LENGTHS[BAND_BLOCKS] = {RECORD, 2, 2, 2, 1, 1, 1, 4};
    if (!cParametricEQBand::CheckLength(message, LENGTHS[block], GetName()))
    {
        return;
    }
    switch (block)
    {
    case BAND_DATA:
        InformOtherObjects(message);
        SetBandData(message, band, 0);
        return;
    case BAND_FREQUENCY_RANGE:
    {
        const UWORD lower = message.GetDataBufferUWORD(0);
        const UWORD upper = message.GetDataBufferUWORD(2);
        if (lower != mRangeLower[band] || upper != mRangeUpper[band])
        {
            mRangeLower[band] = lower;
            mRangeUpper[band] = upper;
            InformOtherObjects(message);
        }
        return;
    }
    default:
        break;
    }
    const ULONG value = cPEQBandValue::Read(message, Field(block));
    if (value != GetValue(block, band))
    {
        cPEQBandValue::Set(mBands[band], Field(block), value);
        InformOtherObjects(message);
    }
}

ULONG cParametricEQIntermediate::GetValue(eBandBlock block, UBYTE band) const
{
    return cPEQBandValue::Get(mBands[band], Field(block));
}

void cParametricEQIntermediate::SplitValue(const cTVNetMessage& from, eBandBlock block, UBYTE band, ULONG value)
{
    if (value == GetValue(block, band))
    {
        return;
    }
    cPEQBandValue::Set(mBands[band], Field(block), value);
    cPEQBandValue::Pack(mReplyMessage, Field(block), GetValue(block, band));
    InformFrom(from, GetBandMethod(block, band));
}

void cParametricEQIntermediate::SplitBypassed(const cTVNetMessage& from, bool bypassed)
{
    if (bypassed == mBypassed)
    {
        return;
    }
    mBypassed = bypassed;
    cParameterValue::SetByte(mReplyMessage, BoolToUBYTE(bypassed));
    InformFrom(from, M_BYPASSED);
}

void cParametricEQIntermediate::InformFrom(const cTVNetMessage& from, UWORD method)
{
    mReplyMessage.mConnectionId = from.mConnectionId;
    mReplyMessage.mSource = from.mSource;
    mReplyMessage.mDestination = 0xFFFF;
    mReplyMessage.mMethod = method;
    InformOtherObjects(mReplyMessage);
}

void cParametricEQIntermediate::SplitHeader(const cTVNetMessage& message)
{
    SplitBypassed(message, UBYTEToBool(message.GetDataBufferUBYTE(0)));
}

void cParametricEQIntermediate::SetBandData(const cTVNetMessage& message, UBYTE band, int offset)
{
    const sPEQBandData data = cParametricEQBand::UnpackBandRecord(message, offset);
    const ULONG values[] = {UWORD(data.mGain), data.mFrequency, data.mWidth,
                            data.mType,        data.mQType,     data.mBypassed ? 1u : 0u};
    for (int i = 0; i < 6; ++i)
    {
        SplitValue(message, SPLIT_BLOCKS[i], band, values[i]);
    }
}

void cParametricEQIntermediate::SetParametric(const cTVNetMessage& message)
{
    SplitHeader(message);
    for (UBYTE b = 0; b < mNumberOfBands; ++b)
    {
        SetBandData(message, b, mLayout.mHeader + RECORD * b);
    }
}

void cParametricEQIntermediate::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod)
{
    const int index = int(sourceMethod) - mLayout.mBandBase;
    const eBandBlock block = eBandBlock(index / (mNumberOfBands ? mNumberOfBands : 1));
    const bool bandValue = index >= 0 && index < mLayout.mBlocks * mNumberOfBands && block != BAND_DATA;
    if (sourceMethod != M_BYPASSED && !bandValue)
    {
        cNetObject::UpdateNewObject(connectionId, handle, method, sourceMethod);
        return;
    }
    mReplyMessage.mConnectionId = connectionId;
    mReplyMessage.mDestination = handle;
    mReplyMessage.mMethod = method;
    if (sourceMethod == M_BYPASSED)
    {
        cParameterValue::SetByte(mReplyMessage, BoolToUBYTE(mBypassed));
    }
    else if (block == BAND_FREQUENCY_RANGE)
    {
        const UBYTE band = UBYTE(index % mNumberOfBands);
        cParametricEQBand::PackRangeRecord(mReplyMessage, mRangeLower[band], mRangeUpper[band]);
    }
    else
    {
        const UBYTE band = UBYTE(index % mNumberOfBands);
        cPEQBandValue::Pack(mReplyMessage, Field(block), GetValue(block, band));
    }
    SyscallSendMessage(mReplyMessage);
}
