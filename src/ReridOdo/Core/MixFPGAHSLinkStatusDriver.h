#pragma once

#include "ReridOdo/Core/USBDriverBase.h"

// The LEDs of the mix FPGA's high-speed audio links. The mask is kept; the
// transfer never asks for a turn, so the LED and status frames stay unsent.
class cMixFPGAHSLinkStatusDriver : public cUSBDriverBase
{
public:
    static constexpr UBYTE PRIORITY = 21;
    static constexpr UBYTE KICK_PERIOD = 250;
    static constexpr UBYTE INITIAL_MASK = 7;

    explicit cMixFPGAHSLinkStatusDriver(cUSBManager* usbManager);
    ~cMixFPGAHSLinkStatusDriver() override;

    // The link byte of the I/O port manager.
    virtual void SetMaskByte(UBYTE maskByte);

    bool USBSetup() override { return false; }
    void USBReturn() override;
    virtual bool SetLEDMask();
    virtual bool ReadStatus();

    UBYTE GetMask() const { return mMask; }
    bool IsMaskChanged() const { return mMaskChanged != 0; }
    ULONG GetState() const { return mState; }

protected:
    // The surface's driver works alike on its own board, frames and mask.
    cMixFPGAHSLinkStatusDriver(cUSBManager* usbManager, UBYTE initialMask);

    void SetMask(UBYTE mask);
    // Traces a short write; the frame is not sent again.
    void WriteFrame(const UBYTE* frame, int length);

private:
    ULONG mState = 1;
    UBYTE mMask;
    UBYTE mMaskChanged = 0;
};
