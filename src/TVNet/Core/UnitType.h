#pragma once

// The model of a unit, as its identification's box type text names it.
enum eUnitType : int
{
    UNIT_TYPE_NONE = 0,
    UNIT_TYPE_RX32 = 1,
    UNIT_TYPE_RX48 = 2,
    UNIT_TYPE_RX64 = 3,
    UNIT_TYPE_RXC32 = 4,
    UNIT_TYPE_RXC48 = 5,
    UNIT_TYPE_RXC64 = 6,
    UNIT_TYPE_RX0 = 7,
    UNIT_TYPE_UNKNOWN_RERIDODO = 8,
    UNIT_TYPE_KS1 = 9,
    UNIT_TYPE_KS2 = 10,
    UNIT_TYPE_KS3 = 11,
    UNIT_TYPE_KC1 = 12,
    UNIT_TYPE_KC2 = 13,
    UNIT_TYPE_KC3 = 14,
    UNIT_TYPE_UNKNOWN_SURFACE = 15
};
