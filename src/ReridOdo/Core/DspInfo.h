#pragma once

#include "TVNet/Core/TVNetTypes.h"

// A digital board's DSP description. The board format reserves it; nothing
// in this program fills or reads it.
class cDspInfo
{
public:
    static constexpr int FIELDS_SIZE = 12;

    UWORD mValue = 0;
    UBYTE mFields[FIELDS_SIZE] = {};
};
