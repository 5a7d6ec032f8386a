#pragma once

#include "ReridOdo/Core/FPGAAudioProc.h"
#include "ReridOdo/Core/SideChainDriverInterface.h"
#include "TVNet/Core/AudioDriver.h"

class cCompressor;
class cNonVolatileStorageManager;

// The passive side of one compressor: writes its coefficient words into the
// channel's block of an FPGA processor. Without a processor every write is
// skipped.
class cCompressorDriver : public cAudioDriver, public cSideChainDriverInterface
{
public:
    enum eEntry
    {
        DETECTOR_A = 0,
        DETECTOR_B = 1,
        THRESHOLD = 2,
        HOLD = 3,
        DEPTH = 4,
        KNEE_2 = 5,
        KNEE_3 = 6,
        KNEE_1 = 7,
        RATIO = 8,
        GAIN_REDUCTION_LIMIT = 9,
        EXPONENTIAL_RELEASE = 10,
        TRANSIENT_RELEASE = 11,
        ATTACK = 12,
        LINEAR_RELEASE = 13,
        MAKEUP_1 = 14,
        MAKEUP_2 = 15,
        DRY = 16,
        WET = 17,
        IN_GAIN = 18,
        FEEDBACK_FACTOR = 19,
        FEEDBACK_FLAG = 20,
        FEEDBACK_GAIN = 21,
        ATTACK_2 = 22,
        RELEASE_2 = 23
    };

    static const double DSP_SIDECHAIN_SAMPLE_INTERVAL;
    static const float TEN_dB_STEP_IN_FS;
    // The log word of -90 dB: no gain-reduction limit, or feedback off.
    static constexpr ULONG LOG_MINUS_90_DB = 0xF5A36C05;
    static constexpr ULONG ONE = 0x10000000;
    // One second at 96 kHz in the hold word's form.
    static constexpr ULONG ONE_SECOND_HOLD = 1536000;

    // processor and addresses may be none; addresses must then be none too.
    cCompressorDriver(const char* name, cNonVolatileStorageManager& storage, cFPGAAudioProc* processor,
                      const sCompressorParamAddressList* addresses, ULONG biquadBase, UWORD flagIndex, bool reset);
    ~cCompressorDriver() override;

    cCompressor* GetCompressor() const;
    void Reset();
    void SetRecallFilter(bool safe);

    void ChangeWetDry(SWORD dry, SWORD wet);
    void ChangeRMSPk(ULONG a, ULONG b);
    void ChangeTransientRelease(ULONG word);
    void ChangeDuckHold(double seconds);
    void ChangeDuckDepth(SWORD depth);
    void ChangeInGain(SWORD gain);
    void ChangeThreshold(SWORD threshold);
    void ChangeRatioAndGRLimit(double slope, ULONG limit);
    void ChangeMakeupGain(SWORD first, SWORD second);
    void ChangeKnee(ULONG w1, ULONG w2, ULONG w3);
    void ChangeExponentialAttack(double tau, double k1, double k2);
    void SetAttackCoeffs(ULONG first, ULONG second);
    void UseLinearRelease(double secondsPer10dB);
    void UseExponentialRelease(double tau, double k1, double k2);
    void SetReleaseCoeffs(ULONG linear, ULONG exponential, ULONG second);
    void ChangeFeedbackFactor(double factor, double gain);
    void SetFeedbackCoeffs(ULONG factor, ULONG gain);
    void ChangeCompUsesFeedback(bool on);
    void UpdateCoefficients(UBYTE band, ULONG c0, ULONG c1, ULONG c2, ULONG c3, ULONG c4) override;

    // Word conversions, saturated into 32 bits: an infinite or huge value (a
    // zero time, a far gain) gives the nearest representable word, not
    // undefined behaviour.
    static ULONG ToWord(double value);
    static ULONG Q28(double value) { return ToWord(value * double(ONE)); }
    // ln of the linear amplitude of a gain in 1/256 dB, in units of 2^-24.
    static ULONG LogWord(double gain);
    static ULONG S3d24(SWORD gain);

private:
    void Write(eEntry entry, ULONG word);

    cFPGAAudioProc* mProcessor;
    const sCompressorParamAddressList* mAddresses;
    ULONG mBiquadBase;
    UWORD mFlagIndex;
};
