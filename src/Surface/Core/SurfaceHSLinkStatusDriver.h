#pragma once

#include "ReridOdo/Core/USBDriverBase.h"

// USB-level driver of the surface's high-speed link status.
//
// Not finished: it keeps which links to report; the status comes with the
// hardware I/O.
class cSurfaceHSLinkStatusDriver : public cUSBDriverBase
{
public:
    explicit cSurfaceHSLinkStatusDriver(cUSBManager* usbManager);

    void SetMaskByte(UBYTE mask) { mMaskByte = mask; }
    UBYTE GetMaskByte() const { return mMaskByte; }

private:
    UBYTE mMaskByte = 0;
};
