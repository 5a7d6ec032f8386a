#pragma once

#include "ReridOdo/Core/LocalMicPreDriver.h"

class cSurfaceChannelMapper;
class cSurfaceDigitalSampleRateController;

// The surface's eight local mic preamps, and the rate converter bypass bits of
// its AES inputs and output, which share the preamps' board.
class cSurfaceMicPreDriver : public cLocalMicPreDriver<8>
{
public:
    static constexpr UBYTE AES_IN_A_SRC_BYPASSED = 0x01;
    static constexpr UBYTE AES_IN_B_SRC_BYPASSED = 0x02;
    static constexpr UBYTE AES_OUT_SRC_BYPASSED = 0x04;

    cSurfaceMicPreDriver(cUSBManager* usbManager, cNonVolatileStorageManager& storage,
                         cSurfaceChannelMapper* channelMapper);
    ~cSurfaceMicPreDriver() override;

    bool USBSetup() override;

    virtual void EnableAESInASRC(bool enable);
    virtual void EnableAESInBSRC(bool enable);
    virtual void EnableAESOutSRC(bool enable);
    // A set bit means that converter is bypassed.
    UBYTE GetSRCBypass() const { return mSRCBypass; }

private:
    static constexpr UBYTE PRIORITY = 21;
    static constexpr UBYTE KICK_PERIOD = 0;

    void SetMapperTrim(UWORD input, GAIN trim) override;
    void SetSRCBypassBit(UBYTE bit, bool enable);

    cSurfaceChannelMapper* mChannelMapper;
    cSurfaceDigitalSampleRateController* mSRCController = nullptr;
    UBYTE mSRCBypass = 0;
};
