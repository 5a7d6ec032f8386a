#pragma once

#include "ReridOdo/Core/USBDriverFDSP.h"

// The compressor parameter addresses of one input channel or mix bus, in the
// order the compressor driver uses them.
struct sCompressorParamAddressList
{
    static constexpr int NUMBER_OF_ENTRIES = 24;
    UWORD mAddress[NUMBER_OF_ENTRIES] = {};
};

// One microcoded audio processor of the mix FPGA: knows where its memories
// lie and writes them through the FPGA-DSP driver's command buffers.
class cFPGAAudioProc
{
public:
    static constexpr UWORD CONSTANTS_MEMORY_BASE = 0xE000;
    static constexpr UWORD FLAG_MEMORY_BASE = 0xE080;
    static constexpr UWORD MATHS_LOOKUP_TABLE_BASE = 0xE100;
    static constexpr int MATHS_LOOKUP_TABLE_SIZE = 32;
    // Coefficient words leave their low bits to the processor.
    static constexpr ULONG COEFFICIENT_MASK = 0xFFFFFFF0;
    static constexpr ULONG BIQUAD_START_MARK = 0x1;
    static constexpr int BIQUAD_WORDS = 5;
    static constexpr int FRACTION_BITS = 28;

    cFPGAAudioProc(cUSBDriverFDSP* driver, eFPGAProcessors processor);
    virtual ~cFPGAAudioProc() = default;

    cFPGAAudioProc(const cFPGAAudioProc&) = delete;
    cFPGAAudioProc& operator=(const cFPGAAudioProc&) = delete;

    // bit 0 to 31.
    virtual void SetFlagMemory(UBYTE word, ULONG bit, bool on) = 0;
    virtual void WriteMathsLookupTable() = 0;

    void WriteCoefficientMemory(UWORD address, ULONG value);
    void WriteOneBiquad(UWORD address, ULONG c0, ULONG c1, ULONG c2, ULONG c3, ULONG c4);
    void WriteConstantsMemoryAsULONG(UWORD k, ULONG value);
    // x in processor fixed point, truncated toward zero.
    void WriteConstantsMemoryAsDouble(UWORD k, double x);
    void WriteFlagMemory(UBYTE k, ULONG value);
    void USBStart();

    cUSBDriverFDSP* GetDriver() const { return mDriver; }
    eFPGAProcessors GetProcessor() const { return mProcessor; }

    // Entry i of the maths lookup table: ln(2^i) / 16 in processor fixed point.
    static ULONG MathsLookupEntry(int i);

protected:
    void WriteWord(UWORD address, ULONG value);
    // The table shared by the input, mix and dynamics processors.
    void WriteStandardMathsLookupTable();
    // Sets or clears the bit in the shadow word and writes the whole word.
    void UpdateFlagWord(ULONG* shadow, int shadowSize, UBYTE word, ULONG bit, bool on);
    // Loads microcode and program at construction.
    void LoadProcessor(const unsigned long long* code);

    struct sConstant
    {
        UWORD mWord;
        ULONG mValue;
    };
    // Writes the constants in table order.
    template <int N> void WriteConstantsTable(const sConstant (&table)[N])
    {
        for (const sConstant& constant : table)
        {
            WriteConstantsMemoryAsULONG(constant.mWord, constant.mValue);
        }
    }

    cUSBDriverFDSP* mDriver;
    eFPGAProcessors mProcessor;
};
