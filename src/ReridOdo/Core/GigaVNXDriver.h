#pragma once

#include "ReridOdo/Core/USBDriverBase.h"

#include <QByteArray>

// The rack's gigabit audio-network port.
//
// Not finished: it registers with its board and keeps its MAC address and
// status object name; the port and its status object come with the expander
// links.
class cGigaVNXDriver : public cUSBDriverBase
{
public:
    explicit cGigaVNXDriver(cUSBManager* usbManager, UBYTE driverNumber, unsigned long long macAddress,
                            const char* statusName);

    UBYTE GetDriverNumber() const { return mDriverNumber; }
    unsigned long long GetMacAddress() const { return mMacAddress; }
    const QByteArray& GetStatusName() const { return mStatusName; }

private:
    UBYTE mDriverNumber;
    unsigned long long mMacAddress;
    QByteArray mStatusName;
};
