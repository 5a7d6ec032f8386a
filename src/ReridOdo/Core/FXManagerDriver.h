#pragma once

#include "TVNet/Core/TVNetTypes.h"

#include <memory>

class cFXManagerNetObject;
class cMonitorManager;

// One FX slot on its FX DSP; it owns the slot's network object,
// "FX Manager %02d".
// Not finished: the DSP, the slot's memory map and delay memory region, code
// loading and the wet/dry coefficient writes come with the effects; until then
// it keeps its wet/dry bypass and monitor manager.
class cFXManagerDriver
{
public:
    // slot 0 to 15. The monitor manager hears when the slot's program changes.
    cFXManagerDriver(UBYTE slot, cMonitorManager* monitorManager);
    ~cFXManagerDriver();

    cFXManagerDriver(const cFXManagerDriver&) = delete;
    cFXManagerDriver& operator=(const cFXManagerDriver&) = delete;

    cMonitorManager* GetMonitorManager() const { return mMonitorManager; }
    cFXManagerNetObject* GetFXManager() const { return mFXManager.get(); }
    void SetRecallFilter(bool filter);
    bool GetRecallFilter() const;
    void BypassWetDry(bool bypass) { mWetDryBypassed = bypass; }
    bool IsWetDryBypassed() const { return mWetDryBypassed; }

private:
    cMonitorManager* mMonitorManager;
    std::unique_ptr<cFXManagerNetObject> mFXManager;
    bool mWetDryBypassed = false;
};
