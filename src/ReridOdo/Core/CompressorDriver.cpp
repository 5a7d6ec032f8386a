#include "ReridOdo/Core/CompressorDriver.h"

#include "ReridOdo/Core/CoeffLookup.h"
#include "ReridOdo/Core/Compressor.h"

#include <cmath>
#include <cstdint>

const double cCompressorDriver::DSP_SIDECHAIN_SAMPLE_INTERVAL = double(float(1.0 / 96000.0));
// ln(10^(10/20)) / 16 / 96000: the threshold-scale step per sample of a 10 dB per second release.
const float cCompressorDriver::TEN_dB_STEP_IN_FS = 7.495394243051123e-07f;

namespace
{
constexpr double THRESHOLD_SHIFT = 7690.0;
constexpr double GAIN_STEPS_PER_DECADE = 5120.0;
constexpr double LOG_WORD_SCALE = 0.0625 * 268435456.0;
} // namespace

cCompressorDriver::cCompressorDriver(const char* name, cNonVolatileStorageManager& storage, cFPGAAudioProc* processor,
                                     const sCompressorParamAddressList* addresses, ULONG biquadBase, UWORD flagIndex,
                                     bool reset)
    : mProcessor(addresses ? processor : nullptr), mAddresses(addresses), mBiquadBase(biquadBase), mFlagIndex(flagIndex)
{
    mAudioObject = new cCompressor(name, this, storage, reset);
}

cCompressorDriver::~cCompressorDriver()
{
    DestroyAudioObject();
}

cCompressor* cCompressorDriver::GetCompressor() const
{
    return static_cast<cCompressor*>(mAudioObject);
}

void cCompressorDriver::Reset()
{
    GetCompressor()->Reset();
}

void cCompressorDriver::SetRecallFilter(bool safe)
{
    GetCompressor()->SetRecallSafe(safe);
}

ULONG cCompressorDriver::ToWord(double value)
{
    if (std::isnan(value))
    {
        return 0;
    }
    if (value >= double(INT32_MAX))
    {
        return ULONG(INT32_MAX);
    }
    if (value <= double(INT32_MIN))
    {
        return ULONG(INT32_MIN);
    }
    return ULONG(int32_t(value));
}

ULONG cCompressorDriver::LogWord(double gain)
{
    return ToWord(std::log(std::pow(10.0, gain / GAIN_STEPS_PER_DECADE)) * LOG_WORD_SCALE);
}

ULONG cCompressorDriver::S3d24(SWORD gain)
{
    return COEFF_LOOKUP.GetCoeffS3d24(gain, false);
}

void cCompressorDriver::Write(eEntry entry, ULONG word)
{
    if (mProcessor)
    {
        mProcessor->WriteCoefficientMemory(mAddresses->mAddress[entry], word);
    }
}

void cCompressorDriver::ChangeWetDry(SWORD dry, SWORD wet)
{
    Write(DRY, S3d24(dry));
    Write(WET, S3d24(wet));
}

void cCompressorDriver::ChangeRMSPk(ULONG a, ULONG b)
{
    Write(DETECTOR_A, a);
    Write(DETECTOR_B, b);
}

void cCompressorDriver::ChangeTransientRelease(ULONG word)
{
    Write(TRANSIENT_RELEASE, word);
}

void cCompressorDriver::ChangeDuckHold(double seconds)
{
    const double samples = std::trunc(seconds / DSP_SIDECHAIN_SAMPLE_INTERVAL);
    // Kept to 32 bits after the shift; a hold beyond what 64 bits hold saturates.
    const long long count = samples >= 9.2e18 ? INT64_MAX : static_cast<long long>(samples);
    Write(HOLD, ULONG(static_cast<unsigned long long>(count) << 4));
}

void cCompressorDriver::ChangeDuckDepth(SWORD depth)
{
    Write(DEPTH, LogWord(-double(depth)));
}

void cCompressorDriver::ChangeInGain(SWORD gain)
{
    Write(IN_GAIN, S3d24(gain));
}

void cCompressorDriver::ChangeThreshold(SWORD threshold)
{
    Write(THRESHOLD, LogWord(double(threshold) - THRESHOLD_SHIFT));
}

void cCompressorDriver::ChangeRatioAndGRLimit(double slope, ULONG limit)
{
    Write(RATIO, Q28(slope));
    Write(GAIN_REDUCTION_LIMIT, limit);
}

void cCompressorDriver::ChangeMakeupGain(SWORD first, SWORD second)
{
    Write(MAKEUP_1, S3d24(first));
    Write(MAKEUP_2, S3d24(second));
}

void cCompressorDriver::ChangeKnee(ULONG w1, ULONG w2, ULONG w3)
{
    Write(KNEE_1, w1);
    Write(KNEE_2, w2);
    Write(KNEE_3, w3);
}

void cCompressorDriver::ChangeExponentialAttack(double tau, double k1, double k2)
{
    const double d = std::exp(-DSP_SIDECHAIN_SAMPLE_INTERVAL / tau);
    Write(ATTACK, Q28((1.0 - d) * k1));
    Write(ATTACK_2, Q28((1.0 - d) * k2));
}

void cCompressorDriver::SetAttackCoeffs(ULONG first, ULONG second)
{
    Write(ATTACK, first);
    Write(ATTACK_2, second);
}

void cCompressorDriver::UseLinearRelease(double secondsPer10dB)
{
    // A zero time divides to infinity, which saturates: the fastest release there is.
    Write(LINEAR_RELEASE, Q28(double(TEN_dB_STEP_IN_FS) / secondsPer10dB));
    Write(EXPONENTIAL_RELEASE, 0);
    Write(RELEASE_2, 0);
}

void cCompressorDriver::UseExponentialRelease(double tau, double k1, double k2)
{
    const double d = std::exp(-DSP_SIDECHAIN_SAMPLE_INTERVAL / tau);
    Write(LINEAR_RELEASE, 0);
    Write(EXPONENTIAL_RELEASE, Q28((1.0 - d) * k1));
    Write(RELEASE_2, Q28((1.0 - d) * k2));
}

void cCompressorDriver::SetReleaseCoeffs(ULONG linear, ULONG exponential, ULONG second)
{
    Write(LINEAR_RELEASE, linear);
    Write(EXPONENTIAL_RELEASE, exponential);
    Write(RELEASE_2, second);
}

void cCompressorDriver::ChangeFeedbackFactor(double factor, double gain)
{
    Write(FEEDBACK_FACTOR, Q28(factor));
    Write(FEEDBACK_GAIN, LogWord(gain));
}

void cCompressorDriver::SetFeedbackCoeffs(ULONG factor, ULONG gain)
{
    Write(FEEDBACK_FACTOR, factor);
    Write(FEEDBACK_GAIN, gain);
}

void cCompressorDriver::ChangeCompUsesFeedback(bool on)
{
    if (!mProcessor)
    {
        return;
    }
    // The flag word is the channel's own; the entry names the bit.
    mProcessor->SetFlagMemory(UBYTE(mFlagIndex), mAddresses->mAddress[FEEDBACK_FLAG], on);
    if (!on)
    {
        SetFeedbackCoeffs(0, LOG_MINUS_90_DB);
    }
}

void cCompressorDriver::UpdateCoefficients(UBYTE band, ULONG c0, ULONG c1, ULONG c2, ULONG c3, ULONG c4)
{
    if (mProcessor)
    {
        mProcessor->WriteOneBiquad(UWORD(mBiquadBase + 5 * band), c2, c1, c0, c4, c3);
    }
}
