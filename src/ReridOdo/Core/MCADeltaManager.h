#pragma once

class cMixer;

// The level offsets of the MCA masters.
// Not finished: comes with the mix mixer; until then it keeps the input
// mixer's registration.
class cMCADeltaManager
{
public:
    void SetInputMixer(cMixer* mixer) { mInputMixer = mixer; }
    cMixer* GetInputMixer() const { return mInputMixer; }

private:
    cMixer* mInputMixer = nullptr;
};
