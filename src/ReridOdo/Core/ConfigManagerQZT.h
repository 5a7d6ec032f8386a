#pragma once

class cQZTReridOdoSceneManager;
class cUserProfileManager;
struct sMixerConfigurationSettings;
struct sIPStereoConfigurationData;

namespace CustomController
{
// The configurations of the custom controllers.
//
// Not finished: it keeps its collaborators only; the configurations and their
// reaction to configuration changes come with the custom controllers.
class cConfigManagerQZT
{
public:
    cConfigManagerQZT(cUserProfileManager* userProfileManager, cQZTReridOdoSceneManager* sceneManager)
        : mUserProfileManager(userProfileManager), mSceneManager(sceneManager)
    {
    }
    virtual ~cConfigManagerQZT() = default;

    cUserProfileManager* GetUserProfileManager() const { return mUserProfileManager; }
    cQZTReridOdoSceneManager* GetSceneManager() const { return mSceneManager; }

    // Until the configurations come, the changes are only counted.
    void NewMixerConfiguration(const sMixerConfigurationSettings* /*oldSettings*/) { ++mMixerConfigurationChanges; }
    void NewInputStereoConfiguration(const sIPStereoConfigurationData* /*oldData*/)
    {
        ++mInputStereoConfigurationChanges;
    }
    int GetMixerConfigurationChanges() const { return mMixerConfigurationChanges; }
    int GetInputStereoConfigurationChanges() const { return mInputStereoConfigurationChanges; }

private:
    int mMixerConfigurationChanges = 0;
    int mInputStereoConfigurationChanges = 0;
    cUserProfileManager* mUserProfileManager;
    cQZTReridOdoSceneManager* mSceneManager;
};
} // namespace CustomController
