#include "ReridOdo/Core/FPGAAudioProc.h"

#include "TVNet/Core/Trace.h"

#include <cmath>

cFPGAAudioProc::cFPGAAudioProc(cUSBDriverFDSP* driver, eFPGAProcessors processor)
    : mDriver(driver), mProcessor(processor)
{
}

void cFPGAAudioProc::WriteWord(UWORD address, ULONG value)
{
    mDriver->SetDSPCommand(mProcessor, address, &value, 1);
}

void cFPGAAudioProc::WriteCoefficientMemory(UWORD address, ULONG value)
{
    WriteWord(address, value & COEFFICIENT_MASK);
}

void cFPGAAudioProc::WriteOneBiquad(UWORD address, ULONG c0, ULONG c1, ULONG c2, ULONG c3, ULONG c4)
{
    const ULONG words[BIQUAD_WORDS] = {(c0 & COEFFICIENT_MASK) | BIQUAD_START_MARK, c1 & COEFFICIENT_MASK,
                                       c2 & COEFFICIENT_MASK, c3 & COEFFICIENT_MASK, c4 & COEFFICIENT_MASK};
    mDriver->SetDSPCommand(mProcessor, address, words, BIQUAD_WORDS);
}

void cFPGAAudioProc::WriteConstantsMemoryAsULONG(UWORD k, ULONG value)
{
    WriteWord(UWORD(CONSTANTS_MEMORY_BASE + k), value);
}

void cFPGAAudioProc::WriteConstantsMemoryAsDouble(UWORD k, double x)
{
    WriteConstantsMemoryAsULONG(k, ULONG(static_cast<long long>(std::ldexp(x, FRACTION_BITS))));
}

void cFPGAAudioProc::WriteFlagMemory(UBYTE k, ULONG value)
{
    WriteWord(UWORD(FLAG_MEMORY_BASE + k), value);
}

void cFPGAAudioProc::USBStart()
{
    mDriver->USBStart();
}

ULONG cFPGAAudioProc::MathsLookupEntry(int i)
{
    const double value = std::log(std::pow(2.0, i)) / 16.0;
    return ULONG(static_cast<long long>(std::ldexp(value, FRACTION_BITS))) & COEFFICIENT_MASK;
}

void cFPGAAudioProc::WriteStandardMathsLookupTable()
{
    for (int i = 0; i < MATHS_LOOKUP_TABLE_SIZE; ++i)
    {
        WriteWord(UWORD(MATHS_LOOKUP_TABLE_BASE + i), MathsLookupEntry(i));
    }
}

void cFPGAAudioProc::UpdateFlagWord(ULONG* shadow, int shadowSize, UBYTE word, ULONG bit, bool on)
{
    // Both come from engine settings; a bad one would write outside the shadow.
    if (word >= shadowSize || bit > 31)
    {
        TRACE_ERROR("Bad flag, word %d, bit %u", int(word), unsigned(bit));
        return;
    }
    if (on)
    {
        shadow[word] |= ULONG(1) << bit;
    }
    else
    {
        shadow[word] &= ~(ULONG(1) << bit);
    }
    WriteFlagMemory(word, shadow[word]);
}

void cFPGAAudioProc::LoadProcessor(const unsigned long long* code)
{
    mDriver->WriteAudioProcessorMicroCode(mProcessor);
    mDriver->LoadDSPProgramCode(mProcessor, code);
}
