#pragma once

#include "QZTCommon/MixerConfigurationSettings.h"

// Every bus in use: groups, auxes, mains, PAFL and matrices.
inline sMixerConfigurationSettings FullConfiguration()
{
    sMixerConfigurationSettings config;
    config.mNumberOfMonoGroups = 8;
    config.mNumberOfStereoGroups = 4;
    config.mNumberOfMonoAuxes = 16;
    config.mNumberOfStereoAuxes = 8;
    config.mMainMixMode = MAIN_MIX_MODE_LR;
    config.mNumberOfPAFL = 2;
    config.mNumberOfMonoMatrices = 4;
    config.mNumberOfStereoMatrices = 1;
    return config;
}
