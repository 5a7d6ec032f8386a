#pragma once

#include "TVNet/Core/NetObject.h"

#include <vector>

class cSurfaceHardwareDiscovery;
class cDisplayADriver;
class cLEDBrightnessUSBDriver;

// The surface's hardware diagnostic mode.
//
// Not finished: it registers and keeps the drivers and gain-reduction meters it is given; the
// diagnostic mode itself comes with the surface hardware controls.
class cDiagnosticModeManager : public cNetObject
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 1;

    cDiagnosticModeManager(const char* name, const cSurfaceHardwareDiscovery& hardwareDiscovery);
    ~cDiagnosticModeManager() override;

    void AddDisplayDriver(cDisplayADriver* driver) { mDisplayDrivers.push_back(driver); }
    void SetLEDBrightnessDriver(cLEDBrightnessUSBDriver* driver) { mLEDBrightnessDriver = driver; }
    const std::vector<cDisplayADriver*>& GetDisplayDrivers() const { return mDisplayDrivers; }
    void RegisterGRMeter(UBYTE meter) { mGRMeters.push_back(meter); }
    const std::vector<UBYTE>& GetGRMeters() const { return mGRMeters; }
    cLEDBrightnessUSBDriver* GetLEDBrightnessDriver() const { return mLEDBrightnessDriver; }

private:
    std::vector<cDisplayADriver*> mDisplayDrivers;
    std::vector<UBYTE> mGRMeters;
    cLEDBrightnessUSBDriver* mLEDBrightnessDriver = nullptr;
};
