#pragma once

#include "TVNet/Core/TVNetTypes.h"

#include <array>
#include <memory>

class cUIExternalDevice;

// The touch screen's mirror of the rack's wireless devices: the 50 device
// mirrors "UI External Device 1" to "UI External Device 50".
// Not finished: owns the mirrors; its own network object, the system's
// active, registered and capacity states, the source search and the
// commands come with the wireless device pages.
class cUIExternalDeviceManager
{
public:
    static constexpr UBYTE NUMBER_OF_DEVICES = 50;

    cUIExternalDeviceManager();
    ~cUIExternalDeviceManager();

    // Mirror 0 for an index beyond the 50, with a trace.
    cUIExternalDevice* GetExternalDevice(UBYTE index) const;

private:
    std::array<std::unique_ptr<cUIExternalDevice>, NUMBER_OF_DEVICES> mDevices;
};
