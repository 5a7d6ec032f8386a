#include "QZTCommon/TouchScreen/UIManagers/UIExternalDeviceManager.h"

#include "QZTCommon/TouchScreen/UIManagers/UIExternalDevice.h"
#include "TVNet/Core/Trace.h"

#include <cstdio>

cUIExternalDeviceManager::cUIExternalDeviceManager()
{
    for (int index = 0; index < NUMBER_OF_DEVICES; ++index)
    {
        char name[32];
        std::snprintf(name, sizeof(name), "%s %d", "UI External Device", index + 1);
        mDevices[size_t(index)] = std::make_unique<cUIExternalDevice>(name, UBYTE(index));
    }
}

cUIExternalDeviceManager::~cUIExternalDeviceManager() = default;

cUIExternalDevice* cUIExternalDeviceManager::GetExternalDevice(UBYTE index) const
{
    if (index >= NUMBER_OF_DEVICES)
    {
        TRACE_ERROR("Unknown External Device index: %d", int(index));
        return mDevices[0].get();
    }
    return mDevices[index].get();
}
