#pragma once

#include "QZTCommon/GigaVNXConnection.h"
#include "ReridOdo/Core/USBDriverBase.h"
#include "Surface/Core/NetObjectGroup.h"

class cSurface;

// The surface's gigabit audio-network port, with its status and far-end id
// objects.
//
// Not finished: it registers its two objects and keeps its MAC address; the
// port, the far-end detection and the call into the surface when the far end
// changes come with the option cards and expander links.
class cSurfaceGigaVNXDriver : public cUSBDriverBase
{
public:
    cSurfaceGigaVNXDriver(cUSBManager* usbManager, UBYTE value, unsigned long long macAddress, const char* statusName,
                          const char* idName, cSurface* surface);

    unsigned long long GetMacAddress() const { return mMacAddress; }
    eGigaVNXConnection GetFarEndConnection() const { return mFarEndConnection; }

private:
    unsigned long long mMacAddress;
    eGigaVNXConnection mFarEndConnection = GIGAVNX_NOT_CONNECTED;
    cNetObjectGroup mObjects;
};
