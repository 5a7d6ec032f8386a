#pragma once

#include "TVNet/Core/NetObject.h"

class cMeterDisplayDriverBase;

// Parameter methods of a meter object.
enum eMeterMethod : UWORD
{
    M_METER_VALUE_LOG = 0x1000,
    M_METER_VALUE_NO_BALLISTICS = 0x1001,
    M_METER_ATTACK_STEP = 0x1002,
    M_METER_DECAY_STEP = 0x1003,
    M_METER_PEAK_HOLD_TIME = 0x1004,
    M_METER_PEAK_HOLD = 0x1005,
    M_METER_DISPLAY_STATE_TOGGLE = 0x1006
};

// The network side of a meter: turns the levels it receives into a displayed
// level with attack and decay ballistics and a held peak.
class cMeterNet : public cNetObject
{
public:
    // A step of 0x7FFF (attack) or -0x7FFF (decay) moves at once.
    static constexpr SWORD INSTANT_ATTACK = 0x7FFF;
    static constexpr SWORD INSTANT_DECAY = -0x7FFF;
    static constexpr SWORD FLOOR_LEVEL = -0x7FFF;

    cMeterNet(const char* name, cMeterDisplayDriverBase* driver, SWORD attackStep, SWORD decayStep, bool peakHold,
              UBYTE peakHoldTime);
    ~cMeterNet() override;

    void EntrypointMessage(cTVNetMessage& message) override;

    // Callers off the dispatcher thread hold the dispatcher lock.
    void SetAttackStep(SWORD attackStep) { mAttackStep = attackStep; }
    void SetDecayStep(SWORD decayStep) { mDecayStep = decayStep; }
    // The next value is shown at once, without ballistics. Callers off the
    // dispatcher thread hold the dispatcher lock.
    void RestartBallistics() { mFirstValue = true; }

    void MeterDisplayValueLog(cTVNetMessage& message);
    void MeterValueNoBallistics(cTVNetMessage& message);
    // Ballistics and peak hold for a new level, without the display.
    void CalculateNewMeterValues(SWORD newLevel);

    SWORD GetLevel() const { return mLevel; }
    SWORD GetPeak() const { return mPeak; }
    SWORD GetAttackStep() const { return mAttackStep; }
    SWORD GetDecayStep() const { return mDecayStep; }
    bool GetPeakHold() const { return mPeakHold; }
    UBYTE GetPeakHoldTime() const { return mPeakHoldTime; }

private:
    // The parameter's data length, 0 for methods that are not parameters.
    static int ParameterDataLength(UWORD method);

    cMeterDisplayDriverBase* mDriver;
    SWORD mLevel = FLOOR_LEVEL;
    SWORD mAttackStep;
    SWORD mDecayStep;
    SWORD mPeak = FLOOR_LEVEL;
    bool mPeakHold;
    UBYTE mPeakHoldTime;
    UBYTE mHoldCountdown = 0;
    bool mFirstValue = true;
};
