#pragma once

#include "ReridOdo/Core/RouterStructures.h"
#include "ReridOdo/Core/USBDriverBase.h"
#include "TVNet/Core/TVNetTypes.h"

// Driver of an FPGA router: a channel map and the sequence RAM that orders it.
// In this program the router's transactions carry no data: the sequence RAM
// walk is made, but nothing is sent.
class cFPGARouterUSBDriver : public cUSBDriverBase
{
public:
    static constexpr UBYTE PRIORITY = 32;
    static constexpr int TRANSACTION_BLOCK_LENGTH = 512;
    static constexpr int TRANSACTION_HEADER_LENGTH = 14;
    static constexpr int BYTES_PER_CHANNEL = 2;

    cFPGARouterUSBDriver(cUSBManager* manager, UWORD channels, UBYTE address, UBYTE port, UWORD headerWord, bool flag,
                         UBYTE byte);

    void WriteChannelMap(UWORD index, ULONG value);
    void RunTransaction(UBYTE* data, UWORD length);
    void WriteCoeffRAM(UWORD index, const RouterStructures::sCoeffRAM* coefficient);
    // The map holds one word per channel.
    void UpdateSequenceRAM(const UWORD* map);

    UWORD GetChannels() const { return mChannels; }
    UBYTE GetSequenceRAMHeaderSize() const { return mSequenceRAMHeaderSize; }
    bool GetEndedOnOddBoundary() const { return mEndedOnOddBoundary; }

private:
    void UpdateSequenceRAMStart();
    void UpdateSequenceRAMMiddle();
    void UpdateSequenceRAMEnd();

    UWORD mChannels;
    UBYTE mAddress;
    UBYTE mPort;
    UWORD mHeaderWord;
    bool mFlag;
    UBYTE mByte;
    UBYTE mSequenceRAMHeaderSize;
    int mBlockPosition = 0;
    bool mEndedOnOddBoundary = false;
};
