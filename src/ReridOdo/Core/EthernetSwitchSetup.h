#pragma once

#include "ReridOdo/Core/USBDriverBase.h"

#include <QRecursiveMutex>

// Configures the rack's on-board Ethernet switch through its management
// interface and enables or disables the switch ports behind the I/O slots.
// Only a rack with an open board device builds it.
class cEthernetSwitchSetup : public cUSBDriverBase
{
public:
    static constexpr UBYTE USB_PRIORITY = 21;
    static constexpr int NUMBER_OF_SLOTS = 3;
    static constexpr UBYTE NO_SWITCH_PORT = 255;

    cEthernetSwitchSetup(cUSBManager* usbManager, UBYTE smiDeviceAddress);

    // Selects the port map; the rack root gives it before the first port update.
    void SetRackUnitType(ULONG unitType) { mRackUnitType = unitType; }
    void SetPortEnabledState(UBYTE slot, bool enabled);
    UBYTE GetSwitchPortNumber(UBYTE slot) const;

    void ReadWriteGSwitchSMI(UWORD data, UWORD command);
    void ReadWriteGSwitchSMIPhy(UWORD data, UWORD command);

    bool USBSetup() override;

private:
    void FlushAndReadAnswer();

    UBYTE mSMIDeviceAddress;
    ULONG mRackUnitType = 0;
    QRecursiveMutex mMutex;
    UBYTE mPortEnabled[NUMBER_OF_SLOTS] = {};
    UBYTE mPortChanged[NUMBER_OF_SLOTS] = {};
};
