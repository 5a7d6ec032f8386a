#pragma once

#include "ReridOdo/Core/AnalogueInputDriverBase.h"

class cChannelMapper;
class cNonVolatileStorageManager;

// The rack's 64 local mic preamps. The preamp model (steps, pad and phantom
// bits) is kept here for the board; the trims go to the channel mapper.
class cReridOdoMicPreDriver : public cAnalogueInputDriverBase
{
public:
    static constexpr int NUMBER_OF_INPUTS = 64;
    static constexpr int NUMBER_OF_GROUPS = NUMBER_OF_INPUTS / 8;
    static constexpr int NUMBER_OF_SWITCH_BYTES = NUMBER_OF_INPUTS / 4;

    cReridOdoMicPreDriver(cUSBManager* usbManager, cNonVolatileStorageManager& storage, cChannelMapper* channelMapper);
    ~cReridOdoMicPreDriver() override;

    void SetGain(UWORD input, GAIN gain) override;
    void SetPad(UWORD input, bool pad) override;
    void SetPhPwr(UWORD input, bool phantomPower) override;
    void MuteInput(UWORD input) override;
    void UnMuteInput(UWORD input) override;
    void SetHardwareOffline(bool offline) override;
    cAnalogueInput* GetAnalogueInput(UWORD input) const override;
    bool USBSetup() override;

    // The preamp model as the board would get it; 0 beyond the inputs.
    UBYTE GetStepCode(UWORD input) const { return input < NUMBER_OF_INPUTS ? mStepCodes[input] : 0; }
    GAIN GetTrim(UWORD input) const { return input < NUMBER_OF_INPUTS ? mTrims[input] : 0; }
    UBYTE GetSwitchByte(int index) const
    {
        return index >= 0 && index < NUMBER_OF_SWITCH_BYTES ? mSwitchBits[index] : 0;
    }
    bool IsGroupDirty(int group) const { return group >= 0 && group < NUMBER_OF_GROUPS && mGroupDirty[group]; }
    bool IsDirty() const { return mDirty; }

private:
    void SetSwitchBit(UWORD input, int bit, bool value);
    void MarkDirty(UWORD input);

    cChannelMapper* mChannelMapper;
    cAnalogueInput* mInputs[NUMBER_OF_INPUTS] = {};
    UBYTE mStepCodes[NUMBER_OF_INPUTS];
    GAIN mTrims[NUMBER_OF_INPUTS];
    UBYTE mSwitchBits[NUMBER_OF_SWITCH_BYTES];
    bool mGroupDirty[NUMBER_OF_GROUPS];
    bool mDirty = true;
};
