#pragma once

// Which mixes follow the channel pan.
// Not finished: its settings and storage come with the mixers.
class cFollowPanSettings
{
public:
    void SetSuppressEditorLocalDependencies(bool suppress) { mSuppressEditorLocalDependencies = suppress; }
    bool GetSuppressEditorLocalDependencies() const { return mSuppressEditorLocalDependencies; }

private:
    bool mSuppressEditorLocalDependencies = false;
};
