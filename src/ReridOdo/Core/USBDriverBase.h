#pragma once

#include "TVNet/Core/TVNetTypes.h"

class cUSBManager;

// The base of every piece of hardware logic behind a USB board. Concrete
// drivers register with their manager in their constructors; one that is
// deleted while still registered is taken out of the table here, so the
// manager never calls a deleted driver.
class cUSBDriverBase
{
public:
    // Without a manager every manager operation of the driver does nothing.
    explicit cUSBDriverBase(cUSBManager* manager);
    virtual ~cUSBDriverBase();

    cUSBDriverBase(const cUSBDriverBase&) = delete;
    cUSBDriverBase& operator=(const cUSBDriverBase&) = delete;

    virtual void SetOffline(bool offline) { mOffline = offline ? 1 : 0; }
    // True when the driver has prepared a transaction and wants it completed
    // now; a driver with nothing to send keeps the default.
    virtual bool USBSetup() { return false; }
    // Completes what USBSetup prepared.
    virtual void USBReturn() {}

    void AddDriver(UBYTE priority, UBYTE kickPeriod);
    void RemoveDriver();
    void USBStart();

    bool GetOffline() const { return mOffline != 0; }
    // Set by the manager's kicker; the driver clears it itself.
    bool IsKicked() const { return mKicked != 0; }
    void SetKicked(bool kicked) { mKicked = kicked ? 1 : 0; }
    cUSBManager* GetUSBManager() const { return mUSBManager; }

protected:
    // Writes one frame to the manager's device; false without a device or on a
    // short write, which logs "Error Tx File" (with the device's error text when asked).
    bool WriteFrame(const char* frame, int length, bool withErrorText = false) const;
    // Pushes what was written out to a file device; nothing without a device.
    void FlushDevice() const;
    // One answer byte; 0 without a device or when the board gives none.
    UBYTE ReadByte() const;

    cUSBManager* mUSBManager;

private:
    UBYTE mKicked = 0;
    UBYTE mOffline = 0;
    bool mRegistered = false;
};
