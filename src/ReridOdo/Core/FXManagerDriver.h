#pragma once

class cMonitorManager;

// One FX slot on its FX DSP.
// Not finished: the slot, its storage and its DSP set-up come with the
// effects; until then it keeps its recall filter, wet/dry bypass and monitor
// manager.
class cFXManagerDriver
{
public:
    // The monitor manager hears when the slot's program changes.
    explicit cFXManagerDriver(cMonitorManager* monitorManager) : mMonitorManager(monitorManager) {}
    cMonitorManager* GetMonitorManager() const { return mMonitorManager; }
    void SetRecallFilter(bool filter) { mRecallFilter = filter; }
    bool GetRecallFilter() const { return mRecallFilter; }
    void BypassWetDry(bool bypass) { mWetDryBypassed = bypass; }
    bool IsWetDryBypassed() const { return mWetDryBypassed; }

private:
    cMonitorManager* mMonitorManager;
    bool mRecallFilter = false;
    bool mWetDryBypassed = false;
};
