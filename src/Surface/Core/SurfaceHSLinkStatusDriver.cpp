#include "Surface/Core/SurfaceHSLinkStatusDriver.h"

namespace
{
constexpr int LED_MASK_FRAME_LENGTH = 12;
constexpr int STATUS_READ_FRAME_LENGTH = 13;
constexpr UBYTE ALWAYS_SET_BITS = 0x04;
} // namespace

cSurfaceHSLinkStatusDriver::cSurfaceHSLinkStatusDriver(cUSBManager* usbManager)
    : cMixFPGAHSLinkStatusDriver(usbManager, INITIAL_MASK)
{
}

void cSurfaceHSLinkStatusDriver::SetMaskByte(UBYTE maskByte)
{
    SetMask(maskByte | ALWAYS_SET_BITS);
}

bool cSurfaceHSLinkStatusDriver::SetLEDMask()
{
    const UBYTE frame[LED_MASK_FRAME_LENGTH] = {0x00, 0x0C, 0x02, 0x00, 0x00, 0x00,
                                                0x02, 0x22, 0x1D, 0x00, 0x11, GetMask()};
    WriteFrame(frame, LED_MASK_FRAME_LENGTH);
    return true;
}

bool cSurfaceHSLinkStatusDriver::ReadStatus()
{
    const UBYTE frame[STATUS_READ_FRAME_LENGTH] = {0x00, 0x0D, 0x02, 0x00, 0x00, 0x00,     0x03,
                                                   0x22, 0x1C, 0x00, 0x11, 0x00, GetMask()};
    WriteFrame(frame, STATUS_READ_FRAME_LENGTH);
    return true;
}
