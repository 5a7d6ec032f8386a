#pragma once

#include "TVNet/Core/NetObject.h"

class cUSBManager;
class cNonVolatileStorageManager;

// The direction of the word clock BNC socket, kept in storage.
// Not finished: registers under its name; the direction, its storage and the
// board write come with the surface hardware I/O.
class cWordClockBNCController : public cNetObject
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 1;

    cWordClockBNCController(cUSBManager& usbManager, const char* name, UBYTE pin, cNonVolatileStorageManager& storage);
    ~cWordClockBNCController() override;
};
