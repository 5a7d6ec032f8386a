#pragma once

// The far end of the surface's gigabit audio-network port: none, or the rack
// I/O port (1 to 4) the surface is plugged into.
enum eGigaVNXConnection : int
{
    GIGAVNX_NOT_CONNECTED = 0,
    GIGAVNX_PORT_1 = 1,
    GIGAVNX_PORT_2 = 2,
    GIGAVNX_PORT_3 = 3,
    GIGAVNX_PORT_4 = 4
};
