#pragma once

// One FX slot on its FX DSP.
// Not finished: the slot, its storage and its DSP set-up come with the
// effects; until then it keeps its recall filter and wet/dry bypass.
class cFXManagerDriver
{
public:
    void SetRecallFilter(bool filter) { mRecallFilter = filter; }
    bool GetRecallFilter() const { return mRecallFilter; }
    void BypassWetDry(bool bypass) { mWetDryBypassed = bypass; }
    bool IsWetDryBypassed() const { return mWetDryBypassed; }

private:
    bool mRecallFilter = false;
    bool mWetDryBypassed = false;
};
