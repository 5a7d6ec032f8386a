#pragma once

// Routes the PAFL and monitor buses.
// Not finished: comes with the monitor engine; until then it counts how often
// its sources are cleared.
class cMonitorManagerDriver
{
public:
    void ClearAllMonitorSources() { ++mMonitorSourceClears; }
    int GetMonitorSourceClears() const { return mMonitorSourceClears; }

private:
    int mMonitorSourceClears = 0;
};
