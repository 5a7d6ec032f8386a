#include "ReridOdo/Core/FPGADynProc.h"

const unsigned long long cFPGADynProc::DYN_FDSP_CODE[PROGRAM_SIZE] = {};

cFPGADynProc::cFPGADynProc(cUSBDriverFDSP* driver)
    : cFPGAAudioProc(driver, FPGA_DYNAMICS_PROCESSOR), mParameters(new sZareloParameterList[NUMBER_OF_UNITS])
{
    BuildAddressLists();
    LoadProcessor(DYN_FDSP_CODE);
    WriteConstants();
}

cFPGADynProc::~cFPGADynProc()
{
    delete[] mParameters;
}

void cFPGADynProc::BuildAddressLists()
{
    // The unit's offsets in the order its driver uses them.
    UWORD offsets[sZareloParameterList::NUMBER_OF_ENTRIES];
    int n = 0;
    for (int k = 0; k < 12; ++k)
    {
        offsets[n++] = UWORD(104 + 5 * k);
    }
    for (UWORD offset : {165, 170, 175, 180})
    {
        offsets[n++] = offset;
    }
    for (int k = 0; k < 10; ++k)
    {
        offsets[n++] = UWORD(197 + 5 * k);
    }
    for (int offset = 0; offset <= 103; ++offset)
    {
        offsets[n++] = UWORD(offset);
    }
    for (int offset = 189; offset <= 196; ++offset)
    {
        offsets[n++] = UWORD(offset);
    }
    for (UWORD offset : {164, 185, 188, 187, 186})
    {
        offsets[n++] = offset;
    }
    Q_ASSERT(n == sZareloParameterList::NUMBER_OF_ENTRIES);
    for (int unit = 0; unit < NUMBER_OF_UNITS; ++unit)
    {
        for (int i = 0; i < sZareloParameterList::NUMBER_OF_ENTRIES; ++i)
        {
            mParameters[unit].mAddress[i] = UWORD(GetChannelBaseAddress(UBYTE(unit)) + offsets[i]);
        }
    }
}

void cFPGADynProc::WriteConstants()
{
    static const sConstant CONSTANTS[] = {{0x00, 0x10000000}, {0x03, 0x8000000},  {0x04, 0x2000000}, {0x01, 0xF0000000},
                                          {0x02, 0x0},        {0x0C, 0x10},       {0x06, 0x4000000}, {0x07, 0x40000000},
                                          {0x0A, 0xFEAB8DD},  {0x12, 0x13FF},     {0x17, 0x8E38E0},  {0x18, 0xF71C720},
                                          {0x0B, 0x84A},      {0x0D, 0xFFE4BDA7}, {0x0E, 0x439AB40}, {0x0F, 0xFD156540},
                                          {0x10, 0xE0A540},   {0x13, 0xFFFEF40},  {0x14, 0xFFBB960}, {0x15, 0x7D3ED00},
                                          {0x16, 0x2162860},  {0x11, 0xFB651392}, {0x08, 0x10},      {0x09, 0x30}};
    WriteConstantsTable(CONSTANTS);
    WriteMathsLookupTable();
}

void cFPGADynProc::SetFlagMemory(UBYTE word, ULONG bit, bool on)
{
    UpdateFlagWord(mFlagWords, NUMBER_OF_FLAG_WORDS, word, bit, on);
}

void cFPGADynProc::WriteMathsLookupTable()
{
    WriteStandardMathsLookupTable();
}
