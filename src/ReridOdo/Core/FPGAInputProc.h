#pragma once

#include "ReridOdo/Core/FPGAAudioProc.h"

// The tap points of an input channel from which a mix send or the direct
// output takes its signal.
enum eInputChannelSourcePoint
{
    INPUT_SOURCE_POST_PREAMP = 0,
    INPUT_SOURCE_POST_LPF = 1,
    INPUT_SOURCE_POST_GATE = 2,
    INPUT_SOURCE_POST_INSERT_A_RETURN = 3,
    INPUT_SOURCE_POST_PEQ = 4,
    INPUT_SOURCE_POST_COMP = 5,
    INPUT_SOURCE_POST_INSERT_B_RETURN = 6,
    INPUT_SOURCE_POST_DELAY = 7,
    NUMBER_OF_INPUT_SOURCE_POINTS = 8
};

struct sPreAmpModelAddressList
{
    static constexpr int NUMBER_OF_ENTRIES = 16;
    UWORD mAddress[NUMBER_OF_ENTRIES] = {};
};

struct sGateParamAddressList
{
    static constexpr int NUMBER_OF_ENTRIES = 15;
    UWORD mAddress[NUMBER_OF_ENTRIES] = {};
};

// Flag word numbers, shared by all input channels.
struct sInputFlagAddressList
{
    static constexpr int NUMBER_OF_ENTRIES = 7;
    UBYTE mFlagWord[NUMBER_OF_ENTRIES] = {};
};

// The FPGA input processor: 128 input channels of 128 coefficient words each.
// Getters take a channel below NUMBER_OF_CHANNELS; callers guarantee it.
class cFPGAInputProc : public cFPGAAudioProc
{
public:
    static constexpr int NUMBER_OF_CHANNELS = 128;
    static constexpr int CHANNEL_BLOCK_SIZE = 128;
    static constexpr int NUMBER_OF_FLAG_WORDS = 128;
    static constexpr int NUMBER_OF_MIX_SENDS = 4;
    static constexpr int PROGRAM_SIZE = 512;
    // FPGA DSP firmware, carried as opaque data.
    static const unsigned long long INPUT_FDSP_CODE[PROGRAM_SIZE];

    explicit cFPGAInputProc(cUSBDriverFDSP* driver);
    ~cFPGAInputProc() override;

    void SetFlagMemory(UBYTE word, ULONG bit, bool on) override;
    void WriteMathsLookupTable() override;

    // A send of NUMBER_OF_MIX_SENDS or more is traced and not written.
    void SetMixSendSourcePoint(UBYTE send, eInputChannelSourcePoint point);
    void SetDirectOutSourcePoint(eInputChannelSourcePoint point);

    static UWORD GetChannelBaseAddress(UBYTE channel) { return UWORD(channel * CHANNEL_BLOCK_SIZE); }
    static UWORD GetPhaseAlignmentCoefficientAddress(UBYTE channel) { return GetChannelBaseAddress(channel) + 0; }
    static UWORD GetStereoImageInputCoeffAddress(UBYTE channel) { return GetChannelBaseAddress(channel) + 0; }
    static UWORD GetStereoImageStereoContributionCoeffAddress(UBYTE channel)
    {
        return GetChannelBaseAddress(channel) + 1;
    }
    static UWORD GetInputTrimCoefficientAddress(UBYTE channel) { return GetChannelBaseAddress(channel) + 3; }
    static UWORD GetHPFCoeffBase(UBYTE channel) { return GetChannelBaseAddress(channel) + 20; }
    static UWORD GetLPFCoeffBase(UBYTE channel) { return GetChannelBaseAddress(channel) + 30; }
    static UWORD GetGateSideChainPEQAddress(UBYTE channel) { return GetChannelBaseAddress(channel) + 35; }
    static UWORD GetInsertReturn1ParameterAddress(UBYTE channel) { return GetChannelBaseAddress(channel) + 61; }
    static UWORD GetInsertBypass1ParameterAddress(UBYTE channel) { return GetChannelBaseAddress(channel) + 62; }
    static UWORD GetCompSideChainPEQAddress(UBYTE channel) { return GetChannelBaseAddress(channel) + 63; }
    static UWORD GetPEQCoeffBase(UBYTE channel) { return GetChannelBaseAddress(channel) + 96; }
    static UWORD GetInsertSend1ParamaterAddress(UBYTE channel) { return GetChannelBaseAddress(channel) + 116; }
    static UWORD GetInsertReturn2ParameterAddress(UBYTE channel) { return GetChannelBaseAddress(channel) + 117; }
    static UWORD GetInsertBypass2ParameterAddress(UBYTE channel) { return GetChannelBaseAddress(channel) + 118; }
    static UWORD GetInsertSend2ParamaterAddress(UBYTE channel) { return GetChannelBaseAddress(channel) + 119; }
    static UWORD GetDirectOutTrimAddress(UBYTE channel) { return GetChannelBaseAddress(channel) + 120; }

    const sPreAmpModelAddressList& GetPreAmpModelParameterList(UBYTE channel) const { return mPreAmpModel[channel]; }
    const sGateParamAddressList& GetGateParameterList(UBYTE channel) const { return mGate[channel]; }
    const sCompressorParamAddressList& GetCompParameterList(UBYTE channel) const { return mCompressor[channel]; }
    const sInputFlagAddressList& GetInputFlagAddressList() const { return mFlags; }
    // word below NUMBER_OF_FLAG_WORDS.
    ULONG GetFlagWord(UBYTE word) const { return mFlagWords[word]; }

    // The tap point's start address in the processor's program; 0 for an
    // unknown point.
    static ULONG GetSourcePointCode(eInputChannelSourcePoint point);

private:
    void BuildAddressLists();
    void WriteConstants();
    void WriteFixedFilters();

    sPreAmpModelAddressList* mPreAmpModel;
    sGateParamAddressList* mGate;
    sCompressorParamAddressList* mCompressor;
    sInputFlagAddressList mFlags;
    ULONG mFlagWords[NUMBER_OF_FLAG_WORDS] = {};
};
