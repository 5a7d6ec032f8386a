#pragma once

#include "QZTCommon/ChannelStripKey.h"
#include "QZTCommon/Surface/LCDBacklightColours.h"
#include "Surface/Core/SurfaceStripTypes.h"

#include <string>

class cBankSwitcher;
class cChannelStripControl;
class cDisplayADriver;
class cSwitchLEDUSBDriver;

// Ties one position of a fader bank to the strip shown there: the user's
// actions go to the strip, and what the strip wants shown goes to the bank's
// per-position parameters, the strip display and the strip's LEDs.
class cChannelListener
{
public:
    // A value shown while a control moves stays this many ticks.
    static constexpr UBYTE TEXT_TIMEOUT_TICKS = 25;
    static constexpr int GAIN_TEXT_SIZE = 7;

    enum eLCDRect
    {
        LCD_TOP = 0,
        LCD_MAIN = 1,
        LCD_ROTARY_LABEL = 2,
        LCD_BOTTOM = 3
    };
    enum eLCDIcon
    {
        ICON_STEREO = 0,
        ICON_SAFE = 2,
        ICON_ON = 3,
        ICON_PRE = 4
    };

    cChannelListener(cBankSwitcher* bank, UBYTE position, UBYTE surfaceStrip, cDisplayADriver* display,
                     UBYTE displayNumber, cSwitchLEDUSBDriver* switchLEDDriver);
    virtual ~cChannelListener();

    cChannelListener(const cChannelListener&) = delete;
    cChannelListener& operator=(const cChannelListener&) = delete;

    void Connect(cChannelStripControl* strip);
    void ChannelConnected(cChannelStripControl* strip);
    void ChannelDisconnected(cChannelStripControl* strip);
    void Disconnect();
    cChannelStripControl* GetStrip() const { return mStrip; }

    void SurfaceFader(UWORD gain);
    void SurfaceFaderRaw(UWORD position);
    void SurfaceMute(bool on);
    void SurfaceGainRotary(UWORD value);
    void SurfacePanRotary(UWORD value);
    void SurfaceCustomRotaryValue(eCustomRotaryId id, UWORD value);
    void SurfaceSORRotary(UWORD value);
    void SurfacePAFL(bool on);
    void SurfaceMix(bool on);
    void SurfaceSceneSafe(bool on);
    void SurfaceTalkback(bool on);
    void ToggleOn();
    void TogglePre();

    void SetFader(UWORD gain);
    void SetFaderRaw(UWORD position);
    void SetMute(bool on);
    void SetPAFL(bool on);
    void SetMix(bool on);
    void SetMixLED(bool on);
    void SetMeter(SWORD a, SWORD b);
    void SetGateActive(bool on);
    void SetGRMeter(SWORD reduction);
    void SetGainRotaryRange(UWORD lower, UWORD upper);
    void SetGainRotary(UWORD value);
    void SetPanRotaryRange(UWORD lower, UWORD upper);
    void SetPanRotary(UWORD value);
    void SetCustomRotaryValue(eCustomRotaryId id, UWORD value);
    void SetCustomRotaryRange(eCustomRotaryId id, UWORD lower, UWORD upper, bool levelType);
    void SetSORRotary(UWORD value);
    void SetOnIcon(bool on);
    void SetMixAssignMode(eChannelStripShiftMode mode);
    void SetPreIcon(bool on);
    void SetPrePostMode(eChannelStripShiftMode mode);
    void SetInDCAGroup(bool on);
    void SetMutedByDCA(bool on);
    void SetSafeIcon(bool on);
    void SetColour(eLCDBacklightColours colour);
    void SetRotaryColour(eRGBLEDColours colour);
    void SetRotaryType(eChannelRotaryType type);
    void SetPeaking(bool on);
    void SetLowerDisplay(eLowerDisplayType kind, UBYTE value);
    void SetStereo(bool on);
    void SetRotaryFunctionName(const char* text);
    void SetBottomText(const char* text);
    void SetMixChannelIcon(eChannelStripType type);
    void SetTop1Text(const char* text);
    void SetText(const char* text);
    // The restore text is not copied: the caller keeps it alive.
    void SetTextWithTimeout(const char* text, const char* restore);

    void WriteText(const char* text) { SetText(text); }
    void WriteGainText(UWORD gain);
    void WriteGainTextWithTimeout(UWORD gain, const char* restore);
    // False, with a trace, for a buffer too small for the text.
    static bool GainToString(UWORD gain, char* buffer, size_t size);

    void UpdateText();
    void ActionTick();
    void HideAll();

    UWORD GetGainRotaryLower() const { return mGainRotaryLower; }
    UWORD GetGainRotaryUpper() const { return mGainRotaryUpper; }
    UWORD GetGainRotaryValue() const { return mGainRotaryValue; }
    UWORD GetPanRotaryLower() const { return mPanRotaryLower; }
    UWORD GetPanRotaryUpper() const { return mPanRotaryUpper; }
    UWORD GetPanRotaryValue() const { return mPanRotaryValue; }
    UWORD GetSORRotaryValue() const { return mSORRotaryValue; }
    UWORD GetCustomRotaryValue(eCustomRotaryId id) const;
    UWORD GetCustomRotaryRangeLower(eCustomRotaryId id) const;
    UWORD GetCustomRotaryRangeUpper(eCustomRotaryId id) const;
    bool GetCustomRotaryRangeLevelType(eCustomRotaryId id) const;
    bool GetPreIconShowing() const { return mPreIcon; }
    eChannelStripShiftMode GetPrePostMode() const { return mPrePostMode; }
    bool GetMixAssignIconShowing() const { return mOnIcon; }
    eChannelStripShiftMode GetMixAssignMode() const { return mMixAssignMode; }
    bool GetInDCAGroup() const { return mInDCAGroup; }
    bool GetSafe() const { return mSafeIcon; }
    const std::string& GetDisplayText() const { return mDisplayText; }
    const std::string& GetTop1Text() const { return mTop1Text; }
    eLCDBacklightColours GetColour() const { return mColour; }
    eRGBLEDColours GetRotaryColour() const { return mRotaryColour; }
    bool GetPeaking() const { return mPeaking; }
    eLowerDisplayType GetLowerDisplayType() const { return mLowerDisplayType; }
    bool IsMCAActive() const;
    UWORD GetCurrentFaderValue() const;
    UBYTE GetPosition() const { return mPosition; }

private:
    static bool IsCustomRotaryId(eCustomRotaryId id);
    void WriteDisplay(eLCDRect area, const char* text);
    void LeaveStrip();

    cBankSwitcher* mBank;
    UBYTE mPosition;
    UBYTE mSurfaceStrip;
    cDisplayADriver* mDisplay;
    UBYTE mDisplayNumber;
    cSwitchLEDUSBDriver* mSwitchLEDDriver;
    cChannelStripControl* mStrip = nullptr;
    UBYTE mTextTimeout = 0;
    UWORD mGainRotaryLower = 0;
    UWORD mGainRotaryUpper = 0xFFFF;
    UWORD mGainRotaryValue = 0;
    UWORD mPanRotaryLower = 0;
    UWORD mPanRotaryUpper = 0xFFFF;
    UWORD mPanRotaryValue = 0;
    UWORD mCustomRotaryValues[NUMBER_OF_CUSTOM_ROTARIES] = {};
    UWORD mCustomRotaryLower[NUMBER_OF_CUSTOM_ROTARIES] = {};
    UWORD mCustomRotaryUpper[NUMBER_OF_CUSTOM_ROTARIES] = {};
    bool mCustomRotaryLevelType[NUMBER_OF_CUSTOM_ROTARIES] = {};
    UWORD mSORRotaryValue = 0;
    const char* mRestoreText = nullptr;
    bool mPreIcon = false;
    eChannelStripShiftMode mPrePostMode = SHIFT_MODE_HIDDEN;
    bool mOnIcon = false;
    eChannelStripShiftMode mMixAssignMode = SHIFT_MODE_HIDDEN;
    bool mInDCAGroup = false;
    bool mSafeIcon = false;
    std::string mDisplayText;
    std::string mTop1Text;
    bool mPeaking = false;
    eLowerDisplayType mLowerDisplayType = LOWER_DISPLAY_OFF;
    eLCDBacklightColours mColour = LCD_BACKLIGHT_NO_COLOUR;
    eRGBLEDColours mRotaryColour = RGB_LED_OFF;
};
