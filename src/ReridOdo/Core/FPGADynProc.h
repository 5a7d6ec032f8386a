#pragma once

// Address map of the FPGA dynamics processor.
// Not finished: comes with the FPGA audio processors.
class cFPGADynProc
{
};
