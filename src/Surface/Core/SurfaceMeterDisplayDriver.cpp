#include "Surface/Core/SurfaceMeterDisplayDriver.h"

#include "Surface/Core/DiagnosticModeManager.h"
#include "Surface/Core/SwitchLEDUSBDriver.h"

#include <QtGlobal>
#include <iterator>

constexpr SWORD cSurfaceMeterDisplayDriver::METER_LOOKUP[];
constexpr SWORD cSurfaceMeterDisplayDriver::METER_LOOKUP_KC[];

namespace
{
// Moves a meter level onto the scale of the lookup tables.
constexpr int METER_OFFSET = 4608;
// Peaks this close to full scale show on the bar itself.
constexpr SWORD PEAK_SHOWN_ON_BAR = -768;
constexpr SWORD NO_ATTACK_LIMIT = 0x7FFF;
constexpr SWORD DECAY_PER_UPDATE = -384;
constexpr UBYTE HOLD_COUNT = 20;
} // namespace

cSurfaceMeterDisplayDriver::cSurfaceMeterDisplayDriver(const char* name, cSwitchLEDUSBDriver* switchLEDDriver,
                                                       UBYTE meterNumber, bool lumo)
    : cMeterDisplayDriverBase(name, NO_ATTACK_LIMIT, DECAY_PER_UPDATE, false, HOLD_COUNT),
      mSwitchLEDDriver(switchLEDDriver), mMeterNumber(meterNumber), mLumo(lumo)
{
    mSwitchLEDDriver->SetMeterLEDs(mMeterNumber, 0, 0);
    if (cDiagnosticModeManager* diagnostics = mSwitchLEDDriver->GetDiagnosticModeManager())
    {
        diagnostics->RegisterMeterLEDs(mMeterNumber);
    }
}

void cSurfaceMeterDisplayDriver::NewMeterValueLog(SWORD level, SWORD peak)
{
    bool redraw = false;
    if (level != mLastLevel)
    {
        mLastLevel = level;
        const UBYTE lit = GetNumberOfLEDsforGain(SWORD(qBound(-32768, level + METER_OFFSET, 32767)));
        if (lit != mLitCount)
        {
            mLitCount = lit;
            redraw = true;
        }
    }
    if (peak != mLastPeak)
    {
        mLastPeak = peak;
        const UBYTE peakLED =
            peak > PEAK_SHOWN_ON_BAR ? 0 : GetNumberOfLEDsforGain(SWORD(qBound(-32768, peak + METER_OFFSET, 32767)));
        if (peakLED != mPeakLED)
        {
            mPeakLED = peakLED;
            redraw = true;
        }
    }
    if (redraw)
    {
        mSwitchLEDDriver->SetMeterLEDs(mMeterNumber, mLitCount, mPeakLED);
    }
}

UBYTE cSurfaceMeterDisplayDriver::GetNumberOfLEDsforGain(SWORD value) const
{
    const SWORD* begin = mLumo ? std::begin(METER_LOOKUP_KC) : std::begin(METER_LOOKUP);
    const SWORD* end = mLumo ? std::end(METER_LOOKUP_KC) : std::end(METER_LOOKUP);
    UBYTE count = 0;
    for (const SWORD* threshold = begin; threshold != end && *threshold < value; ++threshold)
    {
        ++count;
    }
    return count;
}
