#pragma once

#include "TVNet/Core/NetObject.h"

#include <QMutex>
#include <array>
#include <atomic>
#include <map>
#include <string>
#include <vector>

class cSurfaceHardwareDiscovery;
class cDisplayADriver;
class cLEDBrightnessUSBDriver;
class cSwitchLEDUSBDriver;

// The surface's register of hardware test points. While the surface's drivers
// are built they register every LED, key, RGB LED and meter bar here, and the
// two test LED images collect what a hardware test would light. This editor
// never enters a test mode: the mode stays off, and the mode parameters are
// only passed on.
class cDiagnosticModeManager : public cNetObject
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 3;
    static constexpr UWORD P_TEST_MODE_1 = 0x1000;
    static constexpr UWORD P_TEST_MODE_2 = 0x1001;
    static constexpr UWORD P_SWITCHES_WITHOUT_LED = 0x1002;
    static constexpr int LED_IMAGE_SIZE = 253;
    static constexpr int LAST_SWITCH_BYTE = 51;
    static constexpr int LAST_LED_POSITION = 252;

    enum eDiagnosticMode
    {
        DIAGNOSTIC_MODE_OFF = 0,
        DIAGNOSTIC_MODE_TEST_1 = 1,
        DIAGNOSTIC_MODE_TEST_2 = 2
    };
    enum eTestImage
    {
        FIRST_TEST_IMAGE = 0,
        SECOND_TEST_IMAGE = 1
    };

    struct sSwitchLED
    {
        UBYTE mSwitchByte;
        UBYTE mMask;
        UWORD mLED;
        UBYTE mValue;
    };
    struct sSwitchRGBLED
    {
        UBYTE mSwitchByte;
        UBYTE mMask;
        UWORD mLED;
        bool mHighNibble;
    };
    struct sSwitchNoLED
    {
        std::string mText;
        UBYTE mSwitchByte;
        UBYTE mMask;
    };
    struct sRGBLED
    {
        UWORD mLED;
        bool mHighNibble;
    };
    struct sRotaryLED
    {
        UWORD mLED;
        UBYTE mValue;
    };

    cDiagnosticModeManager(const char* name, const cSurfaceHardwareDiscovery& hardwareDiscovery);
    ~cDiagnosticModeManager() override;

    void EntrypointMessage(cTVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod) override;

    eDiagnosticMode GetMode() const { return mMode.load(); }

    void SetSwitchLEDUSBDriver(cSwitchLEDUSBDriver* driver) { mSwitchLEDDriver = driver; }
    cSwitchLEDUSBDriver* GetSwitchLEDUSBDriver() const { return mSwitchLEDDriver; }
    void SetLEDBrightnessDriver(cLEDBrightnessUSBDriver* driver) { mLEDBrightnessDriver = driver; }
    cLEDBrightnessUSBDriver* GetLEDBrightnessDriver() const { return mLEDBrightnessDriver; }
    void AddDisplayDriver(cDisplayADriver* driver) { mDisplayDrivers.push_back(driver); }
    const std::vector<cDisplayADriver*>& GetDisplayDrivers() const { return mDisplayDrivers; }

    // Registrations from the drivers. Arguments outside the surface's switch
    // and LED images are dropped without a trace.
    void RegisterLED(UWORD led, UBYTE value, int rotary = -1);
    void RegisterRGBLED(UWORD led, bool highNibble, int rotary = -1);
    void RegisterSwitchLED(UBYTE switchByte, UBYTE mask, UWORD led, UBYTE value);
    void RegisterSwitchRGBLED(UBYTE switchByte, UBYTE mask, UWORD led, bool highNibble);
    void RegisterSwitchNoLED(const std::string& text, UBYTE switchByte, UBYTE mask);
    void RegisterMeterLEDs(UBYTE strip);
    void RegisterGRMeter(UBYTE strip);
    void RegisterChannelPeakLEDs();

    UBYTE GetNumberOfStripsForBank(int bank) const;
    UBYTE GetTotalNumberOfStrips() const { return mTotalNumberOfStrips; }
    // The image as the hardware would take it: active low, 0xFF is all off.
    std::array<UBYTE, LED_IMAGE_SIZE> GetTestImage(eTestImage image) const;
    std::vector<sSwitchLED> GetSwitchLEDs() const;
    std::vector<sSwitchRGBLED> GetSwitchRGBLEDs() const;
    std::vector<sSwitchNoLED> GetSwitchesWithoutLED() const;
    std::vector<sRGBLED> GetRGBLEDs() const;
    std::map<int, sRotaryLED> GetRotaryLEDs() const;
    std::map<int, sRGBLED> GetRotaryRGBLEDs() const;
    const std::vector<UBYTE>& GetGRMeters() const { return mGRMeters; }

private:
    static bool IsLED(UWORD led) { return led <= LAST_LED_POSITION; }
    static bool IsSwitchByte(UBYTE switchByte) { return switchByte <= LAST_SWITCH_BYTE; }
    void SendModeParameter(UWORD connectionId, UWORD handle, UWORD method, eDiagnosticMode activeMode);
    void SendSwitchesWithoutLED(UWORD connectionId, UWORD handle, UWORD method);

    std::atomic<eDiagnosticMode> mMode{DIAGNOSTIC_MODE_OFF};
    cSwitchLEDUSBDriver* mSwitchLEDDriver = nullptr;
    cLEDBrightnessUSBDriver* mLEDBrightnessDriver = nullptr;
    std::vector<cDisplayADriver*> mDisplayDrivers;
    UBYTE mStripsPerBank[3] = {};
    UBYTE mTotalNumberOfStrips = 0;

    mutable QMutex mRegistrationMutex;
    UBYTE mTestImages[2][LED_IMAGE_SIZE];
    std::vector<sSwitchLED> mSwitchLEDs;
    std::vector<sSwitchRGBLED> mSwitchRGBLEDs;
    std::vector<sSwitchNoLED> mSwitchesWithoutLED;
    std::vector<sRGBLED> mRGBLEDs;
    std::map<int, sRotaryLED> mRotaryLEDs;
    std::map<int, sRGBLED> mRotaryRGBLEDs;
    std::vector<UBYTE> mGRMeters;
    // The keys without an LED a running test still waits for; no test runs here.
    std::vector<std::string> mSwitchesWithoutLEDToTest;
};
