#pragma once

#include "QZTCommon/QSnakeStatusManager.h"
#include "Surface/Core/SurfaceOutputPolarity.h"

// The surface's channel mapper: input gains and routing of its local and
// expander inputs.
//
// Not finished: it keeps the hardware-offline flag only; the mapping and the
// expander status handling come with the hardware I/O.
class cSurfaceChannelMapper
{
public:
    cSurfaceChannelMapper() = default;

    void SetHardwareOffline(bool offline) { mHardwareOffline = offline; }
    bool GetHardwareOffline() const { return mHardwareOffline; }
    void QSnakeDeviceStatusChanged(eQSnakeLocation, sQSnakeDeviceStatus&) {}
    cSurfaceOutputPolarity& GetOutputPolarity() { return mOutputPolarity; }

private:
    bool mHardwareOffline = false;
    cSurfaceOutputPolarity mOutputPolarity;
};
