#pragma once

class cSurfaceMicPreDriver;
class cNonVolatileStorageManager;

// The surface's digital inputs.
//
// Not finished: nothing is driven yet; the inputs come with the hardware I/O.
class cSurfaceDigitalInputDriver
{
public:
    cSurfaceDigitalInputDriver(cSurfaceMicPreDriver* micPreDriver, cNonVolatileStorageManager& storage);
};
