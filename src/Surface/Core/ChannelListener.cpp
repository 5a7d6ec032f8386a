#include "Surface/Core/ChannelListener.h"

#include "AES-Standards/Convert.h"
#include "Surface/Core/BankSwitcher.h"
#include "Surface/Core/ChannelStripControl.h"
#include "Surface/Core/DisplayADriver.h"
#include "Surface/Core/SwitchLEDUSBDriver.h"
#include "TVNet/Core/Trace.h"

#include <cmath>
#include <cstdio>
#include <iterator>

namespace
{
const char* const MIX_CHANNEL_ICONS[] = {"", "Ip", "Grp", "SGrp", "Aux", "SAux", "FX",  "StFX",
                                         "", "",   "Mtx", "SMtx", "FXR", "DCA",  "Wdg", "IEM"};
} // namespace

cChannelListener::cChannelListener(cBankSwitcher* bank, UBYTE position, UBYTE surfaceStrip, cDisplayADriver* display,
                                   UBYTE displayNumber, cSwitchLEDUSBDriver* switchLEDDriver)
    : mBank(bank), mPosition(position), mSurfaceStrip(surfaceStrip), mDisplay(display), mDisplayNumber(displayNumber),
      mSwitchLEDDriver(switchLEDDriver)
{
}

cChannelListener::~cChannelListener()
{
    LeaveStrip();
}

void cChannelListener::LeaveStrip()
{
    if (mStrip)
    {
        mStrip->ListenerDisconnected(this);
    }
}

void cChannelListener::Connect(cChannelStripControl* strip)
{
    ChannelConnected(strip);
    if (strip)
    {
        strip->ListenerConnected(this);
    }
}

void cChannelListener::ChannelConnected(cChannelStripControl* strip)
{
    LeaveStrip();
    mStrip = strip;
}

void cChannelListener::ChannelDisconnected(cChannelStripControl* strip)
{
    if (mStrip == strip)
    {
        mStrip = nullptr;
    }
}

void cChannelListener::Disconnect()
{
    LeaveStrip();
    mStrip = nullptr;
}

void cChannelListener::SurfaceFader(UWORD gain)
{
    if (mStrip)
    {
        mStrip->SurfaceFader(gain, this);
    }
}

void cChannelListener::SurfaceFaderRaw(UWORD position)
{
    if (mStrip)
    {
        mStrip->SurfaceFaderRaw(position, this);
    }
}

void cChannelListener::SurfaceMute(bool on)
{
    if (mStrip)
    {
        mStrip->SurfaceMute(on, this);
    }
}

void cChannelListener::SurfaceGainRotary(UWORD value)
{
    if (mStrip)
    {
        mStrip->SurfaceGainRotary(value, this);
    }
}

void cChannelListener::SurfacePanRotary(UWORD value)
{
    mPanRotaryValue = value;
    if (mStrip)
    {
        mStrip->SurfacePanRotary(value, this);
    }
}

void cChannelListener::SurfaceCustomRotaryValue(eCustomRotaryId id, UWORD value)
{
    if (mStrip)
    {
        mStrip->SurfaceCustomRotaryValue(id, value, this);
    }
}

void cChannelListener::SurfaceSORRotary(UWORD value)
{
    if (mStrip)
    {
        mStrip->SurfaceSORRotary(value, this);
    }
}

void cChannelListener::SurfacePAFL(bool on)
{
    if (mStrip)
    {
        mStrip->SurfacePAFL(on, this);
    }
}

void cChannelListener::SurfaceMix(bool on)
{
    if (mStrip)
    {
        mStrip->SurfaceMix(on, this);
    }
}

void cChannelListener::SurfaceSceneSafe(bool on)
{
    if (mStrip)
    {
        mStrip->SurfaceSceneSafe(on, this);
    }
}

void cChannelListener::SurfaceTalkback(bool on)
{
    if (mStrip)
    {
        mStrip->SurfaceTalkback(on, this);
    }
}

void cChannelListener::ToggleOn()
{
    if (mStrip)
    {
        mStrip->ToggleOn(this);
    }
}

void cChannelListener::TogglePre()
{
    if (mStrip)
    {
        mStrip->TogglePre();
    }
}

void cChannelListener::SetFader(UWORD gain)
{
    mBank->UpdateMainFader(mPosition, gain);
}

void cChannelListener::SetFaderRaw(UWORD position)
{
    mBank->UpdateMainFaderRaw(mPosition, position);
}

void cChannelListener::SetMute(bool on)
{
    mBank->UpdateMainMute(mPosition, on);
}

void cChannelListener::SetPAFL(bool on)
{
    mBank->UpdatePAFL(mPosition, on);
}

void cChannelListener::SetMix(bool on)
{
    mBank->UpdateMixSwitch(mPosition, on);
}

void cChannelListener::SetMixLED(bool on)
{
    mBank->UpdateMixLED(mPosition, on);
}

void cChannelListener::SetMeter(SWORD a, SWORD b)
{
    mBank->UpdateMeter(mPosition, a, b);
}

void cChannelListener::SetGateActive(bool on)
{
    mBank->UpdateGateActiveLED(mPosition, on);
}

void cChannelListener::SetGRMeter(SWORD reduction)
{
    mBank->UpdateGRMeter(mPosition, reduction);
}

void cChannelListener::SetGainRotaryRange(UWORD lower, UWORD upper)
{
    mGainRotaryLower = lower;
    mGainRotaryUpper = upper;
    mBank->UpdateGainRotaryRange(mPosition, lower, upper);
}

void cChannelListener::SetGainRotary(UWORD value)
{
    mGainRotaryValue = value;
    mBank->UpdateGainRotary(mPosition, value);
}

void cChannelListener::SetPanRotaryRange(UWORD lower, UWORD upper)
{
    mPanRotaryLower = lower;
    mPanRotaryUpper = upper;
    mBank->UpdatePanRotaryRange(mPosition, lower, upper);
}

void cChannelListener::SetPanRotary(UWORD value)
{
    mPanRotaryValue = value;
    mBank->UpdatePanRotary(mPosition, value);
}

bool cChannelListener::IsCustomRotaryId(eCustomRotaryId id)
{
    return id >= CUSTOM_ROTARY_1 && id < NUMBER_OF_CUSTOM_ROTARIES;
}

void cChannelListener::SetCustomRotaryValue(eCustomRotaryId id, UWORD value)
{
    if (IsCustomRotaryId(id))
    {
        mCustomRotaryValues[id] = value;
    }
    // The bank traces an unknown id.
    mBank->UpdateCustomRotaryValue(id, mPosition, value);
}

void cChannelListener::SetCustomRotaryRange(eCustomRotaryId id, UWORD lower, UWORD upper, bool levelType)
{
    if (IsCustomRotaryId(id))
    {
        mCustomRotaryLower[id] = lower;
        mCustomRotaryUpper[id] = upper;
        mCustomRotaryLevelType[id] = levelType;
    }
    mBank->UpdateCustomRotaryRange(id, mPosition, lower, upper, levelType);
}

void cChannelListener::SetSORRotary(UWORD value)
{
    mSORRotaryValue = value;
    mBank->UpdateSORRotary(mPosition, value);
}

void cChannelListener::SetOnIcon(bool on)
{
    mOnIcon = on;
    if (mDisplay)
    {
        mDisplay->SetIcon(mDisplayNumber, ICON_ON, on);
    }
    mBank->UpdateMixAssignIcon(mPosition, on);
}

void cChannelListener::SetMixAssignMode(eChannelStripShiftMode mode)
{
    mMixAssignMode = mode;
    mBank->UpdateMixAssignMode(mPosition, mode);
}

void cChannelListener::SetPreIcon(bool on)
{
    mPreIcon = on;
    if (mDisplay)
    {
        mDisplay->SetIcon(mDisplayNumber, ICON_PRE, on);
    }
    mBank->UpatePreIcon(mPosition, on);
}

void cChannelListener::SetPrePostMode(eChannelStripShiftMode mode)
{
    mPrePostMode = mode;
    mBank->UpdatePrePostMode(mPosition, mode);
}

void cChannelListener::SetInDCAGroup(bool on)
{
    mInDCAGroup = on;
    if (mDisplay)
    {
        mDisplay->SetDCA(mDisplayNumber, on);
    }
    mBank->UpdateDCAInGroup(mPosition, on);
}

void cChannelListener::SetMutedByDCA(bool on)
{
    mBank->UpdateDCAMute(mPosition, on);
}

void cChannelListener::SetSafeIcon(bool on)
{
    mSafeIcon = on;
    if (mDisplay)
    {
        mDisplay->SetIcon(mDisplayNumber, ICON_SAFE, on);
    }
    mBank->UpdateSafe(mPosition, on);
}

void cChannelListener::SetColour(eLCDBacklightColours colour)
{
    mColour = colour;
    if (mSwitchLEDDriver)
    {
        mSwitchLEDDriver->SetLCDisplayColour(mSurfaceStrip, colour);
    }
    mBank->UpdateColour(mPosition, colour);
}

void cChannelListener::SetRotaryColour(eRGBLEDColours colour)
{
    mRotaryColour = colour;
    mBank->UpdateRotaryColour(mPosition, colour);
}

void cChannelListener::SetRotaryType(eChannelRotaryType type)
{
    mBank->UpdateRotaryType(mPosition, type);
}

void cChannelListener::SetPeaking(bool on)
{
    // The LED is written every time, so a missed write on the panel heals.
    if (mSwitchLEDDriver)
    {
        mSwitchLEDDriver->SetChannelPeakLED(mSurfaceStrip, on);
    }
    if (mPeaking != on)
    {
        mPeaking = on;
        mBank->UpdateStripPeaking(mPosition, on);
    }
}

void cChannelListener::SetLowerDisplay(eLowerDisplayType kind, UBYTE value)
{
    if (mDisplay)
    {
        switch (kind)
        {
        case LOWER_DISPLAY_OFF:
            mDisplay->EyebrowOff(mDisplayNumber);
            break;
        case LOWER_DISPLAY_GAIN:
            mDisplay->ShowGain(mDisplayNumber, value);
            break;
        case LOWER_DISPLAY_TRIM:
            mDisplay->ShowTrim(mDisplayNumber, value);
            break;
        case LOWER_DISPLAY_PAN:
            mDisplay->ShowPan(mDisplayNumber, value);
            break;
        case LOWER_DISPLAY_LEVEL:
            mDisplay->ShowLev(mDisplayNumber, value);
            break;
        case LOWER_DISPLAY_GENERIC:
            mDisplay->ShowGeneric(mDisplayNumber, value);
            break;
        case LOWER_DISPLAY_AMM:
            mDisplay->ShowAMM(mDisplayNumber, value);
            break;
        case LOWER_DISPLAY_STEREO_WIDTH:
            mDisplay->ShowStereoWidth(mDisplayNumber, value);
            break;
        default:
            TRACE_ERROR("Unknown LowerDisplayType");
            break;
        }
    }
    mLowerDisplayType = kind;
    mBank->UpdateLowerDisplayType(mPosition, kind);
}

void cChannelListener::SetStereo(bool on)
{
    if (mDisplay)
    {
        mDisplay->SetIcon(mDisplayNumber, ICON_STEREO, on);
    }
}

void cChannelListener::WriteDisplay(eLCDRect area, const char* text)
{
    if (mDisplay)
    {
        mDisplay->SetText(mDisplayNumber, area, text ? text : "", 0, 0);
    }
}

void cChannelListener::SetRotaryFunctionName(const char* text)
{
    WriteDisplay(LCD_ROTARY_LABEL, text);
}

void cChannelListener::SetBottomText(const char* text)
{
    WriteDisplay(LCD_BOTTOM, text);
}

void cChannelListener::SetMixChannelIcon(eChannelStripType type)
{
    WriteDisplay(LCD_BOTTOM, type < std::size(MIX_CHANNEL_ICONS) ? MIX_CHANNEL_ICONS[type] : "");
}

void cChannelListener::SetTop1Text(const char* text)
{
    mTop1Text = text ? text : "";
    WriteDisplay(LCD_TOP, mTop1Text.c_str());
    mBank->UpdateStripTop1Text(mPosition, mTop1Text.c_str());
}

void cChannelListener::SetText(const char* text)
{
    mDisplayText = text ? text : "";
    mBank->UpdateStripText(mPosition, mDisplayText.c_str());
    mRestoreText = nullptr;
    mTextTimeout = 0;
    WriteDisplay(LCD_MAIN, mDisplayText.c_str());
}

void cChannelListener::SetTextWithTimeout(const char* text, const char* restore)
{
    mDisplayText = text ? text : "";
    mBank->UpdateStripText(mPosition, mDisplayText.c_str());
    mRestoreText = restore;
    mTextTimeout = TEXT_TIMEOUT_TICKS;
    WriteDisplay(LCD_MAIN, mDisplayText.c_str());
}

bool cChannelListener::GainToString(UWORD gain, char* buffer, size_t size)
{
    if (size <= 5)
    {
        TRACE_ERROR("OutputSize too small");
        return false;
    }
    if (gain == 0)
    {
        std::snprintf(buffer, size, "-Inf ");
        return true;
    }
    const double dB = double(UWORDToGain(gain)) / 256.0;
    std::snprintf(buffer, size, "%5.1f", std::trunc(dB * 10.0) / 10.0);
    return true;
}

void cChannelListener::WriteGainText(UWORD gain)
{
    char text[GAIN_TEXT_SIZE];
    if (GainToString(gain, text, sizeof(text)))
    {
        SetText(text);
    }
}

void cChannelListener::WriteGainTextWithTimeout(UWORD gain, const char* restore)
{
    char text[GAIN_TEXT_SIZE];
    if (GainToString(gain, text, sizeof(text)))
    {
        SetTextWithTimeout(text, restore);
    }
}

void cChannelListener::UpdateText()
{
    if (mRestoreText)
    {
        // SetText clears the restore text, so show a copy.
        const std::string restore = mRestoreText;
        SetText(restore.c_str());
    }
    else if (mStrip)
    {
        SetText(mStrip->GetCurrentTextDisplay());
    }
}

void cChannelListener::ActionTick()
{
    if (mTextTimeout == 0)
    {
        return;
    }
    if (--mTextTimeout == 0)
    {
        UpdateText();
    }
}

void cChannelListener::HideAll()
{
    SetFader(0);
    SetMix(false);
    SetMute(false);
    SetPAFL(false);
    SetMeter(cChannelStripControl::METER_FLOOR, 1);
    SetText("");
    if (mDisplay)
    {
        mDisplay->SetDCA(mDisplayNumber, false);
    }
}

UWORD cChannelListener::GetCustomRotaryValue(eCustomRotaryId id) const
{
    if (!IsCustomRotaryId(id))
    {
        TRACE_ERROR("Unknown Custom Rotary ID: %d", int(id));
        return 0;
    }
    return mCustomRotaryValues[id];
}

UWORD cChannelListener::GetCustomRotaryRangeLower(eCustomRotaryId id) const
{
    if (!IsCustomRotaryId(id))
    {
        TRACE_ERROR("Unknown Custom Rotary ID: %d", int(id));
        return 0;
    }
    return mCustomRotaryLower[id];
}

UWORD cChannelListener::GetCustomRotaryRangeUpper(eCustomRotaryId id) const
{
    if (!IsCustomRotaryId(id))
    {
        TRACE_ERROR("Unknown Custom Rotary ID: %d", int(id));
        return 0;
    }
    return mCustomRotaryUpper[id];
}

bool cChannelListener::GetCustomRotaryRangeLevelType(eCustomRotaryId id) const
{
    if (!IsCustomRotaryId(id))
    {
        TRACE_ERROR("Unknown Custom Rotary ID: %d", int(id));
        return false;
    }
    return mCustomRotaryLevelType[id];
}

bool cChannelListener::IsMCAActive() const
{
    return mStrip && mStrip->IsMCAActive();
}

UWORD cChannelListener::GetCurrentFaderValue() const
{
    if (IsMCAActive())
    {
        return mStrip->GetMCAFaderValue();
    }
    return mBank->GetCurrentFaderValue(mPosition);
}
