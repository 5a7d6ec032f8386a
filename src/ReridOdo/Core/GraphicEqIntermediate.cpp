#include "ReridOdo/Core/GraphicEqIntermediate.h"

#include "AES-Standards/Convert.h"
#include "ReridOdo/Core/GraphicEQUnit.h"
#include "ReridOdo/Core/ParameterValue.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/Trace.h"

namespace
{
UWORD Method(int parameter)
{
    return UWORD(PARAMETER_BASE + parameter);
}
} // namespace

cGraphicEqIntermediate::cGraphicEqIntermediate(const char* name, const char* leftUnit, const char* rightUnit)
    : cUnitIntermediate(name, NUMBER_OF_PARAMETERS, 0, leftUnit, rightUnit)
{
    for (UBYTE b = 0; b < BANDS; ++b)
    {
        mFaders[b] = cGraphicEQUnit::FLAT_FADER;
        for (int i = 0; i < WORDS; ++i)
        {
            mGraphData[b][i] = cGraphicEQUnit::FlatCoefficients(b)[i];
        }
    }
    for (int p = 0; p < PEQ_BANDS; ++p)
    {
        mPEQ[p].mFrequency = INITIAL_FREQUENCY;
        mPEQ[p].mWidth = cParametricEQBand::DEFAULT_WIDTH;
        mRangeLower[p] = cParametricEQBand::FULL_RANGE_LOWER;
        mRangeUpper[p] = cParametricEQBand::FULL_RANGE_UPPER;
    }
    CreateAssignments(leftUnit, rightUnit);
}

void cGraphicEqIntermediate::CreateAssignments(const char* unit, const char* rightUnit)
{
    if (!unit)
    {
        return;
    }
    using U = cGraphicEQUnit;
    const char* self = GetName();
    auto link = [](const char* from, int source, const char* to, int destination, bool twoWay, bool sync)
    { QueueLink(from, Method(source), to, Method(destination), false, twoWay, sync); };
    if (rightUnit)
    {
        for (int i = 0; i < PEQ_BANDS; ++i)
        {
            link(self, P_BAND_UPDATE + i, rightUnit, U::P_BAND_FULL_DATA + i, false, false);
        }
    }
    link(self, P_LPF_TYPE, unit, U::P_LPF_TYPE, true, false);
    link(self, P_HPF_TYPE, unit, U::P_HPF_TYPE, true, false);
    for (int i = 0; i < PEQ_BANDS; ++i)
    {
        for (int block = 0; block < cPEQBandValue::NUMBER_OF_FIELDS; ++block)
        {
            link(self, P_BAND_GAIN + PEQ_BANDS * block + i, unit, U::P_BAND_GAIN + PEQ_BANDS * block + i, false, false);
        }
    }
    for (int b = 0; b < BANDS; ++b)
    {
        link(unit, U::P_FADER + b, self, P_FADER + b, true, false);
    }
    link(unit, U::P_BYPASS, self, P_BYPASS, true, false);
    link(unit, U::P_TYPE, self, P_TYPE, true, false);
    link(unit, U::P_BAND_COEFFICIENTS, self, P_BAND_COEFFICIENTS, false, false);
    if (rightUnit)
    {
        for (int b = 0; b < BANDS; ++b)
        {
            link(unit, U::P_FADER_AND_COEFFICIENTS + b, self, P_FADER_AND_COEFFICIENTS + b, false, false);
        }
        link(self, P_LPF_TYPE, rightUnit, U::P_LPF_TYPE, false, false);
        link(self, P_HPF_TYPE, rightUnit, U::P_HPF_TYPE, false, false);
        for (int b = 0; b < BANDS; ++b)
        {
            link(self, P_FADER_AND_COEFFICIENTS + b, rightUnit, U::P_FADER_AND_COEFFICIENTS + b, false, false);
        }
        link(self, P_BYPASS, rightUnit, U::P_BYPASS, false, false);
        link(self, P_TYPE, rightUnit, U::P_TYPE, false, false);
        link(self, P_SETTINGS, rightUnit, U::P_SETTINGS, false, false);
    }
    for (int i = 0; i < PEQ_BANDS; ++i)
    {
        link(unit, U::P_BAND_FULL_DATA + i, self, P_BAND_UPDATE + i, false, false);
    }
    for (int i = 0; i < PEQ_BANDS; ++i)
    {
        link(unit, U::P_BAND_FREQUENCY_RANGE + i, self, P_BAND_FREQUENCY_RANGE + i, false, true);
    }
    link(unit, U::P_SETTINGS, self, P_SETTINGS, false, true);
}

void cGraphicEqIntermediate::InformFrom(const cTVNetMessage& from, UWORD parameter)
{
    mReplyMessage.mConnectionId = from.mConnectionId;
    mReplyMessage.mSource = from.mSource;
    mReplyMessage.mDestination = 0xFFFF;
    mReplyMessage.mMethod = Method(parameter);
    InformOtherObjects(mReplyMessage);
}

void cGraphicEqIntermediate::InformOwn(UWORD parameter)
{
    mReplyMessage.mConnectionId = 0xFFFF;
    mReplyMessage.mSource = mHandle;
    mReplyMessage.mDestination = 0xFFFF;
    mReplyMessage.mMethod = Method(parameter);
    InformOtherObjects(mReplyMessage);
}

void cGraphicEqIntermediate::InformInvalidate()
{
    cParameterValue::SetByte(mReplyMessage, 0);
    InformOwn(P_GRAPH_INVALIDATE);
}

void cGraphicEqIntermediate::PackBandCoefficients(cTVNetMessage& message, UBYTE band) const
{
    message.SetLength(cGraphicEQUnit::BAND_COEFFICIENT_SIZE);
    message.SetDataBufferUBYTE(band, 0);
    for (int i = 0; i < WORDS; ++i)
    {
        message.SetDataBufferULONG(mGraphData[band][i], 1 + 4 * i);
    }
}

void cGraphicEqIntermediate::EntrypointMessage(cTVNetMessage& message)
{
    const int index = int(message.mMethod) - PARAMETER_BASE;
    if (index >= P_FADER_AND_COEFFICIENTS && index < P_FADER)
    {
        InformOtherObjects(message);
        return;
    }
    if (index >= P_FADER && index < P_FADER + BANDS)
    {
        if (cParametricEQBand::CheckLength(message, 2, GetName()))
        {
            mFaders[index - P_FADER] = message.GetDataBufferUWORD(0);
            InformOtherObjects(message);
        }
        return;
    }
    if (index >= P_BAND_UPDATE && index < P_BAND_GAIN)
    {
        if (cParametricEQBand::CheckLength(message, cGraphicEQUnit::BAND_UPDATE_SIZE, GetName()))
        {
            InformOtherObjects(message);
            SetBandData(message, UBYTE(index - P_BAND_UPDATE), 0);
        }
        return;
    }
    if (index >= P_BAND_GAIN && index < P_BAND_FREQUENCY_RANGE)
    {
        HandlePEQValue(cPEQBandValue::eField((index - P_BAND_GAIN) / PEQ_BANDS),
                       UBYTE((index - P_BAND_GAIN) % PEQ_BANDS), message);
        return;
    }
    if (index >= P_BAND_FREQUENCY_RANGE && index < NUMBER_OF_PARAMETERS)
    {
        const int band = index - P_BAND_FREQUENCY_RANGE;
        if (cParametricEQBand::CheckLength(message, 4, GetName()))
        {
            const UWORD lower = message.GetDataBufferUWORD(0);
            const UWORD upper = message.GetDataBufferUWORD(2);
            if (lower != mRangeLower[band] || upper != mRangeUpper[band])
            {
                mRangeLower[band] = lower;
                mRangeUpper[band] = upper;
                InformOtherObjects(message);
            }
        }
        return;
    }
    switch (index)
    {
    case P_BYPASS:
    case P_TYPE:
        if (cParametricEQBand::CheckLength(message, 1, GetName()))
        {
            (index == P_BYPASS ? mBypass : mType) = message.GetDataBufferUBYTE(0);
            InformOtherObjects(message);
        }
        return;
    case P_SETTINGS:
        if (cParametricEQBand::CheckLength(message, cGraphicEQUnit::SETTINGS_SIZE, GetName()))
        {
            GraphicSet(message);
            InformOtherObjects(message);
        }
        return;
    case P_BAND_COEFFICIENTS:
        NewBandCoeffData(message);
        return;
    case P_LPF_TYPE:
    case P_HPF_TYPE:
        if (cParametricEQBand::CheckLength(message, 1, GetName()))
        {
            ULONG& stored = index == P_LPF_TYPE ? mLPFType : mHPFType;
            if (stored != message.GetDataBufferUBYTE(0))
            {
                stored = message.GetDataBufferUBYTE(0);
                InformOtherObjects(message);
            }
        }
        return;
    default:
        cNetObject::EntrypointMessage(message);
        return;
    }
}

void cGraphicEqIntermediate::NewBandCoeffData(cTVNetMessage& message)
{
    if (!cParametricEQBand::CheckLength(message, cGraphicEQUnit::BAND_COEFFICIENT_SIZE, GetName()))
    {
        return;
    }
    const UBYTE band = message.GetDataBufferUBYTE(0);
    if (band >= BANDS)
    {
        TRACE_ERROR("Band out of range: %d", int(band));
        return;
    }
    bool changed = false;
    for (int i = 0; i < WORDS; ++i)
    {
        changed |= message.GetDataBufferULONG(1 + 4 * i) != mGraphData[band][i];
    }
    if (!changed)
    {
        return;
    }
    for (int i = 0; i < WORDS; ++i)
    {
        mGraphData[band][i] = message.GetDataBufferULONG(1 + 4 * i);
    }
    InformOtherObjects(message);
    InformInvalidate();
}

bool cGraphicEqIntermediate::StorePEQValue(cPEQBandValue::eField field, UBYTE band, ULONG value)
{
    if (value == cPEQBandValue::Get(mPEQ[band], field))
    {
        return false;
    }
    cPEQBandValue::Set(mPEQ[band], field, value);
    return true;
}

void cGraphicEqIntermediate::SplitPEQValue(const cTVNetMessage& from, cPEQBandValue::eField field, UBYTE band,
                                           ULONG value)
{
    if (StorePEQValue(field, band, value))
    {
        cPEQBandValue::Pack(mReplyMessage, field, cPEQBandValue::Get(mPEQ[band], field));
        InformFrom(from, UWORD(P_BAND_GAIN + PEQ_BANDS * field + band));
    }
}

void cGraphicEqIntermediate::HandlePEQValue(cPEQBandValue::eField field, UBYTE band, cTVNetMessage& message)
{
    if (cParametricEQBand::CheckLength(message, cPEQBandValue::Length(field), GetName()) &&
        StorePEQValue(field, band, cPEQBandValue::Read(message, field)))
    {
        InformOtherObjects(message);
    }
}

void cGraphicEqIntermediate::SetBandData(const cTVNetMessage& message, UBYTE band, int offset)
{
    const ULONG values[cPEQBandValue::NUMBER_OF_FIELDS] = {UWORD(UWORDToGain(message.GetDataBufferUWORD(offset))),
                                                           message.GetDataBufferUWORD(offset + 2),
                                                           message.GetDataBufferUWORD(offset + 4),
                                                           message.GetDataBufferUBYTE(offset + 6),
                                                           message.GetDataBufferUBYTE(offset + 7),
                                                           UBYTEToBool(message.GetDataBufferUBYTE(offset + 8)) ? 1u
                                                                                                               : 0u};
    for (int field = 0; field < cPEQBandValue::NUMBER_OF_FIELDS; ++field)
    {
        SplitPEQValue(message, cPEQBandValue::eField(field), band, values[field]);
    }
}

void cGraphicEqIntermediate::GraphicSet(const cTVNetMessage& message)
{
    bool graphChanged = false;
    for (UBYTE b = 0; b < BANDS; ++b)
    {
        const UWORD fader = message.GetDataBufferUWORD(2 + 22 * b);
        if (fader != mFaders[b])
        {
            mFaders[b] = fader;
            cParameterValue::SetWord(mReplyMessage, fader);
            InformFrom(message, UWORD(P_FADER + b));
        }
        bool wordsChanged = false;
        for (int i = 0; i < WORDS; ++i)
        {
            const ULONG word = message.GetDataBufferULONG(4 + 22 * b + 4 * i);
            wordsChanged |= word != mGraphData[b][i];
            mGraphData[b][i] = word;
        }
        if (wordsChanged)
        {
            PackBandCoefficients(mReplyMessage, b);
            InformOwn(P_BAND_COEFFICIENTS);
            graphChanged = true;
        }
    }
    for (UBYTE p = 0; p < PEQ_BANDS; ++p)
    {
        SetBandData(message, p, 620 + 9 * p);
    }
    const UBYTE bypass = message.GetDataBufferUBYTE(0);
    if (bypass != mBypass)
    {
        mBypass = bypass;
        cParameterValue::SetByte(mReplyMessage, bypass);
        InformFrom(message, P_BYPASS);
        graphChanged = true;
    }
    const UBYTE type = message.GetDataBufferUBYTE(1);
    if (type != mType)
    {
        mType = type;
        cParameterValue::SetByte(mReplyMessage, type);
        InformFrom(message, P_TYPE);
    }
    const struct
    {
        ULONG* mStored;
        int mOffset;
        UWORD mParameter;
    } filters[] = {{&mHPFType, 618, P_HPF_TYPE}, {&mLPFType, 619, P_LPF_TYPE}};
    for (const auto& filter : filters)
    {
        const UBYTE value = message.GetDataBufferUBYTE(filter.mOffset);
        if (value != *filter.mStored)
        {
            *filter.mStored = value;
            cParameterValue::SetByte(mReplyMessage, value);
            InformFrom(message, filter.mParameter);
        }
    }
    if (graphChanged)
    {
        InformInvalidate();
    }
}

void cGraphicEqIntermediate::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod)
{
    const int index = int(sourceMethod) - PARAMETER_BASE;
    mReplyMessage.mConnectionId = connectionId;
    mReplyMessage.mDestination = handle;
    mReplyMessage.mMethod = method;
    if (index == P_BAND_COEFFICIENTS)
    {
        // The whole graph, band after band, straight to the new view.
        for (UBYTE b = 0; b < BANDS; ++b)
        {
            PackBandCoefficients(mReplyMessage, b);
            mReplyMessage.mConnectionId = connectionId;
            mReplyMessage.mDestination = handle;
            mReplyMessage.mMethod = method;
            SyscallSendMessage(mReplyMessage);
        }
        return;
    }
    if (index == P_BYPASS || index == P_TYPE || index == P_GRAPH_INVALIDATE || index == P_LPF_TYPE ||
        index == P_HPF_TYPE)
    {
        UBYTE value = 0;
        switch (index)
        {
        case P_BYPASS:
            value = mBypass;
            break;
        case P_TYPE:
            value = mType;
            break;
        case P_LPF_TYPE:
            value = UBYTE(mLPFType);
            break;
        case P_HPF_TYPE:
            value = UBYTE(mHPFType);
            break;
        default:
            break;
        }
        cParameterValue::SetByte(mReplyMessage, value);
    }
    else if (index >= P_FADER && index < P_FADER + BANDS)
    {
        cParameterValue::SetWord(mReplyMessage, mFaders[index - P_FADER]);
    }
    else if (index >= P_BAND_GAIN && index < P_BAND_FREQUENCY_RANGE)
    {
        const auto field = cPEQBandValue::eField((index - P_BAND_GAIN) / PEQ_BANDS);
        cPEQBandValue::Pack(mReplyMessage, field, cPEQBandValue::Get(mPEQ[(index - P_BAND_GAIN) % PEQ_BANDS], field));
    }
    else if (index >= P_BAND_FREQUENCY_RANGE && index < NUMBER_OF_PARAMETERS)
    {
        const int band = index - P_BAND_FREQUENCY_RANGE;
        cParametricEQBand::PackRangeRecord(mReplyMessage, mRangeLower[band], mRangeUpper[band]);
    }
    else
    {
        cNetObject::UpdateNewObject(connectionId, handle, method, sourceMethod);
        return;
    }
    SyscallSendMessage(mReplyMessage);
}
