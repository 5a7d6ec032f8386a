#pragma once

#include "TVNet/Core/TVNetTypes.h"

// The DCA levels and mutes.
// Not finished: its settings, storage and the mixers it tells come with the
// mixers; until then it counts the PAFL-active LED refreshes.
class cDCALevelsAndMutes
{
public:
    void UpdatePAFLActiveLED(UBYTE /*pafl*/) { ++mPAFLActiveLEDUpdates; }
    int GetPAFLActiveLEDUpdates() const { return mPAFLActiveLEDUpdates; }
    void SetSuppressEditorLocalDependencies(bool suppress) { mSuppressEditorLocalDependencies = suppress; }
    bool GetSuppressEditorLocalDependencies() const { return mSuppressEditorLocalDependencies; }

private:
    int mPAFLActiveLEDUpdates = 0;
    bool mSuppressEditorLocalDependencies = false;
};
