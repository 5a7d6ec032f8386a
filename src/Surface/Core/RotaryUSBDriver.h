#pragma once

#include "TVNet/Core/TVNetTypes.h"
#include "TVNet/Core/UnitType.h"

#include <memory>
#include <string>
#include <vector>

class cAudioDriver;
class cSurfaceHardwareDiscovery;
class cUSBManager;
class cSwitchLEDUSBDriver;

// The surface's rotary encoders: one signed step count per rotary
// identifier, which the rotary drivers it builds for the surface model turn
// into values. The editor has no board: the step counts are the hardware
// interface.
//
// Not finished: the strips' channel rotaries ("Control Surface Channel Rotary
// %02d", multi-function) and the compact models' PEQ frequency/width
// rotaries, and the rotary group Enable operations.
class cRotaryUSBDriver
{
public:
    static constexpr int NUMBER_OF_ROTARY_IDS = 66;

    cRotaryUSBDriver(const cSurfaceHardwareDiscovery& hardwareDiscovery, cUSBManager* usbManager,
                     cSwitchLEDUSBDriver* switchLEDDriver);
    ~cRotaryUSBDriver();

    cRotaryUSBDriver(const cRotaryUSBDriver&) = delete;
    cRotaryUSBDriver& operator=(const cRotaryUSBDriver&) = delete;

    // The strips' rotary identifiers of a model; true for the compact models.
    static bool GetRotaryIDs(const UBYTE*& ids, int& count, eUnitType unitType);

    // The identifier's step count, which reading clears; 0 beyond the identifiers.
    SBYTE GetRotaryDelta(UBYTE id);
    void ResetRotaryDelta(UBYTE id);
    // The hardware side: detents turned since the last read.
    void AddRotarySteps(UBYTE id, SBYTE steps);

    void SetSurfaceLock(bool locked) { mSurfaceLock = locked; }
    bool GetSurfaceLock() const { return mSurfaceLock; }
    cAudioDriver* FindRotary(const std::string& name) const;

    // The processing section's rotary groups, enabled or disabled as the
    // selected channel and the user's permissions allow; a rotary the model
    // lacks is passed over. On the compact models frequency (function 0) and
    // width (function 1) of a band share one multi-function controller.
    void EnablePreAmpGainControl(bool enable);
    void EnablePreAmpTrimControl(bool enable);
    void EnableHPFControls(bool enable);
    void EnableLPFControls(bool enable);
    void EnablePEQLFGainControl(bool enable);
    void EnablePEQHFGainControl(bool enable);
    void EnablePEQLFWidthControl(bool enable);
    void EnablePEQHFWidthControl(bool enable);
    // Enabling leaves the LF and HF gains and widths to their own operations.
    void EnablePEQControls(bool enable);

private:
    void EnableRotary(const char* name, bool enable);
    void EnableBandFunction(const char* band, int function, bool enable);

    bool mCompact = false;
    bool mSurfaceLock = false;
    SBYTE mStepCounts[NUMBER_OF_ROTARY_IDS] = {};
    std::vector<std::pair<std::string, std::unique_ptr<cAudioDriver>>> mRotaries;
};
