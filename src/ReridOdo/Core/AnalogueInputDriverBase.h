#pragma once

#include "ReridOdo/Core/USBDriverBase.h"

class cAnalogueInput;

// One row of the preamp gain table: the step written to the preamp and the
// digital trim that makes up the rest of the whole-dB gain.
struct sPreampGainRow
{
    UBYTE mStepCode;
    GAIN mTrim;
};

// The owner of a set of analogue inputs. The inputs keep the settings; the
// driver realises them on its preamps.
class cAnalogueInputDriverBase : public cUSBDriverBase
{
public:
    static constexpr GAIN MAXIMUM_PREAMP_GAIN = 0x3C00;

    // Expander-link drivers have no manager of their own.
    explicit cAnalogueInputDriverBase(cUSBManager* usbManager);

    virtual void SetGain(UWORD input, GAIN gain) = 0;
    virtual void SetPad(UWORD input, bool pad) = 0;
    virtual void SetPhPwr(UWORD input, bool phantomPower) = 0;
    virtual void MuteInput(UWORD) {}
    virtual void UnMuteInput(UWORD) {}
    virtual void SetHardwareOffline(bool offline) = 0;
    // Null, after a trace, for a number the driver does not have.
    virtual cAnalogueInput* GetAnalogueInput(UWORD input) const = 0;

    void SetRecallFilter(UWORD input, bool filter);
    void MIDISetGain(UWORD input, GAIN gain);
    void MIDISetPad(UWORD input, bool pad);
    void MIDISetPhantomPower(UWORD input, bool phantomPower);
    GAIN MIDIGetGain(UWORD input) const;
    bool MIDIGetPad(UWORD input) const;
    bool MIDIGetPhantomPower(UWORD input) const;

    // The row for a gain: below 0 dB is the 0 dB row, above 60 dB the 60 dB
    // row, and the fraction of a dB is not realised.
    static sPreampGainRow GetPreampGainRow(GAIN gain);
};
