#pragma once

#include "ReridOdo/Core/FPGAInputProc.h"
#include "TVNet/Core/AudioDriver.h"

class cGate;
class cNonVolatileStorageManager;

// The gain curves a gate's detector can shape its gain with.
enum ePSECurve
{
    PSE_CURVE_LINEAR = 0,
    PSE_CURVE_SMOOTH = 1
};

// The passive side of one gate: writes single words into the channel's gate
// block of the input processor. Without a processor every write is skipped.
class cGateDriver : public cAudioDriver
{
public:
    enum eEntry
    {
        UPPER_LEVEL = 0,
        LOWER_LEVEL = 1,
        EXPANDER_SLOPE = 2,
        HOLD = 3,
        CURVE_C0 = 4,
        CURVE_C1 = 5,
        CURVE_C2 = 6,
        CURVE_C3 = 7,
        ATTACK_K = 8,
        RELEASE_K = 9,
        ATTACK_ONE_MINUS_K = 10,
        RELEASE_ONE_MINUS_K = 11,
        DUCKER_DEPTH = 12,
        DEPTH = 13,
        IN_OUT = 14
    };

    // processor and addresses may be none together.
    cGateDriver(UBYTE channel, const char* name, cNonVolatileStorageManager& storage, cFPGAAudioProc* processor,
                const sGateParamAddressList* addresses);
    ~cGateDriver() override;

    cGate* GetGate() const;

    void ChangeThresholds(SWORD lower, SWORD upper, bool expander);
    void ChangePSECurve(ePSECurve curve);
    // Depth words of two attenuations: the depth entry, then the ducker's.
    void ChangeDepth(SWORD depth, SWORD duckerDepth);
    void ChangeHold(ULONG samples);
    void ChangeAttack(ULONG oneMinusK, ULONG k);
    void ChangeRelease(ULONG oneMinusK, ULONG k);
    void ChangeBypass(bool in);
    void Reset();
    void SetRecallFilter(bool safe);

    // The Q28 word of a value, saturated into 32 bits, low four bits cleared.
    static ULONG Q28Word(double value);
    // ln of the linear amplitude of a gain in 1/256 dB, divided by 16, as a Q28 word.
    static ULONG LevelWord(double gain);

private:
    static constexpr double THRESHOLD_SHIFT = 7690.0;
    static constexpr double GAIN_STEPS_PER_DECADE = 5120.0;

    void Write(eEntry entry, ULONG word);

    cFPGAAudioProc* mProcessor;
    const sGateParamAddressList* mAddresses;
};
