#pragma once

#include "QZTCommon/Surface/SurfaceHardwareDiscoveryBase.h"
#include "Surface/Core/USBMotorFaderTransactionBuffer.h"
#include "TVNet/Core/NetObject.h"

#include <QMutex>

#include <string>
#include <vector>

class cSurfaceHardwareDiscovery;
class cDisplayADriver;
class cLEDBrightnessUSBDriver;
class cSwitchLEDUSBDriver;
class cMotorFaderUSBDriver;

// The surface's hardware diagnostic mode.
//
// The hardware drivers register every control they create while they are
// built; the record is what the switch, LED and rotary tests run through.
// Not finished: the diagnostic mode itself (test images, mode changes) comes
// later; until then the mode is always 0 (none).
class cDiagnosticModeManager : public cNetObject
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 1;

    cDiagnosticModeManager(const char* name, const cSurfaceHardwareDiscovery& hardwareDiscovery);
    ~cDiagnosticModeManager() override;

    enum eRegistrationKind
    {
        LED,
        RGB_LED,
        SWITCH_LED,
        SWITCH_RGB_LED,
        SWITCH_NO_LED,
        METER_LEDS,
        GR_METER,
        CHANNEL_PEAK_LEDS
    };
    struct sRegistration
    {
        eRegistrationKind mKind;
        int mSwitchByte;
        int mSwitchMask;
        int mPosition;
        int mMaskOrNibble;
        int mRotaryId;
        std::string mLabel;
    };

    int GetMode() const { return 0; }
    void SetSwitchLEDUSBDriver(cSwitchLEDUSBDriver* driver) { mSwitchLEDDriver = driver; }
    cSwitchLEDUSBDriver* GetSwitchLEDUSBDriver() const { return mSwitchLEDDriver; }
    void RegisterLED(UWORD position, UBYTE mask, int rotaryId);
    void RegisterRGBLED(UWORD position, bool highNibble, int rotaryId);
    void RegisterSwitchLED(UBYTE switchByte, UBYTE mask, UWORD ledPosition, UBYTE ledMask);
    void RegisterSwitchRGBLED(UBYTE switchByte, UBYTE mask, UWORD ledPosition, bool highNibble);
    void RegisterSwitchNoLED(const std::string& label, UBYTE switchByte, UBYTE mask);
    void RegisterMeterLEDs(UBYTE meter);
    void RegisterChannelPeakLEDs();
    const std::vector<sRegistration>& GetRegistrations() const { return mRegistrations; }

    void AddDisplayDriver(cDisplayADriver* driver) { mDisplayDrivers.push_back(driver); }
    void SetLEDBrightnessDriver(cLEDBrightnessUSBDriver* driver) { mLEDBrightnessDriver = driver; }
    const std::vector<cDisplayADriver*>& GetDisplayDrivers() const { return mDisplayDrivers; }
    void RegisterGRMeter(UBYTE meter);
    const std::vector<UBYTE>& GetGRMeters() const { return mGRMeters; }
    cLEDBrightnessUSBDriver* GetLEDBrightnessDriver() const { return mLEDBrightnessDriver; }

private:
    static constexpr int LAST_SWITCH_BYTE = 51;
    static constexpr int LAST_LED_POSITION = 252;

    void Record(eRegistrationKind kind, int switchByte, int switchMask, int position, int maskOrNibble, int rotaryId,
                const std::string& label = std::string());

    std::vector<sRegistration> mRegistrations;
    cSwitchLEDUSBDriver* mSwitchLEDDriver = nullptr;
    std::vector<cDisplayADriver*> mDisplayDrivers;
    std::vector<UBYTE> mGRMeters;
    cLEDBrightnessUSBDriver* mLEDBrightnessDriver = nullptr;

    // Motor faders: each bank's driver, and the fader data its transfers carry in a diagnostic mode.
public:
    static constexpr int NUMBER_OF_FADER_BANKS = 3;
    void SetMotorFaderUSBDriver(cMotorFaderUSBDriver* driver, eBank bank);
    cMotorFaderUSBDriver* GetMotorFaderUSBDriver(eBank bank) const;
    // Leaves the buffer as it is for a bank outside the surface's three.
    void GetMotorFaderData(sUSBMotorFaderTransactionBuffer& buffer, eBank bank);

private:
    static bool IsFaderBank(eBank bank) { return bank >= BANK_LEFT && bank < NUMBER_OF_FADER_BANKS; }

    cMotorFaderUSBDriver* mMotorFaderDrivers[NUMBER_OF_FADER_BANKS] = {};
    sUSBMotorFaderTransactionBuffer mMotorFaderData[NUMBER_OF_FADER_BANKS];
    QMutex mMotorFaderDataLock;
};
