#pragma once

#include "TVNet/Core/TVNetTypes.h"

class cTVNetMessage;

// The ballistics of one analyser: three coefficients as fractions of 65535,
// with the factors the meter processing uses. Kept in the storage image as
// plain data.
struct sRTAControlData
{
    static constexpr UBYTE CURRENT_MESSAGE_VERSION = 0;

    static constexpr UWORD DEFAULT_RMS_ATTACK_ALPHA = 8320;
    static constexpr UWORD DEFAULT_RMS_DECAY_ALPHA = 1152;
    static constexpr UWORD DEFAULT_PEAK_ALPHA = 2223;

    static constexpr float RMS_ATTACK_FACTOR_MIN = 0.0039063096f;
    static constexpr float RMS_ATTACK_FACTOR_MAX = 0.2500038147f;
    static constexpr float RMS_DECAY_FACTOR_MIN = 0.0039063096f;
    static constexpr float RMS_DECAY_FACTOR_MAX = 0.0312504768f;
    static constexpr float PEAK_FACTOR_MIN = 0.004882887f;
    static constexpr float PEAK_FACTOR_MAX = 0.0629587248f;

    UWORD mRMSAttackAlpha = DEFAULT_RMS_ATTACK_ALPHA;
    UWORD mRMSDecayAlpha = DEFAULT_RMS_DECAY_ALPHA;
    UWORD mPeakAlpha = DEFAULT_PEAK_ALPHA;
    float mRMSAttackFactor = 0.0f;
    float mRMSDecayFactor = 0.0f;
    float mPeakFactor = 0.0f;
    bool mLFDamping = false;

    static constexpr UWORD GetSizeofData() { return 8; }

    void Reset();
    void SetRMSAttackAlpha(UWORD alpha);
    void SetRMSDecayAlpha(UWORD alpha);
    void SetPeakAlpha(UWORD alpha);

    // Logs a version this program cannot read.
    static bool IsMessageVersionValid(const cTVNetMessage& message, int position);
    void PackMessage(cTVNetMessage& message, UWORD& position) const;
    // True when anything changed; a record of another version changes nothing.
    bool UnpackMessage(const cTVNetMessage& message, UWORD& position);

private:
    static float ToFactor(UWORD alpha, float minimum, float maximum);
};

static_assert(sizeof(sRTAControlData) <= 24, "the storage image keeps 24 bytes per analyser");
