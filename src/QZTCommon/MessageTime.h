#pragma once

#include <cstdint>

class cTVNetMessage;

// Times travel least significant byte first, unlike every other message field.
class cMessageTime
{
public:
    static int AddTimeToMessage(cTVNetMessage& message, int64_t time, int index);
    static int64_t GetTimeFromMessage(const cTVNetMessage& message, int index);
};
