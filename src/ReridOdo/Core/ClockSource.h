#pragma once

#include "TVNet/Core/TVNetTypes.h"

// The audio clock the whole system runs from, as "Audio Clock Source" carries it.
enum eClockSource : ULONG
{
    CLOCK_SOURCE_INTERNAL = 0,
    CLOCK_SOURCE_IO_PORT_1 = 1,
    CLOCK_SOURCE_IO_PORT_2 = 2,
    CLOCK_SOURCE_IO_PORT_3 = 3,
    CLOCK_SOURCE_EX_1 = 4,
    CLOCK_SOURCE_EX_2 = 5,
    CLOCK_SOURCE_EX_3 = 6,
    CLOCK_SOURCE_EX_4 = 7,
    CLOCK_SOURCE_RACK_BNC = 8,
    CLOCK_SOURCE_SURFACE_IO_PORT_4 = 9,
    CLOCK_SOURCE_SURFACE_IO_PORT_5 = 10,
    CLOCK_SOURCE_SURFACE_BNC = 11,
    CLOCK_SOURCE_EX_5 = 12,
    CLOCK_SOURCE_EX_6 = 13,
    NUMBER_OF_CLOCK_SOURCES = 14
};

// Where the rack's PLL takes its reference from.
enum eReridOdoSyncSource : UBYTE
{
    RERIDODO_SYNC_INTERNAL = 0,
    RERIDODO_SYNC_IO_PORT_1 = 1,
    RERIDODO_SYNC_IO_PORT_2 = 2,
    RERIDODO_SYNC_IO_PORT_3 = 3,
    RERIDODO_SYNC_SURFACE = 4,
    RERIDODO_SYNC_EX_1 = 5,
    RERIDODO_SYNC_EX_2 = 6,
    RERIDODO_SYNC_EX_3 = 7,
    RERIDODO_SYNC_EX_4 = 8,
    RERIDODO_SYNC_BNC = 9
};

// The board answers the PLL status request with one byte, this one when locked.
constexpr UBYTE PLL_STATUS_REQUEST[] = {0x00, 0x03, 0x0E};
constexpr UBYTE PLL_STATUS_LOCKED = 3;
