#include "Surface/Core/SwitchLEDUSBDriver.h"

#include "Surface/Core/ChannelGRMeterDisplay.h"
#include "Surface/Core/DiagnosticModeManager.h"
#include "Surface/Core/LayerSwitchDriver.h"
#include "Surface/Core/RadioSwitchManager.h"
#include "Surface/Core/RotaryFnRadioSwitchMgr.h"
#include "Surface/Core/RotaryUSBDriver.h"
#include "Surface/Core/SurfaceHardwareDiscovery.h"
#include "Surface/Core/SurfaceLEDDriver.h"
#include "Surface/Core/SurfaceMeterDisplayDriver.h"
#include "Surface/Core/SurfaceRGBLEDDriver.h"
#include "Surface/Core/SurfaceSectionTables.h"
#include "Surface/Core/SwitchDriver.h"
#include "TVNet/Core/Trace.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>

namespace
{
constexpr UWORD LAST_LED_POSITION = 252;
constexpr UBYTE LAST_SWITCH_BYTE = 51;
constexpr int LONG_BAR = 21;
constexpr int SHORT_BAR = 9;

// The strips of a model form groups of consecutive strips of one bank; each
// group's image positions follow from six base bytes.
struct sStripGroup
{
    eUnitType mUnitType;
    eBank mBank;
    int mFirstStrip;
    int mStrips;
    int mSwitch, mSwitchLED, mMeter, mDCA, mLCD, mRGB;
};

constexpr sStripGroup STRIP_GROUPS[] = {
    {UNIT_TYPE_KS1, BANK_LEFT, 0, 12, 26, 52, 189, 53, 144, 138},
    {UNIT_TYPE_KS1, BANK_RIGHT, 12, 8, 38, 68, 229, 69, 200, 196},
    {UNIT_TYPE_KS2, BANK_LEFT, 0, 12, 14, 40, 129, 41, 84, 78},
    {UNIT_TYPE_KS2, BANK_MIDDLE, 12, 8, 26, 49, 169, 50, 140, 136},
    {UNIT_TYPE_KS2, BANK_RIGHT, 20, 8, 38, 68, 229, 69, 200, 196},
    {UNIT_TYPE_KS3, BANK_LEFT, 0, 12, 14, 40, 129, 41, 84, 78},
    {UNIT_TYPE_KS3, BANK_MIDDLE, 12, 12, 26, 52, 189, 53, 144, 138},
    {UNIT_TYPE_KS3, BANK_RIGHT, 24, 12, 38, 71, 249, 72, 204, 198},
    {UNIT_TYPE_KC1, BANK_LEFT, 0, 12, 31, 53, 125, 54, 102, 96},
    {UNIT_TYPE_KC2, BANK_LEFT, 0, 12, 19, 41, 89, 42, 66, 60},
    {UNIT_TYPE_KC2, BANK_RIGHT, 12, 8, 31, 50, 113, 51, 98, 94},
    {UNIT_TYPE_KC3, BANK_LEFT, 0, 12, 19, 41, 89, 42, 66, 60},
    {UNIT_TYPE_KC3, BANK_RIGHT, 12, 12, 31, 53, 125, 54, 102, 96},
};

cSwitchLEDUSBDriver::sStripRecord StripRecord(const sStripGroup& group, int s, bool compact)
{
    const int q = s / 4;
    const int p = (s / 2) % 2;
    cSwitchLEDUSBDriver::sStripRecord record{};
    record.mBank = group.mBank;
    record.mSwitchByte = UWORD(group.mSwitch + 2 * q - p);
    record.mSwitchLEDByte = UWORD(group.mSwitchLED - 3 * q - p);
    if (compact)
    {
        record.mMeterByte = UWORD(group.mMeter - 2 * s);
        record.mGRByte = UWORD(record.mMeterByte + 1);
        record.mPeakByte = record.mMeterByte;
        record.mPeakMask = 0x80;
        record.mGateByte = UWORD(record.mMeterByte + 1);
        record.mGateMask = 0x10;
    }
    else
    {
        record.mMeterByte = UWORD(group.mMeter - 4 * s);
        record.mGRByte = record.mMeterByte;
        record.mPeakByte = UWORD(record.mMeterByte + 1);
        record.mPeakMask = 0x80;
        record.mGateByte = record.mMeterByte;
        record.mGateMask = 0x80;
    }
    record.mDCAByte = UWORD(group.mDCA - 3 * q);
    record.mDCAMask = UBYTE(1 << (s % 4));
    record.mLCDByte = UWORD(group.mLCD - s / 2);
    record.mLCDNibble = UBYTE(s % 2);
    record.mRGBByte = UWORD(group.mRGB - s / 2);
    record.mRGBNibble = UBYTE(s % 2);
    return record;
}

// The column of the section tables that holds a model's layout.
int SectionLayout(eUnitType unitType)
{
    switch (unitType)
    {
    case UNIT_TYPE_KS1:
        return 0;
    case UNIT_TYPE_KS2:
    case UNIT_TYPE_KS3:
        return 1;
    case UNIT_TYPE_KC1:
        return 2;
    case UNIT_TYPE_KC2:
        return 3;
    default:
        return 4;
    }
}

struct sSoftKey
{
    UBYTE mSwitchByte;
    UBYTE mSwitchMask;
    UWORD mLEDPosition;
    bool mHighNibble;
};

constexpr sSoftKey LARGE_SOFT_KEYS[] = {
    {5, 0x01, 5, false},   {5, 0x02, 5, true},    {5, 0x04, 4, false},   {5, 0x08, 4, true},    {5, 0x10, 3, false},
    {5, 0x20, 3, true},    {5, 0x40, 2, false},   {5, 0x80, 2, true},    {6, 0x01, 1, false},   {6, 0x02, 1, true},
    {6, 0x04, 0, false},   {6, 0x08, 0, true},    {47, 0x01, 57, false}, {47, 0x02, 57, true},  {47, 0x04, 56, false},
    {47, 0x08, 56, true},  {47, 0x10, 55, false}, {47, 0x20, 55, true},  {47, 0x40, 54, false}, {45, 0x01, 61, false},
    {45, 0x02, 61, true},  {45, 0x04, 60, false}, {45, 0x08, 60, true},  {44, 0x10, 59, false}, {44, 0x20, 59, true},
    {44, 0x40, 58, false},
};

constexpr sSoftKey COMPACT_SOFT_KEYS[] = {
    {3, 0x40, 20, false}, {3, 0x80, 20, true},  {2, 0x01, 19, false}, {2, 0x02, 19, true},  {2, 0x04, 18, false},
    {2, 0x08, 18, true},  {2, 0x10, 17, false}, {2, 0x20, 17, true},  {2, 0x40, 16, false}, {2, 0x80, 16, true},
    {10, 0x01, 2, false}, {10, 0x02, 2, true},  {10, 0x04, 1, false}, {10, 0x08, 1, true},  {10, 0x10, 0, false},
    {10, 0x20, 0, true},  {7, 0x01, 4, false},  {7, 0x02, 4, true},   {7, 0x04, 3, false},
};

// Main meter bars' first bytes: left, right, mono.
constexpr UWORD LARGE_MAIN_METERS[] = {11, 8, 5};
constexpr UWORD COMPACT_MAIN_METERS[] = {6, 9, 12};
constexpr const char* MAIN_METER_NAMES[] = {"Control Surface Main Meter Left", "Control Surface Main Meter Right",
                                            "Control Surface Main Meter Mono"};

struct sRadioGroup
{
    const char* mName;
    const char* mKeyFormat;
    UBYTE mKeys;
};

constexpr sRadioGroup RADIO_GROUPS[] = {
    {"Control Surface Processing East Page Switch Manager", "Control Surface Processing East Page %02d Switch", 3},
    {"Control Surface Settings East Page Switch Manager", "Control Surface Settings East Page %02d Switch", 3},
    {"Control Surface View Switch Manager", "Control Surface View %02d Switch", 4},
};
constexpr sRadioGroup ENCODER_FUNCTION_GROUP = {"Control Surface Encoder Function Switch Manager",
                                                "Control Surface Encoder Function %02d Switch", 7};
constexpr sRadioGroup FADER_BANK_GROUPS[] = {
    {"Control Surface Fader Bank 01 Radio Switch Manager", "Control Surface Fader Bank 01 Layer %02d Switch", 6},
    {"Control Surface Fader Bank 02 Radio Switch Manager", "Control Surface Fader Bank 02 Layer %02d Switch", 6},
    {"Control Surface Fader Bank 03 Radio Switch Manager", "Control Surface Fader Bank 03 Layer %02d Switch", 6},
};
constexpr int FADER_LAYERS = 6;

std::string Name(const char* format, int number)
{
    char name[64];
    std::snprintf(name, sizeof(name), format, number);
    return name;
}
} // namespace

cSwitchLEDUSBDriver::cSwitchLEDUSBDriver(const cSurfaceHardwareDiscovery& hardwareDiscovery, cUSBManager* usbManager,
                                         bool lumo, cDiagnosticModeManager* diagnosticModeManager, eControls controls)
    : cUSBDriverBase(usbManager), mHardwareDiscovery(hardwareDiscovery), mDiagnosticModeManager(diagnosticModeManager),
      mLumo(lumo)
{
    if (mDiagnosticModeManager)
    {
        mDiagnosticModeManager->SetSwitchLEDUSBDriver(this);
    }
    std::memset(mLEDImage, 0xFF, sizeof(mLEDImage));
    std::memset(mSwitchImage, 0xFF, sizeof(mSwitchImage));

    const eUnitType unitType = hardwareDiscovery.GetUnitType();
    InitStripRecords(unitType);
    for (const sStripRecord& record : mStripRecords)
    {
        UBYTE& gr = mLEDImage[record.mGRByte];
        gr = mLumo ? UBYTE(gr | 0x0F) : UBYTE((gr & 0x80) | 0x3F);
    }
    if (controls == IMAGES_ONLY)
    {
        InitGRMeters();
    }
    else
    {
        InitControls(unitType);
    }
    AddDriver(USB_PRIORITY, USB_KICK_PERIOD);
    USBStart();
}

void cSwitchLEDUSBDriver::InitControls(eUnitType unitType)
{
    InitDriversForChannels(unitType);
    if (mDiagnosticModeManager)
    {
        mDiagnosticModeManager->RegisterChannelPeakLEDs();
    }
    for (int main = 0; main < 3; ++main)
    {
        // Main meters always use the long bar.
        mMeters.push_back(
            std::make_unique<cSurfaceMeterDisplayDriver>(MAIN_METER_NAMES[main], this, UBYTE(mStrips + main), false));
    }
    if (unitType >= UNIT_TYPE_KS1 && unitType <= UNIT_TYPE_KC3)
    {
        InitDriversForSections(unitType);
        CreateRadioSwitchManagers(unitType);
    }
    InitDriversForSoftkeys();
}

cSwitchLEDUSBDriver::~cSwitchLEDUSBDriver()
{
    // No transfer cycle may reach the images while their drivers are deleted.
    RemoveDriver();
}

bool cSwitchLEDUSBDriver::USBSetup()
{
    if (!mSetupPending)
    {
        return false;
    }
    mSetupPending = false;
    return true;
}

void cSwitchLEDUSBDriver::InitStripRecords(eUnitType unitType)
{
    if (unitType < UNIT_TYPE_KS1 || unitType > UNIT_TYPE_KC3)
    {
        TRACE_ERROR("Unknown Surface Type");
        return;
    }
    for (const sStripGroup& group : STRIP_GROUPS)
    {
        if (group.mUnitType == unitType)
        {
            for (int s = 0; s < group.mStrips; ++s)
            {
                mStripRecords.push_back(StripRecord(group, s, mLumo));
            }
        }
    }
    mStrips = UBYTE(std::min<int>(mHardwareDiscovery.GetTotalNumberOfStrips(), int(mStripRecords.size())));
}

void cSwitchLEDUSBDriver::InitDriversForChannels(eUnitType unitType)
{
    // The rotary LEDs are tested with the strips' rotaries.
    const UBYTE* rotaryIds = nullptr;
    int rotaries = 0;
    if (mStrips > 0)
    {
        cRotaryUSBDriver::GetRotaryIDs(rotaryIds, rotaries, unitType);
    }
    for (int s = 0; s < mStrips; ++s)
    {
        const sStripRecord& r = mStripRecords[size_t(s)];
        const int n = s + 1;
        const bool odd = s % 2 != 0;
        const auto addSwitch = [&](const char* format, UBYTE mask, UBYTE ledMask, bool withLED)
        {
            mStripSwitches.push_back(std::make_unique<cSwitchDriver>(
                Name(format, n).c_str(), this, UBYTE(r.mSwitchByte), mask,
                withLED ? r.mSwitchLEDByte : cSwitchDriver::NO_LED, ledMask, true, false, false, 0));
        };
        addSwitch("Control Surface Channel %02d Select Switch", odd ? 0x40 : 0x04, odd ? 0x20 : 0x02, true);
        addSwitch("Control Surface Channel %02d PAFL Switch", odd ? 0x10 : 0x01, odd ? 0x80 : 0x08, true);
        addSwitch("Control Surface Channel %02d Mute Switch", odd ? 0x80 : 0x08, odd ? 0x10 : 0x01, true);
        addSwitch("Control Surface Channel %02d Mix Switch", odd ? 0x20 : 0x02, 0, false);
        mStripLEDs.push_back(
            std::make_unique<cSurfaceLEDDriver>(Name("Control Surface Channel %02d Mix Switch LED", n).c_str(), this,
                                                r.mSwitchLEDByte, odd ? 0x40 : 0x04, -1));
        mMeters.push_back(std::make_unique<cSurfaceMeterDisplayDriver>(
            Name("Control Surface Channel Meter %02d", n).c_str(), this, UBYTE(s), mLumo));
        mStripLEDs.push_back(std::make_unique<cSurfaceLEDDriver>(
            Name("Control Surface Channel %02d DCA Mute LED", n).c_str(), this, r.mDCAByte, r.mDCAMask, -1));
        mStripRGBLEDs.push_back(std::make_unique<cSurfaceRGBLEDDriver>(
            Name("Control Surface Channel %02d Rotary LED", n).c_str(), this, r.mRGBByte, r.mRGBNibble != 0,
            s < rotaries ? int(rotaryIds[s]) : -1));
        mStripLEDs.push_back(std::make_unique<cSurfaceLEDDriver>(
            Name("Control Surface Channel %02d Gate Active", n).c_str(), this, r.mGateByte, r.mGateMask, -1));
    }
    InitGRMeters();
}

void cSwitchLEDUSBDriver::InitGRMeters()
{
    for (int s = 0; s < mStrips; ++s)
    {
        mGRMeters.push_back(std::make_unique<cChannelGRMeterDisplay>(
            Name("Control Surface GR Meter %02d", s + 1).c_str(), this, UBYTE(s), mLumo));
    }
}

void cSwitchLEDUSBDriver::InitDriversForSections(eUnitType unitType)
{
    const int layout = SectionLayout(unitType);
    for (int row = 0; row < NUMBER_OF_SECTION_SWITCHES; ++row)
    {
        const sSectionSwitchRow& entry = SECTION_SWITCHES[row];
        const sSectionSwitchPlace& place = entry.mPlaces[layout];
        if (!place.mPresent)
        {
            continue;
        }
        std::unique_ptr<cSwitchDriver> driver;
        if (entry.mLayer)
        {
            driver = std::make_unique<cLayerSwitchDriver>(entry.mName, this, place.mSwitchByte, place.mSwitchMask,
                                                          place.mLEDPosition, place.mLEDMask);
        }
        else
        {
            driver = std::make_unique<cSwitchDriver>(entry.mName, this, place.mSwitchByte, place.mSwitchMask,
                                                     place.mLEDPosition, place.mLEDMask, entry.mLatching,
                                                     entry.mPressOnlySets, entry.mLEDInverted, entry.mHoldCount);
        }
        if (entry.mTestLabels[layout] && mDiagnosticModeManager)
        {
            mDiagnosticModeManager->RegisterSwitchNoLED(entry.mTestLabels[layout], place.mSwitchByte,
                                                        place.mSwitchMask);
        }
        mSectionSwitches[entry.mName] = std::move(driver);
    }
    for (int row = 0; row < NUMBER_OF_SECTION_LEDS; ++row)
    {
        const sSectionLEDRow& entry = SECTION_LEDS[row];
        const sSectionLEDPlace& place = entry.mPlaces[layout];
        if (!place.mPresent)
        {
            continue;
        }
        const int diagnosticId = entry.mDiagnosticIds[layout];
        if (entry.mRGB)
        {
            mSectionRGBLEDs.push_back(std::make_unique<cSurfaceRGBLEDDriver>(entry.mName, this, place.mPosition,
                                                                             place.mMaskOrNibble != 0, diagnosticId));
        }
        else
        {
            mSectionLEDs[entry.mName] = std::make_unique<cSurfaceLEDDriver>(entry.mName, this, place.mPosition,
                                                                            place.mMaskOrNibble, diagnosticId);
        }
    }
}

void cSwitchLEDUSBDriver::CreateRadioSwitchManagers(eUnitType unitType)
{
    for (const sRadioGroup& group : RADIO_GROUPS)
    {
        mRadioSwitchManagers.push_back(
            std::make_unique<cRadioSwitchManager>(group.mName, group.mKeyFormat, group.mKeys));
    }
    auto encoder = std::make_unique<cRotaryFnRadioSwitchMgr>(
        ENCODER_FUNCTION_GROUP.mName, ENCODER_FUNCTION_GROUP.mKeyFormat, ENCODER_FUNCTION_GROUP.mKeys);
    mEncoderFunctionManager = encoder.get();
    mRadioSwitchManagers.push_back(std::move(encoder));
    // A bank manager exists wherever the tables give the bank's layer keys.
    const int layout = SectionLayout(unitType);
    for (int bank = 0; bank < int(std::size(FADER_BANK_GROUPS)); ++bank)
    {
        const std::string firstLayer = Name("Control Surface Fader Bank %02d Layer 01 Switch", bank + 1);
        const auto present = std::find_if(SECTION_SWITCHES, SECTION_SWITCHES + NUMBER_OF_SECTION_SWITCHES,
                                          [&](const sSectionSwitchRow& row)
                                          { return firstLayer == row.mName && row.mPlaces[layout].mPresent; });
        if (present != SECTION_SWITCHES + NUMBER_OF_SECTION_SWITCHES)
        {
            const sRadioGroup& group = FADER_BANK_GROUPS[bank];
            mRadioSwitchManagers.push_back(
                std::make_unique<cRadioSwitchManager>(group.mName, group.mKeyFormat, UBYTE(FADER_LAYERS)));
        }
    }
}

void cSwitchLEDUSBDriver::InitDriversForSoftkeys()
{
    const sSoftKey* keys = mLumo ? COMPACT_SOFT_KEYS : LARGE_SOFT_KEYS;
    const int count = mLumo ? int(std::size(COMPACT_SOFT_KEYS)) : int(std::size(LARGE_SOFT_KEYS));
    for (int k = 0; k < count; ++k)
    {
        const sSoftKey& key = keys[k];
        auto softKey = std::make_unique<cSwitchDriver>(Name("Control Surface User %02d Switch", k + 1).c_str(), this,
                                                       key.mSwitchByte, key.mSwitchMask, cSwitchDriver::NO_LED, 0, true,
                                                       false, false, 0);
        softKey->SetEnabled(false);
        mSoftKeys.push_back(std::move(softKey));
        mSoftKeyLEDs.push_back(std::make_unique<cSurfaceRGBLEDDriver>(
            Name("Control Surface User %02d LED", k + 1).c_str(), this, key.mLEDPosition, key.mHighNibble, -1));
        if (mDiagnosticModeManager)
        {
            mDiagnosticModeManager->RegisterSwitchRGBLED(key.mSwitchByte, key.mSwitchMask, key.mLEDPosition,
                                                         key.mHighNibble);
        }
    }
}

void cSwitchLEDUSBDriver::SetUserIdentification(cSurfaceUserIdentification* identification)
{
    if (mEncoderFunctionManager)
    {
        mEncoderFunctionManager->SetUserIdentification(identification);
    }
}

cSwitchDriver* cSwitchLEDUSBDriver::FindSwitch(const std::string& name) const
{
    const auto found = mSectionSwitches.find(name);
    return found == mSectionSwitches.end() ? nullptr : found->second.get();
}

cSurfaceLEDDriver* cSwitchLEDUSBDriver::FindLED(const std::string& name) const
{
    const auto found = mSectionLEDs.find(name);
    return found == mSectionLEDs.end() ? nullptr : found->second.get();
}

const cSwitchLEDUSBDriver::sStripRecord* cSwitchLEDUSBDriver::GetStripRecord(UBYTE strip) const
{
    return strip < mStrips ? &mStripRecords[strip] : nullptr;
}

void cSwitchLEDUSBDriver::EnableSwitch(const char* name, bool enable)
{
    if (cSwitchDriver* driver = FindSwitch(name))
    {
        driver->SetEnabled(enable);
    }
}

void cSwitchLEDUSBDriver::EnableHPFControls(bool enable)
{
    EnableSwitch("Control Surface HPF In Switch", enable);
}

void cSwitchLEDUSBDriver::EnableLPFControls(bool enable)
{
    EnableSwitch("Control Surface LPF In Switch", enable);
}

void cSwitchLEDUSBDriver::EnablePreAmpControls(bool enable)
{
    EnableSwitch("Control Surface 48V Switch", enable);
    EnableSwitch("Control Surface Pad Switch", enable);
}

void cSwitchLEDUSBDriver::EnablePreAmpTrimControls(bool enable)
{
    EnableSwitch("Control Surface Polarity Switch", enable);
    if (cSurfaceLEDDriver* led = FindLED("Control Surface Preamp Peak LED"))
    {
        led->SetEnabled(enable);
    }
}

void cSwitchLEDUSBDriver::EnablePEQControls(bool enable)
{
    EnableSwitch("Control Surface PEQ In Switch", enable);
    EnableSwitch("Control Surface Width Shift Switch", enable);
}

bool cSwitchLEDUSBDriver::IsStrip(UBYTE strip, const char* trace) const
{
    if (strip >= mStrips)
    {
        TRACE_ERROR(trace, strip);
        return false;
    }
    return true;
}

void cSwitchLEDUSBDriver::SetLedValue(UWORD position, UBYTE mask, bool on)
{
    SetLedValue(mLEDImage, position, mask, on);
}

void cSwitchLEDUSBDriver::SetLedValue(UBYTE* image, UWORD position, UBYTE mask, bool on)
{
    if (position > LAST_LED_POSITION)
    {
        return;
    }
    image[position] = on ? UBYTE(image[position] & ~mask) : UBYTE(image[position] | mask);
}

void cSwitchLEDUSBDriver::SetRGBLEDValue(UWORD position, bool highNibble, eRGBLEDColours colour)
{
    SetRGBLEDValue(mLEDImage, position, highNibble, colour);
}

void cSwitchLEDUSBDriver::SetRGBLEDValue(UBYTE* image, UWORD position, bool highNibble, eRGBLEDColours colour)
{
    if (position > LAST_LED_POSITION)
    {
        return;
    }
    const UBYTE nibble = UBYTE(~UBYTE(colour) & 0x0F);
    image[position] =
        highNibble ? UBYTE((image[position] & 0x0F) | (nibble << 4)) : UBYTE((image[position] & 0xF0) | nibble);
}

SLONG cSwitchLEDUSBDriver::GetMeterIndex(UBYTE meter) const
{
    if (meter < mStrips)
    {
        return mStripRecords[meter].mMeterByte;
    }
    if (meter <= mStrips + 2)
    {
        return (mLumo ? COMPACT_MAIN_METERS : LARGE_MAIN_METERS)[meter - mStrips];
    }
    TRACE_ERROR("Unknown MeterID %d", meter);
    return -1;
}

void cSwitchLEDUSBDriver::SetMeterLEDs(UBYTE meter, UBYTE level, UBYTE peak)
{
    SetMeterLEDs(meter, level, peak, mLEDImage);
}

void cSwitchLEDUSBDriver::SetMeterLEDs(UBYTE meter, UBYTE level, UBYTE peak, UBYTE* image) const
{
    const SLONG first = GetMeterIndex(meter);
    if (first < 0)
    {
        return;
    }
    const bool shortBar = mLumo && meter < mStrips;
    const int length = shortBar ? SHORT_BAR : LONG_BAR;
    // Bit k of lit is LED k + 1, set when the LED is lit.
    const ULONG bar = level >= length ? (1UL << length) - 1 : (1UL << level) - 1;
    const ULONG lit = bar | (peak >= 1 && peak <= length ? 1UL << (peak - 1) : 0);
    const auto led = [lit](int number) { return (lit >> (number - 1)) & 1; };
    if (shortBar)
    {
        UBYTE low = 0;
        for (int n = 1; n <= 6; ++n)
        {
            low = UBYTE(low | (led(n) ? 0 : 1) << (6 - n));
        }
        UBYTE high = 0;
        for (int n = 7; n <= 9; ++n)
        {
            high = UBYTE(high | (led(n) ? 0 : 1) << (14 - n));
        }
        image[first] = UBYTE((image[first] & 0xC0) | low);
        image[first + 1] = UBYTE((image[first + 1] & 0x1F) | high);
        return;
    }
    UBYTE first6 = 0;
    for (int n = 1; n <= 6; ++n)
    {
        first6 = UBYTE(first6 | (led(n) ? 0 : 1) << (6 - n));
    }
    UBYTE middle8 = 0;
    for (int n = 7; n <= 14; ++n)
    {
        middle8 = UBYTE(middle8 | (led(n) ? 0 : 1) << (14 - n));
    }
    UBYTE last7 = 0;
    for (int n = 15; n <= 21; ++n)
    {
        last7 = UBYTE(last7 | (led(n) ? 0 : 1) << (22 - n));
    }
    // Bit 6 of the first and bit 0 of the last byte are not LEDs and are written 0.
    image[first + 1] = UBYTE((image[first + 1] & 0x80) | first6);
    image[first + 2] = middle8;
    image[first + 3] = last7;
}

void cSwitchLEDUSBDriver::SetGRMeterLEDs(UBYTE strip, UBYTE level)
{
    if (strip < NUMBER_OF_STRIPS && strip < mStrips)
    {
        mGRMeterSteps[strip] = level;
    }
    SetGRMeterLEDs(strip, level, mLEDImage);
}

void cSwitchLEDUSBDriver::SetGRMeterLEDs(UBYTE strip, UBYTE level, UBYTE* image) const
{
    if (!IsStrip(strip, "Unknown GR MeterID %d"))
    {
        return;
    }
    UBYTE& gr = image[mStripRecords[strip].mGRByte];
    if (mLumo)
    {
        const int lit = std::min<int>(level, 4);
        gr = UBYTE((gr & 0xF0) | ((0x0F << lit) & 0x0F));
    }
    else
    {
        const int lit = std::min<int>(level, 6);
        gr = UBYTE((gr & 0x80) | ((0x3F << lit) & 0x3F));
    }
}

void cSwitchLEDUSBDriver::SetLCDisplayColour(UBYTE strip, eLCDBacklightColours colour)
{
    SetLCDisplayColour(strip, colour, mLEDImage);
}

void cSwitchLEDUSBDriver::SetLCDisplayColour(UBYTE strip, eLCDBacklightColours colour, UBYTE* image) const
{
    if (!IsStrip(strip, "Unknown Strip ID %d"))
    {
        return;
    }
    const sStripRecord& record = mStripRecords[strip];
    const UBYTE nibble = UBYTE(~UBYTE(colour) & 0x07);
    UBYTE& byte = image[record.mLCDByte];
    byte = record.mLCDNibble ? UBYTE((byte & 0x0F) | (nibble << 4)) : UBYTE((byte & 0xF0) | nibble);
}

void cSwitchLEDUSBDriver::SetChannelPeakLED(UBYTE strip, bool on)
{
    if (strip < mStrips)
    {
        ++mPeakLEDWrites[strip];
    }
    SetChannelPeakLED(strip, on, mLEDImage);
}

void cSwitchLEDUSBDriver::SetChannelPeakLED(UBYTE strip, bool on, UBYTE* image) const
{
    if (IsStrip(strip, "Unknown Strip ID %d"))
    {
        SetLedValue(image, mStripRecords[strip].mPeakByte, mStripRecords[strip].mPeakMask, on);
    }
}

bool cSwitchLEDUSBDriver::GetSwitchValue(UBYTE switchByte, UBYTE mask) const
{
    return switchByte <= LAST_SWITCH_BYTE && (mSwitchImage[switchByte] & mask) == 0;
}

eLCDBacklightColours cSwitchLEDUSBDriver::GetLCDisplayColour(UBYTE strip) const
{
    if (strip >= mStrips)
    {
        return LCD_BACKLIGHT_NO_COLOUR;
    }
    const sStripRecord& record = mStripRecords[strip];
    const UBYTE byte = mLEDImage[record.mLCDByte];
    return eLCDBacklightColours(~(record.mLCDNibble ? byte >> 4 : byte) & 0x07);
}

bool cSwitchLEDUSBDriver::GetChannelPeakLED(UBYTE strip) const
{
    return strip < mStrips && (mLEDImage[mStripRecords[strip].mPeakByte] & mStripRecords[strip].mPeakMask) == 0;
}

int cSwitchLEDUSBDriver::GetChannelPeakLEDWrites(UBYTE strip) const
{
    return strip < mStrips ? mPeakLEDWrites[strip] : 0;
}

UBYTE cSwitchLEDUSBDriver::GetGRMeterStep(UBYTE meter) const
{
    return meter < mStrips ? mGRMeterSteps[meter] : 0;
}
