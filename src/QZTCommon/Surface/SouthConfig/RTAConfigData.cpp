#include "QZTCommon/Surface/SouthConfig/RTAConfigData.h"

#include "TVNet/Core/TVNetMessage.h"

#include <QTextStream>

cRTAConfigData::cRTAConfigData(const cTVNetMessage& message, int& index)
    : cSouthConfigDataBase(SOUTH_RTA), mRTAType(message.GetDataBufferUBYTE(index)),
      mRTANumber(message.GetDataBufferUBYTE(index + 1))
{
    index += MESSAGE_LENGTH;
}

cRTAConfigData::cRTAConfigData(QStringList& fields) : cSouthConfigDataBase(SOUTH_RTA)
{
    mRTAType = TakeField(fields) & 0xFF;
    mRTANumber = TakeField(fields) & 0xFF;
}

void cRTAConfigData::FillMessageWithConfig(cTVNetMessage& message, int& index) const
{
    message.SetDataBufferUBYTE(UBYTE(mRTAType), index);
    message.SetDataBufferUBYTE(UBYTE(mRTANumber), index + 1);
    index += MESSAGE_LENGTH;
}

void cRTAConfigData::Serialise(QTextStream& stream) const
{
    stream << mRTAType << ',' << mRTANumber << ',';
}
