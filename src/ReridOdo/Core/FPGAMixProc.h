#pragma once

// Address map of the FPGA mix processor.
// Not finished: comes with the FPGA audio processors.
class cFPGAMixProc
{
};
