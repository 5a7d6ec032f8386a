#pragma once

#include "QZTCommon/QSnakeStatusManager.h"

// Told when an expander at one link location arrives, goes or changes; the
// application passes rack locations to the rack and surface ones to the surface.
class cQSnakeStatusManagerParent
{
public:
    virtual ~cQSnakeStatusManagerParent() = default;

    virtual void QSnakeDeviceStatusChanging(eQSnakeLocation, sQSnakeDeviceStatus&) {}
    virtual void QSnakeDeviceStatusChanged(eQSnakeLocation, sQSnakeDeviceStatus&) {}
};
