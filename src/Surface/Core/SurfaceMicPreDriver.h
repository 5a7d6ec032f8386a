#pragma once

#include "ReridOdo/Core/AnalogueInputDriverBase.h"

class cNonVolatileStorageManager;
class cSurfaceChannelMapper;
class cSurfaceDigitalSampleRateController;

// The surface's eight local mic preamps, and the rate converter bypass bits of
// its AES inputs and output, which share the preamps' board.
class cSurfaceMicPreDriver : public cAnalogueInputDriverBase
{
public:
    static constexpr int NUMBER_OF_INPUTS = 8;
    static constexpr int NUMBER_OF_SWITCH_BYTES = NUMBER_OF_INPUTS / 4;
    static constexpr UBYTE AES_IN_A_SRC_BYPASSED = 0x01;
    static constexpr UBYTE AES_IN_B_SRC_BYPASSED = 0x02;
    static constexpr UBYTE AES_OUT_SRC_BYPASSED = 0x04;

    cSurfaceMicPreDriver(cUSBManager* usbManager, cNonVolatileStorageManager& storage,
                         cSurfaceChannelMapper* channelMapper);
    ~cSurfaceMicPreDriver() override;

    void SetGain(UWORD input, GAIN gain) override;
    void SetPad(UWORD input, bool pad) override;
    void SetPhPwr(UWORD input, bool phantomPower) override;
    void MuteInput(UWORD input) override;
    void UnMuteInput(UWORD input) override;
    void SetHardwareOffline(bool offline) override;
    cAnalogueInput* GetAnalogueInput(UWORD input) const override;
    bool USBSetup() override;

    virtual void EnableAESInASRC(bool enable);
    virtual void EnableAESInBSRC(bool enable);
    virtual void EnableAESOutSRC(bool enable);
    // A set bit means that converter is bypassed.
    UBYTE GetSRCBypass() const { return mSRCBypass; }

    // The preamp model as the board would get it; 0 beyond the inputs.
    UBYTE GetStepCode(UWORD input) const { return input < NUMBER_OF_INPUTS ? mStepCodes[input] : 0; }
    GAIN GetTrim(UWORD input) const { return input < NUMBER_OF_INPUTS ? mTrims[input] : 0; }
    UBYTE GetSwitchByte(int index) const
    {
        return index >= 0 && index < NUMBER_OF_SWITCH_BYTES ? mSwitchBits[index] : 0;
    }
    bool IsDirty() const { return mDirty; }

private:
    void SetSwitchBit(UWORD input, int bit, bool value);
    void SetSRCBypassBit(UBYTE bit, bool enable);

    cSurfaceChannelMapper* mChannelMapper;
    cAnalogueInput* mInputs[NUMBER_OF_INPUTS] = {};
    cSurfaceDigitalSampleRateController* mSRCController = nullptr;
    UBYTE mStepCodes[NUMBER_OF_INPUTS];
    GAIN mTrims[NUMBER_OF_INPUTS];
    UBYTE mSwitchBits[NUMBER_OF_SWITCH_BYTES];
    UBYTE mSRCBypass = 0;
    bool mDirty = true;
};
