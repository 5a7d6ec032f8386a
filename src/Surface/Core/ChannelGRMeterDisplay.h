#pragma once

#include "TVNet/Core/MeterDisplayDriverBase.h"

class cSwitchLEDUSBDriver;

// Lights a strip's gain-reduction LED bar from the reduction its meter reports.
class cChannelGRMeterDisplay : public cMeterDisplayDriverBase
{
public:
    // Thresholds in 1/256 dB; the step is how many of them a value lies below.
    static constexpr SWORD METER_LOOKUP[] = {-256, -768, -1280, -2048, -4096, -5120};
    static constexpr SWORD METER_LOOKUP_KC[] = {-256, -768, -1536, -3072};

    cChannelGRMeterDisplay(const char* name, cSwitchLEDUSBDriver* switchLEDDriver, UBYTE meter, bool reduced);

    void NewMeterValueLog(SWORD level, SWORD peak) override;

private:
    cSwitchLEDUSBDriver* mSwitchLEDDriver;
    UBYTE mMeter;
    bool mReduced;
};
