#pragma once

#include "ReridOdo/Core/FPGAAudioProc.h"

// The signal generator's coefficient addresses in one monitor block.
struct sSigGenParameterList
{
    enum eEntry
    {
        OSCILLATOR_COEFFICIENT = 0,
        OSCILLATOR_START_VALUE = 1,
        SINE_GAIN = 2,
        FIRST_FILTER_SECTION = 3,
        SECOND_FILTER_SECTION = 4,
        NOISE_GAIN = 5,
        NUMBER_OF_ENTRIES = 6
    };
    UWORD mAddress[NUMBER_OF_ENTRIES] = {};
};

// The FPGA monitor processor: monitoring, PAFL, talkback, signal generator
// and RTA in eight blocks of 256 words. Getters take a block below
// NUMBER_OF_BLOCKS; callers guarantee it.
class cFPGAMonitorProc : public cFPGAAudioProc
{
public:
    static constexpr int NUMBER_OF_BLOCKS = 8;
    static constexpr int BLOCK_SIZE = 256;
    static constexpr int PROGRAM_SIZE = 512;
    // FPGA DSP firmware, carried as opaque data.
    static const unsigned long long MONITOR_FDSP_CODE[PROGRAM_SIZE];

    explicit cFPGAMonitorProc(cUSBDriverFDSP* driver);
    ~cFPGAMonitorProc() override;

    // The monitor processor has neither shadowed flags nor a lookup table.
    void SetFlagMemory(UBYTE /*word*/, ULONG /*bit*/, bool /*on*/) override {}
    void WriteMathsLookupTable() override {}

    // A coefficient at offset within the block, low bits cleared.
    void SetMonitorPFLUtilityCoef(UBYTE block, UWORD offset, ULONG value);

    static UWORD GetProcessorBaseAddress(UBYTE block) { return UWORD(block * BLOCK_SIZE); }
    static UWORD GetRTABandCoefBaseAddress(UBYTE rta, UBYTE band)
    {
        return UWORD(GetProcessorBaseAddress(rta) + band * BIQUAD_WORDS);
    }
    static UWORD GetGTTCounterOffsetParamAddress(UBYTE block) { return GetProcessorBaseAddress(block) + 82; }
    static UWORD GetTalkbackHPFCoefBaseAddress(UBYTE block) { return GetProcessorBaseAddress(block) + 95; }
    static UWORD GetTalkbackTrimParamAddress(UBYTE block) { return GetProcessorBaseAddress(block) + 100; }
    static UWORD GetPaflExtInTrimParamAddress(UBYTE block) { return GetProcessorBaseAddress(block) + 104; }
    const sSigGenParameterList& GetSigGenParameterList(UBYTE block) const { return mSigGen[block]; }

private:
    void WriteConstants();

    sSigGenParameterList mSigGen[NUMBER_OF_BLOCKS];
};
