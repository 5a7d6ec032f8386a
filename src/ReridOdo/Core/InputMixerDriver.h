#pragma once

// Mixes the inputs into the buses.
// Not finished: the mix, its storage and its assignments come with the mixers;
// until then it counts the configuration changes it is told of.
class cInputMixerDriver
{
public:
    void NewMixerConfiguration() { ++mMixerConfigurationChanges; }
    void NewInputStereoConfiguration() { ++mInputStereoConfigurationChanges; }
    int GetMixerConfigurationChanges() const { return mMixerConfigurationChanges; }
    int GetInputStereoConfigurationChanges() const { return mInputStereoConfigurationChanges; }

private:
    int mMixerConfigurationChanges = 0;
    int mInputStereoConfigurationChanges = 0;
};
