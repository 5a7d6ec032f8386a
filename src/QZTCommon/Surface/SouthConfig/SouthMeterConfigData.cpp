#include "QZTCommon/Surface/SouthConfig/SouthMeterConfigData.h"

#include "TVNet/Core/TVNetMessage.h"

#include <QTextStream>

namespace
{
int MeterPointFrom(UBYTE byte)
{
    return byte <= cSouthMeterConfigData::HIGHEST_METER_POINT ? byte : 0;
}
} // namespace

cSouthMeterConfigData::cSouthMeterConfigData(const cTVNetMessage& message, int& index)
    : cSouthConfigDataBase(SOUTH_METERS)
{
    const UBYTE bank = message.GetDataBufferUBYTE(index);
    mBank = bank <= SOUTH_METER_BANK_AMM ? eSouthMeterBank(bank) : SOUTH_METER_BANK_INPUTS;
    mInputMeterPoint = MeterPointFrom(message.GetDataBufferUBYTE(index + 1));
    mMixMeterPoint = MeterPointFrom(message.GetDataBufferUBYTE(index + 2));
    index += MESSAGE_LENGTH;
}

cSouthMeterConfigData::cSouthMeterConfigData(QStringList& fields) : cSouthConfigDataBase(SOUTH_METERS)
{
    mBank = eSouthMeterBank(TakeField(fields));
    mInputMeterPoint = TakeField(fields);
    mMixMeterPoint = TakeField(fields);
}

void cSouthMeterConfigData::FillMessageWithConfig(cTVNetMessage& message, int& index) const
{
    message.SetDataBufferUBYTE(UBYTE(mBank), index);
    message.SetDataBufferUBYTE(UBYTE(mInputMeterPoint), index + 1);
    message.SetDataBufferUBYTE(UBYTE(mMixMeterPoint), index + 2);
    index += MESSAGE_LENGTH;
}

void cSouthMeterConfigData::Serialise(QTextStream& stream) const
{
    stream << int(mBank) << ',' << mInputMeterPoint << ',' << mMixMeterPoint << ',';
}
