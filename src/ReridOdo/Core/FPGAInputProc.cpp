#include "ReridOdo/Core/FPGAInputProc.h"

#include "AES-Standards/Convert.h"
#include "QZTCommon/BiquadFunctions.h"
#include "TVNet/Core/Trace.h"

#include <cmath>

const unsigned long long cFPGAInputProc::INPUT_FDSP_CODE[PROGRAM_SIZE] = {};

namespace
{
const UWORD PRE_AMP_MODEL_OFFSETS[sPreAmpModelAddressList::NUMBER_OF_ENTRIES] = {
    0x04, 0x08, 0x05, 0x06, 0x07, 0x09, 0x0A, 0x0B, 0x11, 0x0C, 0x0D, 0x0E, 0x10, 0x0F, 0x12, 0x13};
const UWORD GATE_OFFSETS[sGateParamAddressList::NUMBER_OF_ENTRIES] = {0x30, 0x2F, 0x2D, 0x31, 0x32, 0x33, 0x34, 0x35,
                                                                      0x3A, 0x38, 0x3B, 0x39, 0x37, 0x36, 0x3C};
// Position COMPRESSOR_FLAG_POSITION holds a flag word number, not an offset.
const UWORD COMPRESSOR_OFFSETS[sCompressorParamAddressList::NUMBER_OF_ENTRIES] = {
    0x49, 0x4A, 0x4C, 0x4B, 0x54, 0x4E, 0x4F, 0x4D, 0x50, 0x53, 0x57, 0x5A,
    0x55, 0x59, 0x5C, 0x5D, 0x5E, 0x5F, 0x5B, 0x51, 0x00, 0x52, 0x56, 0x58};
constexpr int COMPRESSOR_FLAG_POSITION = 20;
constexpr UWORD COMPRESSOR_FLAG_WORD = 7;
const UBYTE INPUT_FLAG_WORDS[sInputFlagAddressList::NUMBER_OF_ENTRIES] = {2, 3, 5, 4, 6, 0, 1};

const ULONG SOURCE_POINT_CODES[NUMBER_OF_INPUT_SOURCE_POINTS] = {0x60, 0xB0, 0x3E0, 0x3F0, 0x410, 0x6B0, 0x6E0, 0x10};
constexpr UWORD MIX_SEND_SOURCE_WORD = 0x3B;
constexpr UWORD DIRECT_OUT_SOURCE_WORD = 0x3A;
const eInputChannelSourcePoint DEFAULT_SEND_POINTS[] = {INPUT_SOURCE_POST_PREAMP, INPUT_SOURCE_POST_INSERT_A_RETURN,
                                                        INPUT_SOURCE_POST_PEQ, INPUT_SOURCE_POST_DELAY};

constexpr UWORD HPF_CONSTANTS_WORD = 0x19;
constexpr UWORD LPF_CONSTANTS_WORD = 0x1E;
constexpr UWORD HPF_FREQUENCY_WORD = 24099;
constexpr UWORD LPF_FREQUENCY_WORD = 56622;
constexpr double FIXED_FILTER_SAMPLE_RATE = 96000.0;
constexpr double FIXED_FILTER_Q = 0.7071067812;
constexpr ULONG FIXED_FILTER_ROUNDING = 8;
} // namespace

cFPGAInputProc::cFPGAInputProc(cUSBDriverFDSP* driver)
    : cFPGAAudioProc(driver, FPGA_INPUT_PROCESSOR), mPreAmpModel(new sPreAmpModelAddressList[NUMBER_OF_CHANNELS]),
      mGate(new sGateParamAddressList[NUMBER_OF_CHANNELS]),
      mCompressor(new sCompressorParamAddressList[NUMBER_OF_CHANNELS])
{
    BuildAddressLists();
    LoadProcessor(INPUT_FDSP_CODE);
    WriteConstants();
}

cFPGAInputProc::~cFPGAInputProc()
{
    delete[] mPreAmpModel;
    delete[] mGate;
    delete[] mCompressor;
}

void cFPGAInputProc::BuildAddressLists()
{
    for (int channel = 0; channel < NUMBER_OF_CHANNELS; ++channel)
    {
        const UWORD base = GetChannelBaseAddress(UBYTE(channel));
        for (int i = 0; i < sPreAmpModelAddressList::NUMBER_OF_ENTRIES; ++i)
        {
            mPreAmpModel[channel].mAddress[i] = UWORD(base + PRE_AMP_MODEL_OFFSETS[i]);
        }
        for (int i = 0; i < sGateParamAddressList::NUMBER_OF_ENTRIES; ++i)
        {
            mGate[channel].mAddress[i] = UWORD(base + GATE_OFFSETS[i]);
        }
        for (int i = 0; i < sCompressorParamAddressList::NUMBER_OF_ENTRIES; ++i)
        {
            mCompressor[channel].mAddress[i] = UWORD(base + COMPRESSOR_OFFSETS[i]);
        }
        mCompressor[channel].mAddress[COMPRESSOR_FLAG_POSITION] = COMPRESSOR_FLAG_WORD;
    }
    for (int i = 0; i < sInputFlagAddressList::NUMBER_OF_ENTRIES; ++i)
    {
        mFlags.mFlagWord[i] = INPUT_FLAG_WORDS[i];
    }
}

void cFPGAInputProc::WriteConstants()
{
    static const sConstant LEADING[] = {{0x00, 0x10000000}, {0x01, 0xF0000000}, {0x02, 0x0},      {0x31, 0x10},
                                        {0x09, 0x4000000},  {0x27, 0x40000000}, {0x2F, 0x2A71F9}, {0x30, 0x49CC},
                                        {0x33, 0x11107},    {0x34, 0x6D38},     {0x35, 0x443B2},  {0x36, 0x6D38},
                                        {0x37, 0xB17217}};
    static const sConstant TRAILING[] = {{0x03, 0x8000000},  {0x12, 0x2000000},  {0x29, 0x30},       {0x16, 0x84A},
                                         {0x23, 0xFFE4BDA8}, {0x24, 0x439AB40},  {0x25, 0xFD156540}, {0x26, 0xE0A540},
                                         {0x2B, 0xFFFEF40},  {0x2C, 0xFFBB960},  {0x2D, 0x7D3ED00},  {0x2E, 0x2162860},
                                         {0x10, 0x3D2F1A9},  {0x11, 0xFC2D0E57}, {0x32, 0x8802392},  {0x0A, 0x2A791F5},
                                         {0x0B, 0x2A791F5},  {0x0C, 0xAB0DC15},  {0x0D, 0xF2A791F5}, {0x0E, 0xD586E0B},
                                         {0x0F, 0xAB0DC15},  {0x13, 0xF0020277}, {0x14, 0xFFDFD89},  {0x15, 0xFFBFB11},
                                         {0x17, 0xFF779BD},  {0x18, 0x8802392}};
    WriteConstantsTable(LEADING);
    WriteFixedFilters();
    WriteMathsLookupTable();
    for (UBYTE send = 0; send < UBYTE(sizeof(DEFAULT_SEND_POINTS) / sizeof(DEFAULT_SEND_POINTS[0])); ++send)
    {
        SetMixSendSourcePoint(send, DEFAULT_SEND_POINTS[send]);
    }
    WriteConstantsTable(TRAILING);
}

void cFPGAInputProc::WriteFixedFilters()
{
    const double period = 1.0 / FIXED_FILTER_SAMPLE_RATE;
    double hpf[BIQUAD_WORDS];
    double lpf[BIQUAD_WORDS];
    cBiquadFunctions::HPF(FIXED_FILTER_Q, UWORDToFreq(HPF_FREQUENCY_WORD), 1.0, period, FIXED_FILTER_SAMPLE_RATE,
                          hpf[0], hpf[1], hpf[2], hpf[3], hpf[4]);
    cBiquadFunctions::LPF(FIXED_FILTER_Q, UWORDToFreq(LPF_FREQUENCY_WORD), 1.0, period, FIXED_FILTER_SAMPLE_RATE,
                          lpf[0], lpf[1], lpf[2], lpf[3], lpf[4]);
    // The processor takes them as b2, b1, b0, a2, a1.
    static const int ORDER[BIQUAD_WORDS] = {2, 1, 0, 4, 3};
    for (int i = 0; i < BIQUAD_WORDS; ++i)
    {
        WriteConstantsMemoryAsULONG(UWORD(HPF_CONSTANTS_WORD + i),
                                    ULONG(static_cast<long long>(std::ldexp(hpf[ORDER[i]], FRACTION_BITS))) +
                                        FIXED_FILTER_ROUNDING);
    }
    for (int i = 0; i < BIQUAD_WORDS; ++i)
    {
        WriteConstantsMemoryAsULONG(UWORD(LPF_CONSTANTS_WORD + i),
                                    ULONG(static_cast<long long>(std::ldexp(lpf[ORDER[i]], FRACTION_BITS))) +
                                        FIXED_FILTER_ROUNDING);
    }
}

void cFPGAInputProc::SetFlagMemory(UBYTE word, ULONG bit, bool on)
{
    UpdateFlagWord(mFlagWords, NUMBER_OF_FLAG_WORDS, word, bit, on);
}

void cFPGAInputProc::WriteMathsLookupTable()
{
    WriteStandardMathsLookupTable();
}

ULONG cFPGAInputProc::GetSourcePointCode(eInputChannelSourcePoint point)
{
    if (point < 0 || point >= NUMBER_OF_INPUT_SOURCE_POINTS)
    {
        return 0;
    }
    return SOURCE_POINT_CODES[point];
}

void cFPGAInputProc::SetMixSendSourcePoint(UBYTE send, eInputChannelSourcePoint point)
{
    // A send past the last would overwrite the constants that follow.
    if (send >= NUMBER_OF_MIX_SENDS)
    {
        TRACE_ERROR("Unknown Mix Send Source - Send %d", int(send));
        return;
    }
    if (point < 0 || point >= NUMBER_OF_INPUT_SOURCE_POINTS)
    {
        TRACE_ERROR("Unknown Mix Send Source - Send %d", int(send));
    }
    WriteConstantsMemoryAsULONG(UWORD(MIX_SEND_SOURCE_WORD + send), GetSourcePointCode(point));
}

void cFPGAInputProc::SetDirectOutSourcePoint(eInputChannelSourcePoint point)
{
    if (point < 0 || point >= NUMBER_OF_INPUT_SOURCE_POINTS)
    {
        TRACE_ERROR("Unknown Direct Output Source");
    }
    WriteConstantsMemoryAsULONG(DIRECT_OUT_SOURCE_WORD, GetSourcePointCode(point));
}
