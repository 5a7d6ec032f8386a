#pragma once

#include "TVNet/Core/TVNetTypes.h"

class cUSBManager;

// The base of the drivers that talk to a USB board through its manager.
//
// Not finished: registration keeps the identifiers only; the per-tick
// service of the board comes with the hardware I/O.
class cUSBDriverBase
{
public:
    explicit cUSBDriverBase(cUSBManager* manager);
    virtual ~cUSBDriverBase();

    cUSBDriverBase(const cUSBDriverBase&) = delete;
    cUSBDriverBase& operator=(const cUSBDriverBase&) = delete;

    // Registers the driver with its manager under the given identifiers.
    void AddDriver(UBYTE id, UBYTE sub);

    virtual void SetOffline(bool offline) { mOffline = offline; }
    bool GetOffline() const { return mOffline; }
    UBYTE GetDriverId() const { return mDriverId; }
    UBYTE GetDriverSubId() const { return mDriverSubId; }

protected:
    cUSBManager* mUSBManager;

private:
    UBYTE mDriverId = 0;
    UBYTE mDriverSubId = 0;
    bool mRegistered = false;
    bool mOffline = false;
};
