#pragma once

#include "ReridOdo/Core/USBDriverBase.h"
#include "TVNet/Core/TVNetTypes.h"
#include "TVNet/Core/UnitType.h"

#include <memory>
#include <string>
#include <vector>

class cAudioDriver;
class cRotaryDriver;
class cQZTMultiContinuousControllerDriver;
class cSurfaceHardwareDiscovery;
class cUSBManager;
class cSwitchLEDUSBDriver;

// The surface's rotary encoders: one signed step count per rotary
// identifier, which the rotary drivers it builds for the surface model turn
// into values. The editor has no board: the step counts are the hardware
// interface.
class cRotaryUSBDriver : public cUSBDriverBase
{
public:
    static constexpr int NUMBER_OF_ROTARY_IDS = 66;
    static constexpr UBYTE USB_PRIORITY = 32;
    static constexpr UBYTE USB_KICK_PERIOD = 1;
    static constexpr UBYTE CHANNEL_ROTARY_FUNCTIONS = 7;
    static constexpr const char* ENCODER_FUNCTION_MANAGER = "Control Surface Encoder Function Switch Manager";

    // The functions of the compact models' PEQ frequency/width rotaries.
    enum ePEQFunction : UBYTE
    {
        PEQ_FREQUENCY = 0,
        PEQ_WIDTH = 1
    };

    cRotaryUSBDriver(const cSurfaceHardwareDiscovery& hardwareDiscovery, cUSBManager* usbManager,
                     cSwitchLEDUSBDriver* switchLEDDriver);
    ~cRotaryUSBDriver() override;

    // The strips' rotary identifiers of a model; true for the compact models.
    static bool GetRotaryIDs(const UBYTE*& ids, int& count, eUnitType unitType);

    // The identifier's step count, which reading clears; 0 beyond the identifiers.
    SBYTE GetRotaryDelta(UBYTE id);
    void ResetRotaryDelta(UBYTE id);
    // The hardware side: detents turned since the last read.
    void AddRotarySteps(UBYTE id, SBYTE steps);

    void SetSurfaceLock(bool locked) { mSurfaceLock = locked; }
    bool GetSurfaceLock() const { return mSurfaceLock; }
    bool USBSetup() override;
    void USBReturn() override {}

    // Named rotaries, and the large models' PEQ frequency and width children.
    cAudioDriver* FindRotary(const std::string& name) const;
    // strip 0 to the strip count - 1; null otherwise.
    cQZTMultiContinuousControllerDriver* GetChannelRotary(UBYTE strip) const;
    UBYTE GetNumberOfChannelRotaries() const { return UBYTE(mChannelRotaries.size()); }

    // The processing section's rotaries, enabled and disabled as the
    // selected channel allows.
    void EnablePreAmpGainControl(bool enable);
    void EnablePreAmpTrimControl(bool enable);
    void EnableHPFControls(bool enable);
    void EnableLPFControls(bool enable);
    void EnablePEQLFGainControl(bool enable);
    void EnablePEQHFGainControl(bool enable);
    void EnablePEQLFWidthControl(bool enable);
    void EnablePEQHFWidthControl(bool enable);
    // Enabling leaves the LF and HF gains and widths to their own operations.
    void EnablePEQControls(bool enable);

private:
    enum eProcessingRotary
    {
        PREAMP_GAIN,
        PREAMP_TRIM,
        HPF,
        LPF,
        LF_GAIN,
        LM_GAIN,
        HM_GAIN,
        HF_GAIN,
        NUMBER_OF_PROCESSING_ROTARIES
    };
    enum ePEQBand
    {
        LF,
        LM,
        HM,
        HF,
        NUMBER_OF_BANDS
    };

    void CreateChannelRotaries(const UBYTE* ids, int count);
    void CreateNamedRotaries(eUnitType unitType);
    void CreatePEQFreqWidthForQZTSurfaces();
    void CreatePEQFreqWidthForKCSurfaces();
    void EnableRotary(eProcessingRotary rotary, bool enable);
    void EnableBandFunction(ePEQBand band, ePEQFunction function, bool enable);

    bool mSurfaceLock = false;
    bool mSetupPending = false;
    bool mCompact = false;
    SBYTE mStepCounts[NUMBER_OF_ROTARY_IDS] = {};
    std::vector<std::unique_ptr<cQZTMultiContinuousControllerDriver>> mChannelRotaries;
    std::vector<std::pair<std::string, std::unique_ptr<cAudioDriver>>> mRotaries;
    cRotaryDriver* mProcessingRotaries[NUMBER_OF_PROCESSING_ROTARIES] = {};
    // Large models: a frequency and a width rotary per band.
    cRotaryDriver* mFreqWidthRotaries[NUMBER_OF_BANDS][2] = {};
    // Compact models: one two-function controller per band.
    std::unique_ptr<cQZTMultiContinuousControllerDriver> mFreqWidthControllers[NUMBER_OF_BANDS];
};
