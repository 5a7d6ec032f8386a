#pragma once

#include "TVNet/Core/NetObject.h"

class cSurfaceRoleManager;

// Stores and recalls shows. A show recall restores some parts only once the
// rack has sent both its mixer and its input configuration.
// Not finished: registers under its name, keeps the wait for the two
// configurations, links the last-show and show-recall-activation managers and
// drops the role after a restore that asks for it; the show store and recall
// and their restorers come with the show files.
class cShowFileManager : public cNetObject
{
public:
    static constexpr const char* OBJECT_NAME = "Show File Manager";
    static constexpr UWORD NUMBER_OF_PARAMETERS = 12;

    explicit cShowFileManager(cSurfaceRoleManager* roleManager = nullptr);
    ~cShowFileManager() override;

    void NewMixerConfiguration(bool loading);
    void CallRemainingRestorers();
    // Links to the rack's last show recalled manager and the show recall activation manager.
    void CreateAssignments(const char* prefix);
    void RestoreComplete(bool resetRole);

    bool IsWaitingForConfigurations() const { return mWaitingForConfigurations; }
    bool IsMixerConfigurationReceived() const { return mMixerConfigurationReceived; }
    bool IsInputConfigurationReceived() const { return mInputConfigurationReceived; }
    void SetInputConfigurationReceived() { mInputConfigurationReceived = true; }

private:
    cSurfaceRoleManager* mRoleManager;
    bool mWaitingForConfigurations = false;
    bool mMixerConfigurationReceived = false;
    bool mInputConfigurationReceived = false;
};
