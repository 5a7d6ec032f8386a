#pragma once

#include "TVNet/Core/TVNetTypes.h"

class cUSBManager;

// The rack's DSPs and their command rings.
//
// Not finished: there is no start-up check without a device, so the failure
// code stays 0; the command drivers come with the DSP subsystem.
class cDSPManager
{
public:
    explicit cDSPManager(cUSBManager* usbManager);
    virtual ~cDSPManager() = default;

    int GetFailureCode() const { return mFailureCode; }
    cUSBManager* GetUSBManager() const { return mUSBManager; }

private:
    cUSBManager* mUSBManager;
    int mFailureCode = 0;
};
