#pragma once

class cQZTReridOdoSceneManager;
class cUserProfileManager;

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

private:
    cUserProfileManager* mUserProfileManager;
    cQZTReridOdoSceneManager* mSceneManager;
};
} // namespace CustomController
