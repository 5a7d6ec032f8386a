#pragma once

#include <array>
#include <memory>

class cExternalDevice;

// The external devices of the rack: 50 slots, "External Device 001" to
// "External Device 050".
// Not finished: the slots exist and publish what they are sent; the device
// registry, its network object and storage come with the external devices.
class cExternalDeviceManager
{
public:
    static constexpr int NUMBER_OF_SLOTS = 50;

    cExternalDeviceManager();
    ~cExternalDeviceManager();

    cExternalDevice* GetDevice(int slot) const;

private:
    std::array<std::unique_ptr<cExternalDevice>, NUMBER_OF_SLOTS> mDevices;
};
