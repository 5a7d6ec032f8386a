#pragma once

#include "TVNet/Core/TVNetTypes.h"

class cTVNetMessage;

// The data of a parameter message that carries one value, as the units
// inform their settings and answer new subscribers.
class cParameterValue
{
public:
    static void SetWord(cTVNetMessage& message, UWORD value);
    static void SetByte(cTVNetMessage& message, UBYTE value);
};
