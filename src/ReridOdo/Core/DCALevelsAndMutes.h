#pragma once

// The DCA levels and mutes.
// Not finished: its settings, storage and the mixers it tells come with the mixers.
class cDCALevelsAndMutes
{
public:
    void SetSuppressEditorLocalDependencies(bool suppress) { mSuppressEditorLocalDependencies = suppress; }
    bool GetSuppressEditorLocalDependencies() const { return mSuppressEditorLocalDependencies; }

private:
    bool mSuppressEditorLocalDependencies = false;
};
