#include "ReridOdo/Core/ExternalDeviceManager.h"

#include "ReridOdo/Core/ExternalDevice.h"

#include <cstdio>

cExternalDeviceManager::cExternalDeviceManager()
{
    for (int slot = 0; slot < NUMBER_OF_SLOTS; ++slot)
    {
        char name[32];
        std::snprintf(name, sizeof(name), "External Device %03d", slot + 1);
        mDevices[size_t(slot)] = std::make_unique<cExternalDevice>(name);
    }
}

cExternalDeviceManager::~cExternalDeviceManager() = default;

cExternalDevice* cExternalDeviceManager::GetDevice(int slot) const
{
    return slot >= 0 && slot < NUMBER_OF_SLOTS ? mDevices[size_t(slot)].get() : nullptr;
}
