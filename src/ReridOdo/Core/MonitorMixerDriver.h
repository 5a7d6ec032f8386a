#pragma once

#include "TVNet/Core/TVNetTypes.h"

#include <memory>

class cDCALevelsAndMutes;
class cFPGAMonitorProc;
class cMonitorMixer;
class cNonVolatileStorageManager;

// Writes the listen wedge, in-ear and PFL trim coefficients into the monitor
// processor; owns "Monitor Mixer", which decides them.
class cMonitorMixerDriver
{
public:
    static constexpr UWORD PFL_TRIM_OFFSET = 101;
    static constexpr UWORD WEDGE_GAIN_OFFSET = 102;
    static constexpr UWORD IEM_GAIN_OFFSET = 103;

    cMonitorMixerDriver(cFPGAMonitorProc* processor, cNonVolatileStorageManager& storage, cDCALevelsAndMutes* dca);
    ~cMonitorMixerDriver();

    // The level coefficients; off is written by the mixer as a plain 0.
    void SetWedgeGain(GAIN gain);
    void SetIEMGain(GAIN gain);
    void SetWedgeCoefficient(ULONG coefficient);
    void SetIEMCoefficient(ULONG coefficient);
    void SetPFLTrimAtten(UBYTE bus, GAIN gain);

    cMonitorMixer* GetMonitorMixer() const { return mMixer.get(); }

private:
    // The monitor processor's unity sits this far above the gain word's 0 dB.
    static constexpr GAIN LEVEL_OFFSET = 6164;

    cFPGAMonitorProc* mProcessor;
    std::unique_ptr<cMonitorMixer> mMixer;
};
