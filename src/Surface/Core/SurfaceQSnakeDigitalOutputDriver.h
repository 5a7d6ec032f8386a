#pragma once

#include "Surface/Core/NetObjectGroup.h"

class cQSnakeDriverBase;
class cNonVolatileStorageManager;

// The digital outputs of one of the surface's expander links, one named object each.
//
// Not finished: each digital output is a bare named object; its parameters and
// the link to the expander come with the hardware I/O.
class cSurfaceQSnakeDigitalOutputDriver
{
public:
    cSurfaceQSnakeDigitalOutputDriver(cQSnakeDriverBase* linkDriver, cNonVolatileStorageManager& storage,
                                      const char* nameFormat, UWORD count);

    int GetCount() const { return mObjects.GetCount(); }
    void SetRecallFilter(UWORD, bool) {}

private:
    cNetObjectGroup mObjects;
};
