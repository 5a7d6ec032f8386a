#pragma once

#include "TVNet/Core/NetObject.h"

// Re-publishes the engine's meter blocks to the user interface, one parameter
// per meter, with display ballistics, and follows the PAFL bus whose peak
// meters it shows.
// Not finished: it keeps the three ballistics words and the choice of the
// block and entries the PAFL peak meters are read from, and takes the PAFL
// number parameter; the meter blocks, their repeating, the ballistics and the
// link assignments come with the meter views.
class cMeteringRepeaterBase : public cNetObject
{
public:
    static constexpr UWORD P_PAFL_NUMBER = 0x1000 + 3527;
    static constexpr UWORD DEFAULT_ATTACK_STEP = 10240;
    static constexpr SWORD DEFAULT_RELEASE_STEP = -384;
    static constexpr UWORD DEFAULT_PEAK_HOLD_TIME = 25;
    static constexpr int NUMBER_OF_MONITOR_DSP_METERS = 32;
    static constexpr int NUMBER_OF_MIX_METERS = 64;

    enum ePAFLMeterSource
    {
        PMS_NONE,
        PMS_MONITOR_DSP,
        PMS_MIX
    };

    // With ownSettingsWords false the derived class points the three
    // ballistics words at storage of its own before using them.
    cMeteringRepeaterBase(const char* name, bool ownSettingsWords, UWORD numberOfParameters);
    ~cMeteringRepeaterBase() override;

    void EntrypointMessage(cTVNetMessage& message) override;
    virtual void SetPAFLNumber(UBYTE) {}

    void LoadDefaults();

    SWORD GetAttackStep() const { return SWORD(*mAttackStep); }
    SWORD GetReleaseStep() const { return SWORD(*mReleaseStep); }
    UWORD GetPeakHoldTime() const { return *mPeakHoldTime; }
    UBYTE GetPAFLNumber() const { return mPAFLNumber; }
    ePAFLMeterSource GetPAFLMeterSource() const { return mPAFLMeterSource; }
    UBYTE GetPAFLLeftMeterIndex() const { return mPAFLLeftMeterIndex; }
    UBYTE GetPAFLRightMeterIndex() const { return mPAFLRightMeterIndex; }

protected:
    // Entries outside the source's block are refused with a trace and leave
    // the PAFL without peak meters, so no meter of another bus is shown.
    void SetPAFLMeters(ePAFLMeterSource source, int leftIndex, int rightIndex);
    void ClearPAFLMeters();

    UBYTE mPAFLNumber = 0;
    UWORD* mAttackStep;
    UWORD* mReleaseStep;
    UWORD* mPeakHoldTime;

private:
    ePAFLMeterSource mPAFLMeterSource = PMS_NONE;
    UBYTE mPAFLLeftMeterIndex = 0;
    UBYTE mPAFLRightMeterIndex = 0;
    UWORD mOwnSettingsWords[3] = {};
};
