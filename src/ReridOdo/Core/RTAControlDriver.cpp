#include "ReridOdo/Core/RTAControlDriver.h"

#include "QZTCommon/BiquadFunctions.h"
#include "ReridOdo/Core/FPGAMonitorProc.h"
#include "ReridOdo/Core/RTAControlNetObject.h"
#include "ReridOdo/Core/RTAProcessedMeterData.h"
#include "TVNet/Core/Trace.h"

cRTAControlDriver::cRTAControlDriver(const char* name, cChannelMapper* channelMapper,
                                     cNonVolatileStorageManager& storage)
    : mRTAControlNetObject(new cRTAControlNetObject(name, channelMapper, storage))
{
    mAudioObject = mRTAControlNetObject;
}

cRTAControlDriver::~cRTAControlDriver()
{
    mRTAControlNetObject = nullptr;
    DestroyAudioObject();
}

void cRTAControlDriver::Reset()
{
    if (mRTAControlNetObject)
    {
        mRTAControlNetObject->Reset();
    }
}

void cRTAControlDriver::SetRecallFilter(bool filter)
{
    if (mRTAControlNetObject)
    {
        mRTAControlNetObject->SetRecallFilter(filter);
    }
}

void cRTAControlDriver::NewMixerConfiguration()
{
    if (mRTAControlNetObject)
    {
        mRTAControlNetObject->NewMixerConfiguration();
    }
}

void cRTAControlDriver::NewInputStereoConfiguration()
{
    if (mRTAControlNetObject)
    {
        mRTAControlNetObject->NewInputStereoConfiguration();
    }
}

void cRTAControlDriver::SetEditorSuppressionActive(bool active)
{
    if (mRTAControlNetObject)
    {
        mRTAControlNetObject->SetEditorSuppressionActive(active);
    }
}

bool cRTAControlDriver::GetEditorSuppressionActive() const
{
    return mRTAControlNetObject && mRTAControlNetObject->GetEditorSuppressionActive();
}

cRTAMeterDataProcessor* cRTAControlDriver::GetRTAMeterDataProcessor() const
{
    return mRTAControlNetObject;
}

namespace
{
// 1/6-octave centres from 20 Hz to 20 kHz, band by band.
const double RTA_CENTRE_FREQUENCIES[NUMBER_OF_RTA_BANDS] = {
    20,    22.4,  25,    28,    31.5,  35.5,  40,    45,    50,    56,    63,    71,    80,    90,    100,   112,
    125,   140,   160,   180,   200,   224,   250,   280,   315,   355,   400,   450,   500,   560,   630,   710,
    800,   900,   1000,  1120,  1250,  1400,  1600,  1800,  2000,  2240,  2500,  2800,  3150,  3550,  4000,  4500,
    5000,  5600,  6300,  7100,  8000,  9000,  10000, 11200, 12500, 14000, 16000, 18000, 20000};
constexpr double RTA_BANDWIDTH = 5.8;
constexpr double RTA_SAMPLE_PERIOD = 1.0 / 96000.0;
constexpr double RTA_COEFFICIENT_SCALE = 1073741824.0;
constexpr long long COEFFICIENT_OFFSET = 127;
constexpr int RTA_PROCESSORS_PER_ANALYSER = 4;
constexpr int BAND_SLOTS_PER_PROCESSOR = 16;

// The eight lowest bands take slots 0 and 1 of the four processors; the rest
// fill slots 2 upward, 14 per processor.
constexpr int LOW_BANDS = 8;
constexpr int LOW_BANDS_PER_PROCESSOR = 2;
constexpr int HIGH_BANDS_PER_PROCESSOR = 14;

struct sLegacyRTARow
{
    double mGain;
    double mA1;
    double mA2;
};

const sLegacyRTARow LEGACY_RTA_ROWS[32] = {
    {0.000225638, 1.99954701, -0.999548724},  {0.000282032, 1.99943326, -0.999435936},
    {0.000349696, 1.999296493, -0.999300608}, {0.000451175, 1.9990908, -0.999097651},
    {0.000563905, 1.998861487, -0.998872191}, {0.000710416, 1.998562179, -0.998579168},
    {0.000901943, 1.998168724, -0.998196115}, {0.001127174, 1.997702863, -0.997745652},
    {0.001408571, 1.99711602, -0.997182858},  {0.001802261, 1.996286014, -0.996395478},
    {0.002251813, 1.995325415, -0.995496374}, {0.002813185, 1.994106658, -0.99437363},
    {0.003542028, 1.992492414, -0.992915944}, {0.00449353, 1.990330664, -0.99101294},
    {0.005610631, 1.987713909, -0.988778737}, {0.007059142, 1.984193736, -0.985881717},
    {0.008947038, 1.979389443, -0.982105924}, {0.011159007, 1.973447438, -0.977681987},
    {0.013910281, 1.965582533, -0.972179439}, {0.017736817, 1.953763316, -0.964526366},
    {0.022074464, 1.939115654, -0.955851072}, {0.02744419, 1.919124519, -0.94511162},
    {0.034339856, 1.890403016, -0.931320288}, {0.043216482, 1.848319554, -0.913567037},
    {0.053462547, 1.792503111, -0.893074906}, {0.066478046, 1.710299741, -0.867043908},
    {0.083007696, 1.587610689, -0.833984609}, {0.101790491, 1.423622739, -0.796419019},
    {0.12434228, 1.193523508, -0.75131544},   {0.154362031, 0.836504874, -0.691275939},
    {0.186727862, 0.400722465, -0.626544277}, {0.186727862, 0.400722465, -0.626544277}};

// Truncated toward zero, then offset by 127; the processor masks the low bits.
ULONG RTACoefficientWord(double x)
{
    return ULONG(static_cast<long long>(x * RTA_COEFFICIENT_SCALE) + COEFFICIENT_OFFSET);
}

void WriteRTABandFilter(cFPGAMonitorProc* monitor, int band, int processor, int slot)
{
    double b0 = 0.0;
    double b1 = 0.0;
    double b2 = 0.0;
    double fb1 = 0.0;
    double fb2 = 0.0;
    cBiquadFunctions::BandPass1_3_Octave(RTA_BANDWIDTH, RTA_CENTRE_FREQUENCIES[band], RTA_SAMPLE_PERIOD, b0, b1, b2,
                                         fb1, fb2);
    monitor->WriteOneBiquad(cFPGAMonitorProc::GetRTABandCoefBaseAddress(UBYTE(processor), UBYTE(slot)),
                            RTACoefficientWord(b2), RTACoefficientWord(b1), RTACoefficientWord(b0),
                            RTACoefficientWord(fb2), RTACoefficientWord(fb1));
}
} // namespace

void cRTAControlDriver::InitaliseAllRTA(cFPGAMonitorProc* monitor)
{
    if (!monitor)
    {
        TRACE_ERROR("No monitor processor for the RTA band filters");
        return;
    }
    InitaliseWithErrFeedbackRTA(monitor, 0);
    InitaliseWithErrFeedbackRTA(monitor, RTA_PROCESSORS_PER_ANALYSER);
}

void cRTAControlDriver::InitaliseWithErrFeedbackRTA(cFPGAMonitorProc* monitor, UBYTE base)
{
    for (int band = 0; band < NUMBER_OF_RTA_BANDS; ++band)
    {
        if (band < LOW_BANDS)
        {
            WriteRTABandFilter(monitor, band, base + band / LOW_BANDS_PER_PROCESSOR, band % LOW_BANDS_PER_PROCESSOR);
        }
        else
        {
            const int high = band - LOW_BANDS;
            WriteRTABandFilter(monitor, band, base + high / HIGH_BANDS_PER_PROCESSOR,
                               LOW_BANDS_PER_PROCESSOR + high % HIGH_BANDS_PER_PROCESSOR);
        }
    }
}

void cRTAControlDriver::InitaliseMonoRTA(cFPGAMonitorProc* monitor, UBYTE base)
{
    for (int band = 0; band < NUMBER_OF_RTA_BANDS; ++band)
    {
        WriteRTABandFilter(monitor, band, base + band / BAND_SLOTS_PER_PROCESSOR, band % BAND_SLOTS_PER_PROCESSOR);
    }
}

void cRTAControlDriver::InitaliseLegacyStereoRTA(cFPGAMonitorProc* monitor, UBYTE first)
{
    constexpr int LOW_SLOTS = 4;
    for (int processor = first; processor < first + RTA_PROCESSORS_PER_ANALYSER; ++processor)
    {
        const bool odd = processor % 2 != 0;
        for (int slot = 0; slot < BAND_SLOTS_PER_PROCESSOR; ++slot)
        {
            int row = slot < LOW_SLOTS ? slot : slot + 4;
            if (odd)
            {
                row += slot < LOW_SLOTS ? 4 : 12;
            }
            const sLegacyRTARow& coefficients = LEGACY_RTA_ROWS[row];
            monitor->WriteOneBiquad(cFPGAMonitorProc::GetRTABandCoefBaseAddress(UBYTE(processor), UBYTE(slot)),
                                    RTACoefficientWord(-coefficients.mGain), 0, RTACoefficientWord(coefficients.mGain),
                                    RTACoefficientWord(coefficients.mA2), RTACoefficientWord(coefficients.mA1));
        }
    }
}
