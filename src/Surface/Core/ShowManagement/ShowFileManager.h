#pragma once

#include "TVNet/Core/NetObject.h"
#include "TVNet/Core/TVNetMessage.h"

#include <QByteArray>

class cSurfaceRoleManager;

// Stores and recalls shows. A show recall restores some parts only once the
// rack has sent both its mixer and its input configuration.
// Not finished: registers under its name, keeps the wait for the two
// configurations, links the last-show and show-recall-activation managers,
// keeps the current show's name and drops the role after a restore that asks
// for it; the show store and recall and their restorers come with the show
// files.
class cShowFileManager : public cNetObject
{
public:
    static constexpr const char* OBJECT_NAME = "Show File Manager";
    static constexpr UWORD NUMBER_OF_PARAMETERS = 12;

    static constexpr UWORD P_CURRENT_SHOW = 0x1004;
    static constexpr UWORD P_LAST_SHOW_NAME = 0x1005;
    static constexpr int MAX_SHOW_NAME = 16;

    explicit cShowFileManager(cSurfaceRoleManager* roleManager = nullptr);
    ~cShowFileManager() override;

    void EntrypointMessage(cTVNetMessage& message) override;
    const QByteArray& GetCurrentShowName() const { return mCurrentShowName; }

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
    // The name from offset on, up to its terminator, the message's end or the
    // longest show name.
    void SetCurrentShowName(const cTVNetMessage& message, int offset);

    cSurfaceRoleManager* mRoleManager;
    QByteArray mCurrentShowName;
    bool mWaitingForConfigurations = false;
    bool mMixerConfigurationReceived = false;
    bool mInputConfigurationReceived = false;
};
