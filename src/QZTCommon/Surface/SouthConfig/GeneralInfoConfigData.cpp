#include "QZTCommon/Surface/SouthConfig/GeneralInfoConfigData.h"

#include "TVNet/Core/TVNetMessage.h"

#include <QTextStream>

cGeneralInfoConfigData::cGeneralInfoConfigData(const cTVNetMessage& message, int& index)
    : cSouthConfigDataBase(SOUTH_GENERAL_INFO), mFillOption(message.GetDataBufferUBYTE(index))
{
    const int count = message.GetDataBufferUWORD(index + 1);
    index += HEADER_LENGTH;
    for (int field = 0; field < count; ++field)
    {
        mChosenFields.append(message.GetDataBufferUWORD(index));
        index += 2;
    }
}

cGeneralInfoConfigData::cGeneralInfoConfigData(QStringList& fields) : cSouthConfigDataBase(SOUTH_GENERAL_INFO)
{
    mFillOption = TakeField(fields) & 0xFF;
    const int count = TakeField(fields);
    for (int field = 0; field < count && !fields.isEmpty(); ++field)
    {
        mChosenFields.append(TakeField(fields));
    }
}

UWORD cGeneralInfoConfigData::CalculateConfigMessageLength() const
{
    return UWORD(HEADER_LENGTH + 2 * mChosenFields.size());
}

void cGeneralInfoConfigData::FillMessageWithConfig(cTVNetMessage& message, int& index) const
{
    message.SetDataBufferUBYTE(UBYTE(mFillOption), index);
    message.SetDataBufferUWORD(UWORD(mChosenFields.size()), index + 1);
    index += HEADER_LENGTH;
    for (int field : mChosenFields)
    {
        message.SetDataBufferUWORD(UWORD(field), index);
        index += 2;
    }
}

void cGeneralInfoConfigData::Serialise(QTextStream& stream) const
{
    stream << mFillOption << ',' << mChosenFields.size() << ',';
    for (int field : mChosenFields)
    {
        stream << field << ',';
    }
}
