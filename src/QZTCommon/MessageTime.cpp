#include "QZTCommon/MessageTime.h"

#include "TVNet/Core/TVNetMessage.h"

int cMessageTime::AddTimeToMessage(cTVNetMessage& message, int64_t time, int index)
{
    const uint64_t bits = uint64_t(time);
    for (int i = 0; i < 8; ++i)
    {
        message.SetDataBufferUBYTE(UBYTE(bits >> (8 * i)), index + i);
    }
    return index + 8;
}

int64_t cMessageTime::GetTimeFromMessage(const cTVNetMessage& message, int index)
{
    uint64_t bits = 0;
    for (int i = 0; i < 8; ++i)
    {
        bits |= uint64_t(message.GetDataBufferUBYTE(index + i)) << (8 * i);
    }
    return int64_t(bits);
}
