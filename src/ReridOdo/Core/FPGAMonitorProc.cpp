#include "ReridOdo/Core/FPGAMonitorProc.h"

#include "TVNet/Core/Trace.h"

const unsigned long long cFPGAMonitorProc::MONITOR_FDSP_CODE[PROGRAM_SIZE] = {};

namespace
{
const UWORD SIG_GEN_OFFSETS[sSigGenParameterList::NUMBER_OF_ENTRIES] = {0x50, 0x51, 0x53, 0x55, 0x5A, 0x54};
} // namespace

cFPGAMonitorProc::cFPGAMonitorProc(cUSBDriverFDSP* driver) : cFPGAAudioProc(driver, FPGA_MONITOR_PROCESSOR)
{
    for (int block = 0; block < NUMBER_OF_BLOCKS; ++block)
    {
        for (int i = 0; i < sSigGenParameterList::NUMBER_OF_ENTRIES; ++i)
        {
            mSigGen[block].mAddress[i] = UWORD(GetProcessorBaseAddress(UBYTE(block)) + SIG_GEN_OFFSETS[i]);
        }
    }
    LoadProcessor(MONITOR_FDSP_CODE);
    WriteConstants();
}

cFPGAMonitorProc::~cFPGAMonitorProc() = default;

void cFPGAMonitorProc::WriteConstants()
{
    static const sConstant CONSTANTS[] = {{0x0, 0x40000000}, {0x3, 0x20000000}, {0x4, 0x8000000}, {0x1, 0xC0000000},
                                          {0x2, 0x0},        {0x5, 0x10000000}, {0x9, 0x100000},  {0x8, 0x80},
                                          {0x7, 0x100},      {0x6, 0x200}};
    WriteConstantsTable(CONSTANTS);
}

void cFPGAMonitorProc::SetMonitorPFLUtilityCoef(UBYTE block, UWORD offset, ULONG value)
{
    // Outside its block the write would land in another block's coefficients.
    if (block >= NUMBER_OF_BLOCKS || offset >= BLOCK_SIZE)
    {
        TRACE_ERROR("Monitor coefficient out of range, block %d, offset %d", int(block), int(offset));
        return;
    }
    WriteCoefficientMemory(UWORD(GetProcessorBaseAddress(block) + offset), value);
}
