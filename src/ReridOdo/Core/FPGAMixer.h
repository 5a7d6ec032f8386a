#pragma once

// Model of the FPGA mixer's frames, matrix and program.
// Not finished: holds nothing yet; the frames and the FX PAFL channels come
// with the FPGA mixer.
class cFPGAMixer
{
};
