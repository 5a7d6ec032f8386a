#pragma once

#include "ReridOdo/Core/FPGAAudioProc.h"

// The tap points of a mix bus from which a mix send takes its signal; the
// values are the processor's point numbers.
enum eMixChannelSourcePoint
{
    NUMBER_OF_MIX_SOURCE_POINTS = 6
};

// Flag word numbers, shared by all mix buses.
struct sMixFlagAddressList
{
    static constexpr int NUMBER_OF_ENTRIES = 2;
    UBYTE mFlagWord[NUMBER_OF_ENTRIES] = {};
};

// The FPGA mix processor: 64 mix buses of 256 coefficient words each.
// Getters take a bus below NUMBER_OF_BUSES; callers guarantee it.
class cFPGAMixProc : public cFPGAAudioProc
{
public:
    static constexpr int NUMBER_OF_BUSES = 64;
    static constexpr int BUS_BLOCK_SIZE = 256;
    static constexpr int NUMBER_OF_FLAG_WORDS = 64;
    static constexpr int NUMBER_OF_GEQ_BANDS = 28;
    static constexpr int NUMBER_OF_MIX_SENDS = 4;
    static constexpr int PROGRAM_SIZE = 512;
    // FPGA DSP firmware, carried as opaque data.
    static const unsigned long long MIX_FDSP_CODE[PROGRAM_SIZE];

    explicit cFPGAMixProc(cUSBDriverFDSP* driver);
    ~cFPGAMixProc() override;

    void SetFlagMemory(UBYTE word, ULONG bit, bool on) override;
    void WriteMathsLookupTable() override;

    // A send of NUMBER_OF_MIX_SENDS or more is traced and not written.
    void SetMixSendSourcePoint(UBYTE send, eMixChannelSourcePoint point);
    // A bus of NUMBER_OF_BUSES or more is traced and not written.
    void SetMixDirectOutCoefficient(UBYTE bus, ULONG value);

    static UWORD GetBusBaseAddress(UBYTE bus) { return UWORD(bus * BUS_BLOCK_SIZE); }
    static UWORD GetExternalInputTrimCoefficientAddress(UBYTE bus) { return GetBusBaseAddress(bus) + 0; }
    static UWORD GetInsertReturnParameterAddress(UBYTE bus) { return GetBusBaseAddress(bus) + 1; }
    static UWORD GetInsertBypassParameterAddress(UBYTE bus) { return GetBusBaseAddress(bus) + 2; }
    static UWORD GetPEQCoeffBase(UBYTE bus) { return GetBusBaseAddress(bus) + 3; }
    static UWORD GetGEQCoeffBase(UBYTE bus) { return GetBusBaseAddress(bus) + 23; }
    static UWORD GetGEQDryBypassParamAddress(UBYTE bus) { return GetBusBaseAddress(bus) + 163; }
    static UWORD GetGEQWetBypassParamAddress(UBYTE bus) { return GetBusBaseAddress(bus) + 164; }
    static UWORD GetCompSideChainPEQAddress(UBYTE bus) { return GetBusBaseAddress(bus) + 165; }
    static UWORD GetCompParameterBase(UBYTE bus) { return GetBusBaseAddress(bus) + 175; }
    static UWORD GetInsertSendParameterAddress(UBYTE bus) { return GetBusBaseAddress(bus) + 198; }
    static UWORD GetDirectOutCoefficientAddress(UBYTE bus) { return GetBusBaseAddress(bus) + 199; }

    const sCompressorParamAddressList& GetCompParameterList(UBYTE bus) const { return mCompressor[bus]; }
    const sMixFlagAddressList& GetMixFlagAddressList() const { return mFlags; }
    // word below NUMBER_OF_FLAG_WORDS.
    ULONG GetFlagWord(UBYTE word) const { return mFlagWords[word]; }

    // The tap point's start address in the processor's program; 0 for an
    // unknown point.
    static ULONG GetSourcePointCode(eMixChannelSourcePoint point);

private:
    // The input channel's compressor positions, moved up to the bus block's.
    static constexpr UWORD COMPRESSOR_OFFSETS[sCompressorParamAddressList::NUMBER_OF_ENTRIES] = {
        0xAF, 0xB0, 0xB2, 0xB1, 0xBA, 0xB4, 0xB5, 0xB3, 0xB6, 0xB9, 0xBD, 0xC0,
        0xBB, 0xBF, 0xC2, 0xC3, 0xC4, 0xC5, 0xC1, 0xB7, 0x00, 0xB8, 0xBC, 0xBE};
    static constexpr int COMPRESSOR_FLAG_POSITION = 20;
    static constexpr UWORD COMPRESSOR_FLAG_WORD = 2;
    static constexpr UBYTE MIX_FLAG_WORDS[sMixFlagAddressList::NUMBER_OF_ENTRIES] = {0, 1};

    static constexpr ULONG SOURCE_POINT_CODES[NUMBER_OF_MIX_SOURCE_POINTS] = {0x40, 0x50, 0x170, 0x820, 0x990, 0x10};
    static constexpr UWORD MIX_SEND_SOURCE_WORD = 0x12;
    static constexpr UBYTE DEFAULT_SEND_POINTS[] = {0, 1, 4, 5};

    void BuildAddressLists();
    void WriteConstants();

    sCompressorParamAddressList* mCompressor;
    sMixFlagAddressList mFlags;
    ULONG mFlagWords[NUMBER_OF_FLAG_WORDS] = {};
};
