#pragma once

// Which mixes follow the channel pan.
// Not finished: its settings and storage come with the mixers; until then it
// counts the configuration changes.
class cFollowPanSettings
{
public:
    void NewMixerConfiguration() { ++mMixerConfigurationChanges; }
    int GetMixerConfigurationChanges() const { return mMixerConfigurationChanges; }
    void SetSuppressEditorLocalDependencies(bool suppress) { mSuppressEditorLocalDependencies = suppress; }
    bool GetSuppressEditorLocalDependencies() const { return mSuppressEditorLocalDependencies; }

private:
    int mMixerConfigurationChanges = 0;
    bool mSuppressEditorLocalDependencies = false;
};
