#pragma once

#include "TVNet/Core/NetObject.h"

// Stores and recalls shows. A show recall restores some parts only once the
// rack has sent both its mixer and its input configuration.
// Not finished: registers under its name and keeps the wait for the two
// configurations; the show store and recall and their restorers come with the
// show files.
class cShowFileManager : public cNetObject
{
public:
    static constexpr const char* OBJECT_NAME = "Show File Manager";

    cShowFileManager();
    ~cShowFileManager() override;

    void NewMixerConfiguration(bool loading);
    void CallRemainingRestorers();

    bool IsWaitingForConfigurations() const { return mWaitingForConfigurations; }
    bool IsMixerConfigurationReceived() const { return mMixerConfigurationReceived; }
    bool IsInputConfigurationReceived() const { return mInputConfigurationReceived; }
    void SetInputConfigurationReceived() { mInputConfigurationReceived = true; }

private:
    bool mWaitingForConfigurations = false;
    bool mMixerConfigurationReceived = false;
    bool mInputConfigurationReceived = false;
};
