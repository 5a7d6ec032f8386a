#pragma once

#include "TVNet/Core/TVNetTypes.h"

class cMixer;

// The DCA levels and mutes.
// Not finished: its settings, storage, solo in place and the mixers it tells
// come with the mix mixer; until then solo in place is off, it keeps the input
// mixer's registration and counts the PAFL-active LED refreshes.
class cDCALevelsAndMutes
{
public:
    void UpdatePAFLActiveLED(UBYTE /*pafl*/) { ++mPAFLActiveLEDUpdates; }
    int GetPAFLActiveLEDUpdates() const { return mPAFLActiveLEDUpdates; }
    void SetSuppressEditorLocalDependencies(bool suppress) { mSuppressEditorLocalDependencies = suppress; }
    bool GetSuppressEditorLocalDependencies() const { return mSuppressEditorLocalDependencies; }
    void SetInputMixer(cMixer* mixer) { mInputMixer = mixer; }
    cMixer* GetInputMixer() const { return mInputMixer; }
    // 0 off, 1 armed, 2 active.
    UBYTE GetSoloInPlaceState() const { return 0; }
    UBYTE GetSoloInPlacePAFLBus() const { return 0; }

private:
    int mPAFLActiveLEDUpdates = 0;
    bool mSuppressEditorLocalDependencies = false;
    cMixer* mInputMixer = nullptr;
};
