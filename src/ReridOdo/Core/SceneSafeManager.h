#pragma once

#include "QZTCommon/ReridOdo/ReridOdoSceneSafesOrRecallFilter.h"
#include "TVNet/Core/NetObject.h"

// The scene safes of the rack.
// Not finished: registers under its name and holds the safes it is given; their
// messages and storage come with the scenes.
class cSceneSafeManager : public cNetObject
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 0;

    explicit cSceneSafeManager(const char* name);
    ~cSceneSafeManager() override;

    const cReridOdoSceneSafesOrRecallFilter& GetSceneSafes() const { return mSceneSafes; }
    void SetSceneSafes(const cReridOdoSceneSafesOrRecallFilter& safes) { mSceneSafes = safes; }
    void NewMixerConfiguration() { ++mMixerConfigurationChanges; }
    int GetMixerConfigurationChanges() const { return mMixerConfigurationChanges; }

private:
    cReridOdoSceneSafesOrRecallFilter mSceneSafes;
    int mMixerConfigurationChanges = 0;
};
