#pragma once

#include "TVNet/Core/TVNetTypes.h"

// The rate of the word clock output, as "Word Clock Out" carries it.
enum eWordClockOut : ULONG
{
    WORD_CLOCK_OUT_OFF = 0,
    WORD_CLOCK_OUT_44K1 = 1,
    WORD_CLOCK_OUT_48K = 2,
    WORD_CLOCK_OUT_96K = 3
};

// The board's select byte for a rate. False for a rate the board has no
// select for; the select is then 0 and the caller traces it.
bool GetWordClockOutSelectByte(ULONG rate, UBYTE& select);
