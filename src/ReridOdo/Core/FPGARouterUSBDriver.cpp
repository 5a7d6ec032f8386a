#include "ReridOdo/Core/FPGARouterUSBDriver.h"

#include "TVNet/Core/Trace.h"

namespace
{
constexpr UBYTE BASE_SEQUENCE_RAM_HEADER_SIZE = 4;
} // namespace

cFPGARouterUSBDriver::cFPGARouterUSBDriver(cUSBManager* manager, UWORD channels, UBYTE address, UBYTE port,
                                           UWORD headerWord, bool flag, UBYTE byte)
    : cUSBDriverBase(manager), mChannels(channels), mAddress(address), mPort(port), mHeaderWord(headerWord),
      mFlag(flag), mByte(byte), mSequenceRAMHeaderSize(UBYTE((flag ? 1 : 0) + BASE_SEQUENCE_RAM_HEADER_SIZE))
{
    AddDriver(PRIORITY, 0);
}

void cFPGARouterUSBDriver::WriteChannelMap(UWORD index, ULONG /*value*/)
{
    if (index >= mChannels)
    {
        TRACE_ERROR("WriteChannelMap Index %d out of range.", index);
    }
}

void cFPGARouterUSBDriver::RunTransaction(UBYTE* /*data*/, UWORD /*length*/) {}

void cFPGARouterUSBDriver::WriteCoeffRAM(UWORD /*index*/, const RouterStructures::sCoeffRAM* /*coefficient*/) {}

void cFPGARouterUSBDriver::UpdateSequenceRAM(const UWORD* map)
{
    if (!map)
    {
        TRACE_ERROR("UpdateSequenceRAM without a map");
        return;
    }
    UpdateSequenceRAMStart();
    for (UWORD channel = 0; channel < mChannels; ++channel)
    {
        UpdateSequenceRAMMiddle();
    }
    UpdateSequenceRAMEnd();
}

void cFPGARouterUSBDriver::UpdateSequenceRAMStart()
{
    mBlockPosition = TRANSACTION_HEADER_LENGTH + (mFlag ? 1 : 0) + mSequenceRAMHeaderSize;
}

void cFPGARouterUSBDriver::UpdateSequenceRAMMiddle()
{
    // Later blocks carry the transaction header only.
    if (mBlockPosition + BYTES_PER_CHANNEL > TRANSACTION_BLOCK_LENGTH)
    {
        mBlockPosition = TRANSACTION_HEADER_LENGTH + (mFlag ? 1 : 0);
    }
    mBlockPosition += BYTES_PER_CHANNEL;
}

void cFPGARouterUSBDriver::UpdateSequenceRAMEnd()
{
    mEndedOnOddBoundary = (mBlockPosition % 2) != 0;
}
