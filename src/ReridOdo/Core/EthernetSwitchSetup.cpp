#include "ReridOdo/Core/EthernetSwitchSetup.h"

#include "ReridOdo/Core/USBManager.h"
#include "TVNet/Core/Trace.h"

#include <QIODevice>
#include <QMutexLocker>

namespace
{
constexpr int SMI_FRAME_LENGTH = 8;
constexpr char SMI_COMMAND = 0x11;
constexpr int ANSWER_LENGTH = 2;
constexpr UWORD PHY_DATA_COMMAND = 0x9799;
constexpr UWORD PHY_COMMAND_COMMAND = 0x9798;
// Register 1 of the switch's device 16 + port: written, then read back.
constexpr UWORD PORT_REGISTER_BASE = 0x200;
constexpr UWORD PORT_REGISTER_STEP = 32;
constexpr UWORD PORT_WRITE_COMMAND = 0x9401;
constexpr UWORD PORT_READ_COMMAND = 0x9801;
constexpr UWORD PORT_ENABLED = 3;
constexpr UWORD PORT_DISABLED = 0x10;
} // namespace

cEthernetSwitchSetup::cEthernetSwitchSetup(cUSBManager* usbManager, UBYTE smiDeviceAddress)
    : cUSBDriverBase(usbManager), mSMIDeviceAddress(smiDeviceAddress)
{
    // The same register of device 22.
    ReadWriteGSwitchSMI(0xC033, 0x96C1);
    ReadWriteGSwitchSMI(0, 0x9AC1);
    FlushAndReadAnswer();
    AddDriver(USB_PRIORITY, 0);
}

void cEthernetSwitchSetup::ReadWriteGSwitchSMI(UWORD data, UWORD command)
{
    const char frame[SMI_FRAME_LENGTH] = {0x00,
                                          SMI_FRAME_LENGTH,
                                          SMI_COMMAND,
                                          char(mSMIDeviceAddress),
                                          char(data >> 8),
                                          char(data & 0xFF),
                                          char(command >> 8),
                                          char(command & 0xFF)};
    WriteFrame(frame, SMI_FRAME_LENGTH);
    FlushDevice();
}

void cEthernetSwitchSetup::ReadWriteGSwitchSMIPhy(UWORD data, UWORD command)
{
    ReadWriteGSwitchSMI(data, PHY_DATA_COMMAND);
    ReadWriteGSwitchSMI(command, PHY_COMMAND_COMMAND);
}

void cEthernetSwitchSetup::SetPortEnabledState(UBYTE slot, bool enabled)
{
    if (slot >= NUMBER_OF_SLOTS)
    {
        TRACE_ERROR("I/O slot %d has no switch port", slot);
        return;
    }
    QMutexLocker lock(&mMutex);
    mPortEnabled[slot] = enabled ? 1 : 0;
    mPortChanged[slot] = 1;
}

UBYTE cEthernetSwitchSetup::GetSwitchPortNumber(UBYTE slot) const
{
    if (slot >= NUMBER_OF_SLOTS)
    {
        return NO_SWITCH_PORT;
    }
    static constexpr UBYTE THREE_SLOTS[NUMBER_OF_SLOTS] = {2, 3, 4};
    static constexpr UBYTE ONE_SLOT_AT_4[NUMBER_OF_SLOTS] = {4, NO_SWITCH_PORT, NO_SWITCH_PORT};
    static constexpr UBYTE TWO_SLOTS[NUMBER_OF_SLOTS] = {3, 4, NO_SWITCH_PORT};
    static constexpr UBYTE ONE_SLOT_AT_3[NUMBER_OF_SLOTS] = {3, NO_SWITCH_PORT, NO_SWITCH_PORT};
    switch (mRackUnitType)
    {
    case 1:
    case 2:
    case 3:
    case 7:
        return THREE_SLOTS[slot];
    case 4:
    case 5:
    case 6:
        return ONE_SLOT_AT_4[slot];
    case 9:
    case 10:
    case 11:
        return TWO_SLOTS[slot];
    case 12:
    case 13:
    case 14:
        return ONE_SLOT_AT_3[slot];
    default:
        return NO_SWITCH_PORT;
    }
}

void cEthernetSwitchSetup::FlushAndReadAnswer()
{
    FlushDevice();
    QIODevice* device = mUSBManager ? mUSBManager->GetDevice() : nullptr;
    if (!device)
    {
        return;
    }
    char answer[ANSWER_LENGTH];
    device->read(answer, ANSWER_LENGTH);
}

bool cEthernetSwitchSetup::USBSetup()
{
    for (UBYTE slot = 0; slot < NUMBER_OF_SLOTS; ++slot)
    {
        QMutexLocker lock(&mMutex);
        if (!mPortChanged[slot])
        {
            continue;
        }
        mPortChanged[slot] = 0;
        const UBYTE port = GetSwitchPortNumber(slot);
        if (port == NO_SWITCH_PORT)
        {
            continue;
        }
        const UWORD portRegister = UWORD(PORT_REGISTER_BASE + PORT_REGISTER_STEP * port);
        ReadWriteGSwitchSMI(mPortEnabled[slot] ? PORT_ENABLED : PORT_DISABLED, portRegister | PORT_WRITE_COMMAND);
        ReadWriteGSwitchSMI(0, portRegister | PORT_READ_COMMAND);
        FlushAndReadAnswer();
    }
    return false;
}
