#pragma once

#include "TVNet/Core/TVNetTypes.h"

// The body of one fader bank's transfer: target positions, then the move bits
// (fader i is bit i mod 8 of byte i div 8).
struct sUSBMotorFaderTransactionBuffer
{
    static constexpr int NUMBER_OF_FADERS = 32;
    static constexpr int MOVE_FLAG_BYTES = NUMBER_OF_FADERS / 8;

    UBYTE mPositions[NUMBER_OF_FADERS] = {};
    UBYTE mMoveFlags[MOVE_FLAG_BYTES] = {};
};
