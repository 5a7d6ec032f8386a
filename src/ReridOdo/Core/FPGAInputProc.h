#pragma once

// Address map of the FPGA input processor.
// Not finished: comes with the FPGA audio processors.
class cFPGAInputProc
{
};
