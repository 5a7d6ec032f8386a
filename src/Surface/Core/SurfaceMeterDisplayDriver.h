#pragma once

#include "TVNet/Core/MeterDisplayDriverBase.h"

class cSwitchLEDUSBDriver;

// A strip or main meter bar of the LED image: turns the logarithmic level
// into a count of lit LEDs and a peak LED.
class cSurfaceMeterDisplayDriver : public cMeterDisplayDriverBase
{
public:
    // Thresholds in 1/256 dB of the 21-LED and the 9-LED bars.
    static constexpr SWORD METER_LOOKUP[] = {-10240, -7680, -5120, -4608, -4096, -3584, -3072,
                                             -2688,  -2304, -1920, -1536, -1152, -768,  -384,
                                             0,      384,   768,   1152,  1536,  2304,  3072};
    static constexpr SWORD METER_LOOKUP_KC[] = {-10240, -5120, -3072, -1536, -768, 0, 768, 1536, 3072};

    cSurfaceMeterDisplayDriver(const char* name, cSwitchLEDUSBDriver* switchLEDDriver, UBYTE meterNumber, bool lumo);

    void NewMeterValueLog(SWORD level, SWORD peak) override;
    UBYTE GetNumberOfLEDsforGain(SWORD value) const;

private:
    cSwitchLEDUSBDriver* mSwitchLEDDriver;
    UBYTE mMeterNumber;
    bool mLumo;
    SWORD mLastLevel = SWORD(0x8001);
    SWORD mLastPeak = SWORD(0x8001);
    UBYTE mLitCount = 0;
    UBYTE mPeakLED = 0;
};
