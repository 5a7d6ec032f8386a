#pragma once

#include "QZTCommon/MixerConfigurationSettings.h"

// Mixes the buses into the matrices.
// Not finished: comes with the mixers; until then it keeps the configuration
// it was last told it came from.
class cMixMixerDriver
{
public:
    void NewMixerConfiguration(const sMixerConfigurationSettings* oldSettings)
    {
        ++mMixerConfigurationChanges;
        mOldSettings = oldSettings ? *oldSettings : sMixerConfigurationSettings();
    }
    int GetMixerConfigurationChanges() const { return mMixerConfigurationChanges; }
    const sMixerConfigurationSettings& GetOldSettings() const { return mOldSettings; }

private:
    int mMixerConfigurationChanges = 0;
    sMixerConfigurationSettings mOldSettings;
};
