#include "QZTCommon/WordClockOut.h"

bool GetWordClockOutSelectByte(ULONG rate, UBYTE& select)
{
    if (rate < WORD_CLOCK_OUT_44K1 || rate > WORD_CLOCK_OUT_96K)
    {
        select = 0;
        return false;
    }
    select = UBYTE(WORD_CLOCK_OUT_96K - rate);
    return true;
}
