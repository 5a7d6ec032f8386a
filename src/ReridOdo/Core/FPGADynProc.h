#pragma once

#include "ReridOdo/Core/FPGAAudioProc.h"

// The parameter addresses of one eight-band dynamics unit, in the order its
// driver uses them.
struct sZareloParameterList
{
    static constexpr int NUMBER_OF_ENTRIES = 143;
    UWORD mAddress[NUMBER_OF_ENTRIES] = {};
};

// The FPGA dynamics processor: 64 insertable dynamics units of 256 words each.
// Getters take a unit below NUMBER_OF_UNITS; callers guarantee it.
class cFPGADynProc : public cFPGAAudioProc
{
public:
    static constexpr int NUMBER_OF_UNITS = 64;
    static constexpr int UNIT_BLOCK_SIZE = 256;
    static constexpr int NUMBER_OF_FLAG_WORDS = 64;
    static constexpr int PROGRAM_SIZE = 512;
    // FPGA DSP firmware, carried as opaque data.
    static const unsigned long long DYN_FDSP_CODE[PROGRAM_SIZE];

    explicit cFPGADynProc(cUSBDriverFDSP* driver);
    ~cFPGADynProc() override;

    void SetFlagMemory(UBYTE word, ULONG bit, bool on) override;
    void WriteMathsLookupTable() override;

    static UWORD GetChannelBaseAddress(UBYTE unit) { return UWORD(unit * UNIT_BLOCK_SIZE); }
    const sZareloParameterList& GetZareloParameterList(UBYTE unit) const { return mParameters[unit]; }
    // word below NUMBER_OF_FLAG_WORDS.
    ULONG GetFlagWord(UBYTE word) const { return mFlagWords[word]; }

private:
    void BuildAddressLists();
    void WriteConstants();

    sZareloParameterList* mParameters;
    ULONG mFlagWords[NUMBER_OF_FLAG_WORDS] = {};
};
