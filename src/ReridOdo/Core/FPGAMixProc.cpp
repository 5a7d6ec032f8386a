#include "ReridOdo/Core/FPGAMixProc.h"

#include "TVNet/Core/Trace.h"

const unsigned long long cFPGAMixProc::MIX_FDSP_CODE[PROGRAM_SIZE] = {};

cFPGAMixProc::cFPGAMixProc(cUSBDriverFDSP* driver)
    : cFPGAAudioProc(driver, FPGA_MIX_PROCESSOR), mCompressor(new sCompressorParamAddressList[NUMBER_OF_BUSES])
{
    BuildAddressLists();
    LoadProcessor(MIX_FDSP_CODE);
    WriteConstants();
}

cFPGAMixProc::~cFPGAMixProc()
{
    delete[] mCompressor;
}

void cFPGAMixProc::BuildAddressLists()
{
    for (int bus = 0; bus < NUMBER_OF_BUSES; ++bus)
    {
        const UWORD base = GetBusBaseAddress(UBYTE(bus));
        for (int i = 0; i < sCompressorParamAddressList::NUMBER_OF_ENTRIES; ++i)
        {
            mCompressor[bus].mAddress[i] = UWORD(base + COMPRESSOR_OFFSETS[i]);
        }
        mCompressor[bus].mAddress[COMPRESSOR_FLAG_POSITION] = COMPRESSOR_FLAG_WORD;
    }
    for (int i = 0; i < sMixFlagAddressList::NUMBER_OF_ENTRIES; ++i)
    {
        mFlags.mFlagWord[i] = MIX_FLAG_WORDS[i];
    }
}

void cFPGAMixProc::WriteConstants()
{
    static const sConstant LEADING[] = {{0x00, 0x10000000}, {0x01, 0xF0000000}, {0x02, 0x0},
                                        {0x0C, 0x10},       {0x05, 0x4000000},  {0x11, 0x40000000}};
    static const sConstant MIDDLE[] = {{0x16, 0x100000}, {0x17, 0x100}};
    static const sConstant TRAILING[] = {{0x03, 0x8000000}, {0x06, 0x2000000},  {0x07, 0x84A},    {0x08, 0xFFE4BDA8},
                                         {0x09, 0x439AB40}, {0x0A, 0xFD156540}, {0x0B, 0xE0A540}, {0x0D, 0xFFFEF40},
                                         {0x0E, 0xFFBB960}, {0x0F, 0x7D3ED00},  {0x10, 0x2162860}};
    WriteConstantsTable(LEADING);
    WriteMathsLookupTable();
    WriteConstantsTable(MIDDLE);
    for (UBYTE send = 0; send < UBYTE(sizeof(DEFAULT_SEND_POINTS)); ++send)
    {
        SetMixSendSourcePoint(send, eMixChannelSourcePoint(DEFAULT_SEND_POINTS[send]));
    }
    WriteConstantsTable(TRAILING);
}

void cFPGAMixProc::SetFlagMemory(UBYTE word, ULONG bit, bool on)
{
    UpdateFlagWord(mFlagWords, NUMBER_OF_FLAG_WORDS, word, bit, on);
}

void cFPGAMixProc::WriteMathsLookupTable()
{
    WriteStandardMathsLookupTable();
}

ULONG cFPGAMixProc::GetSourcePointCode(eMixChannelSourcePoint point)
{
    if (point < 0 || point >= NUMBER_OF_MIX_SOURCE_POINTS)
    {
        return 0;
    }
    return SOURCE_POINT_CODES[point];
}

void cFPGAMixProc::SetMixSendSourcePoint(UBYTE send, eMixChannelSourcePoint point)
{
    // A send past the last would overwrite the constants that follow.
    if (send >= NUMBER_OF_MIX_SENDS)
    {
        TRACE_ERROR("Unknown Mix Send Source - SendPoint %d", int(send));
        return;
    }
    if (point < 0 || point >= NUMBER_OF_MIX_SOURCE_POINTS)
    {
        TRACE_ERROR("Unknown Mix Send Source - SendPoint %d", int(send));
    }
    WriteConstantsMemoryAsULONG(UWORD(MIX_SEND_SOURCE_WORD + send), GetSourcePointCode(point));
}

void cFPGAMixProc::SetMixDirectOutCoefficient(UBYTE bus, ULONG value)
{
    // Past the last bus the address would leave coefficient memory.
    if (bus >= NUMBER_OF_BUSES)
    {
        TRACE_ERROR("Mix bus %d out of range", int(bus));
        return;
    }
    WriteCoefficientMemory(GetDirectOutCoefficientAddress(bus), value);
}
