#include "ReridOdo/Core/FPGADelayUnit.h"

#include "TVNet/Core/Trace.h"

namespace
{
constexpr UBYTE FIRST_REMAPPED_CHANNEL = 160;
constexpr UWORD REMAP_OFFSET = 32;
constexpr UWORD OUT_OF_RANGE_ADDRESS = 256;
constexpr UWORD BANK_SIZE = 64;
// Banks 0 and 1 hold the input channels, 2 and 3 the rest.
const ULONG BANK_MAXIMUM[] = {32767, 32767, 65535, 65535};
constexpr UWORD SDRAM_INIT_ADDRESS = 0xE000;
} // namespace

cFPGADelayUnit::cFPGADelayUnit(cUSBDriverFDSP* driver) : mDriver(driver) {}

UWORD cFPGADelayUnit::GetChannelAddress(UBYTE channel)
{
    if (channel < FIRST_REMAPPED_CHANNEL)
    {
        return channel;
    }
    if (channel < NUMBER_OF_CHANNELS)
    {
        return UWORD(channel + REMAP_OFFSET);
    }
    return OUT_OF_RANGE_ADDRESS;
}

ULONG cFPGADelayUnit::GetMaximumDelayAmount(UWORD channel)
{
    return channel < NUMBER_OF_CHANNELS ? BANK_MAXIMUM[GetChannelAddress(UBYTE(channel)) / BANK_SIZE] : 0;
}

void cFPGADelayUnit::WriteDelayAmount(UWORD channel, ULONG amount)
{
    if (channel >= mChannelCount)
    {
        TRACE_ERROR("ChannelNumber out of range");
        return;
    }
    if (amount > GetMaximumDelayAmount(channel))
    {
        TRACE_ERROR("Delay value too high");
        return;
    }
    WriteWord(GetChannelAddress(UBYTE(channel)), amount);
}

void cFPGADelayUnit::StartSDRAMInitSequence()
{
    WriteWord(SDRAM_INIT_ADDRESS, 0);
}

void cFPGADelayUnit::WriteWord(UWORD address, ULONG value)
{
    mDriver->SetDSPCommand(FPGA_DELAY_UNIT, address, &value, 1);
}
