#include "ReridOdo/Core/ParameterValue.h"

#include "TVNet/Core/TVNetMessage.h"

void cParameterValue::SetWord(cTVNetMessage& message, UWORD value)
{
    message.SetLength(2);
    message.SetDataBufferUWORD(value, 0);
}

void cParameterValue::SetByte(cTVNetMessage& message, UBYTE value)
{
    message.SetLength(1);
    message.SetDataBufferUBYTE(value, 0);
}
