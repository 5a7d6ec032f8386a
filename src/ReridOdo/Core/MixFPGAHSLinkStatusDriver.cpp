#include "ReridOdo/Core/MixFPGAHSLinkStatusDriver.h"

namespace
{
constexpr int LED_MASK_FRAME_LENGTH = 15;
constexpr int STATUS_READ_FRAME_LENGTH = 24;
// The rack's link bits sit above three bits that are always set.
constexpr UBYTE ALWAYS_ON_LEDS = 0x07;
constexpr int LINK_MASK_SHIFT = 3;
} // namespace

cMixFPGAHSLinkStatusDriver::cMixFPGAHSLinkStatusDriver(cUSBManager* usbManager)
    : cMixFPGAHSLinkStatusDriver(usbManager, INITIAL_MASK)
{
}

cMixFPGAHSLinkStatusDriver::cMixFPGAHSLinkStatusDriver(cUSBManager* usbManager, UBYTE initialMask)
    : cUSBDriverBase(usbManager), mMask(initialMask)
{
    AddDriver(PRIORITY, KICK_PERIOD);
}

cMixFPGAHSLinkStatusDriver::~cMixFPGAHSLinkStatusDriver()
{
    RemoveDriver();
}

void cMixFPGAHSLinkStatusDriver::SetMaskByte(UBYTE maskByte)
{
    SetMask(UBYTE(maskByte << LINK_MASK_SHIFT) | ALWAYS_ON_LEDS);
}

void cMixFPGAHSLinkStatusDriver::SetMask(UBYTE mask)
{
    mMask = mask;
    mMaskChanged = 1;
}

void cMixFPGAHSLinkStatusDriver::WriteFrame(const UBYTE* frame, int length)
{
    cUSBDriverBase::WriteFrame(reinterpret_cast<const char*>(frame), length);
}

void cMixFPGAHSLinkStatusDriver::USBReturn()
{
    if (mState == 0)
    {
        mState = 1;
        mMaskChanged = 0;
    }
    else if (mMaskChanged)
    {
        mState = 0;
    }
}

bool cMixFPGAHSLinkStatusDriver::SetLEDMask()
{
    const UBYTE frame[LED_MASK_FRAME_LENGTH] = {0x00, 0x0F, 0x02, 0x00, 0x00, 0x00, 0x05, 0x5F,
                                                0x01, 0x00, 0xE1, 0x00, 0x00, 0x00, mMask};
    WriteFrame(frame, LED_MASK_FRAME_LENGTH);
    return true;
}

bool cMixFPGAHSLinkStatusDriver::ReadStatus()
{
    const UBYTE frame[STATUS_READ_FRAME_LENGTH] = {0x00, 0x18, 0x02, 0x00, 0x00, 0x00, 0x0E, 0x5F, 0x00, 0x00, 0xE0};
    WriteFrame(frame, STATUS_READ_FRAME_LENGTH);
    return true;
}
