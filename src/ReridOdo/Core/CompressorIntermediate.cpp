#include "ReridOdo/Core/CompressorIntermediate.h"

#include "AES-Standards/Convert.h"
#include "ReridOdo/Core/Compressor.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/Trace.h"

namespace
{
constexpr UWORD LAST_SETTING = cCompressor::PARALLEL;
constexpr int BAND_RECORD = cCompressor::BAND_RECORD_LENGTH;
const UWORD BAND_GROUPS[] = {cCompressor::BAND_GAIN, cCompressor::BAND_FREQUENCY, cCompressor::BAND_WIDTH,
                             cCompressor::BAND_TYPE, cCompressor::BAND_Q_TYPE,    cCompressor::BAND_BYPASS};

bool IsBooleanSetting(UWORD method)
{
    return method == cCompressor::KNEE || method == cCompressor::ENABLE || method == cCompressor::MIGHTY_DETECTOR ||
           method == cCompressor::PARALLEL;
}

bool IsByteSetting(UWORD method)
{
    switch (method)
    {
    case cCompressor::COMPRESSOR_TYPE:
    case cCompressor::ATTACK_STATE:
    case cCompressor::RECOVERY_STATE:
    case cCompressor::BURN_STATE:
    case cCompressor::TRANSIENT_STATE:
    case cCompressor::AMP76_RATIO_STATE:
    case cCompressor::AB_STATE:
    case cCompressor::LEVEL_AMP_LIMIT:
        return true;
    default:
        return IsBooleanSetting(method);
    }
}

// The minimum makeup a type reports; types the unit does not know report 0 dB.
SWORD MinimumMakeup(UWORD type)
{
    return type >= 2 && type <= 9 ? cCompressor::GetMinMakeupGain(eCompressType(type)) : SWORD(0);
}

} // namespace

cCompressorIntermediate::cCompressorIntermediate(const char* name, const char* leftUnit, const char* rightUnit)
    : cUnitIntermediate(name, NUMBER_OF_PARAMETERS, 0, leftUnit, rightUnit), mBandData(mBands)
{
    mSettings[cCompressor::RATIO - PARAMETER_BASE] = INITIAL_RATIO;
    CreateAssignments(leftUnit, rightUnit);
}

void cCompressorIntermediate::CreateAssignments(const char* unit, const char* second)
{
    if (!unit)
    {
        return;
    }
    const char* self = GetName();
    auto toSecond = [&](UWORD parameter) { QueueLink(self, parameter, second, parameter, false, false, false); };
    auto fromUnit = [&](UWORD parameter, bool twoWay, bool sync)
    { QueueLink(unit, parameter, self, parameter, false, twoWay, sync); };
    UWORD settings[LAST_SETTING - PARAMETER_BASE + 1];
    int count = 0;
    settings[count++] = cCompressor::COMPRESSOR_TYPE;
    for (UWORD p = cCompressor::THRESHOLD; p <= LAST_SETTING; ++p)
    {
        if (p != cCompressor::COMPRESSOR_TYPE && p != cCompressor::MAKEUP_GAIN_RANGE)
        {
            settings[count++] = p;
        }
    }
    if (second)
    {
        for (int i = 0; i < count; ++i)
        {
            toSecond(settings[i]);
        }
    }
    for (UWORD p : {cCompressor::COMPRESSOR_TYPE, cCompressor::THRESHOLD, cCompressor::KNEE, cCompressor::RATIO,
                    cCompressor::ATTACK, cCompressor::RELEASE})
    {
        fromUnit(p, true, true);
    }
    fromUnit(cCompressor::MAKEUP_GAIN_RANGE, false, true);
    for (UWORD p = cCompressor::MAKEUP_GAIN; p <= LAST_SETTING; ++p)
    {
        if (p != cCompressor::COMPRESSOR_TYPE)
        {
            fromUnit(p, true, true);
        }
    }
    if (second)
    {
        for (UBYTE b = 0; b < mBands; ++b)
        {
            toSecond(UWORD(cCompressor::BAND_FULL_DATA + b));
        }
        toSecond(cCompressor::SIDE_CHAIN_PARAMETRIC);
    }
    for (UWORD p : {cCompressor::SIDE_CHAIN_BYPASSED, cCompressor::SIDE_CHAIN_BAND_PASS,
                    cCompressor::SIDE_CHAIN_BAND_PASS_FREQUENCY})
    {
        QueueLink(self, p, unit, p, false, false, false);
    }
    for (UBYTE b = 0; b < mBands; ++b)
    {
        for (UWORD group : BAND_GROUPS)
        {
            QueueLink(self, UWORD(group + b), unit, UWORD(group + b), false, false, false);
        }
    }
    for (UBYTE b = 0; b < mBands; ++b)
    {
        fromUnit(UWORD(cCompressor::BAND_FULL_DATA + b), false, false);
    }
    fromUnit(cCompressor::SIDE_CHAIN_PARAMETRIC, false, true);
}

void cCompressorIntermediate::EntrypointMessage(cTVNetMessage& message)
{
    const UWORD method = message.mMethod;
    if (method >= cCompressor::THRESHOLD && method < cCompressor::BAND_BYPASS + mBands &&
        message.GetLength() < RequiredLength(method))
    {
        TRACE_ERROR("Short message for 0x%X: %d bytes", unsigned(method), int(message.GetLength()));
        return;
    }
    if (method >= cCompressor::THRESHOLD && method <= LAST_SETTING)
    {
        if (method != cCompressor::MAKEUP_GAIN_RANGE)
        {
            const UBYTE byte = message.GetDataBufferUBYTE(0);
            mSettings[method - PARAMETER_BASE] = IsBooleanSetting(method) ? UWORD(UBYTEToBool(byte))
                                                 : IsByteSetting(method)  ? UWORD(byte)
                                                                          : message.GetDataBufferUWORD(0);
        }
        InformOtherObjects(message);
        return;
    }
    if (method == cCompressor::SIDE_CHAIN_PARAMETRIC)
    {
        InformOtherObjects(message);
        SetSideChainParametric(message);
        return;
    }
    if (method >= cCompressor::BAND_FULL_DATA && method < cCompressor::BAND_FULL_DATA + mBands)
    {
        InformOtherObjects(message);
        SetSideChainBandData(message, UBYTE(method - cCompressor::BAND_FULL_DATA), 0);
        return;
    }
    const bool byteValue = method == cCompressor::SIDE_CHAIN_BYPASSED || method == cCompressor::SIDE_CHAIN_BAND_PASS ||
                           method >= cCompressor::BAND_TYPE;
    const UWORD value = byteValue ? message.GetDataBufferUBYTE(0) : message.GetDataBufferUWORD(0);
    bool changed = false;
    bool known = true;
    if (method >= cCompressor::SIDE_CHAIN_BYPASSED && method <= cCompressor::SIDE_CHAIN_BAND_PASS_FREQUENCY)
    {
        changed = HoldSideChainField(method, value);
    }
    else if (method >= cCompressor::BAND_GAIN && method < cCompressor::BAND_BYPASS + mBands)
    {
        const UWORD group = UWORD(cCompressor::BAND_GAIN + (method - cCompressor::BAND_GAIN) / 2 * 2);
        changed = HoldBandField(group, UBYTE(method - group), value);
    }
    else
    {
        known = false;
    }
    if (!known)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (changed)
    {
        InformOtherObjects(message);
    }
}

int cCompressorIntermediate::RequiredLength(UWORD method) const
{
    if (method == cCompressor::MAKEUP_GAIN_RANGE)
    {
        return 0;
    }
    if (method == cCompressor::SIDE_CHAIN_PARAMETRIC)
    {
        return 4 + BAND_RECORD * mBands;
    }
    if (method >= cCompressor::BAND_FULL_DATA && method < cCompressor::BAND_FULL_DATA + mBands)
    {
        return BAND_RECORD;
    }
    const bool byteValue = IsByteSetting(method) || method == cCompressor::SIDE_CHAIN_BYPASSED ||
                           method == cCompressor::SIDE_CHAIN_BAND_PASS || method >= cCompressor::BAND_TYPE;
    return byteValue ? 1 : 2;
}

bool cCompressorIntermediate::HoldSideChainField(UWORD method, UWORD value)
{
    switch (method)
    {
    case cCompressor::SIDE_CHAIN_BYPASSED:
    {
        const bool bypassed = UBYTEToBool(UBYTE(value));
        const bool changed = bypassed != mSideChainBypassed;
        mSideChainBypassed = bypassed;
        return changed;
    }
    case cCompressor::SIDE_CHAIN_BAND_PASS:
    {
        const bool bandPass = UBYTEToBool(UBYTE(value));
        const bool changed = bandPass != mBandPass;
        mBandPass = bandPass;
        return changed;
    }
    default:
    {
        const bool changed = value != mBandPassFrequency;
        mBandPassFrequency = value;
        return changed;
    }
    }
}

bool cCompressorIntermediate::HoldBandField(UWORD group, UBYTE band, UWORD value)
{
    sBand& data = mBandData[band];
    auto hold = [](auto& field, auto given)
    {
        const bool changed = field != given;
        field = given;
        return changed;
    };
    switch (group)
    {
    case cCompressor::BAND_GAIN:
        return hold(data.mGain, UWORDToGain(value));
    case cCompressor::BAND_FREQUENCY:
        return hold(data.mFrequency, value);
    case cCompressor::BAND_WIDTH:
        return hold(data.mWidth, value);
    case cCompressor::BAND_TYPE:
        return hold(data.mType, ULONG(UBYTE(value)));
    case cCompressor::BAND_Q_TYPE:
        return hold(data.mQType, UBYTE(value));
    default:
        return hold(data.mBypass, UBYTEToBool(UBYTE(value)));
    }
}

void cCompressorIntermediate::InformHeld(const cTVNetMessage& aggregate, UWORD method)
{
    FillHeld(method);
    mOutgoing.mConnectionId = aggregate.mConnectionId;
    mOutgoing.mSource = aggregate.mSource;
    mOutgoing.mDestination = 0xFFFF;
    mOutgoing.mMethod = method;
    InformOtherObjects(mOutgoing);
}

void cCompressorIntermediate::SetSideChainParametric(const cTVNetMessage& message)
{
    const UWORD heads[] = {cCompressor::SIDE_CHAIN_BYPASSED, cCompressor::SIDE_CHAIN_BAND_PASS,
                           cCompressor::SIDE_CHAIN_BAND_PASS_FREQUENCY};
    const UWORD values[] = {message.GetDataBufferUBYTE(0), message.GetDataBufferUBYTE(1),
                            message.GetDataBufferUWORD(2)};
    for (int i = 0; i < 3; ++i)
    {
        if (HoldSideChainField(heads[i], values[i]))
        {
            InformHeld(message, heads[i]);
        }
    }
    for (UBYTE band = 0; band < mBands; ++band)
    {
        SetSideChainBandData(message, band, 4 + BAND_RECORD * band);
    }
}

void cCompressorIntermediate::SetSideChainBandData(const cTVNetMessage& message, UBYTE band, int offset)
{
    const UWORD values[] = {message.GetDataBufferUWORD(offset),     message.GetDataBufferUWORD(offset + 2),
                            message.GetDataBufferUWORD(offset + 4), message.GetDataBufferUBYTE(offset + 6),
                            message.GetDataBufferUBYTE(offset + 7), message.GetDataBufferUBYTE(offset + 8)};
    for (int i = 0; i < 6; ++i)
    {
        if (HoldBandField(BAND_GROUPS[i], band, values[i]))
        {
            InformHeld(message, UWORD(BAND_GROUPS[i] + band));
        }
    }
}

bool cCompressorIntermediate::FillHeld(UWORD method)
{
    auto word = [this](UWORD value)
    {
        mOutgoing.SetLength(2);
        mOutgoing.SetDataBufferUWORD(value, 0);
    };
    auto byte = [this](UBYTE value)
    {
        mOutgoing.SetLength(1);
        mOutgoing.SetDataBufferUBYTE(value, 0);
    };
    if (method == cCompressor::MAKEUP_GAIN_RANGE)
    {
        const UWORD type = mSettings[cCompressor::COMPRESSOR_TYPE - PARAMETER_BASE];
        mOutgoing.SetLength(cCompressor::MAKEUP_RANGE_LENGTH);
        mOutgoing.SetDataBufferUWORD(GainToUWORD(MinimumMakeup(type)), 0);
        mOutgoing.SetDataBufferUWORD(GainToUWORD(type == COMPRESSOR_BUS ? SWORD(3840) : SWORD(4608)), 2);
        mOutgoing.SetDataBufferUBYTE(0, 4);
        return true;
    }
    if (method >= cCompressor::THRESHOLD && method <= LAST_SETTING)
    {
        const UWORD held = mSettings[method - PARAMETER_BASE];
        if (IsByteSetting(method))
        {
            byte(IsBooleanSetting(method) ? BoolToUBYTE(held != 0) : UBYTE(held));
        }
        else
        {
            word(held);
        }
        return true;
    }
    switch (method)
    {
    case cCompressor::SIDE_CHAIN_BYPASSED:
        byte(BoolToUBYTE(mSideChainBypassed));
        return true;
    case cCompressor::SIDE_CHAIN_BAND_PASS:
        byte(BoolToUBYTE(mBandPass));
        return true;
    case cCompressor::SIDE_CHAIN_BAND_PASS_FREQUENCY:
        word(mBandPassFrequency);
        return true;
    default:
        break;
    }
    if (method < cCompressor::BAND_GAIN || method >= cCompressor::BAND_BYPASS + mBands)
    {
        return false;
    }
    const UWORD group = UWORD(cCompressor::BAND_GAIN + (method - cCompressor::BAND_GAIN) / 2 * 2);
    const sBand& data = mBandData[method - group];
    switch (group)
    {
    case cCompressor::BAND_GAIN:
        word(GainToUWORD(data.mGain));
        break;
    case cCompressor::BAND_FREQUENCY:
        word(data.mFrequency);
        break;
    case cCompressor::BAND_WIDTH:
        word(data.mWidth);
        break;
    case cCompressor::BAND_TYPE:
        byte(UBYTE(data.mType));
        break;
    case cCompressor::BAND_Q_TYPE:
        byte(data.mQType);
        break;
    default:
        byte(BoolToUBYTE(data.mBypass));
        break;
    }
    return true;
}

void cCompressorIntermediate::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod)
{
    if (!FillHeld(sourceMethod))
    {
        cNetObject::UpdateNewObject(connectionId, handle, method, sourceMethod);
        return;
    }
    mOutgoing.mConnectionId = connectionId;
    mOutgoing.mDestination = handle;
    mOutgoing.mSource = mHandle;
    mOutgoing.mMethod = method;
    SyscallSendMessage(mOutgoing);
}
