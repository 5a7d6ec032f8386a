#include "Surface/Core/RotaryUSBDriver.h"

#include "Surface/Core/QZTMultiContinuousControllerDriver.h"
#include "Surface/Core/RotaryDriver.h"
#include "Surface/Core/RotaryWithDeltaAndInformWatchDriver.h"
#include "Surface/Core/RotaryWithDeltaDriver.h"
#include "Surface/Core/SurfaceHardwareDiscovery.h"
#include "TVNet/Core/Trace.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

namespace
{
// An identifier the compact models never step, for rotaries they lack.
constexpr UBYTE ABSENT = 40;

enum eRotaryKind
{
    PLAIN,
    WITH_DELTA,
    WITH_DELTA_AND_INFORM_WATCH
};

struct sNamedRotary
{
    const char* mName;
    eRotaryKind mKind;
    UWORD mMinimum;
    UWORD mMaximum;
    bool mEnabled;
    // Large models, KC-1 and KC-2, KC-3.
    UBYTE mIds[3];
};

// The plain rotaries come first, in the order of the processing rotaries'
// Enable operations.
constexpr sNamedRotary NAMED_ROTARIES[] = {
    {"Control Surface Preamp Gain Rotary", PLAIN, 34048, 48128, false, {26, ABSENT, ABSENT}},
    {"Control Surface Preamp Trim Rotary", PLAIN, 26624, 38912, false, {27, ABSENT, ABSENT}},
    {"Control Surface HPF Rotary", PLAIN, 10699, 41314, false, {28, ABSENT, ABSENT}},
    {"Control Surface LPF Rotary", PLAIN, 10699, 56622, false, {29, ABSENT, ABSENT}},
    {"Control Surface PEQ LF Gain Rotary", PLAIN, 28928, 36608, false, {23, 6, 6}},
    {"Control Surface PEQ LM Gain Rotary", PLAIN, 28928, 36608, false, {18, 8, 8}},
    {"Control Surface PEQ HM Gain Rotary", PLAIN, 28928, 36608, false, {21, 2, 2}},
    {"Control Surface PEQ HF Gain Rotary", PLAIN, 28928, 36608, false, {16, 4, 4}},
    {"Control Surface Processing Soft Upper 1 Rotary", WITH_DELTA, 0, 65535, true, {10, ABSENT, 12}},
    {"Control Surface Processing Soft Upper 2 Rotary", WITH_DELTA, 0, 65535, true, {11, ABSENT, 13}},
    {"Control Surface Processing Soft Upper 3 Rotary", WITH_DELTA, 0, 65535, true, {12, ABSENT, 14}},
    {"Control Surface Processing Soft Lower 1 Rotary", WITH_DELTA, 0, 65535, true, {13, ABSENT, 15}},
    {"Control Surface Processing Soft Lower 2 Rotary", WITH_DELTA, 0, 65535, true, {7, ABSENT, 10}},
    {"Control Surface Processing Soft Lower 3 Rotary", WITH_DELTA, 0, 65535, true, {8, ABSENT, 11}},
    {"Control Surface Processing TFT Rotary", WITH_DELTA_AND_INFORM_WATCH, 0, 65535, true, {9, ABSENT, 1}},
    {"Control Surface Settings Soft Upper 1 Rotary", WITH_DELTA, 0, 65535, true, {3, 12, ABSENT}},
    {"Control Surface Settings Soft Upper 2 Rotary", WITH_DELTA, 0, 65535, true, {4, 13, ABSENT}},
    {"Control Surface Settings Soft Upper 3 Rotary", WITH_DELTA, 0, 65535, true, {5, 14, ABSENT}},
    {"Control Surface Settings Soft Lower 1 Rotary", WITH_DELTA, 0, 65535, true, {6, 15, ABSENT}},
    {"Control Surface Settings Soft Lower 2 Rotary", WITH_DELTA, 0, 65535, true, {0, 10, ABSENT}},
    {"Control Surface Settings Soft Lower 3 Rotary", WITH_DELTA, 0, 65535, true, {1, 11, ABSENT}},
    {"Control Surface Settings TFT Rotary", WITH_DELTA_AND_INFORM_WATCH, 0, 65535, true, {2, 1, 0}},
};

// The large models' PEQ frequency and width rotaries, one pair per band.
struct sFreqWidthRotary
{
    const char* mName;
    UWORD mMinimum;
    UWORD mMaximum;
    UBYTE mId;
};

constexpr UWORD WIDTH_MAXIMUM = 6272;
constexpr sFreqWidthRotary LARGE_FREQ_WIDTH[] = {
    {"Control Surface PEQ LF Freq Width Rotary - Child 01", 10699, 26007, 24},
    {"Control Surface PEQ LF Freq Width Rotary - Child 02", 0, WIDTH_MAXIMUM, 22},
    {"Control Surface PEQ LM Freq Width Rotary - Child 01", 14420, 36707, 19},
    {"Control Surface PEQ LM Freq Width Rotary - Child 02", 0, WIDTH_MAXIMUM, 25},
    {"Control Surface PEQ HM Freq Width Rotary - Child 01", 32098, 54709, 14},
    {"Control Surface PEQ HM Freq Width Rotary - Child 02", 0, WIDTH_MAXIMUM, 20},
    {"Control Surface PEQ HF Freq Width Rotary - Child 01", 41314, 56622, 17},
    {"Control Surface PEQ HF Freq Width Rotary - Child 02", 0, WIDTH_MAXIMUM, 15},
};

// The compact models' two-function frequency/width rotaries, one per band.
struct sFreqWidthController
{
    const char* mName;
    UBYTE mId;
};

constexpr const char* WIDTH_SHIFT_SWITCH = "Control Surface Width Shift Switch";
constexpr sFreqWidthController COMPACT_FREQ_WIDTH[] = {
    {"Control Surface PEQ LF Freq Width Rotary", 7},
    {"Control Surface PEQ LM Freq Width Rotary", 9},
    {"Control Surface PEQ HM Freq Width Rotary", 3},
    {"Control Surface PEQ HF Freq Width Rotary", 5},
};

UBYTE StripIds(int first, int count, UBYTE* ids, int at)
{
    for (int i = 0; i < count; ++i)
    {
        ids[at + i] = UBYTE(first + i);
    }
    return UBYTE(at + count);
}

struct sStripIds
{
    UBYTE mIds[36];
    int mCount;
};

sStripIds MakeStripIds(std::initializer_list<std::pair<int, int>> runs)
{
    sStripIds table{};
    for (const auto& run : runs)
    {
        table.mCount = StripIds(run.first, run.second, table.mIds, table.mCount);
    }
    return table;
}

const sStripIds STRIP_IDS[] = {
    MakeStripIds({{42, 20}}), MakeStripIds({{30, 20}, {54, 8}}), MakeStripIds({{30, 36}}),
    MakeStripIds({{28, 12}}), MakeStripIds({{16, 20}}),          MakeStripIds({{16, 24}}),
};

int Layout(eUnitType unitType)
{
    if (unitType == UNIT_TYPE_KC1 || unitType == UNIT_TYPE_KC2)
    {
        return 1;
    }
    return unitType == UNIT_TYPE_KC3 ? 2 : 0;
}
} // namespace

cRotaryUSBDriver::cRotaryUSBDriver(const cSurfaceHardwareDiscovery& hardwareDiscovery, cUSBManager* usbManager,
                                   cSwitchLEDUSBDriver*)
    : cUSBDriverBase(usbManager)
{
    const eUnitType unitType = hardwareDiscovery.GetUnitType();
    const UBYTE* ids = nullptr;
    int count = 0;
    mCompact = GetRotaryIDs(ids, count, unitType);
    CreateChannelRotaries(ids, std::min<int>(count, hardwareDiscovery.GetTotalNumberOfStrips()));
    CreateNamedRotaries(unitType);
    AddDriver(USB_PRIORITY, USB_KICK_PERIOD);
    mSetupPending = true;
    USBStart();
    std::fill(std::begin(mStepCounts), std::end(mStepCounts), SBYTE(0));
}

cRotaryUSBDriver::~cRotaryUSBDriver()
{
    // No transfer cycle may reach a rotary while they are deleted.
    RemoveDriver();
}

void cRotaryUSBDriver::CreateChannelRotaries(const UBYTE* ids, int count)
{
    for (int strip = 0; strip < count; ++strip)
    {
        char name[64];
        std::snprintf(name, sizeof(name), "Control Surface Channel Rotary %02d", strip + 1);
        auto rotary = std::make_unique<cQZTMultiContinuousControllerDriver>(name, CHANNEL_ROTARY_FUNCTIONS,
                                                                            ENCODER_FUNCTION_MANAGER, this, ids[strip]);
        // Gain, pan, the four custom rotaries (levels) and the sends, which keep the full range.
        rotary->SetRange(0, 0x6800, 0x9800, false);
        rotary->SetRange(1, 0, 74, false);
        for (UBYTE function = 2; function <= 5; ++function)
        {
            rotary->SetRange(function, 0x5800, 0x8A00, true);
        }
        mChannelRotaries.push_back(std::move(rotary));
    }
}

void cRotaryUSBDriver::CreateNamedRotaries(eUnitType unitType)
{
    const int layout = Layout(unitType);
    for (int index = 0; index < int(std::size(NAMED_ROTARIES)); ++index)
    {
        const sNamedRotary& rotary = NAMED_ROTARIES[index];
        const UBYTE id = rotary.mIds[layout];
        std::unique_ptr<cAudioDriver> driver;
        switch (rotary.mKind)
        {
        case PLAIN:
        {
            auto plain = std::make_unique<cRotaryDriver>(rotary.mName, rotary.mMinimum, rotary.mMaximum, this, id,
                                                         rotary.mEnabled);
            if (index < NUMBER_OF_PROCESSING_ROTARIES)
            {
                mProcessingRotaries[index] = plain.get();
            }
            driver = std::move(plain);
            break;
        }
        case WITH_DELTA:
            driver = std::make_unique<cRotaryWithDeltaDriver>(rotary.mName, rotary.mMinimum, rotary.mMaximum, this, id,
                                                              rotary.mEnabled);
            break;
        case WITH_DELTA_AND_INFORM_WATCH:
        {
            auto tft = std::make_unique<cRotaryWithDeltaAndInformWatchDriver>(
                rotary.mName, rotary.mMinimum, rotary.mMaximum, this, id, rotary.mEnabled);
            tft->UseSlowDeltaGeneration();
            driver = std::move(tft);
            break;
        }
        }
        mRotaries.emplace_back(rotary.mName, std::move(driver));
    }
    if (mCompact)
    {
        CreatePEQFreqWidthForKCSurfaces();
    }
    else
    {
        CreatePEQFreqWidthForQZTSurfaces();
    }
}

void cRotaryUSBDriver::CreatePEQFreqWidthForQZTSurfaces()
{
    for (int band = 0; band < NUMBER_OF_BANDS; ++band)
    {
        for (int function = PEQ_FREQUENCY; function <= PEQ_WIDTH; ++function)
        {
            const sFreqWidthRotary& rotary = LARGE_FREQ_WIDTH[2 * band + function];
            auto driver = std::make_unique<cRotaryDriver>(rotary.mName, rotary.mMinimum, rotary.mMaximum, this,
                                                          rotary.mId, false);
            mFreqWidthRotaries[band][function] = driver.get();
            mRotaries.emplace_back(rotary.mName, std::move(driver));
        }
    }
}

void cRotaryUSBDriver::CreatePEQFreqWidthForKCSurfaces()
{
    for (int band = 0; band < NUMBER_OF_BANDS; ++band)
    {
        const sFreqWidthController& compact = COMPACT_FREQ_WIDTH[band];
        const sFreqWidthRotary& frequency = LARGE_FREQ_WIDTH[2 * band];
        auto controller = std::make_unique<cQZTMultiContinuousControllerDriver>(compact.mName, 2, WIDTH_SHIFT_SWITCH,
                                                                                this, compact.mId);
        controller->SetRange(PEQ_FREQUENCY, frequency.mMinimum, frequency.mMaximum, false);
        controller->SetRange(PEQ_WIDTH, 0, WIDTH_MAXIMUM, false);
        mFreqWidthControllers[band] = std::move(controller);
    }
}

bool cRotaryUSBDriver::GetRotaryIDs(const UBYTE*& ids, int& count, eUnitType unitType)
{
    if (unitType < UNIT_TYPE_KS1 || unitType > UNIT_TYPE_KC3)
    {
        TRACE_ERROR("Unknown Surface Type %d", int(unitType));
        ids = nullptr;
        count = 0;
        return false;
    }
    const sStripIds& table = STRIP_IDS[unitType - UNIT_TYPE_KS1];
    ids = table.mIds;
    count = table.mCount;
    return unitType >= UNIT_TYPE_KC1;
}

SBYTE cRotaryUSBDriver::GetRotaryDelta(UBYTE id)
{
    if (id >= NUMBER_OF_ROTARY_IDS)
    {
        return 0;
    }
    const SBYTE steps = mStepCounts[id];
    mStepCounts[id] = 0;
    return steps;
}

void cRotaryUSBDriver::ResetRotaryDelta(UBYTE id)
{
    if (id < NUMBER_OF_ROTARY_IDS)
    {
        mStepCounts[id] = 0;
    }
}

void cRotaryUSBDriver::AddRotarySteps(UBYTE id, SBYTE steps)
{
    if (id < NUMBER_OF_ROTARY_IDS)
    {
        mStepCounts[id] = SBYTE(std::clamp(mStepCounts[id] + steps, -128, 127));
    }
}

bool cRotaryUSBDriver::USBSetup()
{
    if (!mSetupPending)
    {
        return false;
    }
    mSetupPending = false;
    return true;
}

cAudioDriver* cRotaryUSBDriver::FindRotary(const std::string& name) const
{
    const auto found =
        std::find_if(mRotaries.begin(), mRotaries.end(), [&](const auto& rotary) { return rotary.first == name; });
    return found == mRotaries.end() ? nullptr : found->second.get();
}

cQZTMultiContinuousControllerDriver* cRotaryUSBDriver::GetChannelRotary(UBYTE strip) const
{
    return strip < mChannelRotaries.size() ? mChannelRotaries[strip].get() : nullptr;
}

void cRotaryUSBDriver::EnableRotary(eProcessingRotary rotary, bool enable)
{
    if (mProcessingRotaries[rotary])
    {
        mProcessingRotaries[rotary]->SetEnabled(enable);
    }
}

void cRotaryUSBDriver::EnableBandFunction(ePEQBand band, ePEQFunction function, bool enable)
{
    if (mFreqWidthControllers[band])
    {
        mFreqWidthControllers[band]->SetEnabled(function, enable);
    }
    else if (mFreqWidthRotaries[band][function])
    {
        mFreqWidthRotaries[band][function]->SetEnabled(enable);
    }
}

void cRotaryUSBDriver::EnablePreAmpGainControl(bool enable)
{
    EnableRotary(PREAMP_GAIN, enable);
}

void cRotaryUSBDriver::EnablePreAmpTrimControl(bool enable)
{
    EnableRotary(PREAMP_TRIM, enable);
}

void cRotaryUSBDriver::EnableHPFControls(bool enable)
{
    EnableRotary(HPF, enable);
}

void cRotaryUSBDriver::EnableLPFControls(bool enable)
{
    EnableRotary(LPF, enable);
}

void cRotaryUSBDriver::EnablePEQLFGainControl(bool enable)
{
    EnableRotary(LF_GAIN, enable);
}

void cRotaryUSBDriver::EnablePEQHFGainControl(bool enable)
{
    EnableRotary(HF_GAIN, enable);
}

void cRotaryUSBDriver::EnablePEQLFWidthControl(bool enable)
{
    EnableBandFunction(LF, PEQ_WIDTH, enable);
}

void cRotaryUSBDriver::EnablePEQHFWidthControl(bool enable)
{
    EnableBandFunction(HF, PEQ_WIDTH, enable);
}

void cRotaryUSBDriver::EnablePEQControls(bool enable)
{
    if (!enable)
    {
        EnableRotary(LF_GAIN, false);
        EnableRotary(HF_GAIN, false);
    }
    EnableRotary(LM_GAIN, enable);
    EnableRotary(HM_GAIN, enable);
    for (ePEQBand band : {LF, LM, HM, HF})
    {
        EnableBandFunction(band, PEQ_FREQUENCY, enable);
    }
    EnableBandFunction(LM, PEQ_WIDTH, enable);
    EnableBandFunction(HM, PEQ_WIDTH, enable);
    if (!enable)
    {
        EnableBandFunction(LF, PEQ_WIDTH, false);
        EnableBandFunction(HF, PEQ_WIDTH, false);
    }
}
