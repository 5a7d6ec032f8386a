#pragma once

#include "TVNet/Core/TVNetTypes.h"

// The character sets of the on-screen keyboards.
enum eCharSet : SLONG
{
    CHAR_SET_FULL = 0,
    // Letters, digits, minus, underscore, equals, plus and the brackets.
    CHAR_SET_NAME = 1,
    CHAR_SET_LETTERS_AND_DIGITS = 2,
    // The full set without tilde, at sign and backslash.
    CHAR_SET_PRINTABLE = 3,
    CHAR_SET_DECIMAL = 4,
    CHAR_SET_HEXADECIMAL = 5,
    NUMBER_OF_CHAR_SETS = 6
};

// One keyboard's layout. Each key has four characters, one per position;
// 0 means none.
struct sCharSet
{
    enum eCharPosition : UBYTE
    {
        // The key's second label; also its character when it has no other.
        CHAR_POSITION_LABEL = 0,
        CHAR_POSITION_NORMAL = 1,
        CHAR_POSITION_CAPS_LOCK = 2,
        CHAR_POSITION_SHIFT = 3,
        NUMBER_OF_CHAR_POSITIONS = 4
    };

    sCharSet(eCharSet Id, UBYTE Rows, const UBYTE* ButtonsPerRow)
        : meCharSet(Id), mRows(Rows), mButtonsPerRow(ButtonsPerRow)
    {
    }

    // 0, with a trace, for a place outside the set.
    char GetChar(UBYTE Row, UBYTE ButtonInRow, UBYTE Position) const;

    eCharSet meCharSet;
    UBYTE mRows;
    const UBYTE* mButtonsPerRow;
};
