#pragma once

#include "QZTCommon/TouchScreen/CharSet.h"

// The six constant character sets of the on-screen keyboards.
class cKeyCharSets
{
public:
    // A number outside the sets gives, with a trace, the letters and digits.
    static const sCharSet* GetCharSet(eCharSet Set);
    static char GetChar(eCharSet Set, UBYTE Row, UBYTE ButtonInRow, UBYTE Position);
};
