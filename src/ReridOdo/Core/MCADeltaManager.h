#pragma once

class cMixer;
class cMixMixer;

// The level offsets of the MCA masters.
// Not finished: it only keeps the mixers' registrations; the delta
// parameters that move the members' sends through them come later.
class cMCADeltaManager
{
public:
    void SetInputMixer(cMixer* mixer) { mInputMixer = mixer; }
    cMixer* GetInputMixer() const { return mInputMixer; }
    void SetMixMixer(cMixMixer* mixer) { mMixMixer = mixer; }
    cMixMixer* GetMixMixer() const { return mMixMixer; }

private:
    cMixer* mInputMixer = nullptr;
    cMixMixer* mMixMixer = nullptr;
};
