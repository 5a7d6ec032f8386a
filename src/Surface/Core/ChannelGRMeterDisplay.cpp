#include "Surface/Core/ChannelGRMeterDisplay.h"

#include "Surface/Core/DiagnosticModeManager.h"
#include "Surface/Core/SwitchLEDUSBDriver.h"

#include <iterator>

constexpr SWORD cChannelGRMeterDisplay::METER_LOOKUP[];
constexpr SWORD cChannelGRMeterDisplay::METER_LOOKUP_KC[];

cChannelGRMeterDisplay::cChannelGRMeterDisplay(const char* name, cSwitchLEDUSBDriver* switchLEDDriver, UBYTE meter,
                                               bool reduced)
    : cMeterDisplayDriverBase(name, 0x7FFF, -32767, false, 0), mSwitchLEDDriver(switchLEDDriver), mMeter(meter),
      mReduced(reduced)
{
    if (mSwitchLEDDriver && mSwitchLEDDriver->GetDiagnosticModeManager())
    {
        mSwitchLEDDriver->GetDiagnosticModeManager()->RegisterGRMeter(meter);
    }
}

void cChannelGRMeterDisplay::NewMeterValueLog(SWORD level, SWORD)
{
    const SWORD* begin = mReduced ? std::begin(METER_LOOKUP_KC) : std::begin(METER_LOOKUP);
    const SWORD* end = mReduced ? std::end(METER_LOOKUP_KC) : std::end(METER_LOOKUP);
    UBYTE step = 0;
    for (const SWORD* threshold = begin; threshold != end; ++threshold)
    {
        if (level < *threshold)
        {
            ++step;
        }
    }
    if (mSwitchLEDDriver)
    {
        mSwitchLEDDriver->SetGRMeterLEDs(mMeter, step);
    }
}
