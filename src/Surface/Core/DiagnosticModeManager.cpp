#include "Surface/Core/DiagnosticModeManager.h"

cDiagnosticModeManager::cDiagnosticModeManager(const char* name, const cSurfaceHardwareDiscovery&)
    : cNetObject(name, NUMBER_OF_PARAMETERS)
{
}

cDiagnosticModeManager::~cDiagnosticModeManager()
{
    Unregister();
}

void cDiagnosticModeManager::Record(eRegistrationKind kind, int switchByte, int switchMask, int position,
                                    int maskOrNibble, int rotaryId, const std::string& label)
{
    mRegistrations.push_back({kind, switchByte, switchMask, position, maskOrNibble, rotaryId, label});
}

void cDiagnosticModeManager::RegisterLED(UWORD position, UBYTE mask, int rotaryId)
{
    Record(LED, -1, 0, position, mask, rotaryId);
}

void cDiagnosticModeManager::RegisterRGBLED(UWORD position, bool highNibble, int rotaryId)
{
    Record(RGB_LED, -1, 0, position, highNibble ? 1 : 0, rotaryId);
}

void cDiagnosticModeManager::RegisterSwitchLED(UBYTE switchByte, UBYTE mask, UWORD ledPosition, UBYTE ledMask)
{
    if (switchByte > LAST_SWITCH_BYTE || ledPosition > LAST_LED_POSITION)
    {
        return;
    }
    Record(SWITCH_LED, switchByte, mask, ledPosition, ledMask, -1);
}

void cDiagnosticModeManager::RegisterSwitchRGBLED(UBYTE switchByte, UBYTE mask, UWORD ledPosition, bool highNibble)
{
    Record(SWITCH_RGB_LED, switchByte, mask, ledPosition, highNibble ? 1 : 0, -1);
}

void cDiagnosticModeManager::RegisterSwitchNoLED(const std::string& label, UBYTE switchByte, UBYTE mask)
{
    Record(SWITCH_NO_LED, switchByte, mask, -1, 0, -1, label);
}

void cDiagnosticModeManager::RegisterMeterLEDs(UBYTE meter)
{
    Record(METER_LEDS, -1, 0, meter, 0, -1);
}

void cDiagnosticModeManager::RegisterGRMeter(UBYTE meter)
{
    mGRMeters.push_back(meter);
    Record(GR_METER, -1, 0, meter, 0, -1);
}

void cDiagnosticModeManager::RegisterChannelPeakLEDs()
{
    Record(CHANNEL_PEAK_LEDS, -1, 0, -1, 0, -1);
}

void cDiagnosticModeManager::SetMotorFaderUSBDriver(cMotorFaderUSBDriver* driver, eBank bank)
{
    if (IsFaderBank(bank))
    {
        mMotorFaderDrivers[bank] = driver;
    }
}

cMotorFaderUSBDriver* cDiagnosticModeManager::GetMotorFaderUSBDriver(eBank bank) const
{
    return IsFaderBank(bank) ? mMotorFaderDrivers[bank] : nullptr;
}

void cDiagnosticModeManager::GetMotorFaderData(sUSBMotorFaderTransactionBuffer& buffer, eBank bank)
{
    if (!IsFaderBank(bank))
    {
        return;
    }
    QMutexLocker lock(&mMotorFaderDataLock);
    buffer = mMotorFaderData[bank];
}
