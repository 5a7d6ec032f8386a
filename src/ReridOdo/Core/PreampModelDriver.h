#pragma once

#include "ReridOdo/Core/FPGAInputProc.h"
#include "ReridOdo/Core/PreampModel.h"
#include "TVNet/Core/AudioDriver.h"

// Owns a channel's preamp model and writes its sixteen coefficient words, one
// word per address of the channel's preamp model address list. Without a
// processor nothing is written.
class cPreampModelDriver : public cAudioDriver
{
public:
    enum eSlot
    {
        HARMONIC_GAIN_SLOT = 0,
        STAGE1_POLY_SLOT = 1,
        STAGE1_HIGH_GAIN_SLOT = 5,
        POSITIVE_CLIP_SLOT = 6,
        NEGATIVE_CLIP_SLOT = 7,
        STAGE2_POLY_SLOT = 8,
        STAGE2_HIGH_GAIN_SLOT = 12,
        HF_TRIM_SLOT = 13,
        IN_TRIM_SLOT = 14,
        OUT_TRIM_SLOT = 15
    };

    // addresses may be none together with the processor.
    cPreampModelDriver(const char* name, cFPGAInputProc* processor, const sPreAmpModelAddressList* addresses,
                       cNonVolatileStorageManager& storage);
    ~cPreampModelDriver() override;

    cPreampModel* GetPreampModel() const { return mPreampModel; }
    void Reset() { mPreampModel->LoadDefaults(); }
    void SetRecallFilter(bool filter) { mPreampModel->SetRecallSafe(filter); }

    // Real coefficients become x × 2^28, truncated toward zero; gains the
    // shared lookup's coefficient of the gain word in 1/256 dB.
    void ChangeHarmonicGainCoeff(SWORD gain);
    void ChangeStg1PolyCoeff(const double coefficients[4]);
    void ChangeHiGainStg1Coeff(SWORD gain);
    void ChangeStg1Clip(double positive, double negative);
    void ChangeStg2PolyCoeff(const double coefficients[4]);
    void ChangeHiGainStg2Coeff(SWORD gain);
    void ChangeHFTrimCoeff(SWORD gain);
    void ChangeInTrimCoeff(SWORD gain);
    void ChangeOutTrimCoeff(SWORD gain);

    static ULONG RealWord(double x);
    static ULONG GainWord(SWORD gain);

private:
    static constexpr double WORD_SCALE = 268435456.0;

    void Write(int slot, ULONG word);

    cFPGAInputProc* const mProcessor;
    const sPreAmpModelAddressList* const mAddresses;
    cPreampModel* mPreampModel = nullptr;
};
