#include "QZTCommon/Surface/SouthConfig/SouthGraphsConfigDataBase.h"

#include "AES-Standards/Convert.h"
#include "TVNet/Core/TVNetMessage.h"

#include <QTextStream>

cSouthGraphsConfigDataBase::cSouthGraphsConfigDataBase(eSouthViewType type, const cTVNetMessage& message, int& index)
    : cSouthConfigDataBase(type), mShowValuesOnChannelSelect(UBYTEToBool(message.GetDataBufferUBYTE(index)))
{
    index += MESSAGE_LENGTH;
}

cSouthGraphsConfigDataBase::cSouthGraphsConfigDataBase(eSouthViewType type, QStringList& fields)
    : cSouthConfigDataBase(type), mShowValuesOnChannelSelect(TakeField(fields) != 0)
{
}

void cSouthGraphsConfigDataBase::FillMessageWithConfig(cTVNetMessage& message, int& index) const
{
    message.SetDataBufferUBYTE(BoolToUBYTE(mShowValuesOnChannelSelect), index);
    index += MESSAGE_LENGTH;
}

void cSouthGraphsConfigDataBase::Serialise(QTextStream& stream) const
{
    stream << (mShowValuesOnChannelSelect ? 1 : 0) << ',';
}
