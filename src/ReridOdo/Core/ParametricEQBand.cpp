#include "ReridOdo/Core/ParametricEQBand.h"

#include "AES-Standards/Convert.h"
#include "QZTCommon/BiquadFunctions.h"
#include "ReridOdo/Core/FPGAAudioProc.h"
#include "TVNet/Core/TVNetMessage.h"
#include "TVNet/Core/Trace.h"

#include <cmath>
#include <cstdint>

namespace
{
const double WIDTH_TABLE[cParametricEQBand::MAX_WIDTH_INDEX + 1] = {
    0.92,  0.991, 1.073, 1.169, 1.281, 1.415, 1.492, 1.578, 1.673, 1.781, 1.903,  2.041, 2.145,
    2.388, 2.608, 2.872, 3.194, 3.596, 4.319, 4.801, 5.765, 7.209, 8.653, 11.096, 12.022};

struct sRange
{
    UWORD mLower;
    UWORD mUpper;
};

const sRange RANGES_1[] = {{10699, 41314}};
const sRange RANGES_2[] = {{10699, 47406}, {22611, 56622}};
const sRange RANGES_4[] = {{10699, 26007}, {14420, 36707}, {32098, 54709}, {41314, 56622}};
const sRange RANGES_8[] = {{10699, 30615}, {10699, 30615}, {19915, 39831}, {19915, 39831},
                           {36707, 56622}, {36707, 56622}, {36707, 56622}, {36707, 56622}};

const UWORD DEFAULTS_4[] = {18327, 26007, 42798, 52014};
const UWORD DEFAULTS_10[] = {18327, 19915, 24099, 26007, 32098, 39831, 46664, 50530, 52014, 54709};
const UWORD DEFAULTS_12[] = {14420, 18327, 22611, 28243, 32665, 39831, 29873, 49643, 52014, 53758, 54709, 55921};

constexpr UWORD LPF_DEFAULT_FREQUENCY = 52014;
constexpr UWORD HPF_DEFAULT_FREQUENCY = 21398;
constexpr UWORD TWO_BAND_HPF_FREQUENCY = 16791;
constexpr double SHELF_MINUS9_GAIN = -9.0;

// False (traced) for a band count without a range table.
bool FindRange(UBYTE numberOfBands, UBYTE band, sRange& range)
{
    range = {0, 0};
    const sRange* table = nullptr;
    switch (numberOfBands)
    {
    case 1:
        table = RANGES_1;
        break;
    case 2:
        table = RANGES_2;
        break;
    case 3:
    case 4:
        table = RANGES_4;
        break;
    case 6:
    case 8:
        table = RANGES_8;
        break;
    case 12:
        if (band < numberOfBands)
        {
            range = {cParametricEQBand::FULL_RANGE_LOWER, cParametricEQBand::FULL_RANGE_UPPER};
        }
        return true;
    default:
        TRACE_ERROR("Unknown number of bands");
        return false;
    }
    if (band < numberOfBands)
    {
        range = table[band];
    }
    return true;
}
} // namespace

double cParametricEQBand::WidthToQ(UWORD width)
{
    const int index = width >> 8;
    return WIDTH_TABLE[index > MAX_WIDTH_INDEX ? MAX_WIDTH_INDEX : index];
}

bool cParametricEQBand::CalculateCoeffs(eParametricEQType type, UBYTE qType, double gainDb, double frequencyHz,
                                        double q, const sPEQCalculationConsts& k, double* c)
{
    const double butterworth = BUTTERWORTH_Q;
    const double minus9 = SHELF_MINUS9_GAIN;
    switch (type)
    {
    case PEQ_BELL:
        if (qType == 0)
        {
            cBiquadFunctions::Bell(gainDb, frequencyHz, q, k.mDivisor, k.mSamplePeriod, c[0], c[1], c[2], c[3], c[4]);
        }
        else
        {
            cBiquadFunctions::ConstantQBell(gainDb, frequencyHz, q, k.mDivisor, k.mSamplePeriod, c[0], c[1], c[2], c[3],
                                            c[4]);
        }
        return true;
    case PEQ_LF_SHELF:
        cBiquadFunctions::LFShelf(gainDb, frequencyHz, k.mDivisor, k.mSamplePeriod, c[0], c[1], c[2], c[3], c[4]);
        return true;
    case PEQ_HF_SHELF:
        cBiquadFunctions::HFShelf(gainDb, frequencyHz, k.mDivisor, k.mSamplePeriod, c[0], c[1], c[2], c[3], c[4]);
        return true;
    case PEQ_LPF:
    {
        const double f = frequencyHz < LPF_LOWER_FREQ_LIMIT ? LPF_LOWER_FREQ_LIMIT : frequencyHz;
        cBiquadFunctions::LPF(butterworth, f, k.mDivisor, k.mSamplePeriod, k.mSampleRate, c[0], c[1], c[2], c[3], c[4]);
        return true;
    }
    case PEQ_HPF:
        cBiquadFunctions::HPF(butterworth, frequencyHz, k.mDivisor, k.mSamplePeriod, k.mSampleRate, c[0], c[1], c[2],
                              c[3], c[4]);
        return true;
    case PEQ_NOTCH:
        TRACE_ERROR("NYI - Notch... Freq = %f, Q = %f", frequencyHz, q);
        return false;
    case PEQ_LF_SHELF_MINUS9:
        cBiquadFunctions::LFShelf(minus9, frequencyHz, k.mDivisor, k.mSamplePeriod, c[0], c[1], c[2], c[3], c[4]);
        return true;
    case PEQ_HF_SHELF_MINUS9:
        cBiquadFunctions::HFShelf(minus9, frequencyHz, k.mDivisor, k.mSamplePeriod, c[0], c[1], c[2], c[3], c[4]);
        return true;
    }
    TRACE_ERROR("Unknown filter type: %d", int(type));
    return false;
}

bool cParametricEQBand::CalculateFlatResponseCoeffs(eParametricEQType type, double frequencyHz, double q,
                                                    const sPEQCalculationConsts& k, double* c)
{
    const double zero = 0.0;
    const double flatQ = DEFAULT_Q;
    switch (type)
    {
    case PEQ_BELL:
        cBiquadFunctions::Bell(zero, frequencyHz, q, k.mDivisor, k.mSamplePeriod, c[0], c[1], c[2], c[3], c[4]);
        return true;
    case PEQ_LF_SHELF:
        cBiquadFunctions::LFShelf(zero, frequencyHz, k.mDivisor, k.mSamplePeriod, c[0], c[1], c[2], c[3], c[4]);
        return true;
    case PEQ_HF_SHELF:
        cBiquadFunctions::HFShelf(zero, frequencyHz, k.mDivisor, k.mSamplePeriod, c[0], c[1], c[2], c[3], c[4]);
        return true;
    case PEQ_LPF:
    case PEQ_HPF:
    case PEQ_NOTCH:
    case PEQ_LF_SHELF_MINUS9:
    case PEQ_HF_SHELF_MINUS9:
        cBiquadFunctions::Bell(zero, frequencyHz, flatQ, k.mDivisor, k.mSamplePeriod, c[0], c[1], c[2], c[3], c[4]);
        return true;
    }
    TRACE_ERROR("Unknown filter type: %d", int(type));
    return false;
}

ULONG cParametricEQBand::ToWord(double c, ULONG scale)
{
    const int32_t word = int32_t(int64_t(c * double(scale)));
    return ULONG(scale == DSP_SCALE ? word : word + 8);
}

void cParametricEQBand::ToWords(const double* c, ULONG scale, ULONG* words)
{
    for (int i = 0; i < COEFFICIENTS; ++i)
    {
        words[i] = ToWord(c[i], scale);
    }
}

UWORD cParametricEQBand::GetFrequencyRangesLower(UBYTE numberOfBands, UBYTE band)
{
    sRange range;
    FindRange(numberOfBands, band, range);
    return range.mLower;
}

UWORD cParametricEQBand::GetFrequencyRangesUpper(UBYTE numberOfBands, UBYTE band)
{
    sRange range;
    FindRange(numberOfBands, band, range);
    return range.mUpper;
}

bool cParametricEQBand::GetDefaultTypeAndFrequency(UBYTE numberOfBands, UBYTE band, bool lowPass,
                                                   eParametricEQType& type, UWORD& frequency)
{
    switch (numberOfBands)
    {
    case 1:
        type = lowPass ? PEQ_LPF : PEQ_HPF;
        frequency = lowPass ? LPF_DEFAULT_FREQUENCY : HPF_DEFAULT_FREQUENCY;
        return true;
    case 2:
        type = band == 0 ? PEQ_HPF : PEQ_LPF;
        frequency = band == 0 ? TWO_BAND_HPF_FREQUENCY : FULL_RANGE_UPPER;
        return true;
    case 4:
        type = PEQ_BELL;
        frequency = DEFAULTS_4[band % 4];
        return true;
    case 10:
        type = PEQ_BELL;
        frequency = DEFAULTS_10[band % 10];
        return true;
    case 12:
        type = PEQ_BELL;
        frequency = DEFAULTS_12[band % 12];
        return true;
    default:
        TRACE_ERROR("Unknown number of bands");
        return false;
    }
}

void cParametricEQBand::WriteFPGABlock(cFPGAAudioProc* processor, ULONG address, const ULONG* words)
{
    processor->WriteOneBiquad(UWORD(address), words[2], words[1], words[0], words[4], words[3]);
}

void cParametricEQBand::PackBandRecord(cTVNetMessage& message, int offset, const sPEQBandData& band)
{
    message.SetDataBufferUWORD(GainToUWORD(band.mGain), offset);
    message.SetDataBufferUWORD(band.mFrequency, offset + 2);
    message.SetDataBufferUWORD(band.mWidth, offset + 4);
    message.SetDataBufferUBYTE(UBYTE(band.mType), offset + 6);
    message.SetDataBufferUBYTE(band.mQType, offset + 7);
    message.SetDataBufferUBYTE(BoolToUBYTE(band.mBypassed), offset + 8);
    for (int i = 0; i < COEFFICIENTS; ++i)
    {
        message.SetDataBufferULONG(band.mCoefficients[i], offset + 9 + 4 * i);
    }
}

sPEQBandData cParametricEQBand::UnpackBandRecord(const cTVNetMessage& message, int offset)
{
    sPEQBandData band;
    band.mGain = UWORDToGain(message.GetDataBufferUWORD(offset));
    band.mFrequency = message.GetDataBufferUWORD(offset + 2);
    band.mWidth = message.GetDataBufferUWORD(offset + 4);
    band.mType = eParametricEQType(message.GetDataBufferUBYTE(offset + 6));
    band.mQType = message.GetDataBufferUBYTE(offset + 7);
    band.mBypassed = UBYTEToBool(message.GetDataBufferUBYTE(offset + 8));
    for (int i = 0; i < COEFFICIENTS; ++i)
    {
        band.mCoefficients[i] = message.GetDataBufferULONG(offset + 9 + 4 * i);
    }
    return band;
}

void cParametricEQBand::PackRangeRecord(cTVNetMessage& message, UWORD lower, UWORD upper)
{
    message.SetLength(RANGE_RECORD_SIZE);
    message.SetDataBufferUWORD(lower, 0);
    message.SetDataBufferUWORD(upper, 2);
    message.SetDataBufferUBYTE(0, 4);
}

bool cParametricEQBand::CheckLength(const cTVNetMessage& message, int needed, const char* objectName)
{
    if (message.GetLength() >= needed)
    {
        return true;
    }
    TRACE_ERROR("%s - Method 0x%X too short: %d bytes, %d needed", objectName, unsigned(message.mMethod),
                int(message.GetLength()), needed);
    return false;
}

UWORD cParametricEQBand::MIDIByteToFreq(UBYTE byte)
{
    return UWORD(int(byte * 45923 / 127.0) + FULL_RANGE_LOWER);
}

UBYTE cParametricEQBand::FreqToMIDIByte(UWORD frequency)
{
    return UBYTE((int(frequency) * 127 - 1358773) / 45923);
}

SWORD cParametricEQBand::MIDIByteToGain(UBYTE byte)
{
    if (byte == 64)
    {
        return 0;
    }
    return SWORD((byte * 30 / 127 - 15) * 256);
}

UBYTE cParametricEQBand::GainToMIDIByte(SWORD gain)
{
    const float value = float(gain + 3840) * 127.0f / 7680.0f + 0.5f;
    return UBYTE(int(value));
}
