#pragma once

#include "QZTCommon/Surface/LCDBacklightColours.h"
#include "QZTCommon/Surface/SurfaceHardwareDiscoveryBase.h"
#include "ReridOdo/Core/USBDriverBase.h"
#include "Surface/Core/SurfaceStripTypes.h"
#include "TVNet/Core/TVNetTypes.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class cSurfaceHardwareDiscovery;
class cSurfaceLEDDriver;
class cSurfaceRGBLEDDriver;
class cSurfaceMeterDisplayDriver;
class cSwitchDriver;
class cRadioSwitchManager;
class cRotaryFnRadioSwitchMgr;
class cSurfaceUserIdentification;
class cUSBManager;
class cDiagnosticModeManager;
class cChannelGRMeterDisplay;

// The surface's switches and LEDs, driven through two byte images: the LED
// image (every LED, meter bar, RGB LED and backlight) and the switch image
// (one bit a key), both active low. It builds one driver, with its network
// object, for every control of the surface model. The editor has no board:
// the images are the whole hardware interface and no transfer is made.
class cSwitchLEDUSBDriver : public cUSBDriverBase
{
public:
    static constexpr UBYTE USB_PRIORITY = 32;
    static constexpr UBYTE USB_KICK_PERIOD = 1;
    static constexpr int LED_IMAGE_SIZE = 253;
    static constexpr int SWITCH_IMAGE_SIZE = 52;
    // The most strips a surface has.
    static constexpr int NUMBER_OF_STRIPS = 36;

    struct sStripRecord
    {
        eBank mBank;
        UWORD mSwitchByte;
        UWORD mSwitchLEDByte;
        UWORD mMeterByte;
        UWORD mGRByte;
        UWORD mPeakByte;
        UBYTE mPeakMask;
        UWORD mGateByte;
        UBYTE mGateMask;
        UWORD mDCAByte;
        UBYTE mDCAMask;
        UWORD mLCDByte;
        UBYTE mLCDNibble;
        UWORD mRGBByte;
        UBYTE mRGBNibble;
    };

    // IMAGES_ONLY keeps the images, their writers and the strips' gain-reduction
    // meters but creates no key, LED or meter bar objects, for tests that play
    // the surface's controls themselves.
    enum eControls
    {
        ALL_CONTROLS,
        IMAGES_ONLY
    };

    cSwitchLEDUSBDriver(const cSurfaceHardwareDiscovery& hardwareDiscovery, cUSBManager* usbManager, bool lumo,
                        cDiagnosticModeManager* diagnosticModeManager, eControls controls = ALL_CONTROLS);
    ~cSwitchLEDUSBDriver() override;

    cSwitchLEDUSBDriver(const cSwitchLEDUSBDriver&) = delete;
    cSwitchLEDUSBDriver& operator=(const cSwitchLEDUSBDriver&) = delete;

    bool IsCompact() const { return mLumo; }
    bool GetIsLumo() const { return mLumo; }
    void SetSurfaceLock(bool locked) { mSurfaceLock = locked; }
    bool GetSurfaceLock() const { return mSurfaceLock; }
    cDiagnosticModeManager* GetDiagnosticModeManager() const { return mDiagnosticModeManager; }
    // Its one setup pass after it is registered; nothing is transferred.
    bool USBSetup() override;
    void USBReturn() override {}
    UBYTE GetNumberOfStrips() const { return mStrips; }

    // Writers of the driver's own LED image, and of an image of the caller's.
    void SetLedValue(UWORD position, UBYTE mask, bool on);
    static void SetLedValue(UBYTE* image, UWORD position, UBYTE mask, bool on);
    void SetRGBLEDValue(UWORD position, bool highNibble, eRGBLEDColours colour);
    static void SetRGBLEDValue(UBYTE* image, UWORD position, bool highNibble, eRGBLEDColours colour);
    void SetMeterLEDs(UBYTE meter, UBYTE level, UBYTE peak);
    void SetMeterLEDs(UBYTE meter, UBYTE level, UBYTE peak, UBYTE* image) const;
    void SetGRMeterLEDs(UBYTE strip, UBYTE level);
    void SetGRMeterLEDs(UBYTE strip, UBYTE level, UBYTE* image) const;
    void SetLCDisplayColour(UBYTE strip, eLCDBacklightColours colour);
    void SetLCDisplayColour(UBYTE strip, eLCDBacklightColours colour, UBYTE* image) const;
    void SetChannelPeakLED(UBYTE strip, bool on);
    void SetChannelPeakLED(UBYTE strip, bool on, UBYTE* image) const;

    // Pressed while the masked bit is 0; a byte beyond the image never is.
    bool GetSwitchValue(UBYTE switchByte, UBYTE mask) const;
    // First byte of a meter's bar: strips, then the main left, right and mono; -1 otherwise.
    SLONG GetMeterIndex(UBYTE meter) const;

    eLCDBacklightColours GetLCDisplayColour(UBYTE strip) const;
    bool GetChannelPeakLED(UBYTE strip) const;
    // How often the strip's peak LED has been written.
    int GetChannelPeakLEDWrites(UBYTE strip) const;
    UBYTE GetGRMeterStep(UBYTE meter) const;

    // The hardware side of the images.
    const UBYTE* GetLEDImage() const { return mLEDImage; }
    UBYTE* GetSwitchImage() { return mSwitchImage; }

    void EnableHPFControls(bool enable);
    void EnableLPFControls(bool enable);
    void EnablePreAmpControls(bool enable);
    void EnablePreAmpTrimControls(bool enable);
    void EnablePEQControls(bool enable);
    void SetTalkbackSwitchDriverLatching(bool) {}

    // Lets the encoder function keys check the user's permission.
    void SetUserIdentification(cSurfaceUserIdentification* identification);

    cSwitchDriver* FindSwitch(const std::string& name) const;
    cSurfaceLEDDriver* FindLED(const std::string& name) const;
    int GetNumberOfSoftKeys() const { return int(mSoftKeys.size()); }
    const sStripRecord* GetStripRecord(UBYTE strip) const;

    // Whether the PEQ width keys latch, as the preferences set it.
    void SetPEQWidthSwitchDriverLatching(bool latching) { mPEQWidthLatching = latching; }
    bool GetPEQWidthSwitchDriverLatching() const { return mPEQWidthLatching; }

private:
    bool IsStrip(UBYTE strip, const char* trace) const;
    void InitStripRecords(eUnitType unitType);
    void InitControls(eUnitType unitType);
    void InitDriversForChannels(eUnitType unitType);
    void InitGRMeters();
    void InitDriversForSections(eUnitType unitType);
    void InitDriversForSoftkeys();
    void CreateRadioSwitchManagers(eUnitType unitType);
    void EnableSwitch(const char* name, bool enable);

    const cSurfaceHardwareDiscovery& mHardwareDiscovery;
    cDiagnosticModeManager* mDiagnosticModeManager;
    bool mLumo;
    bool mSurfaceLock = false;
    bool mSetupPending = true;
    UBYTE mStrips = 0;
    UBYTE mLEDImage[LED_IMAGE_SIZE];
    UBYTE mSwitchImage[SWITCH_IMAGE_SIZE];
    std::vector<sStripRecord> mStripRecords;
    int mPeakLEDWrites[NUMBER_OF_STRIPS] = {};
    UBYTE mGRMeterSteps[NUMBER_OF_STRIPS] = {};

    std::vector<std::unique_ptr<cSwitchDriver>> mStripSwitches;
    std::vector<std::unique_ptr<cSurfaceLEDDriver>> mStripLEDs;
    std::vector<std::unique_ptr<cSurfaceRGBLEDDriver>> mStripRGBLEDs;
    std::vector<std::unique_ptr<cSurfaceMeterDisplayDriver>> mMeters;
    std::vector<std::unique_ptr<cChannelGRMeterDisplay>> mGRMeters;
    bool mPEQWidthLatching = false;
    std::map<std::string, std::unique_ptr<cSwitchDriver>> mSectionSwitches;
    std::map<std::string, std::unique_ptr<cSurfaceLEDDriver>> mSectionLEDs;
    std::vector<std::unique_ptr<cSurfaceRGBLEDDriver>> mSectionRGBLEDs;
    std::vector<std::unique_ptr<cSwitchDriver>> mSoftKeys;
    std::vector<std::unique_ptr<cSurfaceRGBLEDDriver>> mSoftKeyLEDs;
    std::vector<std::unique_ptr<cRadioSwitchManager>> mRadioSwitchManagers;
    cRotaryFnRadioSwitchMgr* mEncoderFunctionManager = nullptr;
};
