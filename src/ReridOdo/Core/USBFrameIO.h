#pragma once

#include "TVNet/Core/TVNetTypes.h"

class QIODevice;

// Frame writes and answer reads of the small hardware drivers.

// False on a short write, which the caller traces. Without a device nothing
// is written and nothing failed.
bool WriteUSBFrame(QIODevice* device, const UBYTE* frame, int length);

// One answer byte; 0 when the board gives none.
UBYTE ReadUSBByte(QIODevice* device);
