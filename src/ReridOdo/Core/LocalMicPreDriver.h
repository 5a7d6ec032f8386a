#pragma once

#include "ReridOdo/Core/AnalogueInput.h"
#include "ReridOdo/Core/AnalogueInputDriverBase.h"
#include "TVNet/Core/Trace.h"

#include <cstdio>

class cNonVolatileStorageManager;

// The mic preamps on a unit's own board. The preamp model (steps, pad and
// phantom bits) is kept here for the board; the trims go to the unit's
// channel mapper.
template <int tInputs> class cLocalMicPreDriver : public cAnalogueInputDriverBase
{
public:
    static constexpr int NUMBER_OF_INPUTS = tInputs;
    static constexpr int NUMBER_OF_SWITCH_BYTES = tInputs / 4;

    ~cLocalMicPreDriver() override
    {
        for (cAnalogueInput* input : mInputs)
        {
            delete input;
        }
    }

    void SetGain(UWORD input, GAIN gain) override
    {
        if (input >= NUMBER_OF_INPUTS || GetOffline())
        {
            return;
        }
        const sPreampGainRow row = GetPreampGainRow(gain);
        mStepCodes[input] = row.mStepCode;
        mTrims[input] = row.mTrim;
        SetMapperTrim(input, row.mTrim);
        MarkDirty(input);
    }

    void SetPad(UWORD input, bool pad) override { SetSwitchBit(input, PAD_BIT, pad); }
    void SetPhPwr(UWORD input, bool phantomPower) override { SetSwitchBit(input, PHANTOM_POWER_BIT, phantomPower); }

    // A mute must reach the trim even while the driver is offline.
    void MuteInput(UWORD input) override
    {
        if (input < NUMBER_OF_INPUTS)
        {
            SetMapperTrim(input, MUTED_TRIM);
        }
    }

    void UnMuteInput(UWORD input) override
    {
        if (input < NUMBER_OF_INPUTS)
        {
            SetMapperTrim(input, mTrims[input]);
        }
    }

    void SetHardwareOffline(bool offline) override
    {
        for (cAnalogueInput* input : mInputs)
        {
            input->SetOffline(offline);
        }
    }

    cAnalogueInput* GetAnalogueInput(UWORD input) const override
    {
        if (input >= NUMBER_OF_INPUTS)
        {
            TRACE_ERROR("Invalid Port Number %d", input);
            return nullptr;
        }
        return mInputs[input];
    }

    // The preamp model as the board would get it; 0 beyond the inputs.
    UBYTE GetStepCode(UWORD input) const { return input < NUMBER_OF_INPUTS ? mStepCodes[input] : 0; }
    GAIN GetTrim(UWORD input) const { return input < NUMBER_OF_INPUTS ? mTrims[input] : 0; }
    UBYTE GetSwitchByte(int index) const
    {
        return index >= 0 && index < NUMBER_OF_SWITCH_BYTES ? mSwitchBits[index] : 0;
    }
    bool IsDirty() const { return mDirty; }

protected:
    explicit cLocalMicPreDriver(cUSBManager* usbManager) : cAnalogueInputDriverBase(usbManager)
    {
        const sPreampGainRow unity = GetPreampGainRow(0);
        for (int n = 0; n < NUMBER_OF_INPUTS; ++n)
        {
            mStepCodes[n] = unity.mStepCode;
            mTrims[n] = unity.mTrim;
        }
        for (UBYTE& bits : mSwitchBits)
        {
            bits = SWITCH_BITS_AT_START;
        }
    }

    // The inputs apply their stored settings through this driver as they are
    // made, so the owner calls this once its own members are set.
    void CreateInputs(cNonVolatileStorageManager& storage, const char* nameFormat)
    {
        for (int n = 0; n < NUMBER_OF_INPUTS; ++n)
        {
            char name[64];
            snprintf(name, sizeof(name), nameFormat, n + 1);
            mInputs[n] = new cAnalogueInput(storage, this, UWORD(n), name);
        }
    }

    virtual void SetMapperTrim(UWORD input, GAIN trim) = 0;
    virtual void MarkDirty(UWORD) { mDirty = true; }

    bool mDirty = true;

private:
    // Every pad set and every phantom power off until the inputs apply theirs.
    static constexpr UBYTE SWITCH_BITS_AT_START = 0xAA;
    static constexpr int PHANTOM_POWER_BIT = 0;
    static constexpr int PAD_BIT = 1;
    static constexpr GAIN MUTED_TRIM = -32767;

    void SetSwitchBit(UWORD input, int bit, bool value)
    {
        if (input >= NUMBER_OF_INPUTS || GetOffline())
        {
            return;
        }
        const UBYTE mask = UBYTE(1u << (2 * (input % 4) + bit));
        UBYTE& bits = mSwitchBits[input / 4];
        bits = value ? UBYTE(bits | mask) : UBYTE(bits & ~mask);
        MarkDirty(input);
    }

    cAnalogueInput* mInputs[NUMBER_OF_INPUTS] = {};
    UBYTE mStepCodes[NUMBER_OF_INPUTS];
    GAIN mTrims[NUMBER_OF_INPUTS];
    UBYTE mSwitchBits[NUMBER_OF_SWITCH_BYTES];
};
