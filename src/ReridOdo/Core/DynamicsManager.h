#pragma once

#include "ReridOdo/Core/ReridOdoSceneSafesOrRecallFilter.h"

// Allocates the dynamics units to channels.
// Not finished: comes with the channel processing engine; until then it keeps
// its recall filter and counts the configuration changes.
class cDynamicsManager
{
public:
    void NewMixerConfiguration() { ++mMixerConfigurationChanges; }
    void NewInputStereoConfiguration() { ++mInputStereoConfigurationChanges; }
    void SetRecallFilter(const sDynamicsProcessorsSceneSafeRecallFilter& filter) { mRecallFilter = filter; }
    int GetMixerConfigurationChanges() const { return mMixerConfigurationChanges; }
    int GetInputStereoConfigurationChanges() const { return mInputStereoConfigurationChanges; }
    const sDynamicsProcessorsSceneSafeRecallFilter& GetRecallFilter() const { return mRecallFilter; }

private:
    int mMixerConfigurationChanges = 0;
    int mInputStereoConfigurationChanges = 0;
    sDynamicsProcessorsSceneSafeRecallFilter mRecallFilter;
};
