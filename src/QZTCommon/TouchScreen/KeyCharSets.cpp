#include "QZTCommon/TouchScreen/KeyCharSets.h"

#include "TVNet/Core/Trace.h"

namespace
{
const UBYTE TYPEWRITER_ROWS[] = {13, 13, 11, 10};
const UBYTE DECIMAL_ROWS[] = {5, 5};
const UBYTE HEX_ROWS[] = {4, 4, 4, 4};

const sCharSet CHAR_SETS[NUMBER_OF_CHAR_SETS] = {
    sCharSet(CHAR_SET_FULL, 4, TYPEWRITER_ROWS),
    sCharSet(CHAR_SET_NAME, 4, TYPEWRITER_ROWS),
    sCharSet(CHAR_SET_LETTERS_AND_DIGITS, 4, TYPEWRITER_ROWS),
    sCharSet(CHAR_SET_PRINTABLE, 4, TYPEWRITER_ROWS),
    sCharSet(CHAR_SET_DECIMAL, 2, DECIMAL_ROWS),
    sCharSet(CHAR_SET_HEXADECIMAL, 4, HEX_ROWS),
};
} // namespace

const sCharSet* cKeyCharSets::GetCharSet(eCharSet Set)
{
    if (Set < CHAR_SET_FULL || Set >= NUMBER_OF_CHAR_SETS)
    {
        TRACE_ERROR("GetCharSet CharSet out of range: %d", int(Set));
        return &CHAR_SETS[CHAR_SET_LETTERS_AND_DIGITS];
    }
    return &CHAR_SETS[Set];
}

char cKeyCharSets::GetChar(eCharSet Set, UBYTE Row, UBYTE ButtonInRow, UBYTE Position)
{
    return GetCharSet(Set)->GetChar(Row, ButtonInRow, Position);
}
