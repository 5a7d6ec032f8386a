#pragma once

// Model of the FPGA delay unit.
// Not finished: comes with the FPGA audio processors.
class cFPGADelayUnit
{
};
