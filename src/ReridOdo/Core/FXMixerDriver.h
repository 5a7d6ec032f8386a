#pragma once

#include "QZTCommon/FXProgramDefine.h"
#include "QZTCommon/MixerConfigurationSettings.h"
#include "ReridOdo/Core/MixerDriver.h"

#include <bitset>

class cDCALevelsAndMutes;
class cFPGAMixer;
class cFXMixer;
class cFollowPanSettings;
class cMCADeltaManager;
class cNonVolatileStorageManager;
class cReridOdoSceneSafesOrRecallFilter;

// Creates the "FX Return Mixer" and writes its return-to-mix coefficients to
// the FPGA mixer. A unit returned through input channels or inserted has its
// direct ("short") return cut out of the mix.
class cFXMixerDriver : public cMixerDriver
{
public:
    // Gains below this give a zero coefficient.
    static constexpr GAIN LOWEST_GAIN = -26603;

    cFXMixerDriver(cNonVolatileStorageManager& storage, cDCALevelsAndMutes* dca, cMCADeltaManager* mca,
                   const cReridOdoSceneSafesOrRecallFilter& safes,
                   const cReridOdoSceneSafesOrRecallFilter& recallFilter, cFPGAMixer* fpgaMixer,
                   cFollowPanSettings* followPan, const sMixerConfigurationSettings& config);
    ~cFXMixerDriver() override;

    void SetMatrixGain(UBYTE input, UBYTE mix, GAIN gain) override;
    // An FX number from 16 is ignored.
    void TurnOnShortReturn(int fx, bool on);
    bool IsShortReturnOn(int fx) const { return fx >= 0 && fx < NUMBER_OF_FX_UNITS && mShortReturn[size_t(fx)]; }
    cFXMixer* GetFXMixer() const;

private:
    void WriteCoefficient(UBYTE input, UBYTE mix, ULONG coefficient);

    cFPGAMixer* mFPGAMixer;
    std::bitset<NUMBER_OF_FX_UNITS> mShortReturn;
};
