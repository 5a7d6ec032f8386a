#pragma once

// Address map of the FPGA monitor processor.
// Not finished: comes with the FPGA audio processors.
class cFPGAMonitorProc
{
};
