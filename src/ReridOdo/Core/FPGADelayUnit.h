#pragma once

#include "ReridOdo/Core/USBDriverFDSP.h"

// The FPGA's delay unit: one delay amount per channel, held in SDRAM banks.
class cFPGADelayUnit
{
public:
    static constexpr int NUMBER_OF_CHANNELS = 192;

    explicit cFPGADelayUnit(cUSBDriverFDSP* driver);

    cFPGADelayUnit(const cFPGADelayUnit&) = delete;
    cFPGADelayUnit& operator=(const cFPGADelayUnit&) = delete;

    static UWORD GetChannelAddress(UBYTE channel);
    // The largest amount the channel's bank takes; 0 for a channel out of range.
    static ULONG GetMaximumDelayAmount(UWORD channel);
    // A channel of NUMBER_OF_CHANNELS or more, or an amount above its bank's
    // maximum, is traced and not written.
    void WriteDelayAmount(UWORD channel, ULONG amount);
    void StartSDRAMInitSequence();

private:
    void WriteWord(UWORD address, ULONG value);

    cUSBDriverFDSP* mDriver;
    int mChannelCount = NUMBER_OF_CHANNELS;
};
