#include "ReridOdo/Core/PEQBandValue.h"

#include "AES-Standards/Convert.h"
#include "ReridOdo/Core/ParameterValue.h"
#include "TVNet/Core/TVNetMessage.h"

int cPEQBandValue::Length(eField field)
{
    return field <= WIDTH ? 2 : 1;
}

ULONG cPEQBandValue::Read(const cTVNetMessage& message, eField field)
{
    switch (field)
    {
    case GAIN:
        return UWORD(UWORDToGain(message.GetDataBufferUWORD(0)));
    case FREQUENCY:
    case WIDTH:
        return message.GetDataBufferUWORD(0);
    case BYPASS:
        return UBYTEToBool(message.GetDataBufferUBYTE(0)) ? 1 : 0;
    default:
        return message.GetDataBufferUBYTE(0);
    }
}

void cPEQBandValue::Pack(cTVNetMessage& message, eField field, ULONG value)
{
    if (field == GAIN)
    {
        cParameterValue::SetWord(message, GainToUWORD(SWORD(UWORD(value))));
    }
    else if (Length(field) == 2)
    {
        cParameterValue::SetWord(message, UWORD(value));
    }
    else
    {
        cParameterValue::SetByte(message, UBYTE(value));
    }
}

ULONG cPEQBandValue::Get(const sPEQBandData& band, eField field)
{
    switch (field)
    {
    case GAIN:
        return UWORD(band.mGain);
    case FREQUENCY:
        return band.mFrequency;
    case WIDTH:
        return band.mWidth;
    case TYPE:
        return band.mType;
    case Q_TYPE:
        return band.mQType;
    default:
        return band.mBypassed ? 1 : 0;
    }
}

void cPEQBandValue::Set(sPEQBandData& band, eField field, ULONG value)
{
    switch (field)
    {
    case GAIN:
        band.mGain = SWORD(UWORD(value));
        break;
    case FREQUENCY:
        band.mFrequency = UWORD(value);
        break;
    case WIDTH:
        band.mWidth = UWORD(value);
        break;
    case TYPE:
        band.mType = eParametricEQType(value);
        break;
    case Q_TYPE:
        band.mQType = UBYTE(value);
        break;
    default:
        band.mBypassed = value != 0;
        break;
    }
}
